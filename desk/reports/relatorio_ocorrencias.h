#pragma once

#include "common/money.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The exceptions report: what the audit trail recorded in a period, by day, user and kind, and
// the lines an owner reads first — stays cancelled after they were paid, exits at 0,00, prices
// typed by hand, cash differences at closings — with the share of each operator's exits that
// had a discount against the lot's. Values are bound; database errors are thrown as
// DatabaseException.
class RelatorioOcorrencias
{
    Q_DECLARE_TR_FUNCTIONS(RelatorioOcorrencias)

public:
    struct Filtro
    {
        QDate de;  // whole days, both included
        QDate ate;
    };

    // The lines of one kind by one user on one day.
    struct Grupo
    {
        QDate dia;
        QString usuario;
        QString tipo;                 // TipoAuditoria code
        int quantidade = 0;
        std::optional<Money> valor;   // the lines' amounts added up; none when no line had one
    };

    // One line of the trail worth reading on its own.
    struct Ocorrencia
    {
        QDateTime dataHora;
        QString usuario;
        std::optional<int> referencia; // the stay, or the cash entry
        QString descricao;
        Money valor;
    };

    // An operator's exits and how many of them had a discount (below the tariff, at 0,00, an
    // agreement or a voucher), each stay counted once.
    struct Descontos
    {
        QString usuario;
        int saidas = 0;
        int comDesconto = 0;
    };

    struct Resultado
    {
        QList<Grupo> grupos;                   // by day, user and kind
        QList<Ocorrencia> cancelamentosPagos;  // cancelled with an amount paid
        QList<Ocorrencia> saidasSemValor;      // amount: the tariff's price
        QList<Ocorrencia> precosDigitados;     // amount: the price typed
        QList<Ocorrencia> diferencasCaixa;     // amount: counted minus expected cash
        QList<Descontos> descontos;            // by user
        Descontos patio;                       // the whole lot (no user)

        bool vazio() const { return grupos.isEmpty() && descontos.isEmpty(); }
    };

    explicit RelatorioOcorrencias(const QSqlDatabase &db) : m_db(db) {}

    Resultado consulta(const Filtro &filtro) const;

    // The name a kind is shown by ("Estadia cancelada"); the code itself for a kind not known.
    static QString nomeTipo(const QString &tipo);
    // A share as the report prints it: "12,5%"; "-" without exits.
    static QString percentual(int parte, int todo);

private:
    QSqlDatabase m_db;
};
