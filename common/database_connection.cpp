#include "common/database_connection.h"

#include "common/sql.h"
#include "common/tv_exception.h"

#include <QCoreApplication>

namespace {
const char Driver[] = "QMYSQL";
}

DatabaseConnection::DatabaseConnection(const QString &connectionName) : m_connectionName(connectionName) {}

DatabaseConnection::~DatabaseConnection()
{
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

void DatabaseConnection::open()
{
    close();
    bool portValid = false;
    const int port = m_settings.portNumber(&portValid);
    if (!portValid)
        throw DatabaseException(QCoreApplication::translate("DatabaseConnection",
                                                            "A porta \"%1\" do arquivo CONFIG.ini não é válida.")
                                    .arg(m_settings.port),
                                0);
    if (!driverAvailable())
        throw DatabaseException(QCoreApplication::translate(
                                    "DatabaseConnection", "A biblioteca de acesso ao banco de dados não foi encontrada."),
                                0);
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName) ? QSqlDatabase::database(m_connectionName, false)
                                                               : QSqlDatabase::addDatabase(Driver, m_connectionName);
    db.setHostName(m_settings.tcpHost());
    db.setPort(port);
    db.setDatabaseName(m_settings.databaseName);
    db.setUserName(m_settings.user);
    db.setPassword(m_settings.password);
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10"));
    if (!db.open())
        Sql::raise(db.lastError());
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
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase DatabaseConnection::database() const { return QSqlDatabase::database(m_connectionName, false); }
