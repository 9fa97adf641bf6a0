/*
 * Checks that a test database speaks latin1 in the NO_ENGINE_SUBSTITUTION mode on its own
 * database. It also checks that freePort returns a positive port other than 6306, where a server
 * at a nonexistent folder does not answer.
 */
#include "common/platform/mariadb_server.h"
#include "tests/support/test_server.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

TEST(MariaDbServer, TestServerSpeaksLatin1InThePermissiveMode)
{
    TestDatabase database;
    QSqlQuery query(database.connection());
    ASSERT_TRUE(query.exec("SELECT @@character_set_server, @@sql_mode, DATABASE()"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), "latin1");
    EXPECT_EQ(query.value(1).toString(), "NO_ENGINE_SUBSTITUTION");
    EXPECT_EQ(query.value(2).toString(), database.name());
}

TEST(MariaDbServer, FreePortIsNeverTheProductPort)
{
    const int port = MariaDbServer::freePort();
    EXPECT_GT(port, 0);
    EXPECT_NE(port, 6306);
    EXPECT_FALSE(MariaDbServer("/nonexistent", port).answers(200));
}
