// The full service order form driven with keys: a new order with a fixed-price item and one
// priced by size, an item marked delivered in one step, and an order emptied of its items.
#include "common/database_connection.h"
#include "desk/services/frm_servicos_ficha.h"
#include "desk/users/usuario_atual.h"
#include "tests/desk/services/ordens_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"
#include "tests/support/impressao_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

struct JanelaFicha
{
    // The form gets its own named connection to the fixture's database, "ficha_" plus that
    // database's name, distinct from the connection the fixture itself uses.
    explicit JanelaFicha(OrdensFixture &f) : conexao(QStringLiteral("ficha_") + f.db.name()), janela(&conexao, &usuario)
    {
        // The connection is opened in the constructor body, so it is open before any test calls
        // abre.
        conexao.setSettings(f.db.connectionSettings());
        conexao.open();
        // This user's Nome is what later shows as the responsible person on an item that is saved
        // as delivered ("MARIA SOUZA" in the list line and in the stored row).
        usuario.id = 1;
        usuario.Usuario = QStringLiteral("MARIA");
        usuario.Nome = QStringLiteral("MARIA SOUZA");
    }
    // Loads an order by id (0 opens a new one, as these tests use it) and waits until the window
    // is exposed, so key clicks reach the focused widgets. A failed ASSERT here returns only from
    // this helper, not from the test.
    void abre(int id)
    {
        ASSERT_TRUE(janela.abre(id));
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    }
    void tecla(QWidget *w, Qt::Key k) { QTest::keyClick(w, k); }
    // Focus is read application-wide, so it reports whichever widget took focus after the last
    // key.
    QWidget *foco() const { return QApplication::focusWidget(); }

    TUsuarioAtual usuario;
    DatabaseConnection conexao;
    TFrmServicosFicha janela;
};

} // namespace

TEST(FrmServicosFicha, ANewOrderWithAFixedAndASizedItemIsStored)
{
    OrdensFixture f;
    // POLIMENTO is priced by size at 10,00 and LAVAGEM has a fixed price of 30,00; LAVAGEM is
    // added second but is listed first, as "1 - LAVAGEM".
    f.tipo("POLIMENTO", Money::fromUnits(10), true);
    f.tipo("LAVAGEM", Money::fromUnits(30));
    JanelaFicha j(f);
    j.abre(0);
    TFrmServicosFicha &w = j.janela;
    EXPECT_EQ(w.windowTitle(), QString("INCLUSÃO DE ORDEM DE SERVIÇO"));
    ASSERT_EQ(j.foco(), w.campo("NomeCliente"));
    // The name mixes an apostrophe, double quotes and a backslash; the stored row checked at the
    // end must carry it unchanged.
    QTest::keyClicks(w.campo("NomeCliente"), "Ana O'Hara \"Lu\" \\");
    // Return moves focus to the next field, Telefone, which then takes the typed number.
    j.tecla(w.campo("NomeCliente"), Qt::Key_Return);
    QTest::keyClicks(j.foco(), "11 9999-0000");
    ASSERT_EQ(j.foco(), w.campo("Telefone"));

    // The plate decides the attachment while it is typed.
    auto *veiculo = static_cast<QCheckBox *>(w.campo("AnexarMovimento"));
    // One typed character in Placa checks AnexarMovimento and erasing it unchecks it; the stored
    // "ABC1D23" shows that the dash is dropped and the letters are upper-cased.
    QTest::keyClicks(w.campo("Placa"), "x");
    EXPECT_TRUE(veiculo->isChecked());
    j.tecla(w.campo("Placa"), Qt::Key_Backspace);
    EXPECT_FALSE(veiculo->isChecked());
    QTest::keyClicks(w.campo("Placa"), "abc-1d23");
    EXPECT_TRUE(veiculo->isChecked());

    // The sized item: 2,5 m² at 10,00.
    j.tecla(w.btnIncluirServico(), Qt::Key_Return);
    ASSERT_EQ(w.abas()->currentIndex(), 1);
    EXPECT_EQ(w.cmbServico()->itemText(0), "1 - LAVAGEM");
    EXPECT_FALSE(w.campo("Tamanho")->isEnabled());
    EXPECT_EQ(w.cmbSituacao()->currentText(), "1 - AGUARDANDO");
    // The combo starts with nothing selected, so the first Down picks LAVAGEM and the second picks
    // POLIMENTO.
    j.tecla(w.cmbServico(), Qt::Key_Down);
    j.tecla(w.cmbServico(), Qt::Key_Down);
    ASSERT_EQ(w.cmbServico()->currentText(), "2 - POLIMENTO");
    // For a sized type, Return goes to Tamanho, which is now enabled; for a fixed-price type it
    // goes to Situacao instead.
    j.tecla(w.cmbServico(), Qt::Key_Return);
    ASSERT_EQ(j.foco(), w.campo("Tamanho"));
    // The letter and the minus sign are refused while typing and only "2,5" is kept. The subtotal
    // is 2,5 × 10,00 = 25,00.
    QTest::keyClicks(j.foco(), "2,5x-");
    EXPECT_EQ(static_cast<QLineEdit *>(w.campo("Tamanho"))->text(), "2,5");
    EXPECT_EQ(w.lblUnitario()->text(), QString("Unitário: 10,00"));
    EXPECT_EQ(w.lblSubtotal()->text(), "Subtotal: 25,00");
    // Return on each field walks focus down to Observacoes, and Situacao is left at AGUARDANDO.
    for (const char *campo : {"Tamanho", "Situacao", "Responsavel"})
        j.tecla(w.campo(campo), Qt::Key_Return);
    ASSERT_EQ(j.foco(), w.campo("Observacoes"));
    QTest::keyClicks(j.foco(), "sem cera");
    j.tecla(j.foco(), Qt::Key_Return);
    ASSERT_EQ(j.foco(), w.btnItemGravar());
    j.tecla(j.foco(), Qt::Key_Return);
    // Saving the item returns to the first tab and adds one padded line with description, size,
    // total and situation.
    ASSERT_EQ(w.abas()->currentIndex(), 0);
    ASSERT_EQ(w.lstItens()->count(), 1);
    EXPECT_EQ(w.lstItens()->item(0)->text(), "POLIMENTO                2,50     25,00  AGUARDANDO");

    // The fixed-price item: its size stays out of the way.
    j.tecla(w.btnIncluirServico(), Qt::Key_Return);
    j.tecla(w.cmbServico(), Qt::Key_Down);
    EXPECT_FALSE(w.lblUnitario()->isVisible());
    EXPECT_EQ(w.lblSubtotal()->text(), "Subtotal: 30,00");
    j.tecla(w.cmbServico(), Qt::Key_Return);
    EXPECT_EQ(j.foco(), w.cmbSituacao());
    // The item is saved from the button directly, without passing through the remaining fields.
    j.tecla(w.btnItemGravar(), Qt::Key_Return);
    ASSERT_EQ(w.lstItens()->count(), 2);

    // RespondeDialogos answers each dialog with Escape, which declines the coupon question.
    RespondeDialogos respostas(Qt::Key_Escape); // no coupon
    j.tecla(w.btnGravar(), Qt::Key_Return);
    EXPECT_EQ(respostas.titulos(), QStringList({"IMPRESSÃO DO CUPOM"}));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The header holds number 1 as the first order, the normalised plate, attachment Y, a total of
    // 25,00 + 30,00 = 55.00, and two items not yet delivered.
    EXPECT_EQ(f.valor("SELECT CONCAT_WS('|', NumeroOS, NomeCliente, Telefone, Placa, AnexarMovimento, ValorServicos, "
                      "ItensNaoEntregues) FROM ordens_servicos").toString(),
              "1|Ana O'Hara \"Lu\" \\|11 9999-0000|ABC1D23|Y|55.00|2");
    // The items come back in insertion order. The fixed-price item stores size 0.00 and the notes
    // come back upper-cased; the trailing space is CONCAT_WS joining LAVAGEM's empty notes.
    EXPECT_EQ(f.valor("SELECT GROUP_CONCAT(CONCAT_WS(' ', Descricao, Tamanho, ValorUnitario, ValorTotal, Observacoes) "
                      "ORDER BY id) FROM ordens_servicos_itens").toString(),
              "POLIMENTO 2.50 10.00 25.00 SEM CERA,LAVAGEM 0.00 30.00 30.00 ");
}

// A size is read as every amount of the desk: one half typed is refused when the item is saved,
// not taken for a size it does not show.
TEST(FrmServicosFicha, ASizeThatIsNotAnAmountIsRefusedWithTheItemKeptOpen)
{
    OrdensFixture f;
    f.tipo("POLIMENTO", Money::fromUnits(10), true);
    JanelaFicha j(f);
    j.abre(0);
    TFrmServicosFicha &w = j.janela;
    j.tecla(w.btnIncluirServico(), Qt::Key_Return);
    j.tecla(w.cmbServico(), Qt::Key_Down);
    ASSERT_EQ(w.cmbServico()->currentText(), "1 - POLIMENTO");
    j.tecla(w.cmbServico(), Qt::Key_Return);
    ASSERT_EQ(j.foco(), w.campo("Tamanho"));
    // "12," is a half-typed amount, so the subtotal stays at the plain unit price, 10,00.
    QTest::keyClicks(j.foco(), "12,");
    EXPECT_EQ(w.lblSubtotal()->text(), "Subtotal: 10,00"); // as without a size
    {
        // This instance records every dialog shown while it lives, and its scope limits it to this
        // one save attempt.
        RespondeDialogos respostas;
        j.tecla(w.btnItemGravar(), Qt::Key_Return);
        ASSERT_EQ(respostas.vistos.size(), 1);
        EXPECT_EQ(respostas.vistos.first().titulo, "DADOS INCORRETOS");
        EXPECT_EQ(respostas.vistos.first().texto,
                  QString("Digite corretamente o valor de \"Tamanho\": sem sinal negativo, com no máximo duas casas "
                          "decimais e até 999.999.999.999,99."));
    }
    // After the refusal, focus is back on Tamanho, the item tab stays open, and nothing has been
    // added to the list.
    EXPECT_EQ(w.focusWidget(), w.campo("Tamanho"));
    EXPECT_EQ(w.abas()->currentIndex(), 1);
    EXPECT_EQ(w.lstItens()->count(), 0);

    // Appending "5" completes "12,5", giving 12,5 × 10,00 = 125,00.
    QTest::keyClicks(w.campo("Tamanho"), "5");
    EXPECT_EQ(w.lblSubtotal()->text(), "Subtotal: 125,00");
    j.tecla(w.btnItemGravar(), Qt::Key_Return);
    ASSERT_EQ(w.lstItens()->count(), 1);
    // The wider size "12,50" takes one space of the padding before it, compared with the first
    // test's "2,50" line.
    EXPECT_EQ(w.lstItens()->item(0)->text(), "POLIMENTO               12,50    125,00  AGUARDANDO");
}

TEST(FrmServicosFicha, AnItemDeliveredInOneStepIsFinishedByTheUserToo)
{
    OrdensFixture f;
    const TTipoServico lavagem = f.tipo("LAVAGEM", Money::fromUnits(30));
    TOrdemServico o = OrdensFixture::ordem("JOSE", {OrdensFixture::item(lavagem)});
    // gravar returns a failure that is empty on success, so ASSERT_FALSE means the order was
    // stored.
    ASSERT_FALSE(OrdensServicosOperacoes(f.db.connection()).gravar(o));
    JanelaFicha j(f);
    j.abre(o.id);
    TFrmServicosFicha &w = j.janela;
    // The editing title shows the order number padded to four digits.
    EXPECT_EQ(w.windowTitle(), QString("ALTERAÇÃO DA ORDEM DE SERVIÇO #0001"));
    EXPECT_EQ(static_cast<QLineEdit *>(w.campo("NomeCliente"))->text(), "JOSE");

    // Return on the list opens the current item, the only one here, in the item tab.
    j.tecla(w.lstItens(), Qt::Key_Return);
    ASSERT_EQ(w.abas()->currentIndex(), 1);
    EXPECT_EQ(w.cmbServico()->currentText(), "1 - LAVAGEM");
    // Two Downs from AGUARDANDO reach ENTREGUE, the third situation.
    j.tecla(w.cmbSituacao(), Qt::Key_Down);
    j.tecla(w.cmbSituacao(), Qt::Key_Down);
    ASSERT_EQ(w.cmbSituacao()->currentText(), "3 - ENTREGUE");
    j.tecla(w.btnItemGravar(), Qt::Key_Return);
    // Saving as delivered fills the signed-in user's full name as responsible on the list line.
    EXPECT_EQ(w.lstItens()->item(0)->text(), "LAVAGEM                  0,00     30,00   ENTREGUE   MARIA SOUZA   ");

    RespondeDialogos respostas(Qt::Key_Escape);
    j.tecla(w.btnGravar(), Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Delivering in one step also finishes the item: Finalizacao and Entregue are both set to the
    // same value, and ItensNaoEntregues drops to 0.
    EXPECT_EQ(f.valor("SELECT CONCAT_WS('|', Responsavel, Finalizacao IS NOT NULL, Entregue IS NOT NULL, "
                      "Finalizacao = Entregue) FROM ordens_servicos_itens").toString(),
              "MARIA SOUZA|1|1|1");
    EXPECT_EQ(f.valor("SELECT ItensNaoEntregues FROM ordens_servicos").toInt(), 0);
}

TEST(FrmServicosFicha, AnOrderWithoutItemsIsRefusedAndKeepsItsStoredItems)
{
    OrdensFixture f;
    const TTipoServico lavagem = f.tipo("LAVAGEM", Money::fromUnits(30));
    TOrdemServico o = OrdensFixture::ordem("JOSE", {OrdensFixture::item(lavagem), OrdensFixture::item(lavagem)});
    ASSERT_FALSE(OrdensServicosOperacoes(f.db.connection()).gravar(o));
    JanelaFicha j(f);
    j.abre(o.id);
    TFrmServicosFicha &w = j.janela;
    ASSERT_EQ(w.lstItens()->count(), 2);
    // Each press removes one item, so two presses empty a list of two.
    j.tecla(w.btnExcluirServico(), Qt::Key_Return);
    j.tecla(w.btnExcluirServico(), Qt::Key_Return);
    EXPECT_EQ(w.lstItens()->count(), 0);

    RespondeDialogos respostas;
    // The save is refused with FALTA ITENS and the window stays open. The database still holds
    // both items and a total of 2 × 30 = 60.
    j.tecla(w.btnGravar(), Qt::Key_Return);
    ASSERT_EQ(respostas.titulos(), QStringList({"FALTA ITENS"}));
    EXPECT_EQ(respostas.vistos.first().texto, QString("Você precisa especificar os itens do serviço."));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos_itens").toInt(), 2);
    EXPECT_EQ(f.valor("SELECT ValorServicos FROM ordens_servicos").toString(), "60");
}

TEST(FrmServicosFicha, AnItemOfADeletedTypeKeepsItsDescriptionAndPriceWhenEdited)
{
    OrdensFixture f;
    const TTipoServico cera = f.tipo("CERA", Money::fromUnits(12), true);
    f.tipo("LAVAGEM", Money::fromUnits(30));
    // The CERA item is stored with size 2,50 at 12,00, and then its type is deleted from
    // tipos_servicos.
    TOrdemServico o = OrdensFixture::ordem("JOSE", {OrdensFixture::item(cera, Money::fromUnitsAndCents(2, 50))});
    ASSERT_FALSE(OrdensServicosOperacoes(f.db.connection()).gravar(o));
    f.db.exec("DELETE FROM tipos_servicos WHERE Descricao='CERA'");
    JanelaFicha j(f);
    j.abre(o.id);
    TFrmServicosFicha &w = j.janela;
    // Opened for editing, the combo selects no type because CERA is no longer listed. The subtotal
    // still comes from the item's own price and size: 2,50 × 12,00 = 30,00.
    j.tecla(w.lstItens(), Qt::Key_Return);
    EXPECT_EQ(w.cmbServico()->currentIndex(), -1);
    EXPECT_EQ(w.lblSubtotal()->text(), "Subtotal: 30,00");
    // Only the situation is changed. The description, size and prices survive the save, and the
    // responsible person is set to the signed-in user.
    j.tecla(w.cmbSituacao(), Qt::Key_Down);
    j.tecla(w.btnItemGravar(), Qt::Key_Return);
    RespondeDialogos respostas(Qt::Key_Escape);
    j.tecla(w.btnGravar(), Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(f.valor("SELECT CONCAT_WS(' ', Descricao, Tamanho, ValorUnitario, ValorTotal, Responsavel) "
                      "FROM ordens_servicos_itens").toString(),
              "CERA 2.50 12.00 30.00 MARIA SOUZA");
}
