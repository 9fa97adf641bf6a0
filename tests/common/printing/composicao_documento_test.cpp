#include "common/printing/composicao_documento.h"
#include "common/printing/impressora.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// A document as the reports write it: the skeleton's style, a heading, a table with a header
// row and `linhas` body rows (cell texts escaped), and a footer with the total.
QStringList documento(int linhas, const std::function<QString(int)> &linha)
{
    QStringList d{QStringLiteral("<html>"), QStringLiteral("  <head>"),
                  QStringLiteral("    <style type=\"text/css\">"),
                  QStringLiteral("    body{ padding:20px; margin:0; font:11px Courier; }"),
                  QStringLiteral("    </style>"), QStringLiteral("  </head>"), QStringLiteral("  <body>"),
                  QStringLiteral("    <h1>RELAT&Oacute;RIO</h1>"),
                  QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\">"), QStringLiteral("      <thead>"),
                  QStringLiteral("        <tr>"), QStringLiteral("          <th align=\"left\">Placa</th>"),
                  QStringLiteral("          <th align=\"center\">Entrada</th>"),
                  QStringLiteral("          <th align=\"right\">Valor pago</th>"), QStringLiteral("        </tr>"),
                  QStringLiteral("      </thead>"), QStringLiteral("      <tbody>")};
    for (int i = 1; i <= linhas; ++i)
        d << linha(i);
    d << QStringLiteral("      </tbody>") << QStringLiteral("      <tfoot>")
      << QStringLiteral("        <tr><td colspan=\"2\">TOTALIZADORES</td><td align=\"right\"><b>Total: 9.999,99</b></td></tr>")
      << QStringLiteral("      </tfoot>") << QStringLiteral("    </table>") << QStringLiteral("  </body>")
      << QStringLiteral("</html>");
    return d;
}

QString cor(int i) { return i % 2 ? QStringLiteral("#ffffff") : QStringLiteral("#f2f2f2"); }

// One row on one line, as the movement report writes them.
QString linhaUnica(int i)
{
    return QStringLiteral("        <tr style=\"background-color:%1\"><td align=\"left\">ABC%2 &lt;b&gt;</td>"
                          "<td align=\"center\">01/11/2026 07:00</td><td align=\"right\">%3,50</td></tr>")
        .arg(cor(i))
        .arg(i, 4, 10, QLatin1Char('0'))
        .arg(i * 7);
}

// One row over several lines, as the shared table writer does it.
QString linhaQuebrada(int i)
{
    return QStringLiteral("        <tr style=\"background-color:%1\">\n          <td align=\"left\">P%2</td>\n"
                          "          <td align=\"center\">x</td>\n          <td align=\"right\">%3</td>\n        </tr>")
        .arg(cor(i))
        .arg(i)
        .arg(i);
}

int tabelas(const QTextDocument &d, int *maiorNumeroDeLinhas)
{
    int n = 0;
    *maiorNumeroDeLinhas = 0;
    for (QTextFrame *f : d.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f)) {
            ++n;
            *maiorNumeroDeLinhas = std::max(*maiorNumeroDeLinhas, t->rows());
        }
    return n;
}

} // namespace

// A long run of plain rows becomes fixed-width lines: each cell padded to its column and
// aligned as it was, its escaped text shown as text, the row's background kept, the footer
// still there; rows in a table of their own stay a table below the threshold and wherever a
// cell holds markup.
TEST(ComposicaoDocumento, ALongRunOfPlainRowsIsSetAsAlignedLinesAndTheRestStaysHtml)
{
    const int longa = ComposicaoDocumento::LinhasMinimas;
    for (const auto &[nome, linha] : {std::pair<const char *, QString (*)(int)>{"one line", linhaUnica},
                                      std::pair<const char *, QString (*)(int)>{"several lines", linhaQuebrada}}) {
        SCOPED_TRACE(nome);
        const auto texto = ComposicaoDocumento::paraTela(documento(longa, linha), 900);
        ASSERT_TRUE(texto);
        const QStringList linhas = texto->toPlainText().split(QLatin1Char('\n'));
        const QString ultima = linha == linhaUnica ? QStringLiteral("ABC%1 <b>").arg(longa, 4, 10, QLatin1Char('0'))
                                                   : QStringLiteral("P%1 ").arg(longa);
        const qsizetype cabecalho = linhas.indexOf(QRegularExpression(QStringLiteral("^Placa +Entrada +Valor pago$")));
        ASSERT_GE(cabecalho, 0) << texto->toPlainText().left(400).toStdString();
        const QStringList corpo = linhas.mid(cabecalho + 1, longa);
        ASSERT_EQ(corpo.size(), longa);
        EXPECT_TRUE(corpo.last().startsWith(ultima)) << corpo.last().toStdString();
        // Right-aligned amounts end where the header's "Valor pago" ends.
        for (const QString &l : corpo)
            ASSERT_EQ(l.size(), linhas.at(cabecalho).size()) << l.toStdString();
        EXPECT_TRUE(texto->toPlainText().contains(QStringLiteral("Total: 9.999,99")));
        int maior = 0;
        EXPECT_EQ(tabelas(*texto, &maior), 1) << "only the footer is a table";
        const QTextBlock segunda = texto->findBlockByNumber(texto->find(corpo.at(1)).blockNumber());
        EXPECT_EQ(segunda.blockFormat().background().color(), QColor(QStringLiteral("#f2f2f2")));
    }

    int maior = 0;
    const auto curta = ComposicaoDocumento::paraTela(documento(longa - 1, linhaUnica), 900);
    EXPECT_EQ(tabelas(*curta, &maior), 1);
    EXPECT_EQ(maior, longa - 1 + 2) << "header, rows and footer in the one table";

    const auto marcada = ComposicaoDocumento::paraTela(documento(longa + 10, [](int i) {
                                                            return i == 150 ? QStringLiteral(
                                                                       "<tr style=\"background-color:#ffffff\"><td align=\"left\"><b>X</b></td>"
                                                                       "<td align=\"center\">x</td><td align=\"right\">1</td></tr>")
                                                                            : linhaUnica(i);
                                                        }),
                                                        900);
    EXPECT_EQ(tabelas(*marcada, &maior), 1);
    EXPECT_EQ(maior, longa + 10 + 2) << "a run cut by markup is short on both sides";
}

TEST(ComposicaoDocumento, TheProgressIsToldAndMayGiveTheWorkUp)
{
    const int linhas = 2500;
    QList<qsizetype> vistas;
    const auto ate = [&](qsizetype limite) {
        return [&, limite](qsizetype feitas, qsizetype total) {
            EXPECT_EQ(total, linhas);
            vistas << feitas;
            return feitas < limite;
        };
    };
    EXPECT_TRUE(ComposicaoDocumento::paraTela(documento(linhas, linhaUnica), 900, ate(linhas + 1)));
    EXPECT_EQ(vistas, QList<qsizetype>({1000, 2000, 2500}));
    vistas.clear();
    EXPECT_FALSE(ComposicaoDocumento::paraTela(documento(linhas, linhaUnica), 900, ate(1000)));
    EXPECT_EQ(vistas, QList<qsizetype>({1000}));
}

// Laid out on the printing layer's pages, the document is paginated already (printing it
// needs no copy of it), and every page the rows go on to starts with their header line again.
TEST(ComposicaoDocumento, PrintedPagesEachStartWithTheHeaderAndHoldEveryRowOnce)
{
    const int linhas = ComposicaoDocumento::LinhasMinimas * 2;
    const auto texto = ComposicaoDocumento::paraPaginas(documento(linhas, linhaUnica));
    ASSERT_TRUE(texto);
    EXPECT_GT(texto->pageSize().height(), 0);
    EXPECT_LT(texto->pageSize().height(), 100000);
    ASSERT_GT(texto->pageCount(), 3);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("r.pdf"));
    QString erro;
    ASSERT_TRUE(Impressora::gravaDocumentoPdf(pdf, QStringLiteral("R"), *texto, &erro)) << erro.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QStringList paginas = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), texto->pageCount());
    static const QRegularExpression cabecalho(QStringLiteral("^\\s*Placa +Entrada +Valor pago\\s*$"), QRegularExpression::MultilineOption);
    static const QRegularExpression linha(QStringLiteral("ABC(\\d{4}) <b>"));
    QList<int> vistas;
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        const QString &pagina = paginas.at(p);
        QRegularExpressionMatchIterator i = linha.globalMatch(pagina);
        if (!i.hasNext())
            continue;
        const qsizetype primeiraLinha = i.peekNext().capturedStart();
        const QRegularExpressionMatch topo = cabecalho.match(pagina);
        EXPECT_TRUE(topo.hasMatch() && topo.capturedStart() < primeiraLinha) << "page " << p + 1;
        while (i.hasNext())
            vistas << i.next().captured(1).toInt();
    }
    QList<int> todas;
    for (int n = 1; n <= linhas; ++n)
        todas << n;
    EXPECT_EQ(vistas, todas);
}
