/*
 * A pie window whose slices come from DadosGraficos::horarios, under its final title.
 */
#include "desk/reports/gra_movimento_hora.h"

TGraMovimentoHora::TGraMovimentoHora(const QSqlDatabase &db, QWidget *parent)
    : TJanelaGrafico(db, tr("Gráfico de movimentação por horário"), &DadosGraficos::horarios, parent)
{
}
