#include "common/printing/composicao_documento.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFrame>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

enum class Alinhamento { Esquerda, Centro, Direita };

struct Celula
{
    QString texto;
    Alinhamento alinhamento = Alinhamento::Esquerda;
};

const QRegularExpression &linhaSimples()
{
    static const QRegularExpression expressao(
        QStringLiteral(R"re(<tr style="background-color:(#[0-9A-Fa-f]{6})">\s*((?:<td align="(?:left|center|right)">[^<]*</td>\s*)+)</tr>)re"));
    return expressao;
}

const QRegularExpression &celulaSimples(const QString &tag)
{
    static const QRegularExpression td(QStringLiteral(R"re(<td align="(left|center|right)">([^<]*)</td>)re"));
    static const QRegularExpression th(QStringLiteral(R"re(<th align="(left|center|right)">([^<]*)</th>)re"));
    return tag == QLatin1String("td") ? td : th;
}

// The head of a table whose body holds the run: "<table …>", one header row of plain cells
// and "<tbody>", with nothing else in between.
const QRegularExpression &cabecalhoSimples()
{
    static const QRegularExpression expressao(
        QStringLiteral(R"re(<table[^>]*>\s*<thead>\s*<tr>\s*((?:<th align="(?:left|center|right)">[^<]*</th>\s*)+)</tr>\s*</thead>\s*<tbody>\s*$)re"));
    return expressao;
}

QString textoDe(const QString &html)
{
    QString texto = html;
    texto.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    texto.replace(QLatin1String("&lt;"), QLatin1String("<"));
    texto.replace(QLatin1String("&gt;"), QLatin1String(">"));
    texto.replace(QLatin1String("&quot;"), QLatin1String("\""));
    texto.replace(QLatin1String("&#39;"), QLatin1String("'"));
    texto.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return texto.simplified();
}

QList<Celula> celulas(const QString &html, const QString &tag)
{
    QList<Celula> lista;
    QRegularExpressionMatchIterator i = celulaSimples(tag).globalMatch(html);
    while (i.hasNext()) {
        const QRegularExpressionMatch m = i.next();
        const QString a = m.captured(1);
        lista.append({textoDe(m.captured(2)), a == QLatin1String("center") ? Alinhamento::Centro
                                              : a == QLatin1String("right") ? Alinhamento::Direita
                                                                            : Alinhamento::Esquerda});
    }
    return lista;
}

bool soEspacos(const QString &texto, qsizetype de, qsizetype ate)
{
    for (qsizetype i = de; i < ate; ++i)
        if (!texto.at(i).isSpace())
            return false;
    return true;
}

QString alinha(const Celula &c, int largura)
{
    const int falta = largura - int(c.texto.size());
    switch (c.alinhamento) {
    case Alinhamento::Direita:
        return QString(falta, QLatin1Char(' ')) + c.texto;
    case Alinhamento::Centro:
        return QString(falta / 2, QLatin1Char(' ')) + c.texto + QString(falta - falta / 2, QLatin1Char(' '));
    case Alinhamento::Esquerda:
        break;
    }
    return c.texto + QString(falta, QLatin1Char(' '));
}

QString linhaFixa(const QList<Celula> &celulas, const QList<int> &larguras)
{
    QString linha;
    for (qsizetype c = 0; c < celulas.size(); ++c) {
        if (c > 0)
            linha += QStringLiteral("  ");
        linha += alinha(celulas.at(c), larguras.at(c));
    }
    return linha;
}

// The fixed-width lines' character format: the rows', or the header's in bold.
QTextCharFormat formatoFixo(bool negrito)
{
    QFont fixa(QStringLiteral("Courier"));
    fixa.setStyleHint(QFont::TypeWriter);
    fixa.setFixedPitch(true);
    fixa.setPixelSize(11);
    QTextCharFormat formato;
    formato.setFont(fixa);
    if (negrito)
        formato.setFontWeight(QFont::Bold);
    return formato;
}

// The page a one-line block is printed on: that of its line's foot, since a line that would
// cross the page's foot is moved to the next page while its block still starts above it.
int pagina(const QTextDocument &texto, int bloco)
{
    return int((texto.documentLayout()->blockBoundingRect(texto.findBlockByNumber(bloco)).bottom() - 1)
               / texto.pageSize().height());
}

// The skeleton's style sheet, which every piece of HTML inserted into the document gets.
QString folhaDeEstilo(const QStringList &documento)
{
    QString estilo;
    bool dentro = false;
    for (const QString &linha : documento) {
        if (linha.contains(QLatin1String("</style>")))
            break;
        if (dentro)
            estilo += linha + QLatin1Char('\n');
        else if (linha.contains(QLatin1String("<style")))
            dentro = true;
    }
    return estilo;
}

// The document lines read as the one text they make joined by line feeds, without making it:
// the rows are held once, by the caller.
class TextoDasLinhas
{
public:
    explicit TextoDasLinhas(const QStringList &linhas) : m_linhas(linhas)
    {
        m_inicios.reserve(linhas.size());
        qsizetype posicao = 0;
        for (const QString &linha : linhas) {
            m_inicios.append(posicao);
            posicao += linha.size() + 1;
        }
        m_tamanho = std::max<qsizetype>(0, posicao - 1);
    }

    qsizetype size() const { return m_tamanho; }

    QString mid(qsizetype de, qsizetype ate) const
    {
        QString texto;
        if (de >= ate)
            return texto;
        texto.reserve(ate - de);
        for (qsizetype l = linha(de); l < m_linhas.size() && m_inicios.at(l) < ate; ++l) {
            const qsizetype inicio = m_inicios.at(l);
            const QString &t = m_linhas.at(l);
            const qsizetype a = std::max(de, inicio) - inicio;
            const qsizetype b = std::min(ate, inicio + t.size()) - inicio;
            if (b > a)
                texto += QStringView(t).mid(a, b - a);
            const qsizetype quebra = inicio + t.size();
            if (quebra >= de && quebra < ate)
                texto += QLatin1Char('\n');
        }
        return texto;
    }

    // Where the line holding `posicao` ends (its line feed, or the end of the text).
    qsizetype fimDaLinha(qsizetype posicao) const
    {
        if (posicao >= m_tamanho)
            return m_tamanho;
        const qsizetype l = linha(posicao);
        return m_inicios.at(l) + m_linhas.at(l).size();
    }

    // The first `procurado` (which holds no line feed) at `de` or after it.
    qsizetype indexOf(QLatin1String procurado, qsizetype de) const
    {
        for (qsizetype l = linha(de); l < m_linhas.size(); ++l) {
            const qsizetype desde = std::max<qsizetype>(0, de - m_inicios.at(l));
            if (desde > m_linhas.at(l).size())
                continue;
            const qsizetype i = m_linhas.at(l).indexOf(procurado, desde);
            if (i >= 0)
                return m_inicios.at(l) + i;
        }
        return -1;
    }

    // The last `procurado` (which holds no line feed) starting at `ate` or before it.
    qsizetype lastIndexOf(QLatin1String procurado, qsizetype ate) const
    {
        for (qsizetype l = linha(std::min(ate, m_tamanho)); l >= 0; --l) {
            const QString &t = m_linhas.at(l);
            const qsizetype i = t.lastIndexOf(procurado, std::min(ate - m_inicios.at(l), t.size()));
            if (i >= 0)
                return m_inicios.at(l) + i;
        }
        return -1;
    }

private:
    qsizetype linha(qsizetype posicao) const
    {
        return qsizetype(std::upper_bound(m_inicios.cbegin(), m_inicios.cend(), posicao) - m_inicios.cbegin()) - 1;
    }

    const QStringList &m_linhas;
    QList<qsizetype> m_inicios;
    qsizetype m_tamanho = 0;
};

// A run of plain rows with the header row of its table: what is set as fixed-width lines. Of
// the rows only where each starts is kept; they are read again as they are set.
struct Sequencia
{
    qsizetype inicioTabela = 0; // where "<table" starts
    qsizetype fim = 0;          // just after the run's last "</tr>"
    QList<Celula> cabecalho;
    QList<int> larguras;      // each column's widest text, the header's included
    QList<qsizetype> inicios; // where each row starts
    qsizetype linhas() const { return inicios.size(); }
};

// The long runs of plain rows between `de` and `ate`, in order, each with its table's header
// row. The text is read a window at a time; a window ends at a line's end, and the next starts
// where the rows matched in it end (or at the last "<tr" of one with none, which may be a row
// cut by the window's end).
QList<Sequencia> sequencias(const TextoDasLinhas &texto, qsizetype de, qsizetype ate)
{
    QList<Sequencia> achadas;
    Sequencia atual;
    const auto encerra = [&] {
        if (atual.linhas() >= ComposicaoDocumento::LinhasMinimas) {
            const qsizetype inicioAtual = atual.inicios.first();
            const qsizetype tabela = texto.lastIndexOf(QLatin1String("<table"), inicioAtual);
            const QRegularExpressionMatch m =
                tabela < de ? QRegularExpressionMatch() : cabecalhoSimples().match(texto.mid(tabela, inicioAtual));
            if (m.hasMatch()) {
                atual.inicioTabela = tabela;
                atual.cabecalho = celulas(m.captured(1), QStringLiteral("th"));
                if (atual.cabecalho.size() == atual.larguras.size()
                    && (achadas.isEmpty() || achadas.last().fim <= tabela)) {
                    for (qsizetype c = 0; c < atual.larguras.size(); ++c)
                        atual.larguras[c] = std::max(atual.larguras.at(c), int(atual.cabecalho.at(c).texto.size()));
                    achadas.append(std::move(atual));
                }
            }
        }
        atual = Sequencia();
    };

    constexpr qsizetype Janela = qsizetype(1) << 18;
    qsizetype tamanho = Janela;
    qsizetype inicio = de;
    // Whether all read since the last row is blank: a run goes on only across blanks.
    bool emBranco = true;
    while (inicio < ate) {
        const qsizetype fimJanela = std::min(ate, texto.fimDaLinha(inicio + tamanho));
        const QString janela = texto.mid(inicio, fimJanela);
        qsizetype lido = 0;
        bool achou = false;
        QRegularExpressionMatchIterator i = linhaSimples().globalMatch(janela);
        while (i.hasNext()) {
            const QRegularExpressionMatch m = i.next();
            QList<Celula> linha = celulas(m.captured(2), QStringLiteral("td"));
            const bool continua = !atual.inicios.isEmpty() && emBranco && soEspacos(janela, lido, m.capturedStart())
                               && linha.size() == atual.larguras.size();
            if (!continua) {
                encerra();
                atual.larguras = QList<int>(linha.size(), 0);
            }
            for (qsizetype c = 0; c < linha.size(); ++c)
                atual.larguras[c] = std::max(atual.larguras.at(c), int(linha.at(c).texto.size()));
            atual.inicios.append(inicio + m.capturedStart());
            atual.fim = inicio + m.capturedEnd();
            lido = m.capturedEnd();
            emBranco = true;
            achou = true;
        }
        if (fimJanela >= ate)
            break;
        qsizetype seguinte = inicio + lido;
        if (!achou) {
            const qsizetype linhaAberta = janela.lastIndexOf(QLatin1String("<tr"));
            if (linhaAberta == 0) {
                tamanho *= 2;
                continue;
            }
            seguinte = linhaAberta < 0 ? fimJanela : inicio + linhaAberta;
            emBranco = emBranco && soEspacos(janela, 0, seguinte - inicio);
        }
        tamanho = Janela;
        inicio = seguinte;
    }
    encerra();
    return achadas;
}

// The document as read: its body's bounds, its long runs and the style its pieces of HTML get.
struct Leitura
{
    explicit Leitura(const QStringList &documento) : texto(documento)
    {
        const qsizetype abre = texto.indexOf(QLatin1String("<body>"), 0);
        const qsizetype fecha = texto.lastIndexOf(QLatin1String("</body>"), texto.size());
        if (abre < 0 || fecha < abre + 6)
            return;
        inicioCorpo = abre + 6;
        fimCorpo = fecha;
        longas = sequencias(texto, inicioCorpo, fimCorpo);
        estilo = folhaDeEstilo(documento);
        for (const Sequencia &s : longas)
            total += s.linhas();
    }

    TextoDasLinhas texto;
    qsizetype inicioCorpo = 0;
    qsizetype fimCorpo = 0;
    QList<Sequencia> longas;
    QString estilo;
    qsizetype total = 0;
};

// Where a part of the document starts: before the HTML that leads to run `sequencia`
// (linha < 0; run 0 is the document's start), or at row `linha` of that run, on a new page.
struct Ponto
{
    int sequencia = 0;
    qsizetype linha = -1;
};

// A part of the document set into a QTextDocument.
struct Parte
{
    std::unique_ptr<QTextDocument> texto;
    // Where the next part starts; none when this one ends the document.
    std::optional<Ponto> seguinte;
};

// How a part is set: how many rows of runs it holds at most, and, on pages, how many rows a
// whole page holds and how many a page a run goes on to holds under its header line (none on
// screen).
struct Medida
{
    qsizetype linhas = std::numeric_limits<qsizetype>::max();
    int porPagina = 0;
    int passo = 0;
};

QTextBlockFormat blocoFixo(qreal margem)
{
    QTextBlockFormat bloco;
    bloco.setNonBreakableLines(true);
    bloco.setTopMargin(margem);
    bloco.setBottomMargin(margem);
    return bloco;
}

// Sets the document from `de` on, up to about `medida.linhas` rows of runs, always built
// forwards: the layout is only ever asked of the end of the document, since Qt does not always
// lay out again the whole rest of a document laid out already when blocks go in before it.
//
// On pages, each page a run goes on to starts with the run's header line again. Where a run's
// first page ends is read from the layout of its first rows (those past it are taken back
// out); a header line goes before the last row of that page and then every `passo` rows,
// which leaves a line free on every page, the first included, so that the printer's own
// rounding of line heights pushes no row onto a page alone. A part is cut in a run only at one
// of those header lines, which starts the next part on a new page.
std::unique_ptr<Parte> compoe(const Leitura &leitura, const Ponto &de, const Medida &medida,
                              const std::function<void(QTextDocument &)> &prepara,
                              const ComposicaoDocumento::Andamento &andamento, qsizetype &feitas)
{
    auto parte = std::make_unique<Parte>();
    parte->texto = std::make_unique<QTextDocument>();
    QTextDocument &texto = *parte->texto;
    texto.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 10));
    texto.setUndoRedoEnabled(false);
    prepara(texto);
    // The body's padding and font, which pieces of HTML inserted one by one do not carry.
    QTextFrameFormat moldura = texto.rootFrame()->frameFormat();
    moldura.setPadding(20);
    texto.rootFrame()->setFrameFormat(moldura);
    texto.setDefaultStyleSheet(leitura.estilo);
    const QTextCharFormat formatoLinha = formatoFixo(false);
    const QTextCharFormat formatoCabecalho = formatoFixo(true);
    QTextBlockFormat blocoRepetido = blocoFixo(0);
    blocoRepetido.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);

    QTextCursor cursor(&texto);
    // One change told to the layout at the end rather than one per block.
    cursor.beginEditBlock();
    // The body up to run `k` from where run `k - 1` ends (the body's start for the first); what
    // follows a run in its table (the footer) is a table of its own.
    const auto insereHtml = [&](int k) {
        const qsizetype inicio = k == 0 ? leitura.inicioCorpo : leitura.longas.at(k - 1).fim;
        const qsizetype fim = k == leitura.longas.size() ? leitura.fimCorpo : leitura.longas.at(k).inicioTabela;
        const QString pedaco = leitura.texto.mid(inicio, fim);
        if (pedaco.trimmed().isEmpty())
            return;
        cursor.insertHtml(QStringLiteral("<html><body>")
                          + (k == 0 ? pedaco : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tbody>") + pedaco)
                          + QStringLiteral("</body></html>"));
    };
    // Rows [de, ate) of run `s`, read again from the document lines, a header line before each
    // row from `repete` on every `medida.passo` rows.
    const auto insereLinhas = [&](const Sequencia &s, const QString &cabecalho, qsizetype de, qsizetype ate,
                                  qsizetype repete) {
        QTextBlockFormat bloco = blocoFixo(0);
        constexpr qsizetype Lote = 1000;
        for (qsizetype lote = de; lote < ate; lote += Lote) {
            const qsizetype fimLote = std::min(ate, lote + Lote);
            const QString linhas =
                leitura.texto.mid(s.inicios.at(lote), fimLote < s.linhas() ? s.inicios.at(fimLote) : s.fim);
            QRegularExpressionMatchIterator i = linhaSimples().globalMatch(linhas);
            for (qsizetype l = lote; l < fimLote && i.hasNext(); ++l) {
                const QRegularExpressionMatch m = i.next();
                if (medida.passo > 0 && l >= repete && (l - repete) % medida.passo == 0) {
                    cursor.insertBlock(blocoRepetido, formatoCabecalho);
                    cursor.insertText(cabecalho);
                }
                bloco.setBackground(QColor(m.captured(1)));
                cursor.insertBlock(bloco, formatoLinha);
                cursor.insertText(linhaFixa(celulas(m.captured(2), QStringLiteral("td")), s.larguras));
                if (++feitas % 1000 == 0 && andamento && !andamento(feitas, leitura.total))
                    return false;
            }
        }
        return true;
    };

    const qsizetype nenhuma = std::numeric_limits<qsizetype>::max();
    qsizetype restantes = medida.linhas;
    for (int k = de.sequencia;; ++k) {
        const bool continua = k == de.sequencia && de.linha >= 0;
        if (!continua)
            insereHtml(k);
        if (k == leitura.longas.size())
            break;
        const Sequencia &s = leitura.longas.at(k);
        const QString cabecalho = linhaFixa(s.cabecalho, s.larguras);
        qsizetype linha = continua ? de.linha : 0;
        const qsizetype primeira = linha;
        // The first row with a header line before it, if any.
        qsizetype repete = nenhuma;
        if (continua) {
            // The part's first block, on top of its first page.
            cursor.setBlockFormat(blocoFixo(0));
            cursor.setBlockCharFormat(formatoCabecalho);
            cursor.insertText(cabecalho);
            repete = linha + medida.passo;
        } else {
            cursor.insertBlock(blocoFixo(10), formatoCabecalho);
            cursor.insertText(cabecalho);
            if (medida.passo > 0) {
                const int primeiroBloco = cursor.blockNumber() + 1;
                const qsizetype lidas = std::min<qsizetype>(s.linhas(), medida.porPagina + 2);
                if (!insereLinhas(s, cabecalho, 0, lidas, nenhuma))
                    return nullptr;
                cursor.endEditBlock();
                const int inicial = pagina(texto, primeiroBloco);
                for (qsizetype l = 1; l < lidas && repete == nenhuma; ++l)
                    if (pagina(texto, primeiroBloco + int(l)) != inicial)
                        repete = std::max<qsizetype>(1, l - 1);
                linha = lidas;
                if (repete != nenhuma) {
                    cursor.setPosition(texto.findBlockByNumber(primeiroBloco + int(repete)).position() - 1);
                    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                    cursor.removeSelectedText();
                    linha = repete;
                }
                cursor.beginEditBlock();
            }
        }
        qsizetype ate = s.linhas();
        if (ate - primeira > restantes && repete != nenhuma) {
            // Cut at the last header line within the part's rows, or at the first.
            const qsizetype alem = std::max<qsizetype>(0, primeira + restantes - repete);
            ate = std::min(ate, repete + alem / medida.passo * medida.passo);
        }
        if (!insereLinhas(s, cabecalho, linha, ate, repete))
            return nullptr;
        restantes -= ate - primeira;
        if (ate < s.linhas()) {
            parte->seguinte = Ponto{k, ate};
            break;
        }
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    cursor.endEditBlock();
    return parte;
}

// How many rows of a run a whole page holds, with nothing else on it: a document of rows on the
// given pages, read from where the rows of its second page start and end.
int linhasPorPagina(const std::function<void(QTextDocument &)> &prepara)
{
    const QTextCharFormat formato = formatoFixo(false);
    for (int linhas = 256; linhas <= (1 << 16); linhas *= 2) {
        QTextDocument texto;
        prepara(texto);
        QTextFrameFormat moldura = texto.rootFrame()->frameFormat();
        moldura.setPadding(20);
        texto.rootFrame()->setFrameFormat(moldura);
        QTextCursor cursor(&texto);
        cursor.setBlockFormat(blocoFixo(0));
        cursor.setBlockCharFormat(formato);
        cursor.insertText(QStringLiteral("0"));
        for (int l = 1; l < linhas; ++l) {
            cursor.insertBlock(blocoFixo(0), formato);
            cursor.insertText(QStringLiteral("0"));
        }
        QList<int> quebras;
        for (int b = 1, atual = pagina(texto, 0); b < linhas && quebras.size() < 2; ++b) {
            const int p = pagina(texto, b);
            if (p != atual)
                quebras.append(b);
            atual = p;
        }
        if (quebras.size() == 2)
            return quebras.at(1) - quebras.at(0);
    }
    return 1 << 16;
}

// The document read whole as HTML, where no run is long.
std::unique_ptr<QTextDocument> comoHtml(const QStringList &documento, const std::function<void(QTextDocument &)> &prepara)
{
    auto texto = std::make_unique<QTextDocument>();
    texto->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 10));
    texto->setUndoRedoEnabled(false);
    prepara(*texto);
    texto->setHtml(documento.join(QLatin1Char('\n')));
    return texto;
}

} // namespace

std::unique_ptr<QTextDocument> ComposicaoDocumento::paraTela(const QStringList &documento, qreal largura,
                                                             const Andamento &andamento)
{
    const auto prepara = [largura](QTextDocument &d) { d.setTextWidth(largura); };
    const Leitura leitura(documento);
    std::unique_ptr<QTextDocument> texto;
    if (leitura.longas.isEmpty()) {
        texto = comoHtml(documento, prepara);
    } else {
        qsizetype feitas = 0;
        std::unique_ptr<Parte> parte = compoe(leitura, Ponto{}, Medida{}, prepara, andamento, feitas);
        if (!parte)
            return nullptr;
        if (andamento)
            andamento(leitura.total, leitura.total);
        texto = std::move(parte->texto);
    }
    // Asking for the size lays the whole document out here rather than when first painted.
    texto->documentLayout()->documentSize();
    return texto;
}

bool ComposicaoDocumento::desenhaPaginas(const QStringList &documento, const QSizeF &area, QPagedPaintDevice &dispositivo,
                                         int paginasPorParte)
{
    // The page's own margins stand in for the frame's.
    const auto prepara = [area](QTextDocument &d) {
        d.setPageSize(area);
        QTextFrameFormat moldura = d.rootFrame()->frameFormat();
        moldura.setMargin(0);
        d.rootFrame()->setFrameFormat(moldura);
    };
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        return false;
    bool primeira = true;
    // The first `paginas` pages of the part, each scaled onto the device's printable area.
    const auto desenha = [&](const QTextDocument &texto, int paginas) {
        const QSizeF tamanho = texto.pageSize();
        for (int p = 0; p < paginas; ++p) {
            if (!primeira && !dispositivo.newPage())
                return false;
            primeira = false;
            pintor.save();
            pintor.scale(qreal(dispositivo.width()) / tamanho.width(), qreal(dispositivo.height()) / tamanho.height());
            pintor.translate(0, -p * tamanho.height());
            const QRectF vista(0, p * tamanho.height(), tamanho.width(), tamanho.height());
            pintor.setClipRect(vista);
            QAbstractTextDocumentLayout::PaintContext contexto;
            contexto.clip = vista;
            contexto.palette.setColor(QPalette::Text, Qt::black);
            texto.documentLayout()->draw(&pintor, contexto);
            pintor.restore();
        }
        return true;
    };

    const Leitura leitura(documento);
    if (leitura.longas.isEmpty()) {
        const std::unique_ptr<QTextDocument> texto = comoHtml(documento, prepara);
        return desenha(*texto, texto->pageCount()) && pintor.end();
    }
    Medida medida;
    medida.porPagina = linhasPorPagina(prepara);
    medida.passo = std::max(1, medida.porPagina - 2);
    medida.linhas = qsizetype(std::max(1, paginasPorParte)) * medida.passo;
    qsizetype feitas = 0;
    for (std::optional<Ponto> de = Ponto{}; de;) {
        const std::unique_ptr<Parte> parte = compoe(leitura, *de, medida, prepara, {}, feitas);
        const QTextDocument &texto = *parte->texto;
        texto.documentLayout()->documentSize();
        // A part cut in a run ends with the page of its last row; the next starts a page.
        if (!desenha(texto, parte->seguinte ? pagina(texto, texto.blockCount() - 1) + 1 : texto.pageCount()))
            return false;
        de = parte->seguinte;
    }
    return pintor.end();
}
