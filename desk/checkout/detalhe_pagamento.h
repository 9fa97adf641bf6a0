#pragma once

#include "desk/checkout/pagamento.h"

#include <QCoreApplication>
#include <QString>

// What the payment page shows for a payment: the title, the stay's time, the detail text (also
// stored with the stay and printed on the receipt) and the amount due.
struct TDetalhePagamento
{
    Q_DECLARE_TR_FUNCTIONS(TDetalhePagamento)

public:
    QString Titulo;
    QString Tempo; // empty: the time line is hidden
    QString Texto; // lines ending with CR LF
    Money Total;

    static TDetalhePagamento Montar(const TPagamento &pagamento);

private:
    static TDetalhePagamento mensalidade(const TPagamento &pagamento);
    static TDetalhePagamento vendaVoucher(const TPagamento &pagamento);
    static QString minutos(int n);
};
