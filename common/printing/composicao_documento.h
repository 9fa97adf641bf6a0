#pragma once

#include <QList>
#include <QStringList>
#include <QTextDocument>

#include <functional>
#include <memory>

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

    // Laid out `largura` pixels wide, as the viewer shows it; nothing when given up.
    static std::unique_ptr<QTextDocument> paraTela(const QStringList &documento, qreal largura,
                                                   const Andamento &andamento = {});
    // Laid out on the printing layer's pages: printing it draws these pages as they are, with
    // no second copy of the document made for the printer.
    static std::unique_ptr<QTextDocument> paraPaginas(const QStringList &documento);

private:
    // A run set as fixed-width lines: its header's block, its rows' blocks, the header's text.
    struct LinhasFixas
    {
        int cabecalho = 0;
        int ultima = 0;
        QString texto;
        int primeira() const { return cabecalho + 1; }
    };

    static std::unique_ptr<QTextDocument> compoe(const QStringList &documento, const Andamento &andamento,
                                                 const std::function<void(QTextDocument &)> &prepara,
                                                 QList<LinhasFixas> *faixas);
    // On pages, each page a run goes on to starts with the run's header line again.
    static void repeteCabecalhos(QTextDocument &texto, const QList<LinhasFixas> &faixas);
};
