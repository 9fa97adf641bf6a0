// The audit trail: every line sealed onto the one before, and every change made behind its
// back found at the line where it was made.
#include "common/audit/trilha_auditoria.h"
#include "common/audit/verificacao_auditoria.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "schema/database_schema.h"
#include "schema/sql_statement.h"
#include "tests/support/test_server.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each test gets its own TestDatabase, with the program's own tables created in SetUp; a failure
// there stops the test.
struct TrilhaFixture : ::testing::Test
{
    TestDatabase banco;

    void SetUp() override
    {
        QString erro;
        ASSERT_TRUE(SqlStatement::executeAll(DatabaseSchema::ownTableStatements(), banco.connection(), &erro))
            << erro.toStdString();
    }

    // n varies the reference, the amount (12 units plus 5·n cents, so n = 2 gives 12,10) and
    // whether antes is set (odd n only). The description mixes in characters a latin1 column
    // cannot keep.
    static EventoAuditoria evento(int n)
    {
        EventoAuditoria e;
        e.tipo = QString::fromLatin1(TipoAuditoria::EstadiaCancelada);
        e.idUsuario = 2;
        e.usuario = QStringLiteral("OPERADOR");
        e.tabela = QStringLiteral("movimentos");
        e.referencia = 100 + n;
        e.descricao = QStringLiteral("Cancelamento nº %1 — “ticket” ü € 🚗").arg(n);
        e.valor = Money::fromUnitsAndCents(12, 5 * n);
        e.antes = n % 2 ? QStringLiteral("ValorPago=12,%1").arg(5 * n) : QString();
        return e;
    }

    void escreve(int linhas)
    {
        for (int i = 1; i <= linhas; ++i)
            TrilhaAuditoria::registraSozinho(banco.connection(), evento(i));
    }

    // Returns the stored Hash of the line with this id, or an empty string if there is no such
    // line.
    QString selo(int id)
    {
        QSqlQuery q(banco.connection());
        q.exec(QStringLiteral("SELECT Hash FROM auditoria WHERE id=%1").arg(id));
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_F(TrilhaFixture, LinesChainFromTheSeedAndAHeadPrintedEarlierIsFoundInTheChain)
{
    // An empty trail verifies as intact, with zero lines and its head equal to the seed.
    const auto vazia = VerificacaoAuditoria::verifica(banco.connection());
    EXPECT_TRUE(vazia.intacta);
    EXPECT_EQ(vazia.linhas, 0);
    EXPECT_EQ(vazia.cabeca, TrilhaAuditoria::Semente);

    escreve(4);
    const auto r = VerificacaoAuditoria::verifica(banco.connection(), selo(2));
    EXPECT_TRUE(r.intacta) << r.motivo.toStdString();
    EXPECT_EQ(r.linhas, 4);
    EXPECT_EQ(r.cabeca, selo(4));
    ASSERT_TRUE(r.linhaDaCabeca);
    EXPECT_EQ(*r.linhaDaCabeca, 2);
    EXPECT_TRUE(r.texto(selo(2)).startsWith("ok: 4 linha(s), cabeça " + selo(4))) << r.texto(selo(2)).toStdString();

    // A head that matches no line leaves the trail intact but gives no linhaDaCabeca.
    const auto estranha = VerificacaoAuditoria::verifica(banco.connection(), QString(64, 'a'));
    EXPECT_TRUE(estranha.intacta);
    EXPECT_FALSE(estranha.linhaDaCabeca);

    // The stored fields read back seal to the stored seal: a character the latin1 column cannot
    // keep is left out before sealing; the amount; nulls.
    QSqlQuery q(banco.connection());
    ASSERT_TRUE(q.exec("SELECT Descricao, Valor, Antes FROM auditoria WHERE id=2") && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Cancelamento nº 2 — “ticket” ü € "));
    EXPECT_EQ(Money::fromSqlValue(q.value(1)), Money::fromUnitsAndCents(12, 10));
    // For n = 2, antes was left empty, and it is stored as NULL.
    EXPECT_TRUE(q.value(2).isNull());
}

TEST_F(TrilhaFixture, AChangeMadeByHandIsReportedAtTheLineWhereItWasMade)
{
    struct Caso
    {
        const char *nome;
        QStringList sql;
        qint64 linhaQuebrada;
    };
    const QString seloFalso = QString(64, 'b');
    const Caso casos[] = {
        {"a description changed", {"UPDATE auditoria SET Descricao='OUTRA' WHERE id=3"}, 3},
        {"an amount changed", {"UPDATE auditoria SET Valor=0 WHERE id=2"}, 2},
        {"a moment changed", {"UPDATE auditoria SET DataHora=DataHora - INTERVAL 1 HOUR WHERE id=4"}, 4},
        {"a line removed", {"DELETE FROM auditoria WHERE id=3"}, 3},
        {"the last line removed", {"DELETE FROM auditoria WHERE id=5"}, 5},
        {"the last line and the head rolled back",
         {"DELETE FROM auditoria WHERE id=5", "UPDATE auditoria_cadeia SET UltimoId=4"}, 5},
        {"a line slipped in after the end", {"INSERT INTO auditoria (id, DataHora, Tipo, Hash) VALUES (6, NOW(), 'X', '" + seloFalso + "')"}, 6},
        {"lines renumbered to hide a removal",
         {"DELETE FROM auditoria WHERE id=2", "UPDATE auditoria SET id=id-1 WHERE id>2 ORDER BY id",
          "UPDATE auditoria_cadeia SET UltimoId=4"},
         2},
        {"a line replaced by one with a seal of its own", {"UPDATE auditoria SET Hash='" + seloFalso + "' WHERE id=1"}, 1},
    };
    for (const Caso &c : casos) {
        banco.exec("DELETE FROM auditoria");
        // Resets the lines and the head row to the seed, so every case starts from the same empty
        // trail.
        banco.exec("UPDATE auditoria_cadeia SET UltimoId=0, Hash='" + TrilhaAuditoria::Semente + "'");
        escreve(5);
        const QString cabecaAntes = selo(5);
        for (const QString &sql : c.sql)
            banco.exec(sql);
        // The head read before the change is passed in, so removals at the end are reported even
        // when the head row was rolled back with them.
        const auto r = VerificacaoAuditoria::verifica(banco.connection(), cabecaAntes);
        EXPECT_FALSE(r.intacta) << c.nome;
        EXPECT_EQ(r.idQuebra, c.linhaQuebrada) << c.nome << ": " << r.motivo.toStdString();
        EXPECT_EQ(r.linhas, c.linhaQuebrada - 1) << c.nome;
        EXPECT_TRUE(r.texto(std::nullopt).startsWith(QStringLiteral("QUEBRA na linha %1: ").arg(c.linhaQuebrada))) << c.nome;
    }
}

TEST_F(TrilhaFixture, ALineIsKeptOrLostWithItsTransaction)
{
    QSqlDatabase db = banco.connection();
    {
        // This transaction goes out of scope uncommitted, so its line is lost; only the line from
        // escreve remains, and the trail has 1 line.
        Sql::Transaction desistida(db);
        TrilhaAuditoria::registra(db, evento(1));
    }
    escreve(1);
    auto r = VerificacaoAuditoria::verifica(db);
    EXPECT_TRUE(r.intacta);
    EXPECT_EQ(r.linhas, 1);

    // A trail that cannot be written fails the action's transaction.
    banco.exec("DROP TABLE auditoria");
    Sql::Transaction transacao(db);
    // With the table gone, registra throws DatabaseException, which fails the action's
    // transaction.
    EXPECT_THROW(TrilhaAuditoria::registra(db, evento(2)), DatabaseException);
}

TEST_F(TrilhaFixture, TwoDesksWritingAtOnceNeverForkTheChain)
{
    constexpr int PorDesk = 60;
    // Each thread opens its own named connection and commits 60 lines, one transaction each. The
    // inner block releases the connection before removeDatabase is called on its name.
    const auto desk = [this](const QString &nome) {
        {
            QSqlDatabase db = banco.threadConnection(nome);
            for (int i = 1; i <= PorDesk; ++i) {
                Sql::Transaction transacao(db);
                TrilhaAuditoria::registra(db, evento(i));
                transacao.commit();
            }
        }
        QSqlDatabase::removeDatabase(nome);
    };
    std::thread a(desk, QStringLiteral("desk_a"));
    std::thread b(desk, QStringLiteral("desk_b"));
    a.join();
    b.join();
    const auto r = VerificacaoAuditoria::verifica(banco.connection());
    EXPECT_TRUE(r.intacta) << r.motivo.toStdString();
    // All 120 lines from both threads must verify as one unbroken chain.
    EXPECT_EQ(r.linhas, 2 * PorDesk);
}

} // namespace
