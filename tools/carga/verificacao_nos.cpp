/*
 * Checks a load run on every node of a cluster and then compares the nodes with one another. For
 * each node, verifica opens a connection of its own, asks the server to catch up where it can,
 * runs the single-server verdict, and then takes a fingerprint of every table through impressao
 * before closing. A node that throws keeps its place in the list with an empty fingerprint. Once
 * all nodes are read, each fingerprint is held against the first node's, and every table whose
 * text differs anywhere is listed once, sorted.
 */
#include "tools/carga/verificacao_nos.h"

#include "common/database_connection.h"
#include "common/sql.h"
#include "common/tv_exception.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QStringList>

QMap<QString, QString> VerificacaoNos::impressao(const QSqlDatabase &db)
{
    // All names are read before any count or checksum query runs, so the catalogue query is
    // finished before the next queries go out on the same connection.
    QSqlQuery tabelas(db);
    Sql::exec(tabelas, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES"
                                      " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'"));
    QStringList nomes;
    while (tabelas.next())
        nomes << tabelas.value(0).toString().toLower();
    QMap<QString, QString> resultado;
    for (const QString &nome : nomes) {
        // Names come from the server's own catalogue; they cannot be bound.
        QSqlQuery contagem(db);
        Sql::exec(contagem, QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(nome));
        QSqlQuery soma(db);
        Sql::exec(soma, QStringLiteral("CHECKSUM TABLE `%1`").arg(nome));
        // The value is one text, so a single string comparison covers both figures; a count that
        // returns no row shows as -1 and a missing checksum as empty. CHECKSUM TABLE gives the
        // table name in column 0 and the checksum in column 1.
        resultado.insert(nome, QStringLiteral("%1 rows, checksum %2")
                                   .arg(contagem.next() ? contagem.value(0).toLongLong() : -1)
                                   .arg(soma.next() ? soma.value(1).toString() : QString()));
    }
    return resultado;
}

QJsonObject VerificacaoNos::verifica(const QList<ConnectionSettings> &nos, const VerificacaoCarga::Marcas &marcas,
                                     const RazaoCarga::Retrato &razao, const VerificacaoCarga::Amostra &piorAmostra,
                                     bool *ok)
{
    *ok = true;
    QJsonArray porNo;
    QList<QMap<QString, QString>> impressoes;
    for (int n = 0; n < nos.size(); ++n) {
        // The node number in the JSON counts from 1, while the connection name built from n counts
        // from 0.
        QJsonObject no{{QStringLiteral("node"), n + 1}, {QStringLiteral("port"), nos.at(n).port.toInt()}};
        try {
            const auto conexao = DatabaseConnection::create(nos.at(n), true, QStringLiteral("carga_no_%1").arg(n));
            {
                // The first read waits until the node has applied every change the cluster
                // committed; nothing is written any more, so all that follows sees the end.
                // A server outside a cluster has nothing to wait for.
                QSqlQuery espera(conexao->database());
                // Plain exec is used for the SET, so a server that rejects the variable only skips
                // the SELECT and does not end up in the catch below; SELECT 1 is the read that
                // carries the wait.
                if (espera.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1")))
                    Sql::exec(espera, QStringLiteral("SELECT 1"));
            }
            const VerificacaoCarga::Veredito veredito =
                VerificacaoCarga::verifica(conexao->database(), marcas, razao, piorAmostra);
            // The fingerprint is taken after the verdict, on the same connection and before it
            // closes.
            impressoes.append(impressao(conexao->database()));
            conexao->close();
            no.insert(QStringLiteral("ok"), veredito.ok());
            no.insert(QStringLiteral("audit_chain_ok"), veredito.cadeiaAuditoriaOk);
            // Only the first 10 faults of each node go into the JSON.
            if (!veredito.detalhes.isEmpty())
                no.insert(QStringLiteral("details"), QJsonArray::fromStringList(veredito.detalhes.mid(0, 10)));
            *ok = *ok && veredito.ok();
        } catch (const TVException &e) {
            no.insert(QStringLiteral("ok"), false);
            no.insert(QStringLiteral("error"), e.message());
            // The empty map keeps impressoes lined up with the nodes, so a node that failed
            // differs from the first on every table the first one holds.
            impressoes.append(QMap<QString, QString>());
            *ok = false;
        }
        porNo.append(no);
    }
    QStringList diferentes;
    // Each node from the second on is held only against the first. The union of keys means a table
    // that is missing on one side is also listed, because value() then gives an empty string: for
    // example, if node 3 lacks "carros", that table differs.
    for (int n = 1; n < impressoes.size(); ++n) {
        QStringList tabelas = impressoes.first().keys() + impressoes.at(n).keys();
        tabelas.removeDuplicates();
        for (const QString &tabela : std::as_const(tabelas)) {
            if (impressoes.first().value(tabela) != impressoes.at(n).value(tabela) && !diferentes.contains(tabela))
                diferentes << tabela;
        }
    }
    // Sorted, so that the same differences always print in the same order.
    diferentes.sort();
    *ok = *ok && diferentes.isEmpty();
    return {{QStringLiteral("nodes"), porNo},
            {QStringLiteral("nodes_alike"), diferentes.isEmpty()},
            {QStringLiteral("tables_differing"), QJsonArray::fromStringList(diferentes)}};
}
