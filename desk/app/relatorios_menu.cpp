/*
 * Maps system-menu entries to the report and chart windows they open. Two switch tables give a
 * factory for an entry; each factory is an instance of faz that builds the concrete window and
 * returns it as its base type. An entry outside a table gives a null factory, and so no window.
 * The free functions build a new window on every call. JanelasRelatorioMenu builds a report window
 * on its first request, keeps it in a map by entry and hands back that same object afterwards.
 */
#include "desk/app/relatorios_menu.h"

#include "desk/app/system_menu.h"
#include "desk/reports/gra_faturamento.h"
#include "desk/reports/gra_movimento_hora.h"
#include "desk/reports/gra_movimento_permanencia.h"
#include "desk/reports/gra_movimento_tipo_veiculo.h"
#include "desk/reports/janela_relatorio.h"
#include "desk/reports/rel_caixa.h"
#include "desk/reports/rel_movimento.h"
#include "desk/reports/rel_movimento_por_dia.h"
#include "desk/reports/rel_convenios.h"
#include "desk/reports/rel_mensalistas.h"
#include "desk/reports/rel_ocorrencias.h"
#include "desk/reports/rel_pagamentos_mensalistas.h"
#include "desk/reports/rel_servicos.h"
#include "desk/reports/rel_situacao_geral.h"

namespace {

// Builds the concrete Janela and hands it back as a Base pointer, so one function-pointer type
// serves every window of a table.
template <typename Janela, typename Base>
std::unique_ptr<Base> faz(const QSqlDatabase &db, QWidget *parent)
{
    return std::make_unique<Janela>(db, parent);
}

using FabricaRelatorio = std::unique_ptr<TJanelaRelatorio> (*)(const QSqlDatabase &, QWidget *);
using FabricaGrafico = std::unique_ptr<QDialog> (*)(const QSqlDatabase &, QWidget *);

// One line per report: its menu entry and its window.
FabricaRelatorio fabricaRelatorio(int entrada)
{
    // Only entries 9 to 16 and 26 have reports; every other entry, the charts included, gives
    // null.
    switch (entrada) {
    case SystemMenu::Overview: return &faz<TRelSituacaoGeral, TJanelaRelatorio>;
    case SystemMenu::Movimentacao: return &faz<TRelMovimento, TJanelaRelatorio>;
    case SystemMenu::MovimentoPorDia: return &faz<TRelMovimentoPorDia, TJanelaRelatorio>;
    case SystemMenu::RelatorioMensalistas: return &faz<TRelMensalistas, TJanelaRelatorio>;
    case SystemMenu::RelatorioCaixa: return &faz<TRelCaixa, TJanelaRelatorio>;
    case SystemMenu::RelatorioConvenios: return &faz<TRelConvenios, TJanelaRelatorio>;
    case SystemMenu::RelatorioPagamentos: return &faz<TRelPagamentosMensalistas, TJanelaRelatorio>;
    case SystemMenu::RelatorioServicos: return &faz<TRelServicos, TJanelaRelatorio>;
    case SystemMenu::Ocorrencias: return &faz<TRelOcorrencias, TJanelaRelatorio>;
    default: return nullptr;
    }
}

FabricaGrafico fabricaGrafico(int entrada)
{
    // Only entries 17 to 20 have charts.
    switch (entrada) {
    case SystemMenu::GraficoTipoVeiculo: return &faz<TGraMovimentoTipoVeiculo, QDialog>;
    case SystemMenu::GraficoHorario: return &faz<TGraMovimentoHora, QDialog>;
    case SystemMenu::GraficoPermanencia: return &faz<TGraMovimentoPermanencia, QDialog>;
    case SystemMenu::GraficoFaturamento: return &faz<TGraFaturamento, QDialog>;
    default: return nullptr;
    }
}

} // namespace

std::unique_ptr<TJanelaRelatorio> JanelaRelatorioDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent)
{
    const FabricaRelatorio fabrica = fabricaRelatorio(entrada);
    // A null factory gives an empty pointer, and no window is built.
    return fabrica ? fabrica(db, parent) : nullptr;
}

std::unique_ptr<QDialog> JanelaGraficoDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent)
{
    const FabricaGrafico fabrica = fabricaGrafico(entrada);
    return fabrica ? fabrica(db, parent) : nullptr;
}

std::unique_ptr<QDialog> JanelaGraficoDoMenu(int entrada, const std::function<QSqlDatabase()> &db, QWidget *parent)
{
    const FabricaGrafico fabrica = fabricaGrafico(entrada);
    // db() is called only after a chart entry has matched, so asking about any other entry opens
    // no connection.
    return fabrica ? fabrica(db(), parent) : nullptr;
}

JanelasRelatorioMenu::JanelasRelatorioMenu(std::function<QSqlDatabase()> db, QWidget *parent)
    : m_db(std::move(db)), m_parent(parent)
{
}

// Defaulted here, where TJanelaRelatorio is a complete type, because the header only
// forward-declares it and the map's unique_ptr must see the full type to delete it.
JanelasRelatorioMenu::~JanelasRelatorioMenu() = default;

TJanelaRelatorio *JanelasRelatorioMenu::janela(int entrada)
{
    // A window already made is returned as it stands, keeping its filters.
    auto feita = m_janelas.find(entrada);
    if (feita != m_janelas.end()) {
        m_db(); // the window keeps its handle; this opens again a connection dropped since
        return feita->second.get();
    }
    // Only an entry with a report asks for the connection: the others open no server.
    const FabricaRelatorio fabrica = fabricaRelatorio(entrada);
    if (!fabrica)
        return nullptr;
    // find missed, so emplace always inserts here; the map now owns the new window, and its raw
    // pointer stays valid for the run.
    return m_janelas.emplace(entrada, fabrica(m_db(), m_parent)).first->second.get();
}
