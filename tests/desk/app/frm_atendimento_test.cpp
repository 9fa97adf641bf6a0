/*
 * Tests the desk's main window and the pure helpers it builds on. DeskLayout, AssistantAnimation
 * and DeskKeys are checked with plain numbers and tables. DeskWindowTest installs a fresh database
 * with a background program, builds TFrmAtendimento, and replaces its Ambiente hooks for messages,
 * questions, the error box, ending and login with recorders that answer from fixture fields. Each
 * test starts the window, drives it with simulated keys and clicks, and checks the page shown, the
 * focus, rows written to the database and print jobs collected by PastaImpressao. Some install
 * DeskExceptionHandler and kill the desk's session to check payments cut off mid-transaction.
 */
#include "common/audit/evento_auditoria.h"
#include "common/audit/verificacao_auditoria.h"
#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/money.h"
#include "common/sql.h"
#include "common/widgets/tv_combo_box.h"
#include "common/widgets/tv_application.h"
#include "common/widgets/tv_edit.h"
#include "common/widgets/windows_color.h"
#include "desk/upgrade/adapta_db.h"
#include "desk/app/assistant_animation.h"
#include "desk/app/desk_exception_handler.h"
#include "desk/app/desk_keys.h"
#include "desk/app/desk_layout.h"
#include "desk/app/frm_atendimento.h"
#include "desk/app/system_menu.h"
#include "desk/selection/frm_convenios_selecao.h"
#include "desk/selection/frm_etiquetas_selecao.h"
#include "desk/selection/frm_vouchers_selecao.h"
#include "desk/checkout/pagina_pagamento.h"
#include "desk/entry/pagina_entrada.h"
#include "desk/cash/frm_caixa.h"
#include "desk/printing/frm_termo_extravio_cupom.h"
#include "desk/services/frm_servicos_ficha.h"
#include "desk/services/frm_servicos_rapido.h"
#include "schema/database_schema.h"
#include "tests/support/impressao_teste.h"
#include "tests/desk/app/janela_atendimento_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"
#include "tests/support/test_server.h"
#include "tools/simulador_tarifa.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <tuple>

TEST(DeskLayout, GridFontsAndAssistantFromTheScreen)
{
    // A 1920×1080 screen split into twelve columns and twelve rows with a 16-pixel gap; the 208 in
    // the comments below equals thirteen gaps of 16 around twelve cells.
    const DeskLayout grid(QSize(1920, 1080));
    EXPECT_EQ(grid.gap(), 16);
    // Rounded to the nearest pixel, not truncated: 142.67 gives 143 and 72.67 gives 73.
    EXPECT_EQ(grid.columnWidth(), 143); // (1920 - 208) / 12 = 142.67
    EXPECT_EQ(grid.rowHeight(), 73);    // (1080 - 208) / 12 = 72.67
    // A span of n cells includes the n−1 gaps between them: two columns are 143 + 16 + 143.
    EXPECT_EQ(grid.columns(2), 2 * 143 + 16);
    EXPECT_EQ(grid.rows(3), 3 * 73 + 2 * 16);
    // Cell 0 starts one gap from the edge.
    EXPECT_EQ(grid.after(0), 16);
    // Font sizes are derived from the screen and rounded the same way, 14.6 giving 15.
    EXPECT_EQ(grid.topBarFontSize(), 15); // 14.6
    EXPECT_EQ(grid.clockFontSize(), 26);  // 25.6
    EXPECT_EQ(grid.entryFontSize(), 39);  // 39.46
    // Nine times the clock's font size wide.
    EXPECT_EQ(grid.clockPanelWidth(), 9 * 26);
    // Parked just off the bottom of the screen, five pixels below 1080, and 128 pixels in from the
    // right edge.
    EXPECT_EQ(grid.assistantParked(), QRect(1920 - 640 - 128, 1085, 640, 350));
    // The top of the last row: screen height, minus one gap, minus one row.
    EXPECT_EQ(grid.keysTop(), 1080 - 16 - 73);
    // The assistant's top when it is up: one gap above the keys row, then its 350-pixel height
    // above that.
    EXPECT_EQ(grid.assistantTarget(), 1080 - 16 - 73 - 16 - 350); // a gap above the keys
}

TEST(AssistantAnimation, RisesDwellsSixHundredTicksAndParksOrLeavesAtOnceOnClose)
{
    // Built with 1080 and 755; the loop below shows the rise ends at the first top not below 755.
    AssistantAnimation animation(1080, 755);
    animation.start(1085);
    int rising = 0;
    // Rising moves 25 pixels a tick: after 13 ticks the top is 760, still below 755, so the 14th
    // takes it to 735, past the target.
    while (animation.top() > 755) {
        ASSERT_TRUE(animation.tick());
        ++rising;
    }
    EXPECT_EQ(rising, 14); // 1085 - 14 * 25 = 735
    const int top = animation.top();
    // During the dwell every tick returns true and the top stays put.
    for (int i = 0; i < AssistantAnimation::DwellTicks; ++i)
        ASSERT_TRUE(animation.tick());
    EXPECT_EQ(animation.top(), top);
    int falling = 0;
    // tick returns false once the panel is parked again.
    while (animation.tick())
        ++falling;
    // Falling moves 5 pixels a tick: 74 ticks cover 735 to 1105, and afterwards top() reads the
    // parked 1085.
    EXPECT_EQ(falling, (1105 - 735) / 5);
    EXPECT_EQ(animation.top(), 1085);
    // Once parked, the animation is stopped and its counter is back at 0.
    EXPECT_FALSE(animation.running());
    EXPECT_EQ(animation.counter(), 0);

    animation.start(1085);
    // Twenty ticks is past the 14 rising ones, so the panel is in its dwell when closed.
    for (int i = 0; i < 20; ++i)
        animation.tick();
    // close cuts the dwell short: the very next tick already falls 5 pixels.
    animation.close();
    const int before = animation.top();
    animation.tick();
    EXPECT_EQ(animation.top(), before + 5);
}

TEST(DeskKeys, KeysByPageAndTheEscapeOrder)
{
    using K = DeskKeys;
    // One row of the key table: key and modifiers on a page, whether the yard list has the focus,
    // and the action expected.
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        K::Page page;
        bool yardFocused;
        K::Action action;
    };
    // The same key can mean different actions on different pages (F8); Delete and Shift+Enter act
    // only with the yard focused; a keypad Enter with its keypad modifier counts as Return.
    const Case cases[] = {
        {Qt::Key_Return, Qt::ControlModifier, K::Recibos, false, K::ToggleMenu},
        {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, K::Entrada, false, K::ToggleMenu},
        {Qt::Key_F12, Qt::ShiftModifier, K::Pagamento, false, K::QuickServiceOrder},
        {Qt::Key_F1, Qt::NoModifier, K::Entrada, false, K::FocusYard},
        {Qt::Key_F8, Qt::NoModifier, K::Entrada, false, K::CashRegister},
        {Qt::Key_F8, Qt::NoModifier, K::Pagamento, false, K::PayCredit},
        {Qt::Key_F8, Qt::NoModifier, K::Servicos, false, K::ServiceEdit},
        {Qt::Key_F8, Qt::NoModifier, K::Recibos, false, K::None},
        {Qt::Key_F6, Qt::NoModifier, K::Pagamento, false, K::PayInvoice},
        {Qt::Key_F1, Qt::NoModifier, K::Pagamento, false, K::None},
        {Qt::Key_Delete, Qt::NoModifier, K::Entrada, true, K::CancelStay},
        {Qt::Key_Delete, Qt::NoModifier, K::Entrada, false, K::None},
        {Qt::Key_Escape, Qt::NoModifier, K::VendaVoucher, false, K::Escape},
        {Qt::Key_A, Qt::NoModifier, K::Entrada, false, K::None},
        {Qt::Key_F10, Qt::NoModifier, K::Entrada, false, K::Agreement},
        {Qt::Key_F11, Qt::NoModifier, K::Servicos, false, K::ServiceAgreement},
        {Qt::Key_F12, Qt::NoModifier, K::Servicos, false, K::ServiceVoucher},
        {Qt::Key_Return, Qt::NoModifier, K::Servicos, false, K::ServiceEdit},
        {Qt::Key_Return, Qt::NoModifier, K::Recibos, false, K::None},
        {Qt::Key_Return, Qt::ShiftModifier, K::Entrada, true, K::YardLabels},
        {Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, K::Entrada, true, K::YardLabels},
        {Qt::Key_Return, Qt::ShiftModifier, K::Entrada, false, K::None},
    };
    // K::action depends only on its arguments, so every case is checked without a window.
    for (const Case &c : cases)
        EXPECT_EQ(K::action(c.key, c.modifiers, c.page, c.yardFocused), c.action) << c.key << " page " << c.page;

    // Default state: the entry page with an empty vehicle type and nothing open, where Escape asks
    // to quit.
    K::EscState state;
    EXPECT_EQ(K::escape(state), K::AskToQuit);
    // A chosen vehicle type makes Escape return to idle instead.
    state.vehicleTypeEmpty = false;
    EXPECT_EQ(K::escape(state), K::ReturnToIdle);
    state = {};
    state.page = K::Pagamento;
    // Any other page also returns to idle.
    EXPECT_EQ(K::escape(state), K::ReturnToIdle);
    state.menuOpen = true;
    // An open menu outranks the page.
    EXPECT_EQ(K::escape(state), K::CloseMenu);
    state.suggestionsOpen = true;
    // Open suggestions outrank an open menu, so Escape closes the innermost thing first.
    EXPECT_EQ(K::escape(state), K::CloseSuggestions);
}

namespace {

struct Shown
{
    // The kind the window passed for a message; the question and error-box hooks below record -1
    // and -2 here.
    int kind;
    QString title;
    QString text;
};

// A desk on a database created the way a new installation's is, brought to the current
// version, with a background program in its folder that starts and ends at once.
class DeskWindowTest : public ::testing::Test
{
protected:
    // instalaBancoEPrograma creates the database, brings it to the current version and places the
    // background program; a fatal failure there stops SetUp before the window is built.
    void SetUp() override
    {
        instalaBancoEPrograma(database, folder.path());
        if (HasFatalFailure())
            return;
        // Only constructed; FormCreate and FormShow run in start(), so a test can change the
        // folder or the hooks first.
        window = std::make_unique<TFrmAtendimento>(folder.path(), &connection);
        TFrmAtendimento::Ambiente &ambiente = window->ambiente();
        // The window's real question dialog, kept so a test can put it back and answer it by keys.
        windowsOwnQuestion = ambiente.pergunta;
        ambiente.mensagem = [this](int kind, const QString &title, const QString &text) {
            shown.push_back({kind, title, text});
        };
        // Questions are recorded with kind -1 and answered with whatever `answer` holds at that
        // moment.
        ambiente.pergunta = [this](const QString &title, const QString &text) {
            shown.push_back({-1, title, text});
            return answer;
        };
        // The error box has no title; recorded with kind -2.
        ambiente.caixaErro = [this](const QString &text) { shown.push_back({-2, QString(), text}); };
        ambiente.encerra = [this] { ++ended; };
        // Login opens the desk connection itself, so the connection is open only once the window
        // has asked for a login; a loginAs with no user row is a refused login, otherwise its id
        // is written back.
        ambiente.login = [this](int *idUsuario) {
            connection.setSettings(database.connectionSettings());
            connection.open();
            QSqlQuery query(connection.database());
            query.prepare("SELECT id FROM usuarios WHERE Usuario=?");
            query.addBindValue(loginAs);
            query.exec();
            if (!query.next())
                return false;
            *idUsuario = query.value(0).toInt();
            return true;
        };
    }

    // The three calls must run in this order; each ASSERT ends the test on a refused step.
    void start()
    {
        ASSERT_TRUE(window->FormCreate());
        window->show();
        ASSERT_TRUE(window->FormShow());
        // Made the active window, so keyboard focus inside it behaves as it does for an operator.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }

    // An entry as an operator types it: the plate, Enter, the car type chosen with Down,
    // Enter, the description, Enter.
    void entraPorTeclas(const QString &placa, const QString &descricao = QString())
    {
        QTest::keyClicks(window->txtPlaca(), placa);
        QTest::keyClick(window->txtPlaca(), Qt::Key_Return);
        // Found by text; carro + 1 Down presses reach index carro from a combo with no current
        // item.
        const int carro = window->cmbTipoVeiculo()->findText(QStringLiteral("CARRO"), Qt::MatchContains);
        ASSERT_GE(carro, 0);
        for (int i = 0; i <= carro; ++i)
            QTest::keyClick(window->cmbTipoVeiculo(), Qt::Key_Down);
        QTest::keyClick(window->cmbTipoVeiculo(), Qt::Key_Return);
        // An empty description types nothing, and Enter still completes the entry.
        QTest::keyClicks(window->txtDescricao(), descricao);
        QTest::keyClick(window->txtDescricao(), Qt::Key_Return);
    }

    // The desk's exception handler as the program installs it, its messages noted, with (or
    // without) the reconnection that runs a cut-off transaction again; removed by the guard.
    auto instalaTratador(DeskExceptionHandler &handler, bool repeteTransacoes)
    {
        // No waiting steps, so a lost connection is reopened at once, inside the key press.
        handler.reconnectWaitSteps = 0;
        handler.showMessage = [this](int kind, const QString &title, const QString &text) {
            shown.push_back({kind, title, text});
        };
        // Installed the way the program installs it; exceptions from the window's handlers now
        // reach `handler`.
        auto *application = qobject_cast<TVApplication *>(QCoreApplication::instance());
        application->setExceptionHandler(&handler);
        // With repeteTransacoes, Sql gets a reconnection hook that has the handler reopen the
        // connection so the cut-off transaction can run again; without it, the handler only
        // reports the loss.
        if (repeteTransacoes)
            Sql::defineReconexao([&handler](const QSqlDatabase &db, const DatabaseException &) {
                return handler.reopenForRepeat(db);
            });
        // Returned by value and held in a variable by the caller; tests declare the handler first,
        // so the guard is destroyed first and removes hook and handler while the handler still
        // exists.
        return qScopeGuard([application] {
            application->setExceptionHandler(nullptr);
            Sql::defineReconexao({});
        });
    }

    // The server drops the desk's connection, as a database computer that goes away does.
    void derrubaConexao()
    {
        // The session id is asked on the desk's own connection, the one to be killed.
        QSqlQuery id(connection.database());
        ASSERT_TRUE(id.exec("SELECT CONNECTION_ID()") && id.next());
        QSqlQuery admin(TestServer::instance().adminConnection());
        // KILL on the administrator connection ends that session.
        ASSERT_TRUE(admin.exec(QStringLiteral("KILL %1").arg(id.value(0).toLongLong())));
    }

    // The plate entered by keys, its entry moved back by `minutos`, and typed again: the
    // payment page, or null when the desk did not go there.
    TPaginaPagamento *levaASaida(const QString &placa, int minutos)
    {
        // The ticket question during the entry gets whatever `answer` holds.
        entraPorTeclas(placa, QStringLiteral("GOL PRATA"));
        // Moved back through the test's own connection, leaving the desk's connection untouched.
        QSqlQuery atrasa(database.connection());
        atrasa.prepare("UPDATE movimentos SET Entrada = Entrada - INTERVAL ? MINUTE WHERE Placa=?");
        atrasa.addBindValue(minutos);
        atrasa.addBindValue(placa);
        EXPECT_TRUE(atrasa.exec());
        QTest::keyClicks(window->txtPlaca(), placa);
        QTest::keyClick(window->txtPlaca(), Qt::Key_Return);
        // Non-fatal, so the helper can still return; callers ASSERT on the pointer it gives.
        EXPECT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
        return window->paginaAtual() == DeskKeys::Pagamento ? window->paginaPagamento() : nullptr;
    }

    TestDatabase database;
    QTemporaryDir folder;
    DatabaseConnection connection{QStringLiteral("desk_window")};
    std::unique_ptr<TFrmAtendimento> window;
    std::vector<Shown> shown;
    // The question dialog the window asks with when no test answers for it.
    FuncaoPergunta windowsOwnQuestion;
    int ended = 0;
    // 7 is the answer under which the quit question leaves the desk running, so by default
    // questions are declined.
    int answer = 7;
    // The attendant, whose rights are narrower than the administrator's.
    QString loginAs = QStringLiteral("ATENDENTE");
};

} // namespace

TEST_F(DeskWindowTest, StartsWithConfigTopBarAndPermissions)
{
    start();
    // The configuration file is written on first start.
    EXPECT_TRUE(QFile::exists(folder.filePath("CONFIG.ini")));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(window->usuario().Usuario, "ATENDENTE");
    EXPECT_EQ(window->lblInformacao()->text(), "DIGITE SUA RAZAO SOCIAL » ATENDENTE");
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    // Both timers are running after start.
    EXPECT_TRUE(window->tmrAtualizarPermanencia()->isActive());
    EXPECT_TRUE(window->tmrChecagemDataHora()->isActive());
    // The attendant's guarded buttons are disabled.
    EXPECT_FALSE(window->btnVenderVoucher()->isEnabled());
    EXPECT_FALSE(window->btnExcluirOS()->isEnabled());
    EXPECT_EQ(window->paginaEntrada()->cabecalhoPatio(), "  Cupom    Entrada    Placa           Descrição");
    QStringList captions;
    // The payment keys are listed F7 to F12, with F6 last.
    for (QPushButton *button : window->botoesPagamento())
        captions << button->text();
    EXPECT_EQ(captions, QStringList({"F7\nDinheiro", "F8\nCrédito", "F9\nDébito", "F10\nPIX", "F11\nCheque",
                                     "F12\nAplicativo", "F6\nFatura (Mensalista)"}));
}

TEST_F(DeskWindowTest, AdministratorGetsTheGuardedButtons)
{
    loginAs = "ADMINISTRADOR";
    start();
    EXPECT_TRUE(window->btnVenderVoucher()->isEnabled());
    EXPECT_TRUE(window->btnExcluirOS()->isEnabled());
    // The exceptions report, the menu's last entry, opens for him.
    std::vector<int> opened;
    // The menu-window hook is replaced so nothing opens; the test sees only which entry was asked
    // for.
    window->ambiente().abreJanelaMenu = [&opened](int entrada) {
        opened.push_back(entrada);
        return true;
    };
    // Entry 26 passes the administrator's permission check and reaches the hook.
    window->executaMenu(26);
    EXPECT_EQ(opened, std::vector<int>{26});
    EXPECT_TRUE(shown.empty());
}

TEST_F(DeskWindowTest, MenuEntryRefusedByPermissionKeepsTheScreen)
{
    start();
    // Text typed before opening the menu must survive a refused entry.
    QTest::keyClicks(window->txtPlaca(), "ABC1234");
    // Ctrl+Enter toggles the menu, as the key table shows for every page.
    QTest::keyClick(window->txtPlaca(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(window->menuAberto());
    EXPECT_EQ(window->lstMenu()->count(), 26);
    EXPECT_EQ(window->lstMenu()->item(25)->text(), "26 - RELATÓRIO DE OCORRÊNCIAS");
    EXPECT_EQ(window->lstMenu()->item(3)->text(), "4 - ETIQUETAS");
    // Three Downs from the first row reach row 3, "4 - ETIQUETAS".
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window->lstMenu(), Qt::Key_Down);
    QTest::keyClick(window->lstMenu(), Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "PERMISSÃO");
    EXPECT_EQ(shown[0].text, "Você não possui permissão de acesso ao cadastro de etiquetas.");
    // A refusal closes the menu and keeps the plate as typed.
    EXPECT_FALSE(window->menuAberto());
    EXPECT_EQ(window->txtPlaca()->text(), "ABC1234");

    struct Refusal
    {
        int entry;
        const char *text;
    };
    const Refusal refusals[] = {
        {1, "Você não possui permissão de acesso ao cadastro de mensalistas."},
        {9, "Você não possui permissão para acessar o relatório de situação geral."},
        {14, "Você não possui permissão para acessar dados de mensalistas."},
        {22, "Você não possui permissão para realizar cópias de segurança."},
        {24, "Você não possui permissão para acessar configurações."},
        {26, "Você não possui permissão para acessar o relatório de ocorrências."},
    };
    // Each entry is run directly; every refusal gives exactly one PERMISSÃO message with its own
    // text.
    for (const Refusal &refusal : refusals) {
        shown.clear();
        window->executaMenu(refusal.entry);
        ASSERT_EQ(shown.size(), 1u) << refusal.entry;
        EXPECT_EQ(shown[0].title, "PERMISSÃO");
        EXPECT_EQ(shown[0].text, QString::fromUtf8(refusal.text));
    }
}

TEST_F(DeskWindowTest, EscapeClearsWhatIsTypedAndOnlyAnEmptyEntryPageAsksToQuit)
{
    start();
    // A vehicle type is chosen, so the entry is not empty.
    window->cmbTipoVeiculo()->addItem("CARRO");
    window->cmbTipoVeiculo()->setCurrentIndex(0);
    window->txtPlaca()->setFocus();
    // The first Escape only clears: the vehicle type goes back to none and nothing is asked.
    QTest::keyClick(window->txtPlaca(), Qt::Key_Escape);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(window->cmbTipoVeiculo()->currentIndex(), -1);

    // With the entry empty, Escape asks; the default answer 7 keeps the desk.
    QTest::keyClick(window->txtPlaca(), Qt::Key_Escape);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "SAIR");
    EXPECT_EQ(shown[0].text, "Deseja sair do aplicativo?");
    EXPECT_EQ(ended, 0);

    // Under 6 the same question ends the desk.
    answer = 6;
    QTest::keyClick(window->txtPlaca(), Qt::Key_Escape);
    EXPECT_EQ(ended, 1);
}

TEST_F(DeskWindowTest, CashRegisterNeedsTheUsersOwnPasswordOrAnotherUsersPermission)
{
    start();
    QString asked;
    // Both checks record which one the key used; the own-password check answers 7 and so refuses.
    window->ambiente().verificarSenha = [&](const QString &user) {
        asked = "own:" + user;
        return 7;
    };
    window->ambiente().verificarPermissao = [&](const QString &name, int *) {
        asked = "other:" + name;
        return 6;
    };
    // F8 on the entry page opens the cash register.
    QTest::keyClick(window->txtPlaca(), Qt::Key_F8);
    EXPECT_EQ(asked, "own:ATENDENTE"); // the attendant has PermissaoAcessoCaixa
    // A refused own password ends in ACESSO NEGADO.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "ACESSO NEGADO");
    EXPECT_EQ(shown.back().text, "Você precisa de permissão para acessar o caixa.");

    // Cancelling asks for the permission once a yard line is chosen.
    shown.clear();
    QSqlQuery query(connection.database());
    // A stay inserted directly, then the yard reloaded so that a line can be selected.
    ASSERT_TRUE(query.exec("INSERT INTO movimentos (NumeroCupom, Placa) VALUES (1, 'ABC1234')"));
    window->ListarPatio();
    window->lstPatio()->setCurrentRow(0);
    // F2 with a yard line chosen asks another user's permission, answered 6 here, and no refusal
    // message follows.
    QTest::keyClick(window->txtPlaca(), Qt::Key_F2);
    EXPECT_EQ(asked, "other:CancelarMovimentos");
    for (const Shown &message : shown)
        EXPECT_NE(message.text, "Você precisa de permissão para cancelar movimentos.");
}

TEST_F(DeskWindowTest, UserSwitchEndsTheProgramAfterThreeRefusals)
{
    start();
    int prompts = 0;
    // An empty name: the switch asks for any user's credentials.
    window->ambiente().verificarPermissao = [&](const QString &name, int *) {
        EXPECT_TRUE(name.isEmpty());
        ++prompts;
        return 7;
    };
    window->mudaUsuario();
    // Three refusals in a row end the program.
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(ended, 1);

    QSqlQuery query(connection.database());
    query.exec("SELECT id FROM usuarios WHERE Usuario='ADMINISTRADOR'");
    query.next();
    const int admin = query.value(0).toInt();
    // Accepted this time, with the administrator's id written through the pointer.
    window->ambiente().verificarPermissao = [&](const QString &, int *id) {
        *id = admin;
        return 10;
    };
    window->mudaUsuario();
    // The desk now runs as the administrator and shows it in the information label.
    EXPECT_EQ(window->usuario().Usuario, "ADMINISTRADOR");
    EXPECT_EQ(window->lblInformacao()->text(), "DIGITE SUA RAZAO SOCIAL » ADMINISTRADOR");
}

TEST_F(DeskWindowTest, MissingBackgroundProgramEndsTheDesk)
{
    // The background program is removed before FormShow runs.
    QFile::remove(folder.filePath("tvs32"));
    ASSERT_TRUE(window->FormCreate());
    // FormShow reports failure, the error box is shown and the desk is ended.
    EXPECT_FALSE(window->FormShow());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, -2);
    EXPECT_TRUE(shown[0].text.startsWith("Online services not installed!")) << shown[0].text.toStdString();
    EXPECT_EQ(ended, 1);
}

TEST_F(DeskWindowTest, AssistantPanelStaysLongEnoughToBeRead)
{
    start();
    // Shown through MostraAssistente, which starts the rising animation.
    window->MostraAssistente("<p>Débito em aberto</p><a href=\"tv:close\">fechar</a>");
    EXPECT_TRUE(window->animacaoAssistente().running());
    // It starts moving on the first ticks (later on a loaded machine).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->pnlAssistente()->y() < window->layoutGrade().assistantParked().y(); }, 5000));
    // Seconds later the alert is still up where it can be read.
    QTest::qWait(3000);
    // Three seconds on it is still at or above its target, so it has not begun to fall.
    EXPECT_LE(window->pnlAssistente()->y(), window->layoutGrade().assistantTarget());
}

namespace {

// A receipt row of a stay, printed in line mode unless the fiscal module takes it.
int insereRecibo(TestDatabase &database, bool fiscal)
{
    // Changes every configuracoes row: line printing on, and the fiscal module on or off.
    QSqlQuery query(database.connection());
    EXPECT_TRUE(query.exec(QStringLiteral("UPDATE configuracoes SET ImprimirLPT1='Y', HabilitarFiscal='%1'")
                               .arg(fiscal ? "Y" : "N")));
    // A receipt for coupon '42' with 13.00 paid; the returned id is what ImprimeRecibo takes.
    EXPECT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO recibos (DataEmissao, NomeRazao, ValorPago, FormaPgto, NumeroCupom, VeiculoPlaca, Extrato) "
        "VALUES ('2024-03-05 11:30:00', 'ANA', 13.00, 1, '42', 'ABC1234', 'Permanencia 02:22')")));
    return query.lastInsertId().toInt();
}

} // namespace

TEST_F(DeskWindowTest, ImprimeReciboAsksAndPrintsOnlyOnEnter)
{
    start();
    // PastaImpressao collects print jobs as files, so printing is checked by listing them.
    PastaImpressao pasta;
    const int id = insereRecibo(database, false);
    // With the default answer 7, the question comes and nothing prints.
    window->ImprimeRecibo(id);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("IMPRESSÃO DO RECIBO"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Aperte ENTER para imprimir o recibo, para cancelar aperte ESC."));
    EXPECT_TRUE(pasta.arquivos().isEmpty());

    answer = 6;
    // Under 6 one file is printed, with the coupon zero-padded to four digits.
    window->ImprimeRecibo(id);
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos.first().endsWith(QStringLiteral(" TORVANE - Recibo.txt")));
    const QStringList linhas = pasta.linhasDe(arquivos.first());
    EXPECT_TRUE(linhas.contains(QStringLiteral("         Cupom:  0042")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("   VALOR TOTAL:  R$ 13,00")));
    // The second question is the only new message.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(DeskWindowTest, AReceiptReprintedByKeysFromTheReceiptsPageLeavesOneAuditLineOnlyWhenPrinted)
{
    start();
    PastaImpressao pasta;
    const int id = insereRecibo(database, false);
    // Dated an hour ago so that the receipts page, which lists the last day, includes it.
    database.exec("UPDATE recibos SET DataEmissao = NOW() - INTERVAL 1 HOUR, Descricao='ESTACIONAMENTO'");
    // Counts the reprint audit rows for this receipt, with their user and value, on a fresh query
    // each call.
    const auto linhasDeReimpressao = [this, id] {
        QSqlQuery q(database.connection());
        q.prepare("SELECT COUNT(*), MAX(Usuario), MAX(CAST(Valor AS CHAR)) FROM auditoria WHERE Tipo=? AND Tabela='recibos' "
                  "AND Referencia=?");
        q.addBindValue(QLatin1String(TipoAuditoria::ReciboReimpresso));
        q.addBindValue(id);
        EXPECT_TRUE(q.exec() && q.next());
        return std::make_tuple(q.value(0).toInt(), q.value(1).toString(), q.value(2).toString());
    };

    // F7 lists the last day's receipts with the newest chosen; Enter asks, Esc gives up.
    QTest::keyClick(window->txtPlaca(), Qt::Key_F7);
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Recibos);
    answer = 7;
    // Enter on the receipts page asks; declined, it prints nothing and writes no audit row.
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("IMPRESSÃO DO RECIBO"));
    EXPECT_TRUE(pasta.arquivos().isEmpty());
    EXPECT_EQ(std::get<0>(linhasDeReimpressao()), 0);

    // Enter on the question prints the copy and records who reprinted which receipt.
    QTest::keyClick(window->txtPlaca(), Qt::Key_F7);
    answer = 6;
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(pasta.arquivos().size(), 1);
    EXPECT_TRUE(pasta.linhasDe(pasta.arquivos().first()).contains(QStringLiteral("   VALOR TOTAL:  R$ 13,00")));
    // Exactly one row, naming the attendant and the value 13.00.
    EXPECT_EQ(linhasDeReimpressao(), std::make_tuple(1, QStringLiteral("ATENDENTE"), QStringLiteral("13.00")));
    // The audit chain still verifies with the reprint row added.
    EXPECT_TRUE(VerificacaoAuditoria::verifica(database.connection()).intacta);
}

TEST_F(DeskWindowTest, QuestionsThatSayEnterPrintsPrintOnEnterAndNothingOnEscOthersStillAnswerNoOnEnter)
{
    // Line printing is switched on before start.
    database.exec("UPDATE configuracoes SET ImprimirLPT1='Y'");
    start();
    PastaImpressao pasta;
    const int recibo = insereRecibo(database, false);
    // The real dialog is back; RespondeDialogos below presses the case's key on each question that
    // comes up and records its title.
    window->ambiente().pergunta = windowsOwnQuestion; // the real dialog, answered by keys below

    const auto conferencia = [this] { QTest::keyClick(window->txtPlaca(), Qt::Key_F9); };
    const auto reimprime = [this, recibo] { window->ImprimeRecibo(recibo); };
    struct Caso
    {
        QString titulo;
        std::function<void()> pergunta;
        Qt::Key tecla;
        QString impresso; // the job printed, empty for none
    };
    const Caso casos[] = {
        {"IMPRESSÃO DO CUPOM", [this] { entraPorTeclas("ABC1234"); }, Qt::Key_Return, "TORVANE - Cupom"},
        {"IMPRESSÃO DO CUPOM", [this] { entraPorTeclas("DEF5678"); }, Qt::Key_Escape, ""},
        {"IMPRESSÃO DA CONFERÊNCIA", conferencia, Qt::Key_Return, "TORVANE - Conferencia"},
        {"IMPRESSÃO DA CONFERÊNCIA", conferencia, Qt::Key_Enter, "TORVANE - Conferencia"},
        {"IMPRESSÃO DA CONFERÊNCIA", conferencia, Qt::Key_Escape, ""},
        {"IMPRESSÃO DO RECIBO", reimprime, Qt::Key_Return, "TORVANE - Recibo"},
        {"IMPRESSÃO DO RECIBO", reimprime, Qt::Key_Escape, ""},
        // Any other question keeps No under Enter: the desk is not left.
        {"SAIR", [this] { QTest::keyClick(window->txtPlaca(), Qt::Key_Escape); }, Qt::Key_Return, ""},
    };
    // Each case expects exactly one question with the given title; the new print files are the
    // listing after minus the listing before.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.titulo.toStdString() + " key " + std::to_string(caso.tecla));
        const QStringList antes = pasta.arquivos();
        {
            // Scoped, so the answerer is gone before the next case begins.
            RespondeDialogos respostas(caso.tecla);
            caso.pergunta();
            EXPECT_EQ(respostas.titulos(), QStringList({caso.titulo}));
        }
        QStringList novos = pasta.arquivos();
        for (const QString &arquivo : antes)
            novos.removeOne(arquivo);
        // Escape, or a question that prints nothing, must leave no new file.
        if (caso.impresso.isEmpty()) {
            EXPECT_TRUE(novos.isEmpty()) << novos.join(", ").toStdString();
        } else {
            ASSERT_EQ(novos.size(), 1) << novos.join(", ").toStdString();
            EXPECT_TRUE(novos.first().contains(QStringLiteral(" ") + caso.impresso + QStringLiteral(".")))
                << novos.first().toStdString();
        }
    }
    // The SAIR case answered with Enter did not end the desk.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(shown.empty());
    // Both stays were stored, the one without its ticket too.
    QSqlQuery query(database.connection());
    // Both entries are open stays, even the one whose ticket was declined.
    ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM movimentos WHERE Saida IS NULL") && query.next());
    EXPECT_EQ(query.value(0).toInt(), 2);
}

TEST_F(DeskWindowTest, ImprimeReciboHandsTheReceiptToTheFiscalModuleInsteadOfPrinting)
{
    start();
    PastaImpressao pasta;
    // The fiscal module is on and the question is answered 6.
    const int id = insereRecibo(database, true);
    answer = 6;
    window->ImprimeRecibo(id);
    ASSERT_EQ(shown.size(), 1u);
    // Without a fisc32 program, handing the receipt over fails with this message.
    EXPECT_EQ(shown[0].title, QStringLiteral("MÓDULO NÃO ENCONTRADO"));

    // A fiscal module that notes the arguments it was given.
    QFile fiscal(folder.filePath("fisc32"));
    ASSERT_TRUE(fiscal.open(QIODevice::WriteOnly));
    // A shell script that writes its first two arguments into fiscal.txt; it needs a POSIX shell
    // to run.
    fiscal.write(QStringLiteral("#!/bin/sh\necho \"$1|$2\" > '%1'\n").arg(folder.filePath("fiscal.txt")).toUtf8());
    fiscal.close();
    // Owner-executable so the window can start it.
    fiscal.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    shown.clear();
    window->ImprimeRecibo(id);
    EXPECT_TRUE(shown.empty());
    QFile notado(folder.filePath("fiscal.txt"));
    ASSERT_TRUE(notado.open(QIODevice::ReadOnly));
    // The module gets /EMITIR and the table with the receipt id, and nothing reaches the printing
    // folder.
    EXPECT_EQ(notado.readAll().trimmed(), QStringLiteral("/EMITIR|recibos:%1").arg(id).toUtf8());
    EXPECT_TRUE(pasta.arquivos().isEmpty());
}

TEST_F(DeskWindowTest, F6OpensTheLostTicketDeclarationAndThenThePlateHasTheFocus)
{
    start();
    bool aberta = false;
    // Queued before the key, it runs inside the declaration's modal loop and closes it with Escape
    // in the name field.
    QTimer::singleShot(0, [&aberta] {
        auto *termo = qobject_cast<TFrmTermoExtravioCupom *>(QApplication::activeModalWidget());
        aberta = termo != nullptr;
        if (termo)
            QTest::keyClick(termo->txtNome(), Qt::Key_Escape);
    });
    QTest::keyClick(window->txtPlaca(), Qt::Key_F6);
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(shown.empty());
    // The plate has the focus again once the form closes.
    EXPECT_EQ(window->focusWidget(), window->txtPlaca());
}

TEST_F(DeskWindowTest, F3OpensThePlateNotesForEveryUserAndThenThePlateHasTheFocus)
{
    start(); // the attendant, who has no right to the notes' menu entry
    std::vector<int> opened;
    // Records the entry asked for instead of opening a window.
    window->ambiente().abreJanelaMenu = [&opened](int entrada) {
        opened.push_back(entrada);
        return true;
    };
    QTest::keyClick(window->txtPlaca(), Qt::Key_F3);
    // F3 opens the notes entry directly, without the menu's permission check that the attendant
    // would fail.
    EXPECT_EQ(opened, std::vector<int>{SystemMenu::Anotacoes});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(window->focusWidget(), window->txtPlaca());
}

namespace {

// Answers the agreement choice that the next key opens: the first agreement, with Enter.
void escolheConvenioComEnter()
{
    // Queued now, it runs inside the modal loop that the next key opens; a failed ASSERT in it
    // leaves only the lambda.
    QTimer::singleShot(0, [] {
        auto *selecao = qobject_cast<TFrmConveniosSelecao *>(QApplication::activeModalWidget());
        ASSERT_NE(selecao, nullptr);
        // Enter takes the list's current row, the first.
        QTest::keyClick(selecao->lista(), Qt::Key_Return);
    });
}

// Answers the voucher choice that the next key opens: the voucher typed by its code, with Enter.
void escolheVoucherPorCodigo(const char *codigo)
{
    // `codigo` must stay valid until the timer fires; the callers pass string literals.
    QTimer::singleShot(0, [codigo] {
        auto *selecao = qobject_cast<TFrmVouchersSelecao *>(QApplication::activeModalWidget());
        ASSERT_NE(selecao, nullptr);
        QTest::keyClicks(selecao->txtCodigo(), codigo);
        QTest::keyClick(selecao->txtCodigo(), Qt::Key_Return);
    });
}

} // namespace

TEST_F(DeskWindowTest, AgreementAndVoucherKeysHoldTheChoiceUntilTheDeskReturnsToIdle)
{
    start();
    // The agreement's description puts it first in the choice list.
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec("INSERT INTO convenios (id, Descricao) VALUES (41, 'AAA PADARIA')"));
    ASSERT_TRUE(query.exec("INSERT INTO vouchers (id, Codigo, SaldoAtual) VALUES (17, 'QWE123', 5)"));

    // F10 on the entry page: the first agreement (by description) chosen with Enter.
    escolheConvenioComEnter();
    QTest::keyClick(window->txtPlaca(), Qt::Key_F10);
    // Agreement 41 is held and the plate has the focus back.
    EXPECT_EQ(window->convenioEscolhido(), 41);
    EXPECT_EQ(window->focusWidget(), window->txtPlaca());

    // F11: a voucher by its code; Esc in a later choice keeps the earlier one.
    escolheVoucherPorCodigo("qwe123");
    QTest::keyClick(window->txtPlaca(), Qt::Key_F11);
    EXPECT_EQ(window->voucherEscolhido(), 17);
    // The next choice window is dismissed with Escape; both earlier choices stay.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QTest::keyClick(window->txtPlaca(), Qt::Key_F10);
    EXPECT_EQ(window->convenioEscolhido(), 41);
    EXPECT_EQ(window->voucherEscolhido(), 17);
    EXPECT_TRUE(shown.empty());
    // The indicators: the agreement's "C" red, the voucher's "V" green, grey again at idle.
    EXPECT_EQ(window->lblConvenio()->styleSheet(), QStringLiteral("color: #ff0000;"));
    // Colours are compared by name after conversion with colorFromWindows.
    EXPECT_EQ(window->lblVoucher()->styleSheet(), QStringLiteral("color: %1;").arg(colorFromWindows(3589541).name()));

    // Returning to idle clears both choices and turns the letters grey.
    window->LimpaTela();
    EXPECT_EQ(window->convenioEscolhido(), 0);
    EXPECT_EQ(window->voucherEscolhido(), 0);
    EXPECT_EQ(window->lblConvenio()->styleSheet(), QStringLiteral("color: %1;").arg(colorFromWindows(14803425).name()));

    // On the services page F11 is the agreement choice.
    QTest::keyClick(window->txtPlaca(), Qt::Key_F12);
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Servicos);
    escolheConvenioComEnter();
    // On the services page F11 opens the agreement choice, not the voucher one.
    QTest::keyClick(window->lstServicos(), Qt::Key_F11);
    EXPECT_EQ(window->convenioEscolhido(), 41);
}

TEST_F(DeskWindowTest, TheFiveSecondTickColoursTheInternetIndicatorAndStoresTheClocksReading)
{
    start();
    // Runs the five-second tick by hand once per setting; the label's colour follows
    // InternetAtiva.
    for (const auto &[ativa, cor] : {std::pair{"Y", 8454016}, std::pair{"N", 14803425}}) {
        database.exec(QStringLiteral("UPDATE configuracoes SET InternetAtiva='%1'").arg(QString::fromLatin1(ativa)));
        window->TmrChecagemDataHoraTimer();
        EXPECT_TRUE(window->lblInternet()->styleSheet().contains(colorFromWindows(cor).name())) << ativa;
    }
    QSqlQuery leitura(database.connection());
    // After two ticks the clock table still holds a single row.
    ASSERT_TRUE(leitura.exec("SELECT COUNT(*) FROM `bloqueio-datahora`") && leitura.next());
    EXPECT_EQ(leitura.value(0).toInt(), 1);
    EXPECT_EQ(ended, 0);
}

TEST_F(DeskWindowTest, TheTopBarsIndicatorsSitSideBySideInsideTheBarAndTheLettersShowTheChoice)
{
    start();
    QWidget *barra = window->lblConvenio()->parentWidget();
    // Direct children only, so widgets nested inside a piece are not counted.
    const QList<QWidget *> pecas = barra->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Company and user, internet, "C", "V", clock, three icons and the four estimated-stay squares.
    ASSERT_EQ(pecas.size(), 12);
    const QRect dentro(QPoint(0, 0), barra->size());
    // Each piece must be non-empty, lie inside the bar and overlap no later piece, so every pair
    // is checked once.
    for (int i = 0; i < pecas.size(); ++i) {
        const QRect a = pecas[i]->geometry();
        EXPECT_FALSE(a.isEmpty()) << pecas[i]->objectName().toStdString();
        EXPECT_TRUE(dentro.contains(a)) << pecas[i]->objectName().toStdString();
        for (int j = i + 1; j < pecas.size(); ++j)
            EXPECT_FALSE(a.intersects(pecas[j]->geometry()))
                << pecas[i]->objectName().toStdString() << " over " << pecas[j]->objectName().toStdString();
    }
    // The squares still beside the letters: between the company's name and the "C".
    for (QLabel *quadrado : window->paginaEntrada()->indicadores()) {
        EXPECT_EQ(quadrado->parentWidget(), barra);
        EXPECT_LT(quadrado->geometry().right(), window->lblConvenio()->x());
        EXPECT_GT(quadrado->x(), window->lblInformacao()->geometry().right());
    }

    // What the operator sees of a letter: whether the bar, as drawn, shows it in that colour.
    const auto mostra = [barra](QLabel *letra, int cor) {
        // Grabs the bar as drawn under the letter's rectangle and looks for one pixel of exactly
        // the given colour.
        const QImage imagem = barra->grab(letra->geometry()).toImage();
        for (int y = 0; y < imagem.height(); ++y) {
            for (int x = 0; x < imagem.width(); ++x) {
                if (imagem.pixelColor(x, y) == colorFromWindows(cor))
                    return true;
            }
        }
        return false;
    };
    constexpr int Cinza = 14803425, Vermelho = 255, Verde = 3589541;
    // Both letters are grey before anything is chosen.
    EXPECT_TRUE(mostra(window->lblConvenio(), Cinza));
    EXPECT_TRUE(mostra(window->lblVoucher(), Cinza));
    EXPECT_FALSE(mostra(window->lblConvenio(), Vermelho));

    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec("INSERT INTO convenios (id, Descricao) VALUES (41, 'AAA PADARIA')"));
    ASSERT_TRUE(query.exec("INSERT INTO vouchers (id, Codigo, SaldoAtual) VALUES (17, 'QWE123', 5)"));
    escolheConvenioComEnter();
    QTest::keyClick(window->txtPlaca(), Qt::Key_F10);
    ASSERT_EQ(window->convenioEscolhido(), 41);
    // With an agreement chosen, "C" turns red while "V" is not yet green.
    EXPECT_TRUE(mostra(window->lblConvenio(), Vermelho));
    EXPECT_FALSE(mostra(window->lblVoucher(), Verde));
    escolheVoucherPorCodigo("qwe123");
    QTest::keyClick(window->txtPlaca(), Qt::Key_F11);
    ASSERT_EQ(window->voucherEscolhido(), 17);
    EXPECT_TRUE(mostra(window->lblVoucher(), Verde));
    EXPECT_TRUE(mostra(window->lblConvenio(), Vermelho));

    // Back at idle, grey again and neither colour left.
    window->LimpaTela();
    EXPECT_TRUE(mostra(window->lblConvenio(), Cinza));
    EXPECT_FALSE(mostra(window->lblConvenio(), Vermelho));
    EXPECT_FALSE(mostra(window->lblVoucher(), Verde));
}

TEST_F(DeskWindowTest, TheServicesPageShowsItsKeysAsButtonsThatDoWhatTheKeysDo)
{
    start();
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec("INSERT INTO convenios (id, Descricao) VALUES (41, 'AAA PADARIA')"));
    // One service type and one order with an undelivered item, whose line is dated now.
    ASSERT_TRUE(query.exec("INSERT INTO tipos_servicos (Descricao, Valor) VALUES ('LAVAGEM', 30)"));
    ASSERT_TRUE(query.exec("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, ValorServicos, ItensNaoEntregues) "
                           "VALUES (5, 'ANA LIMA', 10, 1)"));
    ASSERT_TRUE(query.exec("INSERT INTO ordens_servicos_itens (IdOS, Descricao, ValorTotal, DataHora) "
                           "VALUES (LAST_INSERT_ID(), 'LAVAGEM', 10, NOW())"));
    QTest::keyClick(window->txtPlaca(), Qt::Key_F12);
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Servicos);

    const QList<QPushButton *> botoes = window->botoesServicos();
    QStringList legendas;
    for (QPushButton *botao : botoes)
        legendas << botao->text();
    // The six buttons in key order, F7 to F12.
    EXPECT_EQ(legendas, QStringList({"F7\nIncluir OS", "F8\nEditar OS", "F9\nExcluir OS", "F10\nPagamento",
                                     "F11\nConvênio", "F12\nVoucher"}));
    const QLabel *dica = window->findChild<QLabel *>("lblDicaServicos");
    ASSERT_NE(dica, nullptr);
    for (int i = 0; i < botoes.size(); ++i) {
        QPushButton *botao = botoes[i];
        SCOPED_TRACE(botao->text().toStdString());
        EXPECT_TRUE(botao->isVisible());
        // In its key's place, under the entry page's button of the same key.
        const QPushButton *mesmaTecla = window->findChild<QPushButton *>(QStringLiteral("btnF%1").arg(i + 7));
        ASSERT_NE(mesmaTecla, nullptr);
        EXPECT_EQ(botao->geometry(), mesmaTecla->geometry());
        EXPECT_FALSE(botao->geometry().intersects(dica->geometry()));
        // Only "Excluir OS" asks for a permission, which the attendant lacks.
        EXPECT_EQ(botao->isEnabled(), botao != window->btnExcluirOS());
    }

    // A click runs the key's action: F7 and F8 open the order form, F11 the agreement choice,
    // F10 the payment of the selected order.
    for (int indice : {0, 1}) {
        bool aberta = false;
        // The order form is rejected as soon as it opens; the flag shows that the click opened it.
        quandoAbrir<TFrmServicosFicha>([&aberta](TFrmServicosFicha *ficha) {
            aberta = true;
            ficha->reject();
        });
        QTest::mouseClick(botoes[indice], Qt::LeftButton);
        EXPECT_TRUE(aberta) << indice;
    }
    escolheConvenioComEnter();
    // Button 4, F11, opens the agreement choice answered by escolheConvenioComEnter.
    QTest::mouseClick(botoes[4], Qt::LeftButton);
    EXPECT_EQ(window->convenioEscolhido(), 41);
    window->lstServicos()->setCurrentRow(0);
    // With the order selected, button 3, F10, moves to its payment.
    QTest::mouseClick(botoes[3], Qt::LeftButton);
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    // An order without a plate is titled by its customer alone.
    EXPECT_EQ(window->paginaPagamento()->lblTitulo()->text(), QStringLiteral("ANA LIMA"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(DeskWindowTest, ThePaymentPageSaysThatEnterFinishesWithoutCoveringAnything)
{
    // An open stay half an hour old, inserted directly.
    database.exec("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Tabela, Placa, Entrada) "
                  "VALUES (8, 2, 2, 'DEF5678', NOW() - INTERVAL 30 MINUTE)");
    start();
    // PreparaSaida goes straight to the payment page for the plate.
    window->PreparaSaida(QStringLiteral("DEF5678"));
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    TPaginaPagamento *pagina = window->paginaPagamento();
    QLabel *dica = pagina->lblDica();
    EXPECT_EQ(dica->text(), QStringLiteral("ENTER para FINALIZAR   "));
    EXPECT_TRUE(dica->isVisible());
    // Mapped into window coordinates, since the hint and its neighbours have different parents.
    const auto naJanela = [this](const QWidget *w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); };
    QList<const QWidget *> vizinhos;
    vizinhos << pagina->lblTitulo() << pagina->lblTempo() << pagina->txtDetalhe() << pagina->lblTotal()
             << pagina->lblForma() << pagina->txtValor();
    for (QPushButton *botao : window->botoesPagamento())
        vizinhos << botao;
    for (const QWidget *vizinho : std::as_const(vizinhos))
        EXPECT_FALSE(naJanela(dica).intersects(naJanela(vizinho))) << vizinho->objectName().toStdString();

    // And so it does.
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    QSqlQuery query(database.connection());
    ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM movimentos WHERE Saida IS NULL") && query.next());
    // No open stay remains.
    EXPECT_EQ(query.value(0).toInt(), 0);
}

TEST_F(DeskWindowTest, APrepaidAgreementChosenAtTheEntryIsPaidRightAfterTheTicketAndKeptWithTheStay)
{
    start();
    QSqlQuery query(connection.database());
    // A prepaid 120-minute agreement for 8,00, charged to the customer.
    ASSERT_TRUE(query.exec("INSERT INTO convenios (id, Descricao, Tipo, Minutos, Valor, PrePago, Cobranca) "
                           "VALUES (52, 'LOJA PREPAGA', 'MINUTOS', 120, 8, 'Y', 'CLIENTE')"));
    // Chosen before the plate is typed.
    escolheConvenioComEnter();
    QTest::keyClick(window->txtPlaca(), Qt::Key_F10);
    ASSERT_EQ(window->convenioEscolhido(), 52);

    answer = 7; // no ticket
    entraPorTeclas(QStringLiteral("PRE1234"));
    if (HasFatalFailure())
        return;

    // The agreement's price is due now, in cash with 2,00 change.
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    TPaginaPagamento *pagina = window->paginaPagamento();
    EXPECT_EQ(pagina->lblTotal()->text(), QStringLiteral("R$ 8,00"));
    // 10,00 handed over for 8,00 due.
    QTest::keyClicks(pagina->txtValor(), QStringLiteral("10,00"));
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);

    // The stay stays in the yard with what was paid; the cash entry names the agreement.
    ASSERT_TRUE(query.exec("SELECT Saida IS NULL, Convenio, ValorPago FROM movimentos WHERE Placa='PRE1234'") && query.next());
    // The stay stays open, with agreement 52 and 8 paid.
    EXPECT_EQ(query.value(0).toInt(), 1);
    EXPECT_EQ(query.value(1).toInt(), 52);
    EXPECT_EQ(query.value(2).toString(), QStringLiteral("8"));
    ASSERT_TRUE(query.exec("SELECT Descricao, Valor, Convenio FROM caixa") && query.next());
    // The cash entry's description carries the agreement id and the plate.
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("CONV PRE-PAGO #52 (PRE1234)"));
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("8"));
    EXPECT_EQ(query.value(2).toInt(), 52);
}

TEST_F(DeskWindowTest, ShiftEnterAndARightClickOnTheYardOpenTheLabelsOfTheSelectedStay)
{
    start();
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec("INSERT INTO etiquetas (id, Descricao) VALUES (3, 'CHAVE')"));
    ASSERT_TRUE(query.exec("INSERT INTO movimentos (id, Placa, Etiquetas) VALUES (8, 'ABC1234', '')"));
    // The yard line as the entry page lists it: the stay's id with the line.
    auto *linha = new QListWidgetItem("ABC1234", window->lstPatio());
    // The stay's id as the line's data, as the window reads it.
    linha->setData(Qt::UserRole, 8);
    window->lstPatio()->setFocus();
    window->lstPatio()->setCurrentRow(0);

    int idMovimento = 0;
    // In the modal label choice, Space ticks the first label and Return confirms.
    QTimer::singleShot(0, [&idMovimento] {
        auto *selecao = qobject_cast<TFrmEtiquetasSelecao *>(QApplication::activeModalWidget());
        ASSERT_NE(selecao, nullptr);
        idMovimento = selecao->idMovimento();
        QTest::keyClick(selecao->lista(), Qt::Key_Space);
        QTest::keyClick(selecao->lista(), Qt::Key_Return);
    });
    // Shift+Enter with the yard focused is the labels key.
    QTest::keyClick(window->lstPatio(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(idMovimento, 8);
    ASSERT_TRUE(query.exec("SELECT Etiquetas FROM movimentos WHERE id=8") && query.next());
    // The stay's labels column now holds the chosen label's id.
    EXPECT_EQ(query.value(0).toString(), "3");

    bool aberta = false;
    QTimer::singleShot(0, [&aberta] {
        aberta = qobject_cast<TFrmEtiquetasSelecao *>(QApplication::activeModalWidget()) != nullptr;
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    QListWidget *patio = window->lstPatio();
    // A right click at the line's centre opens the same window, dismissed with Escape.
    QTest::mouseClick(patio->viewport(), Qt::RightButton, {}, patio->visualItemRect(linha).center());
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(shown.empty());
}

TEST_F(DeskWindowTest, TheServicesPageListsThePendingOrdersAndF7AddsOneThroughTheForm)
{
    start();
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec("INSERT INTO tipos_servicos (Descricao, Valor) VALUES ('LAVAGEM', 30)"));
    // Only order 5 has undelivered items; order 6 is settled and not listed.
    ASSERT_TRUE(query.exec("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, ValorServicos, ItensNaoEntregues) "
                           "VALUES (5, 'JOAO', 10, 1), (6, 'QUITADA', 0, 0)"));
    QTest::keyClick(window->txtPlaca(), Qt::Key_F12);
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Servicos);
    QListWidget *lista = window->lstServicos();
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->currentRow(), 0);
    // The number zero-padded to four digits, then the customer name padded.
    EXPECT_EQ(lista->item(0)->text(), " 0005  JOAO                ");
    EXPECT_EQ(window->focusWidget(), lista);

    // The form is filled by keys: name, add a service, the first service, save the item, save the
    // order.
    quandoAbrir<TFrmServicosFicha>([](TFrmServicosFicha *ficha) {
        QTest::keyClicks(ficha->campo("NomeCliente"), "ANA");
        QTest::keyClick(ficha->btnIncluirServico(), Qt::Key_Return);
        QTest::keyClick(ficha->cmbServico(), Qt::Key_Down);
        QTest::keyClick(ficha->btnItemGravar(), Qt::Key_Return);
        QTest::keyClick(ficha->btnGravar(), Qt::Key_Return);
    });
    RespondeDialogos respostas(Qt::Key_Escape); // the coupon is not printed
    QTest::keyClick(lista, Qt::Key_F7);
    EXPECT_EQ(respostas.titulos(), QStringList({"IMPRESSÃO DO CUPOM"}));
    ASSERT_EQ(lista->count(), 2);
    // The settings of a new installation keep the oldest on top.
    EXPECT_EQ(lista->item(1)->text(), " 0001  ANA                 ");
    // The selection stays on the first row.
    EXPECT_EQ(lista->currentRow(), 0);
    EXPECT_EQ(window->focusWidget(), lista);
    EXPECT_TRUE(shown.empty());

    // F9 is not for the attendant: nothing is asked and nothing deleted.
    QTest::keyClick(lista, Qt::Key_F9);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(lista->count(), 2);
}

TEST_F(DeskWindowTest, F9DeletesTheSelectedOrderAfterTheQuestion)
{
    // The administrator, who may delete orders.
    loginAs = "ADMINISTRADOR";
    start();
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec("INSERT INTO ordens_servicos (id, NumeroOS, NomeCliente, ValorServicos, ItensNaoEntregues) "
                           "VALUES (1, 5, 'JOAO', 10, 1), (2, 6, 'MARIA', 10, 1)"));
    ASSERT_TRUE(query.exec("INSERT INTO ordens_servicos_itens (IdOS, Descricao) VALUES (1, 'LAVAGEM'), (2, 'CERA')"));
    QTest::keyClick(window->txtPlaca(), Qt::Key_F12);
    QListWidget *lista = window->lstServicos();
    ASSERT_EQ(lista->count(), 2);
    lista->setCurrentRow(1); // MARIA, the newer: the oldest are on top

    // Declined, so both orders stay.
    answer = 7;
    QTest::keyClick(lista, Qt::Key_F9);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "APAGAR REGISTRO");
    EXPECT_EQ(shown[0].text, QString("Deseja realmente apagar o registro deste serviço?"));
    EXPECT_EQ(lista->count(), 2);

    lista->setCurrentRow(1);
    answer = 6;
    QTest::keyClick(lista, Qt::Key_F9);
    ASSERT_EQ(lista->count(), 1);
    // The remaining order is id 1, and it is selected.
    EXPECT_EQ(lista->item(0)->data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(lista->currentRow(), 0);
    // The deleted order's items go with it.
    ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM ordens_servicos_itens WHERE IdOS=2") && query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
}

TEST_F(DeskWindowTest, ShiftF12TakesAQuickOrderAndRefreshesTheServicesList)
{
    start();
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec("INSERT INTO tipos_servicos (Descricao, Valor) VALUES ('LAVAGEM', 30)"));
    QTest::keyClick(window->txtPlaca(), Qt::Key_F12);
    ASSERT_EQ(window->lstServicos()->count(), 0);

    // The quick form is filled by keys: name, the first service, save.
    quandoAbrir<TFrmServicosRapido>([](TFrmServicosRapido *rapido) {
        QTest::keyClicks(rapido->campo("NomeCliente"), "ANA");
        QTest::keyClick(rapido->cmbServico(), Qt::Key_Down);
        QTest::keyClick(rapido->btnGravar(), Qt::Key_Return);
    });
    // The coupon question is declined.
    RespondeDialogos respostas(Qt::Key_Escape);
    QTest::keyClick(window->lstServicos(), Qt::Key_F12, Qt::ShiftModifier);
    ASSERT_EQ(window->lstServicos()->count(), 1);
    EXPECT_EQ(window->focusWidget(), window->lstServicos());

    // From the entry page the plate takes the focus back.
    window->LimpaTela();
    // The quick form is closed at once with Escape.
    quandoAbrir<TFrmServicosRapido>([](TFrmServicosRapido *rapido) { QTest::keyClick(rapido, Qt::Key_Escape); });
    QTest::keyClick(window->txtPlaca(), Qt::Key_F12, Qt::ShiftModifier);
    // Opened from the entry page, it gives the focus back to the plate.
    EXPECT_EQ(window->focusWidget(), window->txtPlaca());
    EXPECT_TRUE(shown.empty());
}

TEST_F(DeskWindowTest, AVehiclesWholeRoadByKeysFromEntryAndTicketToExitPaidInCashWithChangeAndItsReceipt)
{
    // CARRO gets a 5-minute tolerance and 3 per additional hour.
    database.exec("UPDATE tipos_veiculos SET Tolerancia=5, ValorHoraAdicional=3 WHERE Descricao='CARRO'");
    // The receipt is always offered at exit, and printing is on.
    database.exec("UPDATE configuracoes SET SempreImprimirSaida='Y', ImprimirLPT1='Y'");
    start();
    PastaImpressao pasta;

    // The entry, as an operator types it: plate, Enter, the type, Enter, the description,
    // Enter, and Enter on the ticket question.
    answer = 6;
    entraPorTeclas(QStringLiteral("abc1234"), QStringLiteral("GOL PRATA"));
    if (HasFatalFailure())
        return;
    // Only the ticket question is asked during the entry.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("IMPRESSÃO DO CUPOM"));
    const QStringList cupons = pasta.arquivos();
    ASSERT_EQ(cupons.size(), 1);
    EXPECT_TRUE(cupons.first().endsWith(QStringLiteral(" TORVANE - Cupom.txt")));
    // The plate typed in lower case is printed upper-cased.
    EXPECT_TRUE(pasta.linhasDe(cupons.first()).contains(QStringLiteral("         Placa:  ABC1234")));
    ASSERT_EQ(window->lstPatio()->count(), 1);

    // Two hours and forty minutes later the same plate is typed again and goes to the exit.
    database.exec("UPDATE movimentos SET Entrada = Entrada - INTERVAL 160 MINUTE WHERE Placa='ABC1234'");
    shown.clear();
    answer = 7;
    QTest::keyClicks(window->txtPlaca(), QStringLiteral("ABC1234"));
    QTest::keyClick(window->txtPlaca(), Qt::Key_Return);
    TPaginaPagamento *pagina = window->paginaPagamento();
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    EXPECT_EQ(pagina->lblTitulo()->text(), QStringLiteral("ABC1234 (CARRO)"));
    // 160 minutes price at 11,00; the simulator check below confirms that total for the same table
    // and times.
    EXPECT_EQ(pagina->lblTotal()->text(), QStringLiteral("R$ 11,00"));
    // The amount field takes the focus on arrival.
    EXPECT_EQ(window->focusWidget(), pagina->txtValor());

    // Credit first (F8), then cash (F7) with 50,00 typed over the amount due, and Enter.
    QTest::keyClick(pagina->txtValor(), Qt::Key_F8);
    EXPECT_EQ(pagina->lblForma()->text(), QStringLiteral("Crédito"));
    // F7 selects the amount due, so what is typed next replaces it.
    QTest::keyClick(pagina->txtValor(), Qt::Key_F7);
    EXPECT_EQ(pagina->lblForma()->text(), QStringLiteral("Dinheiro"));
    EXPECT_EQ(pagina->txtValor()->selectedText(), QStringLiteral("11,00"));
    EXPECT_FALSE(pagina->txtValor()->isReadOnly());
    const auto fundo = [this](int codigo) {
        return window->findChild<QPushButton *>(QStringLiteral("btnPagamento%1").arg(codigo))->styleSheet();
    };
    // The buttons of codes 1 and 3 carry the given backgrounds once a method is chosen.
    EXPECT_TRUE(fundo(1).contains(colorFromWindows(16691168).name()));
    EXPECT_TRUE(fundo(3).contains(colorFromWindows(16768185).name()));
    answer = 6;
    // Typed over the selected 11,00.
    QTest::keyClicks(pagina->txtValor(), QStringLiteral("50,00"));
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);

    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    const QString alerta = window->pnlAssistente()->findChild<QTextBrowser *>()->toPlainText();
    EXPECT_TRUE(alerta.contains(QStringLiteral("TROCO"))) << alerta.toStdString();
    // 50,00 − 11,00 gives the 39,00 change shown in the assistant panel.
    EXPECT_TRUE(alerta.contains(QStringLiteral("R$ 39,00"))) << alerta.toStdString();
    // The receipt question is the only one at the exit.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("IMPRESSÃO DO RECIBO"));

    QSqlQuery estadia(database.connection());
    // Entry and exit are formatted to the second so they can be put into the simulator's input as
    // strings.
    ASSERT_TRUE(estadia.exec("SELECT DATE_FORMAT(Entrada, '%Y-%m-%d %H:%i:%s'), DATE_FORMAT(Saida, '%Y-%m-%d %H:%i:%s'), "
                             "ValorPago FROM movimentos WHERE Placa='ABC1234'") && estadia.next());
    // The price is the simulator's for the same table and times.
    const std::string linha = QStringLiteral(
        "{\"Tolerancia\":5,\"ValorHora\":\"5\",\"ValorHoraAdicional\":\"3\",\"ValorDiaria\":\"20\",\"HorasDiaria\":24,"
        "\"PernoiteEntrada\":-1,\"PernoiteSaida\":-1,\"HorasPernoite\":0,\"Entrada\":\"%1\",\"Saida\":\"%2\"}")
        .arg(estadia.value(0).toString(), estadia.value(1).toString()).toStdString();
    // Processar takes one JSON line and answers with JSON text, or marks it invalid.
    const TSimuladorTarifa::TLinha simulado = TSimuladorTarifa::Processar(linha);
    ASSERT_TRUE(simulado.valida) << simulado.texto;
    EXPECT_NE(simulado.texto.find("\"ValorTotal\":\"11.0000\""), std::string::npos) << simulado.texto;
    EXPECT_EQ(estadia.value(2).toString(), QStringLiteral("11"));

    const QStringList arquivos = pasta.arquivos();
    const QStringList recibos = arquivos.filter(QStringLiteral(" TORVANE - Recibo.txt"));
    // Two files in all: the ticket and the receipt.
    ASSERT_EQ(arquivos.size(), 2);
    ASSERT_EQ(recibos.size(), 1);
    const QStringList linhas = pasta.linhasDe(recibos.first());
    EXPECT_TRUE(linhas.contains(QStringLiteral("         Cupom:  0001"))) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("   VALOR TOTAL:  R$ 11,00"))) << linhas.join('\n').toStdString();
}

TEST_F(DeskWindowTest, APaymentCutOffByALostConnectionIsRecordedByItselfOnceTheConnectionIsBack)
{
    database.exec("UPDATE tipos_veiculos SET Tolerancia=5, ValorHoraAdicional=3 WHERE Descricao='CARRO'");
    start();
    // Built on the desk connection and the test folder, as the program builds it.
    DeskExceptionHandler handler(&connection, folder.path());
    // With the reconnection that runs a cut-off transaction again.
    const auto uninstall = instalaTratador(handler, true);
    answer = 7;
    TPaginaPagamento *pagina = levaASaida(QStringLiteral("ABC1234"), 160);
    ASSERT_TRUE(pagina);

    // The server drops the desk while the customer waits; one Enter records the payment once the
    // connection is open again, with the loss in the error log and nothing for the operator to redo.
    derrubaConexao();
    ASSERT_FALSE(HasFatalFailure());
    shown.clear();
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);

    // The title is streamed only when the check fails, which is when `shown` is not empty.
    EXPECT_TRUE(shown.empty()) << shown.front().title.toStdString();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    // The loss was logged.
    EXPECT_FALSE(handler.lastLogPath().isEmpty());
    QSqlQuery estadia(database.connection());
    ASSERT_TRUE(estadia.exec("SELECT Saida IS NULL, ValorPago, (SELECT SUM(Valor) FROM caixa), (SELECT COUNT(*) FROM caixa) "
                             "FROM movimentos") && estadia.next());
    // The stay is closed, with one cash row and 11,00 both paid and in the cash.
    EXPECT_FALSE(estadia.value(0).toBool());
    EXPECT_EQ(Money::fromSqlValue(estadia.value(1)), Money::fromCents(1100));
    EXPECT_EQ(Money::fromSqlValue(estadia.value(2)), Money::fromCents(1100));
    EXPECT_EQ(estadia.value(3).toInt(), 1);
}

// Without the reconnection that runs a transaction again (a step that was not one), the operator is
// told and does it again.
TEST_F(DeskWindowTest, APaymentCutOffByALostConnectionIsReportedAndTheNextEnterRecordsIt)
{
    database.exec("UPDATE tipos_veiculos SET Tolerancia=5, ValorHoraAdicional=3 WHERE Descricao='CARRO'");
    start();
    DeskExceptionHandler handler(&connection, folder.path());
    // Without the reconnection hook, so the loss is only reported.
    const auto uninstall = instalaTratador(handler, false);

    answer = 7;
    TPaginaPagamento *pagina = levaASaida(QStringLiteral("ABC1234"), 160);
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->lblTotal()->text(), QStringLiteral("R$ 11,00"));

    // The server drops the desk while the customer waits; the operator presses Enter.
    derrubaConexao();
    ASSERT_FALSE(HasFatalFailure());
    shown.clear();
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);

    // Told exactly once.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("CONEXÃO RESTABELECIDA"));
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("não foi gravada"))) << shown[0].text.toStdString();
    EXPECT_EQ(ended, 0);
    // The page stays, so the operator can press Enter again.
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    QSqlQuery estadia(database.connection());
    ASSERT_TRUE(estadia.exec("SELECT Saida IS NULL, (SELECT COUNT(*) FROM caixa) FROM movimentos") && estadia.next());
    // Nothing was written: the stay is open and the cash is empty.
    EXPECT_TRUE(estadia.value(0).toBool());
    EXPECT_EQ(estadia.value(1).toInt(), 0);

    // Told, the operator presses Enter again on the same page: now it is recorded.
    shown.clear();
    // The same Enter on the same page, now on a working connection.
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    ASSERT_TRUE(estadia.exec("SELECT Saida IS NULL, ValorPago, (SELECT SUM(Valor) FROM caixa) FROM movimentos")
                && estadia.next());
    EXPECT_FALSE(estadia.value(0).toBool());
    EXPECT_EQ(Money::fromSqlValue(estadia.value(1)), Money::fromCents(1100));
    EXPECT_EQ(Money::fromSqlValue(estadia.value(2)), Money::fromCents(1100));
}

TEST_F(DeskWindowTest, AnExitWhoseAuditLineCannotBeWrittenIsReportedAndNothingOfItIsRecorded)
{
    start();
    DeskExceptionHandler handler(&connection, folder.path());
    // The reconnection hook is set, yet this failure is not a lost connection.
    const auto uninstall = instalaTratador(handler, true);

    answer = 7;
    // The installation's tables price the first hour only: after three hours the operator types
    // the price, an exit the trail must record.
    TPaginaPagamento *pagina = levaASaida(QStringLiteral("ABC1234"), 180);
    ASSERT_TRUE(pagina);
    // After three hours the operator must type the price.
    EXPECT_EQ(pagina->lblTotal()->text(), QStringLiteral("VALOR A COBRAR"));

    // With the table renamed, the audit insert fails inside the exit.
    database.exec("RENAME TABLE auditoria TO auditoria_fora");
    shown.clear();
    QTest::keyClicks(pagina->txtValor(), QStringLiteral("7,50"));
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    // Kind 0, the system-error message.
    EXPECT_EQ(shown[0].kind, 0);
    EXPECT_EQ(shown[0].title, QStringLiteral("ERRO NO SISTEMA - SYSTEM ERROR"));
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    QSqlQuery estadia(database.connection());
    ASSERT_TRUE(estadia.exec("SELECT Saida IS NULL, (SELECT COUNT(*) FROM caixa) FROM movimentos") && estadia.next());
    // Nothing of the exit was written: the stay is open and there is no cash row.
    EXPECT_TRUE(estadia.value(0).toBool());
    EXPECT_EQ(estadia.value(1).toInt(), 0);

    // With the trail back, the same Enter records the exit and its line together.
    database.exec("RENAME TABLE auditoria_fora TO auditoria");
    shown.clear();
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    // The exit, its cash row and its PRECO_DIGITADO audit line are all written together.
    ASSERT_TRUE(estadia.exec("SELECT Saida IS NULL, (SELECT COUNT(*) FROM caixa), (SELECT COUNT(*) FROM auditoria "
                             "WHERE Tipo='PRECO_DIGITADO' AND Referencia=movimentos.id) FROM movimentos") && estadia.next());
    EXPECT_FALSE(estadia.value(0).toBool());
    EXPECT_EQ(estadia.value(1).toInt(), 1);
    EXPECT_EQ(estadia.value(2).toInt(), 1);
}

TEST_F(DeskWindowTest, AStayTheUntouchedTablesCannotPriceIsChargedWhatTheOperatorTypesByKeys)
{
    database.exec("UPDATE configuracoes SET SempreImprimirSaida='Y', ImprimirLPT1='Y'");
    start();
    // The installation's own tables price the first hour only: the owner hears of it at once.
    const QString aviso = window->pnlAssistente()->findChild<QTextBrowser *>()->toPlainText();
    EXPECT_TRUE(aviso.contains(QStringLiteral("TABELA DE PREÇOS INCOMPLETA"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("CARRO"))) << aviso.toStdString();
    QWidget *assistente = window->pnlAssistente();
    const int parado = assistente->y();
    // Waits up to 100 × 20 ms for the panel to rise its own height above where it stood.
    for (int i = 0; i < 100 && assistente->y() > parado - assistente->height(); ++i)
        QTest::qWait(20);
    ASSERT_LE(assistente->y(), parado - assistente->height()) << "the warning did not rise";
    PastaImpressao pasta;

    entraPorTeclas(QStringLiteral("abc1234"), QStringLiteral("GOL PRATA"));
    if (HasFatalFailure())
        return;
    database.exec("UPDATE movimentos SET Entrada = Entrada - INTERVAL 180 MINUTE WHERE Placa='ABC1234'");
    shown.clear();
    QTest::keyClicks(window->txtPlaca(), QStringLiteral("ABC1234"));
    QTest::keyClick(window->txtPlaca(), Qt::Key_Return);
    TPaginaPagamento *pagina = window->paginaPagamento();
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    ASSERT_EQ(shown.size(), 1u);
    // The tariff error is shown on the way to payment.
    EXPECT_EQ(shown[0].title, QStringLiteral("ERRO NA TARIFAÇÃO"));
    EXPECT_EQ(pagina->lblTotal()->text(), QStringLiteral("VALOR A COBRAR"));
    EXPECT_TRUE(pagina->txtValor()->text().isEmpty());
    // The warning made way for the amount the operator types.
    const QRect campo(pagina->txtValor()->mapTo(window.get(), QPoint(0, 0)), pagina->txtValor()->size());
    // The panel no longer overlaps the amount field.
    EXPECT_FALSE(assistente->geometry().intersects(campo));

    // Enter on 0,00 without an administrator records nothing and keeps the page.
    shown.clear();
    window->ambiente().verificarPermissao = [](const QString &, int *) { return 6; };
    QTest::keyClicks(pagina->txtValor(), QStringLiteral("0,00"));
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    // The zero is refused under VALOR A COBRAR; no cash row is written.
    EXPECT_EQ(shown[0].title, QStringLiteral("VALOR A COBRAR"));
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    QSqlQuery caixa(database.connection());
    ASSERT_TRUE(caixa.exec("SELECT COUNT(*) FROM caixa") && caixa.next());
    EXPECT_EQ(caixa.value(0).toInt(), 0);

    // 7,50 typed is the price: charged, with no change, a cash entry and the receipt.
    shown.clear();
    answer = 6;
    // selectAll makes the next typing replace the 0,00 left in the field.
    pagina->txtValor()->selectAll();
    QTest::keyClicks(pagina->txtValor(), QStringLiteral("7,50"));
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    const QString painel = window->pnlAssistente()->findChild<QTextBrowser *>()->toPlainText();
    // 7,50 is exactly the price, so no change is shown.
    EXPECT_FALSE(painel.contains(QStringLiteral("TROCO"))) << painel.toStdString();
    ASSERT_TRUE(caixa.exec("SELECT Valor, FormaPgto FROM caixa") && caixa.next());
    EXPECT_EQ(Money::fromSqlValue(caixa.value(0)), Money::fromCents(750));
    // Recorded with payment method 1.
    EXPECT_EQ(caixa.value(1).toInt(), 1);
    const QStringList recibos = pasta.arquivos().filter(QStringLiteral(" TORVANE - Recibo.txt"));
    ASSERT_EQ(recibos.size(), 1);
    const QStringList linhas = pasta.linhasDe(recibos.first());
    EXPECT_TRUE(linhas.contains(QStringLiteral("   VALOR TOTAL:  R$ 7,50"))) << linhas.join('\n').toStdString();
}

TEST_F(DeskWindowTest, TheChangeComesUpAfterTheReceiptQuestionAndCoversNoButton)
{
    // Tables that price every stay, so that no warning of incomplete tables is on its way.
    database.exec("UPDATE tipos_veiculos SET ValorHoraAdicional=3");
    database.exec("UPDATE configuracoes SET SempreImprimirSaida='Y'");
    // A stay half an hour old.
    database.exec("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Tabela, Placa, Entrada) "
                  "VALUES (8, 2, 2, 'DEF5678', NOW() - INTERVAL 30 MINUTE)");
    start();
    // Whether an alert was on its way while the receipt question stood over the desk.
    bool alertaDuranteAPergunta = true;
    // Records whether the animation was running while the receipt question stood, and declines so
    // nothing prints.
    window->ambiente().pergunta = [this, &alertaDuranteAPergunta](const QString &title, const QString &text) {
        shown.push_back({-1, title, text});
        alertaDuranteAPergunta = window->animacaoAssistente().running();
        return 7;
    };
    window->PreparaSaida(QStringLiteral("DEF5678"));
    TPaginaPagamento *pagina = window->paginaPagamento();
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Pagamento);
    // Ctrl+A selects the amount so the typing replaces it.
    QTest::keyClick(pagina->txtValor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pagina->txtValor(), QStringLiteral("20,00"));
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("IMPRESSÃO DO RECIBO"));
    EXPECT_FALSE(alertaDuranteAPergunta);
    // Once the question is answered the change comes up, with the whole of its time ahead.
    EXPECT_TRUE(window->animacaoAssistente().running());
    // Counter 0: the panel has not yet reached its dwell.
    EXPECT_EQ(window->animacaoAssistente().counter(), 0);
    const QString alerta = window->pnlAssistente()->findChild<QTextBrowser *>()->toPlainText();
    EXPECT_TRUE(alerta.contains(QStringLiteral("TROCO"))) << alerta.toStdString();
    // 20,00 handed over and 15,00 change, so the stay cost 5,00.
    EXPECT_TRUE(alerta.contains(QStringLiteral("R$ 15,00"))) << alerta.toStdString();

    // Up where it stays, it is on the screen and covers no button of any page.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->animacaoAssistente().counter() > 0; }, 10000));
    const QRect painel = window->pnlAssistente()->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), window->size()).contains(painel));
    const QList<QPushButton *> botoes = window->findChildren<QPushButton *>();
    // At least the twelve, seven and six buttons of the pages.
    ASSERT_GE(botoes.size(), 12 + 7 + 6);
    for (const QPushButton *botao : botoes) {
        const QRect naJanela(botao->mapTo(window.get(), QPoint(0, 0)), botao->size());
        EXPECT_FALSE(painel.intersects(naJanela)) << botao->objectName().toStdString();
    }
}

TEST_F(DeskWindowTest, EscapeOnThePaymentPageWritesNothingAndTheExitButtonClosesWithTheChosenMethod)
{
    database.exec("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Tabela, Placa, Entrada) "
                  "VALUES (8, 2, 2, 'DEF5678', NOW() - INTERVAL 30 MINUTE)");
    start();
    window->PreparaSaida(QStringLiteral("DEF5678"));
    TPaginaPagamento *pagina = window->paginaPagamento();
    ASSERT_EQ(window->paginaAtual(), DeskKeys::Pagamento);

    // F6 shows DÉBITO NA FATURA and leaves the method at 1.
    QTest::keyClick(pagina->txtValor(), Qt::Key_F6);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("DÉBITO NA FATURA"));
    EXPECT_EQ(pagina->formaPgto(), 1);

    // Too little is refused and the field keeps the focus.
    QTest::keyClick(pagina->txtValor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pagina->txtValor(), QStringLiteral("1,00"));
    QTest::keyClick(pagina->txtValor(), Qt::Key_Return);
    ASSERT_EQ(shown.size(), 2u);
    // Less than the total is refused and the page stays.
    EXPECT_EQ(shown[1].text, QStringLiteral("O valor informado é menor que o total à pagar."));
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Pagamento);

    // Escape leaves the payment page writing nothing.
    QTest::keyClick(pagina->txtValor(), Qt::Key_Escape);
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    QSqlQuery q(database.connection());
    ASSERT_TRUE(q.exec("SELECT (SELECT COUNT(*) FROM caixa) + (SELECT COUNT(*) FROM recibos), "
                       "(SELECT COUNT(*) FROM movimentos WHERE Saida IS NULL)") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 1);

    // PIX takes the amount due whatever is typed, and the exit button closes; the receipt is
    // not offered (neither the fiscal module nor "always print" is set).
    shown.clear();
    window->PreparaSaida(QStringLiteral("DEF5678"));
    // F10 chooses PIX and makes the amount read-only.
    QTest::keyClick(pagina->txtValor(), Qt::Key_F10);
    EXPECT_TRUE(pagina->txtValor()->isReadOnly());
    // The exit button finishes as Enter does.
    QTest::mouseClick(window->btnEntradaSaida(), Qt::LeftButton);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
    ASSERT_TRUE(q.exec("SELECT FormaPgto, Valor, IdMovimento > 0 FROM caixa") && q.next());
    // Method 5 with the 5 due, tied to the stay.
    EXPECT_EQ(q.value(0).toInt(), 5);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("5"));
    EXPECT_EQ(q.value(2).toInt(), 1);

    // A plate without an open stay returns to idle.
    window->PreparaSaida(QStringLiteral("ZZZ9999"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("VEÍCULO JÁ SAIU"));
    EXPECT_EQ(window->paginaAtual(), DeskKeys::Entrada);
}

TEST_F(DeskWindowTest, F8AfterTheAuthorisationOpensTheCashWhereASupplyIsRecordedAndTheCashClosed)
{
    // On the test's own connection.
    QSqlQuery query(database.connection());
    ASSERT_TRUE(query.exec("UPDATE configuracoes SET ImprimirLPT1='Y'"));
    start();
    answer = 6;
    PastaImpressao pasta;
    QString pedido;
    // The attendant's own password is accepted.
    window->ambiente().verificarSenha = [&](const QString &usuario) {
        pedido = usuario;
        return 6;
    };
    bool aberta = false;
    QTimer::singleShot(0, [&aberta] {
        auto *caixa = qobject_cast<TFrmCaixa *>(QApplication::activeModalWidget());
        aberta = caixa != nullptr;
        if (!caixa)
            return;
        // The attendant has no right to supplies: F3 does nothing until the entry button is on.
        EXPECT_FALSE(caixa->btnLancamento()->isEnabled());
        // F4 closes the empty cash from the window.
        QTest::keyClick(caixa, Qt::Key_F4);
    });
    QTest::keyClick(window->txtPlaca(), Qt::Key_F8);
    EXPECT_EQ(pedido, QStringLiteral("ATENDENTE"));
    ASSERT_TRUE(aberta);
    EXPECT_EQ(window->focusWidget(), window->txtPlaca());
    ASSERT_EQ(pasta.arquivos().size(), 1); // the empty cash closed and its statement printed
    // The closing routine's message is the last shown.
    EXPECT_EQ(shown.back().title, QStringLiteral("ROTINA DE FECHAMENTO"));

    // With the supply right the attendant records a supply by keys, then closes the cash.
    ASSERT_TRUE(query.exec("UPDATE usuarios SET PermissaoSuprimentoCaixa='Y' WHERE Usuario='ATENDENTE'"));
    // Reloaded so the new right takes effect without a new login.
    window->CarregaPermissoesUsuario(window->usuario().id);
    QTimer::singleShot(0, [] {
        auto *caixa = qobject_cast<TFrmCaixa *>(QApplication::activeModalWidget());
        ASSERT_TRUE(caixa);
        // F3 starts an entry: description, Enter, the amount, then three Enters through the
        // remaining fields to save it.
        QTest::keyClick(caixa, Qt::Key_F3);
        QTest::keyClicks(caixa->focusWidget(), QStringLiteral("TROCO"));
        QTest::keyClick(caixa->focusWidget(), Qt::Key_Return);
        QTest::keyClicks(caixa->focusWidget(), QStringLiteral("1.234,50"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(caixa->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(caixa->lstLancamentos()->count(), 1);
        QTest::keyClick(caixa, Qt::Key_F4);
    });
    QTest::keyClick(window->txtPlaca(), Qt::Key_F8);
    EXPECT_EQ(window->focusWidget(), window->txtPlaca());

    ASSERT_TRUE(query.exec("SELECT Tipo, FormaPgto, Valor, Fechamento IS NOT NULL FROM caixa"));
    ASSERT_TRUE(query.next());
    // Type 3 with method 1 and 1.234,50, and the cash marked closed.
    EXPECT_EQ(query.value(0).toInt(), 3);
    EXPECT_EQ(query.value(1).toInt(), 1);
    EXPECT_EQ(Money::fromSqlValue(query.value(2)), Money::fromUnitsAndCents(1234, 50));
    EXPECT_EQ(query.value(3).toInt(), 1);
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 2);
    EXPECT_TRUE(arquivos.last().endsWith(QStringLiteral(" TORVANE - Caixa.txt")));
    const QStringList linhas = pasta.linhasDe(arquivos.last());
    // The statement shows the supply in cash, its total and the attendant's name.
    EXPECT_TRUE(linhas.contains(QStringLiteral("           Dinheiro:  1.234,50")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("        Suprimentos:  1.234,50")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("                ATENDENTE               ")));
}
