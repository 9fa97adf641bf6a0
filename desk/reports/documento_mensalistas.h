#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/relatorio_mensalistas.h"
#include "desk/reports/tabela_relatorio.h"

#include <QCoreApplication>
#include <QStringList>

// The subscribers' report as a document and as a spreadsheet table, from the same values.
class DocumentoMensalistas
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoMensalistas)

public:
    // "RELATÓRIO DE MENSALISTAS", with the plan's name when one is chosen and "INADIMPLENTES".
    static QString titulo(const RelatorioMensalistas::Filtros &filtros, const QString &nomePlano);
    static QStringList corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                             const RelatorioMensalistas::Filtros &filtros, const RelatorioMensalistas::Resultado &resultado);
    static TabelaRelatorio tabela(const QString &titulo, const RelatorioMensalistas::Resultado &resultado);

    // "EM DIA", "DÍVIDA REC.", "1 MÊS" or "n MESES".
    static QString atraso(const TMensalistaModel &modelo);
    // Day of the last due date, "/", days without use; "--" for a part that has no value.
    static QString vencimentoESemUso(const RelatorioMensalistas::Linha &linha);
    // The plan's first 30 characters, or "-- SEM PLANO ASSOCIADO --".
    static QString plano(const RelatorioMensalistas::Linha &linha);
    // Money with the currency symbol: "R$ 1.234,56".
    static QString moeda(const Money &valor);
};
