#pragma once

#include "common/widgets/titled_dialog.h"

class QPushButton;

// The question dialog: title, text, "&NÃO" and "&SIM". The focus starts on "&NÃO", so Enter
// alone answers No; Esc answers No. Created once and reused for the whole run.
class T_Pergunta : public TitledDialog
{
    Q_OBJECT

public:
    enum Resposta { Sim = 6, Nao = 7 };

    // Shows the single instance modally; returns 6 (Yes) or 7 (No).
    static int exibir(const QString &titulo, const QString &texto, QWidget *parent = nullptr);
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
};
