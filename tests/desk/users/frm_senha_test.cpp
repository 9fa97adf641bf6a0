// The login window driven with keys on the offscreen platform against a real server.
#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/platform/mariadb_server.h"
#include "common/widgets/campo_senha.h"
#include "desk/users/frm_config_conexao.h"
#include "desk/users/frm_senha.h"
#include "desk/users/usuario_atual.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The combo's entries, in order.
QStringList itens(const QComboBox *combo)
{
    QStringList lista;
    for (int i = 0; i < combo->count(); ++i)
        lista << combo->itemText(i);
    return lista;
}

// One login window over the fixture's program folder, with the program's exits recorded.
struct Login
{
    // usuario and conexao are declared before janela, so both already exist when their addresses
    // are passed to its constructor.
    explicit Login(UsuariosFixture &fixture)
        : f(fixture), conexao(QStringLiteral("login_") + fixture.db.name()),
          janela(&conexao, fixture.pasta.path(), &usuario)
    {
        // The window's three hooks are replaced with recorders, so the test counts exits and sees
        // the language and the address instead of acting on them.
        janela.encerrarPrograma = [this] { ++encerrado; };
        janela.reiniciarComIdioma = [this](const QString &idioma) { idiomaReiniciado = idioma; };
        janela.abrirEndereco = [this](const QUrl &endereco) { enderecoAberto = endereco; };
    }

    // Shows the window and waits for the user list.
    void abre()
    {
        janela.show();
        // The list fills some time after show, so the test waits up to 10000 ms for at least one
        // entry.
        EXPECT_TRUE(QTest::qWaitFor([this] { return janela.cmbUsuario()->count() > 0; }, 10000));
    }

    QWidget *foco() { return janela.focusWidget(); }

    // Keys go to whatever holds the focus, so the callers also check where the focus is.
    void digita(const QString &texto) { QTest::keyClicks(foco(), texto); }
    void tecla(Qt::Key key) { QTest::keyClick(foco(), key); }

    // Enter in the user list, the password, Enter.
    void entra(const QString &senha)
    {
        EXPECT_EQ(foco(), janela.cmbUsuario());
        tecla(Qt::Key_Return);
        EXPECT_EQ(foco(), janela.txtSenha());
        // Cleared first because a failed attempt leaves its text in the field.
        janela.txtSenha()->clear();
        digita(senha);
        tecla(Qt::Key_Return);
    }

    UsuariosFixture &f;
    DatabaseConnection conexao;
    TUsuarioAtual usuario;
    TFrmSenha janela;
    int encerrado = 0;
    QString idiomaReiniciado;
    QUrl enderecoAberto;
};

} // namespace

TEST(FrmSenha, PreselectsTheRememberedUserOrElseTheSecondEntry)
{
    UsuariosFixture f;
    // An inactive user, which the login list must leave out.
    f.adicionaUsuario("ZECA", "Z", {}, false);
    f.escreveConfig();
    Login login(f);
    login.abre();
    EXPECT_EQ(itens(login.janela.cmbUsuario()), QStringList({"ADMINISTRADOR", "ATENDENTE"}));
    // With no user remembered, the second entry is the one preselected.
    EXPECT_EQ(login.janela.cmbUsuario()->currentText(), "ATENDENTE");
    EXPECT_EQ(login.foco(), login.janela.cmbUsuario());
    EXPECT_FALSE(login.janela.lblSenhaIncorreta()->isVisible());
    EXPECT_FALSE(login.janela.lblAtualizando()->isVisible());
    EXPECT_TRUE(login.janela.lblVersao()->text().startsWith("v"));
    EXPECT_EQ(login.janela.txtSenha()->echoMode(), QLineEdit::Password);

    // Shown again, the window reconnects and reads the remembered name anew; an inactive
    // remembered user is not offered, so the second entry is taken.
    const std::pair<const char *, const char *> casos[] = {
        {"ADMINISTRADOR", "ADMINISTRADOR"}, {"ZECA", "ATENDENTE"}, {"NINGUEM", "ATENDENTE"}};
    for (const auto &[lembrado, esperado] : casos) {
        // Hidden and shown again so the window reconnects and reads the remembered name anew.
        login.janela.hide();
        f.escreveConfig(lembrado);
        login.abre();
        EXPECT_EQ(login.janela.cmbUsuario()->currentText(), esperado) << lembrado;
    }
    EXPECT_EQ(login.encerrado, 0);
}

TEST(FrmSenha, WrongPasswordShowsTheLabelAndTheRightOneLoadsTheUser)
{
    UsuariosFixture f;
    f.escreveConfig();
    RespondeDialogos dialogos;
    Login login(f);
    login.abre();

    login.entra("errada");
    EXPECT_TRUE(login.janela.lblSenhaIncorreta()->isVisible());
    EXPECT_EQ(login.janela.lblSenhaIncorreta()->text(), "SENHA INCORRETA!");
    EXPECT_EQ(login.foco(), login.janela.txtSenha());
    EXPECT_EQ(login.janela.txtSenha()->text(), "ERRADA"); // typed in capitals
    EXPECT_TRUE(login.janela.isVisible());
    // A failed attempt loads no user.
    EXPECT_TRUE(login.usuario.vazio());
    // Typing hides the label again.
    login.tecla(Qt::Key_Backspace);
    EXPECT_FALSE(login.janela.lblSenhaIncorreta()->isVisible());

    // The right password typed in lower case: the real upgrade runs (nothing to do at the
    // current version), the user is loaded and remembered.
    login.janela.cmbUsuario()->setFocus();
    login.entra("blums");
    EXPECT_FALSE(login.janela.isVisible());
    EXPECT_EQ(login.janela.result(), QDialog::Accepted);
    EXPECT_EQ(login.usuario.id, f.id("ATENDENTE"));
    EXPECT_EQ(login.usuario.Usuario, "ATENDENTE");
    EXPECT_TRUE(login.usuario.possui(Permissao::AcessoCaixa));
    EXPECT_FALSE(login.usuario.possui(Permissao::Administrador));
    EXPECT_EQ(ConfigIni(f.pasta.path()).rememberedUser(), "ATENDENTE");
    EXPECT_EQ(f.valor("SELECT VersaoBanco FROM configuracoes"), "155");
    EXPECT_EQ(login.encerrado, 0);
    EXPECT_TRUE(dialogos.vistos.isEmpty());
}

TEST(FrmSenha, RefusesANewerDatabase)
{
    // The fixture's database version is 156, newer than this station's 155.
    UsuariosFixture f(156);
    f.escreveConfig();
    RespondeDialogos dialogos;
    Login login(f);
    bool adaptou = false;
    // The upgrade hook only records that it ran, so the test can show that the version check stops
    // the login before any upgrade.
    login.janela.adaptarBanco = [&](const QSqlDatabase &) {
        adaptou = true;
        return TFrmSenha::ResultadoAdaptacao{};
    };
    login.abre();
    login.entra("blums");
    ASSERT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(dialogos.vistos[0].titulo, "ERRO DE VERSÃO");
    EXPECT_EQ(dialogos.vistos[0].texto, "A versao do servidor é mais recente que a utilizada nesta estação.");
    // A newer database ends the program once and leaves no user loaded.
    EXPECT_EQ(login.encerrado, 1);
    EXPECT_EQ(login.janela.result(), QDialog::Rejected);
    EXPECT_FALSE(login.janela.isVisible());
    EXPECT_FALSE(adaptou);
    EXPECT_TRUE(login.usuario.vazio());
}

TEST(FrmSenha, OlderDatabasesListEveryUserAndComparePlainPasswords)
{
    // At version 137 the list also shows the inactive ANTIGO.
    UsuariosFixture f(137);
    f.adicionaUsuario("ANTIGO", "A", {}, false);
    // The password column holds plain text here, which the login at 140 compares directly.
    f.db.exec("UPDATE usuarios SET Senha='SEGREDO' WHERE Usuario='ATENDENTE'");
    f.escreveConfig();
    Login login(f);
    int adaptacoes = 0;
    login.janela.adaptarBanco = [&](const QSqlDatabase &) {
        ++adaptacoes;
        return TFrmSenha::ResultadoAdaptacao{};
    };
    login.abre();
    EXPECT_EQ(itens(login.janela.cmbUsuario()), QStringList({"ADMINISTRADOR", "ANTIGO", "ATENDENTE"}));

    // At 140 the typed text is compared with the column as it is.
    f.defineVersao(140);
    login.janela.hide();
    login.abre();
    EXPECT_EQ(itens(login.janela.cmbUsuario()), QStringList({"ADMINISTRADOR", "ATENDENTE"}));
    // "blums" now fails because the column holds "SEGREDO".
    login.entra("blums");
    EXPECT_TRUE(login.janela.lblSenhaIncorreta()->isVisible());
    login.janela.cmbUsuario()->setFocus();
    // Typed in lower case, it becomes "SEGREDO" and matches.
    login.entra("segredo");
    EXPECT_EQ(login.janela.result(), QDialog::Accepted);
    // The upgrade ran once, only after the successful login.
    EXPECT_EQ(adaptacoes, 1);
    EXPECT_EQ(login.usuario.Usuario, "ATENDENTE");
}

TEST(FrmSenha, UpgradeDisplayAndUpgradeFailure)
{
    UsuariosFixture f;
    f.escreveConfig("ADMINISTRADOR");
    RespondeDialogos dialogos;
    Login login(f);
    // Checks the window while the upgrade runs: the busy label shows, the version, site, settings
    // and language controls are hidden, the inputs are disabled and the busy cursor is set.
    login.janela.adaptarBanco = [&](const QSqlDatabase &db) {
        EXPECT_TRUE(db.isOpen());
        TFrmSenha &j = login.janela;
        EXPECT_TRUE(j.lblAtualizando()->isVisible());
        EXPECT_EQ(j.lblAtualizando()->text(), "AGUARDE, ATUALIZANDO DADOS...");
        EXPECT_FALSE(j.lblVersao()->isVisible());
        EXPECT_FALSE(j.lblSite()->isVisible());
        EXPECT_FALSE(j.btnConfiguracoes()->isVisible());
        EXPECT_FALSE(j.btnIdioma("pt_AO")->isVisible());
        EXPECT_FALSE(j.cmbUsuario()->isEnabled());
        EXPECT_FALSE(j.txtSenha()->isEnabled());
        EXPECT_FALSE(j.btnEntrar()->isEnabled());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        // Esc does not end the program in the middle of the upgrade.
        QTest::keyClick(&j, Qt::Key_Escape);
        EXPECT_EQ(login.encerrado, 0);
        EXPECT_TRUE(j.isVisible());
        // A result carrying the code 4 and a title and message, which come back as the message
        // box.
        return TFrmSenha::ResultadoAdaptacao{4, "ERRO DE ADAPTAÇÃO",
                                             "Ocorreu um erro ao adaptar a base de dados para a nova versão: 4"};
    };
    login.abre();
    EXPECT_EQ(login.janela.cmbUsuario()->currentText(), "ADMINISTRADOR");
    login.entra("kvort");
    ASSERT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(dialogos.vistos[0].titulo, "ERRO DE ADAPTAÇÃO");
    EXPECT_EQ(login.encerrado, 1);
    EXPECT_EQ(login.janela.result(), QDialog::Rejected);
    // The busy cursor is removed even after a failed upgrade.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(login.usuario.vazio());
    // The remembered user is still ADMINISTRADOR after the failure.
    EXPECT_EQ(ConfigIni(f.pasta.path()).rememberedUser(), "ADMINISTRADOR");
}

TEST(FrmSenha, FailedConnectionThenTheConnectionDialog)
{
    UsuariosFixture f;
    f.escreveConfig(QString(), "127.0.0.2"); // nothing listens there
    RespondeDialogos dialogos;
    Login login(f);
    login.janela.show();
    // A failed connection can take a while, so the test waits up to 15000 ms for its message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogos.vistos.isEmpty(); }, 15000));
    EXPECT_EQ(dialogos.vistos[0].titulo, "CONEXÃO FALHOU");
    EXPECT_EQ(dialogos.vistos[0].texto, "A conexão com o banco de dados da rede local falhou, verifique o endereço.");
    EXPECT_EQ(login.janela.cmbUsuario()->count(), 0);
    EXPECT_TRUE(login.janela.isVisible());

    // "Entrar" without a connection says so again.
    login.janela.txtSenha()->setFocus();
    // Return in the password field with no connection shows the same failure message again.
    login.tecla(Qt::Key_Return);
    EXPECT_EQ(dialogos.titulos(), QStringList({"CONEXÃO FALHOU", "CONEXÃO FALHOU"}));
    EXPECT_TRUE(login.janela.isVisible());

    // The connection dialog writes the right address and the login connects again.
    quandoAbrir<TFrmConfigConexao>([&](TFrmConfigConexao *dialogo) {
        dialogo->txtServidorLocal()->setText(f.db.host());
        dialogo->btnOk()->click();
    });
    login.janela.btnConfiguracoes()->click();
    EXPECT_EQ(ConfigIni(f.pasta.path()).read().host, f.db.host());
    EXPECT_EQ(itens(login.janela.cmbUsuario()), QStringList({"ADMINISTRADOR", "ATENDENTE"}));
    // No user is remembered, so the second entry is preselected again.
    EXPECT_EQ(login.janela.cmbUsuario()->currentText(), "ATENDENTE");
    EXPECT_EQ(login.encerrado, 0);
}

// A CONFIG.ini with the right address but the wrong port: the port typed in the connection
// dialog is the one the login connects to.
TEST(FrmSenha, TheConnectionDialogSetsThePortTheLoginConnectsTo)
{
    UsuariosFixture f;
    f.escreveConfig();
    // The server's real port, kept to be typed into the dialog later.
    const QString port = f.db.connectionSettings().port;
    QString error;
    // CONFIG.ini is given a free port with nothing listening on it, so the first connection fails.
    ASSERT_TRUE(ConfigIni(f.pasta.path()).writePort(MariaDbServer::freePort(), &error)) << error.toStdString();
    RespondeDialogos dialogos;
    Login login(f);
    login.janela.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogos.vistos.isEmpty(); }, 15000));
    EXPECT_EQ(dialogos.vistos[0].titulo, "CONEXÃO FALHOU");
    EXPECT_EQ(login.janela.cmbUsuario()->count(), 0);

    quandoAbrir<TFrmConfigConexao>([&](TFrmConfigConexao *dialogo) {
        dialogo->txtPorta()->setText(port);
        dialogo->btnOk()->click();
    });
    login.janela.btnConfiguracoes()->click();
    EXPECT_EQ(ConfigIni(f.pasta.path()).read().port, port);
    EXPECT_EQ(itens(login.janela.cmbUsuario()), QStringList({"ADMINISTRADOR", "ATENDENTE"}));
    EXPECT_EQ(login.encerrado, 0);
}

TEST(FrmSenha, EscFlagsAndTheWebAddress)
{
    UsuariosFixture f;
    f.escreveConfig();
    Login login(f);
    login.abre();
    // Clicking the site label passes the address to the hook.
    QTest::mouseClick(login.janela.lblSite(), Qt::LeftButton);
    EXPECT_EQ(login.enderecoAberto, QUrl("https://www.torvane.com.br"));
    login.tecla(Qt::Key_Escape);
    EXPECT_EQ(login.encerrado, 1);
    EXPECT_EQ(login.janela.result(), QDialog::Rejected);
    EXPECT_FALSE(login.janela.isVisible());

    for (const char *idioma : {"pt_BR", "en_US", "pt_AO"}) {
        login.idiomaReiniciado.clear();
        login.abre();
        QTest::mouseClick(login.janela.btnIdioma(idioma), Qt::LeftButton);
        EXPECT_EQ(login.idiomaReiniciado, idioma);
        EXPECT_FALSE(login.janela.isVisible());
    }
    // Four exits in all: one from Esc and one from each of the three language buttons.
    EXPECT_EQ(login.encerrado, 4);
}

TEST(FrmSenha, FirstLoginOnANewInstallationUpgradesTheDatabase)
{
    // A newly installed database, which starts at version 143.
    UsuariosFixture f{UsuariosFixture::Instalado{}};
    EXPECT_EQ(f.valor("SELECT VersaoBanco FROM configuracoes"), "143");
    f.escreveConfig();
    RespondeDialogos dialogos;
    Login login(f);
    login.abre();
    EXPECT_EQ(login.janela.cmbUsuario()->currentText(), "ATENDENTE");
    // Up moves the list from ATENDENTE to ADMINISTRADOR.
    login.tecla(Qt::Key_Up);
    EXPECT_EQ(login.janela.cmbUsuario()->currentText(), "ADMINISTRADOR");
    login.entra("kvort");
    // When the login fails, the titles of the message boxes shown are printed with it.
    EXPECT_EQ(login.janela.result(), QDialog::Accepted) << dialogos.titulos().join(", ").toStdString();
    EXPECT_EQ(f.valor("SELECT VersaoBanco FROM configuracoes"), "155");
    EXPECT_EQ(login.usuario.Usuario, "ADMINISTRADOR");
    // permite answers yes for every permission for this user, while possui reports the stored set,
    // which has AcessoCaixa but not CancelarMovimentos.
    for (const Permissao p : Permissoes::todas())
        EXPECT_TRUE(login.usuario.permite(p));
    EXPECT_TRUE(login.usuario.possui(Permissao::AcessoCaixa));
    EXPECT_FALSE(login.usuario.possui(Permissao::CancelarMovimentos));
}
