#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The borderless dialog of the message and question boxes: a coloured title bar ("Titulo"), a
// word-wrapped text ("Texto") and a row of buttons, 500 pixels wide. Kind 0 is an error (red
// bar, white title); any other kind is a warning (amber bar, black title).
class TitledDialog : public QDialog
{
    Q_OBJECT

public:
    enum Kind { Error = 0, Warning = 2 };

    explicit TitledDialog(QWidget *parent = nullptr);

    void setKind(int kind);
    int kind() const { return m_kind; }
    void setTitle(const QString &title);
    void setText(const QString &text);
    QLabel *titleLabel() const { return m_title; }
    QLabel *textLabel() const { return m_text; }

    // Shows the dialog modally, centred over `parent`'s window, or without a parent over the
    // active window (the screen's centre when there is none), and returns its result.
    int execOver(QWidget *parent);

protected:
    QPushButton *addButton(const QString &objectName);
    void changeEvent(QEvent *event) override;
    // Sets the translated captions of the buttons.
    virtual void retranslate() = 0;

private:
    QLabel *m_title;
    QLabel *m_text;
    QHBoxLayout *m_buttons;
    int m_kind = Warning;
};
