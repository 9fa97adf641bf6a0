// The authorisation prompt and the change of one's own password, driven with keys on the
// offscreen platform against a real server.
#include "common/database_connection.h"
#include "desk/users/autenticacao.h"
#include "common/widgets/campo_senha.h"
#include "desk/users/frm_senha_alterar.h"
#include "desk/users/usuario_atual.h"
#include "desk/users/usuarios_operacoes.h"
#include "desk/upgrade/adapta_db.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Gives the prompt under test its own opened DatabaseConnection, built from the fixture's
// connection settings and named after the fixture database with an "aut_" prefix.
struct Conexao
{
    explicit Conexao(UsuariosFixture &f) : conexao(QStringLiteral("aut_") + f.db.name())
    {
        conexao.setSettings(f.db.connectionSettings());
        // The connection is opened here, in the constructor, so it is already open when a test
        // builds a T_Autenticacao over it on the next line.
        conexao.open();
    }
    DatabaseConnection conexao;
};

// A prompt still open after the answer was typed failed the test; refusing it lets the test go on.
void fechaSeAberto(T_Autenticacao *prompt)
{
    if (prompt->isVisible()) {
        ADD_FAILURE() << "the prompt is still open";
        prompt->reject();
    }
}

// When the prompt opens: picks `usuario` with the keyboard (unless the list is fixed), types
// `senha` and presses Enter in the password field.
void responde(const QString &usuario, const QString &senha, QStringList *lista = nullptr)
{
    // The lambda captures by value because it runs only when the prompt later opens, after
    // responde has returned; references to usuario and senha would no longer be valid by then.
    quandoAbrir<T_Autenticacao>([=](T_Autenticacao *prompt) {
        QComboBox *combo = prompt->cmbUsuario();
        // When a list is asked for, it is refilled with every combo entry, in order, before any
        // key changes the selection.
        if (lista) {
            lista->clear();
            for (int i = 0; i < combo->count(); ++i)
                *lista << combo->itemText(i);
        }
        // A disabled combo, as VerificarSenha shows it with its one fixed user, is left alone, and
        // the focus is then expected to be on the password field already.
        if (combo->isEnabled()) {
            EXPECT_EQ(prompt->focusWidget(), combo);
            // Presses Down until the wanted name is current or the last entry is reached, so a
            // name missing from the list stops at the last entry instead of looping forever. The
            // loop never moves up, so it can only reach entries below the one the combo starts on.
            while (combo->currentText() != usuario && combo->currentIndex() < combo->count() - 1)
                QTest::keyClick(combo, Qt::Key_Down);
            // Return in the combo is what moves the focus on to the password field, which the next
            // check expects.
            QTest::keyClick(combo, Qt::Key_Return);
        }
        EXPECT_EQ(prompt->focusWidget(), prompt->txtSenha());
        QTest::keyClicks(prompt->txtSenha(), senha);
        QTest::keyClick(prompt->txtSenha(), Qt::Key_Return);
        fechaSeAberto(prompt);
    });
}

} // namespace

TEST(Autenticacao, AnotherUserCanAuthoriseTheCashRegister)
{
    UsuariosFixture f;
    // SEMCAIXA holds only CancelarMovimentos, so it is a valid user who lacks AcessoCaixa.
    const int semCaixa = f.adicionaUsuario("SEMCAIXA", "SC", {Permissao::CancelarMovimentos});
    // The inactive administrator must not appear in the prompt's list, which the list check below
    // shows.
    f.adicionaUsuario("INATIVO", "I", {Permissao::Administrador}, false);
    Conexao c(f);
    RespondeDialogos dialogos;
    T_Autenticacao prompt(&c.conexao);

    TUsuarioAtual atual;
    // The logged-in user is SEMCAIXA and lacks AcessoCaixa, so the cash register needs someone
    // else's authorisation through the prompt.
    ASSERT_TRUE(atual.carrega(f.db.connection(), semCaixa));
    ASSERT_FALSE(atual.permite(Permissao::AcessoCaixa));

    struct Caso
    {
        const char *usuario;
        const char *senha;
        // The value VerificarPermissao is expected to return. SEMCAIXA, which lacks the
        // permission, gets 7, the same value that Esc and the title double click give later.
        int resposta;
    };
    // Passwords typed in lower case match: the field writes capitals.
    const Caso casos[] = {{"ATENDENTE", "blums", 6}, {"ADMINISTRADOR", "kvort", 10}, {"SEMCAIXA", "sc", 7}};
    for (const Caso &caso : casos) {
        QStringList lista;
        responde(caso.usuario, caso.senha, &lista);
        EXPECT_EQ(prompt.VerificarPermissao("AcessoCaixa"), caso.resposta) << caso.usuario;
        // idUsuario holds the user who answered even when that user is refused, as SEMCAIXA is
        // here.
        EXPECT_EQ(prompt.idUsuario(), f.id(caso.usuario)) << caso.usuario;
        // Every opening lists the same three active users in this order, and INATIVO is never
        // among them.
        EXPECT_EQ(lista, QStringList({"ADMINISTRADOR", "ATENDENTE", "SEMCAIXA"}));
    }
    // No message box appears, not even when SEMCAIXA is refused for lacking the permission.
    EXPECT_TRUE(dialogos.vistos.isEmpty());

    // Any valid user will do when no permission is named.
    responde("SEMCAIXA", "sc");
    EXPECT_EQ(prompt.VerificarPermissao(""), 6);
    responde("ATENDENTE", "blums");
    // ATENDENTE lacks Administrador, so the prompt answers with the refusal value 7.
    EXPECT_EQ(prompt.VerificarPermissao("Administrador"), 7);
}

TEST(Autenticacao, WrongPasswordKeepsThePromptOpenAndEscRefuses)
{
    UsuariosFixture f;
    Conexao c(f);
    RespondeDialogos dialogos;
    T_Autenticacao prompt(&c.conexao);

    // A wrong password first: the message, the prompt stays with an empty password; then the
    // right one.
    quandoAbrir<T_Autenticacao>([&](T_Autenticacao *p) {
        // Return keeps the preselected user. The later "kvort" being accepted with 10 relies on
        // that user being ADMINISTRADOR.
        QTest::keyClick(p->cmbUsuario(), Qt::Key_Return);
        QTest::keyClicks(p->txtSenha(), "errada");
        QTest::keyClick(p->txtSenha(), Qt::Key_Return);
        // A wrong password leaves the prompt open, empties the field and keeps the focus there, so
        // the retry is typed straight in.
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(p->txtSenha()->text().isEmpty());
        EXPECT_EQ(p->focusWidget(), p->txtSenha());
        QTest::keyClicks(p->txtSenha(), "kvort");
        QTest::keyClick(p->txtSenha(), Qt::Key_Return);
        fechaSeAberto(p);
    });
    EXPECT_EQ(prompt.VerificarPermissao("CancelarMovimentos"), 10);
    // Only the wrong attempt produced a message box; the correct one that followed produced none.
    ASSERT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(dialogos.vistos[0].titulo, "ACESSO NEGADO");
    EXPECT_EQ(dialogos.vistos[0].texto, "Senha INCORRETA!");

    // Esc goes to whichever widget holds the focus, so the prompt must refuse no matter where the
    // focus is.
    quandoAbrir<T_Autenticacao>([](T_Autenticacao *p) { QTest::keyClick(p->focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(prompt.VerificarPermissao("AcessoCaixa"), 7);
    // After a refusal idUsuario is reset to 0 and no longer holds the previous answer's
    // ADMINISTRADOR id.
    EXPECT_EQ(prompt.idUsuario(), 0);

    // A double click on the title refuses as well.
    QString titulo;
    quandoAbrir<T_Autenticacao>([&](T_Autenticacao *p) {
        // The title bar is found by its object name "Titulo", so renaming that object breaks this
        // test.
        auto *barra = p->findChild<QLabel *>("Titulo");
        ASSERT_NE(barra, nullptr);
        titulo = barra->text();
        QTest::mouseDClick(barra, Qt::LeftButton);
        fechaSeAberto(p);
    });
    EXPECT_EQ(prompt.VerificarPermissao(""), 7);
    EXPECT_EQ(titulo, "AUTENTICAÇÃO");
}

TEST(Autenticacao, VerificarSenhaConfirmsOneUser)
{
    UsuariosFixture f;
    f.adicionaUsuario("INATIVO", "I", {}, false);
    Conexao c(f);
    RespondeDialogos dialogos;
    T_Autenticacao prompt(&c.conexao);

    // No prompt at all for a user that does not exist or is inactive.
    EXPECT_EQ(prompt.VerificarSenha("NINGUEM"), -1);
    // An inactive user is treated like one that does not exist.
    EXPECT_EQ(prompt.VerificarSenha("INATIVO"), -1);

    QStringList lista;
    bool listaHabilitada = true;
    // This callback and the one responde registers next must both run for the same opening: one
    // records whether the list is enabled, the other types the password.
    quandoAbrir<T_Autenticacao>([&](T_Autenticacao *p) { listaHabilitada = p->cmbUsuario()->isEnabled(); });
    responde("ATENDENTE", "blums", &lista);
    EXPECT_EQ(prompt.VerificarSenha("ATENDENTE"), 6);
    // VerificarSenha offers only the named user and disables the list, so responde skips the key
    // walk.
    EXPECT_EQ(lista, QStringList({"ATENDENTE"}));
    EXPECT_FALSE(listaHabilitada);
    EXPECT_EQ(prompt.idUsuario(), f.id("ATENDENTE"));

    responde("ADMINISTRADOR", "kvort");
    EXPECT_EQ(prompt.VerificarSenha("ADMINISTRADOR"), 10);
    EXPECT_TRUE(dialogos.vistos.isEmpty());
}

TEST(FrmSenhaAlterar, EveryPathOfTheChange)
{
    UsuariosFixture f;
    Conexao c(f);
    TUsuarioAtual atual;
    // The window changes the password of the loaded user, ATENDENTE.
    ASSERT_TRUE(atual.carrega(f.db.connection(), f.id("ATENDENTE")));
    RespondeDialogos dialogos;
    TFrmSenhaAlterar janela(&c.conexao, &atual);
    janela.show();
    // The window must be exposed before focusWidget and key clicks mean anything on the offscreen
    // platform.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    auto foco = [&] { return janela.focusWidget(); };
    // Empties all three fields and starts on the old password. Each Return must move the focus one
    // step: old, new, confirmation, then the Mudar button, where a last Return submits.
    auto preenche = [&](const QString &antiga, const QString &nova, const QString &confirmacao) {
        janela.txtSenhaAntiga()->setFocus();
        for (QLineEdit *campo : {static_cast<QLineEdit *>(janela.txtSenhaAntiga()),
                                 static_cast<QLineEdit *>(janela.txtNovaSenha()),
                                 static_cast<QLineEdit *>(janela.txtConfirmaSenha())})
            campo->clear();
        QTest::keyClicks(foco(), antiga);
        QTest::keyClick(foco(), Qt::Key_Return);
        EXPECT_EQ(foco(), janela.txtNovaSenha());
        QTest::keyClicks(foco(), nova);
        QTest::keyClick(foco(), Qt::Key_Return);
        EXPECT_EQ(foco(), janela.txtConfirmaSenha());
        QTest::keyClicks(foco(), confirmacao);
        QTest::keyClick(foco(), Qt::Key_Return);
        EXPECT_EQ(foco(), janela.btnMudar());
        QTest::keyClick(foco(), Qt::Key_Return);
    };

    EXPECT_EQ(janela.txtUsuario()->text(), "ATENDENTE");
    EXPECT_EQ(foco(), janela.txtSenhaAntiga());
    // Entering the user name moves on.
    janela.txtUsuario()->setFocus();
    EXPECT_EQ(foco(), janela.txtSenhaAntiga());

    // The old password is wrong, so the change is refused before the new passwords are looked at.
    preenche("errada", "nova", "nova");
    EXPECT_EQ(dialogos.vistos.last().titulo, "ACESSO NEGADO");
    EXPECT_EQ(dialogos.vistos.last().texto, "Senha INCORRETA!");
    // Only the old password field is emptied; the new one keeps what was typed, shown in capitals
    // as "NOVA", and the focus goes back to the old one.
    EXPECT_TRUE(janela.txtSenhaAntiga()->text().isEmpty());
    EXPECT_EQ(janela.txtNovaSenha()->text(), "NOVA");
    EXPECT_EQ(foco(), janela.txtSenhaAntiga());

    struct Caso
    {
        const char *nova;
        const char *confirmacao;
        const char *mensagem;
    };
    // Blanks count as empty, so "   " gets the blank message. A blank confirmation gets the blank
    // message rather than the mismatch message, which needs two different non-empty entries.
    const Caso casos[] = {
        {"", "", "As senha não pode ser em branco."},
        {"   ", "   ", "As senha não pode ser em branco."},
        {"nova", "", "As senha não pode ser em branco."},
        {"nova", "outra", "Digite a mesma senha para a nova senha e a confirmação."},
    };
    for (const Caso &caso : casos) {
        preenche("blums", caso.nova, caso.confirmacao);
        EXPECT_EQ(dialogos.vistos.last().titulo, "VALIDAÇÃO") << caso.nova << "/" << caso.confirmacao;
        EXPECT_EQ(dialogos.vistos.last().texto, QString::fromUtf8(caso.mensagem));
        // After any validation refusal both new fields are emptied and the focus returns to the
        // new password, while the window stays open.
        EXPECT_TRUE(janela.txtNovaSenha()->text().isEmpty());
        EXPECT_TRUE(janela.txtConfirmaSenha()->text().isEmpty());
        EXPECT_EQ(foco(), janela.txtNovaSenha());
        EXPECT_TRUE(janela.isVisible());
    }
    // Five messages in all: one for the wrong old password and one for each of the four cases.
    EXPECT_EQ(dialogos.vistos.size(), 5);

    // Typed in lower case with a trailing blank: stored trimmed in capitals.
    preenche("blums", "nova ", "nova ");
    EXPECT_EQ(dialogos.vistos.last().titulo, "SENHA ALTERADA");
    EXPECT_EQ(dialogos.vistos.last().texto, "Sua senha foi alterada, lembre-se dela.");
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    VersaoBancoInfo atualVersao;
    // verificarLogin needs the database version, set by hand here to 155.
    atualVersao.versao = 155;
    EXPECT_TRUE(UsuariosOperacoes::verificarLogin(f.db.connection(), atualVersao, "ATENDENTE", "NOVA"));
    // The old password no longer logs in, and another user's password is left unchanged.
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(f.db.connection(), atualVersao, "ATENDENTE", "BLUMS"));
    EXPECT_TRUE(UsuariosOperacoes::verificarLogin(f.db.connection(), atualVersao, "ADMINISTRADOR", "KVORT"));

    // Shown again, the fields are empty; Esc cancels.
    janela.show();
    EXPECT_TRUE(janela.txtNovaSenha()->text().isEmpty());
    // Esc goes to whichever widget holds the focus and rejects the window.
    QTest::keyClick(foco(), Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
}
