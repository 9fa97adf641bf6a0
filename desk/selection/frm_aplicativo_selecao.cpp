/*
 * Offers the single payment application as a one-line list whose only line chooses id 1.
 */
#include "desk/selection/frm_aplicativo_selecao.h"

TFrmAplicativoSelecao::TFrmAplicativoSelecao(QWidget *parent) : TFrmSelecaoLista(tr("SELECIONAR APLICATIVO"), parent)
{
    setObjectName(QStringLiteral("FrmAplicativoSelecao"));
}

void TFrmAplicativoSelecao::preenche() { mostraLinhas({QStringLiteral("1 - SEM PARAR")}, {1}); }
