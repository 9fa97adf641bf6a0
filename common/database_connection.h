#pragma once

#include "common/connection_settings.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

// One named connection to the suite's database over the MariaDB/MySQL protocol (Qt's QMYSQL
// driver). The desk keeps one for its whole run; the background program makes one per task.
class DatabaseConnection
{
public:
    explicit DatabaseConnection(const QString &connectionName = QStringLiteral("torvane"));
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    // False when the MariaDB/MySQL driver of Qt's SQL module is not installed.
    static bool driverAvailable();

    // A connection built from the settings, opened when asked; the caller owns it.
    static std::unique_ptr<DatabaseConnection> create(const ConnectionSettings &settings, bool openNow,
                                                      const QString &connectionName);

    void setSettings(const ConnectionSettings &settings)
    {
        m_settings = settings;
        m_indiceEmUso = -1;
    }
    const ConnectionSettings &settings() const { return m_settings; }

    // Closes the connection when open, applies the settings and opens it again on the first
    // host of the list that answers. A host that cannot be reached passes the turn to the next;
    // a refused login or a missing database is thrown at once, since another node of the same
    // database would refuse it too. Throws a DatabaseException (the last host's error when none
    // answers).
    void open();
    // The same reopening with unchanged settings, after the connection was lost: it starts with
    // the host after the one that was in use, so that a desk whose node died goes on to the next.
    void reconnect();
    void close();
    bool isOpen() const;

    // The settings narrowed to the host that answered last (its address and port): what a tool
    // started beside this connection (the dump, the restore) must reach. The whole settings
    // while no host has answered.
    ConnectionSettings settingsEmUso() const;
    // That host's entry as written in the list ("10.0.0.6", "127.0.0.1:3307"), for logs; the
    // whole list while no host has answered.
    QString hostEmUso() const;

    QString connectionName() const { return m_connectionName; }
    QSqlDatabase database() const;

private:
    void abreAPartirDe(qsizetype primeiro);

    QString m_connectionName;
    ConnectionSettings m_settings;
    qsizetype m_indiceEmUso = -1; // in the host list; -1 while none has answered
};
