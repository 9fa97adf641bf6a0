#pragma once

#include "desk/tariff/intervalo.h"

#include <array>
#include <cstdint>
#include <span>

// The minute map of one stay: minute i (0 = the first minute) is either free or taken by a block
// price or by the subscription. It is kept as the sorted runs of free minutes, so that every
// operation costs in proportion to the number of runs, never to the length of the stay.
class TMapaMinutos {
public:
    explicit TMapaMinutos(std::int64_t minutos);

    std::int64_t Livres() const { return m_livres; }
    const TIntervalos& IntervalosLivres() const { return m_intervalos; }

    // Takes the given minutes (sorted runs; minutes already taken are ignored).
    void Marcar(const TIntervalos& minutos);
    // Takes the first n free minutes, earliest first; returns how many it took.
    std::int64_t MarcarPrimeiros(std::int64_t n);

    // The free minutes whose moment lies in a weekly pattern of times of day, as joined runs.
    // inicio is the stay's first minute in whole minutes of the date-time epoch; padrao gives, per
    // weekday (0 Sunday), the minutes of the day [inicio, fim) it holds, sorted and joined.
    TIntervalos LivresNoPadrao(std::int64_t inicio, const std::array<std::span<const TIntervalo>, 7>& padrao) const;

    // Runs common to two sorted lists of runs.
    static TIntervalos Intersecao(const TIntervalos& a, const TIntervalos& b);
    static std::int64_t Total(const TIntervalos& lista);

private:
    TIntervalos m_intervalos;
    std::int64_t m_livres = 0;
};
