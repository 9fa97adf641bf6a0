#pragma once

#include <QStyledItemDelegate>

// Draws each entry of a colour list on its own background with white text; the selected entry
// of the focused list on the selection colour. The entry's Qt::UserRole holds the colour as a
// Windows colour value.
class CorDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
