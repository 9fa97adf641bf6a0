/*
 * When Return or Enter is pressed in one field of a list, moves the focus to the next field that
 * can take it. After the last field it calls the end action, and the key press never reaches the
 * fields.
 */
#include "common/widgets/enter_avanca.h"

#include <QKeyEvent>
#include <QWidget>

EnterAvanca::EnterAvanca(const QList<QWidget *> &campos, std::function<void()> aoFinal)
    : QObject(campos.value(0)), m_aoFinal(std::move(aoFinal))
{
    for (QWidget *campo : campos) {
        m_campos << campo;
        campo->installEventFilter(this);
    }
}

EnterAvanca *EnterAvanca::instala(const QList<QWidget *> &campos, std::function<void()> aoFinal)
{
    return new EnterAvanca(campos, std::move(aoFinal));
}

bool EnterAvanca::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    qsizetype atual = 0;
    // The pressed field is looked up by position; an object not in the list passes the event on
    // untouched.
    while (atual < m_campos.size() && m_campos.at(atual) != watched)
        ++atual;
    if (atual == m_campos.size())
        return false;
    // A field that cannot take the focus now (disabled or hidden) is passed over.
    for (qsizetype i = atual + 1; i < m_campos.size(); ++i) {
        QWidget *proximo = m_campos.at(i);
        if (proximo && proximo->isEnabled() && !proximo->isHidden()) {
            proximo->setFocus();
            return true;
        }
    }
    // The key is consumed even when no end action was given, so Enter on the last field does
    // nothing else.
    if (m_aoFinal)
        m_aoFinal();
    return true;
}
