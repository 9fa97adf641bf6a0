/*
 * Drives the cash report window by keys and clicks, opened the way the menu opens it, over a cash
 * book that SetUp fills. Each test builds a Janela that asks JanelaRelatorioDoMenu for
 * SystemMenu::RelatorioCaixa and casts the result to TRelCaixa. It redirects the window's messages
 * and its shown document into its own fields. The tests then check where Enter moves focus, which
 * day controls are enabled for open or closed boxes, and the title, body blocks and table
 * produced. The fixture's caixa and lancamentos helpers cut the body apart.
 */
#include "desk/app/relatorios_menu.h"
#include "desk/app/system_menu.h"
#include "desk/reports/rel_caixa.h"
#include "tests/desk/reports/relatorio_caixa_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RelCaixaTest : public ::testing::Test, public RelatorioCaixaFixture
{
protected:
    // The administrator's first box is closed at 18:30 holding 100,00 − 40,25 = 59,75. The 19:00
    // supply then falls into a new open box for him. The attendant's 20,00 stays in an open box,
    // which gives two open boxes and one closed box.
    void SetUp() override
    {
        suprimento(administrador, QStringLiteral("TROCO"), QStringLiteral("100,00"), QStringLiteral("2024-03-05 08:00:00"));
        sangria(administrador, QStringLiteral("COFRE"), QStringLiteral("40,25"), QStringLiteral("2024-03-05 11:00:00"));
        encerra(administrador, QStringLiteral("2024-03-05 18:30:00"));
        suprimento(atendente, QStringLiteral("TROCO"), QStringLiteral("20,00"), QStringLiteral("2024-03-05 08:05:00"));
        suprimento(administrador, QStringLiteral("NOVO TURNO"), QStringLiteral("5,00"), QStringLiteral("2024-03-05 19:00:00"));
    }

    // The window as the menu opens it, with its messages and the document it shows captured.
    struct Janela
    {
        // `menu` owns the window, and `janela` is a non-owning view of the same object. The
        // initializer of `janela` reads `menu`, so `menu` must stay declared first.
        explicit Janela(RelCaixaTest &teste)
            : menu(JanelaRelatorioDoMenu(SystemMenu::RelatorioCaixa, teste.conexao(), nullptr)),
              janela(dynamic_cast<TRelCaixa *>(menu.get()))
        {
            EXPECT_NE(janela, nullptr);
            janela->ambiente().mensagem = [this](int, const QString &titulo, const QString &texto) {
                mensagens << titulo + QStringLiteral(" | ") + texto;
            };
            // Only the last document is kept. `titulo` stays empty when nothing is shown, and the
            // no-records test relies on that.
            janela->ambiente().mostraDocumento = [this](const QString &t, const QStringList &c, TabelaRelatorio tab) {
                titulo = t;
                corpo = c;
                tabela = std::move(tab);
            };
            janela->show();
            janela->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
        }

        QWidget *foco() const { return QApplication::focusWidget(); }
        void tecla(Qt::Key k) { QTest::keyClick(foco(), k); }
        // Unlike a full retype, the field is not cleared: typing starts at its first position over
        // what is already there.
        void digitaData(const QString &digitos)
        {
            QTest::keyClick(foco(), Qt::Key_Home);
            QTest::keyClicks(foco(), digitos);
        }

        std::unique_ptr<TJanelaRelatorio> menu;
        TRelCaixa *janela;
        QStringList mensagens;
        QString titulo;
        QStringList corpo;
        TabelaRelatorio tabela;
    };
};

} // namespace

// The dates are preset to today but disabled while open boxes are chosen. Enter therefore goes
// from radEncerrados straight to chkAnalitico. With ATENDENTE chosen, only his open box at 08:05
// remains, so there is a single table row.
TEST_F(RelCaixaTest, OpensOnOpenBoxesWithTheDaysOffAndEnterSkipsThemToTheUserFilter)
{
    Janela j(*this);
    TRelCaixa *w = j.janela;
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(j.foco(), w->radAbertos());
    EXPECT_TRUE(w->radAbertos()->isChecked());
    // Each pointer is cast to QWidget* so that the braced list has a single element type.
    for (QWidget *data : {static_cast<QWidget *>(w->chkIntervalo()), static_cast<QWidget *>(w->txtDe()),
                          static_cast<QWidget *>(w->txtAte())})
        EXPECT_FALSE(data->isEnabled()) << data->objectName().toStdString();
    EXPECT_EQ(w->txtDe()->text(), hoje);
    EXPECT_EQ(w->txtAte()->text(), hoje);
    EXPECT_EQ(w->cmbUsuario()->currentText(), QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(w->cmbUsuario()->count(), 2);
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblNota"))->text(),
              QStringLiteral("* Este relatório pode ser impresso na impressora térmica (80mm)"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RELATÓRIO DE CAIXA"));

    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->radEncerrados());
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->chkAnalitico());
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->chkUsuario());
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->cmbUsuario());
    j.tecla(Qt::Key_Down);
    EXPECT_EQ(w->cmbUsuario()->currentText(), QStringLiteral("ATENDENTE"));
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->btnGerar());
    j.tecla(Qt::Key_Return);

    EXPECT_TRUE(j.mensagens.isEmpty()) << j.mensagens.join('\n').toStdString();
    EXPECT_EQ(j.titulo, QStringLiteral("RELATÓRIO DE CAIXAS ABERTOS (USUÁRIO: ATENDENTE)"));
    EXPECT_EQ(RelatorioCaixaFixture::caixa(j.corpo).value(0), QStringLiteral("Usuário.....: ATENDENTE<br>"));
    // There is no second box block, because the user filter leaves one box.
    EXPECT_EQ(RelatorioCaixaFixture::caixa(j.corpo, 1), QStringList());
    ASSERT_EQ(j.tabela.linhas.size(), 1);
    EXPECT_EQ(j.tabela.linhas.at(0).at(1).texto, QStringLiteral("ATENDENTE"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(RelCaixaTest, ClosedBoxesEnableTheDaysWhichEnterVisitsAndOpenBoxesUntickThem)
{
    Janela j(*this);
    TRelCaixa *w = j.janela;
    j.tecla(Qt::Key_Return);
    // Space selects the focused radio button, which enables the day controls but leaves the range
    // unticked.
    j.tecla(Qt::Key_Space);
    EXPECT_TRUE(w->radEncerrados()->isChecked());
    EXPECT_TRUE(w->chkIntervalo()->isEnabled());
    EXPECT_TRUE(w->txtDe()->isEnabled());
    EXPECT_FALSE(w->chkIntervalo()->isChecked());
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->chkIntervalo());
    j.tecla(Qt::Key_Space);
    EXPECT_TRUE(w->chkIntervalo()->isChecked());

    // Back to the open boxes: the range is unticked and the days are off again.
    QTest::mouseClick(w->radAbertos(), Qt::LeftButton);
    EXPECT_TRUE(w->radAbertos()->isChecked());
    EXPECT_FALSE(w->chkIntervalo()->isChecked());
    EXPECT_FALSE(w->chkIntervalo()->isEnabled());
    EXPECT_FALSE(w->txtAte()->isEnabled());

    // Closed again: the days come back as they were left (unticked).
    w->radEncerrados()->setFocus();
    // Space selects closed boxes, Return goes to chkIntervalo, Space ticks it again, and the next
    // Return reaches txtDe.
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->txtDe());
    j.digitaData(QStringLiteral("05032024"));
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->txtAte());
    j.digitaData(QStringLiteral("05032024"));
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->chkAnalitico());
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->chkUsuario());
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->cmbUsuario());
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.foco(), w->btnGerar());
    j.tecla(Qt::Key_Return);

    EXPECT_TRUE(j.mensagens.isEmpty()) << j.mensagens.join('\n').toStdString();
    // On 05/03/2024 only the administrator's closed box qualifies. Its total is 100,00 − 40,25 =
    // 59,75, and its two entries are the supply and the withdrawal. The 19:00 supply belongs to
    // the open box and is not counted.
    EXPECT_EQ(j.titulo, QStringLiteral("RELATÓRIO ANALÍTICO DE CAIXAS ENCERRADOS DE 05/03/2024 À 05/03/2024"));
    EXPECT_TRUE(RelatorioCaixaFixture::caixa(j.corpo).contains(QStringLiteral("(+) Total...........: 59,75")));
    EXPECT_EQ(RelatorioCaixaFixture::lancamentos(j.corpo).size(), 2);
    ASSERT_EQ(j.tabela.linhas.size(), 1);
}

TEST_F(RelCaixaTest, NoBoxesOrAnUnreadableDayKeepTheWindowOpenWithTheirMessage)
{
    Janela j(*this);
    TRelCaixa *w = j.janela;
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    // There are no boxes in January 2020, so the report only shows the no-records message and
    // leaves the window open.
    j.digitaData(QStringLiteral("01012020"));
    j.tecla(Qt::Key_Return);
    j.digitaData(QStringLiteral("31012020"));
    QTest::mouseClick(w->btnGerar(), Qt::LeftButton);
    EXPECT_EQ(j.mensagens, QStringList{QStringLiteral("RELATÓRIO | Sem registros para exibir.")});
    EXPECT_TRUE(j.titulo.isEmpty());
    EXPECT_TRUE(w->isVisible());

    w->txtAte()->setFocus();
    // The digits are typed from the start of txtAte without clearing it. The window answers with a
    // DADOS INCORRETOS message and puts focus back on txtAte.
    j.digitaData(QStringLiteral("3102"));
    QTest::mouseClick(w->btnGerar(), Qt::LeftButton);
    ASSERT_EQ(j.mensagens.size(), 2);
    EXPECT_TRUE(j.mensagens.at(1).startsWith(QStringLiteral("DADOS INCORRETOS | "))) << j.mensagens.at(1).toStdString();
    EXPECT_EQ(j.foco(), w->txtAte());
    EXPECT_TRUE(w->isVisible());
}
