/*
 * A modal prompt that checks a password and returns an authorisation answer as the dialog's exec()
 * result. VerificarSenha and VerificarPermissao both load a user list into the combo box through
 * executa, which resets the stored permission and the identified id before running the dialog.
 * btnEntrarClick asks UsuariosOperacoes::autorizar and ends the dialog with its answer, while a
 * wrong password keeps the prompt open.
 */
#include "desk/users/autenticacao.h"

#include "common/database_connection.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/campo_senha.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/formulario_titulado.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

T_Autenticacao::T_Autenticacao(DatabaseConnection *conexao, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_conexao(conexao), m_cmbUsuario(new QComboBox(this)),
      m_txtSenha(new TCampoSenha(this)), m_btnEntrar(new QPushButton(tr("&Entrar"), this))
{
    setObjectName(QStringLiteral("Autenticacao"));
    setModal(true);
    m_cmbUsuario->setObjectName(QStringLiteral("cmbUsuario"));
    m_txtSenha->setObjectName(QStringLiteral("txtSenha"));
    m_btnEntrar->setObjectName(QStringLiteral("btnEntrar"));

    auto *campos = new QFormLayout;
    campos->addRow(tr("Usuário:"), m_cmbUsuario);
    campos->addRow(tr("Senha:"), m_txtSenha);
    MontaFormularioTitulado(this, tr("AUTENTICAÇÃO"), campos, m_btnEntrar, 360);
    EnterAvanca::instala({m_cmbUsuario, m_txtSenha}, [this] { m_btnEntrar->click(); });

    connect(m_btnEntrar, &QPushButton::clicked, this, &T_Autenticacao::btnEntrarClick);
}

int T_Autenticacao::VerificarSenha(const QString &usuario)
{
    const std::optional<UsuarioIdentificado> encontrado =
        UsuariosOperacoes::buscarUsuarioAtivo(m_conexao->database(), usuario);
    if (!encontrado)
        return -1;
    return executa({*encontrado}, QString(), true);
}

int T_Autenticacao::VerificarPermissao(const QString &nome)
{
    return executa(UsuariosOperacoes::listarUsuariosAtivos(m_conexao->database()), nome, false);
}

int T_Autenticacao::executa(const QList<UsuarioIdentificado> &usuarios, const QString &permissao, bool listaFixa)
{
    m_usuarios = usuarios;
    m_permissao = permissao;
    // Cleared before each prompt so that a refused or cancelled prompt reports no user left over
    // from an earlier accepted one.
    m_idUsuario = 0;
    m_cmbUsuario->clear();
    for (const UsuarioIdentificado &usuario : usuarios)
        m_cmbUsuario->addItem(usuario.Usuario, usuario.id);
    // An empty list leaves no item selected, so currentData() is invalid and btnEntrarClick sends
    // id 0.
    m_cmbUsuario->setCurrentIndex(usuarios.isEmpty() ? -1 : 0);
    m_cmbUsuario->setEnabled(!listaFixa);
    m_txtSenha->clear();
    m_listaFixa = listaFixa;
    return exec();
}

void T_Autenticacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus is set after the base show so that it lands on a visible widget: the password when the
    // user is fixed, the list otherwise.
    if (m_listaFixa)
        m_txtSenha->setFocus();
    else
        m_cmbUsuario->setFocus();
}

void T_Autenticacao::btnEntrarClick()
{
    const int id = m_cmbUsuario->currentData().toInt();
    const std::optional<int> resposta =
        UsuariosOperacoes::autorizar(m_conexao->database(), id, m_txtSenha->text(), m_permissao);
    // nullopt means a wrong password; the dialog stays open for another try.
    if (!resposta) {
        T_Mensagem::exibir(0, tr("ACESSO NEGADO"), tr("Senha INCORRETA!"), this);
        m_txtSenha->clear();
        m_txtSenha->setFocus();
        return;
    }
    m_idUsuario = id;
    done(*resposta);
}

void T_Autenticacao::reject() { done(RespostaAutorizacao::Recusada); }
