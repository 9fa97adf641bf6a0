#pragma once

#include <QStringList>
#include <QTextDocument>

#include <memory>

// A report's kept document lines made into a rich-text document and laid out, ready to be
// shown or printed. Nothing here touches a window, so a long document can be composed on a
// thread of its own while the desk keeps answering; the document belongs to the thread that
// composed it until it is moved.
class ComposicaoDocumento
{
public:
    // Laid out `largura` pixels wide, as the viewer shows it.
    static std::unique_ptr<QTextDocument> paraTela(const QStringList &documento, qreal largura);
    // Laid out on the printing layer's pages: printing it draws these pages as they are, with
    // no second copy of the document made for the printer.
    static std::unique_ptr<QTextDocument> paraPaginas(const QStringList &documento);

private:
    static std::unique_ptr<QTextDocument> carrega(const QStringList &documento);
};
