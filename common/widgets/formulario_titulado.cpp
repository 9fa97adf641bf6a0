/*
 * Builds a titled dialog's layout: the amber bar, the caller's form in a padded body and a
 * right-aligned button row, with WindowBehaviour hooked to the dialog and its bar. The
 * single-button overload wraps its button in a one-item list and delegates.
 */
#include "common/widgets/formulario_titulado.h"

#include "common/widgets/window_behaviour.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QList>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel *MontaFormularioTitulado(QDialog *dialogo, const QString &titulo, QFormLayout *campos, QPushButton *botao,
                                int larguraMinima)
{
    return MontaFormularioTitulado(dialogo, titulo, campos, QList<QPushButton *>{botao}, larguraMinima);
}

QLabel *MontaFormularioTitulado(QDialog *dialogo, const QString &titulo, QFormLayout *campos,
                                const QList<QPushButton *> &botoes, int larguraMinima)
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
    auto *linhaBotoes = new QHBoxLayout;
    // The stretch before the buttons pushes them to the right edge; an empty list leaves only the
    // stretch.
    linhaBotoes->addStretch();
    for (QPushButton *botao : botoes)
        linhaBotoes->addWidget(botao);
    corpo->addLayout(linhaBotoes);
    // Giving the dialog as parent makes this its top layout, which adopts the nested layouts;
    // margins of 0 let the bar reach the top and sides, with 12 pixels below the buttons.
    auto *layout = new QVBoxLayout(dialogo);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(barra);
    layout->addLayout(corpo);
    dialogo->setMinimumWidth(larguraMinima);
    return barra;
}
