#pragma once
// Plain value types of the tariff engine. The engine is free of Qt and of the database: the desk
// converts its QDateTime and Money values at the boundary with the helpers declared here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Money: a signed amount in ten-thousandths of a real (12.50 is 125000). Sums and differences are
// exact; a product or quotient is rounded to the nearest ten-thousandth, ties to even.
using Moeda = std::int64_t;

// A date-time: milliseconds since 1899-12-30 00:00:00 in local time, without a time zone. The
// epoch is that of the serial dates the desk's database rows were designed around, so "zero" (an
// empty due date, no coverage start) is the value 0 and "zero or less" keeps its meaning. Dates
// before the epoch are negative; days and times of day are taken with floor division, so the time
// of day is never negative. Whole minutes are `value / 60000` rounded down.
using TDataHora = std::int64_t;

// A time of day: milliseconds since midnight, 0 to 86'399'999. Any negative value (the desk uses
// -1) means that there is no window.
using THora = std::int32_t;

namespace tarifa {

inline constexpr Moeda kUnidadesPorReal = 10000;
inline constexpr std::int64_t kMsPorMinuto = 60'000;
inline constexpr std::int64_t kMinutosPorDia = 1440;
inline constexpr std::int64_t kMsPorDia = 86'400'000;

// Floor division and its non-negative remainder.
constexpr std::int64_t DivPiso(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr std::int64_t ModPiso(std::int64_t a, std::int64_t b) { return a - DivPiso(a, b) * b; }

// Money ---------------------------------------------------------------------------------------

// numerador / denominador rounded to the nearest integer, ties to even (denominador > 0).
Moeda DividirArredondando(__int128 numerador, std::int64_t denominador);
// valor * percentual / 100, where percentual is itself money (10.0000 = 10 %), rounded.
Moeda AplicarPercentualMoeda(Moeda valor, Moeda percentual);
// "12.5000", "-0.0100": always four decimals, a point, no thousands separator.
std::string FormatarMoeda(Moeda valor);
// Reads "12", "12.5", "-0.0001", "+3.25", "1e2"; nothing when the text is not such a number, has
// more than four decimal places or does not fit.
std::optional<Moeda> LerMoeda(std::string_view texto);

// Date-times --------------------------------------------------------------------------------

// Nothing when the date or time does not exist (2026-02-30, 24:00).
std::optional<TDataHora> CodificarDataHora(int ano, int mes, int dia, int hora = 0, int minuto = 0,
                                           int segundo = 0, int milissegundo = 0);
struct TPartesDataHora {
    int ano, mes, dia, hora, minuto, segundo, milissegundo;
};
TPartesDataHora DecodificarDataHora(TDataHora valor);
// "yyyy-mm-dd hh:nn:ss" (exactly that shape); nothing when malformed or impossible.
std::optional<TDataHora> LerDataHora(std::string_view texto);
// "yyyy-mm-dd hh:nn:ss"; the milliseconds are dropped.
std::string FormatarDataHora(TDataHora valor);
// Day of the week of a date-time, 0 Sunday to 6 Saturday.
int DiaDaSemana(TDataHora valor);

// Times of day ------------------------------------------------------------------------------

constexpr THora CodificarHora(int hora, int minuto, int segundo = 0, int milissegundo = 0)
{
    return ((hora * 60 + minuto) * 60 + segundo) * 1000 + milissegundo;
}
// A tariff table's window column ("20:00"): hours before the colon, minutes after it, seconds
// zero. Nothing when the text is not two numbers around a colon or not a time of day.
std::optional<THora> HoraDaColuna(std::string_view texto);
// "hh:mm" of a non-negative time of day (seconds are dropped).
std::string FormatarHora(THora valor);

} // namespace tarifa
