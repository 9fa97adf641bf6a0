/*
 * Holds a server named lock from construction to destruction on one connection.
 */
#include "desk/registers/trava_nomeada.h"

#include "common/sql.h"
#include "common/tv_exception.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

TTravaNomeada::TTravaNomeada(const QSqlDatabase &db, const QString &nome, int esperaSegundos)
    : m_db(db), m_nome(nome)
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT GET_LOCK(?, ?)"));
    query.addBindValue(m_nome);
    query.addBindValue(esperaSegundos);
    Sql::exec(query);
    // GET_LOCK gives 1 when granted, 0 when the wait runs out and NULL on error; anything but 1
    // throws, and then no destructor runs.
    if (!query.next() || query.value(0).toInt() != 1)
        throw TVException(QCoreApplication::translate(
            "TTravaNomeada", "Outro guichê está gravando neste cadastro. Tente de novo em instantes."));
}

TTravaNomeada::~TTravaNomeada()
{
    QSqlQuery query(m_db);
    // Plain QSqlQuery calls instead of Sql::exec, whose failures are thrown, so a failure here is
    // ignored rather than leaving the destructor through an exception.
    query.prepare(QStringLiteral("SELECT RELEASE_LOCK(?)"));
    query.addBindValue(m_nome);
    query.exec(); // a lost connection releases the lock by itself
}
