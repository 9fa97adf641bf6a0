#pragma once

#include "desk/registers/etiqueta_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One line of the yard list: an open stay with the colour it is drawn in and its labels, and
// the refresh that last confirmed it.
struct TListaPatioItem
{
    int id = 0; // movimentos.id
    QString NumeroCupom;
    QDateTime Entrada;
    QString Placa;
    QString Descricao;
    int Cor = 0; // text colour, a Windows colour value
    QList<TEtiquetaModel> Etiquetas;
    QDateTime Atualizacao;

    bool operator==(const TListaPatioItem &) const = default;
};
