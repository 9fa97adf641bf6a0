// The settings window driven with keys on the offscreen platform against a real server: the
// pages, the save at "&Concluir" beside another desk drawing ticket numbers, Esc, and the
// users page.
#include "common/database_connection.h"
#include "common/translation.h"
#include "common/widgets/pergunta.h"
#include "desk/settings/frm_configuracoes.h"
#include "desk/settings/pagina_usuarios.h"
#include "desk/upgrade/adapta_db.h"
#include "common/widgets/campo_senha.h"
#include "desk/users/usuarios_operacoes.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Janela opens its own connection over the fixture's database and shows TFrmConfiguracoes on it;
// its helpers drive focus with key presses. conexao is declared before janela, so members are
// destroyed in reverse and the window is destroyed before the connection it was given.
struct Janela
{
    explicit Janela(UsuariosFixture &f) : conexao(QStringLiteral("cfg_") + f.db.name()), janela(nullptr)
    {
        // The suite's own tables, as every login ensures them (the named settings, the trail).
        QString erro;
        // executeAll returns false and fills erro when a statement fails; that message is streamed
        // into the failed expectation.
        EXPECT_TRUE(SqlStatement::executeAll(DatabaseSchema::ownTableStatements(), f.db.connection(), &erro))
            << erro.toStdString();
        // The window's connection reuses the fixture's settings, so it reads and writes the same
        // rows the tests check through f.valor.
        conexao.setSettings(f.db.connectionSettings());
        conexao.open();
        janela = std::make_unique<TFrmConfiguracoes>(&conexao);
        janela->show();
        janela->activateWindow();
        // Key clicks in these tests go to the focused widget, so the window must be active before
        // any key is sent.
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }

    QWidget *foco() const { return janela->focusWidget(); }
    // Page indices start at zero: index 1 is the page the test comments call page 2.
    int pagina() const { return janela->paginas()->currentIndex(); }
    // Enter until the focus reaches `alvo` (at most `limite` presses).
    void enterAte(QWidget *alvo, int limite = 20)
    {
        // This stops as soon as focus reaches alvo. If it never arrives within limite presses, the
        // expectation below fails instead of looping forever.
        for (int i = 0; i < limite && foco() != alvo; ++i)
            QTest::keyClick(foco(), Qt::Key_Return);
        EXPECT_EQ(foco(), alvo);
    }
    // A button pressed from the keyboard: focused (as Tab would) and Enter.
    void aperta(QPushButton *botao)
    {
        // Enter on a focused QPushButton activates it, just as a keyboard user would after tabbing
        // to it.
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Return);
    }
    // Enter through each page's fields up to "&Próximo »" and on it. On page 4 Enter stops in
    // the ticket header, which takes line breaks.
    void vaiParaPagina(int indice)
    {
        // This only moves forward, at most seven times. Asking for a page before the current one
        // presses nothing and just fails the final check.
        for (int i = 0; i < 7 && pagina() < indice; ++i) {
            // On index 3 Enter in the ticket header adds a line break instead of moving on, so
            // focus is put on the button directly.
            if (pagina() == 3)
                janela->btnProximo()->setFocus();
            enterAte(janela->btnProximo());
            // Focus is now on "&Próximo »", and Enter presses it to change the page.
            QTest::keyClick(foco(), Qt::Key_Return);
        }
        EXPECT_EQ(pagina(), indice);
    }
    // findChild searches every descendant by object name and type, and yields nullptr when no
    // widget matches.
    template <typename T> T *campo(const char *nome) const { return janela->findChild<T *>(QLatin1String(nome)); }

    DatabaseConnection conexao;
    std::unique_ptr<TFrmConfiguracoes> janela;
};

// An empty optional means verificarLogin refused the user and password; the version info is read
// from the same connection first.
std::optional<UsuarioIdentificado> login(UsuariosFixture &f, const QString &usuario, const QString &senha)
{
    const QSqlDatabase db = f.db.connection();
    return UsuariosOperacoes::verificarLogin(db, VersaoBancoInfo::ler(db), usuario, senha);
}

// Answers the next question dialog with "&SIM" by keys, noting its title and text.
void respondeSim(RespondeDialogos::Dialogo *visto)
{
    // quandoAbrir registers the handler before the dialog exists; it records the title and text
    // before answering.
    quandoAbrir<T_Pergunta>([visto](T_Pergunta *pergunta) {
        *visto = {pergunta->titleLabel()->text(), pergunta->textLabel()->text()};
        // After a Right arrow, focus is moved to "&SIM" and Space activates the focused button.
        QTest::keyClick(pergunta->focusWidget(), Qt::Key_Right);
        pergunta->btnSim()->setFocus();
        QTest::keyClick(pergunta->btnSim(), Qt::Key_Space);
    });
}

} // namespace

TEST(FrmConfiguracoes, ConcluirSavesWhatWasEditedAndKeepsTicketNumbersDrawnMeanwhile)
{
    UsuariosFixture f;
    // NumeroCupom starts at 10 so the other desk's +5 can be told apart. 5592470 is the colour the
    // combo must show as "BORDÔ".
    f.db.exec("UPDATE configuracoes SET NumeroCupom=10, PermanenciaOrdem='N', MensalistaEmailVencimento='Y', "
              "MensalistaEmailVencimentoHistorico='Y', MensalistaCorPatio=5592470");
    // Every dialog shown while this object lives is recorded; the test expects none during the
    // whole edit.
    RespondeDialogos dialogos;
    Janela j(f);
    EXPECT_EQ(j.janela->windowTitle(), "  CONFIGURAÇÕES");
    EXPECT_EQ(j.pagina(), 0);
    // The window opens on index 0 with focus on "&Próximo »", so the first Enter moves to the next
    // page.
    EXPECT_EQ(j.foco(), j.janela->btnProximo());
    EXPECT_EQ(j.campo<QComboBox>("cboCorPatio")->currentText(), "BORDÔ");

    // Page 2: the company name, typed in lower case with quotes.
    QTest::keyClick(j.foco(), Qt::Key_Return);
    EXPECT_EQ(j.pagina(), 1);
    EXPECT_EQ(j.foco(), j.campo<QComboBox>("cboTipoPessoa"));
    QTest::keyClick(j.foco(), Qt::Key_Return);
    QLineEdit *razao = j.campo<QLineEdit>("edtRazaoSocial");
    ASSERT_EQ(j.foco(), razao);
    // Selecting all first makes the typed text replace the stored name instead of being inserted
    // into it.
    razao->selectAll();
    // The name is typed in lower case, yet the row ends up with "O'BRIEN\"-- PARK". The field
    // upper-cases what is typed and keeps the quotes and dashes.
    QTest::keyClicks(razao, "o'brien\"-- park");
    j.enterAte(j.janela->btnProximo());

    // Page 3: the yard order ticked with Space, and the blind count at the cash closing, off
    // until now, after the colour.
    QTest::keyClick(j.foco(), Qt::Key_Return);
    EXPECT_EQ(j.pagina(), 2);
    ASSERT_EQ(j.foco(), j.campo<QCheckBox>("chkPermanenciaOrdem"));
    // Space turns PermanenciaOrdem on; it was seeded 'N' and is saved as 'Y'.
    QTest::keyClick(j.foco(), Qt::Key_Space);
    j.enterAte(j.janela->chkConferenciaCega());
    EXPECT_FALSE(j.janela->chkConferenciaCega()->isChecked());
    // The blind count is not a configuracoes column. It ends up in preferencias under
    // CaixaConferenciaCega, which the last check reads.
    QTest::keyClick(j.foco(), Qt::Key_Space);
    j.enterAte(j.janela->btnProximo());

    // Page 6: unticking the due-date notice unticks and greys the history.
    j.vaiParaPagina(5);
    EXPECT_EQ(j.foco(), j.campo<QWidget>("edtMensalistaDescontoExcedente"));
    j.enterAte(j.campo<QCheckBox>("chkMensalistaEmailVencimento"));
    // Unticking the due-date notice also unticks and disables the history option. Both were seeded
    // 'Y' and are saved as 'N'.
    QTest::keyClick(j.foco(), Qt::Key_Space);
    EXPECT_FALSE(j.campo<QCheckBox>("chkMensalistaEmailVencimentoHistorico")->isChecked());
    EXPECT_FALSE(j.campo<QCheckBox>("chkMensalistaEmailVencimentoHistorico")->isEnabled());

    j.vaiParaPagina(6);
    // On the last page, index 6, the next button is hidden and focus starts in the users page's
    // user field.
    EXPECT_FALSE(j.janela->btnProximo()->isVisible());
    EXPECT_EQ(j.foco(), j.janela->paginaUsuarios()->edtUsuario());

    // Another desk draws ticket numbers while the window is open.
    QSqlQuery outra(f.db.connection("outra_estacao"));
    // The other desk adds 5 after the window read NumeroCupom=10. A save that wrote the number it
    // read would put 10 back instead of 15.
    ASSERT_TRUE(outra.exec("UPDATE configuracoes SET NumeroCupom=NumeroCupom+5"));

    // "&Concluir" saves and closes the dialog as accepted.
    j.aperta(j.janela->btnConcluir());
    EXPECT_FALSE(j.janela->isVisible());
    EXPECT_EQ(j.janela->result(), QDialog::Accepted);
    EXPECT_TRUE(dialogos.vistos.isEmpty());
    // The row shows 15 (the other desk's draw kept), the name upper-cased with its quotes,
    // PermanenciaOrdem 'Y', both email options 'N' and the colour unchanged.
    EXPECT_EQ(f.valor("SELECT CONCAT_WS('|', NumeroCupom, RazaoSocial, PermanenciaOrdem, MensalistaEmailVencimento, "
                      "MensalistaEmailVencimentoHistorico, MensalistaCorPatio) FROM configuracoes"),
              "15|O'BRIEN\"-- PARK|Y|N|N|5592470");
    EXPECT_EQ(f.valor("SELECT Valor FROM preferencias WHERE Chave='CaixaConferenciaCega'"), "Y");
}

TEST(FrmConfiguracoes, EscLeavesTheRowAsItWas)
{
    UsuariosFixture f;
    // 123 is not one of the colours the combo lists.
    f.db.exec("UPDATE configuracoes SET MensalistaCorPatio=123");
    // RazaoSocial and _update are captured before the window opens, to compare after Esc.
    const QString antes = f.valor("SELECT CONCAT_WS('|', RazaoSocial, _update) FROM configuracoes");
    Janela j(f);
    // A colour not in the list shows the first entry (and is not written back).
    QComboBox *cor = j.campo<QComboBox>("cboCorPatio");
    // The combo holds ten colours; with 123 unknown it sits on index 0.
    EXPECT_EQ(cor->count(), 10);
    EXPECT_EQ(cor->currentIndex(), 0);
    j.vaiParaPagina(1);
    QTest::keyClick(j.foco(), Qt::Key_Return);
    // Focus was moved from cboTipoPessoa to the company name, so "OUTRA" lands in that field
    // before Esc closes the window.
    QTest::keyClicks(j.foco(), "OUTRA");
    QTest::keyClick(j.foco(), Qt::Key_Escape);
    EXPECT_FALSE(j.janela->isVisible());
    EXPECT_EQ(f.valor("SELECT CONCAT_WS('|', RazaoSocial, _update) FROM configuracoes"), antes);
    EXPECT_EQ(f.valor("SELECT MensalistaCorPatio FROM configuracoes"), "123");
}

TEST(FrmConfiguracoes, PageRulesOfTheCompanyData)
{
    UsuariosFixture f;
    RespondeDialogos dialogos;
    Janela j(f);
    j.vaiParaPagina(1);
    QLineEdit *documento = j.campo<QLineEdit>("edtCpfCnpj");
    QComboBox *tipo = j.campo<QComboBox>("cboTipoPessoa");

    // tipo selects the combo entry: Home picks the first (PARTICULAR), End the last (EMPRESA).
    struct Caso
    {
        int tipo; // 0 PARTICULAR, 1 EMPRESA
        const char *digitos;
        const char *mensagem; // nullptr: the next page opens
    };
    // The two CNPJ cases differ only in their last two digits, so those digits alone decide
    // whether the message appears.
    const Caso casos[] = {
        {0, "12345678900", "O CPF está incorreto."},
        {0, "1234567890", nullptr}, // incomplete: not checked
        {0, "52998224725", nullptr},
        {1, "11222333000100", "O CNPJ está incorreto."},
        {1, "11222333000181", nullptr},
    };
    for (const Caso &caso : casos) {
        // The count is taken before each case, so only the dialog this case raises is compared.
        const qsizetype vistos = dialogos.vistos.size();
        tipo->setFocus();
        QTest::keyClick(tipo, caso.tipo == 0 ? Qt::Key_Home : Qt::Key_End);
        // The mask follows the type at once.
        EXPECT_EQ(documento->inputMask(),
                  caso.tipo == 0 ? "000.000.000-00;_" : "00.000.000/0000-00;_");
        documento->setFocus();
        documento->selectAll();
        // The masked text is cleared, and home puts the cursor at the first position. The digits
        // then fill the mask from the start while it adds the punctuation itself.
        QTest::keyClick(documento, Qt::Key_Delete);
        documento->home(false);
        QTest::keyClicks(documento, caso.digitos);
        // "&Próximo »" checks the document. A complete but wrong number shows "DADOS INCORRETOS",
        // keeps the page and returns focus to the field.
        j.aperta(j.janela->btnProximo());
        if (caso.mensagem) {
            ASSERT_EQ(dialogos.vistos.size(), vistos + 1) << caso.digitos;
            EXPECT_EQ(dialogos.vistos.last().titulo, "DADOS INCORRETOS");
            EXPECT_EQ(dialogos.vistos.last().texto, QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(j.pagina(), 1);
            EXPECT_EQ(j.foco(), documento);
        } else {
            EXPECT_EQ(dialogos.vistos.size(), vistos) << caso.digitos;
            EXPECT_EQ(j.pagina(), 2) << caso.digitos;
            // Going back to index 1 lets the next case start from the same page.
            j.aperta(j.janela->btnAnterior());
        }
    }

    // Without a company name "&Concluir" goes back to page 2.
    QLineEdit *razao = j.campo<QLineEdit>("edtRazaoSocial");
    razao->clear();
    // Walking forward does not stop on the empty name; the name is checked only by "&Concluir".
    j.vaiParaPagina(6);
    // With no company name, "&Concluir" shows "FALTA DADOS", returns to index 1 with focus on the
    // name and leaves the window open.
    j.aperta(j.janela->btnConcluir());
    EXPECT_EQ(dialogos.vistos.last().titulo, "FALTA DADOS");
    EXPECT_EQ(dialogos.vistos.last().texto, "Digite a razão social da empresa.");
    EXPECT_EQ(j.pagina(), 1);
    EXPECT_EQ(j.foco(), razao);
    EXPECT_TRUE(j.janela->isVisible());
}

TEST(FrmConfiguracoes, TicketHeaderTypingRule)
{
    UsuariosFixture f;
    Janela j(f);
    j.vaiParaPagina(3);
    auto *memo = j.campo<QPlainTextEdit>("memCabecalhoCupom");
    // The memo is emptied first so the expected text depends only on the keys sent below.
    memo->clear();
    memo->setFocus();
    // 40 characters fill a line; the 41st starts a new one without being written.
    QTest::keyClicks(memo, QString(40, 'x') + "y");
    // Each accented key is sent with its text; the memo keeps them as "ACE", without accents and
    // in upper case.
    for (const auto &[tecla, texto] : {std::pair{Qt::Key_Agrave, "à"}, {Qt::Key_Ccedilla, "ç"}, {Qt::Key_Eacute, "é"}})
        QTest::sendKeyEvent(QTest::Click, memo, tecla, QString::fromUtf8(texto), Qt::NoModifier);
    EXPECT_EQ(memo->toPlainText(), QString(40, 'X') + "\nACE");
    // Four Enters after "ACE" reach a sixth line; the "z" typed there is refused.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "z");
    EXPECT_EQ(memo->toPlainText(), QString(40, 'X') + "\nACE\n\n\n\n") << "a sixth line cannot be filled";
}

TEST(FrmConfiguracoes, UsersPageAddsChecksAndDeletesAndKeepsTheLastAdministrator)
{
    UsuariosFixture f;
    Janela j(f);
    j.vaiParaPagina(6);
    TPaginaUsuarios *p = j.janela->paginaUsuarios();
    // The fixture starts with two users, and the password field is closed until asked for.
    EXPECT_EQ(p->grade()->rowCount(), 2);
    EXPECT_FALSE(p->senhaAberta());
    {
        RespondeDialogos dialogos;
        // A new user: typed names, then Enter to the record button, which asks for a password.
        j.aperta(p->btnIncluir());
        // A user not yet saved has no password, so the button reads "Definir senha". It reads
        // "Mudar senha" once the user is saved.
        EXPECT_EQ(p->btnSenha()->text(), "Definir senha");
        ASSERT_EQ(j.foco(), p->edtUsuario());
        QTest::keyClicks(j.foco(), "OBRIEN");
        QTest::keyClick(j.foco(), Qt::Key_Return);
        QTest::keyClicks(j.foco(), "O'Brien\"-- X");
        j.enterAte(p->btnGravar());
        // Saving without a password shows "VALIDAÇÃO", opens the password field and moves focus
        // into it.
        QTest::keyClick(j.foco(), Qt::Key_Return);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.last().titulo, "VALIDAÇÃO");
        EXPECT_EQ(dialogos.vistos.last().texto, "Digite corretamente uma senha.");
        EXPECT_TRUE(p->senhaAberta());
        ASSERT_EQ(j.foco(), p->edtSenha());
        // The password holds quotes and a comment marker. The login below succeeds with
        // "IT'S\"--", so the field stores it upper-cased.
        QTest::keyClicks(j.foco(), "it's\"--");
        QTest::keyClick(j.foco(), Qt::Key_Return);
        QTest::keyClick(j.foco(), Qt::Key_Return);
        EXPECT_EQ(dialogos.vistos.size(), 1);
    }
    ASSERT_EQ(p->grade()->rowCount(), 3);
    EXPECT_EQ(p->edtNome()->text(), "O'Brien\"-- X");
    EXPECT_EQ(p->btnSenha()->text(), "Mudar senha");
    EXPECT_FALSE(p->senhaAberta());
    const auto entrou = login(f, "OBRIEN", "IT'S\"--");
    ASSERT_TRUE(entrou);
    // The new user gets cash access 'Y' and administrator 'N', and the full name is kept exactly
    // as typed.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT CONCAT_WS('|', Nome, PermissaoAcessoCaixa, PermissaoAdministrador) "
                                     "FROM usuarios WHERE id=%1")
                          .arg(entrou->id)),
              "O'Brien\"-- X|Y|N");

    // Deleting it asks first and only marks it inactive.
    RespondeDialogos::Dialogo pergunta;
    // The answer is registered before pressing Excluir, because the question opens while the press
    // is handled.
    respondeSim(&pergunta);
    j.aperta(p->btnExcluir());
    EXPECT_EQ(pergunta.titulo, "EXCLUSÃO");
    EXPECT_EQ(pergunta.texto, "Deseja realmente excluir o registro de \"OBRIEN\" ?");
    EXPECT_EQ(p->grade()->rowCount(), 2);
    // Deleting removes the row from the grid but only sets _active to 'N', after which the login
    // is refused.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM usuarios WHERE id=%1").arg(entrou->id)), "N");
    EXPECT_FALSE(login(f, "OBRIEN", "IT'S\"--"));

    // The only administrator can neither be deleted nor lose the permission.
    RespondeDialogos dialogos;
    p->grade()->setFocus();
    // Home moves the grid to its first row, which loads ADMINISTRADOR into the fields.
    QTest::keyClick(p->grade(), Qt::Key_Home);
    ASSERT_EQ(p->edtUsuario()->text(), "ADMINISTRADOR");
    j.aperta(p->btnExcluir());
    ASSERT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(dialogos.vistos.last().titulo, "ERRO DE INTEGRIDADE");
    EXPECT_EQ(dialogos.vistos.last().texto, "Você precisa manter pelo menos 1 usuário com privilégios de ADMINISTRADOR.");
    // lista(0) holds the permission checkboxes; Space on its first item, "Administrador", unticks
    // it.
    QListWidget *primeira = p->lista(0);
    primeira->setFocus();
    primeira->setCurrentRow(0);
    ASSERT_EQ(primeira->item(0)->text(), "Administrador");
    QTest::keyClick(primeira, Qt::Key_Space);
    EXPECT_EQ(primeira->item(0)->checkState(), Qt::Unchecked);
    // Saving without the only administrator's permission is refused with "ERRO DE INTEGRIDADE";
    // the database still counts one active administrator.
    j.aperta(p->btnGravar());
    ASSERT_EQ(dialogos.vistos.size(), 2);
    EXPECT_EQ(dialogos.vistos.last().titulo, "ERRO DE INTEGRIDADE");
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM usuarios WHERE _active='Y' AND PermissaoAdministrador='Y'"), "1");
}

TEST(FrmConfiguracoes, MovingToAnotherUserSavesTheEditedOneOrStaysOnIt)
{
    UsuariosFixture f;
    // The id is taken before the window opens, so the saved name can be read by id afterwards.
    const int atendente = f.id("ATENDENTE");
    RespondeDialogos dialogos;
    Janela j(f);
    j.vaiParaPagina(6);
    TPaginaUsuarios *p = j.janela->paginaUsuarios();
    QTableWidget *grade = p->grade();
    ASSERT_EQ(grade->item(1, 0)->text(), "ATENDENTE");
    grade->setFocus();
    // Down moves to row 1, loading ATENDENTE into the edit fields.
    QTest::keyClick(grade, Qt::Key_Down);
    ASSERT_EQ(p->edtUsuario()->text(), "ATENDENTE");

    // A blank full name cannot be saved: the edited user stays on screen.
    p->edtNome()->setFocus();
    p->edtNome()->selectAll();
    QTest::keyClick(p->edtNome(), Qt::Key_Backspace);
    grade->setFocus();
    // Moving up first validates the edited user. The blank full name raises the message, and the
    // grid stays on row 1.
    QTest::keyClick(grade, Qt::Key_Up);
    ASSERT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(dialogos.vistos.last().texto, "Você precisa especificar um NOME COMPLETO para o usuário.");
    EXPECT_EQ(grade->currentRow(), 1);
    EXPECT_EQ(p->edtUsuario()->text(), "ATENDENTE");

    // With a name it is written on the way to the other user.
    p->edtNome()->setFocus();
    QTest::keyClicks(p->edtNome(), "ANA ATENDENTE");
    grade->setFocus();
    // With a name filled in, leaving the row writes the user without any dialog, then loads
    // ADMINISTRADOR.
    QTest::keyClick(grade, Qt::Key_Up);
    EXPECT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(p->edtUsuario()->text(), "ADMINISTRADOR");
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Nome FROM usuarios WHERE id=%1").arg(atendente)), "ANA ATENDENTE");
}

TEST(FrmConfiguracoes, OutsideBrazilTheFiscalModuleIsHiddenAndSwitchedOffAndTheTaxNumberUnmasked)
{
    UsuariosFixture f;
    // RazaoSocial is set so "&Concluir" passes the company name check, and HabilitarFiscal starts
    // on.
    f.db.exec("UPDATE configuracoes SET HabilitarFiscal='Y', RazaoSocial='X'");
    // The English translation is installed before the window is built.
    ASSERT_TRUE(InstalaTraducao("en_US"));
    {
        Janela j(f);
        // isVisibleTo checks against the window itself, so the box counts as hidden regardless of
        // the window's own state.
        EXPECT_FALSE(j.campo<QCheckBox>("chkHabilitarFiscal")->isVisibleTo(j.janela.get()));
        EXPECT_TRUE(j.campo<QLineEdit>("edtCpfCnpj")->inputMask().isEmpty());
        j.vaiParaPagina(6);
        // Concluding here writes HabilitarFiscal as 'N', even though the operator never touched
        // the hidden box.
        j.aperta(j.janela->btnConcluir());
        EXPECT_EQ(j.janela->result(), QDialog::Accepted);
    }
    // Portuguese is restored after the window's block ends, so later tests see the texts they
    // expect.
    InstalaTraducao("pt_BR");
    EXPECT_EQ(f.valor("SELECT HabilitarFiscal FROM configuracoes"), "N");
}

TEST(FrmConfiguracoes, TicketPreviewOnEnteringPage4)
{
    UsuariosFixture f;
    // A person-type row with a formatted CPF and an IM gives the fiscal line checked at the end.
    f.db.exec("UPDATE configuracoes SET TipoPessoa='P', CpfCnpj='529.982.247-25', InscricaoMunicipal='123'");
    Janela j(f);
    QLineEdit *razao = j.campo<QLineEdit>("edtRazaoSocial");
    struct Caso
    {
        int tamanho;
        int pontos;
    };
    // A name of 100 characters keeps the size of the case before it.
    const Caso casos[] = {{24, 18}, {25, 13}, {49, 13}, {50, 8}, {99, 8}, {24, 18}, {100, 18}};
    // The cases give 18 points for 24 characters, 13 for 25 and 49, and 8 for 50 and 99.
    for (const Caso &caso : casos) {
        j.vaiParaPagina(1);
        // The name is set without key events, so the field's typing rules do not apply here.
        razao->setText(QString(caso.tamanho, 'N'));
        j.vaiParaPagina(3);
        EXPECT_EQ(j.janela->previaNome()->text().size(), caso.tamanho);
        EXPECT_EQ(j.janela->previaNome()->font().pointSize(), caso.pontos) << caso.tamanho;
        EXPECT_TRUE(j.janela->previaNome()->font().bold());
        // Two presses of "« Anterior" return to index 1 for the next case.
        j.aperta(j.janela->btnAnterior());
        j.aperta(j.janela->btnAnterior());
    }
    // The fiscal line shows "CPF" with the stored document and "IM" with the stored number,
    // separated by four spaces.
    EXPECT_EQ(j.janela->previaFiscal()->text(), "CPF 529.982.247-25    IM 123");
}
