// A transaction the server refuses for a conflict is run again from its start: two desks whose
// transactions deadlock both get through with what they meant to write; a refusal that keeps
// coming stops at the bound; a transaction inside another is left to the outer one; and a
// connection lost before the commit is reopened through the installed reconnection, while a loss
// during the commit is in doubt and goes up.
#include "common/sql.h"
#include "common/tv_exception.h"
#include "tests/support/test_server.h"

#include <QScopeGuard>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

namespace {

int valor(TestDatabase &banco, int id)
{
    QSqlQuery q(banco.connection());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT v FROM contas WHERE id=%1").arg(id)) && q.next());
    return q.value(0).toInt();
}

DatabaseException conflito() { return DatabaseException(QStringLiteral("Deadlock found"), 1213); }

} // namespace

TEST(RepeticaoTransacao, TwoTransactionsThatDeadlockBothGetThroughWithAllTheyWrote)
{
    TestDatabase banco;
    banco.exec("CREATE TABLE contas (id INT PRIMARY KEY, v INT NOT NULL) ENGINE=InnoDB");
    banco.exec("INSERT INTO contas VALUES (1, 0), (2, 0)");
    std::latch primeirasLinhas(2);
    std::atomic<int> execucoes{0};
    const auto desk = [&](const QString &nome, int primeira, int segunda) {
        {
            QSqlDatabase db = banco.threadConnection(nome);
            bool primeiraVez = true;
            Sql::repete(db, [&] {
                ++execucoes;
                Sql::Transaction transacao(db);
                QSqlQuery q(db);
                Sql::exec(q, QStringLiteral("UPDATE contas SET v=v+1 WHERE id=%1").arg(primeira));
                // Both hold their first row before either asks for the other's: a deadlock.
                if (std::exchange(primeiraVez, false))
                    primeirasLinhas.arrive_and_wait();
                Sql::exec(q, QStringLiteral("UPDATE contas SET v=v+10 WHERE id=%1").arg(segunda));
                transacao.commit();
            });
        }
        QSqlDatabase::removeDatabase(nome);
    };
    std::thread a(desk, QStringLiteral("desk_a"), 1, 2);
    std::thread b(desk, QStringLiteral("desk_b"), 2, 1);
    a.join();
    b.join();
    EXPECT_EQ(valor(banco, 1), 11);
    EXPECT_EQ(valor(banco, 2), 11);
    EXPECT_EQ(execucoes.load(), 3); // the victim ran once more
}

TEST(RepeticaoTransacao, ARefusalThatKeepsComingStopsAtTheBoundAndAnInnerTransactionLeavesItToTheOuter)
{
    TestDatabase banco;
    int execucoes = 0;
    EXPECT_THROW(Sql::repete(banco.connection(), [&] {
                     ++execucoes;
                     throw conflito();
                 }),
                 DatabaseException);
    EXPECT_EQ(execucoes, Sql::TentativasTransacao);

    // Inside an open transaction the refusal has already undone the outer one's work.
    execucoes = 0;
    {
        Sql::Transaction externa(banco.connection());
        EXPECT_THROW(Sql::repete(banco.connection(), [&] {
                         ++execucoes;
                         throw conflito();
                     }),
                     DatabaseException);
    }
    EXPECT_EQ(execucoes, 1);

    // Other failures are not repeated.
    execucoes = 0;
    EXPECT_THROW(Sql::repete(banco.connection(), [&] {
                     ++execucoes;
                     throw DatabaseException(QStringLiteral("Duplicate entry"), 1062);
                 }),
                 DatabaseException);
    EXPECT_EQ(execucoes, 1);
}

TEST(RepeticaoTransacao, AConnectionLostBeforeTheCommitIsReopenedAndRunAgainButNotOneLostDuringIt)
{
    TestDatabase banco;
    int reconexoes = 0;
    Sql::defineReconexao([&](const QSqlDatabase &, const DatabaseException &) {
        ++reconexoes;
        return true;
    });
    const auto desinstala = qScopeGuard([] { Sql::defineReconexao({}); });

    int execucoes = 0;
    const int resultado = Sql::repete(banco.connection(), [&] {
        if (++execucoes == 1)
            throw DatabaseException(QStringLiteral("MySQL server has gone away"), 2006, QStringLiteral("SELECT 1"));
        return 42;
    });
    EXPECT_EQ(resultado, 42);
    EXPECT_EQ(reconexoes, 1);

    DatabaseException duvida(QStringLiteral("Lost connection to server during query"), 2013, QStringLiteral("COMMIT"));
    duvida.setWriteInDoubt(true);
    execucoes = 0;
    EXPECT_THROW(Sql::repete(banco.connection(), [&] {
                     ++execucoes;
                     throw duvida;
                 }),
                 DatabaseException);
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(reconexoes, 1);

    // A program that gives up waiting: the loss goes up.
    Sql::defineReconexao([&](const QSqlDatabase &, const DatabaseException &) { return false; });
    execucoes = 0;
    EXPECT_THROW(Sql::repete(banco.connection(), [&] {
                     ++execucoes;
                     throw DatabaseException(QStringLiteral("MySQL server has gone away"), 2006);
                 }),
                 DatabaseException);
    EXPECT_EQ(execucoes, 1);
}
