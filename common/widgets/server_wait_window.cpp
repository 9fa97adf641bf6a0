#include "common/widgets/server_wait_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QVBoxLayout>

ServerWaitWindow::ServerWaitWindow(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_text(new QLabel(tr("  AGUARDANDO SERVIDOR..."), this)), m_attempt(new QLabel(this)),
      m_quit(new QPushButton(tr("&Sair do sistema"), this))
{
    setObjectName(QStringLiteral("AguardandoServidor"));
    setWindowModality(Qt::ApplicationModal);
    m_text->setObjectName(QStringLiteral("Texto"));
    m_attempt->setObjectName(QStringLiteral("Tentativa"));
    m_quit->setObjectName(QStringLiteral("Sair"));
    QFont font = m_text->font();
    font.setBold(true);
    font.setPointSize(14);
    m_text->setFont(font);
    m_attempt->setWordWrap(true);
    m_attempt->setFixedWidth(360);
    m_attempt->hide();
    // An operator who keeps pressing Enter while the server is away must not leave the
    // program by it: the button takes a click or its Alt shortcut only.
    m_quit->setFocusPolicy(Qt::NoFocus);
    m_quit->setAutoDefault(false);
    connect(m_quit, &QPushButton::clicked, this, &ServerWaitWindow::quitRequested);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(m_text);
    layout->addWidget(m_attempt);
    layout->addWidget(m_quit, 0, Qt::AlignRight);
    setStyleSheet(QStringLiteral("ServerWaitWindow { background: #FFFFE1; border: 1px solid #808080; }"));
    setAttribute(Qt::WA_StyledBackground);
    fitAndCentre();
}

void ServerWaitWindow::fitAndCentre()
{
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
    // Over the middle of the desk, where the operator is looking, not in a corner.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ServerWaitWindow::showAttempt(int attempt, const QString &reason)
{
    m_attempt->setText(tr("O servidor não respondeu (tentativa %1): %2").arg(attempt).arg(reason));
    m_attempt->show();
    fitAndCentre();
}
