#include "common/widgets/tv_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The accented capitals that lose their accent; every other one is dropped by the filter.
QChar withoutAccent(QChar c)
{
    switch (c.unicode()) {
    case u'À': case u'Á': case u'Â': case u'Ã':
        return u'A';
    case u'È': case u'É': case u'Ê':
        return u'E';
    case u'Ì': case u'Í': case u'Î':
        return u'I';
    case u'Ò': case u'Ó': case u'Ô': case u'Õ':
        return u'O';
    case u'Ù': case u'Ú':
        return u'U';
    case u'Ç':
        return u'C';
    default:
        return c;
    }
}

} // namespace

TTVEdit::TTVEdit(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderColor(QColor(128, 128, 128));
}

void TTVEdit::setPlaceholder(const QString &text)
{
    // QLineEdit draws its placeholder text exactly while the text is empty, also with focus.
    setPlaceholderText(text);
}

void TTVEdit::setPlaceholderColor(const QColor &color)
{
    m_placeholderColor = color;
    QPalette colors = palette();
    colors.setColor(QPalette::PlaceholderText, color);
    setPalette(colors);
}

QString TTVEdit::filtra(const QString &texto) const
{
    if (m_allowSpecialChars)
        return texto;
    QString result;
    for (QChar c : texto) {
        // Only characters a Western (Latin-1) keyboard types are upper-cased and kept.
        if (c.unicode() > 0xFF)
            continue;
        c = withoutAccent(c.toUpper());
        const bool keep = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')
                          || (c == u' ' && m_allowSpaces);
        if (keep)
            result += c;
    }
    return result;
}

void TTVEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_allowSpecialChars) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            pasteFiltered();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Keys without printable text (Backspace, Enter, arrows, Delete, shortcuts) are the edit's.
    if (typed.isEmpty() || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString kept = filtra(typed);
    if (kept.isEmpty()) {
        event->accept();
        return;
    }
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept,
                       event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void TTVEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_allowSpecialChars || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(filtra(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TTVEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on X11; that text is filtered like any other.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!m_allowSpecialChars && event->button() == Qt::MiddleButton && clipboard->supportsSelection()
        && !isReadOnly()) {
        insert(filtra(clipboard->text(QClipboard::Selection)));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TTVEdit::pasteFiltered()
{
    insert(filtra(QGuiApplication::clipboard()->text()));
}
