#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>

class PaginaImpressao;

// Code 39 drawn as real bars: narrow elements of one module, wide elements of three (the
// standard's 3:1 ratio), one narrow gap between characters and quiet zones of ten modules on
// both ends. No check character is added.
class CodigoBarras39
{
public:
    static constexpr int ZonaSilenciosa = 10;
    static constexpr int Largo = 3;

    // The text as Code 39 encodes it: accents removed, upper case, and only the characters
    // the symbology has ("0"-"9", "A"-"Z", "-", ".", " ", "$", "/", "+", "%"); the others are
    // dropped, since a character outside the set would make the symbol unreadable.
    static QString conteudo(const QString &texto);

    // The bars of "*" + conteudo(texto) + "*" as (start, width) in modules from the start of the
    // leading quiet zone.
    static QList<QPair<int, int>> barras(const QString &texto);
    // The length in modules, quiet zones included.
    static int modulos(const QString &texto);

    // Draws the symbol running upwards (turned 90 degrees counter-clockwise, as rotated text):
    // the leading quiet zone starts at `base` and the symbol reads towards smaller y; the bars
    // span `altura` units to the right of base.x(). Returns false when the text has nothing to
    // encode.
    static bool desenhaVertical(PaginaImpressao &pagina, const QString &texto, QPointF base,
                                double altura, double modulo);
};
