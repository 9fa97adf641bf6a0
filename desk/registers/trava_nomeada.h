#pragma once

#include <QSqlDatabase>
#include <QString>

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
