#pragma once

#include "desk/registers/etiqueta_model.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The labels of one stay in the yard: every label (active or not) in order of description,
// checked when the stay's `Etiquetas` list holds its id, and the write of the checked ones.
class EtiquetasSelecao
{
    Q_DECLARE_TR_FUNCTIONS(EtiquetasSelecao)

public:
    // Width of `movimentos.Etiquetas`.
    static constexpr int TamanhoLista = 50;

    explicit EtiquetasSelecao(const QSqlDatabase &db) : m_db(db) {}

    QList<TEtiquetaModel> carregar(int idMovimento) const;

    // The ids of the checked labels in list order joined with "," (empty when none).
    static QString lista(const QList<TEtiquetaModel> &etiquetas);

    // Writes the checked labels to the stay. Nothing is written for a stay id of 0 or less.
    // False, with nothing written, when the list would not fit the column: cutting it would
    // leave a broken id behind.
    bool gravar(int idMovimento, const QList<TEtiquetaModel> &etiquetas) const;

    static QString tituloListaLonga();
    static QString textoListaLonga();

private:
    QSqlDatabase m_db;
};
