// The label and plate note registers driven with keys: what a user without the rights can
// reach, and a label saved without touching its colour.
#include "desk/registers/frm_anotacoes.h"
#include "desk/registers/frm_etiquetas.h"
#include "desk/users/usuario_atual.h"
#include "tests/desk/registers/cadastros_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"
#include "tests/support/digita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

TEST(FrmAnotacoes, WithoutTheRightTheBoxesAreGreyAndNothingIsDeleted)
{
    CadastrosFixture f;
    // A default TUsuarioAtual grants nothing, so both boxes stay disabled and the delete button
    // stays off throughout.
    const TUsuarioAtual operador; // no rights at all
    JanelaCadastro<TFrmAnotacoes> j(f, &operador);
    j.abre();
    // Incluir puts the focus on the plate, and each Enter then moves it on to the next field.
    j.janela.btnIncluir()->click();
    EXPECT_EQ(j.janela.focusWidget(), j.janela.campo("Placa"));
    // The plate is typed in lower case with a hyphen and is stored as "ABC1234": capitals, hyphen
    // dropped.
    QTest::keyClicks(j.janela.focusWidget(), "abc-1234");
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(j.janela.focusWidget(), j.janela.campo("Mensagem"));
    QTest::keyClicks(j.janela.focusWidget(), "cliente vip");
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    // The greyed boxes are skipped on the way to "Gravar".
    ASSERT_EQ(j.janela.focusWidget(), j.janela.btnGravar());
    QTest::keyClick(j.janela.btnGravar(), Qt::Key_Return);
    // ImpedirEntrada is saved as 'N' because its box was disabled and never ticked.
    EXPECT_EQ(f.valor("SELECT CONCAT(Placa, ' ', Mensagem, ' ', ImpedirEntrada) FROM anotacoes").toString(),
              "ABC1234 CLIENTE VIP N");
    for (const char *caixa : {"ImpedirEntrada", "ImprimirNoCupom"})
        EXPECT_FALSE(j.janela.campo(caixa)->isEnabled()) << caixa;
    EXPECT_FALSE(j.janela.btnExcluir()->isEnabled());
    // Editing and then cancelling must not turn the delete button on for a user without the right.
    j.digita("Mensagem", "outra");
    j.janela.btnCancelar()->click();
    EXPECT_FALSE(j.janela.btnExcluir()->isEnabled());

    // A plate of three characters is refused.
    j.janela.btnIncluir()->click();
    // A plate of three characters is refused with the missing-data dialog. RespondeDialogos is
    // created before the click so that it catches that dialog, and the count stays at the one
    // saved note.
    QTest::keyClicks(j.janela.focusWidget(), "ab1");
    RespondeDialogos respostas;
    j.janela.btnGravar()->click();
    EXPECT_EQ(respostas.titulos(), QStringList({"FALTA DADOS"}));
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM anotacoes").toInt(), 1);
}

TEST(FrmAnotacoes, WithTheRightTheBoxesAreOnTheEnterPath)
{
    CadastrosFixture f;
    TUsuarioAtual gerente;
    // Granting Permissao::Anotacoes enables the two boxes and puts them on the Enter path between
    // the message and "Gravar".
    gerente.define(Permissao::Anotacoes, true);
    JanelaCadastro<TFrmAnotacoes> j(f, &gerente);
    j.abre();
    j.janela.btnIncluir()->click();
    QTest::keyClicks(j.janela.focusWidget(), "XYZ9876");
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    QTest::keyClicks(j.janela.focusWidget(), "devedor");
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(j.janela.focusWidget(), j.janela.campo("ImpedirEntrada"));
    // Space ticks ImpedirEntrada, so it is stored as 'Y'. ImprimirNoCupom is passed with Enter
    // only and stays 'N'.
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Space);
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(j.janela.focusWidget(), j.janela.campo("ImprimirNoCupom"));
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    QTest::keyClick(j.janela.btnGravar(), Qt::Key_Return);
    EXPECT_EQ(f.valor("SELECT CONCAT(ImpedirEntrada, ImprimirNoCupom) FROM anotacoes").toString(), "YN");
    // With the right, delete is enabled once a note is saved.
    EXPECT_TRUE(j.janela.btnExcluir()->isEnabled());
}

// The note is kept in capitals, but a letter whose capital the database cannot keep stays as
// typed: "µ" would turn into the Greek "Μ" and be saved as "?".
TEST(FrmAnotacoes, ANoteInCapitalsKeepsWhatItShows)
{
    CadastrosFixture f;
    const TUsuarioAtual operador;
    JanelaCadastro<TFrmAnotacoes> j(f, &operador);
    j.abre();
    j.janela.btnIncluir()->click();
    QTest::keyClicks(j.janela.focusWidget(), "abc1234");
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    // The field already shows capitals while typing: "ç" becomes "Ç", but "µ" and "ƒ" are left as
    // typed. What is saved equals what the field showed.
    digitaTexto(j.janela.focusWidget(), QStringLiteral("peça de 5µ ƒ"));
    EXPECT_EQ(static_cast<QLineEdit *>(j.janela.campo("Mensagem"))->text(), QStringLiteral("PEÇA DE 5µ ƒ"));
    j.janela.btnGravar()->click();
    EXPECT_EQ(f.valor("SELECT Mensagem FROM anotacoes").toString(), QStringLiteral("PEÇA DE 5µ ƒ"));
}

TEST(FrmEtiquetas, ALabelSavedWithoutTouchingTheColourGetsTheOneShown)
{
    CadastrosFixture f;
    // The row is inserted straight into the table, so on opening the colour combo must pick it
    // from the stored number.
    f.db.exec("INSERT INTO etiquetas (Descricao, Cor) VALUES ('VIP', 8963327)"); // LARANJA
    TUsuarioAtual operador;
    JanelaCadastro<TFrmEtiquetas> j(f, &operador);
    j.abre();
    EXPECT_EQ(j.janela.cmbCor()->currentText(), "LARANJA");
    EXPECT_FALSE(j.janela.btnExcluir()->isEnabled()); // administrators only
    j.janela.btnIncluir()->click();
    QTest::keyClicks(j.janela.focusWidget(), "lava");
    // "ç" and "ã" are sent as key events carrying their text. The field keeps them as plain "C"
    // and "A" and drops "!", so "lava" + "ç" + "ã" + "o 1!" shows "LAVACAO 1".
    QTest::sendKeyEvent(QTest::Click, j.janela.focusWidget(), Qt::Key_Ccedilla, QStringLiteral("ç"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, j.janela.focusWidget(), Qt::Key_Atilde, QStringLiteral("ã"), Qt::NoModifier);
    QTest::keyClicks(j.janela.focusWidget(), "o 1!");
    EXPECT_EQ(static_cast<QLineEdit *>(j.janela.campo("Descricao"))->text(), "LAVACAO 1");
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(j.janela.focusWidget(), j.janela.cmbCor());
    // Enter passes over the combo without changing it. The save must store the colour the combo
    // shows, 8963327, and not some default.
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    QTest::keyClick(j.janela.btnGravar(), Qt::Key_Return);
    EXPECT_EQ(f.valor("SELECT Cor FROM etiquetas WHERE Descricao='LAVACAO 1'").toInt(), 8963327);

    // Blanks only are refused.
    j.janela.btnIncluir()->click();
    // Blanks only are refused, and the count stays at two: the inserted VIP row and "LAVACAO 1".
    QTest::keyClicks(j.janela.focusWidget(), "   ");
    RespondeDialogos respostas;
    j.janela.btnGravar()->click();
    EXPECT_EQ(respostas.titulos(), QStringList({"FALTA DADOS"}));
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM etiquetas").toInt(), 2);
}
