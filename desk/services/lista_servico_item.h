#pragma once

#include "common/money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One line of the desk's services list: an order with something still to deliver or to pay.
struct TListaServicoItem
{
    Q_DECLARE_TR_FUNCTIONS(TListaServicoItem)

public:
    // Text colours of a line (Windows colour values).
    static constexpr int CorAPagar = 6311999;    // blue: something to pay
    static constexpr int CorAEntregar = 7309795; // orange: paid, items to deliver
    static constexpr int CorQuitada = 5421664;   // green: nothing pending

    int id = 0;
    QString NumeroOS;
    QString NomeCliente;
    QString Placa;
    Money ValorPago;
    int ItensNaoEntregues = 0;
    Money ValorServicos;
    int Cor = CorQuitada;
    QDateTime DataHoraEntrega; // null when the order has no delivery time
    QStringList Itens;         // the items' descriptions
    quint64 Confirmacao = 0;   // the refresh that last found the order pending

    static int cor(Money valorServicos, Money valorPago, int itensNaoEntregues);

    // The line's first text: the number padded to 4 with zeros and the customer in 20.
    QString linhaPrincipal() const;
    // The second text: plate, total, what was paid and the delivery, as they apply.
    QString linhaDetalhe() const;
    // The items column's last line: "E MAIS n...".
    static QString maisItens(int quantos);
};

Q_DECLARE_METATYPE(TListaServicoItem)
