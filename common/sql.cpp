#include "common/sql.h"

#include "common/tv_exception.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

namespace Sql {

namespace {

// Transactions of this thread begun and not yet committed or rolled back.
thread_local int openTransactions = 0;

bool changesData(const QString &statement)
{
    static const QRegularExpression write(
        QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|REPLACE|CALL|COMMIT|CREATE|ALTER|DROP|TRUNCATE|RENAME)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return write.match(statement).hasMatch();
}

bool isCommit(const QString &statement) { return statement.trimmed().compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0; }

// CR_SERVER_LOST and CR_SERVER_LOST_EXTENDED: the statement reached the server, its answer
// did not reach us. A connection already gone (2006) or a statement killed (1317, 1927) kept
// nothing, and a transaction cut off is rolled back by the server.
bool lostAfterSending(int code) { return code == 2013 || code == 2055; }

constexpr int ErroDeadlock = 1213; // ER_LOCK_DEADLOCK

} // namespace

void raise(const QSqlError &error, const QString &statement)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // The driver's own text is what the server said; the prefix Qt adds ("QMYSQL: Unable to
    // execute query") tells nothing the handler could use.
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    DatabaseException exception(text, numeric ? code : 0, statement);
    exception.setWriteInDoubt(numeric && lostAfterSending(code)
                              && (isCommit(statement) || (openTransactions == 0 && changesData(statement))));
    throw exception;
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

QSqlQuery read(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    prepare(query, statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    exec(query);
    return query;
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

// The transaction's savepoint. A server may end a transaction on its own between two of our
// statements (a cluster's node rolls back one that lost to another node's) without the error
// reaching any statement of ours. With autocommit on, what followed would then be written
// at once, outside the transaction: half a payment. With autocommit off it waits in a new
// transaction of its own, which has no savepoint, and the commit finds out and rolls it back.
const QString Marca = QStringLiteral("tv_transacao");
constexpr int SavepointInexistente = 1305; // ER_SP_DOES_NOT_EXIST

Transaction::Transaction(const QSqlDatabase &db) : m_db(db)
{
    QSqlQuery q(m_db);
    exec(q, QStringLiteral("SET autocommit = 0"));
    m_open = true;
    ++openTransactions;
    try {
        exec(q, QStringLiteral("SAVEPOINT ") + Marca);
    } catch (const DatabaseException &) {
        encerra(QStringLiteral("ROLLBACK"));
        throw;
    }
}

Transaction::~Transaction()
{
    if (m_open)
        encerra(QStringLiteral("ROLLBACK"));
}

void Transaction::encerra(const QString &comando)
{
    QSqlQuery q(m_db);
    const bool feito = q.exec(comando);
    const QSqlError erro = q.lastError();
    // Whatever a failed commit left open goes before autocommit, which would commit it, is
    // back on. A connection lost meanwhile takes the setting with it.
    if (!feito)
        q.exec(QStringLiteral("ROLLBACK"));
    m_open = false;
    --openTransactions;
    q.exec(QStringLiteral("SET autocommit = 1"));
    if (!feito && comando != QLatin1String("ROLLBACK"))
        raise(erro, comando);
}

void Transaction::commit()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("RELEASE SAVEPOINT ") + Marca)) {
        const QSqlError erro = q.lastError();
        if (erro.nativeErrorCode().toInt() != SavepointInexistente)
            raise(erro, QStringLiteral("RELEASE SAVEPOINT"));
        // Rolled back by the server: nothing of it stays, and the caller may try it again as
        // after a deadlock.
        encerra(QStringLiteral("ROLLBACK"));
        throw DatabaseException(QStringLiteral("The server rolled the transaction back."), ErroDeadlock,
                                QStringLiteral("COMMIT"));
    }
    encerra(QStringLiteral("COMMIT"));
}

} // namespace Sql
