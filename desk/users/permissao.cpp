/*
 * Maps each Permissao to its text name, its `usuarios` column and its denial messages, and maps
 * the desk's system-menu entries to the permission that guards them. The enum value is used
 * directly as an index into Nomes, so the array order must match the enum and the table's columns.
 * Adding a permission means a new enumerator, a Nomes entry at the same position, a higher
 * Quantidade and a case in textoNegacao. TUsuarioAtual and UsuariosOperacoes build column names
 * and check menu access through these functions.
 */
#include "desk/users/permissao.h"

#include <QCoreApplication>

#include <array>

namespace Permissoes {

namespace {

// Exactly Quantidade (25) names, at index = enum value: Nomes[8] is "Administrador", matching
// Permissao::Administrador. A missing initializer would leave a null pointer rather than fail to
// compile.
constexpr std::array<const char *, Quantidade> Nomes = {
    "TiposVeiculos",      "Mensalistas",          "Convenios",           "CancelarMovimentos",
    "SangriaCaixa",       "SuprimentoCaixa",      "Anotacoes",           "Planos",
    "Administrador",      "VouchersEditar",       "VouchersVender",      "TiposServicos",
    "RelatorioMovimentacao", "RelatorioConvenios", "RelatorioCaixa",     "RelatorioMensalistas",
    "GraficoTipoVeiculo", "GraficoHorario",       "EditarOS",            "ExcluirOS",
    "GraficoPermanencia", "RelatorioPagamentos",  "CadastrarMensalista", "GraficoFaturamento",
    "AcessoCaixa",
};

// Free functions have no QObject::tr, so this wrapper looks up the texts under the translation
// context "Permissoes".
QString tr(const char *text) { return QCoreApplication::translate("Permissoes", text); }

} // namespace

// Builds the list by casting 0 to Quantidade-1, which yields every enumerator only because the
// enum has no gaps and starts at zero.
QList<Permissao> todas()
{
    QList<Permissao> lista;
    for (int i = 0; i < Quantidade; ++i)
        lista << static_cast<Permissao>(i);
    return lista;
}

// .at() throws std::out_of_range for a value cast from outside 0..24, where the array's [] would
// read out of bounds.
QString nome(Permissao permissao) { return QString::fromLatin1(Nomes.at(static_cast<size_t>(permissao))); }

QString coluna(Permissao permissao) { return QStringLiteral("Permissao") + nome(permissao); }

// A linear, case-sensitive search over the 25 names: "AcessoCaixa" gives Permissao::AcessoCaixa,
// while "acessocaixa" or "PermissaoAcessoCaixa" give nullopt.
std::optional<Permissao> porNome(const QString &texto)
{
    for (int i = 0; i < Quantidade; ++i) {
        if (texto == QLatin1String(Nomes.at(static_cast<size_t>(i))))
            return static_cast<Permissao>(i);
    }
    return std::nullopt;
}

QString tituloNegacao(Permissao permissao)
{
    if (permissao == Permissao::AcessoCaixa)
        return tr("ACESSO NEGADO");
    return tr("PERMISSÃO");
}

QString textoNegacao(Permissao permissao)
{
    // Every enumerator is listed and there is no default, so compilers that warn about unhandled
    // enum values flag a new permission. The grouped cases fall through to the empty result.
    switch (permissao) {
    case Permissao::Mensalistas:
        return tr("Você não possui permissão de acesso ao cadastro de mensalistas.");
    case Permissao::Anotacoes:
        return tr("Você não possui permissão de acesso as anotações para veículos.");
    case Permissao::Convenios:
        return tr("Você não possui permissão de acesso ao cadastro dos convênios.");
    case Permissao::TiposVeiculos:
        return tr("Você não possui permissão de acesso aos tipos de veículos.");
    case Permissao::TiposServicos:
        return tr("Você não possui permissão de acesso aos tipos de serviços.");
    case Permissao::Planos:
        return tr("Você não possui permissão de acesso aos planos de mensalidade.");
    case Permissao::VouchersEditar:
        return tr("Você não possui permissão para editar vouchers.");
    case Permissao::RelatorioMovimentacao:
        return tr("Você não possui permissão para acessar o relatório de movimentação.");
    case Permissao::RelatorioConvenios:
        return tr("Você não possui permissão para acessar o relatório de convênios.");
    case Permissao::RelatorioMensalistas:
        return tr("Você não possui permissão para acessar o relatório de mensalistas.");
    case Permissao::RelatorioPagamentos:
        return tr("Você não possui permissão para acessar dados de mensalistas.");
    case Permissao::RelatorioCaixa:
        return tr("Você não possui permissão para acessar o relatório de caixas.");
    case Permissao::GraficoTipoVeiculo:
        return tr("Você não possui permissão para acessar o gráfico de tipos de veículos.");
    case Permissao::GraficoHorario:
        return tr("Você não possui permissão para acessar o gráfico por horário.");
    case Permissao::GraficoPermanencia:
        return tr("Você não possui permissão para acessar o gráfico de permanência.");
    case Permissao::GraficoFaturamento:
        return tr("Você não possui permissão para acessar o gráfico de faturamento.");
    case Permissao::AcessoCaixa:
        return tr("Você precisa de permissão para acessar o caixa.");
    case Permissao::CancelarMovimentos:
        return tr("Você precisa de permissão para cancelar movimentos.");
    case Permissao::Administrador:
    case Permissao::VouchersVender:
    case Permissao::SangriaCaixa:
    case Permissao::SuprimentoCaixa:
    case Permissao::EditarOS:
    case Permissao::ExcluirOS:
    case Permissao::CadastrarMensalista:
        break;
    }
    return QString();
}

// Entries 10 and 11 share one permission. The five administrator entries (4, 9, 15, 22, 24) have
// no permission column of their own and are handled in textoNegacaoMenu.
std::optional<Permissao> permissaoMenu(int entrada)
{
    switch (entrada) {
    case 1:
        return Permissao::Mensalistas;
    case 2:
        return Permissao::Anotacoes;
    case 3:
        return Permissao::Convenios;
    case 5:
        return Permissao::TiposVeiculos;
    case 6:
        return Permissao::TiposServicos;
    case 7:
        return Permissao::Planos;
    case 8:
        return Permissao::VouchersEditar;
    case 10:
    case 11:
        return Permissao::RelatorioMovimentacao;
    case 12:
        return Permissao::RelatorioConvenios;
    case 13:
        return Permissao::RelatorioMensalistas;
    case 14:
        return Permissao::RelatorioPagamentos;
    case 16:
        return Permissao::RelatorioCaixa;
    case 17:
        return Permissao::GraficoTipoVeiculo;
    case 18:
        return Permissao::GraficoHorario;
    case 19:
        return Permissao::GraficoPermanencia;
    case 20:
        return Permissao::GraficoFaturamento;
    case 4:
    case 9:
    case 15:
    case 22:
    case 24:
        return Permissao::Administrador;
    default: // 21 ALTERAR SENHA, 23 MÓDULO FISCAL, 25 AJUDA and numbers outside the menu
        return std::nullopt;
    }
}

// The administrator entries are checked first because textoNegacao(Administrador) is empty; for
// example, 4 gives the labels text. Other entries reuse their permission's text (12 gives the
// convênios report sentence), and entries open to all (21) get an empty string.
QString textoNegacaoMenu(int entrada)
{
    switch (entrada) {
    case 4:
        return tr("Você não possui permissão de acesso ao cadastro de etiquetas.");
    case 9:
        return tr("Você não possui permissão para acessar o relatório de situação geral.");
    case 15:
        return tr("Você não possui permissão para acessar o relatório de serviços.");
    case 22:
        return tr("Você não possui permissão para realizar cópias de segurança.");
    case 24:
        return tr("Você não possui permissão para acessar configurações.");
    default:
        break;
    }
    const std::optional<Permissao> permissao = permissaoMenu(entrada);
    return permissao ? textoNegacao(*permissao) : QString();
}

} // namespace Permissoes
