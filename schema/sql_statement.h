#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// One statement of a script: fixed SQL text with `?` placeholders and the values bound to
// them in order. Values from outside never go into `sql`.
struct SqlStatement
{
    QString sql;
    QVariantList values;

    // Runs the statement on the connection (prepared when it has values). On failure returns
    // false and puts the server's text in *error.
    bool execute(const QSqlDatabase &database, QString *error) const;

    // Runs the statements in order and stops at the first failure, whose server text and
    // statement go to *error.
    static bool executeAll(const QList<SqlStatement> &statements, const QSqlDatabase &database, QString *error);
};
