#include "common/database_connection.h"
#include "common/error_classification.h"
#include "common/exception_handler.h"
#include "common/platform/mariadb_server.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "tests/support/test_server.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <gtest/gtest.h>

#include <latch>
#include <optional>
#include <thread>

TEST(DatabaseConnection, OpensReopensAndRunsStatements)
{
    TestDatabase database;
    DatabaseConnection connection("conn_test");
    ConnectionSettings settings = database.connectionSettings();
    settings.host = " localhost "; // over TCP, not the client library's default socket
    connection.setSettings(settings);
    connection.open();
    ASSERT_TRUE(connection.isOpen());
    QSqlQuery query(connection.database());
    Sql::exec(query, "SELECT DATABASE()");
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), database.name());

    connection.reconnect();
    EXPECT_TRUE(connection.isOpen());

    QSqlQuery bad(connection.database());
    try {
        Sql::exec(bad, "SELECT * FROM no_such_table");
        FAIL() << "no exception";
    } catch (const DatabaseException &error) {
        EXPECT_EQ(error.nativeCode(), 1146);
        EXPECT_TRUE(error.message().startsWith("SQL Error: Table ")) << error.message().toStdString();
        EXPECT_EQ(ErrorClassification::classify(error.message(), error.nativeCode()).reaction(),
                  ErrorClassification::SystemError);
    }
}

TEST(DatabaseConnection, ServerDownBadPortAndWrongPasswordAreReportedWithoutThePassword)
{
    TestDatabase database;
    ConnectionSettings settings = database.connectionSettings();

    settings.port = QString::number(MariaDbServer::freePort());
    try {
        DatabaseConnection::create(settings, true, "conn_down");
        FAIL() << "connected to a port nobody listens on";
    } catch (const DatabaseException &error) {
        EXPECT_TRUE(ErrorClassification::isCannotConnectCode(error.nativeCode())) << error.nativeCode();
        EXPECT_EQ(ErrorClassification::classify(error.message(), error.nativeCode()).reaction(),
                  ErrorClassification::CannotConnect);
    }

    settings.port = "abc";
    try {
        DatabaseConnection::create(settings, true, "conn_badport");
        FAIL() << "accepted a port that is not a number";
    } catch (const DatabaseException &error) {
        EXPECT_TRUE(error.message().contains("\"abc\"")) << error.message().toStdString();
    }

    settings = database.connectionSettings();
    settings.user = "nobody_here";
    settings.password = "s3cret-Passw0rd";
    try {
        DatabaseConnection::create(settings, true, "conn_badlogin");
        FAIL() << "logged in with a wrong password";
    } catch (const DatabaseException &error) {
        EXPECT_EQ(error.nativeCode(), 1045);
        EXPECT_FALSE(error.message().contains("s3cret-Passw0rd"));
    }
}

// Whether a write may have been kept although its connection was lost: only when the server
// got the statement (2013, 2055) and it was a COMMIT or a write outside any transaction.
TEST(DatabaseConnection, AWriteCutOffIsInDoubtOnlyWhenTheServerMayHaveKeptIt)
{
    TestDatabase database;
    struct Case
    {
        int code;
        const char *statement;
        bool insideTransaction;
        bool inDoubt;
    };
    const Case cases[] = {
        {2013, "COMMIT", true, true},
        {2055, "COMMIT", true, true},
        {2013, "  update caixa SET Valor=1", false, true},
        {2013, "INSERT INTO caixa VALUES ()", false, true},
        {2013, "UPDATE caixa SET Valor=1", true, false}, // the server rolls the cut transaction back
        {2013, "SELECT * FROM caixa", false, false},
        {2013, "START TRANSACTION", false, false},
        {2006, "COMMIT", true, false}, // gone before the statement left
        {2006, "UPDATE caixa SET Valor=1", false, false},
        {1317, "UPDATE caixa SET Valor=1", false, false},
        {1213, "COMMIT", true, false},
    };
    for (const Case &c : cases) {
        const QSqlError error(QString(), QStringLiteral("lost"), QSqlError::StatementError, QString::number(c.code));
        std::optional<Sql::Transaction> transaction;
        if (c.insideTransaction)
            transaction.emplace(database.connection());
        try {
            Sql::raise(error, QString::fromLatin1(c.statement));
        } catch (const DatabaseException &exception) {
            EXPECT_EQ(exception.writeInDoubt(), c.inDoubt) << c.code << ' ' << c.statement;
            EXPECT_EQ(ExceptionHandler::describe(std::current_exception()).writeInDoubt, c.inDoubt);
        }
    }
}

// A transaction the server rolls back between two statements, with no statement of the
// program seeing the error (a cluster's node does so to one that lost to another node's):
// modelled here by a deadlock whose error the code swallows. What the code writes after it must
// not be written on its own, and the commit must fail as a deadlock so that it can be retried.
TEST(DatabaseConnection, WritesAfterATransactionTheServerRolledBackAreNotKeptAndItsCommitFails)
{
    TestDatabase database;
    database.exec("CREATE TABLE t (id INT PRIMARY KEY, v INT) ENGINE=InnoDB");
    database.exec("CREATE TABLE u (id INT AUTO_INCREMENT PRIMARY KEY, x INT) ENGINE=InnoDB");
    database.exec("INSERT INTO t VALUES (1, 0), (2, 0)");
    const QSqlDatabase a = database.connection();
    QSqlQuery qa(a);
    std::optional<Sql::Transaction> transacao(std::in_place, a);
    Sql::exec(qa, "UPDATE t SET v = 1 WHERE id = 1");

    // The other transaction writes more, so that the server picks this one as the victim.
    std::latch escreveu(1);
    std::thread outra([&] {
        {
            QSqlDatabase b = database.threadConnection(QStringLiteral("outra"));
            QSqlQuery qb(b);
            Sql::Transaction tb(b);
            for (int n = 0; n < 20; ++n)
                Sql::exec(qb, "INSERT INTO u (x) VALUES (0)");
            Sql::exec(qb, "UPDATE t SET v = 2 WHERE id = 2");
            escreveu.count_down();
            Sql::exec(qb, "UPDATE t SET v = 2 WHERE id = 1"); // waits for the first
            tb.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("outra"));
    });
    escreveu.wait();
    // Until the other one waits for row 1, this one's lock on row 2 would simply wait too.
    for (int n = 0; n < 6000; ++n) {
        QSqlQuery espera(database.connection(QStringLiteral("observa")));
        Sql::exec(espera, "SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_state = 'LOCK WAIT'");
        if (espera.next() && espera.value(0).toInt() > 0)
            break;
        QThread::msleep(10);
    }
    try {
        Sql::exec(qa, "UPDATE t SET v = 1 WHERE id = 2");
        ADD_FAILURE() << "no deadlock";
    } catch (const DatabaseException &e) {
        EXPECT_EQ(e.nativeCode(), 1213); // swallowed, as a statement that never saw it would
    }
    Sql::exec(qa, "INSERT INTO u (x) VALUES (7)");
    try {
        transacao->commit();
        ADD_FAILURE() << "the commit of a transaction the server rolled back went through";
    } catch (const DatabaseException &e) {
        EXPECT_EQ(e.nativeCode(), 1213);
    }
    transacao.reset();
    outra.join();
    QSqlQuery le(a);
    Sql::exec(le, "SELECT COUNT(*), (SELECT v FROM t WHERE id = 1) FROM u WHERE x = 7");
    ASSERT_TRUE(le.next());
    EXPECT_EQ(le.value(0).toInt(), 0);
    EXPECT_EQ(le.value(1).toInt(), 2);
    // The connection writes on its own again once the transaction is over.
    Sql::exec(qa, "INSERT INTO u (x) VALUES (8)");
    QSqlQuery outraConexao(database.connection(QStringLiteral("observa")));
    Sql::exec(outraConexao, "SELECT COUNT(*) FROM u WHERE x = 8");
    ASSERT_TRUE(outraConexao.next());
    EXPECT_EQ(outraConexao.value(0).toInt(), 1);
}

// A host list: a host that cannot be reached passes the turn to the next; a reconnection starts
// with the host after the one in use and wraps around, so a desk whose node died goes on to the
// next node.
TEST(DatabaseConnection, AHostListOpensOnTheFirstHostThatAnswersAndReconnectsOnTheNext)
{
    TestDatabase database;
    const QString servidor = QStringLiteral("127.0.0.1:%1").arg(database.port());
    const QString apelido = QStringLiteral("localhost:%1").arg(database.port()); // the same server
    const QString fechado = QStringLiteral("127.0.0.1:%1").arg(MariaDbServer::freePort());
    struct Caso
    {
        QString hosts;
        QStringList emUso; // after open(), then after each reconnect()
    };
    const Caso casos[] = {
        {servidor, {servidor, servidor}},
        {fechado + QStringLiteral(" , ") + servidor, {servidor, servidor, servidor}},
        {servidor + QLatin1Char(',') + apelido, {servidor, apelido, servidor}},
        {servidor + QLatin1Char(',') + fechado + QLatin1Char(',') + apelido, {servidor, apelido, servidor}},
        {fechado + QLatin1Char(',') + apelido + QLatin1Char(',') + servidor, {apelido, servidor, apelido}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.hosts.toStdString());
        ConnectionSettings settings = database.connectionSettings();
        settings.host = caso.hosts;
        settings.port = QStringLiteral("1"); // every entry names its own
        DatabaseConnection connection("conn_list");
        connection.setSettings(settings);
        for (int passo = 0; passo < caso.emUso.size(); ++passo) {
            if (passo == 0)
                connection.open();
            else
                connection.reconnect();
            EXPECT_EQ(connection.hostEmUso(), caso.emUso[passo]) << passo;
            QSqlQuery query(connection.database());
            Sql::exec(query, "SELECT DATABASE()");
            ASSERT_TRUE(query.next());
            EXPECT_EQ(query.value(0).toString(), database.name());
        }
        const ConnectionSettings emUso = connection.settingsEmUso();
        const QString ultimo = caso.emUso.constLast();
        EXPECT_EQ(emUso.host + ':' + emUso.port, ultimo);
        EXPECT_EQ(emUso.databaseName, database.name());
    }
}

// Only a host that cannot be reached is passed over: a refused login or a missing database
// would be refused by every node alike and is said at once; when no host answers, the last
// one's error is thrown; a bad port anywhere in the list is said before any host is tried.
TEST(DatabaseConnection, AHostListPassesOverOnlyTheHostsThatCannotBeReached)
{
    TestDatabase database;
    const QString servidor = QStringLiteral("127.0.0.1:%1").arg(database.port());
    const QString fechado = QStringLiteral("127.0.0.1:%1").arg(MariaDbServer::freePort());
    const QString outroFechado = QStringLiteral("127.0.0.2:%1").arg(MariaDbServer::freePort());
    struct Caso
    {
        QString hosts;
        const char *user;
        const char *databaseName;
        int code;            // the error's client or server number; -1: one that says "cannot connect"
        QString noTexto;     // a piece of its message
    };
    const Caso casos[] = {
        {servidor + QLatin1Char(',') + fechado, "nobody_here", nullptr, 1045, QString()},
        {servidor + QLatin1Char(',') + fechado, nullptr, "no_such_database", 1049, QString()},
        {fechado + QLatin1Char(',') + outroFechado, nullptr, nullptr, -1, QStringLiteral("127.0.0.2")},
        {servidor + QStringLiteral(", 127.0.0.1:abc"), nullptr, nullptr, 0, QStringLiteral("\"abc\"")},
        {servidor + QStringLiteral(",127.0.0.1:"), nullptr, nullptr, 0, QStringLiteral("\"\"")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.hosts.toStdString());
        ConnectionSettings settings = database.connectionSettings();
        settings.host = caso.hosts;
        if (caso.user)
            settings.user = caso.user;
        if (caso.databaseName)
            settings.databaseName = caso.databaseName;
        try {
            DatabaseConnection::create(settings, true, "conn_list_fails");
            ADD_FAILURE() << "opened";
        } catch (const DatabaseException &error) {
            if (caso.code < 0)
                EXPECT_TRUE(ErrorClassification::isCannotConnectCode(error.nativeCode())) << error.message().toStdString();
            else
                EXPECT_EQ(error.nativeCode(), caso.code) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(caso.noTexto)) << error.message().toStdString();
        }
    }
}

// A transaction begun inside another on the same connection: its rollback undoes its own writes
// only, its commit leaves them to the outer one, and the outer rollback undoes everything.
TEST(DatabaseConnection, ATransactionInsideAnotherIsAPartOfIt)
{
    TestDatabase database;
    database.exec("CREATE TABLE u (id INT AUTO_INCREMENT PRIMARY KEY, x INT) ENGINE=InnoDB");
    const QSqlDatabase a = database.connection();
    const auto conta = [&] {
        QSqlQuery q(database.connection(QStringLiteral("observa")));
        Sql::exec(q, "SELECT GROUP_CONCAT(x ORDER BY x) FROM u");
        return q.next() ? q.value(0).toString() : QString();
    };
    QSqlQuery q(a);
    for (const bool confirmaFora : {true, false}) {
        Sql::exec(q, "DELETE FROM u");
        {
            Sql::Transaction fora(a);
            Sql::exec(q, "INSERT INTO u (x) VALUES (1)");
            {
                Sql::Transaction desfeita(a);
                Sql::exec(q, "INSERT INTO u (x) VALUES (2)");
            }
            {
                Sql::Transaction dentro(a);
                Sql::exec(q, "INSERT INTO u (x) VALUES (3)");
                dentro.commit();
            }
            EXPECT_EQ(conta(), QString()) << "nothing is seen before the outer commit";
            if (confirmaFora)
                fora.commit();
        }
        EXPECT_EQ(conta(), confirmaFora ? QStringLiteral("1,3") : QString()) << confirmaFora;
    }
}
