#include "common/printing/composicao_documento.h"

#include "common/printing/impressora.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>

std::unique_ptr<QTextDocument> ComposicaoDocumento::carrega(const QStringList &documento)
{
    auto texto = std::make_unique<QTextDocument>();
    texto->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 10));
    texto->setUndoRedoEnabled(false);
    texto->setHtml(documento.join(QLatin1Char('\n')));
    return texto;
}

std::unique_ptr<QTextDocument> ComposicaoDocumento::paraTela(const QStringList &documento, qreal largura)
{
    std::unique_ptr<QTextDocument> texto = carrega(documento);
    texto->setTextWidth(largura);
    // Asking for the size lays the whole document out here rather than when first painted.
    texto->documentLayout()->documentSize();
    return texto;
}

std::unique_ptr<QTextDocument> ComposicaoDocumento::paraPaginas(const QStringList &documento)
{
    std::unique_ptr<QTextDocument> texto = carrega(documento);
    Impressora::preparaPaginas(*texto);
    texto->documentLayout()->documentSize();
    return texto;
}
