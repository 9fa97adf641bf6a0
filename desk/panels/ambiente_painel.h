#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// What a desk panel asks of the window around it while it works: its message dialog and the
// desk's connection. What the panel hands on (a sale or a fee to pay, a receipt to print) it
// announces by its signals.
struct TAmbientePainel
{
    std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
    std::function<QSqlDatabase()> conexao;
};
