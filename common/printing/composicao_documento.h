#pragma once

#include <QSizeF>
#include <QStringList>
#include <QTextDocument>

#include <functional>
#include <memory>

class QPagedPaintDevice;

// A report's kept document lines made into a rich-text document and laid out, ready to be
// shown or printed. Nothing here touches a window.
//
// Qt lays a table out cell by cell, and a table of tens of thousands of rows takes minutes; so
// a long run of plain rows (a background colour and cells of plain text, under a header row
// of plain text) is set as lines of the document's fixed-width font instead, each cell padded
// to its column's widest text and aligned as its cell was, each line on its row's background.
// The rest of the document is read as HTML, as it stands.
class ComposicaoDocumento
{
public:
    // Told how many rows are set out of how many, now and then; false gives the work up.
    using Andamento = std::function<bool(qsizetype feitas, qsizetype total)>;

    // Runs of fewer rows stay tables.
    static constexpr int LinhasMinimas = 300;
    // How many pages of a long run are laid out and drawn at a time when printing.
    static constexpr int PaginasPorParte = 200;

    // Laid out `largura` pixels wide, as the viewer shows it; nothing when given up.
    static std::unique_ptr<QTextDocument> paraTela(const QStringList &documento, qreal largura,
                                                   const Andamento &andamento = {});

    // Lays the document out on pages of `area` (the printable area, in the document's pixels)
    // and draws them on the device, one device page each, scaled to its printable area; every
    // page a long run goes on to starts with the run's header line. A long run is laid out and
    // drawn `paginasPorParte` pages at a time, each part dropped once drawn, so the memory taken
    // does not grow with the rows. False when the device could not be drawn on.
    static bool desenhaPaginas(const QStringList &documento, const QSizeF &area, QPagedPaintDevice &dispositivo,
                               int paginasPorParte = PaginasPorParte);
};
