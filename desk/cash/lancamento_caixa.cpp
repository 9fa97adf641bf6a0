/*
 * Stores a cash entry as a new row of caixa, stamped with the database server's clock.
 */
#include "desk/cash/lancamento_caixa.h"

#include "common/sql.h"

#include <QSqlQuery>

namespace {
constexpr int LarguraDescricao = 250;
}

int TLancamentoCaixa::grava(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    Sql::prepare(query, QStringLiteral("INSERT INTO caixa (Descricao, Valor, DataHora, IdUsuario, Tipo, FormaPgto,"
                                       " Convenio, IdMovimento) VALUES (?, ?, NOW(), ?, ?, ?, ?, ?)"));
    // The description is cut to 250 characters to fit its column.
    query.addBindValue(Descricao.left(LarguraDescricao));
    query.addBindValue(Valor.toSqlValue());
    query.addBindValue(IdUsuario);
    query.addBindValue(Tipo);
    query.addBindValue(FormaPgto);
    query.addBindValue(Convenio);
    query.addBindValue(IdMovimento);
    Sql::exec(query);
    // A missing insert id converts to 0.
    return query.lastInsertId().toInt();
}
