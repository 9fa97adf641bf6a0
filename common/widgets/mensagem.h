#pragma once

#include "common/widgets/titled_dialog.h"

class QPushButton;

// The message dialog: title, text and "&OK". Created once and reused for the whole run.
class T_Mensagem : public TitledDialog
{
    Q_OBJECT

public:
    // Shows the single instance modally with the kind (0 error, others warning), title and
    // text; returns QDialog::Accepted for OK and QDialog::Rejected for Esc.
    static int exibir(int tipo, const QString &titulo, const QString &texto,
                      QWidget *parent = nullptr);
    static T_Mensagem *instancia();

    QPushButton *btnOk() const { return m_btnOk; }

protected:
    void retranslate() override;

private:
    T_Mensagem();
    QPushButton *m_btnOk;
};
