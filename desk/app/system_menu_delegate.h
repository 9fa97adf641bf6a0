#pragma once

#include <QStyledItemDelegate>

// Paints the system menu's entries: white on dark slate, dark slate on amber for the selected
// entry of the focused list, the text 8 pixels from the left and a third of the spare height
// from the top.
class SystemMenuDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
