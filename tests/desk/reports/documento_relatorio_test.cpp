#include "desk/reports/documento_relatorio.h"
#include "desk/reports/planilha_relatorio.h"
#include "desk/reports/t_visualizador.h"
#include "desk/reports/visao_documento.h"
#include "desk/reports/tabela_relatorio.h"
#include "tests/support/impressao_teste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

QByteArray leArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// One member of a zip archive (an .xlsx), as unzip reads it.
QString membroZip(const QString &arquivo, const QString &membro)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, membro});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

TEST(DocumentoRelatorio, TheSkeletonWrapsTheBodyAndEscapesTheTitle)
{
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

    EmpresaRelatorio empresa{QStringLiteral("<!-- ESTAC & CIA"), QStringLiteral("12.345.678/0001-90"), QString()};
    const QStringList cabecalho = DocumentoRelatorio::cabecalho(QStringLiteral("TÍTULO"), empresa);
    EXPECT_EQ(cabecalho[1], QStringLiteral("    <h3 style=\"text-align:center;margin:0;padding:0\">&lt;!-- ESTAC &amp; CIA</h3>"));
    EXPECT_EQ(cabecalho[2], QStringLiteral("    <h4 style=\"text-align:center;margin:0 0 30px 0;padding:0\">CPF/CNPJ: "
                                           "12.345.678/0001-90&nbsp;</h4>"));
    EXPECT_EQ(DocumentoRelatorio::corLinha(1), QStringLiteral("#ffffff"));
    EXPECT_EQ(DocumentoRelatorio::corLinha(2), QStringLiteral("#f2f2f2"));
    EXPECT_EQ(DocumentoRelatorio::dinheiro(Money::fromUnitsAndCents(1234, 5)), QStringLiteral("1.234,05"));
}

TEST(DocumentoRelatorio, SavedBytesAreLatin1WithReferencesAndTheNameGetsItsExtension)
{
    EXPECT_EQ(DocumentoRelatorio::bytes({QStringLiteral("Ação €"), QString::fromUtf8("🚗")}),
              QByteArray("A\xe7\xe3o &#8364;\r\n&#128663;\r\n"));
    struct Caso
    {
        const char *digitado;
        const char *gravado;
    };
    for (const Caso &c : {Caso{"mes", "mes.html"}, Caso{"mes.html", "mes.html"}, Caso{"mes.HTML", "mes.HTML.html"},
                          Caso{"mes.htm", "mes.htm.html"}})
        EXPECT_EQ(DocumentoRelatorio::nomeHtml(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.gravado));
}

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
    EXPECT_TRUE(folha.contains(QRegularExpression(QStringLiteral("<c r=\"C4\" s=\"\\d+\"><v>1234.5</v></c>"))))
        << folha.toStdString();
    EXPECT_TRUE(folha.contains(QRegularExpression(QStringLiteral("<c r=\"B4\" s=\"\\d+\"><v>46083</v></c>"))))
        << folha.toStdString();
    EXPECT_TRUE(folha.contains(QRegularExpression(QStringLiteral("<c r=\"B6\" s=\"\\d+\"><v>1234.5</v></c>"))))
        << folha.toStdString();
    const QString textos = membroZip(caminho, QStringLiteral("xl/sharedStrings.xml")) + folha;
    EXPECT_TRUE(textos.contains(QStringLiteral("&lt;b&gt;ABC1234"))) << textos.toStdString();

    // A folder that cannot be written is said, and no file appears.
    EXPECT_FALSE(PlanilhaRelatorio::grava(pasta.filePath(QStringLiteral("falta/x.xlsx")), tabela, &erro));
    EXPECT_FALSE(erro.isEmpty());
}

TEST(T_Visualizador, SavesTheKeptDocumentAsksBeforeReplacingAndPrintsEveryPage)
{
    QTemporaryDir pasta;
    T_Visualizador visualizador;
    QStringList corpo;
    for (int i = 1; i <= 400; ++i)
        corpo << QStringLiteral("    <p>LINHA %1</p>").arg(i);
    visualizador.CarregarHTML(QStringLiteral("MOVIMENTAÇÃO"), corpo);
    int perguntas = 0;
    int resposta = 7;
    visualizador.ambiente().escolheArquivo = [&](const QString &, const QString &) {
        return pasta.filePath(QStringLiteral("relatorio"));
    };
    visualizador.ambiente().pergunta = [&](const QString &, const QString &) {
        ++perguntas;
        return resposta;
    };
    visualizador.ambiente().mensagem = [](int, const QString &t, const QString &texto) {
        ADD_FAILURE() << t.toStdString() << ": " << texto.toStdString();
    };
    const QString salvo = pasta.filePath(QStringLiteral("relatorio.html"));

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
