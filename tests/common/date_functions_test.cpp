/*
 * Checks the helpers that turn minutes, times of day, dates and date-times into text and back,
 * using tables of inputs and expected results. Bad hours text has two outcomes. Given an ok
 * pointer, the call returns 0 and clears the flag. Without one, it throws ConversionError, and the
 * error classifier must recognise that message as an invalid time. The tests also pin down which
 * date-times count as filled and the exact text written for SQL.
 */
#include "common/date_functions.h"
#include "common/error_classification.h"
#include "common/number_functions.h"

#include <gtest/gtest.h>

TEST(DateFunctions, MinutesAsHours)
{
    // Hours are padded to at least three digits and minutes to two. With 60000 minutes the field
    // widens to "1000:00", and -5 puts the sign before the padding as "-000:05".
    const struct {
        int minutes;
        const char *text;
    } cases[] = {
        {307, "005:07"}, {0, "000:00"},     {59, "000:59"},    {60, "001:00"},
        {1439, "023:59"}, {59999, "999:59"}, {60000, "1000:00"}, {-5, "-000:05"},
    };
    // Streaming the minutes value marks which row failed.
    for (const auto &c : cases)
        EXPECT_EQ(MinutosParaHora(c.minutes), QString::fromUtf8(c.text)) << c.minutes;
}

TEST(DateFunctions, HoursAsMinutes)
{
    const struct {
        const char *text;
        int minutes;
    } cases[] = {
        {"5:07", 307}, {"005:07", 307}, {"125:30", 7530}, {"0:0", 0}, {"23:59", 1439}, {" 1:05 ", 65},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HoraParaMinutos(QString::fromUtf8(c.text)), c.minutes) << c.text;
    // Each text here is malformed: an empty or missing part, a third field, a sign, a decimal
    // point or letters. Every one must both return 0 with ok cleared and, without the pointer,
    // throw.
    for (const char *bad : {"", "5", "5:", ":5", "a:b", "5:07:00", "-1:00", "1.5:00"}) {
        // The flag starts true, so EXPECT_FALSE proves the call itself cleared it.
        bool ok = true;
        EXPECT_EQ(HoraParaMinutos(QString::fromUtf8(bad), &ok), 0) << bad;
        EXPECT_FALSE(ok) << bad;
        EXPECT_THROW(HoraParaMinutos(QString::fromUtf8(bad)), ConversionError) << bad;
    }
}

TEST(DateFunctions, TextToTimeOfDay)
{
    EXPECT_EQ(TextoParaHora(QStringLiteral("09:30")), QTime(9, 30));
    // Single-digit hours and minutes are accepted, and a seconds field is optional.
    EXPECT_EQ(TextoParaHora(QStringLiteral("9:4")), QTime(9, 4));
    EXPECT_EQ(TextoParaHora(QStringLiteral("9:4:7")), QTime(9, 4, 7));
    EXPECT_EQ(TextoParaHora(QStringLiteral("23:59:59")), QTime(23, 59, 59));
    // Hour 24 and minute 60 are out of range, and texts without a colon are not times. Each gives
    // an invalid QTime and clears ok.
    for (const char *bad : {"24:00", "12:60", "ab", "", "12"}) {
        bool ok = true;
        EXPECT_FALSE(TextoParaHora(QString::fromUtf8(bad), &ok).isValid()) << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

// The handler of the programs recognises a mistyped time by the exception's message.
TEST(DateFunctions, InvalidTimeReachesTheHandlerAsATimeError)
{
    try {
        TextoParaHora(QStringLiteral("25:00"));
        FAIL();
    } catch (const ConversionError &error) {
        // The kind must be Time, and the message text alone must classify as InvalidTime.
        EXPECT_EQ(error.kind(), ConversionError::Time);
        EXPECT_EQ(ErrorClassification::classify(error.message()).reaction(),
                  ErrorClassification::InvalidTime);
    }
}

TEST(DateFunctions, FilledDateTimes)
{
    // DataHoraZero(), midnight exactly on 1899-12-30 and a null QDateTime all count as unfilled.
    // One millisecond later on that day already counts as filled.
    EXPECT_FALSE(DataHoraPreenchida(DataHoraZero()));
    EXPECT_FALSE(DataHoraPreenchida(QDateTime(QDate(1899, 12, 30), QTime(0, 0))));
    EXPECT_FALSE(DataHoraPreenchida(QDateTime()));
    EXPECT_TRUE(DataHoraPreenchida(QDateTime(QDate(1899, 12, 30), QTime(0, 0, 0, 1))));
    EXPECT_TRUE(DataHoraPreenchida(QDateTime(QDate(1899, 12, 31), QTime(0, 0))));
    EXPECT_TRUE(DataHoraPreenchida(QDateTime(QDate(2025, 3, 5), QTime(9, 4, 7))));
}

TEST(DateFunctions, DatesForSql)
{
    const struct {
        const char *text;
        const char *sql;
    } cases[] = {
        {"05/03/2025", "2025-03-05"}, {"31/12/1999", "1999-12-31"}, {"29/02/2024", "2024-02-29"},
        {"5/3/2025", ""},             {"05/03/25", ""},            {"", ""},
        {"31/02/2025", ""},           {"05-03-2025", ""},          {"ab/cd/efgh", ""},
        {"05/03/2025 ", ""},
    };
    // Only dd/MM/yyyy converts, with two-digit day and month, a four-digit year and a real
    // calendar date. 29/02/2024 gives "2024-02-29", while 31/02/2025, short fields, other
    // separators and a trailing space all give empty text.
    for (const auto &c : cases)
        EXPECT_EQ(DataParaSQL(QString::fromUtf8(c.text)), QString::fromUtf8(c.sql)) << c.text;

    // Date-times are written without zero padding, so 09:04:07 on 5 March becomes "2025-3-5
    // 9:4:7". A null date-time gives empty text.
    EXPECT_EQ(DataHoraParaSQL(QDateTime(QDate(2025, 3, 5), QTime(9, 4, 7))), "2025-3-5 9:4:7");
    EXPECT_EQ(DataHoraParaSQL(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))),
              "2025-12-31 23:59:59");
    EXPECT_EQ(DataHoraParaSQL(QDateTime()), "");
}
