#pragma once

#include <QString>

// The 25 entries of the desk's system menu. What each needs is in Permissoes::permissaoMenu
// and Permissoes::textoNegacaoMenu; what each opens is the attendance window's business.
namespace SystemMenu {

enum Entry {
    Mensalistas = 1,
    Anotacoes,
    Convenios,
    Etiquetas,
    TiposVeiculos,
    TiposServicos,
    Planos,
    Vouchers,
    Overview,
    Movimentacao,
    MovimentoPorDia,
    RelatorioConvenios,
    RelatorioMensalistas,
    RelatorioPagamentos,
    RelatorioServicos,
    RelatorioCaixa,
    GraficoTipoVeiculo,
    GraficoHorario,
    GraficoPermanencia,
    GraficoFaturamento,
    AlterarSenha,
    CopiaSeguranca,
    ModuloFiscal,
    Configuracoes,
    Ajuda,
};

inline constexpr int Count = 25;

// The translated caption of an entry ("MENSALISTAS"); empty for a number outside 1..25.
QString caption(int entry);
// The line of the list: the number, " - " and the caption.
QString itemText(int entry);

} // namespace SystemMenu
