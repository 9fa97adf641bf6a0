#pragma once

#include "common/audit/evento_auditoria.h"
#include "desk/checkout/pagamento.h"

#include <QCoreApplication>
#include <QList>

#include <optional>

// The audit trail's lines of one payment, worked out from what the closing step is about to
// write: the agreement or voucher it applies, the price typed by hand, and an exit that leaves
// for 0,00 or for less than the vehicle's table asks. No database: the closing step writes them
// in its own transaction.
class AuditoriaPagamento
{
    Q_DECLARE_TR_FUNCTIONS(AuditoriaPagamento)

public:
    struct Fechamento
    {
        int IdUsuario = 0;
        QString Usuario;
        Money Devido;                      // what this payment takes in money
        Money Voucher;                     // the voucher's share debited
        std::optional<Money> PrecoDigitado; // the price the operator typed
    };

    static QList<EventoAuditoria> Eventos(const TPagamento &pagamento, const Fechamento &fechamento);

    // Why an exit paid less than its table's price: the agreement, voucher, subscriber or the
    // price typed, joined.
    static QString Motivos(const TPagamento &pagamento, Money voucher);
};
