#pragma once

#include "common/money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

// The services report: the service orders with their items, what the items came to and what
// was paid.
class RelatorioServicos
{
public:
    struct Filtro
    {
        std::optional<QDate> de; // with ate: the orders opened on these days
        std::optional<QDate> ate;
        QString placa;          // empty: any plate
        int mensalista = 0;     // > 0: only orders of this subscriber's plates
    };

    struct Item
    {
        QString descricao;
        Money tamanho;
        QDateTime finalizacao;
        QDateTime entregue;
        QString responsavel;
        Money valorTotal;
    };

    struct Ordem
    {
        int numeroOS = 0;
        QString nomeCliente;
        QDateTime dataHora;
        QDate dataEntrega;
        QTime horaEntrega;
        QString placa;
        Money valorPago;
        QList<Item> itens;
    };

    struct Resultado
    {
        QList<Ordem> ordens;
        Money valorTotal; // of the listed orders' items
        Money totalPago;
    };

    explicit RelatorioServicos(const QSqlDatabase &db) : m_db(db) {}

    // The orders in order of opening, and all their items read in one query.
    Resultado consulta(const Filtro &filtro) const;

private:
    QSqlDatabase m_db;
};
