#pragma once

#include <QDebug>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <iosfwd>
#include <cstdint>
#include <optional>

// An amount of money in fixed point: a whole number of ten-thousandths (four decimal places),
// the precision amounts are kept in while they are computed. Nothing here goes through binary
// floating point; every rounding is half-to-even (banker's rounding), except the rounding of a
// price to the cents charged.
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;

    static constexpr Money fromTenThousandths(qint64 value) { return Money(value); }
    static constexpr Money fromUnits(qint64 units) { return Money(units * Scale); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * (Scale / 100)); }
    // The two parts add up: (10, 50) is 10,50 and (-10, -50) is -10,50.
    static constexpr Money fromUnitsAndCents(qint64 units, qint64 cents)
    {
        return Money(units * Scale + cents * (Scale / 100));
    }

    // Decimal text with a point or a comma as decimal separator and no thousands separators:
    // "12.50", "12,50", "-3", "+0,5", " 7 ". More than four decimals are rounded half-to-even.
    // Anything else (empty text, letters, two separators, a number too large) gives nothing.
    static std::optional<Money> parse(QStringView text);

    // A value read from a SQL column: text (DECIMAL and DOUBLE columns read by a query with
    // setNumericalPrecisionPolicy(QSql::HighPrecision)) is read exactly; integers as whole
    // units; doubles (the default policy) rounded to four decimals, which is exact for the
    // DOUBLE(19,2) money columns. NULL gives zero. Throws std::invalid_argument for a value
    // that is not a number.
    static Money fromSqlValue(const QVariant &value);

    constexpr qint64 tenThousandths() const { return m_value; }
    // Whole cents, rounded half-to-even.
    qint64 cents() const;

    constexpr bool isZero() const { return m_value == 0; }
    constexpr bool isNegative() const { return m_value < 0; }
    constexpr Money abs() const { return Money(m_value < 0 ? -m_value : m_value); }

    constexpr Money operator-() const { return Money(-m_value); }
    constexpr Money operator+(Money other) const { return Money(m_value + other.m_value); }
    constexpr Money operator-(Money other) const { return Money(m_value - other.m_value); }
    constexpr Money operator*(qint64 factor) const { return Money(m_value * factor); }
    constexpr Money &operator+=(Money other) { m_value += other.m_value; return *this; }
    constexpr Money &operator-=(Money other) { m_value -= other.m_value; return *this; }
    constexpr Money &operator*=(qint64 factor) { m_value *= factor; return *this; }
    constexpr auto operator<=>(const Money &) const = default;

    // This amount times a decimal factor held with four decimals (a Money used as a plain
    // number, e.g. 1.5 or 0.0625), rounded half-to-even to four decimals.
    Money multipliedBy(Money factor) const;
    // This amount times numerator / denominator, rounded half-to-even. Throws
    // std::domain_error when the denominator is zero.
    Money multipliedBy(qint64 numerator, qint64 denominator) const;
    // `percent` per cent of this amount (percentage(Money::fromUnits(10)) is a tenth).
    Money percentage(Money percent) const;
    // This amount divided into `divisor` parts, rounded half-to-even; throws std::domain_error
    // for zero.
    Money dividedBy(qint64 divisor) const;
    // The ratio of two amounts as a number with four decimals (e.g. 12,50 / 5,00 = 2.5);
    // throws std::domain_error for a zero divisor.
    Money dividedBy(Money divisor) const;
    // Rounded half-to-even to `decimals` places (0 to 4).
    Money rounded(int decimals = 2) const;
    // Whole cents, a half cent rounded away from zero: the cent a customer is charged
    // (8,5425 -> 8,54; 8,585 -> 8,59; -0,005 -> -0,01).
    Money roundedToChargedCents() const;

    // The text for SQL: a point as decimal separator, no thousands separators; trailing zeros
    // of the decimals dropped, but one remaining decimal gets a trailing "0" (12.5 -> "12.50",
    // 12 -> "12", 12.345 -> "12.345", -0.1 -> "-0.10").
    QString toSqlText() const;
    // The value to bind to a SQL parameter: the decimal text of toSqlText(), which the server
    // converts exactly into DECIMAL and DOUBLE columns.
    QVariant toSqlValue() const { return toSqlText(); }

    // The desk's display: "###,##0.00" with "." for thousands and "," for decimals, rounded
    // half-to-even to cents: 1234.5 -> "1.234,50", -0.5 -> "-0,50", 0.005 -> "0,00".
    QString toString() const;

private:
    explicit constexpr Money(qint64 value) : m_value(value) {}
    qint64 m_value = 0;
};

Q_DECLARE_METATYPE(Money)

// The SQL text of the amount ("12.50"), for test failure messages and debug output.
std::ostream &operator<<(std::ostream &stream, const Money &value);
QDebug operator<<(QDebug debug, const Money &value);
