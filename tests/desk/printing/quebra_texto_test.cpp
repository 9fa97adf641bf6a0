// Word wrap of the printouts' names.
#include "desk/printing/quebra_texto.h"

#include <QList>

#include <gtest/gtest.h>

TEST(QuebraTexto, WrapsAfterBlanksHyphensAndTabsAndKeepsLongWordsAndQuotesWhole)
{
    struct Caso
    {
        QString texto;
        int largura;
        QString esperado;
    };
    const QList<Caso> casos{
        {"CURTO", 10, "CURTO"},
        {"EXATAMENTE", 10, "EXATAMENTE"},
        {"AB CD EF GH", 5, "AB \r\nCD \r\nEF GH"},
        {"LAVA-RAPIDO CENTRAL", 8, "LAVA-\r\nRAPIDO \r\nCENTRAL"},
        {"UM\tDOIS TRES", 6, "UM\t\r\nDOIS \r\nTRES"},
        // The blanks and hyphens after the break are dropped.
        {"AB   - CD EF", 5, "AB   \r\nCD EF"},
        // A word longer than the line stays whole and breaks at the first blank after it.
        {"ESTACIONAMENTOS CENTRO", 8, "ESTACIONAMENTOS \r\nCENTRO"},
        {"SUPERCALIFRAGILISTICO", 8, "SUPERCALIFRAGILISTICO"},
        // Nothing is broken between quotes.
        {"A \"B C D E\" F G", 6, "A \r\n\"B C D E\" \r\nF G"},
        // A lone apostrophe is no quote: the rest of the name still wraps.
        {"D'AVILA ESTACIONAMENTO LTDA", 10, "D'AVILA \r\nESTACIONAMENTO \r\nLTDA"},
        {"", 5, ""},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(QuebraTexto(caso.texto, caso.largura), caso.esperado) << caso.texto.toStdString();
}
