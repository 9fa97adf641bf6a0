/*
 * The desk's conversion helpers: amount text to and from Money, plus CPF and CNPJ check-digit
 * tests. Each validator first strips its allowed separators through digitsWithout and requires an
 * exact digit count. It then recomputes both check digits modulo 11 and compares them with the
 * last two digits.
 */
#include "common/number_functions.h"

#include <array>

namespace {

QString describe(ConversionError::Kind kind, const QString &text)
{
    const QString quoted = u'\'' + text + u'\'';
    switch (kind) {
    case ConversionError::Time:
        return quoted + QStringLiteral(" is not a valid time");
    case ConversionError::Date:
        return quoted + QStringLiteral(" is not a valid date");
    case ConversionError::Amount:
        break;
    }
    return quoted + QStringLiteral(" is not a valid floating point value");
}

// The digits of texto without the given separators, when only digits remain and there are
// exactly `count` of them.
bool digitsWithout(const QString &texto, QStringView separators, int count, QList<int> *digits)
{
    digits->clear();
    for (QChar c : texto) {
        if (separators.contains(c))
            continue;
        if (c < u'0' || c > u'9')
            return false;
        digits->append(c.unicode() - u'0');
    }
    return digits->size() == count;
}

} // namespace

ConversionError::ConversionError(Kind kind, const QString &text)
    : TVException(describe(kind, text), QStringLiteral("EConvertError")), m_kind(kind), m_text(text)
{
}

QString MoedaParaSQL(Money valor)
{
    return valor.toSqlText();
}

Money TextoParaMoeda(const QString &texto, bool *ok)
{
    QString cleaned = texto;
    // Since every '.' is removed, only a comma works as the decimal separator here; "12.50" reads
    // as 1250.
    cleaned.remove(QStringLiteral("R$ "));
    cleaned.remove(u'.');
    const std::optional<Money> value = Money::parse(cleaned);
    if (ok)
        *ok = value.has_value();
    // When ok is given, failure is reported through it and zero is returned; without ok the error
    // is thrown.
    if (!value && !ok)
        throw ConversionError(ConversionError::Amount, texto);
    return value.value_or(Money());
}

bool CpfValido(const QString &texto)
{
    QList<int> d;
    if (!digitsWithout(texto, u"./-_", 11, &d))
        return false;
    auto checkDigit = [&d](int count) {
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += d[i] * (count + 1 - i);
        const int digit = 11 - sum % 11;
        // Results of 10 and 11 (remainders 1 and 0) become 0.
        return digit >= 10 ? 0 : digit;
    };
    return checkDigit(9) == d[9] && checkDigit(10) == d[10];
}

bool CnpjValido(const QString &texto)
{
    QList<int> d;
    if (!digitsWithout(texto, u"/-.", 14, &d))
        return false;
    static constexpr std::array<int, 13> weights = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    auto checkDigit = [&d](int count) {
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += d[i] * weights[13 - count + i];
        const int remainder = sum % 11;
        return remainder < 2 ? 0 : 11 - remainder;
    };
    return checkDigit(12) == d[12] && checkDigit(13) == d[13];
}
