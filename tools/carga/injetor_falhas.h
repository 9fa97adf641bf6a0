#pragma once

#include "common/connection_settings.h"
#include "tools/carga/opcoes_carga.h"

#include <QString>

#include <atomic>
#include <random>
#include <thread>

class CompassoFalhas;
class DatabaseConnection;
class ServidorCarga;

// Breaks the run on purpose while the desks work, when the compass says a fault is due: kills a
// random desk connection from a connection of its own, or kills the private server and starts
// it again.
class InjetorFalhas
{
public:
    InjetorFalhas(OpcoesCarga::Falhas tipo, const ConnectionSettings &conexao, ServidorCarga *servidor,
                  CompassoFalhas *compasso, quint32 semente);
    ~InjetorFalhas();

    void inicia();
    // Stops injecting and waits until the server is back up when it was down.
    void para();

    int conexoesMortas() const { return m_conexoesMortas; }
    int servidorMorto() const { return m_servidorMorto; }
    // The first thing that went wrong with the injection itself (empty when nothing did).
    QString erro() const { return m_erro; }

private:
    void mataConexoes();
    // Kills one connection of the run's database other than its own; false when none was.
    bool mataUmaConexao(DatabaseConnection &conexao);
    void mataServidor();

    OpcoesCarga::Falhas m_tipo;
    ConnectionSettings m_conexao;
    ServidorCarga *m_servidor;
    CompassoFalhas *m_compasso;
    std::mt19937 m_sorteio;
    std::atomic<bool> m_fim{false};
    std::thread m_thread;
    int m_conexoesMortas = 0;
    int m_servidorMorto = 0;
    QString m_erro;
};
