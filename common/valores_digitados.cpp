/*
 * Reads the text of the desk's typed fields into values. Each reader returns std::nullopt when it
 * refuses the text. The masked clock and date readers instead return a null QTime or QDate when
 * only the mask is left. Amounts must match a Brazilian-format pattern before Money::parse sees
 * them. Clock fields go through minutosDoDia, and dates through QDate::fromString or a day/month
 * pattern. Plates are reduced with SomenteAlfanumericos and capitalised, and user names are
 * checked against three rules in a fixed order.
 */
#include "common/valores_digitados.h"

#include "common/text_functions.h"

#include <QRegularExpression>

namespace ValoresDigitados {

namespace {

// The typed part of a masked field: without the mask's blanks and placeholders.
QString digitado(const QString &texto)
{
    QString t = texto;
    // Every '_' and ' ' goes, inside the text as well as around it, so a clock mask left empty
    // leaves only ":" and a date mask only "/".
    t.remove(u'_').remove(u' ');
    return t;
}

} // namespace

std::optional<Money> valor(const QString &texto)
{
    // Thousands points only in their places ("1.234,50", not "1.2,3"); a point anywhere else
    // would be a decimal point, which "12.50" read as 1.250,00 would betray.
    static const QRegularExpression formato(QStringLiteral("^([0-9]{1,3}(\\.[0-9]{3})+|[0-9]+)(,[0-9]{1,2})?$"));
    // Blanks around the amount are dropped before the pattern is applied, so " 1.234,50 " is read
    // like "1.234,50".
    const QString t = texto.trimmed();
    if (!formato.match(t).hasMatch())
        return std::nullopt;
    // The points are dropped only once the pattern has proven they group thousands, so "1.234,50"
    // reaches Money::parse as "1234,50".
    const std::optional<Money> lido = Money::parse(QString(t).remove(u'.'));
    // The pattern sets no limit on the number of digits, so "9999999999999" passes it and is
    // refused only here, after parsing.
    if (lido && *lido > ValorMaximo)
        return std::nullopt;
    return lido;
}

std::optional<Money> valorOuZero(const QString &texto)
{
    // Only text that is blank throughout counts as zero; anything else, a lone comma included,
    // must still pass valor().
    if (texto.trimmed().isEmpty())
        return Money();
    return valor(texto);
}

std::optional<QString> horario(const QString &texto)
{
    const std::optional<int> minutos = minutosDoDia(texto.trimmed().toStdString());
    if (!minutos)
        return std::nullopt;
    // The minutes are split into hours (/60) and minutes (%60), each padded to two digits: 485
    // gives "08:05".
    return QStringLiteral("%1:%2").arg(*minutos / 60, 2, 10, QLatin1Char('0')).arg(*minutos % 60, 2, 10, QLatin1Char('0'));
}

std::optional<QTime> hora(const QString &texto)
{
    const QString t = digitado(texto);
    // A mask with nothing typed leaves nothing or only the colon, and gives a null time rather
    // than a refusal.
    if (t.isEmpty() || t == QLatin1String(":"))
        return QTime();
    const std::optional<int> minutos = minutosDoDia(t.toStdString());
    if (!minutos)
        return std::nullopt;
    return QTime(*minutos / 60, *minutos % 60);
}

std::optional<QDate> data(const QString &texto)
{
    // An empty mask leaves only slashes and blanks, so removing them leaves nothing and the result
    // is a null date, not a refusal.
    if (QString(texto).remove(u'/').remove(u' ').isEmpty())
        return QDate();
    // fromString with this format gives an invalid date for days that do not exist, such as a 31
    // February, and for text that does not fit the format.
    const QDate lida = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!lida.isValid())
        return std::nullopt;
    return lida;
}

std::optional<QDate> mesAno(const QString &texto)
{
    // The month and year get a first day prepended, so "MM/yyyy" is parsed as "01/MM/yyyy"; empty
    // text becomes "01/" and is refused.
    const QDate lida = QDate::fromString(QStringLiteral("01/") + texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!lida.isValid())
        return std::nullopt;
    return lida;
}

std::optional<QDate> dataDiaMes(const QString &texto, const QDate &hoje, const QDate &gravada)
{
    const QString t = digitado(texto);
    if (t.isEmpty() || t == QLatin1String("/"))
        return QDate();
    static const QRegularExpression formato(QStringLiteral("^(\\d{1,2})/(\\d{1,2})$"));
    const auto m = formato.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const int dia = m.captured(1).toInt();
    const int mes = m.captured(2).toInt();
    // When the stored date already has the typed day and month, it is returned whole, so its year
    // is never moved by the rule below.
    if (gravada.isValid() && gravada.day() == dia && gravada.month() == mes)
        return gravada;
    // Only a month earlier than today's goes to next year: with hoje in November, "05/02" gives
    // February of next year, while "05/11" stays this year even if the 5th has passed.
    const int ano = mes < hoje.month() ? hoje.year() + 1 : hoje.year();
    // The constructor gives an invalid date for a day or month that does not exist, so "30/02" and
    // "10/13" are refused.
    const QDate lida(ano, mes, dia);
    if (!lida.isValid())
        return std::nullopt;
    return lida;
}

QString placa(const QString &texto) { return SomenteAlfanumericos(texto).toUpper(); }

// left() keeps the first TamanhoPlaca (8) characters, so longer text loses its tail.
QString placaGravada(const QString &texto) { return placa(texto).left(TamanhoPlaca); }

QString placaMaiusculaAntes(const QString &texto) { return SomenteAlfanumericos(texto.toUpper()); }

std::optional<FalhaNomeUsuario> nomeUsuario(const QString &usuario)
{
    if (usuario.trimmed().isEmpty())
        return FalhaNomeUsuario::Vazio;
    // The earlier check guarantees at least one character. A leading blank is not a digit, so "
    // 1abc" is reported as ComEspaco rather than ComecaComDigito.
    if (usuario.at(0) >= QLatin1Char('0') && usuario.at(0) <= QLatin1Char('9'))
        return FalhaNomeUsuario::ComecaComDigito;
    if (usuario.contains(QLatin1Char(' ')))
        return FalhaNomeUsuario::ComEspaco;
    return std::nullopt;
}

} // namespace ValoresDigitados
