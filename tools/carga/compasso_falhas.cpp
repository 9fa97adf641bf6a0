/*
 * Paces a run's faults by the count of finished cycles, shared by the desk threads and the
 * injector under one mutex and condition variable. The constructor lays out each fault's moment
 * and deadline. Desks bracket each cycle with antesDoCiclo and cicloFeito, the injector loops
 * esperaProxima then feita, and libera ends every wait. A desk blocks only while the count has
 * reached the deadline of a fault not yet marked done.
 */
#include "tools/carga/compasso_falhas.h"

#include <algorithm>
#include <random>

CompassoFalhas::CompassoFalhas(OpcoesCarga::Falhas tipo, qint64 ciclosTotais, quint32 semente)
{
    // The last cycle index caps every deadline, so each one falls inside the run; with zero cycles
    // it stays 0.
    const qint64 ultimo = std::max<qint64>(0, ciclosTotais - 1);
    if (tipo == OpcoesCarga::MataServidor || tipo == OpcoesCarga::MataNo) {
        // A server kill for every 500 cycles, spread evenly; a small run meets one. Node kills
        // are spread the same way.
        const int mortes = tipo == OpcoesCarga::MataNo
                               ? MortesNo
                               : int(std::clamp<qint64>(ciclosTotais / 500, 1, MortesServidorMaximas));
        for (int n = 1; n <= mortes; ++n) {
            // For example, 1000 cycles with server kills give 2 kills, at 333 and 666, with
            // deadlines at 499 and 832.
            const qint64 momento = ciclosTotais * n / (mortes + 1);
            m_momentos.push_back(momento);
            m_prazos.push_back(std::min(momento + ciclosTotais / (2 * (mortes + 1)), ultimo));
        }
    } else if (tipo == OpcoesCarga::MataConexoes) {
        // A connection killed every 10 to 30 cycles, the first within the first ten.
        std::mt19937 sorteio(semente ^ 0x5eedfa11u);
        constexpr qint64 Folga = 10;
        for (qint64 momento = std::uniform_int_distribution<qint64>(0, std::min<qint64>(9, ultimo))(sorteio);
             momento <= ultimo; momento += std::uniform_int_distribution<qint64>(10, 30)(sorteio)) {
            m_momentos.push_back(momento);
            m_prazos.push_back(std::min(momento + Folga, ultimo));
        }
    }
}

bool CompassoFalhas::atrasada() const
{
    return !m_liberado && m_feitas < m_prazos.size() && m_ciclos >= m_prazos[m_feitas];
}

void CompassoFalhas::antesDoCiclo()
{
    std::unique_lock lock(m_trava);
    m_sinal.wait(lock, [this] { return !atrasada(); });
}

void CompassoFalhas::cicloFeito()
{
    {
        std::lock_guard lock(m_trava);
        ++m_ciclos;
        // Only reaching the next fault's moment can wake the injector, so other cycles skip the
        // notify.
        if (m_feitas >= m_momentos.size() || m_ciclos < m_momentos[m_feitas])
            return;
    }
    m_sinal.notify_all();
}

bool CompassoFalhas::esperaProxima()
{
    std::unique_lock lock(m_trava);
    m_sinal.wait(lock, [this] {
        return m_liberado || m_feitas >= m_momentos.size() || m_ciclos >= m_momentos[m_feitas];
    });
    // Woken by libera or with no faults left, this returns false, even when a moment was also
    // reached.
    return !m_liberado && m_feitas < m_momentos.size();
}

void CompassoFalhas::feita()
{
    {
        std::lock_guard lock(m_trava);
        ++m_feitas;
    }
    m_sinal.notify_all();
}

void CompassoFalhas::libera()
{
    {
        std::lock_guard lock(m_trava);
        m_liberado = true;
    }
    m_sinal.notify_all();
}
