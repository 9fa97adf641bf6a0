/*
 * Builds the frame the selection dialogs share: a yellow title label handed to WindowBehaviour,
 * above a padded body that holds one control. Each showing calls preenche before the base class
 * shows the dialog, then centres the frame on the primary screen. Key presses in the control are
 * filtered here: Return or Enter calls confirma, and any other key is offered to tecla before
 * normal handling.
 */
#include "desk/selection/frm_selecao.h"

#include "common/widgets/window_behaviour.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TFrmSelecao::TFrmSelecao(const QString &titulo, QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedWidth(Largura);
    setWindowTitle(titulo);

    m_titulo = new QLabel(titulo, this);
    m_titulo->setObjectName(QStringLiteral("pnlTitulo"));
    m_titulo->setAlignment(Qt::AlignCenter);
    m_titulo->setMinimumHeight(32);
    m_titulo->setStyleSheet(QStringLiteral("background: #FCB913; color: black; font-weight: bold;"));
    WindowBehaviour::install(this, m_titulo);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titulo);
    m_corpo = new QVBoxLayout;
    m_corpo->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(m_corpo);
}

void TFrmSelecao::showEvent(QShowEvent *event)
{
    // preenche runs on every showing, before centring, so each opening starts from fresh data.
    preenche();
    QDialog::showEvent(event);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect quadro = frameGeometry();
        quadro.moveCenter(screen->geometry().center());
        move(quadro.topLeft());
    }
}

void TFrmSelecao::defineControle(QWidget *controle)
{
    m_controle = controle;
    // The dialog's filter sees the control's keys before the control handles them.
    controle->installEventFilter(this);
    m_corpo->addWidget(controle);
}

bool TFrmSelecao::tecla(int) { return false; }

void TFrmSelecao::focaPrimeira(QListWidget *lista)
{
    if (lista->count() > 0)
        lista->setCurrentRow(0);
    lista->setFocus();
}

bool TFrmSelecao::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controle && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirma();
            // Enter is consumed whether or not confirma accepted, so it reaches neither the
            // control nor the dialog.
            return true;
        }
        if (tecla(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
