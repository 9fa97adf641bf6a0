#pragma once

class QDialog;
class QFormLayout;
class QLabel;
class QPushButton;
class QString;
template <typename T> class QList;

// Lays out a small borderless dialog of the desk: an amber title bar with `titulo` (which also
// becomes the window title; Esc and a double click on the bar close the dialog, and the bar
// drags it), the labelled fields below and the button at the bottom right. Returns the bar.
QLabel *MontaFormularioTitulado(QDialog *dialogo, const QString &titulo, QFormLayout *campos, QPushButton *botao,
                                int larguraMinima);
// The same with a row of buttons at the bottom right, in the given order.
QLabel *MontaFormularioTitulado(QDialog *dialogo, const QString &titulo, QFormLayout *campos,
                                const QList<QPushButton *> &botoes, int larguraMinima);
