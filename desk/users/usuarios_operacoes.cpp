/*
 * Runs the SQL for the login, the authorisation prompt and the change of password on the
 * connection it is given, keeping no state between calls. Each function builds a fresh
 * forward-only QSqlQuery, prepares and runs it through Sql, binds its values and reads only the
 * first row or the rows it lists. The two login queries choose their form from VersaoBancoInfo,
 * because older schemas lack `_active` and keep plain-text passwords; the other lookups always
 * filter or compare with `_active` and PASSWORD().
 */
#include "desk/users/usuarios_operacoes.h"

#include "common/audit/alteracao_cadastro.h"
#include "common/sql.h"
#include "desk/upgrade/adapta_db.h"
#include "desk/users/permissao.h"

#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace {

// Advances the query by one row on each call, so it serves both the single-row lookups and the
// loop in listarUsuariosAtivos; a finished or empty result gives nullopt.
std::optional<UsuarioIdentificado> primeiroUsuario(QSqlQuery &query)
{
    if (!query.next())
        return std::nullopt;
    return UsuarioIdentificado{query.value(QStringLiteral("id")).toInt(),
                               query.value(QStringLiteral("Usuario")).toString().trimmed()};
}

} // namespace

QStringList UsuariosOperacoes::listarUsuariosLogin(const QSqlDatabase &db, const VersaoBancoInfo &versao)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Without `_active`, inactive users would also be listed; names are trimmed because the stored
    // value can carry padding.
    Sql::exec(query, versao.usuariosTemAtivo()
                         ? QStringLiteral("SELECT * FROM usuarios WHERE _active=\"Y\" ORDER BY Usuario ASC")
                         : QStringLiteral("SELECT * FROM usuarios ORDER BY Usuario ASC"));
    QStringList nomes;
    while (query.next())
        nomes << query.value(QStringLiteral("Usuario")).toString().trimmed();
    return nomes;
}

std::optional<UsuarioIdentificado> UsuariosOperacoes::verificarLogin(const QSqlDatabase &db,
                                                                     const VersaoBancoInfo &versao,
                                                                     const QString &usuario, const QString &senha)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // From version 141 the password is compared by hash and inactive users fail. Before that, the
    // plain text is compared and `_active` is not consulted.
    if (versao.senhaComPassword())
        Sql::prepare(query, QStringLiteral("SELECT * FROM usuarios WHERE `_active`=\"Y\" AND `Usuario`=:USUARIO "
                                           "AND `Senha`=PASSWORD(:SENHA) LIMIT 1"));
    else
        Sql::prepare(query, QStringLiteral("SELECT * FROM usuarios WHERE Usuario = :USUARIO AND Senha=:SENHA LIMIT 1"));
    query.bindValue(QStringLiteral(":USUARIO"), usuario);
    query.bindValue(QStringLiteral(":SENHA"), senha);
    Sql::exec(query);
    return primeiroUsuario(query);
}

QList<UsuarioIdentificado> UsuariosOperacoes::listarUsuariosAtivos(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT id,Usuario FROM usuarios WHERE _active=\"Y\" ORDER BY Usuario ASC"));
    QList<UsuarioIdentificado> usuarios;
    // Stops at the first nullopt, which is the end of the result; an empty table gives an empty
    // list.
    while (auto usuario = primeiroUsuario(query))
        usuarios << *usuario;
    return usuarios;
}

std::optional<UsuarioIdentificado> UsuariosOperacoes::buscarUsuarioAtivo(const QSqlDatabase &db,
                                                                         const QString &usuario)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral("SELECT * FROM usuarios WHERE Usuario = :USUARIO AND _active=\"Y\" LIMIT 1"));
    query.bindValue(QStringLiteral(":USUARIO"), usuario);
    Sql::exec(query);
    return primeiroUsuario(query);
}

// The permission name is resolved before any query runs, so a misspelled name throws even when the
// password is wrong.
std::optional<int> UsuariosOperacoes::autorizar(const QSqlDatabase &db, int idUsuario, const QString &senha,
                                                const QString &nomePermissao)
{
    std::optional<Permissao> permissao;
    if (!nomePermissao.isEmpty()) {
        permissao = Permissoes::porNome(nomePermissao);
        if (!permissao)
            throw std::invalid_argument("unknown permission name: " + nomePermissao.toStdString());
    }
    // The named permission's column is one of the fixed column names, never the caller's text.
    QString colunas = QStringLiteral("id,Usuario,Nome,Senha,PermissaoAdministrador");
    // PermissaoAdministrador is always selected, so naming Administrador adds no duplicate column.
    // Example: "AcessoCaixa" gives
    // "id,Usuario,Nome,Senha,PermissaoAdministrador,PermissaoAcessoCaixa".
    if (permissao && *permissao != Permissao::Administrador)
        colunas += QLatin1Char(',') + Permissoes::coluna(*permissao);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral("SELECT %1 FROM usuarios WHERE _active=\"Y\" AND id = :ID "
                                       "AND Senha=PASSWORD(:SENHA) LIMIT 1")
                            .arg(colunas));
    query.bindValue(QStringLiteral(":ID"), idUsuario);
    query.bindValue(QStringLiteral(":SENHA"), senha);
    Sql::exec(query);
    if (!query.next())
        return std::nullopt;
    // The administrator test comes first, so an administrator gets 10 even when the named column
    // is "N".
    if (query.value(QStringLiteral("PermissaoAdministrador")).toString() == QLatin1String("Y"))
        return RespostaAutorizacao::Administrador;
    if (!permissao)
        return RespostaAutorizacao::Concedida;
    return query.value(Permissoes::coluna(*permissao)).toString() == QLatin1String("Y")
               ? RespostaAutorizacao::Concedida
               : RespostaAutorizacao::Recusada;
}

std::optional<int> UsuariosOperacoes::conferirSenha(const QSqlDatabase &db, const QString &usuario,
                                                    const QString &senha)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Sql::prepare(query,
                 QStringLiteral("SELECT * FROM usuarios WHERE Usuario = :USUARIO AND Senha=PASSWORD(:SENHA) LIMIT 1"));
    query.bindValue(QStringLiteral(":USUARIO"), usuario);
    query.bindValue(QStringLiteral(":SENHA"), senha);
    Sql::exec(query);
    if (!query.next())
        return std::nullopt;
    return query.value(QStringLiteral("id")).toInt();
}

// registra runs only when a row changed and before commit, inside the transaction opened on the
// same db; the lambda's result becomes alterada.
bool UsuariosOperacoes::alterarSenha(const QSqlDatabase &db, int id, const QString &novaSenha)
{
    // A new password is a change of the user's register, audited as the others (without its value).
    const bool alterada = Sql::repete(db, [&]() -> bool {
        Sql::Transaction transacao(db);
        AlteracaoCadastro alteracao(db, QStringLiteral("usuarios"), id);
        QSqlQuery query(db);
        Sql::prepare(query, QStringLiteral("UPDATE usuarios SET Senha= PASSWORD(:SENHA) WHERE id=:ID LIMIT 1"));
        query.bindValue(QStringLiteral(":SENHA"), normalizarSenha(novaSenha));
        query.bindValue(QStringLiteral(":ID"), id);
        Sql::exec(query);
        const bool mudou = query.numRowsAffected() > 0;
        if (mudou)
            alteracao.registra();
        transacao.commit();
        return mudou;
    });
    if (alterada)
        return true;
    // The same hash as before changes no row; the user still exists.
    QSqlQuery existe(db);
    // Runs outside the transaction. For example, storing the same password again changes 0 rows,
    // this finds the id, and the result is true.
    Sql::prepare(existe, QStringLiteral("SELECT id FROM usuarios WHERE id=:ID LIMIT 1"));
    existe.bindValue(QStringLiteral(":ID"), id);
    Sql::exec(existe);
    return existe.next();
}

// Example: " abc1 " is stored as PASSWORD("ABC1").
QString UsuariosOperacoes::normalizarSenha(const QString &senha) { return senha.trimmed().toUpper(); }

// Hashes the normalised text exactly as alterarSenha would store it, so a settings window can
// write `Senha` directly and match later comparisons.
QString UsuariosOperacoes::hashSenha(const QSqlDatabase &db, const QString &senha)
{
    QSqlQuery query(db);
    Sql::prepare(query, QStringLiteral("SELECT PASSWORD(:SENHA) AS `SC`"));
    query.bindValue(QStringLiteral(":SENHA"), normalizarSenha(senha));
    Sql::exec(query);
    query.next();
    return query.value(QStringLiteral("SC")).toString();
}
