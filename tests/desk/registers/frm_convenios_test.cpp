// The agreement register driven with keys: choosing a kind clears what the other kinds used,
// a prepaid agreement cannot be set to be paid by the partner, and a TABELA row never shows.
#include "desk/registers/convenios_operacoes.h"
#include "desk/registers/frm_convenios.h"
#include "tests/desk/registers/cadastros_fixture.h"
#include "tests/support/digita.h"
#include "tests/support/responde_dialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TEST(FrmConvenios, AKindClearsTheOthersValuesAndPrepaidIsPaidByTheDriver)
{
    CadastrosFixture f;
    f.db.exec("INSERT INTO convenios SET _active='Y', Tipo='TABELA', Descricao='TABELA X', IdTabela=7");
    TConvenio c;
    c.Descricao = "LOJA";
    c.Valor = Money::fromUnits(4);
    c.Minutos = 60;
    c.Cobranca = "CONVENIADO";
    ASSERT_FALSE(ConveniosOperacoes(f.conexao()).gravar(c));

    JanelaCadastro<TFrmConvenios> j(f);
    j.abre();
    ASSERT_EQ(j.janela.lstRegistros()->count(), 1);
    EXPECT_TRUE(j.janela.radTipo("MINUTOS")->isChecked());
    EXPECT_TRUE(j.janela.pnlTipo("MINUTOS")->isVisible());
    EXPECT_FALSE(j.janela.pnlTipo("DESCONTO_PERCENTUAL")->isVisible());

    // Prepaid: the payer becomes the driver and cannot be changed.
    auto *prePago = static_cast<QCheckBox *>(j.janela.campo("PrePago"));
    prePago->setFocus();
    QTest::keyClick(prePago, Qt::Key_Space);
    auto *cobranca = static_cast<QComboBox *>(j.janela.campo("Cobranca"));
    EXPECT_EQ(cobranca->currentData().toString(), "CLIENTE");
    EXPECT_FALSE(cobranca->isEnabled());
    EXPECT_EQ(j.janela.estado(), TFrmCadastro::Estado::Editando);

    // Percentage: price, minutes and prepaid go; Enter from the description reaches the percentage.
    j.janela.radTipo("DESCONTO_PERCENTUAL")->click();
    EXPECT_EQ(j.janela.focusWidget(), j.janela.campo("DescontoPercentual"));
    j.digita("DescontoPercentual", "15");
    j.janela.btnGravar()->click();
    const TConvenio lido = ConveniosOperacoes(f.conexao()).listar().first();
    EXPECT_EQ(lido.Tipo, "DESCONTO_PERCENTUAL");
    EXPECT_EQ(lido.DescontoPercentual, 15);
    EXPECT_EQ(lido.Valor, Money());
    EXPECT_EQ(lido.Minutos, 0);
    EXPECT_FALSE(lido.PrePago);
    EXPECT_EQ(lido.Cobranca, "CLIENTE");

    j.janela.campo("Descricao")->setFocus();
    QTest::keyClick(j.janela.campo("Descricao"), Qt::Key_Return);
    EXPECT_EQ(j.janela.focusWidget(), j.janela.campo("DescontoPercentual"));
    j.janela.campo("Descricao")->setFocus();
    QTest::mouseClick(j.janela.findChild<QLabel *>("lblPercentual"), Qt::LeftButton);
    EXPECT_EQ(j.janela.focusWidget(), j.janela.campo("DescontoPercentual"));
}

// The description keeps every character it shows: what the database cannot keep is not taken
// when typed and refused when pasted, and accented text comes back from the server unchanged.
TEST(FrmConvenios, TheDescriptionTakesOnlyWhatTheDatabaseKeepsAndKeepsItExactly)
{
    CadastrosFixture f;
    JanelaCadastro<TFrmConvenios> j(f);
    j.abre();
    j.janela.btnIncluir()->click();
    auto *descricao = static_cast<QLineEdit *>(j.janela.campo("Descricao"));
    ASSERT_EQ(j.janela.focusWidget(), descricao);
    digitaTexto(descricao, QStringLiteral("Convênio ÇÃÉ ŁÓDŹ🚗"));
    EXPECT_EQ(descricao->text(), QStringLiteral("Convênio ÇÃÉ ÓD"));

    QApplication::clipboard()->setText(QStringLiteral(" CARRO 🚗 AZUL"));
    {
        RespondeDialogos respostas;
        QTest::keyClick(descricao, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(respostas.vistos.size(), 1);
        EXPECT_EQ(respostas.vistos[0].texto,
                  QStringLiteral("O texto colado contém caracteres que o sistema não aceita: 🚗"));
    }
    EXPECT_EQ(descricao->text(), QStringLiteral("Convênio ÇÃÉ ÓD"));
    QApplication::clipboard()->setText(QStringLiteral(" € “10%” Œ"));
    QTest::keyClick(descricao, Qt::Key_V, Qt::ControlModifier);

    j.janela.radTipo("DESCONTO_PERCENTUAL")->click();
    j.digita("DescontoPercentual", "10");
    j.janela.btnGravar()->click();
    EXPECT_EQ(f.valor("SELECT Descricao FROM convenios").toString(), QStringLiteral("Convênio ÇÃÉ ÓD € “10%” Œ"));
}
