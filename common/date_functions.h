#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// "h:m" to minutes (hours x 60 + minutes); hours may exceed 23 ("125:30"). An invalid text
// throws ConversionError (common/number_functions.h), or, with `ok`, sets *ok false and gives 0.
int HoraParaMinutos(const QString &texto, bool *ok = nullptr);
// Minutes as hours and minutes: hours with leading zeros to three digits, a colon, minutes with
// two digits (307 -> "005:07", 0 -> "000:00"); negative values get a leading "-".
QString MinutosParaHora(int minutos);
// "h:m" or "h:m:s" to a time of day. An invalid text throws ConversionError, or, with `ok`,
// sets *ok false and gives an invalid QTime.
QTime TextoParaHora(const QString &texto, bool *ok = nullptr);
// The zero date-time: what an empty date-time column reads as.
QDateTime DataHoraZero();
// False only for the zero date-time (30/12/1899 00:00:00.000) and for a null or invalid value.
bool DataHoraPreenchida(const QDateTime &valor);
// "dd/mm/yyyy" (exactly 10 characters, a real calendar date) to "yyyy-mm-dd"; anything else
// gives an empty text.
QString DataParaSQL(const QString &texto);
// year-month-day hour:minute:second without leading zeros ("2025-3-5 9:4:7"); empty for an
// invalid value.
QString DataHoraParaSQL(const QDateTime &valor);
// Month name, 1 = January ... 12 = December, in the current language; empty when out of range.
QString NomeMes(int numero);
// Weekday name, 1 = Sunday ... 7 = Saturday, in the current language; empty when out of range.
QString NomeDiaSemana(int numero);
// Weekday name of a date.
QString NomeDiaSemana(const QDate &data);
