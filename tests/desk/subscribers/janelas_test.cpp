// The plans and subscriber registers driven by keys and clicks under the offscreen platform.
#include "common/database_connection.h"
#include "desk/subscribers/frm_mensalistas.h"
#include "common/widgets/tv_edit.h"
#include "desk/subscribers/frm_planos.h"
#include "desk/subscribers/mensalistas_adapter.h"
#include "common/valores_digitados.h"
#include "tests/desk/subscribers/mensalistas_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window gets its own connection, built from the fixture's settings and named after the test
// database, apart from the connection the checks read through.
std::unique_ptr<DatabaseConnection> conectar(MensalistasFixture &f)
{
    return DatabaseConnection::create(f.db.connectionSettings(), true, QStringLiteral("janelas_") + f.db.name());
}

// Finds the one item with the slot's label and clicks its centre on the viewport, where a list
// widget takes mouse input; a missing or repeated label fails the test.
void clicaHorario(QListWidget *lista, const char *horario)
{
    const QList<QListWidgetItem *> itens = lista->findItems(QLatin1String(horario), Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << horario;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
}

// The refusal of an amount typed into the field with that caption.
QString valorRecusado(const char *legenda)
{
    // ValorMaximo is formatted by Money::toString, so the expected text follows any change to the
    // limit.
    return QStringLiteral("Digite corretamente o valor de \"%1\": sem sinal negativo, com no máximo duas casas decimais "
                          "e até %2.")
        .arg(QString::fromUtf8(legenda), ValoresDigitados::ValorMaximo.toString());
}

void digita(QLineEdit *campo, const QString &texto)
{
    // Focusing and selecting all first makes the typed text replace what the field holds instead
    // of going into it.
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, texto);
}

// Types `digitado` into the amount field captioned `legenda` and saves: one refusal of that
// amount, and the field keeps the focus.
void recusaValor(QLineEdit *campo, const char *legenda, const char *digitado, QPushButton *gravar)
{
    // The trace names the caption and the typed text, since the helper runs inside loops.
    SCOPED_TRACE(std::string(legenda) + ": " + digitado);
    digita(campo, QString::fromUtf8(digitado));
    // dialogos is created before the click so that it records the refusal; exactly one dialog must
    // appear.
    RespondeDialogos dialogos;
    QTest::mouseClick(gravar, Qt::LeftButton);
    ASSERT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("DADOS INCORRETOS"));
    EXPECT_EQ(dialogos.vistos.first().texto, valorRecusado(legenda));
    // After the refusal, the focus is back on the field of the bad amount.
    EXPECT_EQ(campo->window()->focusWidget(), campo);
}

} // namespace

TEST(FrmPlanos, SavesTheGridAsTheRuleAndRefusesAnEmptyCredit)
{
    MensalistasFixture f;
    const auto conexao = conectar(f);
    TFrmPlanos janela(conexao.get());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));

    // Incluir starts a new plan; Enter in the description moves the focus to the number of spots.
    QTest::mouseClick(janela.btnIncluir(), Qt::LeftButton);
    QTest::keyClicks(janela.txtDescricao(), QStringLiteral("COMERCIAL"));
    QTest::keyClick(janela.txtDescricao(), Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.txtVagas());
    janela.txtVagas()->selectAll();
    QTest::keyClicks(janela.txtVagas(), QStringLiteral("2"));
    QTest::keyClick(janela.txtVagas(), Qt::Key_Return);
    // The value is read as every amount of the desk: a decimal point is refused rather than
    // taken for a thousands point, a comma takes at most two decimals, and there is no sign.
    for (const char *digitado : {"180.50", "99.90", "1.5", "150,999", "-150,00", "1.5,00", "12,", "1e3"}) {
        // Each refused text must give the refusal captioned Valor, and no plan may be saved.
        recusaValor(janela.txtValor(), "Valor", digitado, janela.btnGravar());
        EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM planos")).toInt(), 0);
    }
    janela.txtValor()->selectAll();
    // 180,50 with a comma is accepted, and Enter moves the focus to the save button.
    QTest::keyClicks(janela.txtValor(), QStringLiteral("180,50"));
    QTest::keyClick(janela.txtValor(), Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.btnGravar());
    // Three clicks in list 1 mark 08:00 to 09:00, which is written as one window for day 1.
    for (const char *horario : {"08:00", "08:30", "09:00"})
        clicaHorario(janela.lista(1), horario);
    QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Configuracao FROM planos")).toString(),
              R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"08:00","S":"09:00"}]})");
    // The monthly value comes back through the query as 180.5.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT ValorMensal FROM planos")).toString(), "180.5");
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Vagas FROM planos")).toInt(), 2);

    // The monthly credit with nothing typed is refused and saves nothing.
    janela.tabs()->setCurrentIndex(2);
    EXPECT_TRUE(janela.editando());
    clicaHorario(janela.lista(8), "10:00");
    // With the credit field cleared, the save is refused under the title PLANO and the focus goes
    // to the credit field.
    janela.txtCredito()->clear();
    {
        RespondeDialogos dialogos;
        QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("PLANO"));
        EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Você deve especificar o tempo que o cliente pode usar mensalmente."));
    }
    EXPECT_EQ(janela.focusWidget(), janela.txtCredito());
    // Typed into the mask, 01030 fills 010:30, which is saved as 630 minutes beside the window
    // 10:00 to 10:30.
    QTest::keyClicks(janela.txtCredito(), QStringLiteral("01030"));
    QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Configuracao FROM planos")).toString(),
              R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"10:00","S":"10:30"}],"MINUTOS":630})");
    // Read back: its tab, its slots and the credit.
    EXPECT_EQ(janela.tabs()->currentIndex(), 2);
    // The two selected items are 10:00 and 10:30, the ends of the saved window.
    EXPECT_EQ(janela.lista(8)->selectedItems().size(), 2);
    EXPECT_EQ(janela.txtCredito()->text(), QStringLiteral("010:30"));
}

TEST(FrmPlanos, ABrokenRuleShowsAnEmptyGridAndAPlanInUseIsKept)
{
    MensalistasFixture f;
    // The rule text stops after "TIPO": and cannot be read; the subscriber added next puts the
    // plan in use, so deletion is refused.
    const int plano = f.plano(QStringLiteral("ANTIGO"), QStringLiteral("50"), QStringLiteral("{\"TIPO\":"));
    f.mensalista(QStringLiteral("USUARIO"), plano);
    const auto conexao = conectar(f);
    TFrmPlanos janela(conexao.get());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_EQ(janela.txtDescricao()->text(), QStringLiteral("ANTIGO"));
    // All nine slot lists stay empty instead of showing part of a grid.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(janela.lista(i)->selectedItems().isEmpty()) << i;
    RespondeDialogos dialogos;
    QTest::mouseClick(janela.btnExcluir(), Qt::LeftButton);
    ASSERT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("EXCLUSÃO"));
    EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Não pode excluir o plano porque tem mensalistas que utilizam ele."));
    // The plan is still active after the refused deletion.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM planos")).toString(), "Y");
}

TEST(FrmMensalistas, ADateTypedAfterAClickPastTheEmptyMaskStartsAtItsFirstDigit)
{
    MensalistasFixture f;
    const int plano = f.plano(QStringLiteral("DIURNO"));
    f.mensalista(QStringLiteral("ANA"), plano, f.hoje());
    const auto conexao = conectar(f);
    TFrmMensalistas janela(conexao.get(), QString());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // Opens the postings panel and starts a new posting, whose due-date field is the masked field
    // under test.
    QTest::mouseClick(janela.btnPagamentos(), Qt::LeftButton);
    QTest::mouseClick(janela.btnIncluirLancamento(), Qt::LeftButton);
    QLineEdit *campo = janela.txtVencimento();
    // The click lands near the right edge of the empty date mask, and the cursor is then put after
    // its end; the first digit must still go to the day, giving 31/01/2026.
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(campo->width() - 3, campo->height() / 2));
    campo->setCursorPosition(campo->text().size());
    QTest::keyClicks(campo, QStringLiteral("31012026"));
    EXPECT_EQ(campo->text(), QStringLiteral("31/01/2026"));
}

TEST(FrmMensalistas, ExpiredMarkSearchAndTheDuplicatePlateMessage)
{
    MensalistasFixture f;
    // The one vehicle type inserted here gives the type combo something to pick.
    f.executa(QStringLiteral("INSERT INTO tipos_veiculos (Descricao) VALUES ('CARRO')"));
    const QDate hoje = f.hoje();
    const int plano = f.plano(QStringLiteral("DIURNO"));
    // ANA's validity ends today and BIA's ended yesterday, so only BIA is expired.
    const int ana = f.mensalista(QStringLiteral("ANA"), plano, hoje);
    const int bia = f.mensalista(QStringLiteral("BIA D'ÁVILA"), plano, hoje.addDays(-1));
    f.veiculo(QStringLiteral("BIA0001"), bia);
    const auto conexao = conectar(f);
    TFrmMensalistas janela(conexao.get(), QString());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_EQ(janela.atual(), ana);
    // The window opens on ANA, and on the last day of her validity she carries no expired mark.
    EXPECT_FALSE(janela.lblVencido()->isVisible()); // its last day

    // Listing: search by name, Enter opens the row on the registration panel.
    QTest::mouseClick(janela.btnListagem(), Qt::LeftButton);
    EXPECT_EQ(janela.painel(), TFrmMensalistas::Listagem);
    // The search text holds an apostrophe and finds BIA D'ÁVILA alone.
    QTest::keyClicks(janela.txtBusca(), QStringLiteral("d'"));
    QTest::keyClick(janela.txtBusca(), Qt::Key_Return);
    ASSERT_EQ(janela.grdListagem()->rowCount(), 1);
    // Column 4 of BIA's row is painted grey (192, 192, 192), the listing's mark of an expired
    // subscriber.
    EXPECT_EQ(janela.grdListagem()->item(0, 4)->background().color(), QColor(192, 192, 192));
    // Enter on the row switches to the registration panel on BIA, whose expired label now shows.
    QTest::keyClick(janela.grdListagem(), Qt::Key_Return);
    EXPECT_EQ(janela.painel(), TFrmMensalistas::Cadastro);
    EXPECT_EQ(janela.atual(), bia);
    EXPECT_TRUE(janela.lblVencido()->isVisible());

    // Vehicles of ANA: BIA's plate is refused with her name.
    janela.abrir(ana);
    QTest::mouseClick(janela.btnVeiculos(), Qt::LeftButton);
    QTest::mouseClick(janela.btnIncluirVeiculo(), Qt::LeftButton);
    QTest::keyClicks(janela.txtPlaca(), QStringLiteral("bia-0001"));
    // The plate field turns bia-0001 into BIA0001 as it is typed.
    EXPECT_EQ(janela.txtPlaca()->text(), QStringLiteral("BIA0001"));
    janela.cmbTipoVeiculo()->setCurrentIndex(1);
    QTest::keyClicks(janela.txtDescricaoVeiculo(), QStringLiteral("GOL"));
    {
        RespondeDialogos dialogos;
        QTest::mouseClick(janela.btnGravarVeiculo(), Qt::LeftButton);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("PLACA JÁ CADASTRADA"));
        EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Esta placa já se encontra cadastrada para: BIA D'ÁVILA."));
    }
    // The refusal sends the focus back to the plate; ANA0001 then saves as ANA's only vehicle.
    EXPECT_EQ(janela.focusWidget(), janela.txtPlaca());
    janela.txtPlaca()->clear();
    QTest::keyClicks(janela.txtPlaca(), QStringLiteral("ANA0001"));
    QTest::mouseClick(janela.btnGravarVeiculo(), Qt::LeftButton);
    ASSERT_EQ(janela.grdVeiculos()->rowCount(), 1);
    EXPECT_EQ(janela.grdVeiculos()->item(0, 0)->text(), QStringLiteral("ANA0001"));

    // A posting typed by hand: upper case, Shift+Enter breaks the history's line, Enter goes on.
    QTest::mouseClick(janela.btnVeiculos(), Qt::LeftButton);
    QTest::mouseClick(janela.btnPagamentos(), Qt::LeftButton);
    {
        // Any dialog seen inside this block is reported as a failure at its end.
        RespondeDialogos inesperados;
        janela.activateWindow();
        // The window is made active before the keyboard steps whose focus moves are checked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        QTest::mouseClick(janela.btnIncluirLancamento(), Qt::LeftButton);
        QTest::keyClicks(janela.txtHistorico(), QStringLiteral("mensal"));
        // Shift+Enter puts a line break in the history, and plain Enter leaves the field for the
        // due date.
        QTest::keyClick(janela.txtHistorico(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(janela.txtHistorico(), QStringLiteral("jan"));
        QTest::keyClick(janela.txtHistorico(), Qt::Key_Return);
        EXPECT_EQ(janela.focusWidget(), janela.txtVencimento());
        QTest::keyClicks(janela.txtVencimento(), QStringLiteral("31012026"));
        QTest::keyClick(janela.txtVencimento(), Qt::Key_Return);
        // 150,25 replaces the total; Enter on the untouched paid field moves the focus to the save
        // button.
        janela.txtValorTotal()->selectAll();
        QTest::keyClicks(janela.txtValorTotal(), QStringLiteral("150,25"));
        QTest::keyClick(janela.txtValorTotal(), Qt::Key_Return);
        QTest::keyClick(janela.txtValorPago(), Qt::Key_Return);
        EXPECT_EQ(janela.focusWidget(), janela.btnGravarLancamento());
        QTest::mouseClick(janela.btnGravarLancamento(), Qt::LeftButton);
        // The history is stored uppercased with a CRLF break.
        EXPECT_EQ(f.valor(QStringLiteral("SELECT Historico FROM mensalistas_pagamentos WHERE IdMensalista=?"), {ana}).toString(),
                  QStringLiteral("MENSAL\r\nJAN"));
        EXPECT_EQ(f.valor(QStringLiteral("SELECT DataVencimento FROM mensalistas_pagamentos WHERE IdMensalista=?"), {ana}).toDate(),
                  QDate(2026, 1, 31));
        EXPECT_EQ(f.valor(QStringLiteral("SELECT ValorTotal FROM mensalistas_pagamentos WHERE IdMensalista=?"), {ana}).toString(),
                  "150.25");
        EXPECT_EQ(janela.lblLancamento()->text().left(10), QStringLiteral("Lançamento"));
        for (const auto &d : inesperados.vistos)
            ADD_FAILURE() << d.titulo.toStdString() << ": " << d.texto.toStdString();
    }

    // A subscriber without a plan is not saved.
    QTest::mouseClick(janela.btnPagamentos(), Qt::LeftButton);
    // A new subscriber with only a name fails on the plan: one refusal, the focus on the plan
    // combo, and still only ANA and BIA in the table.
    QTest::mouseClick(janela.btnIncluir(), Qt::LeftButton);
    QTest::keyClicks(janela.txtNome(), QStringLiteral("SEM PLANO"));
    {
        RespondeDialogos dialogos;
        QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Você deve selecionar o PLANO do mensalista."));
    }
    EXPECT_EQ(janela.focusWidget(), janela.cmbPlano());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas")).toInt(), 2);
}

// Every amount of a posting is typed in reais with a comma and at most two decimals, and none
// is negative: what is not is refused with its caption, and nothing is stored.
TEST(FrmMensalistas, APostingsAmountsAreTypedInReaisAndNeverNegative)
{
    MensalistasFixture f;
    const int ana = f.mensalista(QStringLiteral("ANA"), f.plano());
    const auto conexao = conectar(f);
    TFrmMensalistas janela(conexao.get(), QString());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    ASSERT_EQ(janela.atual(), ana);
    QTest::mouseClick(janela.btnPagamentos(), Qt::LeftButton);
    QTest::mouseClick(janela.btnIncluirLancamento(), Qt::LeftButton);
    QTest::keyClicks(janela.txtHistorico(), QStringLiteral("mensal"));
    QTest::keyClick(janela.txtHistorico(), Qt::Key_Return);
    // The history and due date are filled so that only the amount under test can cause the
    // refusal.
    QTest::keyClicks(janela.txtVencimento(), QStringLiteral("10012026"));

    struct Caso { QLineEdit *campo; const char *legenda; const char *digitado; };
    // Each case puts one bad text in one field: a decimal point, a minus sign or a third decimal.
    const Caso recusados[] = {
        {janela.txtValorTotal(), "Valor total", "150.00"},  {janela.txtValorTotal(), "Valor total", "-150,00"},
        {janela.txtValorTotal(), "Valor total", "150,999"}, {janela.txtValorPago(), "Valor pago", "-150,00"},
        {janela.txtValorPago(), "Valor pago", "1.5"},       {janela.txtAcrescimo(), "Acréscimo", "-5,00"},
        {janela.txtDesconto(), "Desconto", "-0,01"},        {janela.txtDesconto(), "Desconto", "2.50"},
    };
    for (const Caso &c : recusados) {
        recusaValor(c.campo, c.legenda, c.digitado, janela.btnGravarLancamento());
        EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas_pagamentos")).toInt(), 0);
        // The field is reset to 0,00 so that the next case tests only its own field.
        digita(c.campo, QStringLiteral("0,00"));
    }

    digita(janela.txtValorTotal(), QStringLiteral("150,00"));
    // 1.000,5 uses the point as a thousands separator with one decimal and is accepted as 1000.50,
    // unlike 2.50, which was refused above.
    digita(janela.txtDesconto(), QStringLiteral("1.000,5"));
    RespondeDialogos inesperados;
    QTest::mouseClick(janela.btnGravarLancamento(), Qt::LeftButton);
    EXPECT_TRUE(inesperados.vistos.isEmpty());
    // The untouched amounts are stored as 0.00.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT CONCAT_WS('|', ValorTotal, ValorPago, ValorAcrescimo, ValorDesconto) "
                                     "FROM mensalistas_pagamentos WHERE IdMensalista=?"), {ana}).toString(),
              QStringLiteral("150.00|0.00|0.00|1000.50"));
}

// A posting on screen that a desk pays before the administrator saves it keeps the payment: the
// register says it changed at another desk and shows it as it is now.
TEST(FrmMensalistas, APostingPaidAtADeskWhileOnScreenKeepsThePaymentAndIsShownAgain)
{
    MensalistasFixture f;
    const QDate hoje = f.hoje();
    const int ana = f.mensalista(QStringLiteral("ANA"), f.plano());
    // A posting of 150 due on 2026-01-10 and unpaid.
    const int lancamento = f.lancamento(ana, QDate(2026, 1, 10), "150");
    const auto conexao = conectar(f);
    TFrmMensalistas janela(conexao.get(), QString());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QTest::mouseClick(janela.btnPagamentos(), Qt::LeftButton);
    ASSERT_EQ(janela.grdLancamentos()->rowCount(), 1);
    // With the slashes removed and the text trimmed, nothing is left, so the payment-date mask is
    // empty.
    EXPECT_TRUE(janela.txtPagamento()->text().remove(QLatin1Char('/')).trimmed().isEmpty());

    // Editing the due date puts the posting in edit mode and enables the save.
    digita(janela.txtVencimento(), QStringLiteral("15012026"));
    ASSERT_TRUE(janela.btnGravarLancamento()->isEnabled());
    // The payment goes through the adapter on the guiche connection, another session than the
    // window's, while the edit is still unsaved.
    ASSERT_TRUE(TMensalistasAdapter(f.db.connection(QStringLiteral("guiche")))
                    .PagarLancamento(lancamento, Money::fromUnits(150), Money(), Money()));
    {
        RespondeDialogos dialogos;
        QTest::mouseClick(janela.btnGravarLancamento(), Qt::LeftButton);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("LANÇAMENTO ALTERADO"));
    }
    const auto noBanco = [&] {
        return f.valor(QStringLiteral("SELECT CONCAT_WS('|', DataVencimento, IFNULL(DataPagamento, 'NULL'), ValorPago) "
                                      "FROM mensalistas_pagamentos WHERE id=?"), {lancamento}).toString();
    };
    // The due date stays 2026-01-10, and the payment of 150.00 dated today is kept.
    EXPECT_EQ(noBanco(), QStringLiteral("2026-01-10|%1|150.00").arg(hoje.toString(Qt::ISODate)));
    // Shown again as the desk left it, no longer being edited.
    EXPECT_FALSE(janela.btnGravarLancamento()->isEnabled());
    // The fields show the row as reread: the old due date, today's payment date in dd/MM/yyyy and
    // 150,00 paid with a comma.
    EXPECT_EQ(janela.txtVencimento()->text(), QStringLiteral("10/01/2026"));
    EXPECT_EQ(janela.txtPagamento()->text(), hoje.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(janela.txtValorPago()->text(), QStringLiteral("150,00"));

    // The same edit now moves the due date and keeps the payment.
    digita(janela.txtVencimento(), QStringLiteral("15012026"));
    // No dialog appears this time, and the row gets 2026-01-15 with the payment unchanged.
    RespondeDialogos inesperados;
    QTest::mouseClick(janela.btnGravarLancamento(), Qt::LeftButton);
    EXPECT_TRUE(inesperados.vistos.isEmpty());
    EXPECT_EQ(noBanco(), QStringLiteral("2026-01-15|%1|150.00").arg(hoje.toString(Qt::ISODate)));
}
