#pragma once

#include "common/connection_settings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The private MariaDB server of a test run. ctest starts one for the whole run (the fixture
// programs tv_testdb start/stop); a test program run on its own starts one for itself.
class TestServer
{
public:
    static TestServer &instance();

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return m_port; }
    QString user() const { return QStringLiteral("root"); }
    QString password() const { return QString(); }
    // Folder of the server (data directory, option file, socket).
    QString folder() const { return m_folder; }

    // A connection without a default database, for creating and dropping test databases.
    QSqlDatabase adminConnection();

private:
    TestServer();
    ~TestServer();
    void startOwnServer();

    QString m_folder;
    int m_port = 0;
    bool m_ownsServer = false;
};

// One fresh database on the test server for one test; dropped when the object goes.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString name() const { return m_name; }
    QString host() const { return TestServer::instance().host(); }
    int port() const { return TestServer::instance().port(); }
    QString user() const { return TestServer::instance().user(); }
    QString password() const { return TestServer::instance().password(); }

    // The settings a program's CONFIG.ini would hold to reach this database.
    ConnectionSettings connectionSettings() const;

    // An open QMYSQL connection to this database under the given Qt connection name
    // (default: the database's own name).
    QSqlDatabase connection(const QString &connectionName = QString());
    // An open connection for another thread, opened by that thread (a Qt connection belongs to
    // the thread that opened it); the caller removes it when the thread is done with it.
    QSqlDatabase threadConnection(const QString &connectionName) const;
    // Runs a statement on connection(); fails the current test with the server's text on error.
    void exec(const QString &sql);

private:
    QString m_name;
    QStringList m_connectionNames;
};
