#pragma once

#include "common/minutos_do_dia.h"
#include "common/money.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The readings of what is typed into the desk's fields: amounts, clock fields, dates, plates and
// user names. Every subsystem reads its fields through these, so that a value typed in one window
// means the same in every other. They read and check text only; what a field's refusal says is up
// to its window or register.
namespace ValoresDigitados {

// The largest amount the desk accepts. The money columns are DOUBLE(19,2): beyond this many
// digits a double no longer holds every cent exactly.
inline constexpr Money ValorMaximo = Money::fromUnitsAndCents(999'999'999'999LL, 99);

// An amount typed the Brazilian way: digits, thousands optionally grouped by points in their
// places ("1.234,50"), a comma and one or two decimals; blanks around it ignored. Nothing for
// anything else: empty, a sign, a decimal point ("12.50"), a comma without decimals, three
// decimals, an exponent, or more than ValorMaximo.
std::optional<Money> valor(const QString &texto);
// valor(), a field left blank being zero.
std::optional<Money> valorOuZero(const QString &texto);

// A clock field of "h:mm" or "hh:mm" (blanks around it ignored) of a real time of day, as the
// five-character text the columns store ("08:00"); nothing otherwise.
std::optional<QString> horario(const QString &texto);
// A clock field with the mask "99:99": a null time when nothing was typed (the mask's blanks and
// placeholders alone); nothing when what is typed is not "h:mm" or "hh:mm" of a time of day.
std::optional<QTime> hora(const QString &texto);

// A date with the mask "99/99/9999", day/month/year: a null date when nothing was typed; nothing
// when the text is not a real date.
std::optional<QDate> data(const QString &texto);
// A month with the mask "99/9999", month/year: its first day; nothing when the text is not a
// month of a year (nothing typed included).
std::optional<QDate> mesAno(const QString &texto);
// A date with the mask "99/99", day/month without a year: this year's, or the next year's when
// its month has passed on `hoje`; `gravada` keeps its own year while its day and month are the
// ones typed. A null date when nothing was typed; nothing when the text is not a real date.
std::optional<QDate> dataDiaMes(const QString &texto, const QDate &hoje, const QDate &gravada = QDate());

// The width of the plate columns.
inline constexpr int TamanhoPlaca = 8;
// A plate typed or scanned as the desk stores and looks it up: its letters and digits, accents
// removed and anything else dropped, in capitals ("abc-1234" gives "ABC1234"). Not cut.
QString placa(const QString &texto);
// placa() cut to the width of the plate columns.
QString placaGravada(const QString &texto);
// The same letters and digits, with the capitals taken before the rest is dropped: a letter whose
// capital is plain ("ß" gives "SS") is kept. The subscribers' vehicles are stored and compared so.
QString placaMaiusculaAntes(const QString &texto);

// The first rule a typed user name breaks.
enum class FalhaNomeUsuario {
    Vazio,           // nothing but blanks
    ComecaComDigito, // its first character is a digit
    ComEspaco,       // a blank inside or around it
};
std::optional<FalhaNomeUsuario> nomeUsuario(const QString &usuario);

} // namespace ValoresDigitados
