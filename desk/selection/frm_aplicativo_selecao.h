#pragma once

#include "desk/selection/frm_selecao_lista.h"

// "SELECIONAR APLICATIVO": the payment application of the method "Aplicativo". There is one,
// "SEM PARAR", with id 1.
class TFrmAplicativoSelecao : public TFrmSelecaoLista
{
    Q_OBJECT

public:
    explicit TFrmAplicativoSelecao(QWidget *parent = nullptr);

protected:
    void preenche() override;
};
