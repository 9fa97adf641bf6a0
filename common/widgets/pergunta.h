#pragma once

#include "common/widgets/titled_dialog.h"

class QPushButton;

// The question dialog: title, text, "&NÃO" and "&SIM". The focus starts on "&NÃO", so Enter
// alone answers No, unless the caller asks for Enter to answer Yes (the questions whose text
// tells the operator to press Enter to print); Esc always answers No. Created once and reused
// for the whole run.
class T_Pergunta : public TitledDialog
{
    Q_OBJECT

public:
    enum Resposta { Sim = 6, Nao = 7 };

    // Shows the single instance modally; returns 6 (Yes) or 7 (No). `respostaEnter` is the
    // answer whose button has the focus at first, the one Enter alone gives.
    static int exibir(const QString &titulo, const QString &texto, QWidget *parent = nullptr,
                      Resposta respostaEnter = Nao);
    static T_Pergunta *instancia();

    QPushButton *btnSim() const { return m_btnSim; }
    QPushButton *btnNao() const { return m_btnNao; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    T_Pergunta();
    QPushButton *m_btnNao;
    QPushButton *m_btnSim;
    Resposta m_respostaEnter = Nao;
};
