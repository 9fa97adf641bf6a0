/*
 * Defines a combo box that draws a hint in its own colour while its current text is empty. A
 * non-editable box gets this in paintEvent, which draws the control and then draws the label with
 * the hint's text and colours in place of the real ones. An editable box shows its text in a line
 * edit, so applyToLineEdit copies the hint and colour onto that edit. This happens on each setter
 * and again when the edit is polished as a child.
 */
#include "common/widgets/tv_combo_box.h"

#include <QChildEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TTVComboBox::TTVComboBox(QWidget *parent)
    : QComboBox(parent), m_placeholderColor(128, 128, 128)
{
}

void TTVComboBox::setPlaceholder(const QString &text)
{
    // The same text returns early and skips a repaint.
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    applyToLineEdit();
    update();
}

void TTVComboBox::setPlaceholderColor(const QColor &color)
{
    m_placeholderColor = color;
    applyToLineEdit();
    update();
}

void TTVComboBox::applyToLineEdit()
{
    QLineEdit *edit = lineEdit();
    // No line edit exists until setEditable(true); the values are kept and childEvent applies them
    // later.
    if (!edit)
        return;
    edit->setPlaceholderText(m_placeholder);
    QPalette colors = edit->palette();
    colors.setColor(QPalette::PlaceholderText, m_placeholderColor);
    edit->setPalette(colors);
}

void TTVComboBox::childEvent(QChildEvent *event)
{
    QComboBox::childEvent(event);
    // The line edit of setEditable(true) is complete by the time it is polished.
    if (event->polished() && qobject_cast<QLineEdit *>(event->child()))
        applyToLineEdit();
}

void TTVComboBox::limpa()
{
    // Index -1 deselects the item, but text typed into an editable box stays in its line edit and
    // so is cleared as well.
    setCurrentIndex(-1);
    if (lineEdit())
        lineEdit()->clear();
    update();
}

void TTVComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The icon is removed, and both text roles take the hint colour, so the label is grey
    // whichever role the style draws it with.
    if (currentText().isEmpty() && !m_placeholder.isEmpty()) {
        option.currentText = m_placeholder;
        option.currentIcon = QIcon();
        option.palette.setColor(QPalette::ButtonText, m_placeholderColor);
        option.palette.setColor(QPalette::Text, m_placeholderColor);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
