/*
 * Pads, cuts, splits and filters QString text, counting lengths in QChar units. RemoveAcentos
 * swaps each character found in one table for the character at the same position in a second
 * table. SomenteAlfanumericos and TextoCodigoBarras both run RemoveAcentos before their own
 * filtering or mapping.
 */
#include "common/text_functions.h"

namespace {

const QString &accentedLetters()
{
    // Must stay aligned position for position with plainLetters(). Both hold 46 characters; a
    // letter added to one needs its counterpart at the same index in the other.
    static const QString letters = QStringLiteral("áäàãâÁÄÀÃÂéëèêÉËÈÊíïìîÍÏÌÎóöòõôÓÖÒÕÔúüùûÚÜÙÛçÇ");
    return letters;
}

const QString &plainLetters()
{
    static const QString letters = QStringLiteral("aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC");
    return letters;
}

bool isAsciiAlphanumeric(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

QString PreencheDireita(const QString &texto, QChar caractere, int tamanho)
{
    if (tamanho <= 0)
        return QString();
    // Appending tamanho fill characters means the text is at least tamanho long before the cut.
    // For example, "AB" with '.' and 5 gives "AB...".
    return (texto + QString(tamanho, caractere)).left(tamanho);
}

QString PreencheEsquerda(const QString &texto, QChar caractere, int tamanho)
{
    if (tamanho <= 0)
        return QString();
    if (texto.size() < tamanho)
        return QString(tamanho - texto.size(), caractere) + texto;
    return texto.left(tamanho);
}

QString Centraliza(const QString &texto, int tamanho)
{
    if (tamanho <= 0)
        return QString();
    if (texto.size() >= tamanho)
        return texto.left(tamanho);
    // For example, "ABC" in 6 leaves 3 spare blanks; after is 1, so 2 blanks go before the text
    // and 1 after it.
    const int spare = tamanho - int(texto.size());
    const int after = spare / 2;
    return QString(spare - after, u' ') + texto + QString(after, u' ');
}

QString ParteTexto(const QString &texto, int indice, QChar separador)
{
    // split keeps empty parts, so with ';' the text "a;;b" gives an empty part at index 1 and "b"
    // at index 2.
    const QStringList parts = texto.split(separador);
    if (indice < 0 || indice >= parts.size())
        return QString();
    return parts.at(indice);
}

int ContaCaractere(const QString &texto, QChar caractere)
{
    return int(texto.count(caractere));
}

int IndiceTexto(const QString &texto, const QStringList &lista)
{
    for (int i = 0; i < lista.size(); ++i) {
        if (texto.compare(lista.at(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString RemoveAcentos(const QString &texto)
{
    QString result = texto;
    for (QChar &c : result) {
        // A linear search in the accented table for every character; characters not found stay
        // unchanged.
        const qsizetype position = accentedLetters().indexOf(c);
        if (position >= 0)
            c = plainLetters().at(position);
    }
    return result;
}

QString SomenteAlfanumericos(const QString &texto)
{
    QString result;
    for (QChar c : RemoveAcentos(texto)) {
        if (isAsciiAlphanumeric(c))
            result += c;
    }
    return result;
}

QString SomenteDigitos(const QString &texto)
{
    QString result;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            result += c;
    }
    return result;
}

QString TextoCodigoBarras(const QString &texto)
{
    static const QString code39 = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ*");
    QString result = RemoveAcentos(texto);
    for (QChar &c : result) {
        c = c.toUpper(); // character by character: "ß" stays one character
        const qsizetype position = code39.indexOf(c);
        // 'A' sits at position 10 and becomes character 202; '*' at 36 becomes 228. Blanks and
        // other characters not in the list stay as they are.
        if (position >= 0)
            c = QChar(char16_t(192 + position));
    }
    return result;
}

QStringList DivideLinhas(const QString &texto)
{
    QStringList lines = texto.split(u'\n');
    // split returns at least one part, even for empty text, so last() always has a part to check.
    // "" gives an empty list, and "a\n" gives ["a"].
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
