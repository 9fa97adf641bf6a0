#pragma once

#include <QStyledItemDelegate>

// Paints a line of the desk's services list from the TListaServicoItem in its ListaRole: the
// striped or selected background, the number and customer, the details line under them and
// the column of the order's services.
class TServicoDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int ListaRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the lines start, from the list font's size `s`.
    static int topoDetalhe(int s) { return s + 24; }
    static int tamanhoDetalhe(int s) { return qRound(s / 1.8); }
    static int tamanhoItens(int s) { return qRound(tamanhoDetalhe(s) / 1.8); }
    static constexpr int EsquerdaItens = 850;
};
