#pragma once

#include "common/connection_settings.h"
#include "common/database_connection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

// Where the reports and charts read. Without a server of their own they read on the desk's
// connection. With one ([RELATORIOS] of CONFIG.ini: another node of the cluster or a replica),
// they read on a connection of their own, opened when the first report asks for it and kept
// for the run, so that a long report never holds up the desk's node.
//
// A reports' server that cannot be reached does not stop the counter: the reports then read
// on the desks' own hosts ([DB]), under the same connection name, and `avisa` gets a line for
// the error log. Any other refusal (a bad port, a refused login) is thrown, as a setting to
// mend.
class ConexaoRelatorios
{
    Q_DECLARE_TR_FUNCTIONS(ConexaoRelatorios)

public:
    ConexaoRelatorios(DatabaseConnection *desk, std::optional<ConnectionSettings> servidorProprio,
                      const QString &nomeConexao = QStringLiteral("torvane_relatorios"));

    // Gets the note written when the reports fall back to the desks' hosts.
    std::function<void(const QString &texto)> avisa;

    bool temServidorProprio() const { return m_servidorProprio.has_value(); }
    // The connection a report reads on, opened now when it is not (the desk's too).
    QSqlDatabase database();
    // Drops the reports' own connection (after a lost connection): the next report opens it
    // again, on its own server when that answers by then.
    void fecha() { m_propria.close(); }
    // The host the reports read on: the entry of its own list or of the desk's that answered.
    QString hostEmUso() const;

private:
    DatabaseConnection *m_desk;
    std::optional<ConnectionSettings> m_servidorProprio;
    DatabaseConnection m_propria;
};
