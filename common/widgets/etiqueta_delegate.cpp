/*
 * Paints each list item by hand from its roles: a background from CorRole or a fixed selection
 * colour, then either plain text, or with marks a circle that is filled when MarcadaRole is true
 * and the text in bold beside it.
 */
#include "common/widgets/etiqueta_delegate.h"

#include "common/widgets/windows_color.h"

#include <QPainter>
#include <QWidget>

void TEtiquetaDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The selection colour only while the list has the focus, as on the desk's other lists.
    const bool selecionada = (option.state & QStyle::State_Selected) && option.widget && option.widget->hasFocus();
    const QRect r = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // CorRole holds an integer colour that colorFromWindows converts; a missing role reads as 0.
    painter->fillRect(r, colorFromWindows(selecionada ? 12622663 : index.data(CorRole).toInt()));

    if (!m_marcas) {
        painter->setFont(option.font);
        painter->setPen(Qt::white);
        painter->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        // Restores before the early return so this item's font and pen do not carry into the next
        // item's painting.
        painter->restore();
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(QRect(r.left() + 3, r.top() + 4, 12, 12));
    if (index.data(MarcadaRole).toBool()) {
        painter->setBrush(colorFromWindows(8289793));
        // The 10-pixel dot sits one pixel inside the 12-pixel circle: with r at (0,0) the circle
        // spans x 3 to 15 and the dot 4 to 14, leaving a white ring.
        painter->drawEllipse(QRect(r.left() + 4, r.top() + 5, 10, 10));
    }

    QFont fonte = option.font;
    fonte.setBold(true);
    painter->setFont(fonte);
    painter->setPen(Qt::white);
    // The text starts 20 pixels in, past the circle's 3 + 12 pixels plus a gap, and is
    // top-aligned.
    painter->drawText(QRect(r.left() + 20, r.top(), r.width() - 20, r.height()), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}
