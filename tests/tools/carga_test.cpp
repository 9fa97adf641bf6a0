// torvane-carga run as a program, small: every fault mode on a private server of its own ends
// with "ok" with real money charged, so does a run on a private cluster with and without nodes
// killed, and a desk that draws ticket numbers without the lock is caught.
#include "tools/carga/cluster_carga.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct Execucao
{
    int status = -1;
    QJsonObject veredito;
    QString erros;
};

Execucao executa(const QStringList &argumentos)
{
    QProcess processo;
    processo.start(QStringLiteral(TORVANE_CARGA_BIN), argumentos);
    Execucao e;
    if (!processo.waitForFinished(300000))
        return e;
    e.status = processo.exitCode();
    e.veredito = QJsonDocument::fromJson(processo.readAllStandardOutput()).object();
    e.erros = QString::fromLocal8Bit(processo.readAllStandardError());
    return e;
}

int contagem(const Execucao &e, const char *chave) { return e.veredito.value(QLatin1String(chave)).toInt(-1); }

// Everything a run must show however it was run: the verdict ok, no fault counted, real money
// charged in every way, the audit trail whole.
void confereVeredito(const Execucao &e)
{
    ASSERT_FALSE(e.veredito.isEmpty()) << e.erros.toStdString();
    const std::string veredito = QJsonDocument(e.veredito).toJson().toStdString();
    EXPECT_EQ(e.status, 0) << veredito;
    EXPECT_TRUE(e.veredito.value("ok").toBool()) << veredito;
    for (const char *falha : {"duplicate_open_ticket_numbers", "plates_open_twice", "stays_closed_twice",
                              "partial_checkouts", "money_mismatch", "cash_closed_twice", "unexpected_failures",
                              "exits_unpriced_by_full_tables"})
        EXPECT_EQ(contagem(e, falha), 0) << falha << '\n' << veredito;
    EXPECT_GT(contagem(e, "entries"), 0) << veredito;
    EXPECT_GT(contagem(e, "exits"), 0) << veredito;
    // The money checks run on money: most exits charge something, some at a price the operator
    // typed, some after a percentage discount that left fractions of a cent.
    EXPECT_GT(2 * contagem(e, "exits_paid_above_zero"), contagem(e, "exits")) << veredito;
    EXPECT_GT(contagem(e, "exits_priced_by_hand"), 0) << veredito;
    EXPECT_GT(contagem(e, "exits_rounded_to_cents"), 0) << veredito;
    EXPECT_GT(contagem(e, "voucher_sales"), 0) << veredito;
    EXPECT_GT(contagem(e, "fees_paid"), 0) << veredito;
    // The audit trail came through whole, with one line for each cancellation, voucher use and
    // agreement use of the run.
    EXPECT_TRUE(e.veredito.value("audit_chain_ok").toBool()) << veredito;
    EXPECT_EQ(contagem(e, "audit_mismatch"), 0) << veredito;
    for (const char *uso : {"audit_cancellations", "audit_voucher_uses", "audit_agreement_uses"}) {
        const QJsonObject contado = e.veredito.value(QLatin1String(uso)).toObject();
        EXPECT_EQ(contado.value("with_one_line").toInt(), contado.value("actions").toInt()) << uso << '\n' << veredito;
    }
    EXPECT_GT(e.veredito.value("audit_agreement_uses").toObject().value("actions").toInt(), 0) << veredito;
}

} // namespace

class CargaPorFalha : public testing::TestWithParam<const char *>
{
};

TEST_P(CargaPorFalha, TheDesksLeaveNothingDoubledPartialOrMiscounted)
{
    const Execucao e = executa({"--own-server", "--desks", "2", "--cycles", "150", "--seed", "11", "--faults", GetParam()});
    ASSERT_NO_FATAL_FAILURE(confereVeredito(e));
    const std::string veredito = QJsonDocument(e.veredito).toJson().toStdString();
    EXPECT_EQ(e.veredito.value("faults").toString(), QString::fromLatin1(GetParam()));
    // The faults did happen, however fast or slow the run went, and the desks came through them.
    if (QLatin1String(GetParam()) == QLatin1String("kill-connections"))
        EXPECT_GT(contagem(e, "connections_killed"), 0) << veredito;
    if (QLatin1String(GetParam()) == QLatin1String("kill-server"))
        EXPECT_GT(contagem(e, "server_kills"), 0) << veredito;
}

INSTANTIATE_TEST_SUITE_P(Falhas, CargaPorFalha, testing::Values("none", "kill-connections", "kill-server"));

TEST(Carga, ADeskDrawingTicketNumbersWithoutTheLockIsCaught)
{
    const Execucao e = executa({"--own-server", "--desks", "6", "--cycles", "120", "--seed", "2", "--break-ticket-lock"});
    ASSERT_FALSE(e.veredito.isEmpty()) << e.erros.toStdString();
    EXPECT_EQ(e.status, 1);
    EXPECT_FALSE(e.veredito.value("ok").toBool());
    EXPECT_GT(contagem(e, "duplicate_open_ticket_numbers"), 0) << QJsonDocument(e.veredito).toJson().toStdString();
}

TEST(Carga, BadOptionsAreRefusedWithTheHelp)
{
    for (const QStringList &argumentos :
         {QStringList{"--faults", "kill-server"}, QStringList{"--desks", "0"}, QStringList{"--faults", "lightning"},
          QStringList{"--database", "a;DROP"}, QStringList{"--faults", "kill-node"}, QStringList{"--cluster", "2"},
          QStringList{"--cluster", "3", "--faults", "kill-server", "--own-server"},
          QStringList{"--cluster", "3", "--faults", "kill-connections"}}) {
        const Execucao e = executa(argumentos);
        EXPECT_EQ(e.status, 2) << argumentos.join(' ').toStdString();
        EXPECT_TRUE(e.erros.contains("Usage:")) << e.erros.toStdString();
    }
    const Execucao ajuda = executa({"--help"});
    EXPECT_EQ(ajuda.status, 0);
}

// A private cluster of three nodes, two desks on each: with nodes killed (one, and after it has
// rejoined, another) as without, every node holds every check of the verdict and the same rows.
class CargaEmCluster : public testing::TestWithParam<const char *>
{
};

TEST_P(CargaEmCluster, EveryNodeEndsWithTheSameRowsAndNothingDoubledPartialOrMiscounted)
{
    if (const QString falta = ClusterCarga::falta(); !falta.isEmpty())
        GTEST_SKIP() << falta.toStdString();
    const Execucao e =
        executa({"--cluster", "3", "--desks", "6", "--cycles", "100", "--seed", "5", "--faults", GetParam()});
    ASSERT_NO_FATAL_FAILURE(confereVeredito(e));
    const std::string veredito = QJsonDocument(e.veredito).toJson().toStdString();
    EXPECT_EQ(contagem(e, "cluster_nodes"), 3) << veredito;
    EXPECT_TRUE(e.veredito.value("nodes_alike").toBool()) << veredito;
    const QJsonArray nos = e.veredito.value("nodes").toArray();
    ASSERT_EQ(nos.size(), 3) << veredito;
    for (const QJsonValue &no : nos) {
        EXPECT_TRUE(no.toObject().value("ok").toBool()) << veredito;
        EXPECT_TRUE(no.toObject().value("audit_chain_ok").toBool()) << veredito;
    }
    EXPECT_EQ(contagem(e, "node_kills"), QLatin1String(GetParam()) == QLatin1String("kill-node") ? 2 : 0) << veredito;
    EXPECT_FALSE(e.veredito.contains("desk_failure")) << veredito;
    EXPECT_FALSE(e.veredito.contains("fault_injection_failure")) << veredito;
}

INSTANTIATE_TEST_SUITE_P(Falhas, CargaEmCluster, testing::Values("none", "kill-node"));
