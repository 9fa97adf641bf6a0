#include "common/sql.h"

#include "common/error_classification.h"
#include "common/tv_exception.h"

#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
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

constexpr int ErroConflito = 1213; // ER_LOCK_DEADLOCK, also a cluster's certification failure

QMutex reconexaoMutex;
Reconexao reconexaoInstalada;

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

void defineReconexao(Reconexao reconexao)
{
    const QMutexLocker trava(&reconexaoMutex);
    reconexaoInstalada = std::move(reconexao);
}

bool podeRepetir(const QSqlDatabase &db, const DatabaseException &falha, int tentativa)
{
    if (openTransactions > 0 || tentativa >= TentativasTransacao)
        return false;
    if (falha.nativeCode() == ErroConflito) {
        // Two desks that met on a row meet again if both come back at once: a growing pause
        // with a random part sends them one after the other.
        const int pausa = 10 * (1 << (tentativa - 1)) + int(QRandomGenerator::global()->bounded(10));
        QThread::msleep(pausa);
        return true;
    }
    if (!ErrorClassification::isLostConnectionCode(falha.nativeCode()) || falha.writeInDoubt())
        return false;
    Reconexao reconexao;
    {
        const QMutexLocker trava(&reconexaoMutex);
        reconexao = reconexaoInstalada;
    }
    return reconexao && reconexao(db, falha);
}

Transaction::Transaction(const QSqlDatabase &db) : m_db(db)
{
    if (!m_db.transaction())
        raise(m_db.lastError(), QStringLiteral("START TRANSACTION"));
    m_open = true;
    ++openTransactions;
}

Transaction::~Transaction()
{
    if (m_open) {
        --openTransactions;
        m_db.rollback();
    }
}

void Transaction::commit()
{
    if (!m_db.commit())
        raise(m_db.lastError(), QStringLiteral("COMMIT"));
    m_open = false;
    --openTransactions;
}

} // namespace Sql
