/*
 * Builds the frameless, always-on-top lock dialog and turns each way of leaving it into a result
 * code. OK records that it was pressed and ends with 1. Esc, a double click on the red title and a
 * close from the window manager all end with 2. The m_ok flag lets a close that arrives after OK
 * was pressed still give 1.
 */
#include "desk/app/t_bloqueio_sistema.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

T_BloqueioSistema::T_BloqueioSistema(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_titulo(new QLabel(tr("PROTEÇÃO DO SISTEMA"), this)), m_btnOk(new QPushButton(tr("&OK"), this))
{
    setObjectName(QStringLiteral("BloqueioSistema"));
    setWindowTitle(m_titulo->text());
    setFixedSize(500, 219);
    m_titulo->setObjectName(QStringLiteral("Titulo"));
    m_titulo->setAlignment(Qt::AlignCenter);
    m_titulo->setMinimumHeight(32);
    m_titulo->setStyleSheet(QStringLiteral("background: #C62828; color: white; font-weight: bold;"));
    // The title is watched so that its double click reaches eventFilter below.
    m_titulo->installEventFilter(this);
    auto *texto = new QLabel(tr("Foi detectada uma alteração na data ou na hora do sistema operacional, o sistema está "
                                "bloqueado. Solicite a presença de um administrador para desbloqueá-lo."),
                             this);
    texto->setObjectName(QStringLiteral("Texto"));
    texto->setWordWrap(true);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    // As the default button, OK is pressed by Enter.
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, [this] {
        m_ok = true;
        done(1);
    });
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_btnOk);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_titulo);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 12, 16, 0);
    corpo->addWidget(texto, 1);
    corpo->addLayout(botoes);
    layout->addLayout(corpo, 1);
}

void T_BloqueioSistema::keyPressEvent(QKeyEvent *event)
{
    // Without this, Escape would go through QDialog's reject() and end with 0; here it gives 2
    // like every other refusal.
    if (event->key() == Qt::Key_Escape) {
        done(2);
        return;
    }
    QDialog::keyPressEvent(event);
}

void T_BloqueioSistema::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager: as Esc.
    event->accept();
    // The close is accepted so the window can go, and the result follows m_ok.
    done(m_ok ? 1 : 2);
}

bool T_BloqueioSistema::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_titulo && event->type() == QEvent::MouseButtonDblClick) {
        done(2);
        // Returning true consumes the double click so the label does nothing else with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
