#pragma once

#include "desk/services/lista_servico_item.h"

#include <QList>
#include <QSqlDatabase>

// The desk's services list: the orders with something to deliver or to pay, with their items'
// descriptions, kept in place across refreshes so the selected line stays where it is.
class ListaServicosOperacoes
{
public:
    explicit ListaServicosOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // Refreshes `lista` in place: line i takes pending order i (oldest first when `crescente`,
    // newest first otherwise), missing lines are appended and lines no longer confirmed are
    // removed. Nothing changes without an open connection. Database errors are thrown.
    void atualizar(QList<TListaServicoItem> &lista, bool crescente) const;

private:
    QSqlDatabase m_db;
};
