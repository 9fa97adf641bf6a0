#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/relatorio_caixa.h"
#include "desk/reports/tabela_relatorio.h"

// The cash report as its document and as its spreadsheet table, both from the same values.
// The document is laid out for narrow printing in a fixed-pitch font: labels padded with dots
// so that the values line up.
class DocumentoCaixa
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoCaixa)

public:
    // The title with the active filters in words; `nomeUsuario` names the chosen user.
    static QString titulo(const RelatorioCaixa::Filtro &filtro, const QString &nomeUsuario);
    // Each box with its sums (and its entries when `analitico`), then the report's totals and
    // the signature.
    static QStringList corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                             const RelatorioCaixa::Resultado &resultado, bool analitico);
    // One row per box, the report's totals below.
    static TabelaRelatorio tabela(const QString &titulo, const RelatorioCaixa::Resultado &resultado);

    // `rotulo` padded with dots to `largura` characters, ": " and the value.
    static QString linhaPontilhada(const QString &rotulo, int largura, const QString &valor);
    // "Diferença na conferência" and a blind count's difference, dot-padded as a box's lines.
    static QString linhaConferencia(const Money &diferenca);

private:
    static QStringList linhasCaixa(const RelatorioCaixa::Caixa &caixa);
    static QStringList linhasLancamentos(const RelatorioCaixa::Caixa &caixa);
    static QStringList linhasTotalizador(const RelatorioCaixa::Resultado &resultado);
    static QString descricao(const RelatorioCaixa::Lancamento &lancamento);
    static QString assinatura();
};
