/*
 * Loads and holds the desk's logged-in user: the id and names plus one bool per Permissao, filled
 * from a single `usuarios` row. carrega fills it, limpa resets it, and permite/permiteMenu answer
 * access checks through Permissoes, with an administrator passing every check.
 */
#include "desk/users/usuario_atual.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

void TUsuarioAtual::limpa()
{
    id = 0;
    Usuario.clear();
    Nome.clear();
    m_flags.fill(false);
}

bool TUsuarioAtual::carrega(const QSqlDatabase &db, int idUsuario)
{
    QSqlQuery query(db);
    Sql::prepare(query, QStringLiteral("SELECT * FROM usuarios WHERE id=? LIMIT 1"));
    query.addBindValue(idUsuario);
    Sql::exec(query);
    // Returning here, before any assignment, is what keeps the previous user intact when the id
    // has no row.
    if (!query.next())
        return false;
    const QSqlRecord record = query.record();
    id = query.value(QStringLiteral("id")).toInt();
    Usuario = query.value(QStringLiteral("Usuario")).toString().trimmed();
    Nome = query.value(QStringLiteral("Nome")).toString();
    // Only the exact text "Y" grants a permission; "N", NULL or lower-case "y" leave the flag
    // false. Every flag is rewritten, so no permission survives from the previous user.
    for (const Permissao permissao : Permissoes::todas()) {
        // A column the schema does not have (yet) grants nothing.
        const int indice = record.indexOf(Permissoes::coluna(permissao));
        define(permissao, indice >= 0 && query.value(indice).toString() == QLatin1String("Y"));
    }
    return true;
}

bool TUsuarioAtual::permiteMenu(int entrada) const
{
    // Entries with no guarding permission (21, 23, 25 or numbers outside the menu) give nullopt,
    // and the check passes.
    const std::optional<Permissao> permissao = Permissoes::permissaoMenu(entrada);
    return !permissao || permite(*permissao);
}
