#include "common/guarda_tarefa.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QSysInfo>
#include <QUuid>

GuardaTarefa::GuardaTarefa(const QSqlDatabase &db, const QString &tarefa)
    : m_db(db), m_tarefa(tarefa),
      m_dono(QSysInfo::machineHostName().left(40) + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

GuardaTarefa::~GuardaTarefa()
{
    if (!m_tomada)
        return;
    try {
        libera();
    } catch (...) {
    }
}

void GuardaTarefa::grava(const QString &sql, const QVariantList &valores)
{
    // A cluster refuses the loser of two writes to one row as a deadlock: the statement is run
    // again and decides on the row as it now is.
    Sql::repete(m_db, [&] {
        QSqlQuery query(m_db);
        Sql::prepare(query, sql);
        for (const QVariant &valor : valores)
            query.addBindValue(valor);
        Sql::exec(query);
    });
}

bool GuardaTarefa::eDono()
{
    QSqlQuery query = Sql::read(m_db, QStringLiteral("SELECT COUNT(*) FROM tarefas_servico WHERE Tarefa=? AND Dono=?"),
                                {m_tarefa, m_dono});
    return query.next() && query.value(0).toInt() == 1;
}

bool GuardaTarefa::toma(int minutos)
{
    grava(QStringLiteral("INSERT IGNORE INTO tarefas_servico (Tarefa) VALUES (?)"), {m_tarefa});
    grava(QStringLiteral("UPDATE tarefas_servico SET Dono=?, Validade=NOW() + INTERVAL ? MINUTE "
                         "WHERE Tarefa=? AND (Validade IS NULL OR Validade < NOW())"),
          {m_dono, minutos, m_tarefa});
    // The row, not the count of changed rows, says who holds it.
    m_tomada = eDono();
    return m_tomada;
}

bool GuardaTarefa::renova(int minutos)
{
    if (!m_tomada)
        return false;
    grava(QStringLiteral("UPDATE tarefas_servico SET Validade=NOW() + INTERVAL ? MINUTE WHERE Tarefa=? AND Dono=?"),
          {minutos, m_tarefa, m_dono});
    m_tomada = eDono();
    return m_tomada;
}

void GuardaTarefa::libera()
{
    if (!m_tomada)
        return;
    m_tomada = false;
    grava(QStringLiteral("UPDATE tarefas_servico SET Dono=NULL, Validade=NULL WHERE Tarefa=? AND Dono=?"),
          {m_tarefa, m_dono});
}
