#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/relatorio_movimento_por_dia.h"
#include "desk/reports/tabela_relatorio.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The per-day report as a document — one calendar block per month, each day's exits coloured
// by how busy the day was next to the month's busiest — and as a table of days.
class DocumentoMovimentoPorDia
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoMovimentoPorDia)

public:
    // "RELATÓRIO DE MOVIMENTAÇÃO POR DIA DE … À … (COM MENSALISTAS)".
    static QString titulo(const FiltroMovimentoPorDia &filtro);
    static QStringList corpo(const QString &titulo, const EmpresaRelatorio &empresa, const QList<MesMovimento> &meses);
    static TabelaRelatorio tabela(const QString &titulo, const QList<MesMovimento> &meses);
};
