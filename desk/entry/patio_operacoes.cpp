/*
 * Reads the open stays for the yard list and the yard check, sharing estadia() to map the five
 * stay columns. listar() runs its statements in order on one forward-only query: active labels
 * into a hash by id, then the subscriber settings, then the plates of current subscribers in the
 * yard, and last the stays themselves. Each stay row is then coloured from the subscriber set or
 * its vehicle type, and its label list is resolved against the hash. conferencia() reads only the
 * plain stay columns, ordered by ticket.
 */
#include "desk/entry/patio_operacoes.h"

#include "common/sql.h"
#include "common/text_functions.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

QList<TEtiquetaModel> PatioOperacoes::etiquetasDaLista(const QString &lista, const QHash<int, TEtiquetaModel> &ativas)
{
    QList<TEtiquetaModel> etiquetas;
    // For example, "3, x,,12" gives parts "3", " x" and "12"; " x" fails toInt and is skipped, and
    // 12 is kept only if it is an active label.
    for (const QString &parte : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = parte.trimmed().toInt(&ok);
        if (ok && ativas.contains(id))
            etiquetas << ativas.value(id);
    }
    return etiquetas;
}

namespace {

// The stay's own columns, read from the first five of the row: id, NumeroCupom, Entrada, Placa,
// Descricao.
TListaPatioItem estadia(const QSqlQuery &query)
{
    TListaPatioItem item;
    item.id = query.value(0).toInt();
    item.NumeroCupom = query.value(1).toString();
    item.Entrada = query.value(2).toDateTime();
    item.Placa = query.value(3).toString();
    item.Descricao = query.value(4).toString();
    return item;
}

} // namespace

QString PatioOperacoes::textoLinha(const TListaPatioItem &item)
{
    const QString dois = QStringLiteral("  ");
    // left(8) keeps an over-long plate from pushing the description out of its column; the
    // description is cut to 15 characters.
    return QLatin1Char(' ') + PreencheEsquerda(item.NumeroCupom, QLatin1Char('0'), 4) + dois
         + item.Entrada.toString(QStringLiteral("HH:mm")) + dois + PreencheDireita(item.Placa, QLatin1Char(' '), 8).left(8)
         + dois + item.Descricao.left(15);
}

QList<TListaPatioItem> PatioOperacoes::listar(bool permanenciaOrdem) const
{
    QSqlQuery query(m_db);
    // Every result set here is read once from start to end, so no backward scrolling is needed.
    query.setForwardOnly(true);

    QHash<int, TEtiquetaModel> ativas;
    Sql::exec(query, QStringLiteral("SELECT id, Descricao, Cor FROM etiquetas WHERE _active=\"Y\" ORDER BY id ASC"));
    while (query.next()) {
        TEtiquetaModel e;
        e.id = query.value(0).toInt();
        e.Descricao = query.value(1).toString();
        e.Cor = query.value(2).toInt();
        ativas.insert(e.id, e);
    }

    Sql::exec(query, QStringLiteral("SELECT MensalistaAposPagamento, MensalistaCorPatio FROM configuracoes LIMIT 1"));
    // With no settings row, next() fails and aposPagamento is false.
    const bool aposPagamento = query.next() && query.value(0).toString() == QLatin1String("Y");
    // Evaluated after next() above, so isValid() reflects the settings row; with none, the
    // subscriber colour is 0.
    const int corMensalista = query.isValid() ? query.value(1).toInt() : 0;

    // The plates in the yard that belong to a current subscriber, read once for the whole list
    // (after a paid posting only, when the settings say so).
    QString sql = QStringLiteral(
        "SELECT mensalistas_veiculos.Placa FROM mensalistas_veiculos "
        "INNER JOIN mensalistas ON mensalistas.id = mensalistas_veiculos.IdMensalista "
        "WHERE mensalistas_veiculos._active=\"Y\" AND mensalistas._active=\"Y\" "
        "AND (mensalistas.Validade IS NULL OR CURDATE() <= mensalistas.Validade) "
        "AND mensalistas_veiculos.Placa IN (SELECT Placa FROM movimentos WHERE Saida IS NULL)");
    // A payment counts only if fully paid: for example, a total of 100 with a discount of 10 and a
    // surcharge of 5 needs at least 95 paid.
    if (aposPagamento)
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM mensalistas_pagamentos WHERE mensalistas_pagamentos.IdMensalista = mensalistas.id "
            "AND mensalistas_pagamentos._active=\"Y\" AND mensalistas_pagamentos.DataPagamento IS NOT NULL "
            "AND mensalistas_pagamentos.ValorPago >= mensalistas_pagamentos.ValorTotal - "
            "mensalistas_pagamentos.ValorDesconto + mensalistas_pagamentos.ValorAcrescimo)");
    Sql::exec(query, sql);
    QSet<QString> mensalistas;
    while (query.next())
        mensalistas.insert(query.value(0).toString().toUpper());

    // The LEFT JOIN keeps stays whose type has no row; their colour is then NULL, read as 0. Only
    // the two fixed words are appended for the order.
    Sql::exec(query, QStringLiteral(
        "SELECT movimentos.id, movimentos.NumeroCupom, movimentos.Entrada, movimentos.Placa, movimentos.Descricao, "
        "movimentos.TipoVeiculo, movimentos.Etiquetas, tipos_veiculos.Cor AS CorPatio FROM movimentos "
        "LEFT JOIN tipos_veiculos ON tipos_veiculos.id = movimentos.TipoVeiculo "
        "WHERE movimentos.Saida IS NULL ORDER BY movimentos.id ")
        + (permanenciaOrdem ? QStringLiteral("DESC") : QStringLiteral("ASC")));
    QList<TListaPatioItem> itens;
    while (query.next()) {
        TListaPatioItem item = estadia(query);
        // A subscriber's colour takes precedence over the vehicle type's colour.
        item.Cor = mensalistas.contains(item.Placa.toUpper()) ? corMensalista : query.value(7).toInt();
        item.Etiquetas = etiquetasDaLista(query.value(6).toString(), ativas);
        itens << item;
    }
    return itens;
}

QList<TListaPatioItem> PatioOperacoes::conferencia() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Only the five columns estadia() reads; colour and labels stay at their defaults.
    Sql::exec(query, QStringLiteral("SELECT id, NumeroCupom, Entrada, Placa, Descricao FROM movimentos "
                                    "WHERE Saida IS NULL ORDER BY NumeroCupom ASC"));
    QList<TListaPatioItem> itens;
    while (query.next())
        itens << estadia(query);
    return itens;
}
