/*
 * Reads and writes named values in the `preferencias` table through the Sql helpers. grava
 * upserts, so a second write to a key overwrites its value. ligada is built on le.
 */
#include "common/preferencias.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

std::optional<QString> Preferencias::le(const QSqlDatabase &db, const QString &chave)
{
    QSqlQuery query = Sql::read(db, QStringLiteral("SELECT Valor FROM preferencias WHERE Chave=?"), {chave});
    // No row means the key was never written, which differs from an empty value.
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

void Preferencias::grava(const QSqlDatabase &db, const QString &chave, const QString &valor)
{
    QSqlQuery query(db);
    Sql::prepare(query, QStringLiteral("INSERT INTO preferencias (Chave, Valor) VALUES (?, ?)"
                                       " ON DUPLICATE KEY UPDATE Valor=VALUES(Valor)"));
    query.addBindValue(chave);
    query.addBindValue(valor);
    Sql::exec(query);
}

bool Preferencias::ligada(const QSqlDatabase &db, const QString &chave)
{
    // A missing key becomes an empty string here, so it reads as off.
    return le(db, chave).value_or(QString()) == QLatin1String("Y");
}
