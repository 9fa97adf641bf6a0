/*
 * Implements the money and date-time helpers declared in tipos.h on plain 64-bit integers. Money
 * is scaled by ten thousand. Every rounded division goes through DividirArredondando, which works
 * in 128 bits so that the product of two amounts cannot overflow before it is rounded. Date-times
 * pass through a count of civil days: CodificarDataHora turns a checked date into days since 1970
 * and shifts them to the 1899-12-30 epoch, and DecodificarDataHora undoes this with floor
 * division. The text readers accept only exact shapes and return an empty optional for anything
 * else.
 */
#include "desk/tariff/tipos.h"

#include <cstdio>
#include <limits>

namespace tarifa {

namespace {

// Returns the day number, relative to 1970-01-01, of a proleptic Gregorian date. Month and day are
// not checked here, so callers must validate them first. Example: 1970-01-01 gives 0 and
// 1970-03-01 gives 59.
constexpr std::int64_t DiasDesdeEpocaCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
    y -= m <= 2;
    // The year is split into 400-year eras, and the division rounds toward minus infinity for
    // negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Gives the day of the year counted from March 1: (153*mp+2)/5 is the number of days before
    // month mp, so March gives 0, April 31 and January 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    // Adds 365 days a year, plus one day every fourth year, minus the century years. Since yoe
    // stays below 400, the 400-year leap day needs no term.
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Subtracting 719468 makes the count zero at 1970-01-01, as the 1970-03-01 example above
    // checks.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The TDataHora epoch on this day scale, computed at compile time. Subtracting it makes 1899-12-30
// day 0.
constexpr std::int64_t kDiaDaEpoca = DiasDesdeEpocaCivil(1899, 12, 30);

// Inverse of DiasDesdeEpocaCivil: splits a day count since 1970-01-01 into year, month and day.
// Example: 59 gives 1970-03-01.
void CivilDeDias(std::int64_t z, int& ano, int& mes, int& dia)
{
    // Shifts the count so that it starts on a March 1 at the start of an era, as the forward
    // conversion does.
    z += 719468;
    // Floor division, so that negative day counts land in the earlier era.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Gives the year of the era. It removes the leap days at the 4-, 100- and 400-year marks
    // before dividing by 365, so the last day of a leap cycle stays in its own year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March (0) to February (11).
    const unsigned mp = (5 * doy + 2) / 153;
    dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next civil year, which undoes the shift in
    // DiasDoMesEpocaCivil's counting from March.
    ano = static_cast<int>(y + (mes <= 2));
}

// Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
bool Bissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

int DiasDoMes(int ano, int mes)
{
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Precondition: mes is in 1..12. CodificarDataHora checks the month before it calls here.
    return mes == 2 && Bissexto(ano) ? 29 : dias[mes - 1];
}

// Reads exactly `quantos` decimal digits starting at `inicio`. It returns false when the text ends
// early or any of those characters is not a digit, and valor then holds the digits read so far.
// Signs and spaces are not accepted.
bool Digitos(std::string_view texto, std::size_t inicio, std::size_t quantos, int& valor)
{
    valor = 0;
    for (std::size_t i = inicio; i < inicio + quantos; ++i) {
        if (i >= texto.size() || texto[i] < '0' || texto[i] > '9')
            return false;
        valor = valor * 10 + (texto[i] - '0');
    }
    return true;
}

} // namespace

// C++ division truncates toward zero, so the quotient is first turned into a floor quotient and
// then rounded half to even. Example: 25/10 gives 2, because 2 is even; 35/10 gives 4; -25/10
// starts as q=-3, r=5, a tie with odd q, and gives -2.
Moeda DividirArredondando(__int128 numerador, std::int64_t denominador)
{
    __int128 q = numerador / denominador;
    __int128 r = numerador % denominador;
    // A negative remainder means truncation went up. Stepping q down by one makes q the floor and
    // puts r in 0..denominador-1.
    if (r < 0) {
        r += denominador;
        q -= 1;
    }
    // Now numerador = q * denominador + r with 0 <= r < denominador.
    const __int128 dobro = r * 2;
    // Rounds up past the half. On an exact half it rounds up only when that makes q even.
    if (dobro > denominador || (dobro == denominador && (q & 1) != 0))
        q += 1;
    return static_cast<Moeda>(q);
}

// The product of two amounts carries the scale twice, and dividing by 100 % in units (1,000,000)
// removes it. Example: 12.5000 (125000) at 10.0000 % (100000) gives 12,500,000,000 / 1,000,000 =
// 12500, which is 1.2500.
Moeda AplicarPercentualMoeda(Moeda valor, Moeda percentual)
{
    return DividirArredondando(static_cast<__int128>(valor) * percentual, 100 * kUnidadesPorReal);
}

// Example: 125000 gives "12.5000" and -100 gives "-0.0100".
std::string FormatarMoeda(Moeda valor)
{
    const bool negativo = valor < 0;
    // Work in unsigned so that the most negative amount prints too.
    const unsigned long long abs = negativo ? 0ULL - static_cast<unsigned long long>(valor)
                                            : static_cast<unsigned long long>(valor);
    // 40 characters hold the sign, the up to 19 digits of the largest magnitude, the point and
    // four decimals.
    char texto[40];
    std::snprintf(texto, sizeof texto, "%s%llu.%04llu", negativo ? "-" : "", abs / 10000, abs % 10000);
    return texto;
}

// Accepts an optional sign, digits with at most one point, and an optional exponent. The whole
// text must be consumed, so a space or a trailing character makes the read fail.
std::optional<Moeda> LerMoeda(std::string_view texto)
{
    std::size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
        negativo = texto[i++] == '-';
    // All digits, including those after the point, go into one integer. casas counts how many of
    // them were decimals.
    __int128 digitos = 0;
    int casas = 0; // decimal places read
    int lidos = 0;
    bool ponto = false;
    // Refusing any value above 2^100 before one more multiplication by ten keeps the 128-bit
    // accumulator below 2^127.
    constexpr __int128 kLimite = static_cast<__int128>(1) << 100;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            if (digitos > kLimite)
                return std::nullopt;
            digitos = digitos * 10 + (c - '0');
            ++lidos;
            if (ponto)
                ++casas;
        } else if (c == '.' && !ponto) {
            // A second point ends the digits, and the text is then refused by the end-of-text
            // check.
            ponto = true;
        } else {
            break;
        }
    }
    // A lone sign or a lone point, such as "-" or ".", has no digits and is refused. "5." and ".5"
    // are accepted.
    if (lidos == 0)
        return std::nullopt;
    int expoente = 0;
    if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
        ++i;
        bool expNegativo = false;
        if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
            expNegativo = texto[i++] == '-';
        int lidosExp = 0;
        for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i, ++lidosExp) {
            // Stops before the exponent can overflow int: an exponent of five or more digits is
            // refused.
            if (expoente > 1000)
                return std::nullopt;
            expoente = expoente * 10 + (texto[i] - '0');
        }
        if (lidosExp == 0)
            return std::nullopt;
        if (expNegativo)
            expoente = -expoente;
    }
    // Anything left after the number, such as a space or a currency sign, makes the text invalid.
    if (i != texto.size())
        return std::nullopt;
    // value = digitos * 10^(expoente - casas); in ten-thousandths: * 10^(expoente - casas + 4).
    int escala = expoente - casas + 4;
    // A negative scale drops trailing digits, and each dropped digit must be zero. "0.00010" loses
    // its trailing zero and yields 1; "0.00001" is refused.
    while (escala < 0) {
        if (digitos % 10 != 0)
            return std::nullopt; // more than four decimal places
        digitos /= 10;
        ++escala;
    }
    for (; escala > 0; --escala) {
        if (digitos > kLimite)
            return std::nullopt;
        digitos *= 10;
    }
    if (negativo)
        digitos = -digitos;
    // The 128-bit value is checked against the Moeda range only here, after the sign has been
    // applied.
    if (digitos > std::numeric_limits<Moeda>::max() || digitos < std::numeric_limits<Moeda>::min())
        return std::nullopt;
    return static_cast<Moeda>(digitos);
}

// Every part is checked before anything is computed, so a date that does not exist, such as
// February 30 or hour 24, gives nothing instead of rolling over.
std::optional<TDataHora> CodificarDataHora(int ano, int mes, int dia, int hora, int minuto, int segundo,
                                           int milissegundo)
{
    // The month is tested before DiasDoMes is called. Because || stops at the first true test, the
    // month table index stays in range.
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > DiasDoMes(ano, mes) || hora < 0
        || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59 || milissegundo < 0
        || milissegundo > 999)
        return std::nullopt;
    const std::int64_t dias = DiasDesdeEpocaCivil(ano, static_cast<unsigned>(mes), static_cast<unsigned>(dia))
                              - kDiaDaEpoca;
    // Example: 1899-12-31 12:00 is day 1 plus half a day, 86400000 + 43200000 = 129600000.
    return dias * kMsPorDia + CodificarHora(hora, minuto, segundo, milissegundo);
}

// Floor division keeps the time of day in 0..kMsPorDia-1 even before the epoch: -1 decodes as
// 1899-12-29 23:59:59.999.
TPartesDataHora DecodificarDataHora(TDataHora valor)
{
    TPartesDataHora p{};
    const std::int64_t dias = DivPiso(valor, kMsPorDia);
    std::int64_t ms = valor - dias * kMsPorDia;
    // Adds the epoch back to get the 1970-based count that CivilDeDias expects.
    CivilDeDias(dias + kDiaDaEpoca, p.ano, p.mes, p.dia);
    p.milissegundo = static_cast<int>(ms % 1000);
    ms /= 1000;
    p.segundo = static_cast<int>(ms % 60);
    ms /= 60;
    p.minuto = static_cast<int>(ms % 60);
    p.hora = static_cast<int>(ms / 60);
    return p;
}

// Requires the exact 19-character shape, with the separators at fixed positions. Fields are read
// with Digitos, so a sign or space inside a field is refused, and CodificarDataHora then rejects
// impossible dates.
std::optional<TDataHora> LerDataHora(std::string_view texto)
{
    int ano, mes, dia, hora, minuto, segundo;
    if (texto.size() != 19 || texto[4] != '-' || texto[7] != '-' || texto[10] != ' ' || texto[13] != ':'
        || texto[16] != ':' || !Digitos(texto, 0, 4, ano) || !Digitos(texto, 5, 2, mes)
        || !Digitos(texto, 8, 2, dia) || !Digitos(texto, 11, 2, hora) || !Digitos(texto, 14, 2, minuto)
        || !Digitos(texto, 17, 2, segundo))
        return std::nullopt;
    return CodificarDataHora(ano, mes, dia, hora, minuto, segundo);
}

std::string FormatarDataHora(TDataHora valor)
{
    const TPartesDataHora p = DecodificarDataHora(valor);
    char texto[48];
    // The year is printed with at least four digits, so years before 1000 get leading zeros.
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", p.ano, p.mes, p.dia, p.hora, p.minuto,
                  p.segundo);
    return texto;
}

// Example: day 0 gives (0+6) mod 7 = 6, Saturday. Day -1 gives 5, Friday, because floor division
// and a non-negative remainder keep earlier days in range.
int DiaDaSemana(TDataHora valor)
{
    // 1899-12-30, day 0, was a Saturday.
    return static_cast<int>(ModPiso(DivPiso(valor, kMsPorDia) + 6, 7));
}

// Splits the text at its first colon. Each side may have surrounding spaces and must hold one or
// two digits. Example: " 8:05" gives 8 h 5 min, while "20:00:00" fails because the minute side
// "00:00" is longer than two characters.
std::optional<THora> HoraDaColuna(std::string_view texto)
{
    const std::size_t doisPontos = texto.find(':');
    if (doisPontos == std::string_view::npos)
        return std::nullopt;
    const auto numero = [](std::string_view parte) -> std::optional<int> {
        while (!parte.empty() && parte.front() == ' ')
            parte.remove_prefix(1);
        while (!parte.empty() && parte.back() == ' ')
            parte.remove_suffix(1);
        int valor;
        if (parte.empty() || parte.size() > 2 || !Digitos(parte, 0, parte.size(), valor))
            return std::nullopt;
        return valor;
    };
    const auto hora = numero(texto.substr(0, doisPontos));
    const auto minuto = numero(texto.substr(doisPontos + 1));
    // The range checks come after both reads, so "24:00" and "12:60" are refused.
    if (!hora || !minuto || *hora > 23 || *minuto > 59)
        return std::nullopt;
    return CodificarHora(*hora, *minuto);
}

// Works in whole minutes, so seconds are dropped. Hours are taken modulo 100 so the text fits the
// buffer. Example: 72000000 gives "20:00".
std::string FormatarHora(THora valor)
{
    char texto[16];
    const int minutos = valor / 60000;
    std::snprintf(texto, sizeof texto, "%02d:%02d", minutos / 60 % 100, minutos % 60);
    return texto;
}

} // namespace tarifa
