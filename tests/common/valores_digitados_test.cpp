// The readings of typed values every subsystem shares: amounts, clock fields, dates, plates and
// user names.
#include "common/valores_digitados.h"

#include <gtest/gtest.h>

using namespace ValoresDigitados;

namespace {

// Builds an amount from whole units and cents; for example, reais(12, 50) is 12,50.
Money reais(qint64 unidades, qint64 centavos = 0) { return Money::fromUnitsAndCents(unidades, centavos); }

} // namespace

TEST(ValoresDigitados, AmountsAreReadTheBrazilianWayOrNotAtAll)
{
    // valor accepts digits with an optional comma followed by one or two decimals ("1234,5" is
    // 1234,50), thousands points only in groups of three, and blanks around the text. Anything
    // else, including a sign, gives nullopt, as does any amount above ValorMaximo.
    const struct
    {
        const char *texto;
        std::optional<Money> lido;
    } casos[] = {
        {"1.234,50", reais(1234, 50)},
        {"12,50", reais(12, 50)},
        {" 12,50 ", reais(12, 50)},
        {"1234,5", reais(1234, 50)},
        {"1.234", reais(1234)},
        {"0", Money()},
        {"0,00", Money()},
        {"007", reais(7)},
        {"999.999.999.999,99", ValorMaximo},
        {"999999999999,99", ValorMaximo},
        // A comma with nothing or nothing before it.
        {"12,", std::nullopt},
        {",5", std::nullopt},
        {",", std::nullopt},
        {"1.234,", std::nullopt},
        // Signs.
        {"+12", std::nullopt},
        {"-1", std::nullopt},
        {"-0", std::nullopt},
        // A decimal point, an exponent, misplaced thousands points.
        {"12.50", std::nullopt},
        {"1e3", std::nullopt},
        {"1.2,3", std::nullopt},
        {"1.23,00", std::nullopt},
        {"1.2345,00", std::nullopt},
        {"1..234", std::nullopt},
        {".5", std::nullopt},
        // More than two decimals, even zeros.
        {"1,234", std::nullopt},
        {"1,2345", std::nullopt},
        {"12,500", std::nullopt},
        // One cent beyond the largest amount, and far beyond what Money holds.
        {"1.000.000.000.000,00", std::nullopt},
        {"1000000000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"R$ 12,50", std::nullopt},
        {"12, 50", std::nullopt},
        {"\u0661\u0662", std::nullopt}, // Arabic-Indic digits
    };
    for (const auto &c : casos)
        EXPECT_EQ(valor(QString::fromUtf8(c.texto)), c.lido) << '"' << c.texto << '"';

    EXPECT_EQ(ValorMaximo, Money::fromCents(99'999'999'999'999LL));
}

TEST(ValoresDigitados, AnAmountFieldLeftBlankIsZero)
{
    const struct
    {
        const char *texto;
        std::optional<Money> lido;
    } casos[] = {
        {"", Money()}, {"  ", Money()}, {"12,5", reais(12, 50)}, {"12,", std::nullopt}, {"abc", std::nullopt},
    };
    // valorOuZero differs from valor only for blank text, which reads as zero; malformed text is
    // still nullopt.
    for (const auto &c : casos)
        EXPECT_EQ(valorOuZero(QString::fromUtf8(c.texto)), c.lido) << '"' << c.texto << '"';
}

// horario() reads a register's clock field as typed (blanks around it only); hora() a masked
// field, whose blanks and placeholders are not typing.
TEST(ValoresDigitados, ClockFieldsAreTimesOfDay)
{
    // horario returns "HH:MM" text and pads a one-digit hour ("8:00" gives "08:00"), but it
    // refuses placeholders and inner blanks. hora ignores "_" and blanks, so "1_:30" is 1:30, and
    // a field with nothing typed gives a null QTime. A half-typed minute ("1_:__") or an hour or
    // minute out of range gives nullopt.
    const struct
    {
        const char *texto;
        std::optional<const char *> horario;
        std::optional<QTime> hora;
    } casos[] = {
        {"08:00", "08:00", QTime(8, 0)},
        {"8:00", "08:00", QTime(8, 0)},
        {"0:00", "00:00", QTime(0, 0)},
        {"23:59", "23:59", QTime(23, 59)},
        {" 8:30 ", "08:30", QTime(8, 30)},
        {"1_:30", std::nullopt, QTime(1, 30)},
        {"8 :30", std::nullopt, QTime(8, 30)},
        {"__:__", std::nullopt, QTime()},
        {":", std::nullopt, QTime()},
        {"", std::nullopt, QTime()},
        {"1_:__", std::nullopt, std::nullopt},
        {"24:00", std::nullopt, std::nullopt},
        {"25:70", std::nullopt, std::nullopt},
        {"12:60", std::nullopt, std::nullopt},
        {"1:5", std::nullopt, std::nullopt},
        {"ab:cd", std::nullopt, std::nullopt},
        {"008:00", std::nullopt, std::nullopt},
        {"08:00:00", std::nullopt, std::nullopt},
        {"0800", std::nullopt, std::nullopt},
        {"+8:00", std::nullopt, std::nullopt},
        {"-1:00", std::nullopt, std::nullopt},
        {"\u0660\u0668:\u0660\u0660", std::nullopt, std::nullopt}, // Arabic-Indic digits
    };
    for (const auto &c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        // The expected text is built only when the case has one, so nullopt is compared with
        // nullopt.
        const std::optional<QString> horarioEsperado =
            c.horario ? std::optional<QString>(QString::fromLatin1(*c.horario)) : std::nullopt;
        EXPECT_EQ(horario(texto), horarioEsperado) << '"' << c.texto << '"';
        EXPECT_EQ(hora(texto), c.hora) << '"' << c.texto << '"';
    }
}

TEST(ValoresDigitados, DatesAreRealCalendarDates)
{
    const struct
    {
        const char *texto;
        // data needs a two-digit day and month and a four-digit year that form a real date. An
        // empty masked field gives a null QDate, while an impossible date such as 29/02/2023 gives
        // nullopt.
        std::optional<QDate> data;
    } casos[] = {
        {"05/03/2024", QDate(2024, 3, 5)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"31/12/1999", QDate(1999, 12, 31)},
        // An empty masked field reads as its separators.
        {"//", QDate()},
        {"  /  /    ", QDate()},
        {"", QDate()},
        {"29/02/2023", std::nullopt},
        {"31/04/2024", std::nullopt},
        {"05/13/2024", std::nullopt},
        {"00/01/2024", std::nullopt},
        {"5/03/2024", std::nullopt},
        {"05/03/24", std::nullopt},
        {"12/0/", std::nullopt},
        {"05032024", std::nullopt},
        {"2024-03-05", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(data(QString::fromLatin1(c.texto)), c.data) << '"' << c.texto << '"';
}

TEST(ValoresDigitados, MonthsOfAYearGiveTheirFirstDay)
{
    const struct
    {
        const char *texto;
        // mesAno reads "mm/yyyy" as the first day of that month. Unlike data, an empty masked
        // field gives nullopt, not a null date.
        std::optional<QDate> mes;
    } casos[] = {
        {"02/2024", QDate(2024, 2, 1)},
        {"12/1999", QDate(1999, 12, 1)},
        {"13/2024", std::nullopt},
        {"00/2024", std::nullopt},
        {"02/202_", std::nullopt},
        {"__/____", std::nullopt},
        {"  /    ", std::nullopt},
        {"", std::nullopt},
        {"2/2024", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(mesAno(QString::fromLatin1(c.texto)), c.mes) << '"' << c.texto << '"';
}

TEST(ValoresDigitados, DayMonthDatesAreRealDatesInTheRightYear)
{
    const QDate dezembro(2026, 12, 13);
    const QDate janeiro(2026, 1, 10);
    struct Caso
    {
        const char *texto;
        QDate hoje;
        QDate gravada;
        std::optional<QDate> esperado;
    };
    // A day and month whose month comes before hoje's month go to the next year (05/01 on 13 Dec
    // 2026 gives 2027). Others stay in hoje's year, even 05/01 on 10 Jan 2026. A day missing from
    // the chosen year, such as 29/02 in 2026, gives nullopt. Placeholders are dropped, so "5/_1"
    // reads as 05/01.
    const Caso casos[] = {
        {"05/01", dezembro, {}, QDate(2027, 1, 5)},
        {"20/12", dezembro, {}, QDate(2026, 12, 20)},
        {"29/02", janeiro, {}, std::nullopt}, // 2026 is a common year
        {"29/02", QDate(2027, 3, 1), {}, QDate(2028, 2, 29)},
        {"31/04", janeiro, {}, std::nullopt},
        {"00/05", janeiro, {}, std::nullopt},
        {"12/13", janeiro, {}, std::nullopt},
        {"__/__", janeiro, {}, QDate()},
        {"  /  ", janeiro, {}, QDate()},
        {"5/_1", janeiro, {}, QDate(2026, 1, 5)},
        // An edit keeps the stored year of an unchanged day and month.
        {"05/01", QDate(2027, 2, 1), QDate(2027, 1, 5), QDate(2027, 1, 5)},
        {"06/01", QDate(2027, 2, 1), QDate(2027, 1, 5), QDate(2028, 1, 6)},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(dataDiaMes(QString::fromLatin1(c.texto), c.hoje, c.gravada), c.esperado) << c.texto;
}

TEST(ValoresDigitados, PlatesKeepTheirLettersAndDigitsInCapitals)
{
    // placa strips the listed accents (ç gives C), drops Ñ, blanks and punctuation, and uppercases
    // the rest. placaGravada also cuts the result to 8 characters. placaMaiusculaAntes uppercases
    // first, so ß becomes SS and survives.
    const struct
    {
        const char *texto;
        const char *placa;
        const char *gravada;
        const char *maiusculaAntes;
    } casos[] = {
        {"abc-1234", "ABC1234", "ABC1234", "ABC1234"},
        {" ABC 1D23 ", "ABC1D23", "ABC1D23", "ABC1D23"},
        {"ção1234", "CAO1234", "CAO1234", "CAO1234"},
        {"AB\"C'1\\", "ABC1", "ABC1", "ABC1"},
        {"ABCDEFGHIJ", "ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGHIJ"},
        {"ÑAN-0001", "AN0001", "AN0001", "AN0001"},
        // A letter whose capital is plain letters is kept only when the capitals come first.
        {"straße1", "STRAE1", "STRAE1", "STRASSE1"},
        {"", "", "", ""},
        {"--", "", "", ""},
    };
    for (const auto &c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(placa(texto), QString::fromUtf8(c.placa)) << c.texto;
        EXPECT_EQ(placaGravada(texto), QString::fromUtf8(c.gravada)) << c.texto;
        EXPECT_EQ(placaMaiusculaAntes(texto), QString::fromUtf8(c.maiusculaAntes)) << c.texto;
    }
}

TEST(ValoresDigitados, UserNamesArePresentStartWithoutADigitAndHaveNoBlanks)
{
    // nomeUsuario returns the failure found, or nullopt for a valid name. Only all-blank text
    // counts as empty; leading or trailing blanks are not trimmed and fail as ComEspaco. Digits
    // and "_" are accepted after the first character.
    const struct
    {
        const char *usuario;
        std::optional<FalhaNomeUsuario> falha;
    } casos[] = {
        {"", FalhaNomeUsuario::Vazio},
        {"   ", FalhaNomeUsuario::Vazio},
        {"1JOAO", FalhaNomeUsuario::ComecaComDigito},
        {"9", FalhaNomeUsuario::ComecaComDigito},
        {"JOAO SILVA", FalhaNomeUsuario::ComEspaco},
        {" JOAO", FalhaNomeUsuario::ComEspaco},
        {"JOAO ", FalhaNomeUsuario::ComEspaco},
        {"JOAO", std::nullopt},
        {"J1", std::nullopt},
        {"ADMIN_2", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(nomeUsuario(QString::fromUtf8(c.usuario)), c.falha) << '"' << c.usuario << '"';
}
