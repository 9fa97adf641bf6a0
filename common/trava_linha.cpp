/*
 * Takes a named guard row by writing to it. The row lock then lasts until the caller's transaction
 * ends.
 */
#include "common/trava_linha.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace TravaLinha {

void toma(const QSqlDatabase &db, const QString &nome)
{
    QSqlQuery query(db);
    Sql::prepare(query, QStringLiteral("INSERT INTO travas (Nome, Uso) VALUES (?, 1) ON DUPLICATE KEY UPDATE Uso = Uso + 1"));
    query.addBindValue(nome);
    Sql::exec(query);
}

} // namespace TravaLinha
