/*
 * Reads and writes the usuarios table for the users page. listarAtivos builds each user's
 * permission set from one Y/N column per permission, and gravar writes the same columns back, so
 * Permissoes::todas() drives both the column list and the bind order. gravar validates first, then
 * runs its statement inside a transaction retried by Sql::repete, recording the change through
 * AlteracaoCadastro before committing.
 */
#include "desk/users/cadastro_usuarios.h"

#include "common/audit/alteracao_cadastro.h"
#include "common/sql.h"
#include "common/text_functions.h"
#include "desk/users/usuarios_operacoes.h"

#include <QSqlQuery>
#include <QVariant>

QList<UsuarioCadastrado> CadastroUsuarios::listarAtivos(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT * FROM usuarios WHERE _active=\"Y\" ORDER BY Usuario ASC"));
    QList<UsuarioCadastrado> usuarios;
    while (query.next()) {
        UsuarioCadastrado u;
        u.id = query.value(QStringLiteral("id")).toInt();
        u.Usuario = query.value(QStringLiteral("Usuario")).toString();
        u.Nome = query.value(QStringLiteral("Nome")).toString();
        // A permission is held only when its column reads exactly "Y"; any other value, NULL
        // included, counts as not held.
        for (const Permissao p : Permissoes::todas())
            if (query.value(Permissoes::coluna(p)).toString() == QLatin1String("Y"))
                u.permissoes.insert(p);
        usuarios << u;
    }
    return usuarios;
}

QSet<Permissao> CadastroUsuarios::permissoesNovoUsuario() { return {Permissao::AcessoCaixa}; }

std::optional<FalhaValidacao> CadastroUsuarios::gravar(const QSqlDatabase &db, RegistroUsuario &registro)
{
    // The duplicate check compares the name as it will be stored.
    registro.Usuario = RemoveAcentos(registro.Usuario);
    if (auto falha = ValidacaoUsuario::validar(registro, db))
        return falha;

    return Sql::repete(db, [&]() -> std::optional<FalhaValidacao> {
        Sql::Transaction transacao(db);
        // Only an edit that drops Administrador is checked, and the check runs inside the same
        // transaction that performs the write.
        if (!registro.novo() && !registro.permissoes.contains(Permissao::Administrador))
            if (auto falha = ValidacaoUsuario::ultimoAdministrador(db, registro.id, true))
                return falha;

        AlteracaoCadastro alteracao(db, QStringLiteral("usuarios"), registro.id);
        const bool gravaSenha = registro.novo() || registro.senhaAberta;
        QStringList colunas{QStringLiteral("Usuario"), QStringLiteral("Nome")};
        for (const Permissao p : Permissoes::todas())
            colunas << Permissoes::coluna(p);
        // One placeholder per column, so that columns and values stay index-aligned for the
        // UPDATE's col=value pairs; with N permissions there are N+2 "?" entries before the
        // optional PASSWORD(?), which makes the server hash the bound text.
        QStringList valores(colunas.size(), QStringLiteral("?"));
        if (gravaSenha) {
            colunas << QStringLiteral("Senha");
            valores << QStringLiteral("PASSWORD(?)");
        }
        QSqlQuery query(db);
        if (registro.novo()) {
            Sql::prepare(query, QStringLiteral("INSERT INTO usuarios (%1) VALUES (%2)")
                                    .arg(colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
        } else {
            QStringList atribuicoes;
            for (qsizetype i = 0; i < colunas.size(); ++i)
                atribuicoes << colunas[i] + QLatin1Char('=') + valores[i];
            Sql::prepare(query, QStringLiteral("UPDATE usuarios SET %1 WHERE id=? LIMIT 1").arg(atribuicoes.join(QLatin1Char(','))));
        }
        // The bind order must follow colunas: the user name, the name, each permission in todas()
        // order, the password when written, and the id last for the UPDATE's WHERE.
        query.addBindValue(registro.Usuario);
        query.addBindValue(registro.Nome.trimmed());
        for (const Permissao p : Permissoes::todas())
            query.addBindValue(QString::fromLatin1(registro.permissoes.contains(p) ? "Y" : "N"));
        if (gravaSenha)
            query.addBindValue(UsuariosOperacoes::normalizarSenha(registro.senha));
        if (!registro.novo())
            query.addBindValue(registro.id);
        Sql::exec(query);
        const int id = registro.novo() ? query.lastInsertId().toInt() : registro.id;
        alteracao.registra(id, registro.Usuario);
        transacao.commit();
        // The id is written back only after the commit, so a retried attempt still sees the record
        // as it was and takes the same INSERT or UPDATE path.
        registro.id = id;
        return std::nullopt;
    });
}
