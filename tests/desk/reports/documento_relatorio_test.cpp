/*
 * Exercises the report output end to end. It checks the HTML skeleton built around a body with the
 * title and company escaped, and the Latin-1 bytes that a saved document becomes. It reads an
 * .xlsx back through the external unzip tool to check typed cells, and compares file modes of new
 * and replaced outputs. It also drives the viewer's save, replace-prompt, print and Esc paths
 * through hooks that stand in for dialogs. The last test follows the shared progress window while
 * a long table is laid out and cancels it with Esc.
 */
#include "common/widgets/progresso.h"
#include "desk/reports/arquivo_relatorio.h"
#include "desk/reports/documento_relatorio.h"
#include "desk/reports/planilha_relatorio.h"
#include "desk/reports/t_visualizador.h"
#include "desk/reports/visao_documento.h"
#include "desk/reports/tabela_relatorio.h"
#include "tests/support/impressao_teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// as empty.
QByteArray leArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// One member of a zip archive (an .xlsx), as unzip reads it.
QString membroZip(const QString &arquivo, const QString &membro)
{
    // unzip -p writes the member to standard output; after up to 30 seconds whatever was written
    // is taken. A missing tool or member yields an empty string, which the callers check.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, membro});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

TEST(DocumentoRelatorio, TheSkeletonWrapsTheBodyAndEscapesTheTitle)
{
    // The skeleton is 16 lines with the body spliced in at index 13. The title gets the "TORVANE -
    // " prefix and its angle brackets escaped, and the declared charset is iso-8859-1, matching
    // the bytes written on save.
    const QStringList linhas = DocumentoRelatorio::CarregarHTML(QStringLiteral("CAIXA <1>"), {QStringLiteral("    <p>x</p>")});
    ASSERT_EQ(linhas.size(), 16);
    EXPECT_EQ(linhas[0], QStringLiteral("<html>"));
    EXPECT_EQ(linhas[2], QStringLiteral("    <title>TORVANE - CAIXA &lt;1&gt;</title>"));
    EXPECT_EQ(linhas[3],
              QStringLiteral("    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"));
    EXPECT_EQ(linhas[6], QStringLiteral("    body{ padding:20px; margin:0; font:11px Courier; }"));
    EXPECT_EQ(linhas[12], QStringLiteral("  <body>"));
    EXPECT_EQ(linhas[13], QStringLiteral("    <p>x</p>"));
    EXPECT_EQ(linhas[15], QStringLiteral("</html>"));

    // The company name is escaped too, so "<!--" and "&" cannot open a comment or an entity in the
    // header.
    EmpresaRelatorio empresa{QStringLiteral("<!-- ESTAC & CIA"), QStringLiteral("12.345.678/0001-90"), QString()};
    const QStringList cabecalho = DocumentoRelatorio::cabecalho(QStringLiteral("TÍTULO"), empresa);
    EXPECT_EQ(cabecalho[1], QStringLiteral("    <h3 style=\"text-align:center;margin:0;padding:0\">&lt;!-- ESTAC &amp; CIA</h3>"));
    EXPECT_EQ(cabecalho[2], QStringLiteral("    <h4 style=\"text-align:center;margin:0 0 30px 0;padding:0\">CPF/CNPJ: "
                                           "12.345.678/0001-90&nbsp;</h4>"));
    // Row colours alternate: odd rows white, even rows light grey.
    EXPECT_EQ(DocumentoRelatorio::corLinha(1), QStringLiteral("#ffffff"));
    EXPECT_EQ(DocumentoRelatorio::corLinha(2), QStringLiteral("#f2f2f2"));
    // Money uses a dot for thousands and a comma for cents: 1234 units and 5 cents give
    // "1.234,05".
    EXPECT_EQ(DocumentoRelatorio::dinheiro(Money::fromUnitsAndCents(1234, 5)), QStringLiteral("1.234,05"));
}

TEST(DocumentoRelatorio, SavedBytesAreLatin1WithReferencesAndTheNameGetsItsExtension)
{
    // Characters inside Latin-1 become single bytes (ç as E7, ã as E3). Others become decimal
    // references per code point: € gives &#8364; and the car, a surrogate pair in UTF-16, gives
    // one reference &#128663;. Every line ends in CRLF.
    EXPECT_EQ(DocumentoRelatorio::bytes({QStringLiteral("Ação €"), QString::fromUtf8("🚗")}),
              QByteArray("A\xe7\xe3o &#8364;\r\n&#128663;\r\n"));
    struct Caso
    {
        const char *digitado;
        const char *gravado;
    };
    // ".html" is added unless the name already ends in lowercase ".html", so "mes.HTML" and
    // "mes.htm" both get it appended.
    for (const Caso &c : {Caso{"mes", "mes.html"}, Caso{"mes.html", "mes.html"}, Caso{"mes.HTML", "mes.HTML.html"},
                          Caso{"mes.htm", "mes.htm.html"}})
        EXPECT_EQ(DocumentoRelatorio::nomeHtml(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.gravado));
}

// The plate text starts with "<b>" to show that cell text is stored escaped, not as markup.
TEST(PlanilhaRelatorio, CellsAreTypedAndTheTotalsFollowTheRows)
{
    QTemporaryDir pasta;
    TabelaRelatorio tabela;
    tabela.titulo = QStringLiteral("RELATÓRIO DE SAÍDAS DE 01/03/2026 À 31/03/2026");
    tabela.colunas = {QStringLiteral("Placa"), QStringLiteral("Saída"), QStringLiteral("Valor pago")};
    tabela.linhas.append({CelulaRelatorio::deTexto(QStringLiteral("<b>ABC1234")),
                          CelulaRelatorio::deDataHora(QDateTime(QDate(2026, 3, 2), QTime(0, 0))),
                          CelulaRelatorio::deDinheiro(Money::fromUnitsAndCents(1234, 50))});
    tabela.resumo.append({QStringLiteral("Total"), CelulaRelatorio::deDinheiro(Money::fromUnitsAndCents(1234, 50))});
    const QString caminho = pasta.filePath(QStringLiteral("saidas.xlsx"));
    QString erro;
    ASSERT_TRUE(PlanilhaRelatorio::grava(caminho, tabela, &erro)) << erro.toStdString();
    const QString folha = membroZip(caminho, QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_FALSE(folha.isEmpty());
    // Row 4 is the record: the plate a text, the money a number (no t= attribute), the moment a
    // serial date (2026-03-02 is day 46083).
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"C4\" s=\""))) << folha.toStdString();
    // Money 1234,50 is written as the number 1234.5, with the trailing zero dropped, in row 4 and
    // again as the total in B6.
    EXPECT_TRUE(folha.contains(QRegularExpression(QStringLiteral("<c r=\"C4\" s=\"\\d+\"><v>1234.5</v></c>"))))
        << folha.toStdString();
    EXPECT_TRUE(folha.contains(QRegularExpression(QStringLiteral("<c r=\"B4\" s=\"\\d+\"><v>46083</v></c>"))))
        << folha.toStdString();
    EXPECT_TRUE(folha.contains(QRegularExpression(QStringLiteral("<c r=\"B6\" s=\"\\d+\"><v>1234.5</v></c>"))))
        << folha.toStdString();
    // The escaped text may sit in the shared strings or inline in the sheet, so both are searched
    // together.
    const QString textos = membroZip(caminho, QStringLiteral("xl/sharedStrings.xml")) + folha;
    EXPECT_TRUE(textos.contains(QStringLiteral("&lt;b&gt;ABC1234"))) << textos.toStdString();

    // A folder that cannot be written is said, and no file appears.
    EXPECT_FALSE(PlanilhaRelatorio::grava(pasta.filePath(QStringLiteral("falta/x.xlsx")), tabela, &erro));
    EXPECT_FALSE(erro.isEmpty());
}

TEST(PlanilhaRelatorio, AWorkbookGetsTheFileModeOfTheHtmlBesideIt)
{
    // Someone else reading the saved reports (the accountant's share) reads the workbooks too:
    // a new one as readable as a new HTML, a replaced one keeping the mode it had.
    QTemporaryDir pasta;
    TabelaRelatorio tabela;
    tabela.titulo = QStringLiteral("RELATÓRIO");
    tabela.colunas = {QStringLiteral("Valor")};
    tabela.linhas.append({CelulaRelatorio::deDinheiro(Money::fromUnitsAndCents(7, 25))});
    QString erro;
    // Saves by extension, HTML through ArquivoRelatorio and anything else as a workbook, then
    // returns the mode the file ended with.
    const auto grava = [&](const QString &nome) {
        const QString caminho = pasta.filePath(nome);
        const bool gravado = nome.endsWith(QLatin1String(".html"))
                                 ? ArquivoRelatorio::gravaHtml(caminho, {QStringLiteral("<html>")}, &erro)
                                 : PlanilhaRelatorio::grava(caminho, tabela, &erro);
        EXPECT_TRUE(gravado) << erro.toStdString();
        return QFileInfo(caminho).permissions();
    };
    // Both new files come out with the same mode, whatever the process's umask makes of a new
    // HTML.
    EXPECT_EQ(grava(QStringLiteral("novo.xlsx")), grava(QStringLiteral("novo.html")));

    // Each old file is created empty with this narrower mode first, so replacing it must keep that
    // mode rather than apply a fresh one.
    const QFileDevice::Permissions restritas = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                             | QFileDevice::WriteUser | QFileDevice::ReadGroup;
    for (const QString &nome : {QStringLiteral("antigo.xlsx"), QStringLiteral("antigo.html")}) {
        QFile antigo(pasta.filePath(nome));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.close();
        ASSERT_TRUE(antigo.setPermissions(restritas));
    }
    EXPECT_EQ(grava(QStringLiteral("antigo.xlsx")), restritas);
    EXPECT_EQ(grava(QStringLiteral("antigo.html")), restritas);
}

TEST(T_Visualizador, SavesTheKeptDocumentAsksBeforeReplacingAndPrintsEveryPage)
{
    QTemporaryDir pasta;
    // Four hundred paragraphs make a document long enough to need more than one printed page.
    T_Visualizador visualizador;
    QStringList corpo;
    for (int i = 1; i <= 400; ++i)
        corpo << QStringLiteral("    <p>LINHA %1</p>").arg(i);
    visualizador.CarregarHTML(QStringLiteral("MOVIMENTAÇÃO"), corpo);
    int perguntas = 0;
    // The prompt hook counts its calls and returns resposta. Starting at 7 it acts as "no"; set to
    // 6 below it acts as "yes".
    int resposta = 7;
    // The chooser returns a name without extension, so the file saved is relatorio.html.
    visualizador.ambiente().escolheArquivo = [&](const QString &, const QString &) {
        return pasta.filePath(QStringLiteral("relatorio"));
    };
    visualizador.ambiente().pergunta = [&](const QString &, const QString &) {
        ++perguntas;
        return resposta;
    };
    // Any message box during this test counts as a failure.
    visualizador.ambiente().mensagem = [](int, const QString &t, const QString &texto) {
        ADD_FAILURE() << t.toStdString() << ": " << texto.toStdString();
    };
    const QString salvo = pasta.filePath(QStringLiteral("relatorio.html"));

    // The file does not exist yet, so nothing is asked, and the bytes written equal
    // DocumentoRelatorio::bytes of the kept document, with the title in Latin-1.
    QTest::mouseClick(visualizador.btnSalvar(), Qt::LeftButton);
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(leArquivo(salvo), DocumentoRelatorio::bytes(visualizador.documento()));
    EXPECT_TRUE(leArquivo(salvo).contains("MOVIMENTA\xc7\xc3O"));

    // The name exists now: "no" keeps the file, "yes" replaces it.
    QFile::resize(salvo, 3);
    QTest::mouseClick(visualizador.btnSalvar(), Qt::LeftButton);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(leArquivo(salvo).size(), 3);
    resposta = 6;
    QTest::mouseClick(visualizador.btnSalvar(), Qt::LeftButton);
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(leArquivo(salvo), DocumentoRelatorio::bytes(visualizador.documento()));

    // PastaImpressao collects printed output as PDF files, read back with pdftotext. That tool
    // separates pages with form feeds, so more than one means several pages.
    PastaImpressao impressos;
    QTest::mouseClick(visualizador.btnImprimir(), Qt::LeftButton);
    const QStringList pdfs = impressos.arquivos(QStringLiteral("*.pdf"));
    ASSERT_EQ(pdfs.size(), 1);
    const QString texto = executa(QStringLiteral("pdftotext"), {impressos.arquivo(pdfs.first()), QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QStringLiteral("LINHA 1\n"))) << texto.left(200).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("LINHA 400"))) << texto.right(200).toStdString();
    EXPECT_GT(texto.count(QLatin1Char('\f')), 1); // more than one page

    // Esc closes the window.
    visualizador.show();
    QTest::keyClick(visualizador.visao(), Qt::Key_Escape);
    EXPECT_FALSE(visualizador.isVisible());
}

// A long report is laid out with the progress window following its rows and the desk's events
// flowing; Esc on that window gives the layout up, and the viewer has nothing to show.
TEST(T_Visualizador, ALongDocumentMovesTheProgressBarAndEscGivesItUp)
{
    // Builds a table of the given number of rows, each coloured by corLinha and holding plate P<n>
    // and value <n>,00.
    const auto corpo = [](int linhas) {
        QStringList c{QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><thead><tr>"
                                     "<th align=\"left\">Placa</th><th align=\"right\">Valor pago</th></tr></thead><tbody>")};
        for (int i = 1; i <= linhas; ++i)
            c << QStringLiteral("<tr style=\"background-color:%1\"><td align=\"left\">P%2</td><td align=\"right\">%2,00</td></tr>")
                     .arg(DocumentoRelatorio::corLinha(i))
                     .arg(i);
        c << QStringLiteral("</tbody></table>");
        return c;
    };
    // The progress window is shared, so every value its bar takes is recorded from here.
    T_Progresso *progresso = T_Progresso::instancia();
    QList<int> valores;
    QMetaObject::Connection acompanha = QObject::connect(progresso->barra(), &QProgressBar::valueChanged,
                                                         [&](int v) { valores << v; });

    T_Visualizador completo;
    ASSERT_TRUE(completo.CarregarHTML(QStringLiteral("MOVIMENTAÇÃO"), corpo(3500)));
    // With 3500 rows the bar moves every 1000 rows and once more at the end, then the window
    // hides.
    valores.removeAll(0); // the bar's start, told or not depending on where it stood
    EXPECT_EQ(valores, QList<int>({1000, 2000, 3000, 3500}));
    EXPECT_FALSE(progresso->isVisible());
    EXPECT_TRUE(completo.visao()->documento()->toPlainText().contains(QStringLiteral("P3500")));

    valores.clear();
    bool tocou = false;
    // A zero-delay timer fires only when the layout lets events run. It then sees the progress
    // window shown and presses Esc on it.
    QTimer::singleShot(0, [&] {
        tocou = progresso->isVisible();
        QTest::keyClick(progresso, Qt::Key_Escape);
    });
    T_Visualizador desistido;
    // Given up, CarregarHTML returns false after the first step of 1000 rows, and the viewer is
    // left without even the first row.
    EXPECT_FALSE(desistido.CarregarHTML(QStringLiteral("MOVIMENTAÇÃO"), corpo(3500)));
    EXPECT_TRUE(tocou);
    EXPECT_EQ(valores.last(), 1000);
    EXPECT_FALSE(progresso->isVisible());
    EXPECT_FALSE(desistido.visao()->documento()->toPlainText().contains(QStringLiteral("P1")));
    // The connection captures locals of this test, so it is cut before they go out of scope.
    QObject::disconnect(acompanha);
}
