#pragma once

#include "desk/entry/lista_patio_item.h"
#include "desk/registers/etiqueta_model.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The reads behind the yard: the open stays as the yard list draws them, and as the yard check
// prints them. A refresh runs four statements whatever the number of stays (labels, settings,
// stays, and the subscribers of the plates in the yard). Database errors are thrown as
// DatabaseException.
class PatioOperacoes
{
public:
    explicit PatioOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // The open stays, by id (descending when `permanenciaOrdem`), each in the colour of its
    // vehicle type or the subscribers' colour of the settings, with its active labels.
    QList<TListaPatioItem> listar(bool permanenciaOrdem) const;

    // The open stays by ticket number, for the yard check (no colours, no labels).
    QList<TListaPatioItem> conferencia() const;

    // The labels of a stay's id list ("3,12"): every id of an active label, in list order; ids
    // of no active label and empty parts are skipped.
    static QList<TEtiquetaModel> etiquetasDaLista(const QString &lista, const QHash<int, TEtiquetaModel> &ativas);

    // The text of a yard line: a space, the ticket number in 4 digits, the entry time, the
    // plate in 8 columns and the first 15 characters of the description, two spaces apart.
    static QString textoLinha(const TListaPatioItem &item);

private:
    QSqlDatabase m_db;
};
