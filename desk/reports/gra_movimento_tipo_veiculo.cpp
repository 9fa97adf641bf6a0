/*
 * A pie chart window fed by DadosGraficos::tiposVeiculo, with its own final title.
 */
#include "desk/reports/gra_movimento_tipo_veiculo.h"

TGraMovimentoTipoVeiculo::TGraMovimentoTipoVeiculo(const QSqlDatabase &db, QWidget *parent)
    : TJanelaGrafico(db, tr("Gráfico de movimentação por tipo de veículo"), &DadosGraficos::tiposVeiculo, parent)
{
}
