#include "common/sql.h"

#include "common/error_classification.h"
#include "common/tv_exception.h"

#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace Sql {

namespace {

// Transactions of this thread begun and not yet committed or rolled back, in all and by
// connection.
thread_local int openTransactions = 0;
thread_local QHash<QString, int> niveis;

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
        // Two desks that met on a row meet again if both come back at once: a pause doubling
        // from 2 ms, with a random part, sends them one after the other. Short first pauses
        // keep the entries' tail low on a cluster, where every entry meets the others on the
        // ticket number's row; eight runs give the pauses a quarter second in all.
        const int pausa = 2 * (1 << (tentativa - 1)) + int(QRandomGenerator::global()->bounded(4));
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

// The transaction's savepoint. A server may end a transaction on its own between two of our
// statements (a cluster's node rolls back one that lost to another node's) without the error
// reaching any statement of ours. With autocommit on, what followed would then be written
// at once, outside the transaction: half a payment. With autocommit off it waits in a new
// transaction of its own, which has no savepoint, and the commit finds out and rolls it back.
const QString Marca = QStringLiteral("tv_transacao");
constexpr int SavepointInexistente = 1305; // ER_SP_DOES_NOT_EXIST

Transaction::Transaction(const QSqlDatabase &db) : m_db(db)
{
    // A transaction begun inside another on the same connection is a part of it, under a
    // savepoint of its own: its commit keeps its writes for the outer one to commit, its
    // rollback undoes only them.
    m_nivel = ++niveis[m_db.connectionName()];
    ++openTransactions;
    m_open = true;
    QSqlQuery q(m_db);
    try {
        if (m_nivel == 1)
            exec(q, QStringLiteral("SET autocommit = 0"));
        exec(q, QStringLiteral("SAVEPOINT ") + marca());
    } catch (const DatabaseException &) {
        encerra(false);
        throw;
    }
}

Transaction::~Transaction()
{
    if (m_open)
        encerra(false);
}

QString Transaction::marca() const { return Marca + QString::number(m_nivel); }

void Transaction::encerra(bool confirma)
{
    m_open = false;
    --openTransactions;
    if (--niveis[m_db.connectionName()] == 0)
        niveis.remove(m_db.connectionName());
    QSqlQuery q(m_db);
    if (m_nivel > 1) {
        if (!confirma)
            q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + marca());
        return;
    }
    const bool feito = q.exec(confirma ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    const QSqlError erro = q.lastError();
    // Whatever a failed commit left open goes before autocommit, which would commit it, is
    // back on. A connection lost meanwhile takes the setting with it.
    if (!feito)
        q.exec(QStringLiteral("ROLLBACK"));
    q.exec(QStringLiteral("SET autocommit = 1"));
    if (!feito && confirma)
        raise(erro, QStringLiteral("COMMIT"));
}

void Transaction::commit()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("RELEASE SAVEPOINT ") + marca())) {
        const QSqlError erro = q.lastError();
        if (erro.nativeErrorCode().toInt() != SavepointInexistente)
            raise(erro, QStringLiteral("RELEASE SAVEPOINT"));
        // Rolled back by the server: nothing of it stays, and the caller may try it again as
        // after a deadlock.
        encerra(false);
        throw DatabaseException(QStringLiteral("The server rolled the transaction back."), ErroConflito,
                                QStringLiteral("COMMIT"));
    }
    encerra(true);
}

} // namespace Sql
