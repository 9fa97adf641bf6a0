#include "common/printing/composicao_documento.h"

#include "common/printing/impressora.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFrame>

namespace {

enum class Alinhamento { Esquerda, Centro, Direita };

struct Celula
{
    QString texto;
    Alinhamento alinhamento = Alinhamento::Esquerda;
};

// A run of plain rows with the header row of its table: what is set as fixed-width lines.
struct Sequencia
{
    qsizetype inicioTabela = 0; // where "<table" starts
    qsizetype fim = 0;          // just after the run's last "</tr>"
    QList<Celula> cabecalho;
    QList<QColor> cores;
    QList<QList<Celula>> linhas;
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

// The long runs of plain rows of the body, in order, each with its table's header row.
QList<Sequencia> sequencias(const QString &corpo)
{
    QList<Sequencia> achadas;
    Sequencia atual;
    qsizetype inicioAtual = -1;
    qsizetype fimAnterior = -1;
    const auto encerra = [&] {
        if (atual.linhas.size() >= ComposicaoDocumento::LinhasMinimas) {
            const qsizetype tabela = corpo.lastIndexOf(QLatin1String("<table"), inicioAtual);
            const QString cabeca = tabela < 0 ? QString() : corpo.mid(tabela, inicioAtual - tabela);
            const QRegularExpressionMatch m = cabecalhoSimples().match(cabeca);
            if (m.hasMatch()) {
                atual.inicioTabela = tabela;
                atual.cabecalho = celulas(m.captured(1), QStringLiteral("th"));
                if (atual.cabecalho.size() == atual.linhas.first().size()
                    && (achadas.isEmpty() || achadas.last().fim <= tabela))
                    achadas.append(std::move(atual));
            }
        }
        atual = Sequencia();
        inicioAtual = -1;
    };
    QRegularExpressionMatchIterator i = linhaSimples().globalMatch(corpo);
    while (i.hasNext()) {
        const QRegularExpressionMatch m = i.next();
        QList<Celula> linha = celulas(m.captured(2), QStringLiteral("td"));
        const bool continua = inicioAtual >= 0 && soEspacos(corpo, fimAnterior, m.capturedStart())
                           && linha.size() == atual.linhas.first().size();
        if (!continua) {
            encerra();
            inicioAtual = m.capturedStart();
        }
        atual.cores.append(QColor(m.captured(1)));
        atual.linhas.append(std::move(linha));
        atual.fim = m.capturedEnd();
        fimAnterior = m.capturedEnd();
    }
    encerra();
    return achadas;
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

} // namespace

std::unique_ptr<QTextDocument> ComposicaoDocumento::compoe(const QStringList &documento, const Andamento &andamento,
                                                           const std::function<void(QTextDocument &)> &prepara,
                                                           QList<LinhasFixas> *faixas)
{
    auto texto = std::make_unique<QTextDocument>();
    texto->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 10));
    texto->setUndoRedoEnabled(false);
    prepara(*texto);

    const QString html = documento.join(QLatin1Char('\n'));
    const qsizetype inicioCorpo = html.indexOf(QLatin1String("<body>"));
    const qsizetype fimCorpo = html.lastIndexOf(QLatin1String("</body>"));
    const QList<Sequencia> longas =
        inicioCorpo < 0 || fimCorpo < inicioCorpo ? QList<Sequencia>()
                                                   : sequencias(html.mid(inicioCorpo + 6, fimCorpo - inicioCorpo - 6));
    if (longas.isEmpty()) {
        texto->setHtml(html);
        return texto;
    }

    // The body's padding and font, which pieces of HTML inserted one by one do not carry.
    QTextFrameFormat moldura = texto->rootFrame()->frameFormat();
    moldura.setPadding(20);
    texto->rootFrame()->setFrameFormat(moldura);
    texto->setDefaultStyleSheet(folhaDeEstilo(documento));
    const QTextCharFormat formatoLinha = formatoFixo(false);
    const QTextCharFormat formatoCabecalho = formatoFixo(true);

    qsizetype total = 0;
    for (const Sequencia &s : longas)
        total += s.linhas.size();
    qsizetype feitas = 0;

    const QString corpo = html.mid(inicioCorpo + 6, fimCorpo - inicioCorpo - 6);
    QTextCursor cursor(texto.get());
    const auto insereHtml = [&cursor](const QString &pedaco) {
        if (!pedaco.trimmed().isEmpty())
            cursor.insertHtml(QStringLiteral("<html><body>") + pedaco + QStringLiteral("</body></html>"));
    };
    // What follows a run in its table (the footer) is a table of its own.
    qsizetype lido = 0;
    const auto insereAte = [&](qsizetype ate) {
        const QString pedaco = corpo.mid(lido, ate - lido);
        insereHtml(lido == 0 ? pedaco : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tbody>") + pedaco);
    };
    for (const Sequencia &s : longas) {
        insereAte(s.inicioTabela);

        QList<int> larguras;
        for (const Celula &c : s.cabecalho)
            larguras.append(int(c.texto.size()));
        for (const QList<Celula> &linha : s.linhas)
            for (qsizetype c = 0; c < linha.size(); ++c)
                larguras[c] = std::max(larguras.at(c), int(linha.at(c).texto.size()));

        QTextBlockFormat bloco;
        bloco.setNonBreakableLines(true);
        bloco.setTopMargin(10);
        bloco.setBottomMargin(10);
        cursor.insertBlock(bloco, formatoCabecalho);
        cursor.insertText(linhaFixa(s.cabecalho, larguras));
        if (faixas)
            faixas->append({cursor.blockNumber(), cursor.blockNumber() + int(s.linhas.size()),
                            linhaFixa(s.cabecalho, larguras)});
        bloco.setTopMargin(0);
        bloco.setBottomMargin(0);
        for (qsizetype l = 0; l < s.linhas.size(); ++l) {
            bloco.setBackground(s.cores.at(l));
            cursor.insertBlock(bloco, formatoLinha);
            cursor.insertText(linhaFixa(s.linhas.at(l), larguras));
            if (++feitas % 1000 == 0 && andamento && !andamento(feitas, total))
                return nullptr;
        }
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        lido = s.fim;
    }
    insereAte(corpo.size());
    if (andamento)
        andamento(total, total);
    return texto;
}

std::unique_ptr<QTextDocument> ComposicaoDocumento::paraTela(const QStringList &documento, qreal largura,
                                                             const Andamento &andamento)
{
    std::unique_ptr<QTextDocument> texto =
        compoe(documento, andamento, [largura](QTextDocument &d) { d.setTextWidth(largura); }, nullptr);
    // Asking for the size lays the whole document out here rather than when first painted.
    if (texto)
        texto->documentLayout()->documentSize();
    return texto;
}

std::unique_ptr<QTextDocument> ComposicaoDocumento::paraPaginas(const QStringList &documento)
{
    QList<LinhasFixas> faixas;
    std::unique_ptr<QTextDocument> texto =
        compoe(documento, {}, [](QTextDocument &d) { Impressora::preparaPaginas(d); }, &faixas);
    repeteCabecalhos(*texto, faixas);
    texto->documentLayout()->documentSize();
    return texto;
}

void ComposicaoDocumento::repeteCabecalhos(QTextDocument &texto, const QList<LinhasFixas> &faixas)
{
    // Where the rows fall on the pages without the repeated headers: the first row of the second
    // page, and how many rows a whole page holds. With a header on top, a page holds one row
    // less; one more is left free on every page, the first included, and each header starts its
    // page, so that the printer's own rounding of line heights pushes no row onto a page alone.
    QList<std::pair<int, QString>> antesDe;
    for (const LinhasFixas &f : faixas) {
        int primeiraQuebra = -1;
        int segundaQuebra = -1;
        int paginaAtual = pagina(texto, f.primeira());
        for (int b = f.primeira() + 1; b <= f.ultima && segundaQuebra < 0; ++b) {
            const int p = pagina(texto, b);
            if (p == paginaAtual)
                continue;
            (primeiraQuebra < 0 ? primeiraQuebra : segundaQuebra) = b;
            paginaAtual = p;
        }
        if (primeiraQuebra < 0)
            continue;
        const int porPagina = segundaQuebra > 0 ? segundaQuebra - primeiraQuebra : f.ultima - primeiraQuebra + 3;
        const int passo = std::max(1, porPagina - 2);
        for (int b = std::max(f.primeira() + 1, primeiraQuebra - 1); b <= f.ultima; b += passo)
            antesDe.append({b, f.texto});
    }
    if (antesDe.isEmpty())
        return;
    QTextBlockFormat bloco;
    bloco.setNonBreakableLines(true);
    bloco.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    const QTextCharFormat formato = formatoFixo(true);
    QTextCursor cursor(&texto);
    cursor.beginEditBlock();
    // From the last, so that the block numbers still to be used stay where they were.
    for (auto i = antesDe.crbegin(); i != antesDe.crend(); ++i) {
        const QTextBlock anterior = texto.findBlockByNumber(i->first - 1);
        cursor.setPosition(anterior.position() + anterior.length() - 1);
        cursor.insertBlock(bloco, formato);
        cursor.insertText(i->second);
    }
    cursor.endEditBlock();
}
