// The quick service order driven with keys: typed through, stored, its coupon printed on Enter;
// and refused when there is no service type to choose.
#include "common/database_connection.h"
#include "desk/services/frm_servicos_rapido.h"
#include "tests/desk/services/ordens_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"
#include "tests/support/impressao_teste.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Unlike the full form, the quick form takes only the connection, and no user. The connection gets
// its own name, "janela_" plus the database name, and is opened in the body.
struct JanelaRapida
{
    explicit JanelaRapida(OrdensFixture &f) : conexao(QStringLiteral("janela_") + f.db.name()), janela(&conexao)
    {
        conexao.setSettings(f.db.connectionSettings());
        conexao.open();
    }
    DatabaseConnection conexao;
    TFrmServicosRapido janela;
};

} // namespace

TEST(FrmServicosRapido, AnOrderTypedThroughIsStoredAndItsCouponPrinted)
{
    OrdensFixture f;
    // ImprimirLPT1='Y' turns coupon printing on. PastaImpressao collects what is printed so it can
    // be read back at the end.
    f.db.exec("UPDATE configuracoes SET ImprimirLPT1='Y', RazaoSocial='LAVA RAPIDO'");
    f.tipo("POLIMENTO", Money::fromUnits(80));
    f.tipo("LAVAGEM", Money::fromUnits(30));
    JanelaRapida j(f);
    PastaImpressao pasta;
    j.janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j.janela));
    EXPECT_EQ(j.janela.cmbServico()->itemText(0), "1 - LAVAGEM");
    QTest::keyClicks(j.janela.campo("NomeCliente"), "ana");
    QTest::keyClicks(j.janela.campo("Placa"), "abc-1234");
    // Nothing is selected at first, so two Downs go through LAVAGEM to POLIMENTO.
    QTest::keyClick(j.janela.cmbServico(), Qt::Key_Down);
    QTest::keyClick(j.janela.cmbServico(), Qt::Key_Down);
    ASSERT_EQ(j.janela.cmbServico()->currentText(), "2 - POLIMENTO");
    QWidget *notas = j.janela.campo("Observacoes");
    notas->setFocus();
    QTest::keyClicks(notas, "sem cera");
    // Return in Observacoes moves focus to the save button.
    QTest::keyClick(notas, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), j.janela.btnGravar());
    RespondeDialogos respostas; // Enter prints
    QTest::keyClick(j.janela.btnGravar(), Qt::Key_Return);

    EXPECT_EQ(respostas.titulos(), QStringList({"IMPRESSÃO DO CUPOM"}));
    EXPECT_EQ(j.janela.result(), QDialog::Accepted);
    // The name is stored as typed ("ana") while the plate is normalised. AnexarMovimento stays N
    // despite the plate, unlike in the full form, and the total is POLIMENTO's 80.00.
    EXPECT_EQ(f.valor("SELECT CONCAT(NumeroOS, ' ', NomeCliente, ' ', Placa, ' ', AnexarMovimento, ' ', ValorServicos) "
                      "FROM ordens_servicos").toString(),
              "1 ana ABC1234 N 80.00");
    EXPECT_EQ(f.valor("SELECT Observacoes FROM ordens_servicos_itens").toString(), "SEM CERA");
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    // Exactly one file is printed. POLIMENTO appears on a line of its own followed by 31 spaces,
    // 40 characters in all.
    EXPECT_TRUE(pasta.linhasDe(arquivos.first()).contains("POLIMENTO" + QString(31, u' ')));
}

TEST(FrmServicosRapido, WithoutServiceTypesItSaysSoAndCloses)
{
    OrdensFixture f;
    JanelaRapida j(f);
    RespondeDialogos respostas;
    j.janela.show();
    // With no service types the form shows FALTA CADASTRAR and hides itself; QTRY_VERIFY polls
    // until it is hidden.
    QTRY_VERIFY(!j.janela.isVisible());
    EXPECT_EQ(respostas.titulos(), QStringList({"FALTA CADASTRAR"}));
}
