#include "common/database_connection.h"
#include "common/error_classification.h"
#include "common/platform/mariadb_server.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "tests/support/test_server.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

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
