/*
 * Tests the clock guard, which keeps each computer's last clock reading in `bloqueio-datahora` and
 * locks the desk when the clock falls behind it. When told to use the server's clock, it sets the
 * local clock from the server instead. Each test starts from a fresh installation database and
 * builds ProtecaoRelogio over an Ambiente whose callbacks the fixture replaces: the clock returns
 * `agora`, the lock and administrator dialogs return preset answers and count their calls, and
 * errors are collected. Tests compare the Resultado of verifica with the stored reading, audit
 * rows and counters.
 */
#include "desk/app/protecao_relogio.h"
#include "desk/app/t_bloqueio_sistema.h"
#include "schema/database_schema.h"
#include "schema/sql_statement.h"
#include "tests/support/test_server.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Parses ISO text with milliseconds and converts it to UTC, so "2026-03-10T12:00:00.500Z" stays
// 12:00:00.500 UTC whatever the machine's zone.
QDateTime utc(const char *texto) { return QDateTime::fromString(QString::fromLatin1(texto), Qt::ISODateWithMs).toUTC(); }

// The guard on a fresh database with a clock the test sets, its dialogs answered and counted.
class ProtecaoRelogioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString erro;
        // The installation statements create `bloqueio-datahora` and auditoria; if they fail, the
        // ASSERT ends SetUp before any callback is wired.
        ASSERT_TRUE(SqlStatement::executeAll(DatabaseSchema::installationStatements(), database.connection(), &erro))
            << erro.toStdString();
        ambiente.agora = [this] { return agora; };
        ambiente.computador = [] { return QStringLiteral("GUICHE-1"); };
        // Every requested instant is recorded; the call fails, with falhaAcerto copied into *erro,
        // only while falhaAcerto is non-empty.
        ambiente.acertaRelogio = [this](const QDateTime &instante, QString *erro) {
            acertos << instante;
            if (!falhaAcerto.isEmpty())
                *erro = falhaAcerto;
            return falhaAcerto.isEmpty();
        };
        // `durante` runs while the lock is up, so a test can call verifica from inside it, as a
        // timer tick would.
        ambiente.mostraBloqueio = [this] {
            ++bloqueios;
            if (durante)
                durante();
            return respostaBloqueio;
        };
        // Always reports administrator id 1; the cases treat an answer of 10 as an administrator
        // and 6 as not one.
        ambiente.autorizaAdministrador = [this](int *idAdministrador) {
            ++autorizacoes;
            *idAdministrador = 1;
            return respostaAdministrador;
        };
        ambiente.outroDialogoAberto = [this] { return outroDialogo; };
        ambiente.encerra = [this] { ++encerramentos; };
        ambiente.registraErro = [this](const QString &texto) { erros << texto; };
    }

    void gravada(const char *texto)
    {
        // Uses GUICHE-1, the name the computador callback returns, so verifica finds this row.
        database.exec(QStringLiteral("INSERT INTO `bloqueio-datahora` (Computador, DataHora) VALUES ('GUICHE-1', '%1')")
                          .arg(QString::fromLatin1(texto)));
    }

    QString leitura()
    {
        QSqlQuery query(database.connection());
        // Formatted to whole seconds; "(nenhuma)" when no row exists, which no date can equal.
        query.exec("SELECT DATE_FORMAT(DataHora, '%Y-%m-%d %H:%i:%s') FROM `bloqueio-datahora` WHERE Computador='GUICHE-1'");
        return query.next() ? query.value(0).toString() : QStringLiteral("(nenhuma)");
    }

    TestDatabase database;
    ProtecaoRelogio::Ambiente ambiente;
    // Default clock, half a second past noon; TheRealLockWindowByKeys expects an unlock to store
    // 2026-03-10 12:00:00, dropping the half second.
    QDateTime agora = utc("2026-03-10T12:00:00.500Z");
    QList<QDateTime> acertos;
    QString falhaAcerto;
    int bloqueios = 0;
    int autorizacoes = 0;
    int encerramentos = 0;
    // 1 answers OK on the lock and 2 answers Esc or close, as the cases below use them.
    int respostaBloqueio = 1;
    int respostaAdministrador = 10;
    bool outroDialogo = false;
    std::function<void()> durante;
    QStringList erros;
};

} // namespace

TEST_F(ProtecaoRelogioTest, TheReadingIsStoredFollowedAndAClockSetBackLocksUntilAnAdministratorComes)
{
    using R = ProtecaoRelogio::Resultado;
    struct Caso
    {
        const char *nome;
        const char *guardada; // nullptr: no row
        const char *agora;
        int respostaBloqueio;
        int respostaAdministrador;
        R esperado;
        const char *depois;
        int bloqueios;
        int encerramentos;
    };
    // Worked case "one ms behind": stored 12:00:01, clock 12:00:00.999, so the guard locks; the
    // administrator unlocks and the clock is stored truncated as 12:00:00. In "same second" the
    // clock equals the reading, which counts as Avancou without a lock. Esc or a non-administrator
    // leaves 12:00:01 and ends the desk once.
    const Caso casos[] = {
        {"no reading", nullptr, "2026-03-10T12:00:00.500Z", 1, 10, R::Gravado, "2026-03-10 12:00:00", 0, 0},
        {"same second", "2026-03-10 12:00:00", "2026-03-10T12:00:00.000Z", 1, 10, R::Avancou, "2026-03-10 12:00:00", 0, 0},
        {"clock set forward", "2026-03-10 12:00:00", "2026-05-01T08:00:00.000Z", 1, 10, R::Avancou, "2026-05-01 08:00:00", 0, 0},
        {"one ms behind, administrator", "2026-03-10 12:00:01", "2026-03-10T12:00:00.999Z", 1, 10, R::Desbloqueado,
         "2026-03-10 12:00:00", 1, 0},
        {"Esc or close on the lock", "2026-03-10 12:00:01", "2026-03-10T12:00:00.999Z", 2, 10, R::Encerrado,
         "2026-03-10 12:00:01", 1, 1},
        {"not an administrator", "2026-03-10 12:00:01", "2026-03-10T12:00:00.999Z", 1, 6, R::Encerrado,
         "2026-03-10 12:00:01", 1, 1},
        {"a restart with a future reading", "2030-01-01 00:00:00", "2026-03-10T12:00:00.000Z", 1, 10, R::Desbloqueado,
         "2026-03-10 12:00:00", 1, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both tables are cleared so an earlier case's reading or audit line cannot leak into this
        // one.
        database.exec("DELETE FROM `bloqueio-datahora`");
        database.exec("DELETE FROM auditoria");
        if (c.guardada)
            gravada(c.guardada);
        agora = utc(c.agora);
        respostaBloqueio = c.respostaBloqueio;
        respostaAdministrador = c.respostaAdministrador;
        bloqueios = encerramentos = 0;
        // A new guard per case, so no state from an earlier lock carries over.
        ProtecaoRelogio protecao(ambiente);
        EXPECT_EQ(protecao.verifica(database.connection(), false), c.esperado);
        EXPECT_EQ(leitura(), QString::fromLatin1(c.depois));
        EXPECT_EQ(bloqueios, c.bloqueios);
        EXPECT_EQ(encerramentos, c.encerramentos);
        // An unlock leaves its audit line naming the administrator, the reading and the clock.
        QSqlQuery linha(database.connection());
        // Only an unlock writes RELOGIO_DESBLOQUEADO, with Antes the old reading and Depois the
        // new one; the check below requires exactly one such row, or none for other results.
        linha.exec("SELECT IdUsuario, Usuario, Descricao, Antes, Depois FROM auditoria WHERE Tipo='RELOGIO_DESBLOQUEADO'");
        if (c.esperado == R::Desbloqueado) {
            ASSERT_TRUE(linha.next());
            EXPECT_EQ(linha.value(0).toInt(), 1);
            EXPECT_FALSE(linha.value(1).toString().isEmpty());
            EXPECT_EQ(linha.value(2).toString(), "GUICHE-1");
            EXPECT_EQ(linha.value(3).toString(), QString::fromLatin1(c.guardada));
            EXPECT_EQ(linha.value(4).toString(), QString::fromLatin1(c.depois));
        }
        EXPECT_FALSE(linha.next());
    }
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(ProtecaoRelogioTest, TheEndOfDaylightSavingTimeLocksNobody)
{
    // 26/10/2025 in Berlin: 02:30 summer time, then 02:10 winter time forty minutes later.
    const QTimeZone berlim("Europe/Berlin");
    ASSERT_TRUE(berlim.isValid());
    ProtecaoRelogio protecao(ambiente);
    // 00:30 UTC is 02:30 summer time (UTC+2) and 01:10 UTC is 02:10 winter time (UTC+1): wall time
    // goes back twenty minutes while the instant moves forward forty.
    agora = QDateTime(QDate(2025, 10, 26), QTime(0, 30), QTimeZone::utc()).toTimeZone(berlim);
    ASSERT_EQ(agora.time(), QTime(2, 30));
    EXPECT_EQ(protecao.verifica(database.connection(), false), ProtecaoRelogio::Gravado);
    agora = QDateTime(QDate(2025, 10, 26), QTime(1, 10), QTimeZone::utc()).toTimeZone(berlim);
    ASSERT_EQ(agora.time(), QTime(2, 10));
    EXPECT_EQ(protecao.verifica(database.connection(), false), ProtecaoRelogio::Avancou);
    EXPECT_EQ(bloqueios, 0);
    // The reading is stored in UTC, which is why the comparison sees a forward step.
    EXPECT_EQ(leitura(), QStringLiteral("2025-10-26 01:10:00"));
}

TEST_F(ProtecaoRelogioTest, NoSecondLockNoLockOverTheLoginAndAFailedQueryIsNoLock)
{
    // A future reading makes every verification here want to lock.
    gravada("2030-01-01 00:00:00");
    ProtecaoRelogio protecao(ambiente);

    // With another dialog open, the guard postpones instead of stacking a lock over it.
    outroDialogo = true;
    EXPECT_EQ(protecao.verifica(database.connection(), false), ProtecaoRelogio::Adiado);
    EXPECT_EQ(bloqueios, 0);
    outroDialogo = false;

    // The timer keeps ticking behind the modal lock: those ticks do nothing.
    std::optional<ProtecaoRelogio::Resultado> tickDurante;
    // A tick inside the modal lock returns Adiado, so the guard never opens a second lock.
    durante = [&] { tickDurante = protecao.verifica(database.connection(), false); };
    EXPECT_EQ(protecao.verifica(database.connection(), false), ProtecaoRelogio::Desbloqueado);
    EXPECT_EQ(bloqueios, 1);
    ASSERT_TRUE(tickDurante.has_value());
    EXPECT_EQ(*tickDurante, ProtecaoRelogio::Adiado);

    // Without the table the query fails: Falhou, no lock, no ending, one error logged.
    database.exec("DROP TABLE `bloqueio-datahora`");
    durante = nullptr;
    EXPECT_EQ(protecao.verifica(database.connection(), false), ProtecaoRelogio::Falhou);
    EXPECT_EQ(bloqueios, 1);
    EXPECT_EQ(encerramentos, 0);
    EXPECT_EQ(erros.size(), 1);
}

TEST_F(ProtecaoRelogioTest, WithTheServersClockNoReadingIsReadOrWrittenAndAClockThatCannotBeSetIsSaidOnce)
{
    gravada("2030-01-01 00:00:00");
    ProtecaoRelogio protecao(ambiente);
    // With the server's clock the stored 2030 reading is neither compared nor rewritten.
    EXPECT_EQ(protecao.verifica(database.connection(), true), ProtecaoRelogio::Sincronizado);
    EXPECT_EQ(leitura(), QStringLiteral("2030-01-01 00:00:00"));
    EXPECT_EQ(bloqueios, 0);
    ASSERT_EQ(acertos.size(), 1);
    // The server's instant, whatever its zone: the test server runs beside us.
    EXPECT_LT(qAbs(acertos.first().toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()), 5000);
    EXPECT_TRUE(protecao.falhaAcerto().isEmpty());

    falhaAcerto = QStringLiteral("este usuário não tem permissão para acertar o relógio");
    // The failure repeats on both calls, but registraErro hears it once while falhaAcerto() keeps
    // the text.
    EXPECT_EQ(protecao.verifica(database.connection(), true), ProtecaoRelogio::SemAcerto);
    EXPECT_EQ(protecao.verifica(database.connection(), true), ProtecaoRelogio::SemAcerto);
    EXPECT_EQ(protecao.falhaAcerto(), falhaAcerto);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(falhaAcerto));
    EXPECT_EQ(leitura(), QStringLiteral("2030-01-01 00:00:00"));
}

TEST_F(ProtecaoRelogioTest, TheRealLockWindowByKeys)
{
    // Uses the real lock window: 50 ms into exec's loop, the shot checks it is the active modal
    // and presses Return or Escape.
    ambiente.mostraBloqueio = [this] {
        ++bloqueios;
        T_BloqueioSistema bloqueio;
        QTimer::singleShot(50, [&bloqueio, this] {
            EXPECT_EQ(QApplication::activeModalWidget(), &bloqueio);
            QTest::keyClick(&bloqueio, respostaBloqueio == 1 ? Qt::Key_Return : Qt::Key_Escape);
        });
        return bloqueio.exec();
    };
    gravada("2030-01-01 00:00:00");

    respostaBloqueio = 2; // Esc
    // Esc ends the desk without ever asking for an administrator.
    EXPECT_EQ(ProtecaoRelogio(ambiente).verifica(database.connection(), false), ProtecaoRelogio::Encerrado);
    EXPECT_EQ(autorizacoes, 0);
    EXPECT_EQ(leitura(), QStringLiteral("2030-01-01 00:00:00"));

    respostaBloqueio = 1; // Enter on OK, then the administrator
    EXPECT_EQ(ProtecaoRelogio(ambiente).verifica(database.connection(), false), ProtecaoRelogio::Desbloqueado);
    EXPECT_EQ(autorizacoes, 1);
    EXPECT_EQ(leitura(), QStringLiteral("2026-03-10 12:00:00"));

    // A double click on the title and the window manager's close answer as Esc.
    T_BloqueioSistema bloqueio;
    bloqueio.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bloqueio));
    // The child named "Titulo" is the title area; a double click on it answers 2, like Esc.
    QTest::mouseDClick(bloqueio.findChild<QWidget *>(QStringLiteral("Titulo")), Qt::LeftButton);
    EXPECT_EQ(bloqueio.result(), 2);
    // Reset first, so the 2 read after close comes from the close itself.
    bloqueio.setResult(0);
    bloqueio.show();
    bloqueio.close();
    EXPECT_EQ(bloqueio.result(), 2);
}
