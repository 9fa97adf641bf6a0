#pragma once

#include "common/connection_settings.h"
#include "tools/carga/opcoes_carga.h"

#include <QString>

#include <atomic>
#include <random>
#include <thread>

class ClusterCarga;
class CompassoFalhas;
class DatabaseConnection;
class ServidorCarga;

// Breaks the run on purpose while the desks work, when the compass says a fault is due: kills a
// random desk connection from a connection of its own, kills the private server and starts it
// again, or kills a node of the private cluster and starts it again (a different node each
// time; the next kill waits until the node has caught up, so the cluster keeps its majority).
class InjetorFalhas
{
public:
    InjetorFalhas(OpcoesCarga::Falhas tipo, const ConnectionSettings &conexao, ServidorCarga *servidor,
                  ClusterCarga *cluster, CompassoFalhas *compasso, quint32 semente);
    ~InjetorFalhas();

    void inicia();
    // Stops injecting and waits until the server is back up when it was down.
    void para();

    int conexoesMortas() const { return m_conexoesMortas; }
    int servidorMorto() const { return m_servidorMorto; }
    int nosMortos() const { return m_nosMortos; }
    // The first thing that went wrong with the injection itself (empty when nothing did).
    QString erro() const { return m_erro; }

private:
    void mataConexoes();
    // Kills one connection of the run's database other than its own; false when none was.
    bool mataUmaConexao(DatabaseConnection &conexao);
    void mataServidor();
    void mataNos();

    OpcoesCarga::Falhas m_tipo;
    ConnectionSettings m_conexao;
    ServidorCarga *m_servidor;
    ClusterCarga *m_cluster;
    CompassoFalhas *m_compasso;
    std::mt19937 m_sorteio;
    std::atomic<bool> m_fim{false};
    std::thread m_thread;
    int m_conexoesMortas = 0;
    int m_servidorMorto = 0;
    int m_nosMortos = 0;
    QString m_erro;
};
