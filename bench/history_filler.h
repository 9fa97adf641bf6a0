#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Years of a parking lot's history in an empty database, for benchmarks and load tests: the
// tables of the current schema with their first rows, then closed and open stays with their
// cash entries and receipts, subscribers with their vehicles and monthly postings, plate notes
// and vouchers.
//
// The rows are made up but shaped like a busy lot's. Plates recur with a skewed frequency: a
// few regulars come once or twice a day for years, most plates a handful of times, and a quarter
// of the plates stop coming at some point of the history. Stays last
// from minutes to days; ticket numbers run 1..9998 and wrap; the yard holds the newest entries,
// each with its own ticket number and plate. A fifth of the plates belong to subscribers, whose
// stays are covered by the plan and pay nothing; every other stay past the courtesy minutes is
// paid, with one cash entry (closed at the end of its shift, except the newest few) and one
// receipt. Some paid stays are charged in part to an agreement (the agreement's share billed
// later, the rest paid at the desk, the cash entry marked with the agreement; the older ones
// billed), and now and then a stay comes with a service order of one to three items. The same
// options give the same rows; times are counted back from the server's NOW().
//
//   HistoryFiller::Options options;     // 1,000,000 closed stays unless told otherwise
//   options.closedStays = 2000;
//   const HistoryFiller::Summary summary = HistoryFiller(options).fill(database);
//
// Rows are written with multi-row INSERTs of bound values inside transactions, with the
// session's unique and foreign key checks off; the secondary indexes, when asked for, are built
// once the rows are in, which is much quicker than keeping them up to date row by row.
class HistoryFiller
{
public:
    struct Options
    {
        qint64 closedStays = 1000000;
        int openStays = 500;           // at most 9998, one per ticket number
        int distinctPlates = 60000;    // plates that come to the lot (at least openStays)
        int subscribers = 10000;       // every fifth has two vehicles
        int postingsPerSubscriber = 36;
        int openCashEntries = 300;     // the newest cash entries, not yet closed
        int cashUsers = 3;             // operators among whom the open entries are shared
        int years = 3;                 // the stays span this many years up to the server's NOW()
        bool secondaryIndexes = true;  // the schema's ix_ indexes, or primary keys only
        quint32 seed = 1;
    };

    struct Summary
    {
        QDateTime end; // the server's NOW() the history ends at
        qint64 closedStays = 0;
        qint64 openStays = 0;
        qint64 cashEntries = 0;
        qint64 openCashEntries = 0;
        qint64 receipts = 0;
        qint64 subscribers = 0;
        qint64 subscriberVehicles = 0;
        qint64 postings = 0;
        qint64 notes = 0;
        qint64 vouchers = 0;
        qint64 agreementStays = 0;
        qint64 serviceOrders = 0;
        qint64 serviceItems = 0;
        qint64 milliseconds = 0; // how long the fill took
    };

    // Changes whenever the rows written for the same options change, so that a kept history
    // can be told from the current filler's.
    static constexpr int Revision = 2;

    HistoryFiller();
    explicit HistoryFiller(const Options &options);

    // Creates the tables of the current schema in the connection's database, which must hold no
    // table yet, and fills them. `progress` receives a line after each stage. Throws
    // std::invalid_argument for options that cannot be met, std::runtime_error for a database
    // that is not empty and DatabaseException when the server refuses a statement.
    Summary fill(const QSqlDatabase &database, const std::function<void(const QString &)> &progress = {}) const;

    // The plate of plate number `index` (0 is the most frequent): three letters and four
    // digits, every third one in the Mercosul form with a letter in the fifth place. Distinct
    // indexes give distinct plates.
    static QString plate(int index);

private:
    Options m_options;
};
