/*
 * Implements the shared field checks. Each returns nothing when the value passes, or a
 * TFalhaCadastro naming the field by caption and column, with its text translated in the
 * "ValidacaoCadastro" context.
 */
#include "desk/registers/validacao_cadastro.h"

#include "common/minutos_do_dia.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ValidacaoCadastro {

namespace {

// The namespace has no Q_DECLARE_TR_FUNCTIONS, so this gives its texts a translation context of
// their own.
QString tr(const char *texto) { return QCoreApplication::translate("ValidacaoCadastro", texto); }

} // namespace

std::optional<TFalhaCadastro> valor(Money valor, const QString &legenda, const QString &coluna)
{
    // An amount with a third decimal, such as 12,345, differs from its rounding to two places and
    // is refused, as is any negative amount or one above ValorMaximo.
    if (!valor.isNegative() && valor.rounded(2) == valor && valor <= ValorMaximo)
        return std::nullopt;
    return valorInvalido(legenda, coluna);
}

TFalhaCadastro valorInvalido(const QString &legenda, const QString &coluna)
{
    return TFalhaCadastro{tr("DADOS INCORRETOS"),
                          tr("Digite corretamente o valor de \"%1\": sem sinal negativo, com no máximo duas "
                             "casas decimais e até %2.")
                              .arg(legenda, ValorMaximo.toString()),
                          coluna};
}

std::optional<TFalhaCadastro> numero(qint64 numero, qint64 maximo, const QString &legenda, const QString &coluna)
{
    if (numero >= 0 && numero <= maximo)
        return std::nullopt;
    return TFalhaCadastro{tr("DADOS INCORRETOS"),
                          tr("Digite corretamente o número de \"%1\", de 0 a %2.").arg(legenda).arg(maximo), coluna};
}

std::optional<QString> horario(const QString &texto)
{
    const QString limpo = texto.trimmed();
    const std::optional<int> minutos = ValoresDigitados::minutosDoDia(limpo.toStdString());
    if (!minutos)
        return std::nullopt;
    // Pads both parts to two digits: "8:05" is 485 minutes, 485 / 60 = 8 and 485 % 60 = 5, giving
    // "08:05".
    return QStringLiteral("%1:%2").arg(*minutos / 60, 2, 10, QLatin1Char('0')).arg(*minutos % 60, 2, 10, QLatin1Char('0'));
}

TFalhaCadastro horarioInvalido(const QString &legenda, const QString &coluna)
{
    return TFalhaCadastro{tr("DADOS INCORRETOS"),
                          tr("Digite corretamente o horário de \"%1\", de 00:00 a 23:59.").arg(legenda), coluna};
}

std::optional<Money> leValor(const QString &texto)
{
    QString limpo = texto.trimmed();
    // Thousands points only in their places: "1.234,56" but not "1.2,3".
    static const QRegularExpression brasileiro(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    // "10.000,5" fits and loses its points to become "10000,5"; a point anywhere else, as in
    // "12.50", makes the text unreadable.
    if (brasileiro.match(limpo).hasMatch())
        limpo.remove(QLatin1Char('.'));
    else if (limpo.contains(QLatin1Char('.')))
        return std::nullopt;
    const qsizetype virgula = limpo.indexOf(QLatin1Char(','));
    // Counts the characters after the comma: "12,34567" has five and is refused, while "12,345"
    // has three and goes on to Money::parse.
    if (virgula >= 0 && limpo.size() - virgula - 1 > 4)
        return std::nullopt; // Money::parse would round the extra decimals away

    return Money::parse(limpo);
}

} // namespace ValidacaoCadastro
