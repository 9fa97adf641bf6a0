// The voucher register driven with keys: a proposed code, a plate typed with an accent, the
// original value shown once saved, and a refused plate cleared.
#include "desk/registers/frm_vouchers.h"
#include "tests/desk/registers/cadastros_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

TEST(FrmVouchers, ANewVoucherIsTypedThroughAndItsPlateLosesTheAccent)
{
    CadastrosFixture f;
    JanelaCadastro<TFrmVouchers> j(f);
    j.abre();
    // The total-value label is hidden while no voucher is shown.
    EXPECT_FALSE(j.janela.lblValorTotal()->isVisible()); // empty table
    j.janela.btnIncluir()->click();
    ASSERT_EQ(j.janela.estado(), TFrmCadastro::Estado::Inserindo);
    auto *codigo = static_cast<QLineEdit *>(j.janela.campo("Codigo"));
    // The proposed code is six characters, digits or capitals.
    EXPECT_TRUE(QRegularExpression("^[0-9A-Z]{6}$").match(codigo->text()).hasMatch()) << codigo->text().toStdString();
    EXPECT_EQ(j.janela.focusWidget(), codigo);

    // Enter on the code keeps the proposed code and moves on to the description.
    QTest::keyClick(codigo, Qt::Key_Return);
    QTest::keyClicks(j.janela.focusWidget(), "cortesia");
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(j.janela.focusWidget(), j.janela.campo("Placa"));
    // "é" is sent as a key event with its text. The stored plate is "EBC1234": accent dropped,
    // capitals, hyphen removed.
    QTest::sendKeyEvent(QTest::Click, j.janela.focusWidget(), Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    QTest::keyClicks(j.janela.focusWidget(), "bc-1234");
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(j.janela.focusWidget(), j.janela.campo("SaldoAtual"));
    QTest::keyClicks(j.janela.focusWidget(), "25,00"); // replaces the "0,00" shown
    QTest::keyClick(j.janela.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(j.janela.focusWidget(), j.janela.btnGravar());
    QTest::keyClick(j.janela.btnGravar(), Qt::Key_Return);

    EXPECT_EQ(j.janela.estado(), TFrmCadastro::Estado::Navegando);
    // The balance typed as "25,00" becomes the stored ValorTotal, written by the server with a
    // dot. The label shows it with a comma once the voucher is saved.
    EXPECT_EQ(f.valor("SELECT CONCAT(Placa, ' ', Descricao, ' ', ValorTotal) FROM vouchers").toString(),
              "EBC1234 CORTESIA 25.00");
    EXPECT_TRUE(j.janela.lblValorTotal()->isVisible());
    EXPECT_EQ(j.janela.lblValorTotal()->text(), "25,00");

    // A second voucher on the same plate is refused and the plate cleared.
    j.janela.btnIncluir()->click();
    // A second voucher on the same plate is refused with "PLACA EXISTENTE". The plate field is
    // emptied and focused again, and the count stays at one.
    j.digita("Placa", "EBC1234");
    RespondeDialogos respostas;
    j.janela.btnGravar()->click();
    EXPECT_EQ(respostas.titulos(), QStringList({"PLACA EXISTENTE"}));
    EXPECT_TRUE(static_cast<QLineEdit *>(j.janela.campo("Placa"))->text().isEmpty());
    EXPECT_EQ(j.janela.focusWidget(), j.janela.campo("Placa"));
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM vouchers").toInt(), 1);
}
