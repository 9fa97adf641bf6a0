#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Running statements on the suite's connections. Every failure becomes a DatabaseException
// that reaches the program's exception handler unless the caller catches it.
namespace Sql {

// Throws a DatabaseException built from a failed query or connection.
[[noreturn]] void raise(const QSqlError &error, const QString &statement = QString());

// Runs a statement without parameters.
void exec(QSqlQuery &query, const QString &statement);

// Runs a prepared statement with the values bound so far.
void exec(QSqlQuery &query);

// Prepares a statement; throws when the server refuses it.
void prepare(QSqlQuery &query, const QString &statement);

// A reading statement prepared on a query of its own, `values` bound to its placeholders in
// order, run and returned before its first row. The query reads forward only, and decimal
// columns come as their exact text, so that amounts become Money without passing through a
// double.
QSqlQuery read(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

// Typed text for a LIKE pattern: the wildcards % and _ and the escape character \ match
// themselves.
QString escapeLike(const QString &text);

// A transaction on a connection for the life of the object: begun on construction, rolled back
// on destruction unless commit() ran. Failures to begin or commit throw DatabaseException; a
// transaction the server rolled back on its own before the commit (a cluster's node does so to
// one that lost to another node's) throws as a deadlock (1213) at the commit, with nothing of
// it written, even when no statement of it saw an error.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    // Commits or rolls back and turns autocommit on again; throws when a COMMIT fails.
    void encerra(const QString &comando);

    QSqlDatabase m_db;
    bool m_open = false;
};

} // namespace Sql
