// The desk's lookups on a lot with years of history, each run against the same rows with the
// schema's secondary indexes ("indexed") and with primary keys only ("no_index"), side by side.
//
//   build/bench/history_bench                                   all lookups, times in microseconds
//   build/bench/history_bench --benchmark_filter=open_stay      some of them
//   build/bench/history_bench --benchmark_filter=report_        the reports' queries
//   build/bench/history_bench --refill                          write the history again
//   build/bench/history_bench --stays=100000                    a smaller history (refilled)
//
// The program starts a MariaDB server of its own in build/benchdb on a free port and stops it at
// the end. The first run fills 1,000,000 closed stays with their cash entries, receipts and
// subscribers (a minute or two) and copies them into a second database without the secondary
// indexes; later runs with the same sizes find both complete (a marker file says so) and start
// at once, after building on the indexed copy any index the schema gained since. The server keeps the whole history in its buffer pool, so "no_index" times are the
// cost of reading whole tables in memory, not of reading them from disk.
//
// Every operation is registered once for both databases (registerSideBySide). Whole desk
// operations (an entry, an exit) can join the lookups the same way; one that writes must leave
// the rows as it found them (a transaction rolled back at its end) so that both stay alike.

#include "bench/history_filler.h"
#include "common/audit/trilha_auditoria.h"
#include "common/database_connection.h"
#include "common/platform/fuso_horario.h"
#include "common/platform/mariadb_server.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "desk/entry/entrada_veiculo.h"
#include "desk/reports/dados_graficos.h"
#include "desk/reports/estatisticas_patio.h"
#include "desk/reports/relatorio_caixa.h"
#include "desk/reports/relatorio_convenios.h"
#include "desk/reports/relatorio_mensalistas.h"
#include "desk/reports/relatorio_movimento.h"
#include "desk/reports/relatorio_movimento_por_dia.h"
#include "desk/reports/relatorio_pagamentos_mensalistas.h"
#include "desk/reports/relatorio_servicos.h"
#include "desk/reports/situacao_geral.h"
#include "desk/entry/patio_operacoes.h"
#include "desk/entry/sugestoes_descricao.h"
#include "desk/checkout/detalhe_pagamento.h"
#include "desk/checkout/fechamento_pagamento.h"
#include "desk/checkout/preparacao_saida.h"
#include "desk/subscribers/mensalistas_adapter.h"
#include "schema/database_schema.h"
#include "schema/schema_inspector.h"
#include "schema/sql_statement.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char IndexedDatabase[] = "torvane_history";
const char PlainDatabase[] = "torvane_history_noindex";

QString benchFolder()
{
    const QByteArray fromEnvironment = qgetenv("TORVANE_BENCH_DB_FOLDER");
    return fromEnvironment.isEmpty() ? QStringLiteral(TORVANE_BENCH_DB_FOLDER) : QString::fromLocal8Bit(fromEnvironment);
}

void say(const QString &line)
{
    std::fprintf(stderr, "history_bench: %s\n", qPrintable(line));
}

// A statement on a query of its own, prepared with its values bound in order when it has any;
// the query is returned before its first row.
QSqlQuery run(const QSqlDatabase &database, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (values.isEmpty()) {
        Sql::exec(query, sql);
        return query;
    }
    Sql::prepare(query, sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    Sql::exec(query);
    return query;
}

QVariant scalar(const QSqlDatabase &database, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query = run(database, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

// The benchmark's database server: its data directory outlives the run, its process does not.
class BenchServer
{
public:
    explicit BenchServer(const QString &folder) : m_server(folder, MariaDbServer::freePort())
    {
        // A server left running by an interrupted run holds the data directory.
        MariaDbServer(folder, 0).stop(nullptr);
        QString error;
        const QStringList lines{"bind-address=127.0.0.1",
                                "innodb_buffer_pool_size=2G",
                                "innodb_log_file_size=512M",
                                "innodb_flush_log_at_trx_commit=2",
                                "skip-log-bin",
                                "max_allowed_packet=64M"};
        if (!m_server.writeOptionFile(&error, lines) || (!m_server.isInitialized() && !m_server.initialize(&error))
            || !m_server.start(&error, 120000))
            throw std::runtime_error("cannot start the benchmark's database server: " + error.toStdString());
    }
    ~BenchServer() { m_server.stop(nullptr); }
    BenchServer(const BenchServer &) = delete;
    BenchServer &operator=(const BenchServer &) = delete;

    std::unique_ptr<DatabaseConnection> connect(const QString &database) const
    {
        ConnectionSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = QString::number(m_server.port());
        settings.user = QStringLiteral("root");
        settings.databaseName = database;
        return DatabaseConnection::create(settings, true, "history_bench_" + (database.isEmpty() ? QStringLiteral("server") : database));
    }

    QString folder() const { return m_server.folder(); }

private:
    MariaDbServer m_server;
};

// The marker of a complete history: the sizes it was filled with, then how long the fill and
// the copy took.
struct Marker
{
    QString sizes;
    qint64 fillMilliseconds = 0;
    qint64 copyMilliseconds = 0;
};

QString sizesOf(const HistoryFiller::Options &o)
{
    return QStringLiteral("stays=%1 open=%2 plates=%3 subscribers=%4 postings=%5 open_cash=%6 cash_users=%7 years=%8 "
                          "seed=%9 revision=%10 schema=%11")
        .arg(o.closedStays)
        .arg(o.openStays)
        .arg(o.distinctPlates)
        .arg(o.subscribers)
        .arg(o.postingsPerSubscriber)
        .arg(o.openCashEntries)
        .arg(o.cashUsers)
        .arg(o.years)
        .arg(o.seed)
        .arg(HistoryFiller::Revision)
        .arg(DatabaseSchema::CurrentVersion);
}

Marker readMarker(const QString &path)
{
    Marker marker;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return marker;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    marker.sizes = lines.value(0);
    const QStringList times = lines.value(1).split(' ');
    marker.fillMilliseconds = times.value(0).toLongLong();
    marker.copyMilliseconds = times.value(1).toLongLong();
    return marker;
}

void writeMarker(const QString &path, const Marker &marker)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        || file.write(QStringLiteral("%1\n%2 %3\n").arg(marker.sizes).arg(marker.fillMilliseconds).arg(marker.copyMilliseconds).toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The same rows in a database whose tables have their primary keys only.
void copyWithoutIndexes(const QSqlDatabase &plain)
{
    run(plain, QStringLiteral("SET SESSION unique_checks=0, foreign_key_checks=0"));
    for (TableDefinition table : DatabaseSchema::tables(DatabaseSchema::CurrentVersion)) {
        table.indexes.clear();
        run(plain, table.createStatement());
        run(plain, "INSERT INTO `" + table.name + "` SELECT * FROM `" + QLatin1String(IndexedDatabase) + "`.`"
                           + table.name + '`');
    }
}

// Fills both databases unless the marker says they hold a complete history of these sizes.
Marker ensureHistory(const BenchServer &server, const HistoryFiller::Options &options, bool refill)
{
    const QString markerPath = server.folder() + "/history.complete";
    Marker marker = readMarker(markerPath);
    if (!refill && marker.sizes == sizesOf(options)) {
        // A table or an index the suite added since the fill changes no version: it is built
        // the way a desk's login builds it on an existing database. Any other difference (an
        // index gone from the schema, a changed table) calls for a new fill.
        const auto indexed = server.connect(QLatin1String(IndexedDatabase));
        QString error;
        if (!SqlStatement::executeAll(DatabaseSchema::ownTableStatements() + DatabaseSchema::indexStatements(),
                                      indexed->database(), &error))
            throw std::runtime_error("cannot ensure the schema's indexes: " + error.toStdString());
        const QStringList differences = SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::CurrentVersion),
                                                                     SchemaInspector::read(indexed->database()));
        if (differences.isEmpty()) {
            say(QStringLiteral("reusing the history in %1 (%2)").arg(server.folder(), marker.sizes));
            return marker;
        }
        say(QStringLiteral("the kept history differs from the schema (%1); filling it again").arg(differences.first()));
    }
    QFile::remove(markerPath);
    {
        const auto admin = server.connect(QString());
        for (const char *name : {IndexedDatabase, PlainDatabase}) {
            run(admin->database(), QStringLiteral("DROP DATABASE IF EXISTS ") + QLatin1String(name));
            run(admin->database(), QStringLiteral("CREATE DATABASE ") + QLatin1String(name)
                                           + QStringLiteral(" DEFAULT CHARACTER SET latin1"));
        }
    }
    say(QStringLiteral("filling %1").arg(sizesOf(options)));
    marker.sizes = sizesOf(options);
    {
        const auto indexed = server.connect(QLatin1String(IndexedDatabase));
        marker.fillMilliseconds = HistoryFiller(options).fill(indexed->database(), say).milliseconds;
    }
    QElapsedTimer copy;
    copy.start();
    {
        const auto plain = server.connect(QLatin1String(PlainDatabase));
        copyWithoutIndexes(plain->database());
    }
    marker.copyMilliseconds = copy.elapsed();
    say(QStringLiteral("copied without secondary indexes in %1 s").arg(marker.copyMilliseconds / 1000.0, 0, 'f', 1));
    writeMarker(markerPath, marker);
    return marker;
}

// Reads every table of a database once, and each of its secondary indexes, so that the first
// measurements do not pay for bringing pages from disk (a server started on a kept history
// holds nothing yet).
void warm(const QSqlDatabase &database)
{
    for (const TableDefinition &table : DatabaseSchema::tables(DatabaseSchema::CurrentVersion))
        run(database, "CHECKSUM TABLE `" + table.name + '`');
    for (const TableDefinition &table : SchemaInspector::read(database))
        for (const IndexDefinition &index : table.indexes)
            run(database, "SELECT COUNT(*) FROM `" + table.name + "` FORCE INDEX (`" + index.name + "`)");
}

using Operation = std::function<qint64(const QSqlDatabase &)>; // returns the rows it read

struct Databases
{
    QSqlDatabase indexed;
    QSqlDatabase plain;
};

// One operation as two benchmarks next to each other: on the indexed rows and on the same rows
// with primary keys only.
void registerSideBySide(const std::string &name, const Operation &operation, const Databases &databases)
{
    const std::pair<const char *, QSqlDatabase> sides[] = {{"indexed", databases.indexed},
                                                           {"no_index", databases.plain}};
    for (const auto &[side, database] : sides) {
        benchmark::RegisterBenchmark((name + '/' + side).c_str(),
                                     [operation, database = database](benchmark::State &state) {
                                         qint64 rows = 0;
                                         for (auto _ : state)
                                             rows = operation(database);
                                         state.counters["rows"] = double(rows);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
}

// The server's own time for one run of an operation, averaged over `runs`: the durations the
// session's profile records for its statements. An operation that writes gives `undo`, which
// puts the rows back after each run, outside the profile.
double serverMicroseconds(const QSqlDatabase &database, const Operation &operation, int runs,
                          const std::function<void(const QSqlDatabase &)> &undo = {})
{
    run(database, QStringLiteral("SET SESSION profiling_history_size=0"));
    run(database, QStringLiteral("SET SESSION profiling_history_size=100"));
    if (!undo)
        run(database, QStringLiteral("SET SESSION profiling=1"));
    for (int i = 0; i < runs; ++i) {
        if (undo)
            run(database, QStringLiteral("SET SESSION profiling=1"));
        operation(database);
        if (undo) {
            run(database, QStringLiteral("SET SESSION profiling=0"));
            undo(database);
        }
    }
    run(database, QStringLiteral("SET SESSION profiling=0"));
    QSqlQuery profiles = run(database, QStringLiteral("SHOW PROFILES"));
    double seconds = 0;
    while (profiles.next())
        if (!profiles.value(2).toString().startsWith(QLatin1String("SET ")))
            seconds += profiles.value(1).toDouble();
    return seconds * 1e6 / runs;
}

// A lookup as the desk runs it: a query of its own, prepared, the values bound, every row read.
Operation lookup(const QString &sql, const QVariantList &values)
{
    return [sql, values](const QSqlDatabase &database) {
        QSqlQuery query = run(database, sql, values);
        qint64 rows = 0;
        while (query.next()) {
            benchmark::DoNotOptimize(query.value(0));
            ++rows;
        }
        return rows;
    };
}

// The yard list: the open stays with their type's colour and, for a plate of an active and
// valid subscriber who has paid a posting, the subscriber's name (the desk's stricter setting,
// the costlier form); newest first.
const char YardList[] =
    "SELECT movimentos.id, movimentos.NumeroCupom, movimentos.Entrada, movimentos.Placa, movimentos.Descricao, "
    "movimentos.TipoVeiculo, movimentos.Etiquetas, tipos_veiculos.Cor AS CorPatio, "
    "(SELECT mensalistas.NomeCliente FROM mensalistas_veiculos "
    "INNER JOIN mensalistas ON mensalistas.id = mensalistas_veiculos.IdMensalista "
    "WHERE mensalistas_veiculos.Placa = movimentos.Placa AND mensalistas_veiculos._active=\"Y\" "
    "AND mensalistas._active=\"Y\" AND (mensalistas.Validade IS NULL OR CURDATE() <= mensalistas.Validade) "
    "AND EXISTS (SELECT 1 FROM mensalistas_pagamentos WHERE mensalistas_pagamentos.IdMensalista = mensalistas.id "
    "AND mensalistas_pagamentos.DataPagamento IS NOT NULL AND mensalistas_pagamentos.ValorPago >= "
    "mensalistas_pagamentos.ValorTotal - mensalistas_pagamentos.ValorDesconto + mensalistas_pagamentos.ValorAcrescimo) "
    "LIMIT 1) AS NomeMensalista "
    "FROM movimentos LEFT JOIN tipos_veiculos ON tipos_veiculos.id = movimentos.TipoVeiculo "
    "WHERE movimentos.Saida IS NULL ORDER BY movimentos.id DESC";

const char SubscriberByPlate[] =
    "SELECT mensalistas.Id, mensalistas.NomeCliente, mensalistas_veiculos.IdTipoVeiculo, "
    "mensalistas_veiculos.Descricao AS DescricaoVeiculo, planos.ValorMensal, planos.Configuracao, "
    "planos.Descricao AS DescricaoPlano, planos.Vagas AS VagasPlano FROM mensalistas "
    "INNER JOIN mensalistas_veiculos ON mensalistas_veiculos.IdMensalista = mensalistas.Id "
    "INNER JOIN planos ON planos.Id = mensalistas.IdPlano "
    "WHERE mensalistas._active=\"Y\" AND mensalistas_veiculos._active=\"Y\" AND mensalistas_veiculos.Placa LIKE ? "
    "AND ((mensalistas.Validade IS NULL) OR (CURDATE() <= mensalistas.Validade))";

// The plates, subscriber and user the lookups ask about, taken from the history itself.
struct Picks
{
    QString frequentPlate; // the plate with the most stays, not in the yard
    QString rarePlate;     // a plate with one stay, not in the yard
    QString insidePlate;   // the plate in the yard with the most stays
    QString lapsedPlate;   // the plate with the most stays among those not seen for a year
    int subscriber = 0;    // a valid subscriber with a vehicle in the yard, the most stays among those
    QString subscriberPlate;
    QDate settledDue;      // the subscriber's latest settled posting
    int cashUser = 0;      // the operator with the most open cash entries
    int nextTicket = 0;    // the first ticket number an entry tries
    int ticketInUse = 0;
};

Picks pick(const QSqlDatabase &db)
{
    Picks p;
    p.frequentPlate = scalar(db, "SELECT Placa FROM movimentos GROUP BY Placa HAVING SUM(Saida IS NULL) = 0 "
                                 "ORDER BY COUNT(*) DESC, Placa LIMIT 1").toString();
    p.rarePlate = scalar(db, "SELECT Placa FROM movimentos GROUP BY Placa HAVING COUNT(*) = 1 AND SUM(Saida IS NULL) = 0 "
                             "ORDER BY Placa LIMIT 1").toString();
    p.insidePlate = scalar(db, "SELECT yard.Placa FROM movimentos AS yard WHERE yard.Saida IS NULL ORDER BY "
                               "(SELECT COUNT(*) FROM movimentos WHERE movimentos.Placa = yard.Placa) DESC, yard.Placa "
                               "LIMIT 1").toString();
    p.lapsedPlate = scalar(db, "SELECT Placa FROM movimentos GROUP BY Placa "
                               "HAVING MAX(Entrada) < NOW() - INTERVAL 1 YEAR ORDER BY COUNT(*) DESC, Placa LIMIT 1")
                        .toString();
    QSqlQuery query = run(db, "SELECT mensalistas_veiculos.IdMensalista, mensalistas_veiculos.Placa "
                              "FROM mensalistas_veiculos "
                              "INNER JOIN mensalistas ON mensalistas.id = mensalistas_veiculos.IdMensalista "
                              "INNER JOIN movimentos ON movimentos.Placa = mensalistas_veiculos.Placa "
                              "WHERE mensalistas.Validade IS NULL OR CURDATE() <= mensalistas.Validade "
                              "GROUP BY mensalistas_veiculos.IdMensalista, mensalistas_veiculos.Placa "
                              "ORDER BY SUM(movimentos.Saida IS NULL) DESC, COUNT(*) DESC LIMIT 1");
    if (query.next()) {
        p.subscriber = query.value(0).toInt();
        p.subscriberPlate = query.value(1).toString();
    }
    p.settledDue = scalar(db, "SELECT MAX(DataVencimento) FROM mensalistas_pagamentos WHERE _active=\"Y\" "
                              "AND IdMensalista = ? AND ValorTotal <= ValorPago + ValorDesconto", {p.subscriber})
                       .toDate();
    p.cashUser = scalar(db, "SELECT IdUsuario FROM caixa WHERE Fechamento IS NULL GROUP BY IdUsuario "
                            "ORDER BY COUNT(*) DESC, IdUsuario LIMIT 1").toInt();
    p.nextTicket = scalar(db, "SELECT NumeroCupom FROM configuracoes").toInt() % 9998 + 1;
    p.ticketInUse = scalar(db, "SELECT NumeroCupom FROM movimentos WHERE Saida IS NULL ORDER BY id LIMIT 1").toInt();
    say(QStringLiteral("plates: frequent %1, rare %2, in the yard %3, not seen for a year %4; subscriber %5 (%6); "
                       "cash of user %7")
            .arg(p.frequentPlate, p.rarePlate, p.insidePlate, p.lapsedPlate)
            .arg(p.subscriber)
            .arg(p.subscriberPlate)
            .arg(p.cashUser));
    return p;
}

void registerLookups(const Picks &p, const Databases &databases)
{
    using Cases = std::vector<std::pair<const char *, QVariantList>>; // case name (may be empty), values
    const struct
    {
        const char *name;
        const char *sql;
        Cases cases;
    } lookups[] = {
        // Entry or exit of a typed plate, and the entry's defaults and estimate.
        {"open_stay_by_plate", "SELECT id FROM movimentos WHERE Saida IS NULL AND Placa LIKE ? LIMIT 1",
         {{"frequent", {p.frequentPlate}}, {"rare", {p.rarePlate}}, {"inside", {p.insidePlate}}}},
        {"exit_open_stay",
         "SELECT Placa, Descricao, TipoVeiculo, ValorPago, Convenio, Entrada, MultivagasEntrada FROM movimentos "
         "WHERE Saida IS NULL AND Placa = ?",
         {{"inside", {p.insidePlate}}}},
        // The plate's last stay is the row of its highest id, read from the plate's index
        // alone; ORDER BY id over a LIKE range would have the server sort the plate's stays or
        // walk the primary key back from the newest stay until it meets the plate.
        {"last_stay",
         "SELECT TipoVeiculo, Descricao FROM movimentos "
         "WHERE id = (SELECT MAX(id) FROM movimentos WHERE Placa LIKE ?)",
         {{"frequent", {p.frequentPlate}}, {"rare", {p.rarePlate}}, {"lapsed", {p.lapsedPlate}}}},
        {"estimated_stay",
         "SELECT ROUND(AVG(TIMESTAMPDIFF(MINUTE,Entrada,Saida))) AS Media FROM movimentos "
         "WHERE (Saida IS NOT NULL) AND (Placa LIKE ?) LIMIT 10",
         {{"frequent", {p.frequentPlate}}, {"rare", {p.rarePlate}}}},
        {"plate_note", "SELECT Mensagem, ImprimirNoCupom, ImpedirEntrada FROM anotacoes WHERE _active=\"Y\" AND Placa LIKE ?",
         {{"frequent", {p.frequentPlate}}}},
        {"voucher_by_plate", "SELECT id, Codigo, Descricao, Placa, SaldoAtual FROM vouchers WHERE Placa = ? OR Id = ? LIMIT 1",
         {{"frequent", {p.frequentPlate, 0}}}},
        // The yard and the entry's ticket number.
        {"yard_list", YardList, {{"", {}}}},
        {"tickets_in_use", "SELECT NumeroCupom FROM movimentos WHERE Saida IS NULL", {{"", {}}}},
        {"ticket_check", "SELECT id FROM movimentos WHERE Saida IS NULL AND NumeroCupom = ? LIMIT 1",
         {{"free", {p.nextTicket}}, {"in_use", {p.ticketInUse}}}},
        // The subscriber behind a plate, what it has used, and its vehicles in the yard.
        {"subscriber_by_plate", SubscriberByPlate, {{"regular", {p.subscriberPlate}}}},
        {"subscriber_last_use",
         "SELECT movimentos.UltimoUsoMensalista FROM movimentos INNER JOIN mensalistas_veiculos "
         "ON mensalistas_veiculos.Placa = movimentos.Placa WHERE mensalistas_veiculos._active=\"Y\" "
         "AND mensalistas_veiculos.IdMensalista = ? AND movimentos.UltimoUsoMensalista IS NOT NULL "
         "ORDER BY movimentos.UltimoUsoMensalista DESC LIMIT 1",
         {{"regular", {p.subscriber}}}},
        {"subscriber_postings",
         "SELECT DataVencimento, ValorTotal, ValorPago, ValorDesconto FROM mensalistas_pagamentos "
         "WHERE _active=\"Y\" AND IdMensalista = ? ORDER BY DataVencimento ASC",
         {{"regular", {p.subscriber}}}},
        {"subscriber_minutes_used",
         "SELECT SUM(movimentos.MinutosUsoMensalista) FROM movimentos INNER JOIN mensalistas_veiculos "
         "ON mensalistas_veiculos.Placa = movimentos.Placa WHERE mensalistas_veiculos._active=\"Y\" "
         "AND mensalistas_veiculos.IdMensalista = ? AND movimentos.Saida > ?",
         {{"regular", {p.subscriber, p.settledDue}}}},
        {"subscriber_open_stays",
         "SELECT movimentos.Id, movimentos.Placa FROM mensalistas_veiculos RIGHT JOIN movimentos "
         "ON (movimentos.Placa = mensalistas_veiculos.Placa AND movimentos.Saida IS NULL) "
         "WHERE mensalistas_veiculos._active=\"Y\" AND mensalistas_veiculos.IdMensalista = ? "
         "AND movimentos.Saida IS NULL ORDER BY movimentos.Id ASC",
         {{"regular", {p.subscriber}}}},
        // The cash register of the operator at the desk.
        {"open_cash", "SELECT * FROM caixa WHERE Fechamento IS NULL AND IdUsuario = ? ORDER BY id DESC",
         {{"user", {p.cashUser}}}},
    };
    for (const auto &l : lookups) {
        for (const auto &[name, values] : l.cases) {
            const std::string full = *name ? std::string(l.name) + '/' + name : std::string(l.name);
            registerSideBySide(full, lookup(QString::fromLatin1(l.sql), values), databases);
        }
    }

    // The whole subscriber of a plate as entry and exit load it: the subscriber, the last use, the
    // postings with what is owed, and the minutes used since the last settled due date. Besides
    // the time at the desk, "server_us" is the time the server spent in its statements, from the
    // session's profile of 20 more loads.
    const Operation carregar = [plate = p.subscriberPlate](const QSqlDatabase &database) -> qint64 {
        TMensalistaModel modelo;
        TMensalistasAdapter(database).CarregarPorPlaca(plate, false, modelo);
        benchmark::DoNotOptimize(modelo.ValorDevido);
        return modelo.Id > 0 ? 1 + modelo.QuantidadeLancamentos : 0;
    };
    const std::pair<const char *, QSqlDatabase> sides[] = {{"indexed", databases.indexed}, {"no_index", databases.plain}};
    for (const auto &[side, database] : sides) {
        benchmark::RegisterBenchmark((std::string("subscriber_load_by_plate/regular/") + side).c_str(),
                                     [carregar, database = database](benchmark::State &state) {
                                         qint64 rows = 0;
                                         for (auto _ : state)
                                             rows = carregar(database);
                                         state.counters["rows"] = double(rows);
                                         state.counters["server_us"] = serverMicroseconds(database, carregar, 20);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
}

// The entry page's work as the desk does it: the yard refresh, an entry (preparation and the
// numbered insert, without printing) and the description suggestions, each with the server's
// time of 20 more runs. The entry deletes its stay and puts the ticket counter back while the
// clock is paused, so both databases keep their rows.
void registerEntry(const Picks &p, const Databases &databases)
{
    const auto registra = [&databases](const std::string &name, const Operation &operation,
                                       const std::function<void(const QSqlDatabase &)> &desfaz = {}) {
        const std::pair<const char *, QSqlDatabase> sides[] = {{"indexed", databases.indexed}, {"no_index", databases.plain}};
        for (const auto &[side, database] : sides) {
            benchmark::RegisterBenchmark((name + '/' + side).c_str(),
                                         [operation, desfaz, database = database](benchmark::State &state) {
                                             qint64 rows = 0;
                                             for (auto _ : state) {
                                                 rows = operation(database);
                                                 if (desfaz) {
                                                     state.PauseTiming();
                                                     desfaz(database);
                                                     state.ResumeTiming();
                                                 }
                                             }
                                             state.counters["rows"] = double(rows);
                                             state.counters["server_us"] =
                                                 serverMicroseconds(database, operation, desfaz ? 5 : 20, desfaz);
                                         })
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    };

    registra("yard_refresh", [](const QSqlDatabase &database) -> qint64 {
        return PatioOperacoes(database).listar(true).size();
    });

    const int tipo = scalar(databases.indexed, "SELECT id FROM tipos_veiculos WHERE _active=\"Y\" AND Aplicacao=\"N\" "
                                               "ORDER BY id LIMIT 1").toInt();
    const int cupom = scalar(databases.indexed, "SELECT NumeroCupom FROM configuracoes").toInt();
    const QString plate = p.frequentPlate;
    registra(
        "entry/frequent",
        [plate, tipo](const QSqlDatabase &database) -> qint64 {
            EntradaVeiculo entrada(database);
            const TPreparacaoEntrada preparacao = entrada.preparar(plate);
            TDadosEntrada dados{plate, preparacao.IdTipoPadrao > 0 ? preparacao.IdTipoPadrao : tipo,
                                preparacao.DescricaoPadrao, true};
            return entrada.gravar(dados).situacao == TResultadoEntrada::Gravada ? 1 : 0;
        },
        [plate, cupom](const QSqlDatabase &database) {
            run(database, "DELETE FROM movimentos WHERE Placa = ? AND Saida IS NULL", {plate});
            run(database, "UPDATE configuracoes SET NumeroCupom = ?", {cupom});
        });

    const QString palavra = scalar(databases.indexed, "SELECT SUBSTRING_INDEX(Descricao, ' ', 1) AS w FROM movimentos "
                                                      "WHERE Descricao <> '' GROUP BY w ORDER BY COUNT(*) DESC LIMIT 1")
                                .toString();
    const std::pair<const char *, QString> textos[] = {
        {"first_words", QString()}, {"first_word_prefix", palavra.left(2)}, {"second_word", palavra + QStringLiteral(" ")
                                                                                          + QStringLiteral("A")}};
    for (const auto &[name, texto] : textos) {
        registra(std::string("description_suggestions/") + name, [texto = texto](const QSqlDatabase &database) -> qint64 {
            return SugestoesDescricao(database).sugerir(texto, true).size();
        });
    }
    // The same words grouped over the whole history, for comparison with the recent window.
    registerSideBySide("description_suggestions_whole_history/first_words",
                       lookup(QStringLiteral("SELECT SUBSTRING_INDEX(Descricao, ' ', 1) AS Palavra, COUNT(*) AS Qtde "
                                             "FROM movimentos WHERE Descricao <> '' GROUP BY Palavra "
                                             "ORDER BY Qtde DESC LIMIT 10"),
                              {}),
                       databases);
}

// Thrown by the checkout's last step so that its transaction rolls back: the history stays as
// it was for the next run and for the other database.
struct Desfeito
{
};

// The exit of a plate in the yard as the desk runs it: the preparation (stay, service order,
// agreement, subscriber, table, voucher, clock, price) and the whole closing step, every
// statement up to the step `ate` (the receipt row, or the audit trail's lines after it), then
// rolled back instead of committed.
Operation saida(const QString &placa, int idConvenio = 0, const QString &ate = QStringLiteral("recibo"))
{
    return [placa, idConvenio, ate](const QSqlDatabase &database) -> qint64 {
        TPagamento pagamento;
        if (!TPreparacaoSaida(database).Preparar(placa, idConvenio, 0, pagamento))
            throw TVException(QStringLiteral("history_bench: no open stay for ") + placa);
        TFechamentoPagamento::Entrada entrada;
        entrada.ValorInformado = pagamento.valorDevido().toString();
        entrada.Detalhe = TDetalhePagamento::Montar(pagamento).Texto;
        entrada.IdUsuario = 1;
        TFechamentoPagamento fechamento(database);
        fechamento.DefinirObservador([ate](const QString &etapa) {
            if (etapa == ate)
                throw Desfeito();
        });
        try {
            fechamento.Fechar(pagamento, entrada);
        } catch (const Desfeito &) {
        }
        return 1;
    };
}

// The server's own time of single runs of an operation, its mean and 95th percentile over `runs`
// runs: after each run, the statements the session's profile recorded since the run before (by
// their query numbers; a run of the checkout is some 25 statements, within the profile's
// history of 100).
struct ServerTimes
{
    double mean = 0;
    double p95 = 0;
};

ServerTimes serverMicrosecondsPerRun(const QSqlDatabase &database, const Operation &operation, int runs)
{
    run(database, QStringLiteral("SET SESSION profiling=1, profiling_history_size=100"));
    qint64 visto = 0;
    const auto novos = [&database, &visto] {
        QSqlQuery profiles = run(database, QStringLiteral("SHOW PROFILES"));
        double seconds = 0;
        qint64 ultimo = visto;
        while (profiles.next()) {
            const qint64 id = profiles.value(0).toLongLong();
            const QString sql = profiles.value(2).toString();
            if (id > visto && !sql.startsWith(QLatin1String("SET ")) && !sql.startsWith(QLatin1String("SHOW ")))
                seconds += profiles.value(1).toDouble();
            ultimo = std::max(ultimo, id);
        }
        visto = ultimo;
        return seconds * 1e6;
    };
    novos();
    std::vector<double> amostras;
    for (int i = 0; i < runs; ++i) {
        operation(database);
        amostras.push_back(novos());
    }
    run(database, QStringLiteral("SET SESSION profiling=0"));
    std::sort(amostras.begin(), amostras.end());
    ServerTimes times;
    for (double amostra : amostras)
        times.mean += amostra / double(amostras.size());
    times.p95 = amostras[std::min<std::size_t>(amostras.size() - 1, std::size_t(0.95 * double(amostras.size())))];
    return times;
}

void registerCheckout(const Picks &p, const Databases &databases)
{
    // The first rows' tables price only a first hour; with a further hour at the same price
    // every stay in the yard has an amount due, so the checkout writes its cash entry too.
    for (const QSqlDatabase &database : {databases.indexed, databases.plain})
        run(database, QStringLiteral("UPDATE tipos_veiculos SET ValorHoraAdicional=ValorHora WHERE ValorHoraAdicional=0"));
    const Operation operacao = saida(p.insidePlate);
    const std::pair<const char *, QSqlDatabase> sides[] = {{"indexed", databases.indexed}, {"no_index", databases.plain}};
    for (const auto &[side, database] : sides) {
        benchmark::RegisterBenchmark((std::string("exit_and_checkout/inside/") + side).c_str(),
                                     [operacao, database = database](benchmark::State &state) {
                                         for (auto _ : state)
                                             operacao(database);
                                         const ServerTimes servidor = serverMicrosecondsPerRun(database, operacao, 100);
                                         state.counters["server_us"] = servidor.mean;
                                         state.counters["server_p95_us"] = servidor.p95;
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
}

// What the audit trail adds to a checkout, side by side on the indexed history: an exit with a
// percentage agreement (whose closing writes an agreement line and a below-the-table line) run
// up to its receipt and up to its audit lines, and one audit line written alone in a
// transaction rolled back.
void registerAudit(const Picks &p, const Databases &databases)
{
    const QSqlDatabase database = databases.indexed;
    run(database, QStringLiteral("INSERT INTO convenios (Descricao, Tipo, DescontoPercentual, _active) SELECT 'BENCH 10%', "
                                 "'DESCONTO_PERCENTUAL', 10, 'Y' FROM DUAL WHERE NOT EXISTS "
                                 "(SELECT 1 FROM convenios WHERE Descricao='BENCH 10%')"));
    const int convenio = scalar(database, "SELECT id FROM convenios WHERE Descricao='BENCH 10%' LIMIT 1").toInt();
    const auto registra = [database](const char *nome, const Operation &operacao) {
        benchmark::RegisterBenchmark(nome, [operacao, database](benchmark::State &state) {
            for (auto _ : state)
                operacao(database);
            const ServerTimes servidor = serverMicrosecondsPerRun(database, operacao, 100);
            state.counters["server_us"] = servidor.mean;
            state.counters["server_p95_us"] = servidor.p95;
        })->Unit(benchmark::kMicrosecond)->UseRealTime();
    };
    registra("checkout_audit/agreement_exit/without_audit_lines", saida(p.insidePlate, convenio, QStringLiteral("recibo")));
    registra("checkout_audit/agreement_exit/with_audit_lines", saida(p.insidePlate, convenio, QStringLiteral("auditoria")));
    registra("checkout_audit/one_line_alone", [](const QSqlDatabase &db) -> qint64 {
        EventoAuditoria evento;
        evento.tipo = QString::fromLatin1(TipoAuditoria::ConvenioAplicado);
        evento.idUsuario = 1;
        evento.usuario = QStringLiteral("BENCH");
        evento.tabela = QStringLiteral("movimentos");
        evento.referencia = 1;
        evento.descricao = QStringLiteral("#1 BENCH 10%");
        evento.valor = Money::fromUnits(2);
        Sql::Transaction desfeita(db);
        TrilhaAuditoria::registra(db, evento);
        return 1;
    });
}

// Takes the program's own flags out of the arguments; Google Benchmark reads the rest.
struct Flags
{
    bool refill = false;
    qint64 stays = 0;
};

Flags takeFlags(int &argc, char **argv)
{
    Flags flags;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--refill") == 0)
            flags.refill = true;
        else if (std::strncmp(argv[i], "--stays=", 8) == 0)
            flags.stays = QByteArray(argv[i] + 8).toLongLong();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return flags;
}

} // namespace

// The charts as the desk reads them (one grouped query each) beside the form with one query per
// band (8 entry-hour bands, 13 length bands), and the yard statistics.
void registerCharts(const Databases &databases)
{
    const auto fatias = [](QList<FatiaGrafico> (*leitura)(const QSqlDatabase &)) -> Operation {
        return [leitura](const QSqlDatabase &database) { return qint64(leitura(database).size()); };
    };
    registerSideBySide("chart_vehicle_types/grouped", fatias(&DadosGraficos::tiposVeiculo), databases);
    registerSideBySide("chart_entry_hours/grouped", fatias(&DadosGraficos::horarios), databases);
    registerSideBySide("chart_lengths/grouped", fatias(&DadosGraficos::permanencias), databases);
    registerSideBySide("chart_revenue/grouped", fatias(&DadosGraficos::faturamento), databases);
    registerSideBySide("yard_statistics",
                       [](const QSqlDatabase &database) { return qint64(EstatisticasPatio::carrega(database).size()); },
                       databases);

    // One count per band, each scanning the finished stays.
    const auto porFaixa = [](const QString &sql, const QList<std::pair<QString, QString>> &faixas) -> Operation {
        return [sql, faixas](const QSqlDatabase &database) {
            qint64 bandas = 0;
            for (const auto &[de, ate] : faixas) {
                QSqlQuery query = run(database, sql, {de, ate});
                if (query.next() && query.value(0).toLongLong() > 0)
                    ++bandas;
            }
            return bandas;
        };
    };
    QList<std::pair<QString, QString>> horas;
    for (int inicio = 21; inicio >= 0; inicio -= 3)
        horas.append({QStringLiteral("%1:00:00").arg(inicio, 2, 10, QLatin1Char('0')),
                      QStringLiteral("%1:59:59").arg(inicio + 2, 2, 10, QLatin1Char('0'))});
    registerSideBySide("chart_entry_hours/eight_queries",
                       porFaixa(QStringLiteral("SELECT COUNT(id) AS Contagem FROM movimentos WHERE NOT ISNULL(Saida) AND "
                                               "TIME_FORMAT(Entrada, '%H:%i:%s') >= STR_TO_DATE(?, '%H:%i:%s') AND "
                                               "TIME_FORMAT(Entrada, '%H:%i:%s') <= STR_TO_DATE(?, '%H:%i:%s')"),
                                horas),
                       databases);
    QList<std::pair<QString, QString>> duracoes{{QStringLiteral("00:00:00"), QStringLiteral("00:30:00")},
                                               {QStringLiteral("00:30:00"), QStringLiteral("01:00:00")}};
    for (int hora = 1; hora < 12; ++hora)
        duracoes.append({QStringLiteral("%1:00:00").arg(hora, 2, 10, QLatin1Char('0')),
                         QStringLiteral("%1:00:00").arg(hora + 1, 2, 10, QLatin1Char('0'))});
    registerSideBySide("chart_lengths/thirteen_queries",
                       porFaixa(QStringLiteral("SELECT COUNT(id) AS Contagem FROM movimentos WHERE NOT ISNULL(Saida) AND "
                                               "TIMEDIFF(Saida, Entrada) > ? AND TIMEDIFF(Saida, Entrada) <= ?"),
                                duracoes),
                       databases);
}

// A report's filter over the whole days from `de` to `ate`.
template <class Filtro>
Filtro comPeriodo(const QDate &de, const QDate &ate)
{
    Filtro filtro;
    filtro.de = de;
    filtro.ate = ate;
    return filtro;
}

// The entries of the cash report's boxes.
qint64 lancamentos(const RelatorioCaixa::Resultado &resultado)
{
    qint64 total = 0;
    for (const RelatorioCaixa::Caixa &caixa : resultado.caixas)
        total += caixa.lancamentos.size();
    return total;
}

// The query side of every report as its window runs it (the operation, without the document),
// over one month and over one year of the history: the last full calendar year, and the month
// two months before the newest exit, so that the month lies wholly inside the history and its
// agreements are partly billed. Reports without a period run once over the whole history.
void registerReports(const Databases &databases)
{
    const QDate fim = scalar(databases.indexed, QStringLiteral("SELECT MAX(Saida) FROM movimentos")).toDate();
    const QDate mes = QDate(fim.year(), fim.month(), 1).addMonths(-2);
    struct Periodo
    {
        const char *nome;
        QDate de, ate;
    };
    const Periodo periodos[] = {{"month", mes, mes.addMonths(1).addDays(-1)},
                                {"year", QDate(fim.year() - 1, 1, 1), QDate(fim.year() - 1, 12, 31)}};
    say(QStringLiteral("reports over %1 to %2 and %3 to %4")
            .arg(periodos[0].de.toString(Qt::ISODate), periodos[0].ate.toString(Qt::ISODate),
                 periodos[1].de.toString(Qt::ISODate), periodos[1].ate.toString(Qt::ISODate)));

    for (const Periodo &periodo : periodos) {
        const std::string sufixo = std::string("/") + periodo.nome;
        const QDate de = periodo.de;
        const QDate ate = periodo.ate;

        // By entry, with the notes and the labels: the costlier form.
        registerSideBySide("report_movements" + sufixo, [de, ate](const QSqlDatabase &database) -> qint64 {
            FiltroMovimento filtro = comPeriodo<FiltroMovimento>(de, ate);
            filtro.mostrarAnotacoes = true;
            filtro.mostrarEtiquetas = true;
            return RelatorioMovimento::consulta(database, filtro).linhas.size();
        }, databases);
        registerSideBySide("report_movements_by_exit" + sufixo, [de, ate](const QSqlDatabase &database) -> qint64 {
            FiltroMovimento filtro = comPeriodo<FiltroMovimento>(de, ate);
            filtro.referencia = FiltroMovimento::Saida;
            return RelatorioMovimento::consulta(database, filtro).linhas.size();
        }, databases);
        registerSideBySide("report_movements_per_day" + sufixo, [de, ate](const QSqlDatabase &database) -> qint64 {
            return RelatorioMovimentoPorDia::consulta(database, comPeriodo<FiltroMovimentoPorDia>(de, ate)).size();
        }, databases);
        registerSideBySide("report_agreements" + sufixo, [de, ate](const QSqlDatabase &database) -> qint64 {
            return RelatorioConvenios(database).consulta(comPeriodo<RelatorioConvenios::Filtro>(de, ate)).linhas.size();
        }, databases);
        registerSideBySide("report_services" + sufixo, [de, ate](const QSqlDatabase &database) -> qint64 {
            return RelatorioServicos(database).consulta(comPeriodo<RelatorioServicos::Filtro>(de, ate)).ordens.size();
        }, databases);
        registerSideBySide("report_cash_closed_analytic" + sufixo, [de, ate](const QSqlDatabase &database) -> qint64 {
            RelatorioCaixa::Filtro filtro = comPeriodo<RelatorioCaixa::Filtro>(de, ate);
            filtro.encerrados = true;
            filtro.analitico = true;
            return lancamentos(RelatorioCaixa(database).consulta(filtro));
        }, databases);
    }

    // The fee payments report is of one month.
    registerSideBySide("report_subscriber_payments/month", [mes](const QSqlDatabase &database) -> qint64 {
        return RelatorioPagamentosMensalistas(database).consulta({mes, 0}).linhas.size();
    }, databases);
    // The agreement stays not billed yet, whenever they left: the usual question before billing.
    registerSideBySide("report_agreements/unbilled", [](const QSqlDatabase &database) -> qint64 {
        RelatorioConvenios::Filtro filtro;
        filtro.somenteNaoFaturados = true;
        return RelatorioConvenios(database).consulta(filtro).linhas.size();
    }, databases);
    registerSideBySide("report_cash_open_analytic", [](const QSqlDatabase &database) -> qint64 {
        RelatorioCaixa::Filtro filtro;
        filtro.analitico = true;
        return lancamentos(RelatorioCaixa(database).consulta(filtro));
    }, databases);
    // Every subscriber with postings and vehicles, and the overview's two parts (three years of
    // months and this year's hours; the subscribers' figures and rankings).
    registerSideBySide("report_subscribers/all", [](const QSqlDatabase &database) -> qint64 {
        RelatorioMensalistas::Filtros filtros;
        filtros.mostrarPagamentos = true;
        filtros.mostrarVeiculos = true;
        return RelatorioMensalistas::gera(database, filtros).linhas.size();
    }, databases);
    registerSideBySide("report_overview/movements", [](const QSqlDatabase &database) -> qint64 {
        return SituacaoGeral::gera(database, {true, false}).horas.size();
    }, databases);
    registerSideBySide("report_overview/subscribers", [](const QSqlDatabase &database) -> qint64 {
        return SituacaoGeral::gera(database, {false, true}).maisAntigos.size();
    }, databases);
}

int main(int argc, char **argv)
{
    const Flags flags = takeFlags(argc, argv);
    // As the desk does: the stays' times are converted with the zone read once.
    FusoHorario::fixaDoSistema();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    try {
        HistoryFiller::Options options;
        if (flags.stays > 0)
            options.closedStays = flags.stays;
        BenchServer server(benchFolder());
        const Marker marker = ensureHistory(server, options, flags.refill);
        benchmark::AddCustomContext("history", marker.sizes.toStdString());
        benchmark::AddCustomContext("history_fill_seconds", QString::number(marker.fillMilliseconds / 1000.0, 'f', 1).toStdString());
        benchmark::AddCustomContext("history_copy_seconds", QString::number(marker.copyMilliseconds / 1000.0, 'f', 1).toStdString());

        const auto indexed = server.connect(QLatin1String(IndexedDatabase));
        const auto plain = server.connect(QLatin1String(PlainDatabase));
        const Databases databases{indexed->database(), plain->database()};
        warm(databases.indexed);
        warm(databases.plain);
        const Picks picks = pick(databases.indexed);
        registerLookups(picks, databases);
        registerEntry(picks, databases);
        registerCheckout(picks, databases);
        registerAudit(picks, databases);
        registerCharts(databases);
        registerReports(databases);
        benchmark::RunSpecifiedBenchmarks();
        // The registered benchmarks hold the connections; they go before the connections close.
        benchmark::ClearRegisteredBenchmarks();
        benchmark::Shutdown();
    } catch (const TVException &error) {
        say(error.message());
        return 1;
    } catch (const std::exception &error) {
        say(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    return 0;
}
