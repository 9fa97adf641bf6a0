#pragma once

#include "common/tv_exception.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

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
// it written, even when no statement of it saw an error. One begun inside another on the same
// connection is a part of the outer one: its commit leaves the writes to the outer commit, its
// rollback undoes its own writes only.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    // Commits (`confirma`) or rolls back and turns autocommit on again; throws when a COMMIT
    // fails. Inside another transaction: keeps or undoes its own part only.
    void encerra(bool confirma);
    QString marca() const;

    QSqlDatabase m_db;
    bool m_open = false;
    int m_nivel = 0; // 1: the connection's outermost transaction
};

// How many times in all a transaction is run when the server keeps refusing it for a conflict.
inline constexpr int TentativasTransacao = 8;

// Reopens a connection lost before its transaction was committed, waiting for a server that
// answers as long as the program sees fit; false when it gave up. The desk installs its waiting
// window here; with none installed the loss goes up to the caller.
using Reconexao = std::function<bool(const QSqlDatabase &db, const DatabaseException &perda)>;
void defineReconexao(Reconexao reconexao);

// Whether a transaction that failed with `falha` at its `tentativa`-th run may be run again from
// its start, after the pause that spreads repeated conflicts apart: a refusal for a conflict
// (deadlock, or a cluster's certification failure, both 1213) wrote nothing, and neither did a
// connection lost before the commit once it has been reopened. A loss during the commit is in
// doubt and never repeated; inside another transaction only the outermost one may repeat.
bool podeRepetir(const QSqlDatabase &db, const DatabaseException &falha, int tentativa);

// Runs `transacao` — a whole transaction: it begins (Transaction), reads what it decides on,
// writes and commits — and runs it again from the start while podeRepetir says so. What it
// returns is returned. Every transaction of the desk goes through here, so that a desk on a
// cluster never shows the operator a conflict another node's desk caused.
template <class Corpo>
auto repete(const QSqlDatabase &db, Corpo &&transacao) -> decltype(transacao())
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            return transacao();
        } catch (const DatabaseException &falha) {
            if (!podeRepetir(db, falha, tentativa))
                throw;
        }
    }
}

} // namespace Sql
