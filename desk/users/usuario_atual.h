#pragma once

#include "desk/users/permissao.h"

#include <QSqlDatabase>
#include <QString>

#include <array>

// The user logged in at the desk: id, login name, full name and one flag per permission
// column. Loaded after the login, after a change of user and after the settings window.
class TUsuarioAtual
{
public:
    int id = 0;
    QString Usuario;
    QString Nome;

    // Nobody has logged in yet.
    bool vazio() const { return id <= 0; }
    // Back to the state before any login.
    void limpa();

    // Reads the user's row ("SELECT * FROM usuarios WHERE id=? LIMIT 1"). Returns false and
    // keeps every value as it was when no row has that id; database errors are thrown as
    // DatabaseException.
    bool carrega(const QSqlDatabase &db, int idUsuario);

    // The column of the permission is "Y".
    bool possui(Permissao permissao) const { return m_flags.at(static_cast<size_t>(permissao)); }
    void define(Permissao permissao, bool valor) { m_flags.at(static_cast<size_t>(permissao)) = valor; }

    // Whether the user may do what the permission guards: an administrator may do everything.
    bool permite(Permissao permissao) const { return possui(Permissao::Administrador) || possui(permissao); }
    // The same for an entry of the system menu (1 to 25); entries open to all always pass.
    bool permiteMenu(int entrada) const;

private:
    std::array<bool, Permissoes::Quantidade> m_flags{};
};
