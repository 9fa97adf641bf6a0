#include "common/sql.h"

#include "common/tv_exception.h"

namespace Sql {

void raise(const QSqlError &error, const QString &statement)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // The driver's own text is what the server said; the prefix Qt adds ("QMYSQL: Unable to
    // execute query") tells nothing the handler could use.
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    throw DatabaseException(text, numeric ? code : 0, statement);
}

void exec(QSqlQuery &query, const QString &statement)
{
    if (!query.exec(statement))
        raise(query.lastError(), statement);
}

void exec(QSqlQuery &query)
{
    if (!query.exec())
        raise(query.lastError(), query.lastQuery());
}

void prepare(QSqlQuery &query, const QString &statement)
{
    if (!query.prepare(statement))
        raise(query.lastError(), statement);
}

} // namespace Sql
