#pragma once

#include <QString>

// Why a register refused to save or delete a row: the message dialog's title and text, and
// the column whose field the window puts the focus in (empty when none).
struct TFalhaCadastro
{
    QString titulo;
    QString texto;
    QString campo;
    // The field's text is cleared as well (a code or plate another row already has).
    bool limpaCampo = false;
};
