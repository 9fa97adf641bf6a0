/*
 * Money's parsing, SQL conversions, rounding arithmetic and display. Products and quotients are
 * widened to a 128-bit integer, so an intermediate such as amount times factor cannot overflow
 * before divideHalfEven rounds it; narrow then throws std::overflow_error when the result does not
 * fit in qint64. parse reads the digits itself instead of going through floating point, and
 * fromSqlValue sends text and doubles through parse. cents and toString round through
 * divideHalfEven, while roundedToChargedCents rounds half away from zero with its own integer
 * step.
 */
#include "common/money.h"

#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

using Wide = __int128;

// Throws instead of truncating, so a result too large for qint64 surfaces as std::overflow_error
// rather than a wrapped amount.
qint64 narrow(Wide value)
{
    if (value > std::numeric_limits<qint64>::max() || value < std::numeric_limits<qint64>::min())
        throw std::overflow_error("Money: amount out of range");
    return static_cast<qint64>(value);
}

// numerator / denominator rounded half-to-even.
qint64 divideHalfEven(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        throw std::domain_error("Money: division by zero");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide quotient = numerator / denominator; // truncated towards zero
    const Wide remainder = numerator % denominator;
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    // For example, 25 / 10 gives quotient 2 and a remainder of exactly half, and 2 is even, so it
    // stays 2; 35 / 10 gives 3, which is odd, so it becomes 4; -35 / 10 gives -3 and becomes -4.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += numerator < 0 ? -1 : 1;
    return narrow(quotient);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<Money> Money::parse(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    qsizetype separator = -1;
    // Both '.' and ',' count as the decimal separator, so a text with thousands separators such as
    // "1.234,50" has two of them and is rejected.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'.' || text[i] == u',') {
            if (separator >= 0)
                return std::nullopt;
            separator = i;
        } else if (!isDigit(text[i])) {
            return std::nullopt;
        }
    }
    const QStringView whole = separator < 0 ? text : text.left(separator);
    const QStringView fraction = separator < 0 ? QStringView() : text.mid(separator + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;

    constexpr Wide limit = Wide(std::numeric_limits<qint64>::max());
    Wide units = 0;
    for (QChar c : whole) {
        units = units * 10 + (c.unicode() - u'0');
        if (units * Scale > limit)
            return std::nullopt;
    }
    // The first four decimals are kept; the rest decide the rounding.
    Wide kept = 0;
    for (qsizetype i = 0; i < 4; ++i)
        kept = kept * 10 + (i < fraction.size() ? fraction[i].unicode() - u'0' : 0);
    Wide value = units * Scale + kept;
    if (fraction.size() > 4) {
        const int first = fraction[4].unicode() - u'0';
        bool beyondHalf = first > 5;
        if (first == 5) {
            for (qsizetype i = 5; i < fraction.size() && !beyondHalf; ++i)
                beyondHalf = fraction[i] != u'0';
        }
        // Half-to-even on the fifth decimal: "0.00005" stays 0 because 0 is even, "0.00015"
        // becomes 2, and "0.000051" becomes 1 because the nonzero digit after the 5 makes it more
        // than half.
        if (beyondHalf || (first == 5 && value % 2 != 0))
            ++value;
    }
    if (value > limit)
        return std::nullopt;
    return Money(static_cast<qint64>(negative ? -value : value));
}

Money Money::fromSqlValue(const QVariant &value)
{
    if (value.isNull())
        return Money();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return fromUnits(value.toLongLong());
    case QMetaType::ULongLong: {
        const qulonglong units = value.toULongLong();
        // The bound is max / Scale, so the multiplication by Scale in fromUnits cannot overflow.
        if (units > qulonglong(std::numeric_limits<qint64>::max() / Scale))
            throw std::invalid_argument("Money: amount out of range");
        return fromUnits(qint64(units));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // A binary fraction from a DOUBLE column: its shortest decimal text at four places.
        const std::optional<Money> parsed = parse(QString::number(value.toDouble(), 'f', 4));
        if (!parsed)
            throw std::invalid_argument("Money: amount out of range");
        return *parsed;
    }
    default:
        break;
    }
    const QString text = value.toString();
    const std::optional<Money> parsed = parse(text);
    if (!parsed)
        throw std::invalid_argument(("Money: not an amount: " + text).toStdString());
    return *parsed;
}

qint64 Money::cents() const
{
    // 100 ten-thousandths make a cent: 12345 (1,2345) gives 123 cents, and 12350 gives 124 because
    // 123 is odd.
    return divideHalfEven(m_value, Scale / 100);
}

Money Money::multipliedBy(Money factor) const
{
    // Each operand has four decimals, so the product has eight and is divided by Scale once:
    // 10,0000 × 1,5 is 100000 × 15000 / 10000 = 150000, that is 15,0000.
    return Money(divideHalfEven(Wide(m_value) * factor.m_value, Scale));
}

Money Money::multipliedBy(qint64 numerator, qint64 denominator) const
{
    return Money(divideHalfEven(Wide(m_value) * numerator, denominator));
}

Money Money::percentage(Money percent) const
{
    // percent is itself scaled by Scale, so the divisor is Scale × 100: 10 per cent of 200,00 is
    // 2000000 × 100000 / 1000000 = 200000, that is 20,00.
    return Money(divideHalfEven(Wide(m_value) * percent.m_value, Wide(Scale) * 100));
}

Money Money::dividedBy(qint64 divisor) const
{
    return Money(divideHalfEven(m_value, divisor));
}

Money Money::dividedBy(Money divisor) const
{
    // The dividend is scaled up first so the quotient keeps four decimals: 125000 × 10000 / 50000
    // = 25000, that is 2,5.
    return Money(divideHalfEven(Wide(m_value) * Scale, divisor.m_value));
}

Money Money::rounded(int decimals) const
{
    if (decimals < 0 || decimals > 4)
        throw std::invalid_argument("Money: decimals must be 0 to 4");
    qint64 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    return Money(narrow(Wide(divideHalfEven(m_value, step)) * step));
}

Money Money::roundedToChargedCents() const
{
    constexpr qint64 step = Scale / 100;
    const qint64 magnitude = m_value < 0 ? -m_value : m_value;
    // Adding half a step before the truncating division rounds the magnitude half away from zero;
    // -0,005 (-50) becomes -100, that is -0,01.
    const qint64 cents = (magnitude + step / 2) / step;
    return Money(m_value < 0 ? -cents * step : cents * step);
}

QString Money::toSqlText() const
{
    const Wide magnitude = m_value < 0 ? -Wide(m_value) : Wide(m_value);
    QString text = QString::number(qulonglong(magnitude / Scale));
    const int fraction = int(magnitude % Scale);
    if (fraction != 0) {
        // The fraction is zero-padded to four digits before zeros are dropped: 12,0500 gives
        // "0500", then "05", so the text is "12.05".
        QString decimals = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        if (decimals.size() == 1)
            decimals += u'0';
        text += u'.' + decimals;
    }
    return m_value < 0 ? u'-' + text : text;
}

QString Money::toString() const
{
    const qint64 allCents = cents();
    const qulonglong magnitude = allCents < 0 ? 0 - qulonglong(allCents) : qulonglong(allCents);
    const QString units = QString::number(magnitude / 100);
    QString grouped;
    for (qsizetype i = 0; i < units.size(); ++i) {
        // A '.' goes before each digit that starts a group of three counted from the right, so
        // "1234567" becomes "1.234.567".
        if (i > 0 && (units.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += units[i];
    }
    grouped += u',' + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return allCents < 0 ? u'-' + grouped : grouped;
}

std::ostream &operator<<(std::ostream &stream, const Money &value)
{
    return stream << value.toSqlText().toStdString();
}

QDebug operator<<(QDebug debug, const Money &value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Money(" << value.toSqlText() << ')';
    return debug;
}
