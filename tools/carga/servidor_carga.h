#pragma once

#include "common/platform/mariadb_server.h"

#include <QTemporaryDir>

#include <memory>

// The private database server of a run with --own-server: a fresh data directory in a
// temporary folder, a free port, root without a password on 127.0.0.1 only. It can be killed
// the hard way (SIGKILL, as a power cut would) and started again; the folder goes with the
// object.
class ServidorCarga
{
public:
    ServidorCarga();
    ~ServidorCarga();

    // Creates and starts the server; false with the reason in *erro.
    bool inicia(QString *erro);
    // Kills the server process with SIGKILL and waits for it to be gone.
    bool mata(QString *erro);
    // Starts it again after a kill (the server recovers its tables on its own).
    bool reinicia(QString *erro);

    int porta() const { return m_servidor ? m_servidor->port() : 0; }

private:
    QTemporaryDir m_pasta;
    std::unique_ptr<MariaDbServer> m_servidor;
};
