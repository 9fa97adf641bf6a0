#pragma once

#include "desk/selection/frm_selecao_lista.h"

class DatabaseConnection;

// "SELECIONAR CONVÊNIO": the active agreements, numbered in order of description; the chosen
// agreement's id is idEscolhido().
class TFrmConveniosSelecao : public TFrmSelecaoLista
{
    Q_OBJECT

public:
    TFrmConveniosSelecao(DatabaseConnection *conexao, QWidget *parent = nullptr);

protected:
    void preenche() override;

private:
    DatabaseConnection *m_conexao;
};
