/*
 * Fills the report windows' filter choices from the database through one helper, lista, which runs
 * a query with Sql::read and turns each row into an Opcao, taking column 0 as the id and column 1
 * as the name. The full lists are sorted by name and then by id, so equal names always come out in
 * the same order. The single-name lookups go through nome, which binds the id and keeps the first
 * row found.
 */
#include "desk/reports/opcoes_filtro.h"

#include "common/sql.h"

QList<OpcoesFiltro::Opcao> OpcoesFiltro::lista(const QString &sql, const QVariantList &valores) const
{
    QSqlQuery query = Sql::read(m_db, sql, valores);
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

std::optional<QString> OpcoesFiltro::nome(const QString &sql, int id) const
{
    const QList<Opcao> achados = lista(sql, {id});
    // An id that matches no row gives nullopt rather than an empty name, so callers can tell a
    // missing record from a blank one.
    return achados.isEmpty() ? std::nullopt : std::optional<QString>(achados.first().nome);
}

std::optional<QString> OpcoesFiltro::nomeConvenio(int id) const
{
    return nome(QStringLiteral("SELECT id, Descricao FROM convenios WHERE id = ?"), id);
}

std::optional<QString> OpcoesFiltro::nomeMensalista(int id) const
{
    return nome(QStringLiteral("SELECT id, NomeCliente FROM mensalistas WHERE id = ?"), id);
}

std::optional<QString> OpcoesFiltro::nomePlano(int id) const
{
    return nome(QStringLiteral("SELECT id, Descricao FROM planos WHERE id = ?"), id);
}

QList<OpcoesFiltro::Opcao> OpcoesFiltro::usuariosChamados(const QString &nome) const
{
    // The same text is bound twice, once for each placeholder, so a match on either the name or
    // the login returns the user.
    return lista(QStringLiteral("SELECT Id, Nome FROM usuarios WHERE Nome = ? OR Usuario = ? ORDER BY Id ASC"),
                 {nome, nome});
}
