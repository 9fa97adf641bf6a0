/*
 * Wraps one named QMYSQL connection that tries the hosts of the settings' list in turn. It
 * remembers the index of the node that answered, so reconnect can start from the next node and
 * settingsEmUso and hostEmUso can report it. The name stays registered in QSqlDatabase's global
 * list until the destructor removes it.
 */
#include "common/database_connection.h"

#include "common/error_classification.h"
#include "common/sql.h"
#include "common/tv_exception.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlError>

namespace {
const char Driver[] = "QMYSQL";
}

DatabaseConnection::DatabaseConnection(const QString &connectionName) : m_connectionName(connectionName) {}

DatabaseConnection::~DatabaseConnection()
{
    // The inner scope destroys the QSqlDatabase copy before removeDatabase, which Qt requires for
    // a connection to be removed while no handle to it remains.
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool DatabaseConnection::driverAvailable() { return QSqlDatabase::isDriverAvailable(Driver); }

std::unique_ptr<DatabaseConnection> DatabaseConnection::create(const ConnectionSettings &settings, bool openNow,
                                                               const QString &connectionName)
{
    auto connection = std::make_unique<DatabaseConnection>(connectionName);
    connection->setSettings(settings);
    if (openNow)
        connection->open();
    return connection;
}

void DatabaseConnection::open() { abreAPartirDe(0); }

// reconnect starts at the node after the one in use, wrapping round; before any success it starts
// at the first.
void DatabaseConnection::reconnect() { abreAPartirDe(m_indiceEmUso < 0 ? 0 : m_indiceEmUso + 1); }

void DatabaseConnection::abreAPartirDe(qsizetype primeiro)
{
    close();
    // A bad port anywhere in the list is a setting to mend: said before any host is tried, not
    // only on the day the hosts before it fail.
    struct Host
    {
        ConnectionSettings settings;
        int port;
    };
    QList<Host> hosts;
    // Every entry's port is validated before the driver check and before any host is tried.
    for (const ConnectionSettings &umHost : m_settings.porHost()) {
        bool portValid = false;
        const int port = umHost.portNumber(&portValid);
        if (!portValid)
            throw DatabaseException(QCoreApplication::translate("DatabaseConnection",
                                                                "A porta \"%1\" do arquivo CONFIG.ini não é válida.")
                                        .arg(umHost.port),
                                    0);
        hosts.append({umHost, port});
    }
    if (!driverAvailable())
        throw DatabaseException(QCoreApplication::translate(
                                    "DatabaseConnection", "A biblioteca de acesso ao banco de dados não foi encontrada."),
                                0);
    // A reopen reuses the existing registration instead of adding the name twice.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName) ? QSqlDatabase::database(m_connectionName, false)
                                                               : QSqlDatabase::addDatabase(Driver, m_connectionName);
    db.setDatabaseName(m_settings.databaseName);
    db.setUserName(m_settings.user);
    db.setPassword(m_settings.password);
    // Each host gets 10 seconds to answer before the next one is tried.
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10"));
    for (qsizetype passo = 0; passo < hosts.size(); ++passo) {
        // The order wraps round: with 3 hosts and primeiro 2, the order is 2, 0, 1.
        const qsizetype indice = (primeiro + passo) % hosts.size();
        db.setHostName(hosts[indice].settings.tcpHost());
        db.setPort(hosts[indice].port);
        if (db.open()) {
            m_indiceEmUso = indice;
            return;
        }
        const QSqlError erro = db.lastError();
        bool numerico = false;
        const int codigo = erro.nativeErrorCode().toInt(&numerico);
        // Only an unreachable-host code moves on to the next entry. Any other error, such as bad
        // credentials, or the last host's error goes to Sql::raise at once.
        if (!numerico || !ErrorClassification::isUnreachableHostCode(codigo) || passo + 1 == hosts.size())
            Sql::raise(erro);
    }
}

ConnectionSettings DatabaseConnection::settingsEmUso() const
{
    const QStringList entradas = m_settings.hostList();
    // With no node in use or an index out of range, the whole unnarrowed settings are returned.
    return m_indiceEmUso >= 0 && m_indiceEmUso < entradas.size() ? m_settings.paraHost(entradas[m_indiceEmUso])
                                                                 : m_settings;
}

QString DatabaseConnection::hostEmUso() const
{
    const QStringList entradas = m_settings.hostList();
    return m_indiceEmUso >= 0 && m_indiceEmUso < entradas.size() ? entradas[m_indiceEmUso] : m_settings.host;
}

void DatabaseConnection::close()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
}

bool DatabaseConnection::isOpen() const
{
    // contains is checked first so that asking about an unknown name does not go through
    // QSqlDatabase::database.
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase DatabaseConnection::database() const { return QSqlDatabase::database(m_connectionName, false); }
