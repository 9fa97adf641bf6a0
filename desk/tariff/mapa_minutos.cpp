/*
 * Keeps a stay's free minutes as sorted, disjoint runs, starting from one run [0, minutos). It
 * carves taken minutes out of them, either given runs (Marcar) or the earliest n
 * (MarcarPrimeiros), and keeps m_livres equal to the runs' total. LivresNoPadrao and Intersecao
 * read the runs without changing them.
 */
#include "desk/tariff/mapa_minutos.h"

#include "desk/tariff/tipos.h"

#include <algorithm>

TMapaMinutos::TMapaMinutos(std::int64_t minutos)
{
    // A length of zero or less leaves the map with no free minutes.
    if (minutos > 0) {
        m_intervalos.push_back({0, minutos});
        m_livres = minutos;
    }
}

void TMapaMinutos::Marcar(const TIntervalos& minutos)
{
    if (minutos.empty())
        return;
    TIntervalos resto;
    resto.reserve(m_intervalos.size() + minutos.size());
    std::size_t j = 0;
    for (const TIntervalo& livre : m_intervalos) {
        std::int64_t inicio = livre.inicio;
        while (j < minutos.size() && minutos[j].fim <= inicio)
            ++j;
        std::size_t k = j;
        // Both lists are sorted, so j only moves forward. Example: free [0, 100) with marks [10,
        // 20) and [50, 120) leaves [0, 10) and [20, 50).
        while (k < minutos.size() && minutos[k].inicio < livre.fim) {
            if (minutos[k].inicio > inicio)
                resto.push_back({inicio, minutos[k].inicio});
            inicio = std::max(inicio, minutos[k].fim);
            // A mark that reaches past this free run stays at k, so the next free run is cut by it
            // too.
            if (minutos[k].fim > livre.fim)
                break;
            ++k;
        }
        j = k;
        if (inicio < livre.fim)
            resto.push_back({inicio, livre.fim});
    }
    m_intervalos.swap(resto);
    m_livres = Total(m_intervalos);
}

std::int64_t TMapaMinutos::MarcarPrimeiros(std::int64_t n)
{
    std::int64_t tomados = 0;
    std::size_t i = 0;
    while (i < m_intervalos.size() && tomados < n) {
        TIntervalo& livre = m_intervalos[i];
        // Example: free [0, 30), [60, 100) and n 40 take all of the first run and 10 of the
        // second, leaving [70, 100). The emptied runs are erased at the end in one step.
        const std::int64_t parte = std::min(livre.Tamanho(), n - tomados);
        tomados += parte;
        livre.inicio += parte;
        if (livre.inicio == livre.fim)
            ++i;
    }
    m_intervalos.erase(m_intervalos.begin(), m_intervalos.begin() + static_cast<std::ptrdiff_t>(i));
    m_livres -= tomados;
    return tomados;
}

TIntervalos TMapaMinutos::LivresNoPadrao(std::int64_t inicio, const std::array<std::span<const TIntervalo>, 7>& padrao) const
{
    TIntervalos resultado;
    for (const TIntervalo& livre : m_intervalos) {
        const std::int64_t de = inicio + livre.inicio;
        const std::int64_t ate = inicio + livre.fim;
        std::int64_t dia = tarifa::DivPiso(de, tarifa::kMinutosPorDia);
        for (std::int64_t inicioDia = dia * tarifa::kMinutosPorDia; inicioDia < ate;
             ++dia, inicioDia += tarifa::kMinutosPorDia) {
            // The day count, shifted by six and taken modulo 7, picks that day's windows. The
            // results are turned back into minutes of the stay.
            for (const TIntervalo& janela : padrao[tarifa::ModPiso(dia + 6, 7)]) {
                const std::int64_t a = std::max(de, inicioDia + janela.inicio);
                const std::int64_t b = std::min(ate, inicioDia + janela.fim);
                if (a < b)
                    AcrescentarIntervalo(resultado, a - inicio, b - inicio);
            }
        }
    }
    return resultado;
}

TIntervalos TMapaMinutos::Intersecao(const TIntervalos& a, const TIntervalos& b)
{
    TIntervalos resultado;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::int64_t inicio = std::max(a[i].inicio, b[j].inicio);
        const std::int64_t fim = std::min(a[i].fim, b[j].fim);
        if (inicio < fim)
            AcrescentarIntervalo(resultado, inicio, fim);
        if (a[i].fim < b[j].fim)
            ++i;
        else
            ++j;
    }
    return resultado;
}

std::int64_t TMapaMinutos::Total(const TIntervalos& lista)
{
    std::int64_t total = 0;
    for (const TIntervalo& intervalo : lista)
        total += intervalo.Tamanho();
    return total;
}
