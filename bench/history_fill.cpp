// Writes years of a lot's history into a database, for trying the desk, reports and
// benchmarks on a realistic amount of data. The database must exist and hold no table (or be
// created with --create); the tables of the current schema are created in it.
//
//   build/bench/history_fill --port 3306 --database torvane_hist --create
//   build/bench/history_fill --host 10.0.0.5 --user torvane --password secret --database hist
//                            --stays 200000 --plates 15000 --subscribers 2000 --no-indexes
//   (the second on one line)
//
// Without --stays and the other sizes it writes 1,000,000 closed stays, 500 open ones, 60,000
// plates, 10,000 subscribers with 36 postings each. The same sizes and --seed give the same rows.

#include "bench/history_filler.h"
#include "common/database_connection.h"
#include "common/sql.h"
#include "common/tv_exception.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>

#include <cstdio>
#include <exception>

namespace {

struct SizeOption
{
    const char *name;
    const char *description;
    qint64 *target;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    HistoryFiller::Options options;
    qint64 openStays = options.openStays;
    qint64 plates = options.distinctPlates;
    qint64 subscribers = options.subscribers;
    qint64 postings = options.postingsPerSubscriber;
    qint64 openCash = options.openCashEntries;
    qint64 cashUsers = options.cashUsers;
    qint64 years = options.years;
    qint64 seed = options.seed;
    const SizeOption sizes[] = {
        {"stays", "Closed stays.", &options.closedStays},
        {"open", "Open stays (vehicles in the yard).", &openStays},
        {"plates", "Distinct plates that come to the lot.", &plates},
        {"subscribers", "Subscribers.", &subscribers},
        {"postings", "Monthly postings per subscriber.", &postings},
        {"open-cash", "Cash entries not yet closed.", &openCash},
        {"cash-users", "Operators with open cash entries (1 to 5).", &cashUsers},
        {"years", "Years the stays span, up to the server's NOW().", &years},
        {"seed", "Seed of the made-up rows.", &seed},
    };

    QCommandLineParser parser;
    parser.setApplicationDescription("Writes years of a parking lot's history into an empty database.");
    parser.addHelpOption();
    parser.addOptions({
        {"host", "Server address.", "host", "127.0.0.1"},
        {"port", "Server port.", "port", "3306"},
        {"user", "User.", "user", "root"},
        {"password", "Password.", "password", ""},
        {"database", "Database to fill.", "name"},
        {"create", "Create the database first."},
        {"no-indexes", "Primary keys only, without the schema's secondary indexes."},
    });
    for (const SizeOption &size : sizes)
        parser.addOption({size.name, QStringLiteral("%1 Default: %2.").arg(QLatin1String(size.description)).arg(*size.target),
                          "n", QString::number(*size.target)});
    parser.process(app);

    const QString database = parser.value("database");
    // The name becomes an identifier of the statements below, which no value can be bound to.
    if (!QRegularExpression("^[A-Za-z0-9_]{1,64}$").match(database).hasMatch()) {
        std::fprintf(stderr, "history_fill: give --database a name of letters, digits and underscores.\n");
        return 2;
    }
    for (const SizeOption &size : sizes) {
        bool ok = false;
        *size.target = parser.value(size.name).toLongLong(&ok);
        if (!ok || *size.target < 0) {
            std::fprintf(stderr, "history_fill: --%s takes a whole number.\n", size.name);
            return 2;
        }
    }
    options.openStays = int(openStays);
    options.distinctPlates = int(plates);
    options.subscribers = int(subscribers);
    options.postingsPerSubscriber = int(postings);
    options.openCashEntries = int(openCash);
    options.cashUsers = int(cashUsers);
    options.years = int(years);
    options.seed = quint32(seed);
    options.secondaryIndexes = !parser.isSet("no-indexes");

    ConnectionSettings settings;
    settings.host = parser.value("host");
    settings.port = parser.value("port");
    settings.user = parser.value("user");
    settings.password = parser.value("password");
    try {
        if (parser.isSet("create")) {
            DatabaseConnection server(QStringLiteral("history_fill_server"));
            server.setSettings(settings);
            server.open();
            QSqlQuery query(server.database());
            Sql::exec(query, "CREATE DATABASE IF NOT EXISTS `" + database + "` DEFAULT CHARACTER SET latin1");
        }
        settings.databaseName = database;
        DatabaseConnection connection(QStringLiteral("history_fill"));
        connection.setSettings(settings);
        connection.open();
        const HistoryFiller::Summary summary =
            HistoryFiller(options).fill(connection.database(), [](const QString &line) {
                std::printf("%s\n", qPrintable(line));
                std::fflush(stdout);
            });
        std::printf("filled %s in %.1f s: %lld closed and %lld open stays, %lld cash entries (%lld open), "
                    "%lld receipts, %lld subscribers with %lld vehicles and %lld postings\n",
                    qPrintable(database), summary.milliseconds / 1000.0, summary.closedStays, summary.openStays,
                    summary.cashEntries, summary.openCashEntries, summary.receipts, summary.subscribers,
                    summary.subscriberVehicles, summary.postings);
    } catch (const TVException &error) {
        std::fprintf(stderr, "history_fill: %s\n", qPrintable(error.message()));
        return 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "history_fill: %s\n", error.what());
        return 1;
    }
    return 0;
}
