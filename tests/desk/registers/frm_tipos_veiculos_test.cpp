// The vehicle type register driven with keys: the price preview follows what is typed, a clock
// field that is not a time stops it, and the values on screen are what a save stores.
#include "desk/registers/frm_tipos_veiculos.h"
#include "desk/registers/tipos_veiculos_operacoes.h"
#include "tests/desk/registers/cadastros_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// previsao() reads the text of every preview label in order, so a test can compare the whole
// preview as one list.
struct Janela : JanelaCadastro<TFrmTiposVeiculos>
{
    using JanelaCadastro::JanelaCadastro;

    QStringList previsao() const
    {
        QStringList valores;
        for (const QLabel *l : janela.lblPrevisao())
            valores << l->text();
        return valores;
    }
};

// An hourly table with 10 for the first hour and 5 for each further hour. The colour can be
// changed per call.
TTipoVeiculo horista(int cor = 2272170)
{
    TTipoVeiculo t;
    t.Descricao = "CARRO";
    t.ValorHora = Money::fromUnits(10);
    t.ValorHoraAdicional = Money::fromUnits(5);
    t.Cor = cor;
    return t;
}

} // namespace

TEST(FrmTiposVeiculos, ThePreviewFollowsThePricesTypedAndTheSaveStoresThem)
{
    CadastrosFixture f;
    TTipoVeiculo t = horista();
    ASSERT_FALSE(TiposVeiculosOperacoes(f.conexao()).gravar(t));
    Janela j(f);
    j.abre();
    ASSERT_EQ(j.janela.lstRegistros()->count(), 1);
    // With 10 for the first hour and 5 for each further hour the six figures are 10, 10,
    // 10+2×5=20, 10+7×5=45, 10+23×5=125 and 10+71×5=365.
    EXPECT_EQ(j.previsao(), QStringList({"10,00", "10,00", "20,00", "45,00", "125,00", "365,00"}));
    // "Gravar" stays disabled until something is edited.
    EXPECT_FALSE(j.janela.btnGravar()->isEnabled());

    // Typing puts the form in Editando and locks the record list. "12,5" gives 12,50 for the first
    // two figures and 12,50+2×5=22,50 for the third.
    j.digita("ValorHora", "12,5");
    EXPECT_EQ(j.janela.estado(), TFrmCadastro::Estado::Editando);
    EXPECT_EQ(j.previsao().mid(0, 3), QStringList({"12,50", "12,50", "22,50"}));
    EXPECT_FALSE(j.janela.lstRegistros()->isEnabled());

    // A clock field that is no time stops the preview with the reason, until it is mended.
    j.digita("TurnoManhaEntrada", "2570");
    // "2570" is no time of day. The failure label then carries the reason naming the morning
    // shift, and every preview figure is replaced by a dash.
    EXPECT_TRUE(j.janela.lblPrevisaoFalha()->text().contains("8 - Manhã, das")) << j.janela.lblPrevisaoFalha()->text().toStdString();
    EXPECT_EQ(j.previsao().first(), "—");
    // A valid time clears the failure label and brings the figures back. The same text is saved as
    // "07:00".
    j.digita("TurnoManhaEntrada", "0700");
    EXPECT_TRUE(j.janela.lblPrevisaoFalha()->text().isEmpty());
    EXPECT_EQ(j.previsao().first(), "12,50");

    // Enter from the afternoon value goes to "Gravar", and Enter there saves.
    j.janela.campo("TurnoTardeValor")->setFocus();
    QTest::keyClick(j.janela.campo("TurnoTardeValor"), Qt::Key_Return);
    ASSERT_EQ(j.janela.focusWidget(), j.janela.btnGravar());
    QTest::keyClick(j.janela.btnGravar(), Qt::Key_Return);
    // A save returns the form to Navegando.
    EXPECT_EQ(j.janela.estado(), TFrmCadastro::Estado::Navegando);
    const TTipoVeiculo gravado = TiposVeiculosOperacoes(f.conexao()).listar().first();
    EXPECT_EQ(gravado.ValorHora, Money::fromCents(1250));
    EXPECT_EQ(gravado.TurnoManhaEntrada, "07:00");
}

TEST(FrmTiposVeiculos, AColourOutsideTheListKeepsThePreviousChoiceAndSavesIt)
{
    CadastrosFixture f;
    // 12615935 is one of the listed colours and shows as "ROSA". 123 is in no entry of the list.
    TTipoVeiculo rosa = horista(12615935);
    TTipoVeiculo estranha = horista(123);
    estranha.Descricao = "MOTO";
    ASSERT_FALSE(TiposVeiculosOperacoes(f.conexao()).gravar(rosa));
    ASSERT_FALSE(TiposVeiculosOperacoes(f.conexao()).gravar(estranha));
    Janela j(f);
    j.abre();
    EXPECT_EQ(j.janela.cmbCor()->currentText(), "ROSA");
    // Moving to the row whose colour is not in the list leaves the combo on "ROSA". Saving that
    // row then stores the shown 12615935 over its 123.
    j.janela.lstRegistros()->setCurrentRow(1);
    EXPECT_EQ(j.janela.cmbCor()->currentText(), "ROSA");
    j.digita("Lotacao", "7");
    j.janela.btnGravar()->click();
    EXPECT_EQ(f.valor("SELECT Cor FROM tipos_veiculos WHERE id=?", {estranha.id}).toInt(), 12615935);
}

TEST(FrmTiposVeiculos, ARefusedSaveShowsItsMessageAndFocusesTheField)
{
    CadastrosFixture f;
    Janela j(f);
    j.abre();
    j.janela.btnIncluir()->click();
    ASSERT_EQ(j.janela.estado(), TFrmCadastro::Estado::Inserindo);
    EXPECT_EQ(j.janela.focusWidget(), j.janela.campo("Descricao"));
    QTest::keyClicks(j.janela.campo("Descricao"), "VAN");
    // "1,005" has three decimals. The save is refused with "DADOS INCORRETOS", the focus goes to
    // that field, and no row is written.
    j.digita("Valor15min", "1,005");
    RespondeDialogos respostas;
    j.janela.btnGravar()->click();
    ASSERT_EQ(respostas.titulos(), QStringList({"DADOS INCORRETOS"}));
    EXPECT_EQ(j.janela.focusWidget(), j.janela.campo("Valor15min"));
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM tipos_veiculos").toInt(), 0);

    // Once mended, "1,50" is stored as 150 cents.
    j.digita("Valor15min", "1,50");
    j.janela.btnGravar()->click();
    EXPECT_EQ(Money::fromSqlValue(f.valor("SELECT Valor15min FROM tipos_veiculos WHERE Descricao='VAN'")),
              Money::fromCents(150));
}
