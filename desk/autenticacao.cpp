/*
 * Runs the modal dialog that asks for a user and a password, in two modes: one active user fixed
 * in a disabled list, or every active user to choose from, with a permission name to check. Both
 * modes go through executa, which resets the list, the password and the last id, then runs exec().
 * The result is whatever UsuariosOperacoes::autorizar answers on Entrar, or
 * RespostaAutorizacao::Recusada when the dialog is dismissed. Enter in the list moves to the
 * password, and Enter in the password presses Entrar.
 */
#include "desk/autenticacao.h"

#include "common/database_connection.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/window_behaviour.h"
#include "desk/campo_senha.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

T_Autenticacao::T_Autenticacao(DatabaseConnection *conexao, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_conexao(conexao),
      m_titulo(new QLabel(tr("AUTENTICAÇÃO"), this)), m_cmbUsuario(new QComboBox(this)),
      m_txtSenha(new TCampoSenha(this)), m_btnEntrar(new QPushButton(tr("&Entrar"), this))
{
    setObjectName(QStringLiteral("Autenticacao"));
    setWindowTitle(m_titulo->text());
    setModal(true);
    m_titulo->setObjectName(QStringLiteral("Titulo"));
    m_titulo->setAlignment(Qt::AlignCenter);
    m_titulo->setMinimumHeight(32);
    m_titulo->setStyleSheet(QStringLiteral("background: #FCB913; color: black; font-weight: bold;"));
    WindowBehaviour::install(this, m_titulo);

    m_cmbUsuario->setObjectName(QStringLiteral("cmbUsuario"));
    m_txtSenha->setObjectName(QStringLiteral("txtSenha"));
    m_btnEntrar->setObjectName(QStringLiteral("btnEntrar"));
    // With auto-default off, Enter does not press the button from focus; the event filter below
    // decides what Enter does.
    m_btnEntrar->setAutoDefault(false);
    m_cmbUsuario->installEventFilter(this);
    m_txtSenha->installEventFilter(this);

    auto *campos = new QFormLayout;
    campos->addRow(tr("Usuário:"), m_cmbUsuario);
    campos->addRow(tr("Senha:"), m_txtSenha);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 6, 12, 0);
    corpo->addLayout(campos);
    corpo->addWidget(m_btnEntrar, 0, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_titulo);
    layout->addLayout(corpo);
    setMinimumWidth(360);

    connect(m_btnEntrar, &QPushButton::clicked, this, &T_Autenticacao::btnEntrarClick);
}

int T_Autenticacao::VerificarSenha(const QString &usuario)
{
    const std::optional<UsuarioIdentificado> encontrado =
        UsuariosOperacoes::buscarUsuarioAtivo(m_conexao->database(), usuario);
    // An unknown or inactive user gives -1 without the dialog being shown.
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
    // Everything is reset because one dialog object may run more than once; m_idUsuario stays 0
    // unless Entrar succeeds.
    m_usuarios = usuarios;
    m_permissao = permissao;
    m_idUsuario = 0;
    m_cmbUsuario->clear();
    for (const UsuarioIdentificado &usuario : usuarios)
        m_cmbUsuario->addItem(usuario.Usuario, usuario.id);
    // An empty list leaves no selection, so Entrar would read an invalid currentData and use id 0.
    m_cmbUsuario->setCurrentIndex(usuarios.isEmpty() ? -1 : 0);
    m_cmbUsuario->setEnabled(!listaFixa);
    m_txtSenha->clear();
    // Set before exec() so that showEvent, which fires inside exec(), chooses where the focus
    // goes.
    m_listaFixa = listaFixa;
    return exec();
}

void T_Autenticacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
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
    // A refused password keeps the dialog open and clears the field for another attempt.
    if (!resposta) {
        T_Mensagem::exibir(0, tr("ACESSO NEGADO"), tr("Senha INCORRETA!"), this);
        m_txtSenha->clear();
        m_txtSenha->setFocus();
        return;
    }
    m_idUsuario = id;
    // The answer code itself becomes exec()'s result, which executa and both public methods
    // return; the id is recorded only on this path.
    done(*resposta);
}

// Esc and other rejections give Recusada rather than QDialog's 0.
void T_Autenticacao::reject() { done(RespostaAutorizacao::Recusada); }

bool T_Autenticacao::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_cmbUsuario || watched == m_txtSenha)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_cmbUsuario)
                m_txtSenha->setFocus();
            else
                m_btnEntrar->click();
            // The Enter is consumed, so neither the widget nor the dialog handles it again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
