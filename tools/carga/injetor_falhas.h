#pragma once

#include "common/connection_settings.h"
#include "tools/carga/opcoes_carga.h"

#include <QString>

#include <atomic>
#include <random>
#include <thread>

class ServidorCarga;

// Breaks the run on purpose while the desks work: kills random desk connections from a
// connection of its own every few hundred milliseconds, or kills the private server a few
// times and starts it again.
class InjetorFalhas
{
public:
    InjetorFalhas(OpcoesCarga::Falhas tipo, const ConnectionSettings &conexao, ServidorCarga *servidor, quint32 semente);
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
    void mataServidor();
    bool esperaOuFim(int milissegundos);

    OpcoesCarga::Falhas m_tipo;
    ConnectionSettings m_conexao;
    ServidorCarga *m_servidor;
    std::mt19937 m_sorteio;
    std::atomic<bool> m_fim{false};
    std::thread m_thread;
    int m_conexoesMortas = 0;
    int m_servidorMorto = 0;
    QString m_erro;
};
