#include "desk/app/relatorios_menu.h"
#include "desk/app/system_menu.h"
#include "desk/reports/rel_movimento.h"
#include "desk/reports/rel_ocorrencias.h"
#include "desk/reports/t_visualizador.h"
#include "desk/reports/visao_documento.h"
#include "common/widgets/tv_edit.h"
#include "tests/desk/app/janela_atendimento_fixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

namespace {

// Two hundred stays entered on 01/03/2024, enough for several printed pages; the last one
// entered, ZZZ9999, paid 11,50 and the others 2,00 each.
class RelatorioMenuTest : public JanelaAtendimentoTest
{
protected:
    void preparaBanco() override
    {
        executa("UPDATE configuracoes SET RazaoSocial='ESTACIONAMENTO CENTRAL'");
        for (int i = 1; i < 200; ++i)
            executa("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Placa, Entrada, Saida, Tempo, ValorPago) "
                    "VALUES (?, 1, ?, ?, ?, '00:10:00', 2.00)",
                    {i, QStringLiteral("AAA%1").arg(i, 4, 10, QLatin1Char('0')),
                     QStringLiteral("2024-03-01 %1:%2:00").arg(8 + i / 60).arg(i % 60, 2, 10, QLatin1Char('0')),
                     QStringLiteral("2024-03-01 %1:%2:00").arg(9 + i / 60).arg(i % 60, 2, 10, QLatin1Char('0'))});
        executa("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Placa, Entrada, Saida, Tempo, ValorPago) "
                "VALUES (200, 1, 'ZZZ9999', '2024-03-01 23:00:00', '2024-03-01 23:30:00', '00:30:00', 11.50)");
        if (comPermissao)
            executa("UPDATE usuarios SET PermissaoRelatorioMovimentacao='Y' WHERE Usuario='ATENDENTE'");
    }

    // Opens "10 - MOVIMENTAÇÃO (ANALÍTICO)" by keys: Ctrl+Enter, Down to it, Enter.
    void abreMovimentacao()
    {
        const int entrada = 10;
        QTest::keyClick(janela->txtPlaca(), Qt::Key_Return, Qt::ControlModifier);
        ASSERT_TRUE(janela->menuAberto());
        for (int i = 1; i < entrada; ++i)
            QTest::keyClick(janela->lstMenu(), Qt::Key_Down);
        ASSERT_EQ(janela->lstMenu()->currentItem()->text(), "10 - MOVIMENTAÇÃO (ANALÍTICO)");
        QTest::keyClick(janela->lstMenu(), Qt::Key_Return);
    }

    bool comPermissao = true;
};

class RelatorioMenuSemPermissaoTest : public RelatorioMenuTest
{
protected:
    void SetUp() override
    {
        comPermissao = false;
        RelatorioMenuTest::SetUp();
    }
};

// Runs `passo` on the window of type T as soon as it shows (the windows are
// shown with exec(), so the test acts from inside their loops); gives up after 30 s, closing
// every dialog still open, so that a fault fails the test instead of hanging it.
template <typename T>
void quandoAbrir(std::function<void(T *)> passo, QStringList *problemas)
{
    auto *espera = new QTimer;
    auto *inicio = new QElapsedTimer;
    inicio->start();
    QObject::connect(espera, &QTimer::timeout, [=] {
        T *janela = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
                janela = t;
        }
        if (janela) {
            espera->stop();
            espera->deleteLater();
            delete inicio;
            passo(janela);
        } else if (inicio->elapsed() > 30000) {
            *problemas << QStringLiteral("%1 never opened").arg(T::staticMetaObject.className());
            espera->stop();
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *dialogo = qobject_cast<QDialog *>(w); dialogo && dialogo->isVisible())
                    dialogo->reject();
            }
        }
    });
    espera->start(20);
}

QByteArray leArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return arquivo.readAll();
}

} // namespace

TEST_F(RelatorioMenuSemPermissaoTest, TheMovementReportIsRefusedWithoutThePermission)
{
    int abertas = 0;
    janela->ambiente().abreJanelaMenu = [&abertas](int) { return ++abertas > 0; };
    abreMovimentacao();
    EXPECT_EQ(abertas, 0);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, "PERMISSÃO");
    EXPECT_EQ(mostradas[0].texto, "Você não possui permissão para acessar o relatório de movimentação.");
}

TEST_F(RelatorioMenuTest, TheMovementReportFromTheMenuIsPrintedAndSavedAsHtmlAndSpreadsheet)
{
    QTemporaryDir destino;
    QString aberta;
    janela->ambiente().abreJanelaMenu = [&](int entrada) {
        std::unique_ptr<TJanelaRelatorio> relatorio = JanelaRelatorioDoMenu(entrada, conexao.database(), janela.get());
        if (!relatorio)
            return false;
        aberta = relatorio->windowTitle();
        relatorio->exec();
        return true;
    };

    QStringList dialogos;
    QStringList problemas;
    bool viuVisualizador = false;
    // In the viewer: print, save as HTML and as a spreadsheet (names typed without extension),
    // then Esc.
    const auto noVisualizador = [&](T_Visualizador *visualizador) {
        viuVisualizador = true;
        QStringList nomes{destino.filePath("movimento"), destino.filePath("movimento")};
        visualizador->ambiente().escolheArquivo = [&](const QString &titulo, const QString &filtro) {
            dialogos << titulo + " | " + filtro;
            return nomes.takeFirst();
        };
        visualizador->ambiente().mensagem = [&](int, const QString &titulo, const QString &texto) {
            problemas << titulo + ": " + texto;
        };
        QTest::mouseClick(visualizador->btnImprimir(), Qt::LeftButton);
        QTest::mouseClick(visualizador->btnSalvar(), Qt::LeftButton);
        QTest::mouseClick(visualizador->btnSalvarPlanilha(), Qt::LeftButton);
        QTest::keyClick(visualizador->visao(), Qt::Key_Escape);
    };
    // In the filter window: the range of 01/03/2024 by keys, then Enter on "&Gerar".
    const auto naJanela = [&](TRelMovimento *filtro) {
        QTest::keyClick(filtro->cmbReferencia(), Qt::Key_Return);
        QTest::keyClick(filtro->chkIntervalo(), Qt::Key_Space);
        QTest::keyClick(filtro->chkIntervalo(), Qt::Key_Return);
        for (QLineEdit *data : {filtro->txtDe(), filtro->txtAte()}) {
            QTest::keyClick(data, Qt::Key_Home);
            QTest::keyClicks(data, "01032024");
        }
        quandoAbrir<T_Visualizador>(noVisualizador, &problemas);
        QTest::keyClick(filtro->btnGerar(), Qt::Key_Return);
        if (filtro->isVisible()) {
            problemas << "filter window still open";
            filtro->reject();
        }
    };
    quandoAbrir<TRelMovimento>(naJanela, &problemas);
    abreMovimentacao();

    EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
    EXPECT_TRUE(mostradas.empty());
    EXPECT_EQ(aberta, "RELATÓRIO DE MOVIMENTAÇÃO");
    ASSERT_TRUE(viuVisualizador);
    EXPECT_EQ(dialogos, QStringList({"Salvar relatório | Arquivos HTML (*.html)", "Salvar relatório | Planilhas (*.xlsx)"}));

    // Printed to the folder: every page, down to the last stay and the total.
    const QStringList pdfs = impressos.arquivos("*.pdf");
    ASSERT_EQ(pdfs.size(), 1);
    const QString texto = ::executa("pdftotext", {"-layout", impressos.arquivo(pdfs[0]), "-"});
    EXPECT_TRUE(texto.contains("ZZZ9999")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Total: 409,50"));
    EXPECT_GT(texto.count(QLatin1Char('\f')), 2); // several pages of readable text, not one of specks

    // The HTML: Latin-1 as it declares, the accented title intact.
    const QByteArray html = leArquivo(destino.filePath("movimento.html"));
    EXPECT_TRUE(html.startsWith("<html>\r\n  <head>\r\n"));
    EXPECT_TRUE(html.contains("charset=iso-8859-1"));
    EXPECT_TRUE(html.contains(QStringLiteral("    <title>TORVANE - RELATÓRIO DE ENTRADAS DE 01/03/2024 À 01/03/2024"
                                             "</title>\r\n")
                                  .toLatin1()));
    EXPECT_FALSE(html.contains(QStringLiteral("RELATÓRIO").toUtf8()));
    EXPECT_TRUE(html.contains("ZZZ9999 - </td>"));

    // The spreadsheet: money cells are numbers, the total row holds the total.
    int codigo = -1;
    const QString folha = ::executa("unzip", {"-p", destino.filePath("movimento.xlsx"), "xl/worksheets/sheet1.xml"}, &codigo);
    ASSERT_EQ(codigo, 0);
    static const QRegularExpression numero(QStringLiteral(R"(<c r="[A-Z]+\d+"(?: s="\d+")?><v>11\.5</v></c>)"));
    EXPECT_TRUE(numero.match(folha).hasMatch()) << folha.left(3000).toStdString();
    static const QRegularExpression linhaTotal(QStringLiteral(R"(<row [^>]*>((?:(?!</row>).)*<t>Total</t>(?:(?!</row>).)*)</row>)"));
    const QRegularExpressionMatch total = linhaTotal.match(folha);
    ASSERT_TRUE(total.hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(<c r="B\d+"(?: s="\d+")?><v>409\.5</v></c>)"))
                    .match(total.captured(1))
                    .hasMatch())
        << total.captured(1).toStdString();
}

// The desk keeps each report window for the run: opened again, the movement report has the
// filters the operator left, its dates back to today.
TEST_F(RelatorioMenuTest, AReportOpenedAgainKeepsItsFiltersWithTodaysDates)
{
    // Made as the desk makes it, before any connection: the connection is asked for when a
    // window is first opened.
    bool pediuConexao = false;
    JanelasRelatorioMenu relatorios(
        [&] {
            pediuConexao = true;
            return conexao.database();
        },
        janela.get());
    EXPECT_FALSE(pediuConexao);
    // An entry without a report opens no connection (the reports' may be on another server).
    EXPECT_EQ(relatorios.janela(SystemMenu::Mensalistas), nullptr);
    EXPECT_FALSE(pediuConexao);
    janela->ambiente().abreJanelaMenu = [&](int entrada) {
        TJanelaRelatorio *relatorio = relatorios.janela(entrada);
        if (!relatorio)
            return false;
        relatorio->exec();
        return true;
    };
    EXPECT_EQ(relatorios.janela(SystemMenu::Movimentacao), relatorios.janela(SystemMenu::Movimentacao));
    EXPECT_EQ(relatorios.janela(SystemMenu::Mensalistas), nullptr);
    EXPECT_NE(qobject_cast<TRelOcorrencias *>(relatorios.janela(SystemMenu::Ocorrencias)), nullptr);

    QStringList problemas;
    QString datas;
    const auto preenche = [&](TRelMovimento *filtro) {
        QTest::keyClick(filtro->cmbReferencia(), Qt::Key_Down);
        QTest::keyClick(filtro->cmbReferencia(), Qt::Key_Return);
        QTest::keyClick(filtro->chkIntervalo(), Qt::Key_Space);
        QTest::keyClick(filtro->txtDe(), Qt::Key_Home);
        QTest::keyClicks(filtro->txtDe(), "01032024");
        QTest::keyClicks(filtro->txtPlaca(), "ZZZ");
        QTest::keyClick(filtro, Qt::Key_Escape);
    };
    quandoAbrir<TRelMovimento>(preenche, &problemas);
    abreMovimentacao();
    // Back at the desk, as the window manager would bring it back.
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    const auto confere = [&](TRelMovimento *filtro) {
        EXPECT_EQ(filtro->cmbReferencia()->currentIndex(), 1);
        EXPECT_TRUE(filtro->chkIntervalo()->isChecked());
        EXPECT_EQ(filtro->txtPlaca()->text(), "ZZZ");
        datas = filtro->txtDe()->text() + ' ' + filtro->txtAte()->text();
        QTest::keyClick(filtro, Qt::Key_Escape);
    };
    quandoAbrir<TRelMovimento>(confere, &problemas);
    abreMovimentacao();

    EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(datas, hoje + ' ' + hoje);
}
