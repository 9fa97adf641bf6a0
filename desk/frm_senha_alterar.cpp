/*
 * A frameless modal dialog that changes the current user's password, using the database connection
 * and user record it is given. Each show puts the user's name in a read-only field and clears the
 * three password fields. Enter moves through the user field, the old password, the new password,
 * the confirmation and then the Change button. The button checks the old password against the
 * database, validates the new password against its confirmation, stores it by the user's id and
 * closes with accept.
 */
#include "desk/frm_senha_alterar.h"

#include "common/database_connection.h"
#include "common/tv_exception.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/window_behaviour.h"
#include "desk/campo_senha.h"
#include "desk/usuario_atual.h"
#include "desk/usuarios_operacoes.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSenhaAlterar::TFrmSenhaAlterar(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_conexao(conexao), m_usuario(usuario),
      m_titulo(new QLabel(tr("ALTERAR A SENHA"), this)), m_txtUsuario(new QLineEdit(this)),
      m_txtSenhaAntiga(new TCampoSenha(this)), m_txtNovaSenha(new TCampoSenha(this)),
      m_txtConfirmaSenha(new TCampoSenha(this)), m_btnMudar(new QPushButton(tr("&Mudar"), this))
{
    setObjectName(QStringLiteral("FrmSenhaAlterar"));
    setWindowTitle(m_titulo->text());
    setModal(true);
    m_titulo->setObjectName(QStringLiteral("Titulo"));
    m_titulo->setAlignment(Qt::AlignCenter);
    m_titulo->setMinimumHeight(32);
    m_titulo->setStyleSheet(QStringLiteral("background: #FCB913; color: black; font-weight: bold;"));
    WindowBehaviour::install(this, m_titulo);

    m_txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    m_txtUsuario->setReadOnly(true);
    m_txtSenhaAntiga->setObjectName(QStringLiteral("txtSenhaAntiga"));
    m_txtNovaSenha->setObjectName(QStringLiteral("txtNovaSenha"));
    m_txtConfirmaSenha->setObjectName(QStringLiteral("txtConfirmaSenha"));
    m_btnMudar->setObjectName(QStringLiteral("btnMudar"));
    // With auto-default off, Enter arriving at the dialog does not press this button; Enter only
    // advances the fields through the filter below.
    m_btnMudar->setAutoDefault(false);
    for (QWidget *campo : {static_cast<QWidget *>(m_txtUsuario), static_cast<QWidget *>(m_txtSenhaAntiga),
                           static_cast<QWidget *>(m_txtNovaSenha), static_cast<QWidget *>(m_txtConfirmaSenha)})
        campo->installEventFilter(this);

    auto *campos = new QFormLayout;
    campos->addRow(tr("Usuário"), m_txtUsuario);
    campos->addRow(tr("Senha antiga"), m_txtSenhaAntiga);
    campos->addRow(tr("Nova senha"), m_txtNovaSenha);
    campos->addRow(tr("Confirme a senha"), m_txtConfirmaSenha);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 6, 12, 0);
    corpo->addLayout(campos);
    corpo->addWidget(m_btnMudar, 0, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_titulo);
    layout->addLayout(corpo);
    setMinimumWidth(380);

    connect(m_btnMudar, &QPushButton::clicked, this, &TFrmSenhaAlterar::btnMudarClick);
}

void TFrmSenhaAlterar::showEvent(QShowEvent *event)
{
    // Refilling and clearing on every show means a reopened dialog never keeps passwords typed
    // before.
    m_txtUsuario->setText(m_usuario->Usuario);
    m_txtSenhaAntiga->clear();
    m_txtNovaSenha->clear();
    m_txtConfirmaSenha->clear();
    QDialog::showEvent(event);
    m_txtSenhaAntiga->setFocus();
}

bool TFrmSenhaAlterar::eventFilter(QObject *watched, QEvent *event)
{
    // The user name is shown, not edited: entering it moves on to the old password.
    if (event->type() == QEvent::FocusIn && watched == m_txtUsuario) {
        m_txtSenhaAntiga->setFocus();
        // The focus has already been moved on; returning false still lets the field handle its own
        // focus event.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter advances one field at a time: the user and old password fields each go to the
            // next field, the new password goes to the confirmation, and the confirmation goes to
            // the button. Any other watched object falls through to the base filter.
            if (watched == m_txtUsuario || watched == m_txtSenhaAntiga)
                (watched == m_txtUsuario ? static_cast<QWidget *>(m_txtSenhaAntiga) : m_txtNovaSenha)->setFocus();
            else if (watched == m_txtNovaSenha)
                m_txtConfirmaSenha->setFocus();
            else if (watched == m_txtConfirmaSenha)
                m_btnMudar->setFocus();
            else
                return QDialog::eventFilter(watched, event);
            // The Enter key is consumed once the focus has moved.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmSenhaAlterar::btnMudarClick()
{
    const QSqlDatabase db = m_conexao->database();
    // The old password is checked first. When it is wrong, only that field is cleared and
    // refocused; the new password and confirmation stay as typed.
    if (!UsuariosOperacoes::conferirSenha(db, m_usuario->Usuario, m_txtSenhaAntiga->text())) {
        T_Mensagem::exibir(0, tr("ACESSO NEGADO"), tr("Senha INCORRETA!"), this);
        m_txtSenhaAntiga->clear();
        m_txtSenhaAntiga->setFocus();
        return;
    }
    const QString nova = m_txtNovaSenha->text();
    const QString confirmacao = m_txtConfirmaSenha->text();
    QString falha;
    // For example, a new password of three spaces trims to empty and counts as blank, while "abc"
    // with confirmation "abd" gets the mismatch text. The change goes ahead only while falha stays
    // empty.
    if (nova.trimmed().isEmpty() || confirmacao.isEmpty())
        falha = tr("As senha não pode ser em branco.");
    else if (nova != confirmacao)
        falha = tr("Digite a mesma senha para a nova senha e a confirmação.");
    if (!falha.isEmpty()) {
        T_Mensagem::exibir(2, tr("VALIDAÇÃO"), falha, this);
        m_txtNovaSenha->clear();
        m_txtConfirmaSenha->clear();
        m_txtNovaSenha->setFocus();
        return;
    }
    // A false result means no user with this id was updated. That case is thrown as TVException
    // rather than shown, and the dialog is not accepted.
    if (!UsuariosOperacoes::alterarSenha(db, m_usuario->id, nova))
        throw TVException(tr("O usuário %1 não existe mais; a senha não foi alterada.").arg(m_usuario->Usuario));
    T_Mensagem::exibir(2, tr("SENHA ALTERADA"), tr("Sua senha foi alterada, lembre-se dela."), this);
    accept();
}
