/*
 * Paints each system-menu entry by hand instead of through the style: a filled rectangle, then the
 * display text at a fixed offset inside it.
 */
#include "desk/app/system_menu_delegate.h"

#include "common/widgets/windows_color.h"

#include <QPainter>
#include <QWidget>

void SystemMenuDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QColor slate = colorFromWindows(3089956);
    const QColor amber = colorFromWindows(1292796);
    // The amber highlight appears only while the list has focus; a selected entry in an unfocused
    // list is painted like the rest.
    const bool listFocused = (option.state & QStyle::State_HasFocus) || (option.widget && option.widget->hasFocus());
    const bool highlighted = (option.state & QStyle::State_Selected) && listFocused;
    // Save and restore keep the pen and font changes from reaching anything else painted with this
    // painter.
    painter->save();
    painter->fillRect(option.rect, highlighted ? amber : slate);
    painter->setPen(highlighted ? slate : QColor(Qt::white));
    painter->setFont(option.font);
    const QString text = index.data(Qt::DisplayRole).toString();
    // For example, a 30-pixel row with an 18-pixel font height leaves 12 spare pixels, so the
    // baseline sits 4 pixels plus the ascent below the row's top.
    const int spare = option.rect.height() - option.fontMetrics.height();
    const QPoint origin(option.rect.left() + 8, option.rect.top() + spare / 3 + option.fontMetrics.ascent());
    painter->drawText(origin, text);
    painter->restore();
}
