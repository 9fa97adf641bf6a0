#include "bench/history_filler.h"

#include "common/money.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "schema/database_schema.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"

#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int LastTicketNumber = 9998;
constexpr qint64 SecondsPerDay = 86400;
constexpr qint64 SecondsPerShift = 8 * 3600;
constexpr qint64 FirstShiftStart = 6 * 3600;
// Stays shorter than this fall within the courtesy of every table and pay nothing.
constexpr int CourtesyMinutes = 10;

// splitmix64's finaliser: the traits of a plate or a subscriber depend on its number and the
// seed only, not on the order in which the rows are made.
quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

quint64 trait(quint64 number, quint32 seed, quint64 kind)
{
    return mix(number ^ (quint64(seed) << 32) ^ (kind << 56));
}

// Wall-clock times as seconds since 1970-01-01 00:00:00, without time zones: the history is
// written in the server's local time, and arithmetic on it never meets a change of clock.
qint64 wallSeconds(const QDateTime &time)
{
    return (time.date().toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * SecondsPerDay
         + time.time().msecsSinceStartOfDay() / 1000;
}

// "yyyy-mm-dd hh:nn:ss" of wall seconds; millions are written, so without QDateTime.
QString sqlDateTime(qint64 seconds)
{
    const qint64 days = seconds / SecondsPerDay;
    const qint64 rest = seconds % SecondsPerDay;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                                     unsigned(date.month()), unsigned(date.day()), int(rest / 3600),
                                     int(rest / 60 % 60), int(rest % 60));
    return QString::fromLatin1(text, length);
}

// The stay time as the desk shows it: hours and minutes, "02:05", "27:40".
QString hoursAndMinutes(qint64 minutes)
{
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%02d:%02d", int(minutes / 60), int(minutes % 60));
    return QString::fromLatin1(text, length);
}

QString ticketText(int number)
{
    char text[8];
    const int length = std::snprintf(text, sizeof text, "%04d", number);
    return QString::fromLatin1(text, length);
}

QString digits(quint64 value, int count)
{
    QString text = QString::number(value % 100000000000000ULL);
    return text.rightJustified(count, '0').right(count);
}

void execute(const QSqlDatabase &database, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(database);
    if (values.isEmpty()) {
        Sql::exec(query, sql);
        return;
    }
    Sql::prepare(query, sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    Sql::exec(query);
}

// A transaction that commits every so many rows, so that none grows without end while a fill
// runs. Rolled back when dropped unfinished (a failed fill).
class Transaction
{
public:
    explicit Transaction(QSqlDatabase database) : m_database(std::move(database)) { begin(); }
    ~Transaction()
    {
        if (m_open)
            m_database.rollback();
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void wrote(qint64 rows)
    {
        m_rows += rows;
        if (m_rows >= RowsPerCommit) {
            finish();
            begin();
        }
    }
    void finish()
    {
        if (!m_database.commit())
            Sql::raise(m_database.lastError(), QStringLiteral("COMMIT"));
        m_open = false;
        m_rows = 0;
    }

private:
    static constexpr qint64 RowsPerCommit = 50000;

    void begin()
    {
        if (!m_database.transaction())
            Sql::raise(m_database.lastError(), QStringLiteral("START TRANSACTION"));
        m_open = true;
    }

    QSqlDatabase m_database;
    qint64 m_rows = 0;
    bool m_open = false;
};

// The rows of one table, many at a time: "INSERT INTO t (a, b) VALUES (?, ?), (?, ?), ...",
// prepared once for a full batch and run again with each batch's values.
class BulkInsert
{
public:
    BulkInsert(const QSqlDatabase &database, Transaction &transaction, const QString &table, const QStringList &columns)
        : m_database(database), m_transaction(transaction), m_table(table), m_columns(columns),
          // The protocol numbers a statement's placeholders in 16 bits.
          m_rowsPerStatement(std::max<int>(1, std::min<int>(4000, 60000 / int(columns.size()))))
    {
        m_values.reserve(m_rowsPerStatement * columns.size());
    }

    // One row's values in the order of the columns; an invalid QVariant writes NULL.
    void add(std::initializer_list<QVariant> row)
    {
        Q_ASSERT(qsizetype(row.size()) == m_columns.size());
        for (const QVariant &value : row)
            m_values.append(value);
        if (m_values.size() == m_rowsPerStatement * m_columns.size()) {
            if (!m_full) {
                m_full.emplace(m_database);
                Sql::prepare(*m_full, statement(m_rowsPerStatement));
            }
            write(*m_full);
        }
    }

    // Writes the rows of a last, partial batch.
    void finish()
    {
        if (m_values.isEmpty())
            return;
        QSqlQuery query(m_database);
        Sql::prepare(query, statement(int(m_values.size() / m_columns.size())));
        write(query);
    }

    qint64 rows() const { return m_rows; }

private:
    QString statement(int rows) const
    {
        const QString row = '(' + QStringList(m_columns.size(), QStringLiteral("?")).join(',') + ')';
        QStringList rowList(rows, row);
        return "INSERT INTO `" + m_table + "` (" + m_columns.join(", ") + ") VALUES " + rowList.join(',');
    }

    void write(QSqlQuery &query)
    {
        for (qsizetype i = 0; i < m_values.size(); ++i)
            query.bindValue(int(i), m_values.at(i));
        Sql::exec(query);
        const qint64 rows = m_values.size() / m_columns.size();
        m_rows += rows;
        m_transaction.wrote(rows);
        m_values.clear();
    }

    QSqlDatabase m_database;
    Transaction &m_transaction;
    QString m_table;
    QStringList m_columns;
    int m_rowsPerStatement;
    QVariantList m_values;
    std::optional<QSqlQuery> m_full;
    qint64 m_rows = 0;
};

// Which plate comes next: plate r (0 the most frequent) is drawn with a weight of
// 1 / (r + k), a Zipf-like law. With 60,000 plates and k = 100 the most frequent plate makes
// about 0.16% of the stays (some 1,500 in a million, a regular coming once or twice a day for
// three years), the median plate about 5 and the rarest 2 or 3.
class PlateFrequency
{
public:
    explicit PlateFrequency(int plates) : m_cumulative(std::size_t(plates))
    {
        const double k = std::max(1, plates / 600);
        double sum = 0;
        for (int r = 0; r < plates; ++r) {
            sum += 1.0 / (r + k);
            m_cumulative[std::size_t(r)] = sum;
        }
    }

    int draw(QRandomGenerator &random) const
    {
        const double u = random.generateDouble() * m_cumulative.back();
        const auto found = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), u);
        return int(std::min<std::ptrdiff_t>(found - m_cumulative.begin(), std::ptrdiff_t(m_cumulative.size()) - 1));
    }

private:
    std::vector<double> m_cumulative;
};

// A plate's vehicle: its type (the ids of the first rows: 1 bicycle, 2 car, 3 motorcycle,
// 4 pickup) and the description the desk would have typed.
struct Vehicle
{
    int type = 2;
    QString description;
};

Vehicle vehicleOf(int plateIndex, quint32 seed)
{
    static const char *const cars[] = {"GOL", "ONIX", "HB20", "UNO", "PALIO", "CIVIC", "COROLLA", "SANDERO",
                                       "KA", "CELTA", "FOX", "ARGO", "KWID", "CRUZE", "FIT", "POLO"};
    static const char *const motorcycles[] = {"CG 160", "BIZ", "FAZER", "XRE", "NMAX", "POP"};
    static const char *const pickups[] = {"HILUX", "S10", "RANGER", "STRADA", "TORO", "AMAROK"};
    static const char *const bicycles[] = {"CALOI", "MONARK", "SPEED"};
    static const char *const colours[] = {"PRATA", "PRETO", "BRANCO", "CINZA", "VERMELHO", "AZUL"};
    const quint64 h = trait(quint64(plateIndex), seed, 1);
    const int share = int(h % 100);
    Vehicle vehicle;
    const char *model = nullptr;
    const quint64 pick = h >> 8;
    if (share < 75) {
        vehicle.type = 2;
        model = cars[pick % std::size(cars)];
    } else if (share < 90) {
        vehicle.type = 3;
        model = motorcycles[pick % std::size(motorcycles)];
    } else if (share < 98) {
        vehicle.type = 4;
        model = pickups[pick % std::size(pickups)];
    } else {
        vehicle.type = 1;
        model = bicycles[pick % std::size(bicycles)];
    }
    vehicle.description =
        QString::fromLatin1(model) + ' ' + QString::fromLatin1(colours[(pick >> 16) % std::size(colours)]);
    return vehicle;
}

// Minutes of a closed stay: drop-offs within the courtesy, errands, a working day, a night,
// now and then a few days.
int stayMinutes(QRandomGenerator &random)
{
    const int share = int(random.bounded(100));
    if (share < 8)
        return 1 + int(random.bounded(CourtesyMinutes - 1));
    if (share < 68)
        return CourtesyMinutes + int(random.bounded(231));
    if (share < 93)
        return 240 + int(random.bounded(481));
    if (share < 99)
        return 720 + int(random.bounded(721));
    return 1440 + int(random.bounded(4 * 1440));
}

// Payment methods of paid stays: cash most of all, then cards and PIX.
int paymentMethod(QRandomGenerator &random)
{
    const int share = int(random.bounded(100));
    return share < 55 ? 1 : share < 70 ? 3 : share < 90 ? 4 : 5;
}

struct Plan
{
    const char *name;
    qint64 fee; // whole units
    int spots;
};

constexpr Plan Plans[] = {
    {"MENSAL INTEGRAL", 250, 1},
    {"MENSAL DIURNO", 180, 1},
    {"MENSAL NOTURNO", 150, 1},
    {"FROTA DUAS VAGAS", 400, 2},
};
constexpr int FleetPlan = 3; // index in Plans of the plan of subscribers with two vehicles

// Partners whose customers have part of their stay paid: the agreement takes the first hour,
// the customer pays the rest at the desk.
constexpr const char *Agreements[] = {"SUPERMERCADO CENTRAL", "CLINICA SAO LUCAS", "HOTEL PLAZA", "CINEMA SHOPPING"};
constexpr int AgreementPercent = 6;   // of the paid stays
constexpr int BilledAfterDays = 60;   // agreement stays older than this are billed

struct Service
{
    const char *name;
    qint64 price; // whole units, per size when sized
    bool sized;
};

constexpr Service Services[] = {
    {"LAVAGEM SIMPLES", 30, false},
    {"LAVAGEM COMPLETA", 60, false},
    {"ENCERAMENTO", 40, true},
    {"HIGIENIZACAO INTERNA", 120, false},
};
constexpr int ServiceOrderEvery = 40; // closed stays per service order, on average

// A vehicle type's rates as the first rows set them.
struct Rates
{
    QString name;
    Money hour;
    Money day;
};

// The price of a stay the simple way: whole hours started, at most one daily rate a day.
Money priceOf(const Rates &rates, qint64 minutes, QString *statement)
{
    if (minutes < CourtesyMinutes) {
        *statement = QStringLiteral("Cortesia ate %1 minutos\r\n").arg(CourtesyMinutes);
        return Money();
    }
    const qint64 days = minutes / 1440;
    const qint64 hours = (minutes % 1440 + 59) / 60;
    const Money rest = std::min(rates.hour * hours, rates.day);
    statement->clear();
    if (days > 0)
        *statement += QStringLiteral("Diarias: %1\r\n").arg(days);
    if (hours > 0)
        *statement += QStringLiteral("Horas: %1\r\n").arg(hours);
    return rates.day * days + rest;
}

// The operator on duty at a moment and the end of that shift: three shifts a day (06-14,
// 14-22, 22-06), taken by the operators in turn.
struct Shift
{
    int user;
    qint64 end;
};

Shift shiftAt(qint64 moment, const std::vector<int> &operators)
{
    const qint64 number = (moment - FirstShiftStart) / SecondsPerShift;
    return {operators[std::size_t(number % qint64(operators.size()))], (number + 1) * SecondsPerShift + FirstShiftStart};
}

void check(bool condition, const char *what)
{
    if (!condition)
        throw std::invalid_argument(std::string("HistoryFiller: ") + what);
}

class Fill
{
public:
    Fill(const HistoryFiller::Options &options, const QSqlDatabase &database,
         const std::function<void(const QString &)> &progress)
        : m_options(options), m_database(database), m_progress(progress), m_random(options.seed)
    {
    }

    HistoryFiller::Summary run();

private:
    void say(const QString &line)
    {
        if (m_progress)
            m_progress(QStringLiteral("%1 (%2 s)").arg(line).arg(m_clock.elapsed() / 1000.0, 0, 'f', 1));
    }
    void requireEmptyDatabase();
    void createTables();
    void readFirstRows();
    void fillRegisters();
    void fillSubscribers();
    void fillStays();
    void leaveNewestCashOpen();
    void createIndexes();

    const HistoryFiller::Options &m_options;
    QSqlDatabase m_database;
    const std::function<void(const QString &)> &m_progress;
    QRandomGenerator m_random;
    QElapsedTimer m_clock;
    HistoryFiller::Summary m_summary;
    qint64 m_end = 0;  // the server's NOW() in wall seconds
    std::vector<Rates> m_rates;  // by vehicle type id
    std::vector<int> m_operators;
    std::vector<QString> m_plates;
    std::vector<Vehicle> m_vehicles;
    std::vector<int> m_subscriberOfPlate; // subscriber id by plate index, 0 for none
    std::vector<int> m_planOfSubscriber;  // index in Plans by subscriber id
    int m_lastTicket = 0;
};

HistoryFiller::Summary Fill::run()
{
    const HistoryFiller::Options &o = m_options;
    check(o.closedStays >= 0, "closedStays must not be negative");
    check(o.openStays >= 0 && o.openStays <= LastTicketNumber, "openStays must lie in 0..9998");
    check(o.distinctPlates >= 1 && o.distinctPlates >= o.openStays, "distinctPlates must be at least openStays and 1");
    check(o.subscribers >= 0 && o.postingsPerSubscriber >= 0 && o.openCashEntries >= 0, "sizes must not be negative");
    check(o.cashUsers >= 1 && o.cashUsers <= 5, "cashUsers must lie in 1..5");
    check(o.years >= 1, "years must be at least 1");
    m_clock.start();

    requireEmptyDatabase();
    execute(m_database, QStringLiteral("SET SESSION unique_checks=0, foreign_key_checks=0"));
    {
        QSqlQuery query(m_database);
        Sql::exec(query, QStringLiteral("SELECT NOW()"));
        query.next();
        m_summary.end = query.value(0).toDateTime();
        m_end = wallSeconds(m_summary.end);
    }
    createTables();
    readFirstRows();
    fillRegisters();
    fillSubscribers();
    fillStays();
    leaveNewestCashOpen();
    execute(m_database,
         QStringLiteral("UPDATE configuracoes SET VersaoBanco=?, NumeroCupom=?, UltimoFechamentoCaixa="
                        "(SELECT MAX(Fechamento) FROM caixa)"),
         {DatabaseSchema::CurrentVersion, m_lastTicket});
    if (o.secondaryIndexes)
        createIndexes();
    execute(m_database, QStringLiteral("SET SESSION unique_checks=1, foreign_key_checks=1"));
    m_summary.milliseconds = m_clock.elapsed();
    return m_summary;
}

void Fill::requireEmptyDatabase()
{
    QSqlQuery query(m_database);
    Sql::exec(query, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()"));
    if (!query.next() || query.value(0).toInt() != 0)
        throw std::runtime_error("HistoryFiller: the database " + m_database.databaseName().toStdString()
                                 + " already holds tables");
}

// The tables of the current form, their indexes left for later, with the first rows.
void Fill::createTables()
{
    for (TableDefinition table : DatabaseSchema::tables(DatabaseSchema::CurrentVersion)) {
        table.indexes.clear();
        execute(m_database, table.createStatement());
        QString error;
        if (!SqlStatement::executeAll(FirstRows::forTable(table.name), m_database, &error))
            throw DatabaseException(error, 0);
    }
    say(QStringLiteral("tables and first rows"));
}

void Fill::readFirstRows()
{
    QSqlQuery query(m_database);
    Sql::exec(query, QStringLiteral("SELECT id, Descricao, ValorHora, ValorDiaria FROM tipos_veiculos ORDER BY id"));
    while (query.next()) {
        const auto id = std::size_t(query.value(0).toInt());
        m_rates.resize(std::max(m_rates.size(), id + 1));
        m_rates[id] = {query.value(1).toString(), Money::fromSqlValue(query.value(2)), Money::fromSqlValue(query.value(3))};
    }
    if (m_rates.size() < 5)
        throw std::runtime_error("HistoryFiller: the first rows lack the vehicle types 1 to 4");
}

// Operators, labels, plans, plate notes and vouchers.
void Fill::fillRegisters()
{
    const QString operatorSql = QStringLiteral("INSERT INTO usuarios (Usuario, Nome, Senha) VALUES (?, ?, PASSWORD(?))");
    for (int n = 1; n <= 4; ++n) {
        const QString name = QStringLiteral("OPERADOR%1").arg(n);
        execute(m_database, operatorSql, {name, name, name});
    }
    {
        QSqlQuery query(m_database);
        Sql::exec(query, QStringLiteral("SELECT id FROM usuarios WHERE PermissaoAdministrador=\"N\" ORDER BY id"));
        while (query.next())
            m_operators.push_back(query.value(0).toInt());
    }
    Transaction transaction(m_database);
    BulkInsert labels(m_database, transaction, "etiquetas", {"id", "Descricao", "Cor"});
    labels.add({1, QStringLiteral("LAVAR"), 16711680});
    labels.add({2, QStringLiteral("VIP"), 255});
    labels.add({3, QStringLiteral("CHAVE NO CARRO"), 32768});
    labels.finish();

    BulkInsert agreements(m_database, transaction, "convenios", {"id", "Descricao", "Cobranca", "Tipo", "IdTabela"});
    for (int a = 0; a < int(std::size(Agreements)); ++a)
        agreements.add({a + 1, QString::fromLatin1(Agreements[a]), QStringLiteral("CLIENTE"), QStringLiteral("TABELA"), 0});
    agreements.finish();

    BulkInsert services(m_database, transaction, "tipos_servicos", {"id", "Descricao", "Valor", "PorTamanho"});
    for (int v = 0; v < int(std::size(Services)); ++v)
        services.add({v + 1, QString::fromLatin1(Services[v].name), Money::fromUnits(Services[v].price).toSqlValue(),
                      Services[v].sized ? QStringLiteral("Y") : QStringLiteral("N")});
    services.finish();

    BulkInsert plans(m_database, transaction, "planos", {"id", "Descricao", "ValorMensal", "Vagas"});
    for (int p = 0; p < int(std::size(Plans)); ++p)
        plans.add({p + 1, QString::fromLatin1(Plans[p].name), Money::fromUnits(Plans[p].fee).toSqlValue(), Plans[p].spots});
    plans.finish();

    m_plates.reserve(std::size_t(m_options.distinctPlates));
    m_vehicles.reserve(std::size_t(m_options.distinctPlates));
    for (int p = 0; p < m_options.distinctPlates; ++p) {
        m_plates.push_back(HistoryFiller::plate(p));
        m_vehicles.push_back(vehicleOf(p, m_options.seed));
    }

    // One plate in fifty has a note; one note in ten keeps the vehicle out.
    BulkInsert notes(m_database, transaction, "anotacoes", {"Placa", "Mensagem", "ImpedirEntrada", "ImprimirNoCupom"});
    for (int p = 0; p < m_options.distinctPlates; ++p) {
        const quint64 h = trait(quint64(p), m_options.seed, 2);
        if (h % 50 != 0)
            continue;
        const bool blocked = (h >> 8) % 10 == 0;
        notes.add({m_plates[std::size_t(p)],
                   blocked ? QStringLiteral("NAO PERMITIR ENTRADA - DEBITO") : QStringLiteral("CLIENTE PREFERENCIAL"),
                   blocked ? QStringLiteral("Y") : QStringLiteral("N"), QStringLiteral("N")});
    }
    notes.finish();

    // A voucher for every thirty plates that come; every other one bound to a plate.
    static const char Symbols[] = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    BulkInsert vouchers(m_database, transaction, "vouchers", {"Codigo", "Placa", "Descricao", "SaldoAtual", "ValorTotal"});
    const int voucherCount = std::max(1, m_options.distinctPlates / 30);
    for (int v = 0; v < voucherCount; ++v) {
        quint64 n = (quint64(v) * 1000003ULL + 777ULL) % 2176782336ULL; // 36^6 codes, one per v
        QString code(6, '0');
        for (int c = 5; c >= 0; --c, n /= 36)
            code[c] = QLatin1Char(Symbols[n % 36]);
        const int plateIndex = v * 3 + 2;
        const bool bound = v % 2 == 0 && plateIndex < m_options.distinctPlates;
        const qint64 balance = qint64(trait(quint64(v), m_options.seed, 3) % 200);
        vouchers.add({code, bound ? QVariant(m_plates[std::size_t(plateIndex)]) : QVariant(),
                      QStringLiteral("VOUCHER %1").arg(v + 1), Money::fromUnits(balance).toSqlValue(),
                      Money::fromUnits(balance + 50).toSqlValue()});
    }
    vouchers.finish();
    transaction.finish();
    m_summary.notes = notes.rows();
    m_summary.vouchers = vouchers.rows();
    say(QStringLiteral("registers: %1 plate notes, %2 vouchers").arg(notes.rows()).arg(vouchers.rows()));
}

// Subscribers, their vehicles and their monthly postings. Vehicle j takes plate 5j + 1 while
// there is one (so that subscribers are spread over frequent and rare plates), else a plate
// that never came to the lot.
void Fill::fillSubscribers()
{
    static const char *const firstNames[] = {"ANA", "JOAO", "MARIA", "JOSE", "PAULO", "CARLA", "LUCAS", "JULIANA",
                                             "MARCOS", "FERNANDA", "PEDRO", "PATRICIA", "RAFAEL", "ALINE",
                                             "BRUNO", "CAMILA", "DIEGO", "LETICIA", "RODRIGO", "VANESSA"};
    static const char *const surnames[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA",
                                           "ALVES", "PEREIRA", "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS",
                                           "CARVALHO", "ALMEIDA", "LOPES", "SOARES", "FERNANDES", "VIEIRA", "BARBOSA"};
    m_subscriberOfPlate.assign(std::size_t(m_options.distinctPlates), 0);
    m_planOfSubscriber.assign(std::size_t(m_options.subscribers) + 1, 0);
    const QDate endDate = m_summary.end.date();

    Transaction transaction(m_database);
    BulkInsert subscribers(m_database, transaction, "mensalistas",
                           {"id", "NomeCliente", "TipoPessoa", "Celular", "Email", "CpfCnpj", "IdPlano", "Validade"});
    BulkInsert vehicles(m_database, transaction, "mensalistas_veiculos", {"Placa", "IdMensalista", "IdTipoVeiculo", "Descricao"});
    BulkInsert postings(m_database, transaction, "mensalistas_pagamentos",
                        {"IdMensalista", "Historico", "DataVencimento", "DataPagamento", "ValorTotal", "ValorPago"});
    int vehicle = 0;
    for (int s = 1; s <= m_options.subscribers; ++s) {
        const quint64 h = trait(quint64(s), m_options.seed, 4);
        const int vehicleCount = s % 5 == 1 ? 2 : 1;
        const int plan = vehicleCount == 2 ? FleetPlan : int(h % FleetPlan);
        m_planOfSubscriber[std::size_t(s)] = plan;
        const bool company = (h >> 8) % 10 == 0;
        const QString name = company ? QStringLiteral("TRANSPORTES %1 LTDA").arg(QLatin1String(surnames[(h >> 12) % 20]))
                                     : QStringLiteral("%1 %2 %3")
                                           .arg(QLatin1String(firstNames[(h >> 12) % 20]),
                                                QLatin1String(surnames[(h >> 20) % 20]),
                                                QLatin1String(surnames[(h >> 28) % 20]));
        // One in twenty is past its validity.
        const QVariant validity = (h >> 36) % 20 == 0 ? QVariant(endDate.addDays(-30 - qint64((h >> 40) % 300)))
                                                       : QVariant();
        subscribers.add({s, name, company ? QStringLiteral("E") : QStringLiteral("P"),
                         QStringLiteral("119") + digits(h >> 4, 8),
                         (h >> 44) % 3 == 0 ? QVariant(QStringLiteral("cliente%1@example.com").arg(s)) : QVariant(),
                         digits(h, company ? 14 : 11), plan + 1, validity});
        for (int k = 0; k < vehicleCount; ++k, ++vehicle) {
            const int plateIndex = vehicle * 5 + 1 < m_options.distinctPlates ? vehicle * 5 + 1
                                                                              : m_options.distinctPlates + vehicle;
            if (plateIndex < m_options.distinctPlates)
                m_subscriberOfPlate[std::size_t(plateIndex)] = s;
            const Vehicle traits = plateIndex < m_options.distinctPlates ? m_vehicles[std::size_t(plateIndex)]
                                                                         : vehicleOf(plateIndex, m_options.seed);
            const QString plate = plateIndex < m_options.distinctPlates ? m_plates[std::size_t(plateIndex)]
                                                                        : HistoryFiller::plate(plateIndex);
            vehicles.add({plate, s, traits.type, traits.description});
        }
        // Monthly postings up to this month's due day; one subscriber in twelve has left the
        // last two due unpaid; postings not due yet are unpaid.
        const int dueDay = 1 + int((h >> 48) % 28);
        const bool late = (h >> 52) % 12 == 0;
        const QString fee = Money::fromUnits(Plans[plan].fee).toSqlValue().toString();
        const QDate lastDue(endDate.year(), endDate.month(), dueDay);
        for (int k = 0; k < m_options.postingsPerSubscriber; ++k) {
            const int monthsBack = m_options.postingsPerSubscriber - 1 - k;
            const QDate due = lastDue.addMonths(-monthsBack);
            const bool paid = due <= endDate && !(late && monthsBack < 2);
            postings.add({s, QStringLiteral("PGTO MENSAL ATE ") + due.addMonths(1).toString(QStringLiteral("dd/MM/yyyy")),
                          due, paid ? QVariant(due.addDays(-qint64((h >> 56) % 5))) : QVariant(), fee,
                          paid ? fee : QStringLiteral("0")});
        }
    }
    subscribers.finish();
    vehicles.finish();
    postings.finish();
    transaction.finish();
    m_summary.subscribers = subscribers.rows();
    m_summary.subscriberVehicles = vehicles.rows();
    m_summary.postings = postings.rows();
    say(QStringLiteral("subscribers: %1, %2 vehicles, %3 postings").arg(subscribers.rows()).arg(vehicles.rows()).arg(postings.rows()));
}

// The stays in order of entry (ids 1, 2, ...), spread evenly over the years up to ten minutes
// before the end; the newest ones are still in the yard. A quarter of the plates that belong to
// no subscriber stop coming at some point (a customer who moved away, a car that was sold), so
// that some plates with many stays have not been seen for a year or more. A plate is drawn
// again while it is inside or after it stopped coming; when a few draws find no other, a closed
// stay takes the last one anyway, an open stay looks on until it finds a plate that may come.
void Fill::fillStays()
{
    const qint64 total = m_options.closedStays + m_options.openStays;
    const qint64 first = wallSeconds(QDateTime(m_summary.end.date().addYears(-m_options.years), m_summary.end.time()));
    const qint64 last = m_end - 600;
    const double step = total > 0 ? double(last - first) / double(total) : 0;
    const PlateFrequency frequency(m_options.distinctPlates);
    const auto plates = std::size_t(m_options.distinctPlates);
    std::vector<qint64> insideUntil(plates, 0); // exit of the plate's last stay
    std::vector<bool> open(plates, false);
    std::vector<qint64> comesUntil(plates, m_end);
    for (std::size_t p = 0; p < plates; ++p) {
        const quint64 h = trait(p, m_options.seed, 5);
        if (m_subscriberOfPlate[p] == 0 && h % 4 == 0)
            comesUntil[p] = first + (last - first) * qint64(10 + (h >> 8) % 50) / 100;
    }
    const auto mayEnter = [&](int p, qint64 entry) {
        const auto i = std::size_t(p);
        return !open[i] && insideUntil[i] <= entry && comesUntil[i] >= entry;
    };

    Transaction transaction(m_database);
    BulkInsert stays(m_database, transaction, "movimentos",
                     {"id", "NumeroCupom", "TipoVeiculo", "Placa", "Descricao", "Etiquetas", "Entrada", "Saida",
                      "UltimoUsoMensalista", "MinutosUsoMensalista", "Tempo", "ValorPago", "Extrato", "Convenio",
                      "ConvenioPagoCliente", "ValorConvenio"});
    BulkInsert cash(m_database, transaction, "caixa",
                    {"id", "Descricao", "Valor", "Fechamento", "IdUsuario", "DataHora", "Tipo", "FormaPgto", "IdMovimento",
                     "Convenio"});
    BulkInsert receipts(m_database, transaction, "recibos",
                        {"id", "DataEmissao", "Descricao", "ValorPago", "FormaPgto", "Extrato", "NumeroCupom",
                         "VeiculoPlaca", "VeiculoDescricao", "VeiculoTipo", "VeiculoEntrada", "VeiculoSaida", "VeiculoTempo"});
    BulkInsert orders(m_database, transaction, "ordens_servicos",
                      {"id", "NumeroOS", "NomeCliente", "DataHora", "DataEntrega", "HoraEntrega", "AnexarMovimento",
                       "Placa", "ValorPago", "ItensNaoEntregues", "ValorServicos"});
    BulkInsert items(m_database, transaction, "ordens_servicos_itens",
                     {"id", "IdOS", "IdTipoServico", "Descricao", "Tamanho", "DataHora", "Finalizacao", "Entregue",
                      "Responsavel", "ValorUnitario", "ValorTotal"});
    const QString zero = Money().toSqlValue().toString();
    const qint64 billedBefore = m_end - BilledAfterDays * SecondsPerDay;
    qint64 paid = 0;
    qint64 agreementStays = 0;
    qint64 orderCount = 0;
    qint64 itemCount = 0;
    QString statement;
    // A service order taken at the entry and delivered at the exit; most are paid.
    const auto serviceOrder = [&](const QString &plate, qint64 entry, qint64 exit) {
        const qint64 order = ++orderCount;
        const int count = 1 + int(m_random.bounded(3));
        Money total;
        const QString done = sqlDateTime(std::max(entry, exit - 600));
        const QString delivered = sqlDateTime(exit);
        for (int k = 0; k < count; ++k) {
            const auto v = std::size_t(m_random.bounded(quint32(std::size(Services))));
            const qint64 size = Services[v].sized ? 1 + qint64(m_random.bounded(3)) : 0;
            const Money unit = Money::fromUnits(Services[v].price);
            const Money amount = size > 0 ? unit * size : unit;
            total += amount;
            items.add({++itemCount, order, int(v) + 1, QString::fromLatin1(Services[v].name),
                       Money::fromUnits(size).toSqlValue(), delivered, done, delivered,
                       QStringLiteral("LAVADOR %1").arg(1 + m_random.bounded(3)), unit.toSqlValue(), amount.toSqlValue()});
        }
        const bool orderPaid = m_random.bounded(100) < 95;
        orders.add({order, int((order - 1) % 9999) + 1, QStringLiteral("CLIENTE ") + plate, sqlDateTime(entry + 120),
                    delivered.left(10), delivered.mid(11), QStringLiteral("Y"), plate,
                    orderPaid ? total.toSqlValue() : QVariant(zero), 0, total.toSqlValue()});
    };
    for (qint64 i = 0; i < total; ++i) {
        const qint64 id = i + 1;
        const bool closed = i < m_options.closedStays;
        const qint64 entry = first + qint64((double(i) + m_random.generateDouble()) * step);
        int p = frequency.draw(m_random);
        for (int attempt = 0; attempt < 8 && !mayEnter(p, entry); ++attempt)
            p = frequency.draw(m_random);
        if (!closed) {
            for (int tried = 0; !mayEnter(p, entry); ++tried) {
                if (tried == m_options.distinctPlates)
                    throw std::invalid_argument("HistoryFiller: no plate may enter the yard; give more distinctPlates");
                p = (p + 1) % m_options.distinctPlates;
            }
            open[std::size_t(p)] = true;
        }
        const QString &plate = m_plates[std::size_t(p)];
        const Vehicle &vehicle = m_vehicles[std::size_t(p)];
        const int ticket = int(i % LastTicketNumber) + 1;
        m_lastTicket = ticket;
        const int labelShare = int(m_random.bounded(100));
        const QVariant labels = labelShare < 3 ? QVariant(QStringLiteral("1"))
                              : labelShare < 4 ? QVariant(QStringLiteral("2,3"))
                                               : QVariant();
        if (!closed) {
            stays.add({id, ticket, vehicle.type, plate, vehicle.description, labels, sqlDateTime(entry), QVariant(),
                       QVariant(), 0, QStringLiteral("00:00"), zero, QVariant(), 0, QStringLiteral("N"), zero});
            continue;
        }
        const qint64 exit = std::min(entry + qint64(stayMinutes(m_random)) * 60 + qint64(m_random.bounded(60)), m_end);
        insideUntil[std::size_t(p)] = exit;
        const qint64 minutes = (exit - entry) / 60;
        const QString time = hoursAndMinutes(minutes);
        const QString entryText = sqlDateTime(entry);
        const QString exitText = sqlDateTime(exit);
        if (m_random.bounded(ServiceOrderEvery) == 0)
            serviceOrder(plate, entry, exit);
        const int subscriber = m_subscriberOfPlate[std::size_t(p)];
        if (subscriber > 0) {
            const QString summary = QStringLiteral("MENSALISTA\r\n%1\r\nUsado agora: %2\r\n\r\n")
                                        .arg(QLatin1String(Plans[m_planOfSubscriber[std::size_t(subscriber)]].name), time);
            stays.add({id, ticket, vehicle.type, plate, vehicle.description, labels, entryText, exitText, exitText,
                       minutes, time, zero, summary, 0, QStringLiteral("N"), zero});
            continue;
        }
        const Rates &rates = m_rates[std::size_t(vehicle.type)];
        const Money price = priceOf(rates, minutes, &statement);
        int agreement = 0;
        Money agreementShare;
        if (!price.isZero() && int(m_random.bounded(100)) < AgreementPercent) {
            agreement = 1 + int(m_random.bounded(quint32(std::size(Agreements))));
            agreementShare = std::min(price, rates.hour);
            ++agreementStays;
        }
        const Money paidHere = price - agreementShare;
        const QString amount = paidHere.toSqlValue().toString();
        stays.add({id, ticket, vehicle.type, plate, vehicle.description, labels, entryText, exitText, QVariant(), 0,
                   time, amount, statement, agreement, exit < billedBefore && agreement > 0 ? QStringLiteral("Y") : QStringLiteral("N"),
                   agreementShare.toSqlValue().toString()});
        if (paidHere.isZero())
            continue;
        ++paid;
        const Shift shift = shiftAt(exit, m_operators);
        const int method = paymentMethod(m_random);
        const QString description = QStringLiteral("PGTO ESTAC ") + plate;
        cash.add({paid, description, amount, sqlDateTime(std::min(shift.end, m_end)), shift.user, exitText, 1, method, id,
                  agreement});
        receipts.add({paid, exitText, description, amount, method, statement, ticketText(ticket), plate,
                      vehicle.description, rates.name, entryText, exitText, time});
    }
    stays.finish();
    cash.finish();
    receipts.finish();
    orders.finish();
    items.finish();
    transaction.finish();
    m_summary.agreementStays = agreementStays;
    m_summary.serviceOrders = orders.rows();
    m_summary.serviceItems = items.rows();
    m_summary.closedStays = m_options.closedStays;
    m_summary.openStays = m_options.openStays;
    m_summary.cashEntries = cash.rows();
    m_summary.receipts = receipts.rows();
    say(QStringLiteral("stays: %1 closed, %2 open; %3 cash entries and receipts; %4 with an agreement; "
                       "%5 service orders with %6 items")
            .arg(m_options.closedStays)
            .arg(m_options.openStays)
            .arg(paid)
            .arg(agreementStays)
            .arg(orders.rows())
            .arg(items.rows()));
}

// The newest cash entries belong to the shifts still at work: open, shared among the first
// operators.
void Fill::leaveNewestCashOpen()
{
    const qint64 open = std::min<qint64>(m_options.openCashEntries, m_summary.cashEntries);
    const qint64 firstOpen = m_summary.cashEntries - open; // entries above this id stay open
    for (int k = 0; k < m_options.cashUsers; ++k) {
        execute(m_database,
             QStringLiteral("UPDATE caixa SET Fechamento=NULL, IdUsuario=? WHERE id > ? AND MOD(id, ?) = ?"),
             {m_operators[std::size_t(k)], firstOpen, m_options.cashUsers, k});
    }
    m_summary.openCashEntries = open;
}

// The secondary indexes, all of a table's in one statement, so that each table is read once.
void Fill::createIndexes()
{
    for (const TableDefinition &table : DatabaseSchema::tables(DatabaseSchema::CurrentVersion)) {
        if (table.indexes.isEmpty())
            continue;
        QStringList clauses;
        for (const IndexDefinition &index : table.indexes)
            clauses << "ADD KEY `" + index.name + "` " + index.columnList();
        execute(m_database, "ALTER TABLE `" + table.name + "` " + clauses.join(", "));
    }
    say(QStringLiteral("secondary indexes"));
}

} // namespace

HistoryFiller::HistoryFiller() = default;

HistoryFiller::HistoryFiller(const Options &options) : m_options(options) {}

HistoryFiller::Summary HistoryFiller::fill(const QSqlDatabase &database,
                                           const std::function<void(const QString &)> &progress) const
{
    return Fill(m_options, database, progress).run();
}

QString HistoryFiller::plate(int index)
{
    // 26^3 letter groups times 10^4 numbers; the multiplier shares no factor with that count
    // (2^7 5^4 13^3), so distinct indexes give distinct numbers.
    constexpr quint64 Count = 175760000ULL;
    quint64 n = (quint64(index) * 1000003ULL + 12345ULL) % Count;
    QString text(7, '0');
    quint64 number = n % 10000;
    n /= 10000;
    for (int c = 2; c >= 0; --c, n /= 26)
        text[c] = QLatin1Char(char('A' + n % 26));
    for (int c = 6; c >= 3; --c, number /= 10)
        text[c] = QLatin1Char(char('0' + number % 10));
    // The Mercosul form: the second digit as a letter (0 -> A, ..., 9 -> J).
    if (index % 3 == 0)
        text[4] = QLatin1Char(char('A' + text[4].toLatin1() - '0'));
    return text;
}
