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

    void setSettings(const ConnectionSettings &settings) { m_settings = settings; }
    const ConnectionSettings &settings() const { return m_settings; }

    // Closes the connection when open, applies the settings and opens it again. Throws a
    // DatabaseException when the server cannot be reached or refuses the login.
    void open();
    // The same reopening with unchanged settings, after the connection was lost.
    void reconnect() { open(); }
    void close();
    bool isOpen() const;

    QString connectionName() const { return m_connectionName; }
    QSqlDatabase database() const;

private:
    QString m_connectionName;
    ConnectionSettings m_settings;
};
