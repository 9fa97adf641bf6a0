#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

struct VersaoBancoInfo;

// A user as the login and the authorisation prompt list it.
struct UsuarioIdentificado
{
    int id = 0;
    QString Usuario;
};

// The answers of the authorisation prompt; callers treat Concedida and Administrador as granted.
namespace RespostaAutorizacao {
inline constexpr int Administrador = 10;
inline constexpr int Concedida = 6;
inline constexpr int Recusada = 7;
inline bool concedida(int resposta) { return resposta == Concedida || resposta == Administrador; }
} // namespace RespostaAutorizacao

// The statements of the login, the authorisation prompt and the change of password. Names,
// ids and passwords always travel as bound parameters; passwords are hashed and compared by
// the server's PASSWORD(). Database errors are thrown as DatabaseException.
class UsuariosOperacoes
{
public:
    // The login's user list: `Usuario` (trimmed) of the active users by name, or of every user
    // when the schema is older than the `_active` column.
    static QStringList listarUsuariosLogin(const QSqlDatabase &db, const VersaoBancoInfo &versao);

    // The user whose name and password were typed at the login, or nullopt. Up to version 140
    // the password column holds the plain text and inactive users are not told apart; from 141
    // on only an active user with the password's hash passes.
    static std::optional<UsuarioIdentificado> verificarLogin(const QSqlDatabase &db, const VersaoBancoInfo &versao,
                                                             const QString &usuario, const QString &senha);

    // The active users by name (the authorisation prompt's list).
    static QList<UsuarioIdentificado> listarUsuariosAtivos(const QSqlDatabase &db);
    // The active user of that name, or nullopt.
    static std::optional<UsuarioIdentificado> buscarUsuarioAtivo(const QSqlDatabase &db, const QString &usuario);

    // The authorisation prompt's check of the chosen active user and the typed password.
    // nullopt for a wrong password (or an unknown or inactive user); otherwise 10 for an
    // administrator, else 6 or 7 by the column "Permissao" + `nomePermissao`, else 6 when no
    // permission is named. An unknown permission name is a programming error
    // (std::invalid_argument).
    static std::optional<int> autorizar(const QSqlDatabase &db, int idUsuario, const QString &senha,
                                        const QString &nomePermissao);

    // The id of the user of that name whose password is `senha` (the first step of the change
    // of one's own password), or nullopt.
    static std::optional<int> conferirSenha(const QSqlDatabase &db, const QString &usuario, const QString &senha);
    // Stores the password of the user `id` as PASSWORD() of the normalised text. False when
    // no row has that id.
    static bool alterarSenha(const QSqlDatabase &db, int id, const QString &novaSenha);

    // What is stored of a password: trimmed and upper-cased.
    static QString normalizarSenha(const QString &senha);
    // The server's hash of the normalised password ("SELECT PASSWORD(?) AS `SC`"), for the
    // settings window that writes `Senha` together with the rest of a user's row.
    static QString hashSenha(const QSqlDatabase &db, const QString &senha);
};
