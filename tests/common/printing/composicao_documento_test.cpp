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

QStringList cabeca()
{
    return {QStringLiteral("<html>"), QStringLiteral("  <head>"), QStringLiteral("    <style type=\"text/css\">"),
            QStringLiteral("    body{ padding:20px; margin:0; font:11px Courier; }"), QStringLiteral("    </style>"),
            QStringLiteral("  </head>"), QStringLiteral("  <body>"), QStringLiteral("    <h1>RELAT&Oacute;RIO</h1>")};
}

// A table with a header row, rows `de` to `ate` and a footer with the total.
QStringList tabela(int de, int ate, const std::function<QString(int)> &linha)
{
    QStringList d{QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\">"), QStringLiteral("      <thead>"),
                  QStringLiteral("        <tr>"), QStringLiteral("          <th align=\"left\">Placa</th>"),
                  QStringLiteral("          <th align=\"center\">Entrada</th>"),
                  QStringLiteral("          <th align=\"right\">Valor pago</th>"), QStringLiteral("        </tr>"),
                  QStringLiteral("      </thead>"), QStringLiteral("      <tbody>")};
    for (int i = de; i <= ate; ++i)
        d << linha(i);
    d << QStringLiteral("      </tbody>") << QStringLiteral("      <tfoot>")
      << QStringLiteral("        <tr><td colspan=\"2\">TOTALIZADORES</td><td align=\"right\"><b>Total: 9.999,99</b></td></tr>")
      << QStringLiteral("      </tfoot>") << QStringLiteral("    </table>");
    return d;
}

// A document as the reports write it: the skeleton's style, a heading, a table with a header
// row and `linhas` body rows (cell texts escaped), and a footer with the total.
QStringList documento(int linhas, const std::function<QString(int)> &linha)
{
    return cabeca() + tabela(1, linhas, linha) + QStringList{QStringLiteral("  </body>"), QStringLiteral("</html>")};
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

// Runs of rows numbered on from one table to the next, each table after a paragraph of its
// own, and a signature line closing the document.
QStringList documentoDeTabelas(const QList<int> &linhas)
{
    QStringList d = cabeca();
    int ultima = 0;
    for (const int n : linhas) {
        d << QStringLiteral("    <p>TABELA %1</p>").arg(ultima);
        d += tabela(ultima + 1, ultima + n, linhaUnica);
        ultima += n;
    }
    d << QStringLiteral("    <p>ASSINATURA ____________</p>") << QStringLiteral("  </body>") << QStringLiteral("</html>");
    return d;
}

// The pages of the document's PDF as pdftotext reads them, blank ones included.
QStringList paginasImpressas(const QStringList &documento, int paginasPorParte)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("r.pdf"));
    QString erro;
    EXPECT_TRUE(Impressora::gravaDocumentoPdf(pdf, QStringLiteral("R"), documento, &erro, paginasPorParte))
        << erro.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    QStringList paginas = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    paginas.removeLast();
    return paginas;
}

// Rows 1 to `total` each printed once, in order, every page with rows starting with their
// header line; each table's total after its last row, and the signature after the last total.
void verificaPaginas(const QStringList &paginas, const QList<int> &tabelas)
{
    static const QRegularExpression cabecalho(QStringLiteral("^\\s*Placa +Entrada +Valor pago\\s*$"),
                                              QRegularExpression::MultilineOption);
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
    const QString texto = paginas.join(QString());
    qsizetype depois = 0;
    for (const int n : tabelas) {
        const int ultima = int(todas.size()) + n;
        while (todas.size() < ultima)
            todas << int(todas.size()) + 1;
        depois = texto.indexOf(QStringLiteral("ABC%1 <b>").arg(ultima, 4, 10, QLatin1Char('0')), depois);
        depois = texto.indexOf(QStringLiteral("Total: 9.999,99"), std::max<qsizetype>(0, depois));
        EXPECT_GE(depois, 0) << "the total after row " << ultima;
    }
    EXPECT_EQ(vistas, todas);
    EXPECT_GE(texto.indexOf(QStringLiteral("ASSINATURA"), std::max<qsizetype>(0, depois)), 0);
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

// Printed, every page a run goes on to starts with the run's header line, every row is printed
// once, and what follows a run (its footer, the next table, the signature) follows it: with a
// long run, with a run of just the least rows set as lines (its last header line a few rows
// before its end), and with one run after another (the second's pages found after the first
// run's header lines have gone in).
TEST(ComposicaoDocumento, PrintedPagesEachStartWithTheHeaderAndHoldEveryRowOnce)
{
    const int minimas = ComposicaoDocumento::LinhasMinimas;
    for (const QList<int> &tabelas : {QList<int>{minimas * 2}, QList<int>{minimas}, QList<int>{minimas, minimas + 150}}) {
        QStringList nome;
        for (const int n : tabelas)
            nome << QString::number(n);
        SCOPED_TRACE(nome.join(QLatin1Char('+')).toStdString());
        const QStringList paginas = paginasImpressas(documentoDeTabelas(tabelas), ComposicaoDocumento::PaginasPorParte);
        ASSERT_GT(paginas.size(), 3);
        verificaPaginas(paginas, tabelas);
    }
}

// A long run is laid out and drawn a few pages at a time, each part dropped once drawn: cut
// into parts of one, two or three pages, the document prints the very pages it prints in one
// part, a second run starting within a part.
TEST(ComposicaoDocumento, PrintedAPartAtATimeTheDocumentKeepsItsPages)
{
    const QList<int> tabelas{1000, ComposicaoDocumento::LinhasMinimas};
    const QStringList documento = documentoDeTabelas(tabelas);
    const QStringList inteiro = paginasImpressas(documento, ComposicaoDocumento::PaginasPorParte);
    ASSERT_GT(inteiro.size(), 15);
    verificaPaginas(inteiro, tabelas);
    for (const int paginasPorParte : {1, 2, 3}) {
        SCOPED_TRACE(paginasPorParte);
        EXPECT_EQ(paginasImpressas(documento, paginasPorParte), inteiro);
    }
}
