/*
 * Runs SqlStatements on a connection. A statement without values runs as plain text; one with
 * values is prepared and its values bound by position in list order. executeAll stops at the first
 * failure.
 */
#include "schema/sql_statement.h"

#include <QSqlError>
#include <QSqlQuery>

bool SqlStatement::execute(const QSqlDatabase &database, QString *error) const
{
    QSqlQuery query(database);
    bool ok = false;
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        if (ok) {
            for (const QVariant &value : values)
                query.addBindValue(value);
            ok = query.exec();
        }
    }
    if (!ok && error)
        *error = query.lastError().text();
    return ok;
}

bool SqlStatement::executeAll(const QList<SqlStatement> &statements, const QSqlDatabase &database, QString *error)
{
    for (const SqlStatement &statement : statements) {
        QString failure;
        if (!statement.execute(database, &failure)) {
            // The failing SQL is appended after the server's message, so the report shows which
            // statement broke.
            if (error)
                *error = failure + QStringLiteral("\n") + statement.sql;
            return false;
        }
    }
    return true;
}
