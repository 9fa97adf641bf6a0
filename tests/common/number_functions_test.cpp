/*
 * Checks the money and document-number helpers. MoedaParaSQL turns a Money into a SQL decimal
 * literal, and TextoParaMoeda reads amounts in Brazilian format: a comma decimal, point thousands
 * separators, and an optional R$ prefix and blanks. When TextoParaMoeda fails, it either clears an
 * ok flag or throws ConversionError. CpfValido and CnpjValido accept numbers whose check digits
 * match, with or without punctuation.
 */
#include "common/error_classification.h"
#include "common/number_functions.h"

#include <gtest/gtest.h>

TEST(NumberFunctions, AmountsForSql)
{
    // A Money of 1250 cents prints two decimals, while 123450 ten-thousandths (12.3450) drops only
    // its last zero to give 12.345. Whole units print with no point at all.
    EXPECT_EQ(MoedaParaSQL(Money::fromCents(1250)), "12.50");
    EXPECT_EQ(MoedaParaSQL(Money::fromUnits(12)), "12");
    EXPECT_EQ(MoedaParaSQL(Money::fromTenThousandths(123450)), "12.345");
    // A negative amount under one unit keeps its sign in front of the leading zero, so -5 cents
    // becomes -0.05.
    EXPECT_EQ(MoedaParaSQL(Money::fromCents(-5)), "-0.05");
    EXPECT_EQ(MoedaParaSQL(Money::fromCents(123456789)), "1234567.89");
}

TEST(NumberFunctions, DisplayedAmountsToMoney)
{
    const struct {
        const char *text;
        qint64 cents;
    } cases[] = {
        {"R$ 1.234,50", 123450}, {"1.234,50", 123450}, {"12,5", 1250},
        {"0,00", 0},             {"-3,10", -310},      {"1.234.567,89", 123456789},
        {"15", 1500},            {" 7,25 ", 725},
        {"12.5", 12500}, // a point is a thousands separator, never a decimal one
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextoParaMoeda(QString::fromUtf8(c.text)), Money::fromCents(c.cents)) << c.text;
}

TEST(NumberFunctions, InvalidAmountIsAConversionError)
{
    // The failing inputs are empty text, letters, two decimal commas, a bare currency sign and a
    // trailing letter. Given an ok pointer, the call returns an empty Money and sets ok to false.
    // Without that pointer, the same call throws.
    for (const char *text : {"", "abc", "12,50,1", "R$", "1,2a"}) {
        bool ok = true;
        EXPECT_EQ(TextoParaMoeda(QString::fromUtf8(text), &ok), Money()) << text;
        EXPECT_FALSE(ok) << text;
        EXPECT_THROW(TextoParaMoeda(QString::fromUtf8(text)), ConversionError) << text;
    }
    try {
        TextoParaMoeda(QStringLiteral("abc"));
        FAIL();
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.kind(), ConversionError::Amount);
        EXPECT_EQ(error.message(), "'abc' is not a valid floating point value");
        // The class name reported is EConvertError, which is not the C++ type that was caught.
        EXPECT_EQ(error.className(), "EConvertError");
    }
}

TEST(NumberFunctions, Cpf)
{
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"529.982.247-25", true},
        {"52998224725", true},
        {"111.444.777-35", true},
        {"529_982_247/25", true},
        {"704.999.622-06", true}, // first check digit from a remainder of 10
        {"529.982.247-26", false},
        {"529.982.247-15", false},
        {"5299822472", false},
        {"529982247250", false},
        {"5299822472a", false},   // letters: false, never an exception
        {"ABC.DEF.GHI-JK", false},
        {"", false},
        {"529 982 247 25", false},
    };
    // Dots, underscores, slashes and dashes are ignored, but blanks are not, so the spaced form
    // fails. Wrong lengths and letters give false.
    for (const auto &c : cases)
        EXPECT_EQ(CpfValido(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(NumberFunctions, Cnpj)
{
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"04.252.011/0001-10", true},
        {"12.228.345/9845-00", true}, // both check digits from a remainder below 2
        {"11.222.333/0001-80", false},
        {"11.222.333/0001-18", false},
        {"11.222.333/0001", false},   // too short: no check digits to compare
        {"1.222.333/0001-81", false},
        {"11.222.333/0001-8A", false},
        {"", false},
    };
    // Exactly fourteen digits are needed: a missing leading digit or a letter among the check
    // digits gives false.
    for (const auto &c : cases)
        EXPECT_EQ(CnpjValido(QString::fromUtf8(c.text)), c.valid) << c.text;
}
