/*
 * Builds the borderless dialog that the message and question boxes derive from. The constructor
 * nests a boxed frame that holds the title label, a plain-text label and a row of buttons.
 * WindowBehaviour gives the title label Esc and double-click closing and dragging. setKind
 * recolours the title from Windows colour integers. Subclasses add their buttons with addButton
 * and caption them in retranslate, which runs on each language change. execOver sizes and centres
 * the dialog, then runs it modally.
 */
#include "common/widgets/titled_dialog.h"

#include "common/widgets/window_behaviour.h"
#include "common/widgets/windows_color.h"

#include <QEvent>
#include <QFrame>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Windows colour integers (0x00BBGGRR), turned into QColor by colorFromWindows.
constexpr int ErrorColor = 255;       // red
// colorFromWindows turns this into RGB(252, 185, 19).
constexpr int WarningColor = 1292796; // amber

} // namespace

TitledDialog::TitledDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setFixedWidth(500);

    // The frameless window has no system border, so the outer layout has zero margins and the
    // one-pixel box frame becomes the dialog's edge.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    outer->addWidget(frame);

    auto *layout = new QVBoxLayout(frame);
    // A margin of 1 keeps the title bar just inside the frame line, and the bottom margin of 12
    // leaves room under the buttons.
    layout->setContentsMargins(1, 1, 1, 12);
    layout->setSpacing(12);

    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("Titulo"));
    // Without auto-fill the Window colour that setKind puts in the palette would not be painted
    // behind the title.
    m_title->setAutoFillBackground(true);
    m_title->setContentsMargins(12, 8, 12, 8);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    m_text = new QLabel(frame);
    m_text->setObjectName(QStringLiteral("Texto"));
    m_text->setWordWrap(true);
    // Plain text keeps a text that contains markup characters from being read as rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setContentsMargins(12, 4, 12, 4);
    layout->addWidget(m_text);

    m_buttons = new QHBoxLayout();
    m_buttons->setContentsMargins(12, 0, 12, 0);
    // The stretch goes in first, so buttons added later by addButton sit at the right end of the
    // row.
    m_buttons->addStretch();
    layout->addLayout(m_buttons);

    WindowBehaviour::install(this, m_title);
    // Gives the amber bar until a caller sets another kind.
    setKind(Warning);
}

void TitledDialog::setKind(int kind)
{
    m_kind = kind;
    QPalette palette = m_title->palette();
    // Only kind 0 is red: a kind of 1, which is not in the enum, still gets the amber bar and a
    // black title.
    palette.setColor(QPalette::Window, colorFromWindows(kind == Error ? ErrorColor : WarningColor));
    palette.setColor(QPalette::WindowText, kind == Error ? QColor(Qt::white) : QColor(Qt::black));
    m_title->setPalette(palette);
}

void TitledDialog::setTitle(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

void TitledDialog::setText(const QString &text)
{
    // Texts written for Windows end their lines with "\r\n".
    QString lines = text;
    // For example, "A\r\nB" becomes "A\nB", so that each line break is one "\n".
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_text->setText(lines);
}

int TitledDialog::execOver(QWidget *parent)
{
    // The dialog is sized to its wrapped text first, so rect() is right when it is centred below.
    adjustSize();
    // Without a parent the dialog stays over the active window (a full-screen desk, say).
    QWidget *over = parent ? parent->window() : QApplication::activeWindow();
    // The dialog itself, or a hidden window, gives no place to centre over, so the dialog falls
    // back to the screen.
    if (over == this || (over && !over->isVisible()))
        over = nullptr;
    // Creating the native window now makes windowHandle() non-null, so the transient parent can be
    // set before exec().
    winId();
    if (windowHandle())
        windowHandle()->setTransientParent(over ? over->windowHandle() : nullptr);
    QRect area;
    if (over)
        area = over->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With neither a window nor a screen the area stays invalid, and the dialog keeps its current
    // position.
    if (area.isValid())
        move(area.center() - rect().center());
    return exec();
}

QPushButton *TitledDialog::addButton(const QString &objectName)
{
    auto *button = new QPushButton(this);
    button->setObjectName(objectName);
    button->setMinimumWidth(100);
    m_buttons->addWidget(button);
    return button;
}

void TitledDialog::changeEvent(QEvent *event)
{
    // Buttons are recaptioned before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
