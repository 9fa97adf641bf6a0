/*
 * Converts between the desk's text forms of times and dates and Qt's time types, SQL texts and
 * month and weekday names. The time parsers share timeParts, which accepts only colon-separated
 * runs of digits, and each caller then either throws ConversionError or reports through `ok`. The
 * name functions choose the English or Portuguese table from the current language on every call.
 */
#include "common/date_functions.h"

#include "common/number_functions.h"
#include "common/translation.h"

#include <QStringList>

namespace {

// The numbers of "h:m" or "h:m:s" (digits only, `parts` of them); empty on anything else.
QList<int> timeParts(const QString &texto, QList<int> allowedCounts)
{
    // Only the whole text is trimmed, not each part: " 9: 4" becomes "9" and " 4", and the space
    // in the second part fails the digit check.
    const QStringList parts = texto.trimmed().split(u':');
    if (!allowedCounts.contains(int(parts.size())))
        return {};
    QList<int> numbers;
    for (const QString &part : parts) {
        // At most six digits per part keeps toInt far from int overflow; an empty part, as in "9:"
        // or ":30", is refused.
        if (part.isEmpty() || part.size() > 6)
            return {};
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return {};
        }
        numbers.append(part.toInt());
    }
    return numbers;
}

bool isEnglish()
{
    return Idioma() == QLatin1String("en_US");
}

} // namespace

int HoraParaMinutos(const QString &texto, bool *ok)
{
    const QList<int> numbers = timeParts(texto, {2});
    if (ok)
        *ok = !numbers.isEmpty();
    if (numbers.isEmpty()) {
        if (!ok)
            throw ConversionError(ConversionError::Time, texto);
        return 0;
    }
    // Only digits are checked, not ranges: "125:30" gives 125 * 60 + 30 = 7530.
    return numbers[0] * 60 + numbers[1];
}

QString MinutosParaHora(int minutos)
{
    // Widened to qint64 so that negating the smallest int cannot overflow; -65 gives hours 1 and
    // minutes 5, written as "-001:05".
    const qint64 magnitude = minutos < 0 ? -qint64(minutos) : qint64(minutos);
    const QString text = QStringLiteral("%1:%2")
                             .arg(magnitude / 60, 3, 10, QLatin1Char('0'))
                             .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    return minutos < 0 ? u'-' + text : text;
}

QTime TextoParaHora(const QString &texto, bool *ok)
{
    const QList<int> numbers = timeParts(texto, {2, 3});
    QTime time;
    if (!numbers.isEmpty())
        time = QTime(numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0);
    if (ok)
        *ok = time.isValid();
    else if (!time.isValid())
        throw ConversionError(ConversionError::Time, texto);
    return time;
}

QDateTime DataHoraZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool DataHoraPreenchida(const QDateTime &valor)
{
    // Both parts must match for the value to count as empty; 30/12/1899 at 00:00:01 counts as
    // filled.
    return valor.isValid() && !(valor.date() == QDate(1899, 12, 30) && valor.time() == QTime(0, 0));
}

QString DataParaSQL(const QString &texto)
{
    // Only the two-digit form passes: "5/3/2025" is refused here, and "31/02/2025" below, as no
    // real date.
    if (texto.size() != 10 || texto[2] != u'/' || texto[5] != u'/')
        return QString();
    const QDate date = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        return QString();
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString DataHoraParaSQL(const QDateTime &valor)
{
    if (!valor.isValid())
        return QString();
    const QDate date = valor.date();
    const QTime time = valor.time();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

QString NomeMes(int numero)
{
    static const char *const english[] = {"January", "February", "March",     "April",
                                          "May",     "June",     "July",      "August",
                                          "September", "October", "November", "December"};
    static const char *const portuguese[] = {"Janeiro", "Fevereiro", "Março",    "Abril",
                                             "Maio",    "Junho",     "Julho",    "Agosto",
                                             "Setembro", "Outubro",  "Novembro", "Dezembro"};
    if (numero < 1 || numero > 12)
        return QString();
    return QString::fromUtf8(isEnglish() ? english[numero - 1] : portuguese[numero - 1]);
}

QString NomeDiaSemana(int numero)
{
    static const char *const english[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
    static const char *const portuguese[] = {"Domingo",      "Segunda-feira", "Terça-feira",
                                             "Quarta-feira", "Quinta-feira",  "Sexta-feira",
                                             "Sábado"};
    if (numero < 1 || numero > 7)
        return QString();
    return QString::fromUtf8(isEnglish() ? english[numero - 1] : portuguese[numero - 1]);
}

// Monday's 1 becomes 2 and Sunday's 7 becomes 7 % 7 + 1 = 1, the Sunday-first numbering of the
// other overload.
QString NomeDiaSemana(const QDate &data)
{
    if (!data.isValid())
        return QString();
    // QDate counts Monday as 1 and Sunday as 7.
    return NomeDiaSemana(data.dayOfWeek() % 7 + 1);
}
