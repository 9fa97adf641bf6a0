#include "common/widgets/server_wait_window.h"

#include <QHBoxLayout>
#include <QLabel>

ServerWaitWindow::ServerWaitWindow(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_text(new QLabel(tr("  AGUARDANDO SERVIDOR..."), this))
{
    setObjectName(QStringLiteral("AguardandoServidor"));
    m_text->setObjectName(QStringLiteral("Texto"));
    QFont font = m_text->font();
    font.setBold(true);
    font.setPointSize(14);
    m_text->setFont(font);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(m_text);
    setStyleSheet(QStringLiteral("ServerWaitWindow { background: #FFFFE1; border: 1px solid #808080; }"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(sizeHint());
}
