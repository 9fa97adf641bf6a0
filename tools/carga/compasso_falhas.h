#pragma once

#include "tools/carga/opcoes_carga.h"

#include <condition_variable>
#include <mutex>
#include <vector>

// When the faults of a run come: after so many cycles of all the desks together, never by the
// clock, so that a short run on a slow or busy machine meets them as a long one does. Each fault
// has a moment, when the injector strikes, and a deadline a little later: no desk starts a cycle
// past the deadline before the fault has happened, so the desks keep working while it comes, and
// every fault planned within the run happens within it. Shared by the desks and the injector.
class CompassoFalhas
{
public:
    // The server is killed this many times at most: enough to show the recovery of every kind
    // of step without making the run mostly downtime.
    static constexpr int MortesServidorMaximas = 3;
    // A cluster's node is killed twice: one node, and after it has rejoined, another.
    static constexpr int MortesNo = 2;

    // `ciclosTotais`: the cycles of all desks together.
    CompassoFalhas(OpcoesCarga::Falhas tipo, qint64 ciclosTotais, quint32 semente);

    // A desk, before each cycle: waits while a fault is past its deadline.
    void antesDoCiclo();
    // A desk, after each cycle.
    void cicloFeito();

    // The injector: waits until the next fault is due. False when none is left or the compass
    // was released.
    bool esperaProxima();
    // The injector: the fault that was due happened.
    void feita();
    // No fault comes any more (the run ended, or the injection itself failed): no desk waits.
    void libera();

    int previstas() const { return int(m_momentos.size()); }

private:
    bool atrasada() const; // called with the lock held

    std::vector<qint64> m_momentos; // ascending counts of finished cycles
    std::vector<qint64> m_prazos;
    mutable std::mutex m_trava;
    std::condition_variable m_sinal;
    qint64 m_ciclos = 0;
    std::size_t m_feitas = 0;
    bool m_liberado = false;
};
