#pragma once

#include "desk/tariff/tipos.h"

#include <QDateTime>

// The desk's date-times and the tariff engine's, converted at the boundary (local time, whole
// seconds). A null date-time is the engine's zero.
namespace DataHoraTarifa {

inline TDataHora paraTarifa(const QDateTime &momento)
{
    if (!momento.isValid())
        return 0;
    const QDate d = momento.date();
    const QTime t = momento.time();
    return tarifa::CodificarDataHora(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()).value_or(0);
}

inline QDateTime daTarifa(TDataHora valor)
{
    if (valor == 0)
        return {};
    const tarifa::TPartesDataHora p = tarifa::DecodificarDataHora(valor);
    return QDateTime(QDate(p.ano, p.mes, p.dia), QTime(p.hora, p.minuto, p.segundo));
}

} // namespace DataHoraTarifa
