#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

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

} // namespace Sql
