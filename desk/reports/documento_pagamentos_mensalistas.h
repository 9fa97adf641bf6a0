#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/relatorio_pagamentos_mensalistas.h"
#include "desk/reports/tabela_relatorio.h"

// The month's subscriber payments as their document and as their spreadsheet table, both from
// the same values.
class DocumentoPagamentosMensalistas
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoPagamentosMensalistas)

public:
    // "RELATÓRIO DE PAGAMENTOS (mm/yyyy)", and the plan when one was chosen.
    static QString titulo(const RelatorioPagamentosMensalistas::Filtro &filtro, const QString &nomePlano);
    static QStringList corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                             const RelatorioPagamentosMensalistas::Resultado &resultado);
    static TabelaRelatorio tabela(const QString &titulo, const RelatorioPagamentosMensalistas::Resultado &resultado);

private:
    static QStringList colunas();
};
