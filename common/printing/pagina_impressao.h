#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// A page-mode printout as a list of drawing steps in the ticket canvas: fixed logical units from
// the top-left corner, y growing downwards, 576 units across (the printable 72 mm of an 80 mm
// roll at 8 units per millimetre). The jobs fill it; Impressora maps it onto the page, so the
// same job always gives the same drawing whatever the printer. Tests read it back as a draw log.
class PaginaImpressao
{
public:
    static constexpr double Largura = 576;
    // Canvas units per millimetre of paper.
    static constexpr double UnidadesPorMilimetro = 8;
    // Font sizes are given in points of the canvas: one point is this many units.
    static constexpr double UnidadesPorPonto = 1.8;

    struct Texto
    {
        double x = 0;
        double y = 0;         // top of the text line, as on the original canvas
        double tamanho = 13;  // points
        bool negrito = true;
        QString texto;
    };

    // Text whose line box starts at (x, y). Control characters become blanks so that a stray
    // line break in a name cannot move the rest of the line.
    void texto(double x, double y, double tamanho, bool negrito, const QString &texto);
    // A filled black rectangle (a bar of a barcode).
    void barra(const QRectF &retangulo);

    const QList<Texto> &textos() const { return m_textos; }
    const QList<QRectF> &barras() const { return m_barras; }

    // The lowest point drawn, in canvas units.
    double altura() const;

private:
    QList<Texto> m_textos;
    QList<QRectF> m_barras;
};
