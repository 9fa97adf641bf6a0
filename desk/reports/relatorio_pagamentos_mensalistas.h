#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The subscribers' payments of a month: every fee posting paid in it, whatever month it was due.
class RelatorioPagamentosMensalistas
{
public:
    struct Filtro
    {
        QDate mes;     // any day of the month of the payments
        int plano = 0; // > 0: only subscribers of this plan
    };

    struct Linha
    {
        QString nomeMensalista;
        QString plano;
        QDate vencimento;
        QDate pagamento;
        Money valorTotal; // the posting's amount plus its surcharge less its discount
        Money valorPago;
    };

    struct Resultado
    {
        QList<Linha> linhas;
        Money valorTotal;
        Money valorPago;
    };

    explicit RelatorioPagamentosMensalistas(const QSqlDatabase &db) : m_db(db) {}

    // In order of payment.
    Resultado consulta(const Filtro &filtro) const;

private:
    QSqlDatabase m_db;
};
