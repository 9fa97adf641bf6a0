/*
 * A modal, frameless "change my password" dialog working on the desk's current-user record and
 * main connection. Each time it shows, it refills the read-only user name from the record and
 * empties the three password fields. Mudar then runs in this order: conferirSenha checks the old
 * password, the new password and its confirmation are compared, and alterarSenha stores the new
 * password for the record's id. The dialog closes with Accepted only after a successful store; on
 * every refusal it stays open with the offending fields cleared.
 */
#include "desk/users/frm_senha_alterar.h"

#include "common/database_connection.h"
#include "common/tv_exception.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/campo_senha.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/formulario_titulado.h"
#include "desk/users/usuario_atual.h"
#include "desk/users/usuarios_operacoes.h"

#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TFrmSenhaAlterar::TFrmSenhaAlterar(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_conexao(conexao), m_usuario(usuario),
      m_txtUsuario(new QLineEdit(this)), m_txtSenhaAntiga(new TCampoSenha(this)),
      m_txtNovaSenha(new TCampoSenha(this)), m_txtConfirmaSenha(new TCampoSenha(this)),
      m_btnMudar(new QPushButton(tr("&Mudar"), this))
{
    setObjectName(QStringLiteral("FrmSenhaAlterar"));
    setModal(true);
    m_txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    m_txtUsuario->setReadOnly(true);
    // eventFilter relies on this filter to push focus off the read-only name field.
    m_txtUsuario->installEventFilter(this);
    m_txtSenhaAntiga->setObjectName(QStringLiteral("txtSenhaAntiga"));
    m_txtNovaSenha->setObjectName(QStringLiteral("txtNovaSenha"));
    m_txtConfirmaSenha->setObjectName(QStringLiteral("txtConfirmaSenha"));
    m_btnMudar->setObjectName(QStringLiteral("btnMudar"));

    auto *campos = new QFormLayout;
    campos->addRow(tr("Usuário"), m_txtUsuario);
    campos->addRow(tr("Senha antiga"), m_txtSenhaAntiga);
    campos->addRow(tr("Nova senha"), m_txtNovaSenha);
    campos->addRow(tr("Confirme a senha"), m_txtConfirmaSenha);
    MontaFormularioTitulado(this, tr("ALTERAR A SENHA"), campos, m_btnMudar, 380);
    // The callback only moves focus to Mudar after the last field; it does not press the button.
    EnterAvanca::instala({m_txtUsuario, m_txtSenhaAntiga, m_txtNovaSenha, m_txtConfirmaSenha},
                         [this] { m_btnMudar->setFocus(); });

    connect(m_btnMudar, &QPushButton::clicked, this, &TFrmSenhaAlterar::btnMudarClick);
}

// The same dialog can be shown again, so the name is reread from the record and passwords typed
// earlier are wiped each time. Focus is set after the base showEvent so it lands on the visible
// window.
void TFrmSenhaAlterar::showEvent(QShowEvent *event)
{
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
    if (watched == m_txtUsuario && event->type() == QEvent::FocusIn)
        m_txtSenhaAntiga->setFocus();
    return QDialog::eventFilter(watched, event);
}

void TFrmSenhaAlterar::btnMudarClick()
{
    // Both the check and the update use this one handle from the desk's connection.
    const QSqlDatabase db = m_conexao->database();
    if (!UsuariosOperacoes::conferirSenha(db, m_usuario->Usuario, m_txtSenhaAntiga->text())) {
        T_Mensagem::exibir(0, tr("ACESSO NEGADO"), tr("Senha INCORRETA!"), this);
        m_txtSenhaAntiga->clear();
        m_txtSenhaAntiga->setFocus();
        return;
    }
    const QString nova = m_txtNovaSenha->text();
    const QString confirmacao = m_txtConfirmaSenha->text();
    QString falha;
    // A new password of only spaces is refused because alterarSenha trims it to nothing before
    // hashing. An empty confirmation with a non-empty new password would also fail the next test;
    // the first test gives the blank-field message instead.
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
    // False here means no row has the record's id any more; the exception leaves before accept(),
    // so the dialog does not close as Accepted.
    if (!UsuariosOperacoes::alterarSenha(db, m_usuario->id, nova))
        throw TVException(tr("O usuário %1 não existe mais; a senha não foi alterada.").arg(m_usuario->Usuario));
    T_Mensagem::exibir(2, tr("SENHA ALTERADA"), tr("Sua senha foi alterada, lembre-se dela."), this);
    accept();
}
