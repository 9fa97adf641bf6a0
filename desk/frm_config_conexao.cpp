/*
 * A frameless dialog that edits the remote and local server names kept in CONFIG.ini under the
 * given program folder. Each time it is shown it reloads both fields from the file. Enter moves
 * the focus from the remote field to the local field and then to the OK button. OK writes both
 * values back and closes the dialog only when the write succeeds; otherwise it shows the error and
 * stays open.
 */
#include "desk/frm_config_conexao.h"

#include "common/config_ini.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/window_behaviour.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmConfigConexao::TFrmConfigConexao(const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_programFolder(programFolder),
      m_title(new QLabel(tr("CONFIGURAÇÕES DE CONEXÃO"), this)), m_remote(new QLineEdit(this)),
      m_local(new QLineEdit(this)), m_ok(new QPushButton(tr("&OK"), this))
{
    setObjectName(QStringLiteral("FrmConfigConexao"));
    setWindowTitle(m_title->text());
    m_title->setObjectName(QStringLiteral("Titulo"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setMinimumHeight(32);
    m_title->setStyleSheet(QStringLiteral("background: #FCB913; color: black; font-weight: bold;"));
    WindowBehaviour::install(this, m_title);
    m_remote->setObjectName(QStringLiteral("txtServidorRemoto"));
    m_local->setObjectName(QStringLiteral("txtServidorLocal"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setAutoDefault(true); // Enter on the button confirms; Enter in the fields only moves on
    // The filter catches Enter in either field before the dialog sees it. Otherwise the dialog
    // would press the auto-default OK button and save values still being typed.
    m_remote->installEventFilter(this);
    m_local->installEventFilter(this);

    auto *fields = new QFormLayout;
    fields->addRow(tr("Servidor remoto:"), m_remote);
    fields->addRow(tr("Servidor local:"), m_local);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_title);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 0);
    body->addLayout(fields);
    body->addWidget(m_ok, 0, Qt::AlignRight);
    layout->addLayout(body);
    setMinimumWidth(420);

    connect(m_ok, &QPushButton::clicked, this, &TFrmConfigConexao::btnOkClick);
}

void TFrmConfigConexao::showEvent(QShowEvent *event)
{
    // Reading on every show, not once in the constructor, keeps values typed and then abandoned
    // from lingering in the fields, and picks up the file as it now stands.
    const ConnectionSettings settings = ConfigIni(m_programFolder).read();
    m_remote->setText(settings.onlineHost);
    m_local->setText(settings.host);
    QDialog::showEvent(event);
    // Focus is set after the base show so that it lands on the remote field once the dialog is
    // visible.
    m_remote->setFocus();
}

bool TFrmConfigConexao::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_remote || watched == m_local)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_remote)
                m_local->setFocus();
            else
                m_ok->setFocus();
            // Returning true consumes the key, so no other handler acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmConfigConexao::btnOkClick()
{
    QString error;
    // The local server goes first and the remote second. On failure, writeServers fills the error
    // text for the message, and the typed values stay in place for another try.
    if (!ConfigIni(m_programFolder).writeServers(m_local->text(), m_remote->text(), &error)) {
        T_Mensagem::exibir(0, tr("CONFIGURAÇÕES DE CONEXÃO"),
                           tr("Não foi possível gravar o arquivo CONFIG.ini: %1").arg(error), this);
        return;
    }
    // The dialog is accepted only after a successful write, so Accepted means the file holds the
    // new servers.
    accept();
}
