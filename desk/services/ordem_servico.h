#pragma once

#include "desk/registers/tipo_servico.h"
#include "desk/services/servico_item_model.h"

#include <QDate>
#include <QList>
#include <QString>

// A service order (a row of `ordens_servicos`) with its items, as the order forms hold it.
struct TOrdemServico
{
    int id = 0; // 0 for a new order
    int NumeroOS = 0;
    QString NomeCliente;
    QString Telefone;
    QString DataEntrega; // "dd/mm" as typed; empty when none
    QString HoraEntrega; // "hh:mm" as typed; empty when none
    bool AnexarMovimento = false;
    QString Placa;
    int IdMensalistaDebito = 0;
    QList<TServicoItemModel> Itens;

    // As read: the stored delivery date (its year is kept while the day and month stay) and
    // the items' stored state, so that a save can tell whether another desk changed them.
    QDate DataEntregaGravada;
    QString EstadoItensLido;
};
