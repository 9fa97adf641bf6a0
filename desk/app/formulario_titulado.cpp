/*
 * Builds a titled dialog. A centred, bold strip at the top carries the title and is passed with
 * the dialog to WindowBehaviour::install. Below it come the caller's form fields and,
 * right-aligned, the caller's button. The strip is returned so the caller can restyle or retitle
 * it.
 */
#include "desk/app/formulario_titulado.h"

#include "common/widgets/window_behaviour.h"

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel *MontaFormularioTitulado(QDialog *dialogo, const QString &titulo, QFormLayout *campos, QPushButton *botao,
                                int larguraMinima)
{
    auto *barra = new QLabel(titulo, dialogo);
    barra->setObjectName(QStringLiteral("Titulo"));
    barra->setAlignment(Qt::AlignCenter);
    barra->setMinimumHeight(32);
    barra->setStyleSheet(QStringLiteral("background: #FCB913; color: black; font-weight: bold;"));
    dialogo->setWindowTitle(titulo);
    WindowBehaviour::install(dialogo, barra);

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 6, 12, 0);
    corpo->addLayout(campos);
    corpo->addWidget(botao, 0, Qt::AlignRight);
    // The outer layout has no side or top margin, so the title strip spans the whole dialog; the
    // inner layout puts the 12-pixel sides back for the fields.
    auto *layout = new QVBoxLayout(dialogo);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(barra);
    layout->addLayout(corpo);
    dialogo->setMinimumWidth(larguraMinima);
    return barra;
}
