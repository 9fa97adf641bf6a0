/*
 * A borderless, read-only text pane that fills its window, is cleared each time it is shown and
 * takes lines only while visible.
 */
#include "service/frm_log.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrmLog::TFrmLog(QWidget *parent) : QWidget(parent), m_txtLog(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Log"));
    m_txtLog->setReadOnly(true);
    // No wrapping and an ever-present scroll bar keep each stamped line on one row.
    m_txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_txtLog);
    resize(720, 420);
}

void TFrmLog::showEvent(QShowEvent *event)
{
    m_txtLog->clear();
    QWidget::showEvent(event);
}

void TFrmLog::acrescenta(const QStringList &linhas)
{
    if (!isVisible())
        return;
    for (const QString &linha : linhas)
        m_txtLog->appendPlainText(linha);
}
