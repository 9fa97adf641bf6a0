#pragma once

#include "desk/registers/tipo_servico.h"

#include <QCoreApplication>
#include <QList>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// The fields both order forms share, set up one way: the customer and delivery rows, the
// plate, and the service type list.
class CamposOrdemServico
{
    Q_DECLARE_TR_FUNCTIONS(CamposOrdemServico)

public:
    // Names, widths and masks of the customer and delivery fields, added to `campos` as rows.
    static void cliente(QFormLayout *campos, QLineEdit *nome, QLineEdit *telefone, QLineEdit *data, QLineEdit *hora);
    // The plate: 8 letters and digits, in upper case as typed.
    static void placa(QLineEdit *placa);
    // The types as "n - NAME" with their ids, none chosen.
    static void tipos(QComboBox *lista, const QList<TTipoServico> &tipos);
    // "Cancelar" and "Gravar" at the right of a row.
    static QHBoxLayout *botoes(QPushButton *cancelar, QPushButton *gravar);
};
