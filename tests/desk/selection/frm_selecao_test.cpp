// The selection dialogs driven with keys: Enter chooses, Esc and a double click on the title
// leave without a choice, Space toggles a label, and a voucher code is checked before it is
// looked up.
#include "desk/selection/frm_aplicativo_selecao.h"
#include "desk/selection/frm_convenios_selecao.h"
#include "desk/selection/frm_etiquetas_selecao.h"
#include "desk/selection/frm_vouchers_selecao.h"
#include "tests/desk/selection/selecao_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QLabel>
#include <QListWidget>

namespace {

// A selection dialog of type T on its own connection to the fixture's database.
template <typename T>
using Dialogo = JanelaCadastro<T>;

// Collects each item's text in row order, giving an empty list for an empty widget, so the test
// can compare what the dialog lists with the expected lines in one check.
QStringList linhas(QListWidget *lista)
{
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i)
        textos << lista->item(i)->text();
    return textos;
}

} // namespace

// Rows are numbered by their position in description order and not by id: ACADEMIA (id 9) is "1"
// and PADARIA (id 4) is "2", and the inactive BANCO is left out. So idEscolhido() reporting 4
// after Down and Return shows the chosen row is mapped back to its id, not to its row number.
TEST(FrmConveniosSelecao, EnterChoosesTheSelectedAgreementEscAndTheTitleChooseNothing)
{
    CadastrosFixture f;
    f.db.exec("INSERT INTO convenios (id, Descricao, _active) VALUES (4, 'PADARIA', 'Y'), (9, 'ACADEMIA', 'Y'), "
              "(5, 'BANCO', 'N')");
    Dialogo<TFrmConveniosSelecao> d(f);
    // Width and title are checked before the first showing, so they are fixed when the dialog is
    // built and not when it is loaded.
    EXPECT_EQ(d.janela.width(), 337);
    EXPECT_EQ(d.janela.pnlTitulo()->text(), "SELECIONAR CONVÊNIO");

    d.abre();
    EXPECT_EQ(linhas(d.janela.lista()), QStringList({"1 - ACADEMIA", "2 - PADARIA"}));
    // The list must hold focus on opening, because every keyClick below is sent straight to it.
    EXPECT_EQ(d.janela.focusWidget(), d.janela.lista());
    QTest::keyClick(d.janela.lista(), Qt::Key_Down);
    QTest::keyClick(d.janela.lista(), Qt::Key_Return);
    EXPECT_EQ(d.janela.result(), QDialog::Accepted);
    EXPECT_FALSE(d.janela.isVisible());
    // Down moves from row 0 (ACADEMIA) to row 1 (PADARIA), whose id is 4.
    EXPECT_EQ(d.janela.idEscolhido(), 4);

    // A new showing starts at the first line with nothing chosen; Esc leaves it so.
    d.abre();
    EXPECT_EQ(d.janela.idEscolhido(), 0);
    EXPECT_EQ(d.janela.lista()->currentRow(), 0);
    QTest::keyClick(d.janela.lista(), Qt::Key_Escape);
    EXPECT_EQ(d.janela.result(), QDialog::Rejected);
    EXPECT_EQ(d.janela.idEscolhido(), 0);

    d.abre();
    // A double click on the title panel rejects just as Esc does.
    QTest::mouseDClick(d.janela.pnlTitulo(), Qt::LeftButton);
    EXPECT_EQ(d.janela.result(), QDialog::Rejected);

    // A double click on a line acts as Enter.
    d.abre();
    QListWidget *lista = d.janela.lista();
    // visualItemRect is in viewport coordinates, so both clicks land on row 1. The single click
    // makes the row current before the double click accepts it.
    const QRect segunda = lista->visualItemRect(lista->item(1));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, segunda.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, segunda.center());
    EXPECT_EQ(d.janela.result(), QDialog::Accepted);
    EXPECT_EQ(d.janela.idEscolhido(), 4);

    // Without an active agreement Enter chooses nothing and the dialog stays.
    f.db.exec("UPDATE convenios SET _active='N'");
    d.abre();
    EXPECT_EQ(d.janela.lista()->count(), 0);
    QTest::keyClick(d.janela.lista(), Qt::Key_Return);
    EXPECT_TRUE(d.janela.isVisible());
    EXPECT_EQ(d.janela.idEscolhido(), 0);
    QTest::keyClick(d.janela.lista(), Qt::Key_Escape);
    EXPECT_FALSE(d.janela.isVisible());
}

TEST(FrmAplicativoSelecao, OffersOneApplicationChosenByEnter)
{
    // Built and shown directly, without the fixture or the Dialogo wrapper. The single line it
    // lists is set by the dialog itself.
    TFrmAplicativoSelecao janela;
    janela.show();
    // Waits until the window is active so the key events reach it. ASSERT stops the test if that
    // never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    EXPECT_EQ(janela.pnlTitulo()->text(), "SELECIONAR APLICATIVO");
    EXPECT_EQ(linhas(janela.lista()), QStringList({"1 - SEM PARAR"}));
    // Key_Enter (keypad) is used here while the other tests use Key_Return, so both keys are
    // covered as ways to accept.
    QTest::keyClick(janela.lista(), Qt::Key_Enter);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.idEscolhido(), 1);
}

TEST(FrmVouchersSelecao, ShortAndUnknownCodesKeepTheFieldAFoundVoucherClosesTheDialog)
{
    CadastrosFixture f;
    f.db.exec("INSERT INTO vouchers (id, Codigo, Placa, Descricao, SaldoAtual, ValorTotal) VALUES "
              "(7, 'AB12CD', 'ABC1234', 'CORTESIA', 12.50, 40.00)");
    Dialogo<TFrmVouchersSelecao> d(f);
    d.abre();
    EXPECT_EQ(d.janela.pnlTitulo()->text(), "DIGITE O VOUCHER");
    QLineEdit *codigo = d.janela.txtCodigo();
    EXPECT_EQ(d.janela.focusWidget(), codigo);

    {
        // Message boxes raised while respostas lives are expected in its vistos list. Its scope
        // ends at the closing brace, before the final lookup.
        RespondeDialogos respostas;
        QTest::keyClicks(codigo, "ab12c");
        // Lowercase input is expected to appear uppercased in the field.
        EXPECT_EQ(codigo->text(), "AB12C");
        // "AB12C" has five characters and gives FALTA DADOS. Adding "x" makes "AB12CX", six
        // characters, which passes the length check but matches no voucher, giving NÃO ENCONTRADO.
        QTest::keyClick(codigo, Qt::Key_Return);
        QTest::keyClicks(codigo, "x");
        QTest::keyClick(codigo, Qt::Key_Return);
        ASSERT_EQ(respostas.vistos.size(), 2);
        EXPECT_EQ(respostas.vistos[0].titulo, "FALTA DADOS");
        EXPECT_EQ(respostas.vistos[0].texto, "Você deve digitar o CÓDIGO do voucher corretamente.");
        EXPECT_EQ(respostas.vistos[1].titulo, "NÃO ENCONTRADO");
        EXPECT_EQ(respostas.vistos[1].texto, "O VOUCHER que você digitou não foi encontrado.");
    }
    // After either message the dialog stays open, focus returns to the code field, and no id is
    // chosen.
    EXPECT_TRUE(d.janela.isVisible());
    EXPECT_EQ(d.janela.focusWidget(), codigo);
    EXPECT_EQ(d.janela.idEscolhido(), 0);

    // selectAll makes the typing replace "AB12CX" instead of appending to it.
    codigo->selectAll();
    QTest::keyClicks(codigo, "ab12cd");
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_EQ(d.janela.result(), QDialog::Accepted);
    EXPECT_EQ(d.janela.idEscolhido(), 7);
    EXPECT_EQ(d.janela.voucher().Placa, "ABC1234");
    // The stored 12.50 balance must compare equal to Money of 12 units and 50 cents.
    EXPECT_EQ(d.janela.voucher().SaldoAtual, Money::fromUnitsAndCents(12, 50));

    // The next showing starts empty, and Esc leaves with nothing chosen.
    d.abre();
    // Reshowing clears the field and resets the chosen id.
    EXPECT_TRUE(codigo->text().isEmpty());
    EXPECT_EQ(d.janela.idEscolhido(), 0);
    QTest::keyClick(codigo, Qt::Key_Escape);
    EXPECT_EQ(d.janela.result(), QDialog::Rejected);
}

// f is declared before d, so it is built first; d{f} depends on that order. The constructor body
// runs after both members exist and inserts the labels before any abre().
class FrmEtiquetasSelecaoTest : public ::testing::Test
{
protected:
    FrmEtiquetasSelecaoTest()
    {
        insereEtiquetasDoMovimento(f);
    }

    // Reads stay 5's stored label list, which the fixture sets to "3,12".
    QString etiquetas() { return f.valor("SELECT Etiquetas FROM movimentos WHERE id=5").toString(); }

    QStringList marcadas() { return descreveMarcadas(d.janela.etiquetas()); }

    // Space on every checked line.
    void desmarcaTodas()
    {
        // Presses Space only on rows the model reports as checked, so each press unchecks.
        // Pressing Space on an unchecked row would check it instead.
        QListWidget *lista = d.janela.lista();
        for (int i = 0; i < lista->count(); ++i) {
            lista->setCurrentRow(i);
            // Relies on row i of the list and entry i of etiquetas() being the same label.
            if (d.janela.etiquetas()[i].Marcada)
                QTest::keyClick(lista, Qt::Key_Space);
        }
    }

    CadastrosFixture f;
    Dialogo<TFrmEtiquetasSelecao> d{f};
};

TEST_F(FrmEtiquetasSelecaoTest, SpaceAndDoubleClickToggleEnterWritesTheStaysLabels)
{
    d.janela.setIdMovimento(5);
    d.abre();
    EXPECT_EQ(d.janela.pnlTitulo()->text(), "SELECIONAR ETIQUETA");
    // Description order puts BATIDO (id 12) and LAVAR (id 3) as the checked rows from "3,12".
    // LAVAR is inactive but is still listed.
    EXPECT_EQ(linhas(d.janela.lista()), QStringList({"AZUL", "BATIDO", "CHAVE", "LAVAR"}));
    EXPECT_EQ(marcadas(), QStringList({"AZUL", "BATIDO*", "CHAVE", "LAVAR*"}));
    EXPECT_EQ(d.janela.lista()->currentRow(), 0);

    QListWidget *lista = d.janela.lista();
    QTest::keyClick(lista, Qt::Key_Space);                  // AZUL on
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Space);                  // BATIDO off
    // Row 2 is CHAVE.
    const QRect chave = lista->visualItemRect(lista->item(2));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, chave.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, chave.center()); // CHAVE on
    EXPECT_EQ(marcadas(), QStringList({"AZUL*", "BATIDO", "CHAVE*", "LAVAR*"}));
    EXPECT_EQ(etiquetas(), "3,12"); // nothing written before Enter
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(d.janela.result(), QDialog::Accepted);
    // Checked after Enter are AZUL 1, CHAVE 2 and LAVAR 3, with BATIDO 12 toggled off, giving
    // "1,2,3" in list order.
    EXPECT_EQ(etiquetas(), "1,2,3");

    // Esc after changes writes nothing; unchecking all and Enter stores an empty list.
    d.abre();
    // Toggles AZUL in row 0, then Esc must discard the change.
    QTest::keyClick(lista, Qt::Key_Space);
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(d.janela.result(), QDialog::Rejected);
    EXPECT_EQ(etiquetas(), "1,2,3");
    d.abre();
    desmarcaTodas();
    QTest::mouseDClick(d.janela.pnlTitulo(), Qt::LeftButton);
    EXPECT_EQ(d.janela.result(), QDialog::Rejected);
    EXPECT_EQ(etiquetas(), "1,2,3");
    d.abre();
    desmarcaTodas();
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(d.janela.result(), QDialog::Accepted);
    // Tests Etiquetas = '' in SQL because toString() gives an empty string for NULL as well. The
    // SQL comparison is false for NULL, so this proves an empty string was stored.
    EXPECT_TRUE(f.valor("SELECT Etiquetas = '' FROM movimentos WHERE id=5").toBool());
}

TEST_F(FrmEtiquetasSelecaoTest, WithoutAStayEnterClosesAndWritesNothingAndATooLongListKeepsTheDialog)
{
    // Without setIdMovimento, Space and Enter still accept, but stay 5 keeps "3,12".
    d.abre(); // no stay set
    QTest::keyClick(d.janela.lista(), Qt::Key_Space);
    QTest::keyClick(d.janela.lista(), Qt::Key_Return);
    EXPECT_EQ(d.janela.result(), QDialog::Accepted);
    EXPECT_EQ(etiquetas(), "3,12");

    // The 'Z' descriptions sort after the four existing labels, so the new labels fill rows 4
    // onward. Checking all twelve five-digit ids makes the list longer than the column allows.
    for (int id = 10001; id <= 10012; ++id)
        f.db.exec(QStringLiteral("INSERT INTO etiquetas (id, Descricao) VALUES (%1, 'Z%1')").arg(id));
    d.janela.setIdMovimento(5);
    d.abre();
    QListWidget *lista = d.janela.lista();
    for (int i = 4; i < lista->count(); ++i) {
        lista->setCurrentRow(i);
        QTest::keyClick(lista, Qt::Key_Space);
    }
    // Enter must raise exactly one ETIQUETAS message and keep the dialog open with nothing
    // written.
    RespondeDialogos respostas;
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(respostas.titulos(), QStringList({"ETIQUETAS"}));
    EXPECT_TRUE(d.janela.isVisible());
    EXPECT_EQ(etiquetas(), "3,12");
}
