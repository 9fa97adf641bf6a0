#pragma once

#include "common/money.h"
#include "common/falha_cadastro.h"

#include <QString>

#include <optional>

// The checks the registers share for the values typed into their fields. Each failure names the
// field by its caption and column.
namespace ValidacaoCadastro {

// The largest amount the registers accept. The money columns are DOUBLE(19,2): beyond this many
// digits a double no longer holds every cent exactly.
inline constexpr Money ValorMaximo = Money::fromUnitsAndCents(999'999'999'999LL, 99);

// An amount of a register: not negative, whole cents, at most ValorMaximo.
std::optional<TFalhaCadastro> valor(Money valor, const QString &legenda, const QString &coluna);
// The failure of an amount that valor() refuses or leValor() cannot read.
TFalhaCadastro valorInvalido(const QString &legenda, const QString &coluna);
// A whole number from 0 to `maximo`.
std::optional<TFalhaCadastro> numero(qint64 numero, qint64 maximo, const QString &legenda, const QString &coluna);
// A clock field: "hh:mm" or "h:mm" (blanks around it ignored) of a real time of day. Gives the
// five-character text stored in the column ("08:00"), or nothing.
std::optional<QString> horario(const QString &texto);
// The failure of a clock field that horario() refused.
TFalhaCadastro horarioInvalido(const QString &legenda, const QString &coluna);

// An amount typed the desk's way ("1.234,56", "1234,56", "12"), read exactly; nothing when the
// text is not a number or has more than four decimals. Three or four decimals are kept, so
// that valor() can refuse them.
std::optional<Money> leValor(const QString &texto);

} // namespace ValidacaoCadastro
