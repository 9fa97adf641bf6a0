#pragma once

#include <QList>
#include <QString>

#include <optional>

// The permission columns of `usuarios`, in the order of the table. Each is an enum("Y","N")
// column named "Permissao" followed by the enumerator's name.
enum class Permissao {
    TiposVeiculos,
    Mensalistas,
    Convenios,
    CancelarMovimentos,
    SangriaCaixa,
    SuprimentoCaixa,
    Anotacoes,
    Planos,
    Administrador,
    VouchersEditar,
    VouchersVender,
    TiposServicos,
    RelatorioMovimentacao,
    RelatorioConvenios,
    RelatorioCaixa,
    RelatorioMensalistas,
    GraficoTipoVeiculo,
    GraficoHorario,
    EditarOS,
    ExcluirOS,
    GraficoPermanencia,
    RelatorioPagamentos,
    CadastrarMensalista,
    GraficoFaturamento,
    AcessoCaixa,
};

// Names, columns and denial texts of the permissions, and what guards each entry of the
// desk's system menu.
namespace Permissoes {

inline constexpr int Quantidade = 25;

// Every permission in the order of the table's columns.
QList<Permissao> todas();

// "PermissaoAdministrador" for Permissao::Administrador.
QString coluna(Permissao permissao);
// The name without its prefix: "Administrador", "AcessoCaixa".
QString nome(Permissao permissao);
// The permission of a name without prefix ("CancelarMovimentos"), compared exactly.
std::optional<Permissao> porNome(const QString &nome);

// The title of the message shown when a permission is missing: "ACESSO NEGADO" for the cash
// register, "PERMISSÃO" for everything else.
QString tituloNegacao(Permissao permissao);
// The sentence shown when the permission is missing. Empty for the permissions whose missing
// disables a control instead (voucher sale, withdrawal, supply), for those that guard nothing
// and for the administrator, whose functions each have their own text (textoNegacaoMenu).
QString textoNegacao(Permissao permissao);

// The system menu has 25 numbered entries ("1 - MENSALISTAS" to "25 - AJUDA").
inline constexpr int EntradasMenu = 25;
// The permission an entry of the system menu needs (the administrator passes every one);
// nullopt when the entry is open to every user or the number is not an entry.
std::optional<Permissao> permissaoMenu(int entrada);
// The text shown under the title "PERMISSÃO" when the entry is refused; empty for the
// entries open to everyone.
QString textoNegacaoMenu(int entrada);

} // namespace Permissoes
