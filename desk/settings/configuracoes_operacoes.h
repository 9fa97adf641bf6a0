#pragma once

#include "desk/settings/configuracoes.h"

#include <QSqlDatabase>
#include <QStringList>

// Reading and saving the settings row the settings window edits. The same row holds the
// numbers the desks draw (tickets, service orders, cash closings, fiscal batches), which other
// desks advance while the window is open; so a save writes only the columns the operator
// changed, never the row as it was read.
class ConfiguracoesOperacoes
{
public:
    // The row as it is now; throws a DatabaseException when the statement fails or the table
    // has no row.
    static Configuracoes ler(const QSqlDatabase &db);

    // The columns whose value differs between `lido` and `editado`, in the struct's order.
    static QStringList colunasAlteradas(const Configuracoes &lido, const Configuracoes &editado);

    // Writes the changed columns in one statement with bound values (nothing when none
    // changed) and returns their names.
    static QStringList salvar(const QSqlDatabase &db, const Configuracoes &lido, const Configuracoes &editado);
};
