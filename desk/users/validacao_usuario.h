#pragma once

#include "desk/users/permissao.h"

#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A user record as the settings window is about to save it.
struct RegistroUsuario
{
    int id = 0; // 0 for a user not saved yet
    QString Usuario;
    QString Nome;
    bool senhaAberta = false; // the password field is shown ("Mudar senha" / "Definir senha")
    QString senha;
    QSet<Permissao> permissoes; // the permissions ticked; every other column is stored as "N"

    bool novo() const { return id <= 0; }
};

// The first rule a user record breaks: the message dialog's title and text, and whether the
// password field is the one to show and focus.
struct FalhaValidacao
{
    QString titulo;
    QString mensagem;
    bool focarSenha = false;
    bool erro = false; // shown in the error style (the integrity rule), else as a warning
};

// The rules for saving and deleting users of the desk.
class ValidacaoUsuario
{
public:
    // Checks, in this order: the user name's rules (ValoresDigitados::nomeUsuario: present, not
    // starting with a digit, without blanks); full name present; no other active user with the
    // same user name, nor with the same full name; a password (not blank) for a new user and
    // whenever the password field is open. nullopt when the record may be saved.
    static std::optional<FalhaValidacao> validar(const RegistroUsuario &registro, const QSqlDatabase &db);

    // Whether the user may be deleted: an administrator only while at least two active
    // administrators exist. nullopt when the deletion may go on.
    static std::optional<FalhaValidacao> verificarExclusao(const QSqlDatabase &db, int id);
    // The same rule for a user about to be deleted or to lose the administrator's permission,
    // on the rows as they are now; `bloquear` locks the rows read until the end of the caller's
    // transaction.
    static std::optional<FalhaValidacao> ultimoAdministrador(const QSqlDatabase &db, int id, bool bloquear);
    // The title of the question asked before a deletion (ValidacaoCadastro::perguntaExclusao).
    static QString tituloExclusao();
    // Deletes the user softly (`_active`="N"), checking the administrator rule again inside a
    // transaction that locks the administrators' rows, so that two desks deleting the last two
    // administrators at once cannot leave none. nullopt when the user was deleted (or was not
    // active any more).
    static std::optional<FalhaValidacao> excluir(const QSqlDatabase &db, int id);
};
