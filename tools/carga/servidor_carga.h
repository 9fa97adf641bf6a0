#pragma once

#include "common/platform/mariadb_server.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The private database server of a run with --own-server: a fresh data directory in a
// temporary folder, a free port, root without a password on 127.0.0.1 only. It can be killed
// the hard way (SIGKILL, as a power cut would) and started again; the folder goes with the
// object. A node of a private cluster is the same server in a folder its cluster gives, with
// the cluster's lines added to its options.
class ServidorCarga
{
public:
    ServidorCarga();
    // A server in `pasta` (made by the caller, which removes it) on `porta`.
    ServidorCarga(const QString &pasta, int porta);
    ~ServidorCarga();

    // Creates and starts the server; false with the reason in *erro.
    bool inicia(QString *erro);
    // The steps of inicia() one by one, for a cluster's node: the option file with `linhasExtras`
    // after the run's own lines (written again on every call), the system tables, the start.
    bool escreveOpcoes(const QStringList &linhasExtras, QString *erro);
    bool criaTabelasSistema(QString *erro);
    // Starts it (again, after a kill: the server recovers its tables on its own).
    bool reinicia(QString *erro);
    // Kills the server process with SIGKILL and waits for it to be gone.
    bool mata(QString *erro);
    // Stops it the ordinary way.
    bool para(QString *erro);

    int porta() const { return m_servidor ? m_servidor->port() : 0; }
    // The account the server runs as when root starts it: its folder is handed to it.
    void defineUsuario(const QString &usuario) { m_usuario = usuario; }

private:
    // Hands the folder and everything in it to the server's account.
    bool entregaPasta(QString *erro) const;

    std::optional<QTemporaryDir> m_pastaPropria;
    QString m_pasta;
    int m_portaPedida = 0;
    QString m_usuario;
    std::unique_ptr<MariaDbServer> m_servidor;
};
