#pragma once

#include <QString>

// A label as the desk holds it: a row of `etiquetas`, and whether it is checked for the stay at
// hand (the labels choice of a stay). Whoever fills a list of them owns it.
struct TEtiquetaModel
{
    int id = 0;
    QString Descricao;
    int Cor = 0; // Windows colour value: red in bits 0-7, green in 8-15, blue in 16-23
    bool Marcada = false;

    bool operator==(const TEtiquetaModel &) const = default;
};
