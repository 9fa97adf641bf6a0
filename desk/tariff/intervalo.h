#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// A half-open run of minutes [inicio, fim).
struct TIntervalo {
    std::int64_t inicio = 0;
    std::int64_t fim = 0;

    std::int64_t Tamanho() const { return fim - inicio; }
    bool operator==(const TIntervalo&) const = default;
};

// A list of runs that keeps its first runs in place and moves to the heap only when it outgrows
// them. Most lists of a calculation -- the free minutes of a stay of a day or so, the windows of a
// plan, the minutes of one shift -- hold a handful of runs, and pricing such a stay then allocates
// nothing. Holds the few operations the engine uses, with std::vector's names and meaning.
class TIntervalos {
public:
    using value_type = TIntervalo;
    using iterator = TIntervalo*;
    using const_iterator = const TIntervalo*;

    TIntervalos() = default;
    TIntervalos(std::initializer_list<TIntervalo> lista)
    {
        for (const TIntervalo& intervalo : lista)
            push_back(intervalo);
    }
    TIntervalos(const TIntervalos&) = default;
    TIntervalos& operator=(const TIntervalos&) = default;
    TIntervalos(TIntervalos&& outra) noexcept
        : m_tamanho(std::exchange(outra.m_tamanho, 0)), m_noHeap(std::exchange(outra.m_noHeap, false)),
          m_locais(outra.m_locais), m_heap(std::move(outra.m_heap))
    {
        outra.m_heap.clear();
    }
    TIntervalos& operator=(TIntervalos&& outra) noexcept
    {
        if (this != &outra) {
            m_tamanho = std::exchange(outra.m_tamanho, 0);
            m_noHeap = std::exchange(outra.m_noHeap, false);
            m_locais = outra.m_locais;
            m_heap = std::move(outra.m_heap);
            outra.m_heap.clear();
        }
        return *this;
    }

    std::size_t size() const { return m_noHeap ? m_heap.size() : m_tamanho; }
    bool empty() const { return size() == 0; }
    TIntervalo* data() { return m_noHeap ? m_heap.data() : m_locais.data(); }
    const TIntervalo* data() const { return m_noHeap ? m_heap.data() : m_locais.data(); }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    TIntervalo& operator[](std::size_t i) { return data()[i]; }
    const TIntervalo& operator[](std::size_t i) const { return data()[i]; }
    TIntervalo& back() { return data()[size() - 1]; }
    const TIntervalo& back() const { return data()[size() - 1]; }

    void push_back(const TIntervalo& intervalo)
    {
        if (!m_noHeap) {
            if (m_tamanho < kLocais) {
                m_locais[m_tamanho++] = intervalo;
                return;
            }
            ParaOHeap(2 * kLocais);
        }
        m_heap.push_back(intervalo);
    }
    void reserve(std::size_t capacidade)
    {
        if (m_noHeap)
            m_heap.reserve(capacidade);
        else if (capacidade > kLocais)
            ParaOHeap(capacidade);
    }
    void clear()
    {
        m_tamanho = 0;
        m_heap.clear();
    }
    // Removes the runs [primeiro, ultimo).
    void erase(const_iterator primeiro, const_iterator ultimo)
    {
        const auto de = primeiro - begin();
        const auto ate = ultimo - begin();
        if (m_noHeap) {
            m_heap.erase(m_heap.begin() + de, m_heap.begin() + ate);
        } else {
            std::copy(m_locais.begin() + ate, m_locais.begin() + m_tamanho, m_locais.begin() + de);
            m_tamanho -= static_cast<std::size_t>(ate - de);
        }
    }
    void swap(TIntervalos& outra) noexcept { std::swap(*this, outra); }

    bool operator==(const TIntervalos& outra) const { return std::equal(begin(), end(), outra.begin(), outra.end()); }

private:
    static constexpr std::size_t kLocais = 8;

    void ParaOHeap(std::size_t capacidade)
    {
        m_heap.reserve(std::max(capacidade, m_tamanho));
        m_heap.assign(m_locais.begin(), m_locais.begin() + m_tamanho);
        m_tamanho = 0;
        m_noHeap = true;
    }

    std::size_t m_tamanho = 0; // runs in m_locais while the list is not on the heap
    bool m_noHeap = false;
    std::array<TIntervalo, kLocais> m_locais;
    std::vector<TIntervalo> m_heap;
};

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
