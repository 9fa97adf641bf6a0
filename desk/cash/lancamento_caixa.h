#pragma once

#include "common/money.h"

#include <QSqlDatabase>
#include <QString>

// One cash entry (a row of `caixa`): every amount the desk takes in or pays out, and the
// counted-but-not-summed entry of a cancelled stay.
struct TLancamentoCaixa
{
    // caixa.Tipo: what the entry is for; the cash report sums by it.
    enum Tipo : int {
        Variavel = 1,     // parking charge of a stay; also the cancellation of a stay
        Mensalista = 2,   // subscriber monthly fee
        Suprimento = 3,   // money put into the drawer
        Sangria = 4,      // money taken out of the drawer
        Servico = 5,      // service order payment
        VendaVoucher = 6, // voucher sale or recharge
        Conta = 7,        // account entry
    };

    QString Descricao;
    Money Valor; // always positive: a withdrawal subtracts because of its type
    int IdUsuario = 0;
    int Tipo = Variavel;
    int FormaPgto = 1; // payment method code (TFormasPgtoModel); cash by default
    int Convenio = 0;
    int IdMovimento = 0; // the stay the entry belongs to, 0 when none

    // Writes the entry at the server's clock, inside whatever transaction the caller holds;
    // the description is cut to its column. Returns the new row's id. Throws
    // DatabaseException.
    int grava(const QSqlDatabase &db) const;
};
