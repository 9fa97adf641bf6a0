#include "common/widgets/tv_combo_box.h"

#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TTVComboBox::TTVComboBox(QWidget *parent)
    : QComboBox(parent), m_placeholderColor(128, 128, 128)
{
}

void TTVComboBox::setPlaceholder(const QString &text)
{
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    if (lineEdit())
        lineEdit()->setPlaceholderText(text);
    update();
}

void TTVComboBox::setPlaceholderColor(const QColor &color)
{
    m_placeholderColor = color;
    if (lineEdit()) {
        QPalette colors = lineEdit()->palette();
        colors.setColor(QPalette::PlaceholderText, color);
        lineEdit()->setPalette(colors);
    }
    update();
}

void TTVComboBox::limpa()
{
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
    if (currentText().isEmpty() && !m_placeholder.isEmpty()) {
        option.currentText = m_placeholder;
        option.currentIcon = QIcon();
        option.palette.setColor(QPalette::ButtonText, m_placeholderColor);
        option.palette.setColor(QPalette::Text, m_placeholderColor);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
