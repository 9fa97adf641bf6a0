#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/relatorio_servicos.h"
#include "desk/reports/tabela_relatorio.h"

// The services report as its document (each order with its items nested under it) and as its
// spreadsheet table, both from the same values.
class DocumentoServicos
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoServicos)

public:
    // The title with the active filters in words; `nomeMensalista` names the chosen subscriber.
    static QString titulo(const RelatorioServicos::Filtro &filtro, const QString &nomeMensalista);
    static QStringList corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                             const RelatorioServicos::Resultado &resultado);
    // One row per order, each followed by one row per item (the order's money left empty there),
    // so each money column adds up to its total.
    static TabelaRelatorio tabela(const QString &titulo, const RelatorioServicos::Resultado &resultado);

    // An item's moment as the report shows it: "dd/mm hh:nn", empty when there is none.
    static QString diaHora(const QDateTime &momento);
    // The order's delivery: "dd/mm/yyyy hh:nn", either part when present.
    static QString entrega(const RelatorioServicos::Ordem &ordem);
    // The item's description, with its size when it has one: "POLIMENTO (12,50m²)".
    static QString descricaoItem(const RelatorioServicos::Item &item);
};
