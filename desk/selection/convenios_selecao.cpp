/*
 * Lists the active agreements by id and description, sorted by description, from the connection
 * given at construction, and formats a numbered line for each.
 */
#include "desk/selection/convenios_selecao.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

QList<ConveniosSelecao::Item> ConveniosSelecao::listar() const
{
    QSqlQuery query(m_db);
    Sql::exec(query, QStringLiteral("SELECT id, Descricao FROM convenios WHERE _active=\"Y\" ORDER BY Descricao ASC"));
    QList<Item> itens;
    while (query.next())
        itens.append({query.value(0).toInt(), query.value(1).toString()});
    return itens;
}

QString ConveniosSelecao::linha(int posicao, const QString &descricao)
{
    return QString::number(posicao) + QStringLiteral(" - ") + descricao;
}
