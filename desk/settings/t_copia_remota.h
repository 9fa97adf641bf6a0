#pragma once

#include "desk/settings/copia_remota.h"

#include <QDialog>
#include <QTimer>

class QLabel;

// The borderless waiting window of the cloud copy. Once it is visible its timer starts the
// copy on a thread of its own; the status line follows the copy's steps while the desk keeps
// repainting, and the window refuses to close until the copy has ended and its outcome has
// been told to the operator.
class T_CopiaRemota : public QDialog
{
    Q_OBJECT

public:
    T_CopiaRemota(CopiaRemota *copia, QWidget *parent = nullptr);

    QLabel *status() const { return m_status; }
    bool trabalhando() const { return m_trabalhando; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void executa();
    void mostraEtapa(CopiaRemota::Etapa etapa);

    CopiaRemota *m_copia;
    bool m_trabalhando = true;
    QLabel *m_status;
    QTimer m_inicio;
};
