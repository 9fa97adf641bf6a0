/*
 * Collects text and bar drawing steps in the order they are added, and measures how far down they
 * reach.
 */
#include "common/printing/pagina_impressao.h"

#include <algorithm>

void PaginaImpressao::texto(double x, double y, double tamanho, bool negrito, const QString &texto)
{
    // The text is cleaned on entry, so the stored list that tests read back already holds the
    // blanks.
    QString limpo = texto;
    for (QChar &c : limpo) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    m_textos.append({x, y, tamanho, negrito, limpo});
}

void PaginaImpressao::barra(const QRectF &retangulo)
{
    m_barras.append(retangulo);
}

double PaginaImpressao::altura() const
{
    // Starts at 0, so an empty page is 0 high. A 13 pt text at y = 100 reaches 100 + 13 × 1.8 ×
    // 1.2 = 128.08.
    double fundo = 0;
    // A text line is about 1.2 of its font size high.
    for (const Texto &t : m_textos)
        fundo = std::max(fundo, t.y + t.tamanho * UnidadesPorPonto * 1.2);
    for (const QRectF &r : m_barras)
        fundo = std::max(fundo, r.bottom());
    return fundo;
}
