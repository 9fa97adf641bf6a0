/*
 * Table-driven tests of the text helpers: padding and centering to a width, taking parts by
 * separator, counting, case-insensitive lookup, accent removal, character filters, the barcode
 * character mapping and splitting into lines.
 */
#include "common/text_functions.h"

#include <gtest/gtest.h>

namespace {

// Builds the QString from UTF-8 so the accented literals in the cases read correctly.
QString q(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(TextFunctions, PaddingCutsOrFills)
{
    // Padding cuts longer text and keeps its left part ("12345" to 3 gives "123"). Centraliza puts
    // the odd blank on the left ("AB" in 7 leaves 5 blanks, 3 before and 2 after) and cuts
    // overlong text from the right ("ABCDEF" to 4 gives "ABCD").
    const struct {
        QString result;
        const char *expected;
    } cases[] = {
        {PreencheDireita(q("ABC"), u' ', 2), "AB"},
        {PreencheDireita(q("ABC"), u' ', 5), "ABC  "},
        {PreencheDireita(q(""), u'-', 3), "---"},
        {PreencheDireita(q("ABC"), u' ', 0), ""},
        {PreencheEsquerda(q("42"), u'0', 5), "00042"},
        {PreencheEsquerda(q("12345"), u'0', 3), "123"},
        {PreencheEsquerda(q("abc"), u' ', 3), "abc"},
        {Centraliza(q("AB"), 7), "   AB  "},
        {Centraliza(q("AB"), 6), "  AB  "},
        {Centraliza(q("ABC"), 4), " ABC"},
        {Centraliza(q("ABCDEF"), 4), "ABCD"},
        {Centraliza(q("ABCD"), 4), "ABCD"},
        {Centraliza(q(""), 3), "   "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.result, q(c.expected));
}

TEST(TextFunctions, PartsCountsAndLookups)
{
    // Parts count from 0; an empty part between two separators, an index past the end and a
    // negative index all give "".
    EXPECT_EQ(ParteTexto(q("A;B;;D"), 0, u';'), q("A"));
    EXPECT_EQ(ParteTexto(q("A;B;;D"), 2, u';'), q(""));
    EXPECT_EQ(ParteTexto(q("A;B;;D"), 3, u';'), q("D"));
    EXPECT_EQ(ParteTexto(q("A;B;;D"), 4, u';'), q(""));
    EXPECT_EQ(ParteTexto(q("A;B"), -1, u';'), q(""));
    EXPECT_EQ(ParteTexto(q("sem separador"), 0, u';'), q("sem separador"));
    EXPECT_EQ(ContaCaractere(q("a-b-c-"), u'-'), 3);
    EXPECT_EQ(ContaCaractere(q(""), u'-'), 0);
    const QStringList list{q("Carro"), q("MOTO"), q("ônibus")};
    EXPECT_EQ(IndiceTexto(q("moto"), list), 1);
    EXPECT_EQ(IndiceTexto(q("CARRO"), list), 0);
    // Case folding covers accented letters, so "ÔNIBUS" finds "ônibus".
    EXPECT_EQ(IndiceTexto(q("ÔNIBUS"), list), 2);
    EXPECT_EQ(IndiceTexto(q("bicicleta"), list), -1);
    EXPECT_EQ(IndiceTexto(q("moto"), {}), -1);
}

TEST(TextFunctions, AccentsAndCharacterClasses)
{
    EXPECT_EQ(RemoveAcentos(q("áäàãâÁÄÀÃÂéëèêÉËÈÊíïìîÍÏÌÎóöòõôÓÖÒÕÔúüùûÚÜÙÛçÇ")),
              q("aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC"));
    // Only the listed accents are removed: ú becomes u, but Ñ and € stay.
    EXPECT_EQ(RemoveAcentos(q("São Paulo - Ñandú €5")), q("Sao Paulo - Ñandu €5"));
    EXPECT_EQ(SomenteAlfanumericos(q("ABC-1D23 ção!")), q("ABC1D23cao"));
    // Accents from that list become plain letters ("ção" gives "cao"), while other letters outside
    // A-Z, such as Ñ, are dropped with the punctuation and blanks.
    EXPECT_EQ(SomenteAlfanumericos(q("Ñ")), q(""));
    EXPECT_EQ(SomenteDigitos(q("529.982.247-25")), q("52998224725"));
    EXPECT_EQ(SomenteDigitos(q("   ")), q(""));
    EXPECT_EQ(SomenteDigitos(q("x")), q(""));
}

TEST(TextFunctions, BarcodeTextMapsCode39Characters)
{
    // Each character is uppercased and becomes 192 plus its index: digits 0-9, then A-Z from 10,
    // with "*" at 36. The ç becomes C first, and characters outside the table, such as "-" here
    // and "ß", stay unchanged.
    const QString text = TextoCodigoBarras(q("*ab-9ç*"));
    ASSERT_EQ(text.size(), 7);
    EXPECT_EQ(text[0].unicode(), 192 + 36); // "*"
    EXPECT_EQ(text[1].unicode(), 192 + 10); // "A"
    EXPECT_EQ(text[2].unicode(), 192 + 11); // "B"
    EXPECT_EQ(text[3], u'-');               // not a Code 39 character here: unchanged
    EXPECT_EQ(text[4].unicode(), 192 + 9);  // "9"
    EXPECT_EQ(text[5].unicode(), 192 + 12); // "ç" -> "C"
    // The closing star maps like the opening one: 0xE4 is 192 + 36.
    EXPECT_EQ(text[6].unicode(), 0xE4);
    EXPECT_EQ(TextoCodigoBarras(q("0")), QString(QChar(0xC0)));
    EXPECT_EQ(TextoCodigoBarras(q("ß")), q("ß"));
    EXPECT_EQ(TextoCodigoBarras(q("Z")), QString(QChar(0xC0 + 35)));
}

TEST(TextFunctions, LinesKeepCarriageReturnsAndDropAnEmptyLastLine)
{
    const struct {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"A", {"A"}},
        {"A\nB", {"A", "B"}},
        {"A\nB\n", {"A", "B"}},
        {"A\r\nB\r\n", {"A\r", "B\r"}},
        {"A\n\nB", {"A", "", "B"}},
        {"\n", {""}},
        {"A\n\n", {"A", ""}},
    };
    // A final newline adds no empty last line, but "\r" stays on each line, and a blank line
    // before the end is kept, so "A\n\n" gives "A" and "".
    for (const auto &c : cases)
        EXPECT_EQ(DivideLinhas(q(c.text)), c.lines) << c.text;
}
