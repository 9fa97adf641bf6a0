#pragma once

#include "common/money.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The movement report's filters as values.
struct FiltroMovimento
{
    enum Referencia { Entrada, Saida };

    Referencia referencia = Entrada;     // the column the range and the order use
    std::optional<QDate> de, ate;        // both set: a range of whole days
    QString placa;                       // a LIKE pattern; empty: any plate
    int idMensalista = 0;                // > 0: only the plates of that subscriber
    bool somenteConvenios = false;
    bool somentePatio = false;           // stays without an exit
    bool mostrarAnotacoes = false;
    bool mostrarEtiquetas = false;
};

// One stay as the report lists it.
struct LinhaMovimento
{
    int id = 0;
    int numeroCupom = 0;
    QString tipoVeiculo;
    QString numeroRps;    // empty when the stay has no fiscal row
    QString placa;
    QString descricao;
    QString anotacao;     // the plate's latest note (with " [BLOQUEADO]"), when notes are asked for
    QString etiquetas;    // the label descriptions joined with ", ", when labels are asked for
    QDateTime entrada;
    QDateTime saida;
    QString tempo;        // empty when the stay has no duration
    Money valorPago;
};

// A description and how many of the listed stays carry it.
struct ContagemMovimento
{
    QString descricao;
    int quantidade = 0;
};

struct ResultadoMovimento
{
    QList<LinhaMovimento> linhas;
    int avulsos = 0;
    int mensalistas = 0;
    int convenios = 0;                          // stays with an agreement
    QList<ContagemMovimento> porConvenio;       // in agreement id order, counts above zero
    QList<ContagemMovimento> porTipoVeiculo;    // in vehicle type id order, counts above zero
    Money total;
};

// The stays of the movement report: one query for the stays, one for their newest fiscal rows
// (a few for a sparse list), the registers' descriptions, the plates' latest notes and the
// labels when they are shown, and the counters and the total summed as Money.
class RelatorioMovimento
{
    Q_DECLARE_TR_FUNCTIONS(RelatorioMovimento)

public:
    static ResultadoMovimento consulta(const QSqlDatabase &db, const FiltroMovimento &filtro);
    // The subscriber's name for the title; empty when there is none with that id.
    static QString nomeMensalista(const QSqlDatabase &db, int idMensalista);
};
