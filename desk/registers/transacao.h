#pragma once

#include <QSqlDatabase>

// A transaction on a connection for the length of a scope: begun on construction, rolled back
// on leaving the scope (an exception, an early return) unless commit() was called. Failures are
// thrown as DatabaseException.
class TTransacao
{
public:
    explicit TTransacao(const QSqlDatabase &db);
    ~TTransacao();
    TTransacao(const TTransacao &) = delete;
    TTransacao &operator=(const TTransacao &) = delete;

    void commit();

private:
    QSqlDatabase m_db;
    bool m_aberta = true;
};

// A named server lock (GET_LOCK) for the length of a scope: writers of the same register wait
// for each other, so that a uniqueness check and the write that follows it cannot interleave
// with another desk's. Throws TVException when the lock is not granted within the wait.
class TTravaNomeada
{
public:
    TTravaNomeada(const QSqlDatabase &db, const QString &nome, int esperaSegundos = 15);
    ~TTravaNomeada();
    TTravaNomeada(const TTravaNomeada &) = delete;
    TTravaNomeada &operator=(const TTravaNomeada &) = delete;

private:
    QSqlDatabase m_db;
    QString m_nome;
};
