// The history filler on a tiny history: the tables it leaves are the schema's, with or without
// the secondary indexes, and its rows have the shape the benchmarks rely on.
#include "bench/history_filler.h"
#include "schema/database_schema.h"
#include "schema/schema_inspector.h"
#include "tests/support/test_server.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <set>

namespace {

// These small sizes still give more than a thousand paid stays and 300 plates shared among 2020
// stays, which the ratio checks below depend on.
HistoryFiller::Options tinyHistory()
{
    HistoryFiller::Options options;
    options.closedStays = 2000;
    options.openStays = 20;
    options.distinctPlates = 300;
    options.subscribers = 50;
    options.postingsPerSubscriber = 6;
    options.openCashEntries = 30;
    options.cashUsers = 3;
    return options;
}

// The first column of the first row of a statement with bound values.
QVariant scalar(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    // Steps are checked with EXPECT, so a failure is reported and the test goes on. If the query
    // fails, value(0) is an invalid QVariant that converts to 0 or an empty value, so the caller's
    // comparison fails as well.
    QSqlQuery query(db);
    EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
    for (const QVariant &value : values)
        query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
    EXPECT_TRUE(query.next()) << sql.toStdString();
    return query.value(0);
}

std::string joined(const QStringList &lines)
{
    // differences returns one line per mismatch. Joining the lines makes an empty string mean the
    // schemas match, and the failure message shows every difference.
    return lines.join('\n').toStdString();
}

// The parameter says whether the filler also creates the secondary indexes. It is true in one run
// and false in the other.
class HistoryFillerTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(HistoryFillerTest, TinyHistoryHasTheSchemasTablesAndTheAskedRows)
{
    const bool withIndexes = GetParam();
    TestDatabase db;
    HistoryFiller::Options options = tinyHistory();
    options.secondaryIndexes = withIndexes;
    const HistoryFiller::Summary summary = HistoryFiller(options).fill(db.connection());
    QSqlDatabase connection = db.connection();

    // Without secondary indexes, every table's expected index list is cleared. The comparison then
    // still checks the columns and keys against the current schema.
    QList<TableDefinition> expected = DatabaseSchema::tables(DatabaseSchema::CurrentVersion);
    if (!withIndexes) {
        for (TableDefinition &table : expected)
            table.indexes.clear();
    }
    EXPECT_EQ(joined(SchemaInspector::differences(expected, SchemaInspector::read(connection))), "");

    // There are 50 subscribers, and every fifth has a second vehicle, so 50 / 5 = 10 extra
    // vehicles make 60.
    const qint64 subscriberVehicles = 50 + 10; // every fifth subscriber has two
    // The number of paid stays depends on the random fill, so it is read back from the database.
    // It then serves as the expected count for cash entries and receipts.
    const qint64 paidStays = scalar(connection, "SELECT COUNT(*) FROM movimentos WHERE ValorPago > 0").toLongLong();
    EXPECT_GT(paidStays, 1000);
    // A few in a hundred paid stays have an agreement, one stay in forty a service order.
    EXPECT_GT(summary.agreementStays, 20);
    EXPECT_LT(summary.agreementStays, 200);
    EXPECT_GT(summary.serviceOrders, 20);
    EXPECT_GT(summary.serviceItems, summary.serviceOrders);
    // Each row holds a label, a count query, the expected value and the summary's own figure. Rows
    // whose reported figure repeats a constant or the expected value only test the database.
    const struct
    {
        const char *what;
        const char *sql;
        qint64 expected;
        qint64 reported;
    } counts[] = {
        {"closed stays", "SELECT COUNT(*) FROM movimentos WHERE Saida IS NOT NULL", 2000, summary.closedStays},
        {"open stays", "SELECT COUNT(*) FROM movimentos WHERE Saida IS NULL", 20, summary.openStays},
        {"subscribers", "SELECT COUNT(*) FROM mensalistas", 50, summary.subscribers},
        {"their vehicles", "SELECT COUNT(*) FROM mensalistas_veiculos", subscriberVehicles, summary.subscriberVehicles},
        {"postings", "SELECT COUNT(*) FROM mensalistas_pagamentos", 50 * 6, summary.postings},
        {"cash entries, one per paid stay", "SELECT COUNT(*) FROM caixa", paidStays, summary.cashEntries},
        {"cash entries of their own paid stay",
         "SELECT COUNT(*) FROM caixa INNER JOIN movimentos ON movimentos.id = caixa.IdMovimento "
         "WHERE caixa.Valor = movimentos.ValorPago AND caixa.DataHora = movimentos.Saida", paidStays, paidStays},
        {"receipts, one per paid stay", "SELECT COUNT(*) FROM recibos", paidStays, summary.receipts},
        {"open cash entries", "SELECT COUNT(*) FROM caixa WHERE Fechamento IS NULL", 30, summary.openCashEntries},
        {"users with open cash", "SELECT COUNT(DISTINCT IdUsuario) FROM caixa WHERE Fechamento IS NULL", 3, 3},
        {"open stays' distinct tickets", "SELECT COUNT(DISTINCT NumeroCupom) FROM movimentos WHERE Saida IS NULL", 20, 20},
        {"open stays' distinct plates", "SELECT COUNT(DISTINCT Placa) FROM movimentos WHERE Saida IS NULL", 20, 20},
        {"tickets outside 1..9998", "SELECT COUNT(*) FROM movimentos WHERE NumeroCupom NOT BETWEEN 1 AND 9998", 0, 0},
        {"vehicle types outside 1..4", "SELECT COUNT(*) FROM movimentos WHERE TipoVeiculo NOT BETWEEN 1 AND 4", 0, 0},
        {"subscriber stays that paid", "SELECT COUNT(*) FROM movimentos INNER JOIN mensalistas_veiculos "
         "ON mensalistas_veiculos.Placa = movimentos.Placa WHERE movimentos.ValorPago > 0", 0, 0},
        {"stays with an agreement", "SELECT COUNT(*) FROM movimentos WHERE Convenio > 0", summary.agreementStays,
         summary.agreementStays},
        {"agreement stays without the agreement's share or of an unknown agreement",
         "SELECT COUNT(*) FROM movimentos LEFT JOIN convenios ON convenios.id = movimentos.Convenio "
         "WHERE movimentos.Convenio > 0 AND (movimentos.ValorConvenio <= 0 OR convenios.id IS NULL)", 0, 0},
        {"cash entries whose agreement is not their stay's", "SELECT COUNT(*) FROM caixa INNER JOIN movimentos "
         "ON movimentos.id = caixa.IdMovimento WHERE caixa.Convenio <> movimentos.Convenio", 0, 0},
        {"service orders", "SELECT COUNT(*) FROM ordens_servicos", summary.serviceOrders, summary.serviceOrders},
        {"service items", "SELECT COUNT(*) FROM ordens_servicos_itens", summary.serviceItems, summary.serviceItems},
        {"orders without items or whose amount is not their items'",
         "SELECT COUNT(*) FROM ordens_servicos LEFT JOIN (SELECT IdOS, SUM(ValorTotal) AS Soma "
         "FROM ordens_servicos_itens GROUP BY IdOS) AS itens ON itens.IdOS = ordens_servicos.id "
         "WHERE itens.Soma IS NULL OR itens.Soma <> ordens_servicos.ValorServicos", 0, 0},
    };
    // Both checks are tagged with the row's label, so a failing row can be told apart from the
    // others.
    for (const auto &count : counts) {
        EXPECT_EQ(scalar(connection, count.sql).toLongLong(), count.expected) << count.what;
        EXPECT_EQ(count.reported, count.expected) << count.what << " (summary)";
    }

    // Closed stays lie within the three years up to the server's clock at the fill, each
    // leaving after it came; the yard's entries are the newest.
    EXPECT_EQ(scalar(connection,
                     "SELECT COUNT(*) FROM movimentos WHERE Saida IS NOT NULL AND NOT (Entrada < Saida "
                     "AND Entrada >= ? - INTERVAL 3 YEAR AND Saida <= ?)",
                     {summary.end, summary.end})
                  .toLongLong(),
              0);
    // Every open stay entered after the latest entry of any closed stay, so the yard holds the
    // newest arrivals.
    EXPECT_GT(scalar(connection, "SELECT MIN(Entrada) FROM movimentos WHERE Saida IS NULL").toDateTime(),
              scalar(connection, "SELECT MAX(Entrada) FROM movimentos WHERE Saida IS NOT NULL").toDateTime());

    // Plates recur, some much more than others.
    const qint64 plates = scalar(connection, "SELECT COUNT(DISTINCT Placa) FROM movimentos").toLongLong();
    // At most distinctPlates (300) plates are used.
    EXPECT_LE(plates, 300);
    // More than half of the plates must appear in more than one stay.
    EXPECT_GT(scalar(connection, "SELECT COUNT(*) FROM (SELECT Placa FROM movimentos GROUP BY Placa "
                                 "HAVING COUNT(*) > 1) AS recurring").toLongLong(),
              plates / 2);
    // 2020 is the 2000 closed stays plus the 20 open ones. With 300 plates, integer division gives
    // 5 * 2020 / 300 = 33, so the busiest plate needs at least 34 stays, over five times the
    // average.
    EXPECT_GT(scalar(connection, "SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM movimentos GROUP BY Placa) AS stays")
                  .toLongLong(),
              5 * 2020 / plates);

    // The settings row is the current version's, its ticket counter at the newest stay's number.
    EXPECT_EQ(scalar(connection, "SELECT VersaoBanco FROM configuracoes").toInt(), DatabaseSchema::CurrentVersion);
    // The counter must equal the ticket of the stay with the highest id, so the next ticket the
    // desk issues follows it.
    EXPECT_EQ(scalar(connection, "SELECT NumeroCupom FROM configuracoes").toInt(),
              scalar(connection, "SELECT NumeroCupom FROM movimentos ORDER BY id DESC LIMIT 1").toInt());
}

// The suite runs the test twice, named by whether the secondary indexes were created.
INSTANTIATE_TEST_SUITE_P(Indexes, HistoryFillerTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "WithSecondaryIndexes" : "PrimaryKeysOnly";
                         });

// The rows that depend on the seed only: plates, tickets, types and stay lengths in id order.
QString fingerprint(QSqlDatabase db)
{
    // Entrada itself is left out because it follows the server's clock at fill time; only the
    // stay's length in seconds is included. Each row's CRC32 is summed modulo 1000000007 and
    // prefixed with the row count. For open stays the NULL length is skipped by CONCAT_WS.
    return scalar(db, "SELECT CONCAT(COUNT(*), ':', SUM(CRC32(CONCAT_WS(',', id, Placa, NumeroCupom, TipoVeiculo, "
                      "TIMESTAMPDIFF(SECOND, Entrada, Saida), ValorPago))) % 1000000007) FROM movimentos")
        .toString();
}

TEST(HistoryFiller, TheSameSeedGivesTheSameRowsAndAnotherSeedOthers)
{
    // Seed 1 appears twice to show a repeat gives equal rows, and seed 2 to show the rows change.
    const quint32 seeds[] = {1, 1, 2};
    QStringList prints;
    for (const quint32 seed : seeds) {
        TestDatabase db;
        HistoryFiller::Options options = tinyHistory();
        options.seed = seed;
        // No secondary indexes are created here, since indexes hold no rows for the fingerprint to
        // see.
        options.secondaryIndexes = false;
        HistoryFiller(options).fill(db.connection());
        prints << fingerprint(db.connection());
    }
    EXPECT_EQ(prints[0], prints[1]);
    EXPECT_NE(prints[0], prints[2]);
}

TEST(HistoryFiller, RefusesADatabaseThatHoldsTables)
{
    TestDatabase db;
    // One existing table is enough for fill to throw std::runtime_error instead of adding to it.
    db.exec("CREATE TABLE movimentos (id INT)");
    EXPECT_THROW(HistoryFiller(tinyHistory()).fill(db.connection()), std::runtime_error);
}

} // namespace
