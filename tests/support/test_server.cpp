/*
 * Supplies the MariaDB server that tests share and one fresh database for each test.
 * TestServer::instance() builds a single object on first use: if the fixture folder holds a port
 * file, it waits for that server to answer; otherwise it starts a server of its own in a temporary
 * folder, which its destructor later stops and deletes. TestDatabase creates a uniquely named
 * database through the admin connection. It hands out named QMYSQL connections and records them,
 * and on destruction it closes and removes them before dropping the database.
 */
#include "tests/support/test_server.h"

#include "common/platform/mariadb_server.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QString fixtureFolder()
{
    // A non-empty environment variable overrides the folder compiled in as TORVANE_TEST_DB_FOLDER;
    // an empty one counts as unset.
    const QByteArray fromEnvironment = qgetenv("TORVANE_TEST_DB_FOLDER");
    return fromEnvironment.isEmpty() ? QStringLiteral(TORVANE_TEST_DB_FOLDER) : QString::fromLocal8Bit(fromEnvironment);
}

int readPort(const QString &folder)
{
    QFile file(folder + "/port");
    // A missing port file, or text that toInt() cannot read, gives 0, which the constructor takes
    // to mean that no shared server exists.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(file.readAll()).trimmed().toInt();
}

} // namespace

TestServer &TestServer::instance()
{
    static TestServer server;
    return server;
}

TestServer::TestServer()
{
    const QString folder = fixtureFolder();
    const int port = readPort(folder);
    if (port > 0) {
        // The run's server is there; on a busy machine it may take a while to answer.
        QDeadlineTimer deadline(60000);
        // Each try calls answers(2000) and then sleeps 200 ms. If nothing answers within 60 s, the
        // program aborts instead of falling back to a server of its own.
        while (!deadline.hasExpired()) {
            if (MariaDbServer(folder, port).answers(2000)) {
                m_folder = folder;
                m_port = port;
                return;
            }
            QThread::msleep(200);
        }
        std::fprintf(stderr, "The test run's database server on port %d does not answer.\n", port);
        std::abort();
    }
    startOwnServer();
}

TestServer::~TestServer()
{
    if (m_ownsServer) {
        MariaDbServer(m_folder, m_port).stop(nullptr);
        QDir(m_folder).removeRecursively();
    }
}

void TestServer::startOwnServer()
{
    // The process id keeps test programs running in parallel apart. The folder is removed first in
    // case an earlier process with the same id left one behind.
    m_folder = QDir::tempPath() + QStringLiteral("/torvane-testdb-%1").arg(::getpid());
    QDir(m_folder).removeRecursively();
    m_port = MariaDbServer::freePort();
    MariaDbServer server(m_folder, m_port);
    QString error;
    const QStringList testLines{"bind-address=127.0.0.1", "innodb_buffer_pool_size=64M",
                                "innodb_flush_log_at_trx_commit=2", "skip-log-bin"};
    // The steps short-circuit, so each runs only if the one before it succeeded, and `error` holds
    // the text of the step that failed.
    if (!server.writeOptionFile(&error, testLines) || !server.initialize(&error) || !server.start(&error, 120000)) {
        std::fprintf(stderr, "Cannot start the test database server: %s\n", qPrintable(error));
        std::abort();
    }
    // This is set only after a successful start, so the destructor stops and deletes only a server
    // this process started, never the run's shared one.
    m_ownsServer = true;
}

QSqlDatabase TestServer::adminConnection()
{
    const QString name = QStringLiteral("tv_test_admin");
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name);
        if (db.isOpen())
            return db;
    }
    // A name that is registered but closed is fetched without opening, then configured and opened
    // again.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase("QMYSQL", name);
    db.setHostName(host());
    db.setPort(m_port);
    db.setUserName(user());
    db.setPassword(password());
    if (!db.open()) {
        std::fprintf(stderr, "Cannot connect to the test database server: %s\n", qPrintable(db.lastError().text()));
        std::abort();
    }
    return db;
}

TestDatabase::TestDatabase()
{
    // The counter is atomic, so objects built at the same time on different threads still get
    // different names. For example, pid 4321, the third database and a random 57 give
    // "t4321_2_57". The random part keeps names apart across runs that share a server.
    static QAtomicInt counter;
    m_name = QStringLiteral("t%1_%2_%3")
                 .arg(::getpid())
                 .arg(counter.fetchAndAddRelaxed(1))
                 .arg(QRandomGenerator::global()->bounded(1000000));
    QSqlQuery query(TestServer::instance().adminConnection());
    // ADD_FAILURE is not fatal, so the test goes on and its later statements fail as well.
    if (!query.exec("CREATE DATABASE " + m_name + " DEFAULT CHARACTER SET latin1"))
        ADD_FAILURE() << "CREATE DATABASE failed: " << query.lastError().text().toStdString();
}

TestDatabase::~TestDatabase()
{
    for (const QString &connectionName : std::as_const(m_connectionNames)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }
    QSqlQuery query(TestServer::instance().adminConnection());
    // IF EXISTS keeps a failed CREATE from causing a second error here; the result is not checked.
    query.exec("DROP DATABASE IF EXISTS " + m_name);
}

ConnectionSettings TestDatabase::connectionSettings() const
{
    ConnectionSettings settings;
    settings.host = host();
    settings.port = QString::number(port());
    settings.databaseName = name();
    settings.user = user();
    settings.password = password();
    return settings;
}

QSqlDatabase TestDatabase::connection(const QString &connectionName)
{
    const QString name = connectionName.isEmpty() ? m_name : connectionName;
    // A connection that already exists is returned as it is; only new ones are added to
    // m_connectionNames.
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", name);
    db.setHostName(host());
    db.setPort(port());
    db.setUserName(user());
    db.setPassword(password());
    db.setDatabaseName(m_name);
    if (!db.open())
        ADD_FAILURE() << "Cannot open test database: " << db.lastError().text().toStdString();
    // The name is recorded even when opening failed, so the destructor still removes it.
    m_connectionNames << name;
    return db;
}

void TestDatabase::exec(const QString &sql)
{
    QSqlQuery query(connection());
    if (!query.exec(sql))
        ADD_FAILURE() << "SQL failed: " << sql.toStdString() << "\n  " << query.lastError().text().toStdString();
}

QSqlDatabase TestDatabase::threadConnection(const QString &connectionName) const
{
    // This connection is not recorded in m_connectionNames; the destructor does not remove it.
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    c.setHostName(host());
    c.setPort(port());
    c.setUserName(user());
    c.setPassword(password());
    c.setDatabaseName(name());
    // The failure is not fatal, and the connection is returned even when it did not open.
    EXPECT_TRUE(c.open()) << c.lastError().text().toStdString();
    return c;
}
