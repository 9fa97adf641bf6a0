#pragma once

#include <QString>

class TUsuarioAtual;

// The entries of the desk's system menu: the 25 of the desk's first version, then the suite's
// own, numbered on after them so that no entry changes its number. What the 25 need is in
// Permissoes::permissaoMenu and Permissoes::textoNegacaoMenu, what the suite's own need is here;
// what each opens is the attendance window's business.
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
    Ocorrencias, // the exceptions report: administrators only
};

inline constexpr int Count = 26;

// Whether the user may open the entry (the permissions of the 25, administrators only for the
// suite's own), and the text under "PERMISSÃO" when he may not.
bool permite(const TUsuarioAtual &usuario, int entry);
QString textoNegacao(int entry);

// The translated caption of an entry ("MENSALISTAS"); empty for a number outside 1..Count.
QString caption(int entry);
// The line of the list: the number, " - " and the caption.
QString itemText(int entry);

} // namespace SystemMenu
