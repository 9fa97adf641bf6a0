/*
 * A pie chart window fed by DadosGraficos::permanencias, with its own final title.
 */
#include "desk/reports/gra_movimento_permanencia.h"

TGraMovimentoPermanencia::TGraMovimentoPermanencia(const QSqlDatabase &db, QWidget *parent)
    : TJanelaGrafico(db, tr("Gráfico de movimentação por permanência"), &DadosGraficos::permanencias, parent)
{
}
