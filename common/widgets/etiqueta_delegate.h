#pragma once

#include <QStyledItemDelegate>

// Paints a line of the labels choice: the label's colour as background (the selection colour
// when the line is selected in a focused list), a white circle with a dot when the label is
// checked, and the description in white bold. The line's model is read from the item roles
// below. Without marks (the labels register's colour list) the text starts 2 pixels from the
// left, in the list's own font.
class TEtiquetaDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Papel { CorRole = Qt::UserRole + 1, MarcadaRole };

    explicit TEtiquetaDelegate(QObject *parent = nullptr, bool marcas = true)
        : QStyledItemDelegate(parent), m_marcas(marcas)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool m_marcas;
};
