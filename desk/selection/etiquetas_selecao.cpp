/*
 * Loads every label with a checked flag taken from one stay's comma-separated Etiquetas text,
 * turns the checked flags back into that text, and writes it to the stay. lista joins the ids in
 * the order carregar returned them. gravar refuses a text longer than the column rather than
 * truncating it.
 */
#include "desk/selection/etiquetas_selecao.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

QList<TEtiquetaModel> EtiquetasSelecao::carregar(int idMovimento) const
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT Etiquetas FROM movimentos WHERE id=? LIMIT 1"));
    query.addBindValue(idMovimento);
    Sql::exec(query);
    // Matching is on whole ids between commas: label 1 is not in ",12,".
    const QString marcadas = QLatin1Char(',') + (query.next() ? query.value(0).toString() : QString()) + QLatin1Char(',');

    // The same query object runs the second statement; the stay's value has already been read into
    // marcadas.
    Sql::exec(query, QStringLiteral("SELECT id, Descricao, Cor FROM etiquetas ORDER BY Descricao ASC"));
    QList<TEtiquetaModel> etiquetas;
    while (query.next()) {
        TEtiquetaModel etiqueta;
        etiqueta.id = query.value(0).toInt();
        etiqueta.Descricao = query.value(1).toString();
        etiqueta.Cor = query.value(2).toInt();
        etiqueta.Marcada = marcadas.contains(QLatin1Char(',') + QString::number(etiqueta.id) + QLatin1Char(','));
        etiquetas.append(etiqueta);
    }
    return etiquetas;
}

QString EtiquetasSelecao::lista(const QList<TEtiquetaModel> &etiquetas)
{
    QStringList ids;
    for (const TEtiquetaModel &etiqueta : etiquetas) {
        if (etiqueta.Marcada)
            ids << QString::number(etiqueta.id);
    }
    // Example: labels 3, 12 and 7 checked, in that list order, give "3,12,7".
    return ids.join(QLatin1Char(','));
}

bool EtiquetasSelecao::gravar(int idMovimento, const QList<TEtiquetaModel> &etiquetas) const
{
    // A stay with no id has no row to update, and true lets the caller carry on as if the labels
    // were written.
    if (idMovimento <= 0)
        return true;
    const QString ids = lista(etiquetas);
    // The joined text is what is measured: ten four-digit ids with nine commas take 49 characters
    // and fit.
    if (ids.size() > TamanhoLista)
        return false;
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("UPDATE movimentos SET Etiquetas=? WHERE id=? LIMIT 1"));
    // An empty list is stored as an empty text, not NULL (a null QString binds as NULL).
    query.addBindValue(ids.isEmpty() ? QStringLiteral("") : ids);
    query.addBindValue(idMovimento);
    Sql::exec(query);
    return true;
}

QString EtiquetasSelecao::tituloListaLonga() { return tr("ETIQUETAS"); }

QString EtiquetasSelecao::textoListaLonga()
{
    return tr("Há etiquetas demais marcadas para este veículo. Desmarque alguma e tente novamente.");
}
