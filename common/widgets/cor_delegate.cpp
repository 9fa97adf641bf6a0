/*
 * Paints colour-list entries by filling the cell with a colour converted by colorFromWindows and
 * writing the display text in white.
 */
#include "common/widgets/cor_delegate.h"

#include "common/widgets/windows_color.h"

#include <QPainter>

void CorDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Selection alone is not enough: in a list without focus, the selected entry keeps its own
    // colour.
    const bool selecionado = (option.state & QStyle::State_Selected) && (option.state & QStyle::State_HasFocus);
    const QColor fundo = selecionado ? colorFromWindows(12622663) : colorFromWindows(index.data(Qt::UserRole).toInt());
    painter->fillRect(option.rect, fundo);
    painter->setPen(Qt::white);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
}
