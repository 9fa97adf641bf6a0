#pragma once

#include <QColor>
#include <QLineEdit>

// The desk's edit field: a grey hint shown exactly when the text is empty, and a filter of
// what is typed. Unless AllowSpecialChars is set, each typed character is upper-cased, the
// accented capitals ÀÁÂÃ ÈÉÊ ÌÍÎ ÒÓÔÕ ÙÚ Ç lose their accents, and then only 0-9, A-Z, Backspace
// and Enter pass (a space too when AllowSpaces is set); everything else is dropped. Text
// composed by an input method (dead keys) and pasted text go through the same filter (the
// context menu's Paste reaches it as the paste key, see TGuardaCaracteres).
class TTVEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString Placeholder READ placeholder WRITE setPlaceholder)
    Q_PROPERTY(QColor PlaceholderColor READ placeholderColor WRITE setPlaceholderColor)
    Q_PROPERTY(bool AllowSpecialChars READ allowSpecialChars WRITE setAllowSpecialChars)
    Q_PROPERTY(bool AllowSpaces READ allowSpaces WRITE setAllowSpaces)

public:
    explicit TTVEdit(QWidget *parent = nullptr);

    QString placeholder() const { return placeholderText(); }
    void setPlaceholder(const QString &text);
    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor &color);
    bool allowSpecialChars() const { return m_allowSpecialChars; }
    void setAllowSpecialChars(bool allow) { m_allowSpecialChars = allow; }
    bool allowSpaces() const { return m_allowSpaces; }
    void setAllowSpaces(bool allow) { m_allowSpaces = allow; }

    // What the filter leaves of a typed or pasted text under the current settings.
    QString filtra(const QString &texto) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pasteFiltered();

    QColor m_placeholderColor;
    bool m_allowSpecialChars = false;
    bool m_allowSpaces = false;
};
