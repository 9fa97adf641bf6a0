#pragma once

#include "common/money.h"
#include "desk/tariff/tarifacao_dados.h"
#include "desk/tariff/tipos.h"

#include <QList>
#include <QString>

// What a few typical stays would cost by a tariff table, priced by the tariff engine exactly as
// the desk charges a stay: entry at 08:00 on a Monday, no agreement, voucher or subscription.
// Shown beside the table while it is edited, so that a wrong price is seen before a customer
// meets it.
class TPrevisaoPreco
{
public:
    struct Linha
    {
        int minutos = 0;
        QString permanencia; // "15 min", "1 h", "3 dias"
        Money valor;
        QString erro;        // the engine's refusal ("TOO MANY LOOPS"); valor is then zero
    };

    // The stays of the preview, in minutes: 15 min, 1 h, 3 h, 8 h, 24 h and 3 days.
    static QList<int> permanencias();
    // The moment of entry: 2026-01-05 08:00, a Monday.
    static TDataHora entrada();

    // Prices every stay of permanencias() with the table in `dados`.
    static QList<Linha> calcular(const TTarifacaoDados &dados);
};
