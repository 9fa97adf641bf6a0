#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/relatorio_movimento.h"
#include "desk/reports/tabela_relatorio.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The movement report's title, its document body and its spreadsheet table, all from the
// same values; every stored text is escaped on its way into the document.
class DocumentoMovimento
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoMovimento)

public:
    // "RELATÓRIO DE ENTRADAS DE … À … DO MENSALISTA "…" (PLACA: …) (SOMENTE CONVÊNIOS)".
    static QString titulo(const FiltroMovimento &filtro, const QString &nomeMensalista);
    static QStringList corpo(const QString &titulo, const EmpresaRelatorio &empresa, const FiltroMovimento &filtro,
                             const ResultadoMovimento &resultado);
    static TabelaRelatorio tabela(const QString &titulo, const FiltroMovimento &filtro,
                                  const ResultadoMovimento &resultado);
};
