#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// A half-open run of minutes [inicio, fim). A plain pair without default values, so that lists of
// runs can keep room for runs without filling it: give both ends when making one.
struct TIntervalo {
    std::int64_t inicio;
    std::int64_t fim;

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
        reserve(lista.size());
        for (const TIntervalo& intervalo : lista)
            push_back(intervalo);
    }
    TIntervalos(const TIntervalos& outra) { Copiar(outra); }
    TIntervalos(TIntervalos&& outra) noexcept { Tomar(outra); }
    TIntervalos& operator=(const TIntervalos& outra)
    {
        if (this != &outra) {
            m_tamanho = 0;
            Copiar(outra);
        }
        return *this;
    }
    TIntervalos& operator=(TIntervalos&& outra) noexcept
    {
        if (this != &outra)
            Tomar(outra);
        return *this;
    }
    ~TIntervalos() = default;

    std::size_t size() const { return m_tamanho; }
    bool empty() const { return m_tamanho == 0; }
    TIntervalo* data() { return m_dados; }
    const TIntervalo* data() const { return m_dados; }
    iterator begin() { return m_dados; }
    iterator end() { return m_dados + m_tamanho; }
    const_iterator begin() const { return m_dados; }
    const_iterator end() const { return m_dados + m_tamanho; }
    TIntervalo& operator[](std::size_t i) { return m_dados[i]; }
    const TIntervalo& operator[](std::size_t i) const { return m_dados[i]; }
    TIntervalo& back() { return m_dados[m_tamanho - 1]; }
    const TIntervalo& back() const { return m_dados[m_tamanho - 1]; }

    void push_back(const TIntervalo& intervalo)
    {
        if (m_tamanho == m_capacidade)
            Crescer(2 * m_capacidade);
        m_dados[m_tamanho++] = intervalo;
    }
    void reserve(std::size_t capacidade)
    {
        if (capacidade > m_capacidade)
            Crescer(capacidade);
    }
    void clear() { m_tamanho = 0; }
    // Removes the runs [primeiro, ultimo).
    void erase(const_iterator primeiro, const_iterator ultimo)
    {
        const auto de = static_cast<std::size_t>(primeiro - m_dados);
        const auto ate = static_cast<std::size_t>(ultimo - m_dados);
        if (de == ate)
            return;
        std::copy(m_dados + ate, m_dados + m_tamanho, m_dados + de);
        m_tamanho -= ate - de;
    }
    void swap(TIntervalos& outra) noexcept
    {
        TIntervalos troca(std::move(outra));
        outra = std::move(*this);
        *this = std::move(troca);
    }

    bool operator==(const TIntervalos& outra) const { return std::equal(begin(), end(), outra.begin(), outra.end()); }

private:
    static constexpr std::size_t kLocais = 8;

    void Crescer(std::size_t capacidade)
    {
        std::vector<TIntervalo> novo(capacidade);
        std::copy(m_dados, m_dados + m_tamanho, novo.begin());
        m_heap.swap(novo);
        m_dados = m_heap.data();
        m_capacidade = capacidade;
    }
    void Copiar(const TIntervalos& outra)
    {
        reserve(outra.m_tamanho);
        std::copy(outra.begin(), outra.end(), m_dados);
        m_tamanho = outra.m_tamanho;
    }
    // Takes outra's runs and leaves it empty, with its room in place.
    void Tomar(TIntervalos& outra) noexcept
    {
        if (outra.m_dados == outra.m_locais) {
            // Runs kept in place are copied; room of our own on the heap stays ours.
            std::copy(outra.begin(), outra.end(), m_dados);
        } else {
            m_heap = std::move(outra.m_heap);
            m_dados = m_heap.data();
            m_capacidade = outra.m_capacidade;
        }
        m_tamanho = outra.m_tamanho;
        outra.m_heap = {};
        outra.m_dados = outra.m_locais;
        outra.m_capacidade = kLocais;
        outra.m_tamanho = 0;
    }

    TIntervalo m_locais[kLocais]; // room for the first runs; only the first m_tamanho are set here
    std::vector<TIntervalo> m_heap; // the room once the runs outgrow m_locais, all of it sized
    TIntervalo* m_dados = m_locais;
    std::size_t m_tamanho = 0;
    std::size_t m_capacidade = kLocais;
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
