#pragma once

#include "common/money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One value of a report as a spreadsheet holds it: text stays text (plates, names), money is
// a number, a date or a moment is a date, a count is a whole number.
struct CelulaRelatorio
{
    enum Tipo { Vazia, Texto, Inteiro, Dinheiro, Data, DataHora };

    Tipo tipo = Vazia;
    QString texto;
    qint64 inteiro = 0;
    Money dinheiro;
    QDateTime momento; // Data uses its date only

    static CelulaRelatorio deTexto(const QString &valor) { return {Texto, valor, 0, {}, {}}; }
    static CelulaRelatorio deInteiro(qint64 valor) { return {Inteiro, {}, valor, {}, {}}; }
    static CelulaRelatorio deDinheiro(const Money &valor) { return {Dinheiro, {}, 0, valor, {}}; }
    static CelulaRelatorio deData(const QDate &valor)
    {
        return valor.isValid() ? CelulaRelatorio{Data, {}, 0, {}, valor.startOfDay()} : CelulaRelatorio{};
    }
    static CelulaRelatorio deDataHora(const QDateTime &valor)
    {
        return valor.isValid() ? CelulaRelatorio{DataHora, {}, 0, {}, valor} : CelulaRelatorio{};
    }
};

// A report's values as one table for the spreadsheet: the header, one row per record, and
// the counters and totals as labelled values below. Each report fills it from the same values
// its document is built from, so the spreadsheet can never tell another figure.
struct TabelaRelatorio
{
    QString titulo;
    QStringList colunas;
    QList<QList<CelulaRelatorio>> linhas;
    QList<QPair<QString, CelulaRelatorio>> resumo;
};
