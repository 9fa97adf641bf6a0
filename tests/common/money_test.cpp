/*
 * Money keeps an amount as a whole number of ten-thousandths. These tests check parsing, display
 * in the Brazilian pattern, SQL text, half-to-even arithmetic, rounding of charged cents and the
 * exceptions for division by zero, overflow and bad arguments. They also check reading SQL values
 * and a round trip through DECIMAL and DOUBLE columns of a test database.
 */
#include "common/money.h"
#include "tests/support/test_server.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Building from raw ten-thousandths keeps the expectations exact integers; tt(125000) is 12.50.
Money tt(qint64 tenThousandths)
{
    return Money::fromTenThousandths(tenThousandths);
}

} // namespace

TEST(Money, ParsesDecimalTextWithPointOrComma)
{
    const struct {
        const char *text;
        std::optional<qint64> value;
    } cases[] = {
        {"12.50", 125000},       {"12,50", 125000},      {"-3", -30000},
        {"+0,5", 5000},          {" 7 ", 70000},         {".5", 5000},
        {"12.", 120000},         {"0.0001", 1},          {"1234567.8912", 12345678912},
        // More than four decimals: half-to-even on the fourth.
        {"0.00005", 0},          {"0.00015", 2},         {"0.000151", 2},
        {"0.000149", 1},         {"-0.00015", -2},       {"2.99995", 30000},
        // Not amounts.
        {"", std::nullopt},      {"abc", std::nullopt},  {"1.2.3", std::nullopt},
        {"1,234.5", std::nullopt}, {"-", std::nullopt},  {".", std::nullopt},
        {"1 000", std::nullopt}, {"12a", std::nullopt},  {"99999999999999999999", std::nullopt},
    };
    // Either a point or a comma works as the decimal separator, with an optional sign and
    // surrounding spaces. Digits may be missing on one side of the separator. Beyond four decimals
    // the value rounds half-to-even: "0.00015" is 1.5 ten-thousandths and becomes 2, while
    // "0.00005" becomes 0. Grouping marks, inner spaces and values too large for qint64 fail.
    for (const auto &c : cases) {
        const std::optional<Money> parsed = Money::parse(QString::fromUtf8(c.text));
        // This is an ASSERT so that *c.value is never read when the presence of a value differs.
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
        if (parsed)
            EXPECT_EQ(parsed->tenThousandths(), *c.value) << c.text;
    }
}

TEST(Money, DisplaysTheBrazilianPatternRoundedHalfToEven)
{
    const struct {
        qint64 value;
        const char *text;
    } cases[] = {
        {0, "0,00"},
        {12345000, "1.234,50"},
        {-12345000, "-1.234,50"},
        {12345678912, "1.234.567,89"},
        {1000000, "100,00"},
        {1000000000, "100.000,00"},
        {50, "0,00"},        // 0,005: the even neighbour is 0,00
        {150, "0,02"},       // 0,015: the even neighbour is 0,02
        {250, "0,02"},       // 0,025
        {51, "0,01"},        // just above the half
        {-50, "0,00"},       // no negative zero
        {-150, "-0,02"},
        {9999950, "1.000,00"},
        {-5000, "-0,50"},
    };
    // The display rounds to cents half-to-even, groups thousands with dots and uses a comma for
    // decimals. For example, 9999950 is 999.9995 and shows as "1.000,00". A value of -50 rounds to
    // zero and is shown without a sign.
    for (const auto &c : cases)
        EXPECT_EQ(tt(c.value).toString(), QString::fromUtf8(c.text)) << c.value;
}

TEST(Money, SqlTextKeepsTheDecimalsWithAtLeastTwo)
{
    const struct {
        qint64 value;
        const char *text;
    } cases[] = {
        {125000, "12.50"}, {120000, "12"},       {123450, "12.345"},
        {1000, "0.10"},    {-1000, "-0.10"},     {12345678912, "1234567.8912"},
        {0, "0"},          {1, "0.0001"},        {-30000, "-3"},
        {std::numeric_limits<qint64>::min(), "-922337203685477.5808"},
    };
    // Trailing zero decimals are dropped, but two are kept whenever any decimal remains: 120000
    // gives "12" and 1000 gives "0.10". The qint64 minimum prints in full.
    for (const auto &c : cases)
        EXPECT_EQ(tt(c.value).toSqlText(), QString::fromUtf8(c.text)) << c.value;
}

TEST(Money, ArithmeticRoundsHalfToEven)
{
    // Dividing 10 by 3 gives 3.33333…, stored as 33333. Dividing 20 by 3 gives 6.66666…, which
    // rounds up to 66667.
    EXPECT_EQ(Money::fromUnits(10).multipliedBy(1, 3), tt(33333));
    EXPECT_EQ(Money::fromUnits(-10).multipliedBy(1, 3), tt(-33333));
    EXPECT_EQ(Money::fromUnits(20).multipliedBy(1, 3), tt(66667));
    // Halving 5 gives 2.5, which goes to the even 2, and halving 15 gives 7.5, which goes to 8.
    EXPECT_EQ(tt(5).dividedBy(2), tt(2));    // 0.00025 -> 0.0002
    EXPECT_EQ(tt(15).dividedBy(2), tt(8));   // 0.00075 -> 0.0008
    EXPECT_EQ(tt(-15).dividedBy(2), tt(-8));
    // Ten percent of 12.345 is 1.2345, stored as 12345. tt(125000) stands for 12.5 percent.
    EXPECT_EQ(tt(123450).percentage(Money::fromUnits(10)), tt(12345));
    EXPECT_EQ(tt(4).percentage(tt(125000)), tt(0));   // 12.5% of 0.0004 = 0.00005
    EXPECT_EQ(tt(12).percentage(tt(125000)), tt(2));  // 12.5% of 0.0012 = 0.00015
    // A Money argument acts as a factor: 12.50 × 1.5 = 18.75. In the next check, 12.50 ÷ 5 = 2.5.
    EXPECT_EQ(Money::fromCents(1250).multipliedBy(tt(15000)), Money::fromCents(1875));
    EXPECT_EQ(Money::fromCents(1250).dividedBy(Money::fromUnits(5)), tt(25000));
    // The rounded method keeps n decimals, half-to-even. So 0.125 gives 0.12, 0.135 gives 0.14,
    // and both 1.5 and 2.5 give 2.
    EXPECT_EQ(tt(1250).rounded(2), tt(1200));
    EXPECT_EQ(tt(1350).rounded(2), tt(1400));
    EXPECT_EQ(tt(-1250).rounded(2), tt(-1200));
    EXPECT_EQ(tt(15000).rounded(0), tt(20000));
    EXPECT_EQ(tt(25000).rounded(0), tt(20000));
    // cents() also rounds half-to-even, so 0.015 gives 2 and 0.005 gives 0.
    EXPECT_EQ(tt(150).cents(), 2);
    EXPECT_EQ(tt(50).cents(), 0);
}

TEST(Money, ChargedCentsRoundAHalfCentAwayFromZero)
{
    const struct {
        qint64 valor;
        qint64 cobrado;
    } casos[] = {{85425, 85400}, {85850, 85900}, {85750, 85800}, {85249, 85200}, {50, 100}, {49, 0},
                 {-50, -100}, {-85425, -85400}, {0, 0}, {100000, 100000}};
    // Charged cents round a half away from zero: 8.585 becomes 8.59, 0.005 becomes 0.01 and -0.005
    // becomes -0.01. Anything below a half goes down, so 8.5425 becomes 8.54.
    for (const auto &c : casos)
        EXPECT_EQ(tt(c.valor).roundedToChargedCents(), tt(c.cobrado)) << c.valor;
}

TEST(Money, IntegerArithmeticAndComparison)
{
    // The running total is 10.50 + 0.25 − 1, which is 9.75.
    Money total = Money::fromUnitsAndCents(10, 50);
    total += Money::fromCents(25);
    total -= Money::fromUnits(1);
    EXPECT_EQ(total, Money::fromCents(975));
    EXPECT_EQ(total * 3, Money::fromCents(2925));
    EXPECT_EQ(-total, Money::fromCents(-975));
    EXPECT_LT(Money::fromCents(-1), Money());
    EXPECT_GT(Money::fromCents(1), Money());
    EXPECT_TRUE(Money().isZero());
    EXPECT_TRUE(Money::fromCents(-1).isNegative());
    EXPECT_EQ(Money::fromCents(-975).abs(), Money::fromCents(975));
}

TEST(Money, RefusesDivisionByZeroAndOverflow)
{
    // Every form of division by zero throws domain_error, including a fraction with denominator 0.
    EXPECT_THROW(Money::fromUnits(1).dividedBy(0), std::domain_error);
    EXPECT_THROW(Money::fromUnits(1).dividedBy(Money()), std::domain_error);
    EXPECT_THROW(Money::fromUnits(1).multipliedBy(1, 0), std::domain_error);
    // Half of the qint64 maximum multiplied by 3 cannot fit, so it throws overflow_error.
    // rounded(5) is refused with invalid_argument.
    const Money huge = tt(std::numeric_limits<qint64>::max() / 2);
    EXPECT_THROW(huge.multipliedBy(Money::fromUnits(3)), std::overflow_error);
    EXPECT_THROW(Money().rounded(5), std::invalid_argument);
}

TEST(Money, ReadsSqlValues)
{
    // A null value reads as zero, and text is parsed exactly. Doubles such as 0.1 and 1234567.89
    // land exactly on 1000 and 12345678900 ten-thousandths. Integers count as whole units, and
    // text that is not an amount throws.
    EXPECT_EQ(Money::fromSqlValue(QVariant()), Money());
    EXPECT_EQ(Money::fromSqlValue(QVariant(QStringLiteral("12.5"))), tt(125000));
    EXPECT_EQ(Money::fromSqlValue(QVariant(QStringLiteral("-0.0001"))), tt(-1));
    EXPECT_EQ(Money::fromSqlValue(QVariant(0.1)), tt(1000));
    EXPECT_EQ(Money::fromSqlValue(QVariant(1234567.89)), tt(12345678900));
    EXPECT_EQ(Money::fromSqlValue(QVariant(qlonglong(3))), tt(30000));
    EXPECT_EQ(Money::fromSqlValue(QVariant(7)), tt(70000));
    EXPECT_THROW(Money::fromSqlValue(QVariant(QStringLiteral("abc"))), std::invalid_argument);
}

// Amounts bound as decimal text reach DECIMAL and DOUBLE columns exactly and come back the
// same: DECIMAL as text (high precision), DOUBLE(19,2) as a double.
TEST(Money, RoundTripsThroughTheDatabase)
{
    // The exato column holds four decimals, while reais holds two in a DOUBLE.
    TestDatabase db;
    db.exec("CREATE TABLE valores (id INT PRIMARY KEY, exato DECIMAL(19,4), "
            "reais DOUBLE(19,2))");
    // The amounts include negatives, zero and large values; tt(99999999999999) is 9999999999.9999.
    const Money amounts[] = {tt(1000),           tt(12345678900), tt(-500),
                             tt(123456),         tt(0),           Money::fromUnits(999999999),
                             tt(99999999999999)};
    QSqlQuery insert(db.connection());
    ASSERT_TRUE(insert.prepare("INSERT INTO valores (id, exato, reais) VALUES (?, ?, ?)"));
    int id = 0;
    for (const Money &amount : amounts) {
        insert.addBindValue(++id);
        insert.addBindValue(amount.toSqlValue());
        // The reais column receives the amount already rounded to two decimals, so reading it back
        // is compared with rounded(2).
        insert.addBindValue(amount.rounded(2).toSqlValue());
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }

    QSqlQuery select(db.connection());
    // HighPrecision makes the driver return numbers without converting them to double, so the four
    // decimals of DECIMAL come back exactly.
    select.setNumericalPrecisionPolicy(QSql::HighPrecision);
    ASSERT_TRUE(select.exec("SELECT exato, reais FROM valores ORDER BY id"));
    for (const Money &amount : amounts) {
        ASSERT_TRUE(select.next());
        EXPECT_EQ(Money::fromSqlValue(select.value(0)), amount) << amount.toSqlText().toStdString();
        EXPECT_EQ(Money::fromSqlValue(select.value(1)), amount.rounded(2));
    }

    // Without the high-precision policy, the DOUBLE column comes back as a double. Only the first
    // six rows are read back this way.
    QSqlQuery asDoubles(db.connection());
    ASSERT_TRUE(asDoubles.exec("SELECT reais FROM valores WHERE id <= 6 ORDER BY id"));
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(asDoubles.next());
        EXPECT_EQ(Money::fromSqlValue(asDoubles.value(0)), amounts[i].rounded(2));
    }
}
