#pragma once

#include "common/money.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// One slice of a pie chart: its label and its value.
struct FatiaGrafico
{
    QString rotulo;
    qint64 valor = 0;

    bool operator==(const FatiaGrafico &) const = default;
};

// The data of the four charts. Each is read with one grouped query over the stays or the cash
// entries, whatever the history holds; the bands are worked out from hours and seconds, so a
// chart never costs one query per band.
class DadosGraficos
{
    Q_DECLARE_TR_FUNCTIONS(DadosGraficos)

public:
    // Finished stays ever recorded, per vehicle type (by description).
    static QList<FatiaGrafico> tiposVeiculo(const QSqlDatabase &db);
    // Finished stays in eight bands of three hours of their entry, the latest band first.
    static QList<FatiaGrafico> horarios(const QSqlDatabase &db);
    // Finished stays in thirteen bands of their length (half hours up to one hour, then whole
    // hours up to twelve); stays of no length or longer than twelve hours are in none.
    static QList<FatiaGrafico> permanencias(const QSqlDatabase &db);
    // Loose stays, subscribers and services taken in the cash of the last three months; the
    // value is the sum rounded to a whole number, and a sum that rounds to zero has no slice.
    static QList<FatiaGrafico> faturamento(const QSqlDatabase &db);

    // A sum rounded to whole units, a half unit away from zero (2,50 → 3; −2,50 → −3).
    static qint64 inteiro(const Money &valor);
};
