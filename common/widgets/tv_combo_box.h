#pragma once

#include <QColor>
#include <QComboBox>

// The desk's drop-down list with a grey hint drawn exactly when its current text is empty
// (no item selected, or an item without text; in an editable box, no text typed).
class TTVComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString Placeholder READ placeholder WRITE setPlaceholder)
    Q_PROPERTY(QColor PlaceholderColor READ placeholderColor WRITE setPlaceholderColor)

public:
    explicit TTVComboBox(QWidget *parent = nullptr);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &text);
    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor &color);

    // No item selected; the hint shows again.
    void limpa();

protected:
    void paintEvent(QPaintEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    // An editable box shows its text in a line edit, which then carries the hint.
    void applyToLineEdit();

    QString m_placeholder;
    QColor m_placeholderColor;
};
