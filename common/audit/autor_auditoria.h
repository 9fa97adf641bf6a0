#pragma once

#include "common/audit/evento_auditoria.h"

#include <QString>

// Who acts, for the audit lines of operations that are not handed a user (the registers, the
// settings, the backups): the desk's logged-in user once it is known, otherwise the program
// acting on its own (user 0 and the program's name).
class AutorAuditoria
{
public:
    int idUsuario = 0;
    QString usuario;

    static AutorAuditoria atual();
    // The desk's user after a login or a change of user; 0 goes back to the program.
    static void define(int idUsuario, const QString &usuario);

    // An event of that kind by the current author.
    static EventoAuditoria evento(const char *tipo);
};
