#pragma once

#include "common/connection_settings.h"
#include "tools/carga/servidor_carga.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// A private cluster of database nodes on this computer for a run with --cluster: each node a
// private server (ServidorCarga) in a folder of the run's temporary folder, with its client
// port and the ports of the cluster's traffic, its state transfers and its incremental
// transfers, all on 127.0.0.1. The first node starts the cluster; the others join it by a
// copy of its files. A node can be killed with SIGKILL and started again: it rejoins by a
// transfer from the others. All nodes are stopped when the object goes.
class ClusterCarga
{
public:
    explicit ClusterCarga(int nos);
    ~ClusterCarga();

    // What this computer lacks to run a cluster (the replication library, rsync), as a
    // sentence; empty when nothing.
    static QString falta();

    // Starts every node, one after the other, each in step with the others before the next;
    // false with the reason in *erro. `progresso` receives a line per node.
    bool inicia(QString *erro, const std::function<void(const QString &)> &progresso = {});
    // Kills node `no` (from 0) with SIGKILL and waits for it to be gone.
    bool mata(int no, QString *erro);
    // Starts node `no` again and waits until it has caught up with the others.
    bool reinicia(int no, QString *erro);
    // Stops every node the ordinary way.
    bool para(QString *erro);

    int nos() const { return int(m_nos.size()); }
    int porta(int no) const { return m_portas.value(no).cliente; }
    // Root on node `no`, no database chosen.
    ConnectionSettings conexao(int no) const;

private:
    struct Portas
    {
        int cliente = 0, grupo = 0, ist = 0, transferencia = 0;
    };
    QStringList linhas(int no, bool iniciaCluster) const;
    bool esperaEmSintonia(int no, QString *erro) const;

    QTemporaryDir m_pasta;
    QList<Portas> m_portas;
    std::vector<std::unique_ptr<ServidorCarga>> m_nos;
};
