/*
 * Sends print jobs to files in the print folder or to printers, choosing per job from the
 * destination held since construction. Line jobs clean each line, then either write UTF-8 text or
 * pipe Latin-1 bytes to dd or lp. Page jobs draw a PaginaImpressao scaled from canvas units,
 * documents go through ComposicaoDocumento at 96 dpi, and pictures are fitted on a landscape page.
 * A process-wide count of live DocumentoEmCurso objects makes page and picture jobs wait up to
 * EsperaOcupadaMs. Each failure goes through falha, which keeps the reason for motivo().
 */
#include "common/printing/impressora.h"

#include "common/printing/fonte_cupom.h"
#include "common/printing/pagina_impressao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSaveFile>
#include <QThread>

#include <atomic>

namespace {

// The number of live DocumentoEmCurso objects in the process; atomic, so holders on different
// threads can change it without a data race.
std::atomic<int> documentosEmCurso = 0;

// A PDF of the printing layer: its title, its maker and its page.
void preparaPdf(QPdfWriter &pdf, const QString &titulo, const QPageLayout &pagina)
{
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("TORVANE"));
    pdf.setPageLayout(pagina);
}

// Draws the page with its canvas scaled by `escala` device units per canvas unit.
void desenha(QPainter &painter, const PaginaImpressao &pagina, double escala)
{
    // Bars are drawn first, so any text drawn afterwards lies on top of a bar it overlaps.
    for (const QRectF &barra : pagina.barras())
        painter.fillRect(QRectF(barra.topLeft() * escala, barra.size() * escala), Qt::black);
    QFont fonte(FonteCupom::familia());
    // The style hint matters only when the family cannot be matched; a fixed-width face is then
    // preferred.
    fonte.setStyleHint(QFont::Monospace);
    painter.setPen(Qt::black);
    for (const PaginaImpressao::Texto &texto : pagina.textos()) {
        // Pixel size is points × 1.8 units × escala, rounded. For example, 13 pt at escala 1 gives
        // qRound(23.4) = 23 px, and the size is never below 1 px.
        fonte.setPixelSize(std::max(1, qRound(texto.tamanho * PaginaImpressao::UnidadesPorPonto * escala)));
        fonte.setBold(texto.negrito);
        painter.setFont(fonte);
        // The canvas places a text by the top of its line; QPainter by its baseline.
        const QFontMetricsF metricas(fonte, painter.device());
        painter.drawText(QPointF(texto.x * escala, texto.y * escala + metricas.ascent()), texto.texto);
    }
}

} // namespace

// Construction and destruction only move the shared counter; copying is deleted, so each object
// counts exactly once.
Impressora::DocumentoEmCurso::DocumentoEmCurso() { ++documentosEmCurso; }
Impressora::DocumentoEmCurso::~DocumentoEmCurso() { --documentosEmCurso; }

Impressora::Impressora(DestinoImpressao destino) : m_destino(std::move(destino)) {}

// Stores the reason and returns false, so callers can end with return falha(...).
bool Impressora::falha(const QString &motivo)
{
    m_motivo = motivo;
    return false;
}

QString Impressora::nomeArquivo(const QDateTime &momento, const QString &titulo, const QString &extensao)
{
    QString nome = titulo;
    // Slashes and control characters would split the path or break the name, so they become
    // hyphens; other characters stay as they are.
    for (QChar &c : nome) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'-';
    }
    // For example, a moment at 14:03:05.007 gives a name ending in -140305-007, a space, the
    // cleaned title, a dot and the extension.
    return momento.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + u' ' + nome + u'.' + extensao;
}

QString Impressora::caminhoNovo(const QString &titulo, const QString &extensao, QString *erro)
{
    // mkpath also creates any missing parent folders; a folder that already exists is used as it
    // is.
    QDir pasta(m_destino.pasta);
    if (!pasta.exists() && !QDir().mkpath(m_destino.pasta)) {
        *erro = tr("Não foi possível criar a pasta de impressão %1.").arg(QDir::toNativeSeparators(m_destino.pasta));
        return QString();
    }
    // One file per job and copy: two copies in the same millisecond take the next free stamp.
    QDateTime momento = QDateTime::currentDateTime();
    QString caminho = pasta.filePath(nomeArquivo(momento, titulo, extensao));
    // Only the stamp moves, 1 ms per name already taken. The existence check and the later create
    // are separate steps; linhasParaPasta opens with NewOnly, which refuses a file that appeared
    // in between.
    while (QFileInfo::exists(caminho)) {
        momento = momento.addMSecs(1);
        caminho = pasta.filePath(nomeArquivo(momento, titulo, extensao));
    }
    return caminho;
}

QString Impressora::linhaImprimivel(const QString &linha)
{
    QString resultado = linha;
    for (QChar &c : resultado) {
        // Each control character except carriage return becomes a blank, one for one. For example,
        // "A\tB" becomes "A B" with the same length, so columns keep their positions.
        if (c.category() == QChar::Other_Control && c != u'\r')
            c = u' ';
    }
    return resultado;
}

bool Impressora::imprimeLinhas(const QString &titulo, const QStringList &linhas)
{
    // Clears the reason left by an earlier job, so motivo() speaks only of this one.
    m_motivo.clear();
    QStringList imprimiveis;
    // The lines are cleaned once here, so both destinations get identical lines.
    for (const QString &linha : linhas)
        imprimiveis << linhaImprimivel(linha);
    return m_destino.paraPasta() ? linhasParaPasta(titulo, imprimiveis) : linhasParaImpressora(titulo, imprimiveis);
}

bool Impressora::linhasParaPasta(const QString &titulo, const QStringList &linhas)
{
    QString erro;
    const QString caminho = caminhoNovo(titulo, QStringLiteral("txt"), &erro);
    if (caminho.isEmpty())
        return falha(erro);
    QByteArray conteudo;
    for (const QString &linha : linhas)
        conteudo += linha.toUtf8() + "\r\n";
    QFile arquivo(caminho);
    // NewOnly fails if the name was taken since caminhoNovo; a short write or a failed flush also
    // counts as failure.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) || arquivo.write(conteudo) != conteudo.size()
        || !arquivo.flush()) {
        // The error text is read before close and remove, which could change it, and the partial
        // file is then removed.
        const QString motivo = arquivo.errorString();
        arquivo.close();
        QFile::remove(caminho);
        return falha(naoGravou(caminho, motivo));
    }
    return true;
}

bool Impressora::linhasParaImpressora(const QString &titulo, const QStringList &linhas)
{
    // The line printer takes single-byte text; what Latin-1 lacks prints as "?".
    QByteArray conteudo;
    for (const QString &linha : linhas)
        conteudo += linha.toLatin1() + "\r\n";

    QProcess programa;
    QStringList argumentos;
    QString nomePrograma;
    // A value starting with a slash is a device file, written through dd; anything else is an lp
    // queue name, where empty leaves lp its default destination.
    if (m_destino.matricial.startsWith(u'/')) {
        nomePrograma = QStringLiteral("dd");
        argumentos << QStringLiteral("of=") + m_destino.matricial << QStringLiteral("status=none");
    } else {
        nomePrograma = QStringLiteral("lp");
        if (!m_destino.matricial.isEmpty())
            argumentos << QStringLiteral("-d") << m_destino.matricial;
        // raw asks the queue to pass the bytes through unfiltered; -t gives the job its title.
        argumentos << QStringLiteral("-o") << QStringLiteral("raw") << QStringLiteral("-t") << titulo;
    }
    // The arguments go as a list and not through a shell, so a title with spaces or quotes stays
    // one argument.
    programa.start(nomePrograma, argumentos);
    if (!programa.waitForStarted(EsperaProgramaMs))
        return falha(tr("Não foi possível executar %1: %2").arg(nomePrograma, programa.errorString()));
    // All bytes are written and the channel closed before waiting, so the program sees the end of
    // its input and can exit.
    programa.write(conteudo);
    programa.closeWriteChannel();
    if (!programa.waitForFinished(EsperaProgramaMs)) {
        // A program still running after the wait is killed, then given up to one more second to
        // end.
        programa.kill();
        programa.waitForFinished(1000);
        return falha(tr("A impressora não respondeu."));
    }
    // A crash or any non-zero exit code counts as a refusal; the program's trimmed standard error
    // becomes the reason.
    if (programa.exitStatus() != QProcess::NormalExit || programa.exitCode() != 0) {
        const QString saida = QString::fromLocal8Bit(programa.readAllStandardError()).trimmed();
        return falha(tr("A impressora recusou o trabalho: %1").arg(saida));
    }
    return true;
}

bool Impressora::esperaImpressoraLivre()
{
    QElapsedTimer espera;
    espera.start();
    // Polls in rounds of about 100 ms: events are processed so the window keeps answering, then
    // the thread sleeps. After 3000 ms, about 30 rounds, it gives up.
    while (documentosEmCurso > 0) {
        if (espera.elapsed() >= EsperaOcupadaMs)
            return falha(tr("A impressora continua ocupada com outro documento."));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        QThread::msleep(100);
    }
    return true;
}

bool Impressora::imprimePagina(const QString &titulo, const PaginaImpressao &pagina)
{
    m_motivo.clear();
    if (!esperaImpressoraLivre())
        return false;
    // Held for the whole job, so other page and picture jobs wait until this one returns.
    const DocumentoEmCurso emCurso;
    return m_destino.paraPasta() ? paginaParaPasta(titulo, pagina) : paginaParaImpressora(titulo, pagina);
}

bool Impressora::paginaParaPasta(const QString &titulo, const PaginaImpressao &pagina)
{
    QString erro;
    const QString caminho = caminhoNovo(titulo, QStringLiteral("pdf"), &erro);
    if (caminho.isEmpty())
        return falha(erro);
    {
        // The page of an 80 mm roll, as long as the printout, with 4 mm margins.
        constexpr double margem = 4;
        // For example, 576 units / 8 gives 72 mm of print, plus 2 × 4 mm of margin, for an 80 mm
        // wide page.
        const double largura = PaginaImpressao::Largura / PaginaImpressao::UnidadesPorMilimetro + 2 * margem;
        // The page is as tall as the lowest drawn point plus both margins; an empty page gives 8
        // mm.
        const double altura = pagina.altura() / PaginaImpressao::UnidadesPorMilimetro + 2 * margem;
        // The writer lives in its own scope, so it is destroyed before the file size is checked
        // below.
        QPdfWriter pdf(caminho);
        preparaPdf(pdf, titulo,
                   QPageLayout(QPageSize(QSizeF(largura, altura), QPageSize::Millimeter), QPageLayout::Portrait,
                               QMarginsF(margem, margem, margem, margem), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            QFile::remove(caminho);
            return falha(tr("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho)));
        }
        // Device pixels per canvas unit: resolution / 25.4 gives pixels per mm, then divide by 8
        // units per mm. At 1200 dpi that is about 5.9.
        desenha(painter, pagina, pdf.resolution() / 25.4 / PaginaImpressao::UnidadesPorMilimetro);
        if (!painter.end()) {
            QFile::remove(caminho);
            return falha(tr("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho)));
        }
    }
    // An empty file after a successful end still counts as a failure and is removed.
    if (QFileInfo(caminho).size() <= 0) {
        QFile::remove(caminho);
        return falha(tr("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho)));
    }
    return true;
}

bool Impressora::paginaParaImpressora(const QString &titulo, const PaginaImpressao &pagina)
{
    // The roll printer's own page.
    const std::unique_ptr<QPrinter> impressora = impressoraPadrao(titulo, std::nullopt);
    // impressoraPadrao has already stored the reason when it returns nothing.
    if (!impressora)
        return false;
    QPainter painter;
    if (!painter.begin(impressora.get()))
        return recusada(*impressora);
    // Millimetres as on the roll; a narrower page takes the whole canvas scaled to its width.
    double escala = impressora->resolution() / 25.4 / PaginaImpressao::UnidadesPorMilimetro;
    // For example, at 203 dpi escala is about 1.0 and the canvas needs about 576 px, so a
    // printable width of 400 px makes escala 400/576 ≈ 0.69. An unknown (zero) width keeps the
    // millimetre scale.
    const double disponivel = impressora->pageLayout().paintRectPixels(impressora->resolution()).width();
    if (disponivel > 0 && disponivel < PaginaImpressao::Largura * escala)
        escala = disponivel / PaginaImpressao::Largura;
    desenha(painter, pagina, escala);
    // A printer that reached its error state while drawing is taken as a refusal, even if end()
    // succeeded.
    if (!painter.end() || impressora->printerState() == QPrinter::Error)
        return recusada(*impressora);
    return true;
}

namespace {

// A4 with the reports' 1 mm margins.
QPageLayout paginaDocumento()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
}

} // namespace

std::unique_ptr<QPrinter> Impressora::impressoraPadrao(const QString &titulo, const std::optional<QPageLayout> &pagina)
{
    // Only the system's default printer is used; when none is configured the reason is stored and
    // nothing is returned.
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull()) {
        falha(tr("Nenhuma impressora padrão está configurada."));
        return nullptr;
    }
    // HighResolution draws at the printer's own resolution; imprimeDocumento later sets 96 dpi on
    // top of it.
    auto impressora = std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
    impressora->setDocName(titulo);
    // Without a layout, as for roll pages, the printer keeps its own page size and margins.
    if (pagina)
        impressora->setPageLayout(*pagina);
    return impressora;
}

bool Impressora::recusada(const QPrinter &impressora)
{
    return falha(tr("A impressora %1 não aceitou o documento.").arg(impressora.printerName()));
}

QString Impressora::naoGravou(const QString &caminho, const QString &motivo)
{
    return tr("Não foi possível gravar %1: %2").arg(QDir::toNativeSeparators(caminho), motivo);
}

namespace {

// Documents size their text in CSS pixels; at a device's own resolution (the PDF writer's
// 1200 dpi) a pixel is a speck, so the pages are laid out and drawn at the screen's 96 dpi,
// where 11 px read as 8.25 pt.
constexpr int PontosPorPolegada = 96;

// Draws the report on the device set up for it, on the pages it is laid out on.
bool desenhaDocumento(const QStringList &documento, QPagedPaintDevice &dispositivo, int paginasPorParte)
{
    // The area is the A4 printable rectangle in 96-dpi pixels: 208 × 295 mm, about 786 × 1115 px.
    return ComposicaoDocumento::desenhaPaginas(documento, paginaDocumento().paintRectPixels(PontosPorPolegada).size(),
                                               dispositivo, paginasPorParte);
}

} // namespace

bool Impressora::gravaDocumentoPdf(const QString &caminho, const QString &titulo, const QStringList &documento,
                                   QString *erro, int paginasPorParte)
{
    // QSaveFile writes to a temporary file and replaces caminho only on commit, so returning
    // before commit discards the output.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        *erro = naoGravou(caminho, arquivo.errorString());
        return false;
    }
    {
        // The writer lives in an inner scope, so it is destroyed before the save file is
        // committed.
        QPdfWriter pdf(&arquivo);
        preparaPdf(pdf, titulo, paginaDocumento());
        // Set after the layout, so ComposicaoDocumento gets the page in 96-dpi pixels, the unit
        // its text sizes assume.
        pdf.setResolution(PontosPorPolegada);
        if (!desenhaDocumento(documento, pdf, paginasPorParte)) {
            *erro = tr("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho));
            return false;
        }
    }
    if (!arquivo.commit()) {
        *erro = naoGravou(caminho, arquivo.errorString());
        return false;
    }
    return true;
}

bool Impressora::imprimeDocumento(const QString &titulo, const QStringList &documento)
{
    // This job does not wait; its DocumentoEmCurso makes page and picture jobs wait while it
    // prints.
    DocumentoEmCurso emCurso;
    if (m_destino.paraPasta()) {
        QString erro;
        const QString caminho = caminhoNovo(titulo, QStringLiteral("pdf"), &erro);
        // caminhoNovo and gravaDocumentoPdf both fill erro, so the reason is that of the step that
        // failed.
        if (caminho.isEmpty() || !gravaDocumentoPdf(caminho, titulo, documento, &erro))
            return falha(erro);
        return true;
    }
    const std::unique_ptr<QPrinter> impressora = impressoraPadrao(titulo, paginaDocumento());
    if (!impressora)
        return false;
    // Printed documents go out in gray scale.
    impressora->setColorMode(QPrinter::GrayScale);
    // The same 96 dpi as the PDF path, so ComposicaoDocumento gets the same area in pixels.
    impressora->setResolution(PontosPorPolegada);
    if (!desenhaDocumento(documento, *impressora, ComposicaoDocumento::PaginasPorParte)
        || impressora->printerState() == QPrinter::Error)
        return recusada(*impressora);
    return true;
}

namespace {

// Landscape A4 with 10 mm margins: a chart is wider than tall.
QPageLayout paginaImagem()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Draws the picture as large as the painter's page allows, keeping its proportions, centred.
void desenhaImagem(QPainter &painter, const QRect &area, const QImage &imagem)
{
    // For example, a 1600×900 image in a 2000×1500 area scales to 2000×1125 and is placed 187 px
    // down, centred vertically.
    QSize tamanho = imagem.size();
    tamanho.scale(area.size(), Qt::KeepAspectRatio);
    const QRect destino(area.x() + (area.width() - tamanho.width()) / 2, area.y() + (area.height() - tamanho.height()) / 2,
                        tamanho.width(), tamanho.height());
    // Smooth filtering keeps the image from turning blocky when it is scaled up or down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(destino, imagem);
}

} // namespace

bool Impressora::imprimeImagem(const QString &titulo, const QImage &imagem)
{
    m_motivo.clear();
    if (!esperaImpressoraLivre())
        return false;
    const DocumentoEmCurso emCurso;
    if (m_destino.paraPasta()) {
        QString erro;
        const QString caminho = caminhoNovo(titulo, QStringLiteral("pdf"), &erro);
        if (caminho.isEmpty())
            return falha(erro);
        // As with documents, the file replaces caminho only on commit; the early return below,
        // when the painter fails to begin, discards it.
        QSaveFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly))
            return falha(naoGravou(caminho, arquivo.errorString()));
        {
            QPdfWriter pdf(&arquivo);
            preparaPdf(pdf, titulo, paginaImagem());
            QPainter painter;
            if (!painter.begin(&pdf))
                return falha(tr("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho)));
            // The painter's origin is the top-left corner of the printable area.
            const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
            desenhaImagem(painter, QRect(QPoint(0, 0), area.size()), imagem);
            painter.end();
        }
        if (!arquivo.commit())
            return falha(naoGravou(caminho, arquivo.errorString()));
        return true;
    }
    const std::unique_ptr<QPrinter> impressora = impressoraPadrao(titulo, paginaImagem());
    if (!impressora)
        return false;
    QPainter painter;
    if (!painter.begin(impressora.get()))
        return recusada(*impressora);
    // The same fitting on the printer, in pixels of its own resolution.
    const QRect area = impressora->pageLayout().paintRectPixels(impressora->resolution());
    desenhaImagem(painter, QRect(QPoint(0, 0), area.size()), imagem);
    if (!painter.end() || impressora->printerState() == QPrinter::Error)
        return recusada(*impressora);
    return true;
}
