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
    for (int i = 0; i < m_campos.size(); ++i) {
        if (m_campos.at(i) != watched)
            continue;
        if (i + 1 < m_campos.size()) {
            if (m_campos.at(i + 1))
                m_campos.at(i + 1)->setFocus();
        } else if (m_aoFinal) {
            m_aoFinal();
        }
        return true;
    }
    return false;
}
