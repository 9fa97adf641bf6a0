#pragma once

#include <cstdint>
#include <vector>

// A half-open run of minutes [inicio, fim).
struct TIntervalo {
    std::int64_t inicio = 0;
    std::int64_t fim = 0;

    std::int64_t Tamanho() const { return fim - inicio; }
    bool operator==(const TIntervalo&) const = default;
};

using TIntervalos = std::vector<TIntervalo>;

// Appends [inicio, fim) to a sorted list, joining it to the last run when they touch.
inline void AcrescentarIntervalo(TIntervalos& lista, std::int64_t inicio, std::int64_t fim)
{
    if (inicio >= fim)
        return;
    if (!lista.empty() && lista.back().fim >= inicio) {
        if (fim > lista.back().fim)
            lista.back().fim = fim;
        return;
    }
    lista.push_back({inicio, fim});
}
