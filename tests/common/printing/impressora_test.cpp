// The printing layer: files of the print folder, the bounded wait for a busy printer and the
// failures that must reach the job as "cannot print" instead of hanging or crashing the desk.
#include "common/printing/impressora.h"
#include "common/printing/pagina_impressao.h"
#include "tests/support/impressao_teste.h"

#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Builds a destination with only the folder set, so jobs are written as files there and no queue
// or device name is given.
DestinoImpressao paraPasta(const QString &pasta)
{
    DestinoImpressao destino;
    destino.pasta = pasta;
    return destino;
}

} // namespace

TEST(Impressora, LineModeWritesOneUtf8CrLfFilePerJobNamedByTimeAndTitle)
{
    PastaImpressao pasta;
    Impressora impressora(paraPasta(pasta.caminho()));
    // Outer blanks, an empty line and non-Latin characters check that each line is written as
    // given, in UTF-8.
    const QStringList linhas{QStringLiteral("  Ação  "), QString(), QStringLiteral("€ 漢 \"x\"")};
    ASSERT_TRUE(impressora.imprimeLinhas(QStringLiteral("TORVANE - Cupom"), linhas));
    // Two identical jobs in quick succession must still give two files, so the name carries the
    // time down to milliseconds.
    ASSERT_TRUE(impressora.imprimeLinhas(QStringLiteral("TORVANE - Cupom"), linhas));

    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 2);
    static const QRegularExpression nome(QStringLiteral(R"(^\d{8}-\d{6}-\d{3} TORVANE - Cupom\.txt$)"));
    for (const QString &arquivo : arquivos) {
        EXPECT_TRUE(nome.match(arquivo).hasMatch()) << arquivo.toStdString();
        QFile file(pasta.arquivo(arquivo));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Every line ends in CR LF, the last one included, and the empty line becomes a bare CR
        // LF.
        EXPECT_EQ(file.readAll(), QStringLiteral("  Ação  \r\n\r\n€ 漢 \"x\"\r\n").toUtf8());
    }
}

TEST(Impressora, PageModeWritesAPdfWithTheTextsAtTheirCanvasPlaces)
{
    PastaImpressao pasta;
    PaginaImpressao pagina;
    pagina.texto(0, 0, 18, true, QStringLiteral("   TOPO"));
    pagina.texto(80, 300, 13, true, QStringLiteral("Linha\ncom quebra"));
    Impressora impressora(paraPasta(pasta.caminho()));
    ASSERT_TRUE(impressora.imprimePagina(QStringLiteral("TORVANE - Recibo"), pagina));

    const QStringList arquivos = pasta.arquivos(QStringLiteral("*.pdf"));
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos.first().endsWith(QStringLiteral(" TORVANE - Recibo.pdf")));
    const QList<PalavraPdf> palavras = palavrasPdf(pasta.arquivo(arquivos.first()));
    const PalavraPdf topo = palavra(palavras, QStringLiteral("TOPO"));
    // TOPO is expected where coluna puts column 3 at size 18, so the three leading blanks shift
    // the text instead of being trimmed.
    EXPECT_NEAR(topo.x, pontos(coluna(0, 18, 3)), 1.5);
    // A line feed inside a text is drawn as a blank: the words stay on one line.
    const PalavraPdf linha = palavra(palavras, QStringLiteral("Linha"));
    const PalavraPdf quebra = palavra(palavras, QStringLiteral("quebra"));
    EXPECT_NEAR(linha.x, pontos(80), 1.5);
    // quebra starts ten columns after x 80: "Linha", the blank drawn for the line feed, "com" and
    // its blank give 5 + 1 + 3 + 1.
    EXPECT_NEAR(quebra.x, pontos(coluna(80, 13, 10)), 1.5);
    EXPECT_NEAR(linha.y, quebra.y, 0.5);
    // Linha, drawn 300 canvas units below TOPO, must read more than 250 units further along the y
    // that palavrasPdf reports.
    EXPECT_GT(linha.y, topo.y + pontos(250) - pontos(0));
}

TEST(Impressora, AnUnwritableFolderFailsInBothModesWithAReason)
{
    PastaImpressao pasta;
    // A file where the folder should be: not even root can create files inside it.
    const QString ocupado = pasta.arquivo(QStringLiteral("arquivo"));
    QFile file(ocupado);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The impressos folder would sit under a regular file, so it cannot be created. Both modes
    // must then fail and set motivo.
    Impressora impressora(paraPasta(ocupado + QStringLiteral("/impressos")));
    EXPECT_FALSE(impressora.imprimeLinhas(QStringLiteral("TORVANE - Cupom"), {QStringLiteral("x")}));
    EXPECT_FALSE(impressora.motivo().isEmpty());
    PaginaImpressao pagina;
    pagina.texto(0, 0, 13, true, QStringLiteral("x"));
    EXPECT_FALSE(impressora.imprimePagina(QStringLiteral("TORVANE - Cupom"), pagina));
    EXPECT_FALSE(impressora.motivo().isEmpty());
}

TEST(Impressora, APageJobGivesUpOnABusyPrinterInsteadOfWaitingForever)
{
    PastaImpressao pasta;
    Impressora impressora(paraPasta(pasta.caminho()));
    PaginaImpressao pagina;
    pagina.texto(0, 0, 13, true, QStringLiteral("x"));
    QElapsedTimer relogio;
    {
        // While this DocumentoEmCurso lives, the page job must wait at least EsperaOcupadaMs and
        // then give up, leaving no file in the folder.
        const Impressora::DocumentoEmCurso outroDocumento;
        relogio.start();
        EXPECT_FALSE(impressora.imprimePagina(QStringLiteral("TORVANE - Cupom"), pagina));
    }
    EXPECT_GE(relogio.elapsed(), Impressora::EsperaOcupadaMs);
    EXPECT_FALSE(impressora.motivo().isEmpty());
    EXPECT_TRUE(pasta.arquivos().isEmpty());
    // Once the other document has ended the printer takes the job at once.
    EXPECT_TRUE(impressora.imprimePagina(QStringLiteral("TORVANE - Cupom"), pagina));
}

TEST(Impressora, PrintersThatAreMissingOrRefuseTheJobFail)
{
    DestinoImpressao fila;
    fila.matricial = QStringLiteral("fila-que-nao-existe");
    Impressora paraFila(fila);
    // A queue name that does not exist must fail line mode with a reason.
    EXPECT_FALSE(paraFila.imprimeLinhas(QStringLiteral("TORVANE - Cupom"), {QStringLiteral("x")}));
    EXPECT_FALSE(paraFila.motivo().isEmpty());

    DestinoImpressao dispositivo;
    dispositivo.matricial = QStringLiteral("/pasta-que-nao-existe/lp0");
    Impressora paraDispositivo(dispositivo);
    // A device path under a missing folder fails in the same way.
    EXPECT_FALSE(paraDispositivo.imprimeLinhas(QStringLiteral("TORVANE - Cupom"), {QStringLiteral("x")}));
    EXPECT_FALSE(paraDispositivo.motivo().isEmpty());

    // The no-printer case is only checked on a machine without a default printer, so the test is
    // skipped on one that has one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    PaginaImpressao pagina;
    pagina.texto(0, 0, 13, true, QStringLiteral("x"));
    // An empty destination has neither a folder nor a matricial target, so a page job must fail
    // here with a reason.
    Impressora semImpressora{DestinoImpressao()};
    EXPECT_FALSE(semImpressora.imprimePagina(QStringLiteral("TORVANE - Cupom"), pagina));
    EXPECT_FALSE(semImpressora.motivo().isEmpty());
}

TEST(DestinoImpressao, TheEnvironmentWinsOverConfigIniWhoseRelativeFolderIsBesideThePrograms)
{
    QTemporaryDir programa;
    QFile ini(QDir(programa.path()).filePath(QStringLiteral("CONFIG.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The file uses CR LF endings and has an unrelated DB section before IMPRESSAO.
    ini.write("[DB]\r\nHOST=localhost\r\n[IMPRESSAO]\r\nPASTA=impressos\r\nMATRICIAL=/dev/usb/lp0\r\n");
    ini.close();
    // The variable is cleared so that the first read comes from CONFIG.ini. Later, while a
    // PastaImpressao exists, the destination is expected to take that object's folder over the ini
    // value.
    qunsetenv("TORVANE_PRINT_FOLDER");
    DestinoImpressao destino = DestinoImpressao::daPasta(programa.path());
    // A relative PASTA resolves against the given program folder, not the working directory.
    EXPECT_EQ(destino.pasta, QDir(programa.path()).filePath(QStringLiteral("impressos")));
    EXPECT_EQ(destino.matricial, QStringLiteral("/dev/usb/lp0"));
    {
        PastaImpressao ambiente;
        destino = DestinoImpressao::daPasta(programa.path());
        EXPECT_EQ(destino.pasta, ambiente.caminho());
    }
}
