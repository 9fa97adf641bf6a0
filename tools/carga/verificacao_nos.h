#pragma once

#include "common/connection_settings.h"
#include "tools/carga/razao_carga.h"
#include "tools/carga/verificacao_carga.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSqlDatabase>

// The verdict of a cluster run read on every node: each node's rows must hold everything the
// verdict checks on one server, and every node must hold the same rows.
class VerificacaoNos
{
public:
    // Each table of the connection's database as its row count and checksum, by table name.
    static QMap<QString, QString> impressao(const QSqlDatabase &db);

    // Reads every node (`nos`: each with the run's database chosen) once it has applied all
    // the cluster committed, and gives what the verdict adds: "nodes" (per node: its port, ok,
    // audit_chain_ok and the faults found), "nodes_alike" and "tables_differing". *ok is false
    // when a node fails a check, cannot be read, or holds other rows than the first.
    static QJsonObject verifica(const QList<ConnectionSettings> &nos, const VerificacaoCarga::Marcas &marcas,
                                const RazaoCarga::Retrato &razao, const VerificacaoCarga::Amostra &piorAmostra,
                                bool *ok);
};
