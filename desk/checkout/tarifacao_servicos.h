#pragma once

#include "desk/checkout/pagamento.h"

#include <QCoreApplication>
#include <QSqlDatabase>

// Loads a pending service order into the payment in progress: its items into the detail text
// and the amounts, its customer, plate and number, and the subscriber it may be charged to.
// Give it the connection, call it, read the payment.
class TTarifacaoServicos
{
    Q_DECLARE_TR_FUNCTIONS(TTarifacaoServicos)

public:
    enum Resultado {
        NaoPendente, // no such order, or nothing left to deliver or pay: nothing changed
        Carregada,   // the order is in the payment
        Quitada,     // checked as paid: nothing to pay ("OS QUITADA")
    };

    explicit TTarifacaoServicos(const QSqlDatabase &db) : m_db(db) {}

    // Adds the order's open balance to whatever the payment already holds (the parking charge
    // of an exit). With verificaPago, an order with nothing due answers Quitada.
    Resultado TarifarServicos(int idOS, bool verificaPago, TPagamento &pagamento) const;

    // The agreement and voucher chosen at the desk (0 for none) for an order paid on its own,
    // after TarifarServicos. The agreement goes with the payment to its cash entries; the
    // voucher pays what its balance covers of the amount due, which the closing step debits.
    // An inactive agreement, or a voucher bound to another plate, is left out.
    void AplicarEscolhas(int idConvenio, int idVoucher, TPagamento &pagamento) const;

private:
    QSqlDatabase m_db;
};
