#pragma once

#include "desk/users/validacao_usuario.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// An active user as the settings window's users page lists it.
struct UsuarioCadastrado
{
    int id = 0;
    QString Usuario;
    QString Nome;
    QSet<Permissao> permissoes;
};

// The users page's statements: the list of active users, saving one user (new or edited) with
// its permissions and password, and the soft deletion. Every typed value is bound.
class CadastroUsuarios
{
public:
    // The active users by user name.
    static QList<UsuarioCadastrado> listarAtivos(const QSqlDatabase &db);

    // The permissions a new user starts with: the columns' defaults (only the cash register).
    static QSet<Permissao> permissoesNovoUsuario();

    // Validates and saves `registro` (ValidacaoUsuario::validar, and the last administrator may
    // not lose the permission). The user name is stored without accents; the password, when new
    // or when the password field is open, as the server's PASSWORD() of its trimmed capitals.
    // A new user's id is written back into `registro`. nullopt when saved.
    static std::optional<FalhaValidacao> gravar(const QSqlDatabase &db, RegistroUsuario &registro);
};
