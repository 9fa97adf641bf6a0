/*
 * Defines an event filter that is parented to the window, so it is deleted with it, and that
 * watches the window and, optionally, a title widget. Esc with no modifiers, a double click on the
 * window's non-client area, or a left double click on the title widget all close the window
 * through closeWindow. A left press, move and release on the title widget drag the window while
 * keeping the cursor's offset from the window corner.
 */
#include "common/widgets/window_behaviour.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

WindowBehaviour::WindowBehaviour(QWidget *window, QWidget *titleBar)
    : QObject(window), m_window(window), m_titleBar(titleBar)
{
    window->installEventFilter(this);
    if (titleBar)
        titleBar->installEventFilter(this);
}

WindowBehaviour *WindowBehaviour::install(QWidget *window, QWidget *titleBar)
{
    return new WindowBehaviour(window, titleBar);
}

void WindowBehaviour::closeWindow(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else if (window)
        window->close();
}

bool WindowBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    // The QPointer is null once the window has been destroyed, and events then pass untouched.
    if (!m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // Key presses reach the window's filter when its focused child leaves them unhandled.
        if (watched == m_window) {
            auto *key = static_cast<QKeyEvent *>(event);
            // The modifiers must be exactly none, so Shift+Esc is left to the window.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                closeWindow(m_window);
                return true;
            }
        }
        break;
    case QEvent::NonClientAreaMouseButtonDblClick:
        if (watched == m_window) {
            closeWindow(m_window);
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == m_titleBar && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // The double click clears the drag started by its first press, so a stray move does
            // not shift the window as it closes.
            m_dragging = false;
            closeWindow(m_window);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_titleBar && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_dragging = true;
            // Example: a press at global (500, 300) with the window at (400, 250) stores (100,
            // 50); moving to (520, 310) then puts the window at (420, 260).
            m_dragOffset = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_window->pos();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == m_titleBar && m_dragging) {
            m_window->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_dragOffset);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The release is only observed, not consumed, so the title widget still receives it.
        if (watched == m_titleBar)
            m_dragging = false;
        break;
    default:
        break;
    }
    return false;
}
