// Code 39 drawn as bars: the whole character set read back by a real barcode reader.
#include "common/printing/codigo_barras39.h"
#include "common/printing/impressora.h"
#include "common/printing/pagina_impressao.h"
#include "tests/support/impressao_teste.h"

#include <gtest/gtest.h>

TEST(CodigoBarras39, KeepsOnlyWhatTheSymbologyEncodes)
{
    EXPECT_EQ(CodigoBarras39::conteudo(QStringLiteral("abç-1234*#é")), QStringLiteral("ABC-1234E"));
    EXPECT_EQ(CodigoBarras39::conteudo(QStringLiteral("漢*")), QString());
    // Start and stop, every character nine elements with three wide, a narrow gap between
    // characters and ten modules of quiet zone on each side.
    EXPECT_EQ(CodigoBarras39::modulos(QStringLiteral("A")), 3 * 15 + 2 + 20);
    const auto barras = CodigoBarras39::barras(QStringLiteral("A"));
    ASSERT_EQ(barras.size(), 15);
    EXPECT_EQ(barras.first().first, CodigoBarras39::ZonaSilenciosa);
    EXPECT_EQ(barras.last().first + barras.last().second, CodigoBarras39::modulos(QStringLiteral("A")) - 10);
}

TEST(CodigoBarras39, AScannerReadsEveryCharacterBack)
{
    PastaImpressao pasta;
    DestinoImpressao destino;
    destino.pasta = pasta.caminho();
    const QStringList textos{QStringLiteral("0123456789"), QStringLiteral("ABCDEFGHIJKLM"),
                             QStringLiteral("NOPQRSTUVWXYZ"), QStringLiteral("A-B.C D$E/F+G%H")};
    for (const QString &texto : textos) {
        PaginaImpressao pagina;
        ASSERT_TRUE(CodigoBarras39::desenhaVertical(pagina, texto, QPointF(0, 560), 65, 2));
        Impressora impressora(destino);
        ASSERT_TRUE(impressora.imprimePagina(texto.left(3), pagina));
        const QString pdf = pasta.arquivo(pasta.arquivos(QStringLiteral("*.pdf")).last());
        EXPECT_EQ(codigosLidos(pdf), QStringList{QStringLiteral("CODE-39:") + texto}) << texto.toStdString();
        QFile::remove(pdf);
    }
}
