/*
 * While m_ocupado is set, reject() and close events are ignored; otherwise both go on to QDialog.
 */
#include "common/widgets/dialogo_ocupavel.h"

#include <QCloseEvent>

void DialogoOcupavel::reject()
{
    if (!m_ocupado)
        QDialog::reject();
}

void DialogoOcupavel::closeEvent(QCloseEvent *event)
{
    if (m_ocupado)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
