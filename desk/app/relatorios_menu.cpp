#include "desk/app/relatorios_menu.h"

#include "desk/app/system_menu.h"
#include "desk/reports/gra_faturamento.h"
#include "desk/reports/gra_movimento_hora.h"
#include "desk/reports/gra_movimento_permanencia.h"
#include "desk/reports/gra_movimento_tipo_veiculo.h"
#include "desk/reports/janela_relatorio.h"
#include "desk/reports/rel_mensalistas.h"
#include "desk/reports/rel_situacao_geral.h"

std::unique_ptr<TJanelaRelatorio> JanelaRelatorioDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent)
{
    // One line per report: its menu entry and its window.
    switch (entrada) {
    case SystemMenu::Overview:
        return std::make_unique<TRelSituacaoGeral>(db, parent);
    case SystemMenu::RelatorioMensalistas:
        return std::make_unique<TRelMensalistas>(db, parent);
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
