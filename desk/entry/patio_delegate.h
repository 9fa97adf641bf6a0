#pragma once

#include "desk/registers/etiqueta_model.h"

#include <QList>
#include <QMetaType>
#include <QStyledItemDelegate>

// Paints a line of the yard list: the alternating background (the selection colour while the
// list has the focus), the line's text in the colour of its vehicle type or subscriber, and its
// labels as coloured tags from the right edge. The line's data are read from the item roles:
// the stay's id in Qt::UserRole, the rest in the roles below.
class TPatioDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Papel { PlacaRole = Qt::UserRole + 1, CorRole, EtiquetasRole, AtualizacaoRole };

    // `fonte`: the pixel size of the tags' text (the desk's small font).
    TPatioDelegate(int fonte, QObject *parent = nullptr) : QStyledItemDelegate(parent), m_fonte(fonte) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The tags of a line whose rectangle is `linha`, right to left: each as wide as its
    // description's characters times round(1.1 x fonte), the first ending 30 pixels from the
    // right edge and each next 10 pixels left of the previous, 10 pixels inside the line's top
    // and bottom.
    static QList<QRect> tags(const QRect &linha, const QList<TEtiquetaModel> &etiquetas, int fonte);

private:
    int m_fonte;
};

Q_DECLARE_METATYPE(QList<TEtiquetaModel>)
