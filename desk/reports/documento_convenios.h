#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/relatorio_convenios.h"
#include "desk/reports/tabela_relatorio.h"

// The agreements report as its document and as its spreadsheet table, both from the same values.
class DocumentoConvenios
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoConvenios)

public:
    // The title with the active filters in words; `nomeConvenio` names the chosen agreement.
    static QString titulo(const RelatorioConvenios::Filtro &filtro, const QString &nomeConvenio);
    static QStringList corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                             const RelatorioConvenios::Resultado &resultado);
    static TabelaRelatorio tabela(const QString &titulo, const RelatorioConvenios::Resultado &resultado);

private:
    static QStringList colunas();
};
