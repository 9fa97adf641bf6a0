#pragma once

#include "common/widgets/dialogo_ocupavel.h"
#include "desk/settings/copia_remota.h"

#include <QTimer>

class QLabel;

// The borderless waiting window of the cloud copy. Once it is visible its timer starts the
// copy on a thread of its own; the status line follows the copy's steps while the desk keeps
// repainting, and the window refuses to close until the copy has ended and its outcome has
// been told to the operator.
class T_CopiaRemota : public DialogoOcupavel
{
    Q_OBJECT

public:
    T_CopiaRemota(CopiaRemota *copia, QWidget *parent = nullptr);

    QLabel *status() const { return m_status; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void executa();
    void mostraEtapa(CopiaRemota::Etapa etapa);

    CopiaRemota *m_copia;
    QLabel *m_status;
    QTimer m_inicio;
};
