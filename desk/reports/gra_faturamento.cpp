/*
 * Binds the generic pie window to DadosGraficos::faturamento under its final title.
 */
#include "desk/reports/gra_faturamento.h"

TGraFaturamento::TGraFaturamento(const QSqlDatabase &db, QWidget *parent)
    : TJanelaGrafico(db, tr("Gráfico de faturamento (últimos 3 meses)"), &DadosGraficos::faturamento, parent)
{
}
