#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/relatorio_ocorrencias.h"
#include "desk/reports/tabela_relatorio.h"

// The exceptions report as its document and as its spreadsheet table, both from the same values:
// the trail's lines by day, user and kind, then the sections to read line by line (cancellations
// after a payment, exits at 0,00, typed prices, cash differences) and each operator's share of
// exits with a discount against the lot's.
class DocumentoOcorrencias
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoOcorrencias)

public:
    static QString titulo(const RelatorioOcorrencias::Filtro &filtro);
    static QStringList corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                             const RelatorioOcorrencias::Resultado &resultado);
    // One row per day, user and kind; the sections' counts and sums and the lot's share below.
    static TabelaRelatorio tabela(const QString &titulo, const RelatorioOcorrencias::Resultado &resultado);

private:
    static QStringList secao(const QString &nome, const QList<RelatorioOcorrencias::Ocorrencia> &ocorrencias);
    static QStringList descontos(const RelatorioOcorrencias::Resultado &resultado);
    static Money soma(const QList<RelatorioOcorrencias::Ocorrencia> &ocorrencias);
};
