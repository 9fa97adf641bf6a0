#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// The behaviours every window of the suite shares: Esc closes it (a dialog is rejected), and a
// double click on its title closes it the same way. The title is the window's own title bar
// where the platform reports clicks on it, and the given title widget (the coloured bar of the
// borderless dialogs), which also lets the user drag the window.
class WindowBehaviour : public QObject
{
    Q_OBJECT

public:
    // Installs the behaviours on `window`; the object lives as long as the window.
    static WindowBehaviour *install(QWidget *window, QWidget *titleBar = nullptr);

    // Closes the window the way Esc does: reject() for a dialog, close() otherwise.
    static void closeWindow(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowBehaviour(QWidget *window, QWidget *titleBar);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_titleBar;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
