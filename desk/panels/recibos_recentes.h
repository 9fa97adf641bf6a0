#pragma once

#include "common/money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// One receipt as the receipts page lists it.
struct TReciboRecente
{
    int id = 0; // recibos.id
    QDateTime DataEmissao;
    QString Descricao;
    int FormaPgto = 0;
    Money ValorPago;
};

// The receipts the desk may print again: those issued in the last 24 hours by the server's
// clock, whatever the shift, newest first. Give it the connection, call it, read the list.
class RecibosRecentes
{
    Q_DECLARE_TR_FUNCTIONS(RecibosRecentes)

public:
    explicit RecibosRecentes(const QSqlDatabase &db) : m_db(db) {}

    QList<TReciboRecente> listar() const;

    // The heading over the list: time, description, payment method and value.
    static QString cabecalho();
    // A line of the list: the issue time "hh:nn", the description in 20 columns, the payment
    // method's name centred in 13 and the value right-aligned in 8, two spaces apart.
    static QString textoLinha(const TReciboRecente &recibo);

private:
    QSqlDatabase m_db;
};
