#pragma once

#include "common/printing/composicao_documento.h"
#include "common/printing/destino_impressao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class PaginaImpressao;
class QImage;
class QPrinter;

// The printing layer. Line mode sends raw text lines to the line printer (a device file or a
// CUPS queue, through a program run with an argument list); page mode draws a PaginaImpressao
// on the default CUPS printer. With a print folder every job becomes a file there instead:
// "<yyyymmdd-hhnnss-zzz> <title>.txt" (the exact lines, UTF-8, CR LF) or ".pdf". A job that
// cannot be printed returns false with the reason in motivo(); nothing here waits without end.
class Impressora
{
    Q_DECLARE_TR_FUNCTIONS(Impressora)

public:
    // How long a page-mode job waits for the document in progress (100 ms steps, the desk's
    // events flowing) and a line-mode job for the printing program, before giving up.
    static constexpr int EsperaOcupadaMs = 3000;
    static constexpr int EsperaProgramaMs = 10000;

    explicit Impressora(DestinoImpressao destino = DestinoImpressao::doPrograma());
    virtual ~Impressora() = default;

    const DestinoImpressao &destino() const { return m_destino; }

    virtual bool imprimeLinhas(const QString &titulo, const QStringList &linhas);
    virtual bool imprimePagina(const QString &titulo, const PaginaImpressao &pagina);
    // A report's document lines (ComposicaoDocumento): every page, A4 with 1 mm margins, black
    // on white, in one job.
    virtual bool imprimeDocumento(const QString &titulo, const QStringList &documento);
    // A picture (a chart) on one landscape A4 page, as large as fits, centred.
    virtual bool imprimeImagem(const QString &titulo, const QImage &imagem);
    // The same pages as a PDF file at `caminho`, written whole or not at all; a long run is laid
    // out `paginasPorParte` pages at a time (ComposicaoDocumento::desenhaPaginas).
    static bool gravaDocumentoPdf(const QString &caminho, const QString &titulo, const QStringList &documento,
                                  QString *erro, int paginasPorParte = ComposicaoDocumento::PaginasPorParte);

    // A line as the printer gets it: line feeds, tabs and other control characters inside a
    // value become blanks, so one line stays one printed line. The carriage return that ends a
    // wrapped name stays: it is part of the centred text.
    static QString linhaImprimivel(const QString &linha);

    // Why the last job failed, in the interface language.
    QString motivo() const { return m_motivo; }

    // The file name of a job written to the print folder.
    static QString nomeArquivo(const QDateTime &momento, const QString &titulo, const QString &extensao);

    // While one exists the shared printer counts as printing a document: page-mode jobs wait for
    // it. Whatever else prints pages in the desk (reports) holds one around its document.
    class DocumentoEmCurso
    {
    public:
        DocumentoEmCurso();
        ~DocumentoEmCurso();
        DocumentoEmCurso(const DocumentoEmCurso &) = delete;
        DocumentoEmCurso &operator=(const DocumentoEmCurso &) = delete;
    };

protected:
    bool falha(const QString &motivo);

private:
    bool esperaImpressoraLivre();
    // The default printer set up for a page job; none, the reason said, when there is none.
    // With no page, the printer keeps its own.
    std::unique_ptr<QPrinter> impressoraPadrao(const QString &titulo, const std::optional<QPageLayout> &pagina);
    // The printer refused the job: said, and false.
    bool recusada(const QPrinter &impressora);
    static QString naoGravou(const QString &caminho, const QString &motivo);
    QString caminhoNovo(const QString &titulo, const QString &extensao, QString *erro);
    bool linhasParaPasta(const QString &titulo, const QStringList &linhas);
    bool linhasParaImpressora(const QString &titulo, const QStringList &linhas);
    bool paginaParaPasta(const QString &titulo, const PaginaImpressao &pagina);
    bool paginaParaImpressora(const QString &titulo, const PaginaImpressao &pagina);

    DestinoImpressao m_destino;
    QString m_motivo;
};
