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

std::unique_ptr<TJanelaRelatorio> JanelaRelatorioDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent)
{
    // One line per report: its menu entry and its window.
    switch (entrada) {
    case SystemMenu::Overview:
        return std::make_unique<TRelSituacaoGeral>(db, parent);
    case SystemMenu::Movimentacao:
        return std::make_unique<TRelMovimento>(db, parent);
    case SystemMenu::MovimentoPorDia:
        return std::make_unique<TRelMovimentoPorDia>(db, parent);
    case SystemMenu::RelatorioMensalistas:
        return std::make_unique<TRelMensalistas>(db, parent);
    case SystemMenu::RelatorioCaixa:
        return std::make_unique<TRelCaixa>(db, parent);
    case SystemMenu::RelatorioConvenios:
        return std::make_unique<TRelConvenios>(db, parent);
    case SystemMenu::RelatorioPagamentos:
        return std::make_unique<TRelPagamentosMensalistas>(db, parent);
    case SystemMenu::RelatorioServicos:
        return std::make_unique<TRelServicos>(db, parent);
    case SystemMenu::Ocorrencias:
        return std::make_unique<TRelOcorrencias>(db, parent);
    default:
        break;
    }
    return nullptr;
}

std::unique_ptr<QDialog> JanelaGraficoDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent)
{
    switch (entrada) {
    case SystemMenu::GraficoTipoVeiculo:
        return std::make_unique<TGraMovimentoTipoVeiculo>(db, parent);
    case SystemMenu::GraficoHorario:
        return std::make_unique<TGraMovimentoHora>(db, parent);
    case SystemMenu::GraficoPermanencia:
        return std::make_unique<TGraMovimentoPermanencia>(db, parent);
    case SystemMenu::GraficoFaturamento:
        return std::make_unique<TGraFaturamento>(db, parent);
    default:
        break;
    }
    return nullptr;
}

JanelasRelatorioMenu::JanelasRelatorioMenu(std::function<QSqlDatabase()> db, QWidget *parent)
    : m_db(std::move(db)), m_parent(parent)
{
}

JanelasRelatorioMenu::~JanelasRelatorioMenu() = default;

TJanelaRelatorio *JanelasRelatorioMenu::janela(int entrada)
{
    auto feita = m_janelas.find(entrada);
    if (feita == m_janelas.end()) {
        std::unique_ptr<TJanelaRelatorio> nova = JanelaRelatorioDoMenu(entrada, m_db(), m_parent);
        if (!nova)
            return nullptr;
        feita = m_janelas.emplace(entrada, std::move(nova)).first;
    }
    return feita->second.get();
}
