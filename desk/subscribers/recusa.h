#pragma once

#include <QString>

// Why a register refused to write: the message dialog's title and text, and the field to focus
// (a name the window maps to its control; empty for none).
struct TRecusa
{
    QString titulo;
    QString mensagem;
    QString campo;
};
