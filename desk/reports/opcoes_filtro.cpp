#include "desk/reports/opcoes_filtro.h"

#include "common/sql.h"

QList<OpcoesFiltro::Opcao> OpcoesFiltro::lista(const QString &sql) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, sql);
    QList<Opcao> opcoes;
    while (query.next())
        opcoes << Opcao{query.value(0).toInt(), query.value(1).toString()};
    return opcoes;
}

QList<OpcoesFiltro::Opcao> OpcoesFiltro::convenios() const
{
    return lista(QStringLiteral("SELECT id, Descricao FROM convenios ORDER BY Descricao ASC, id ASC"));
}

QList<OpcoesFiltro::Opcao> OpcoesFiltro::mensalistas() const
{
    return lista(QStringLiteral("SELECT id, NomeCliente FROM mensalistas ORDER BY NomeCliente ASC, id ASC"));
}

QList<OpcoesFiltro::Opcao> OpcoesFiltro::planos() const
{
    return lista(QStringLiteral("SELECT id, Descricao FROM planos ORDER BY Descricao ASC, id ASC"));
}
