/*
 * Turns text into Code 39 bar geometry. conteudo filters the text, simbolo wraps it in "*" start
 * and stop characters, and barras walks each character's nine-element pattern to place bars in
 * modules. modulos gives the total length, and desenhaVertical maps bars onto page rectangles.
 */
#include "common/printing/codigo_barras39.h"

#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"

#include <QHash>

namespace {

// Elements bar, space, bar, ... (nine, three of them wide) of each character.
const QHash<QChar, QString> &padroes()
{
    // Each pattern holds exactly three "w" elements, which is what the length formula in modulos
    // relies on.
    static const QHash<QChar, QString> tabela{
        {u'0', "nnnwwnwnn"}, {u'1', "wnnwnnnnw"}, {u'2', "nnwwnnnnw"}, {u'3', "wnwwnnnnn"},
        {u'4', "nnnwwnnnw"}, {u'5', "wnnwwnnnn"}, {u'6', "nnwwwnnnn"}, {u'7', "nnnwnnwnw"},
        {u'8', "wnnwnnwnn"}, {u'9', "nnwwnnwnn"}, {u'A', "wnnnnwnnw"}, {u'B', "nnwnnwnnw"},
        {u'C', "wnwnnwnnn"}, {u'D', "nnnnwwnnw"}, {u'E', "wnnnwwnnn"}, {u'F', "nnwnwwnnn"},
        {u'G', "nnnnnwwnw"}, {u'H', "wnnnnwwnn"}, {u'I', "nnwnnwwnn"}, {u'J', "nnnnwwwnn"},
        {u'K', "wnnnnnnww"}, {u'L', "nnwnnnnww"}, {u'M', "wnwnnnnwn"}, {u'N', "nnnnwnnww"},
        {u'O', "wnnnwnnwn"}, {u'P', "nnwnwnnwn"}, {u'Q', "nnnnnnwww"}, {u'R', "wnnnnnwwn"},
        {u'S', "nnwnnnwwn"}, {u'T', "nnnnwnwwn"}, {u'U', "wwnnnnnnw"}, {u'V', "nwwnnnnnw"},
        {u'W', "wwwnnnnnn"}, {u'X', "nwnnwnnnw"}, {u'Y', "wwnnwnnnn"}, {u'Z', "nwwnwnnnn"},
        {u'-', "nwnnnnwnw"}, {u'.', "wwnnnnwnn"}, {u' ', "nwwnnnwnn"}, {u'$', "nwnwnwnnn"},
        {u'/', "nwnwnnnwn"}, {u'+', "nwnnnwnwn"}, {u'%', "nnnwnwnwn"}, {u'*', "nwnnwnwnn"},
    };
    return tabela;
}

QString simbolo(const QString &texto)
{
    return u'*' + CodigoBarras39::conteudo(texto) + u'*';
}

} // namespace

QString CodigoBarras39::conteudo(const QString &texto)
{
    QString resultado;
    for (QChar c : RemoveAcentos(texto)) {
        c = c.toUpper();
        // "*" is dropped because it is reserved as the start and stop character.
        if (c != u'*' && padroes().contains(c))
            resultado += c;
    }
    return resultado;
}

QList<QPair<int, int>> CodigoBarras39::barras(const QString &texto)
{
    QList<QPair<int, int>> resultado;
    // Bars are measured from the start of the leading quiet zone, so the first bar of "*" sits at
    // module 10 with width 1.
    int posicao = ZonaSilenciosa;
    const QString s = simbolo(texto);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (i > 0)
            posicao += 1; // the narrow gap between characters
        const QString padrao = padroes().value(s.at(i));
        for (int elemento = 0; elemento < padrao.size(); ++elemento) {
            const int largura = padrao.at(elemento) == u'w' ? Largo : 1;
            // Even elements are bars and odd ones are spaces. Only bars are recorded, but spaces
            // still advance the position.
            if (elemento % 2 == 0)
                resultado.append({posicao, largura});
            posicao += largura;
        }
    }
    return resultado;
}

int CodigoBarras39::modulos(const QString &texto)
{
    const qsizetype caracteres = simbolo(texto).size();
    // Each character is 6 narrow + 3 wide = 15 modules. For "A" the symbol is "*A*": 3×15 + 2 gaps
    // + 20 quiet = 67.
    return int(caracteres * (6 + 3 * Largo) + (caracteres - 1) + 2 * ZonaSilenciosa);
}

bool CodigoBarras39::desenhaVertical(PaginaImpressao &pagina, const QString &texto, QPointF base,
                                     double altura, double modulo)
{
    // An empty content returns false rather than drawing a bare "**" symbol.
    if (conteudo(texto).isEmpty())
        return false;
    for (const auto &[inicio, largura] : barras(texto))
        pagina.barra(QRectF(base.x(), base.y() - (inicio + largura) * modulo, altura, largura * modulo));
    return true;
}
