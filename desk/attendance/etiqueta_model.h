#pragma once

#include <QString>

// One label as the labels choice lists it for a stay: the label and whether the stay has it.
struct TEtiquetaModel
{
    int id = 0;
    QString Descricao;
    int Cor = 0; // Windows colour value
    bool Marcada = false;

    bool operator==(const TEtiquetaModel &) const = default;
};
