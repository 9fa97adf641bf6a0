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

QString escapeLike(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

Transaction::Transaction(const QSqlDatabase &db) : m_db(db)
{
    if (!m_db.transaction())
        raise(m_db.lastError(), QStringLiteral("START TRANSACTION"));
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open)
        m_db.rollback();
}

void Transaction::commit()
{
    if (!m_db.commit())
        raise(m_db.lastError(), QStringLiteral("COMMIT"));
    m_open = false;
}

} // namespace Sql
