/*
 * Writes an HTML table as a list of indented text lines. abre writes the table start and the
 * header row and opens tbody. linha and linhaAninhada add body rows, and fecha closes tbody, adds
 * an optional footer and closes the table. Callers therefore call them in that order and pass the
 * same recuo to each. Body rows take their background color from DocumentoRelatorio::corLinha, by
 * row position.
 */
#include "desk/reports/tabela_html.h"

#include "desk/reports/documento_relatorio.h"

namespace {

// Esquerda, and any value not listed, falls through to "left".
QString alinhamento(TabelaHtml::Alinhamento a)
{
    switch (a) {
    case TabelaHtml::Centro:
        return QStringLiteral("center");
    case TabelaHtml::Direita:
        return QStringLiteral("right");
    case TabelaHtml::Esquerda:
        break;
    }
    return QStringLiteral("left");
}

QString espacos(int recuo) { return QString(recuo, QLatin1Char(' ')); }

} // namespace

QStringList TabelaHtml::celulas(const QString &tag, const QList<Celula> &lista, int recuo)
{
    QStringList linhas;
    for (const Celula &c : lista) {
        QString abre = QStringLiteral("<") + tag;
        // colspan is written only for spans above one, so 0 and 1 both give a single column.
        if (c.colunas > 1)
            abre += QStringLiteral(" colspan=\"%1\"").arg(c.colunas);
        abre += QStringLiteral(" align=\"") + alinhamento(c.alinhamento) + QStringLiteral("\">");
        // The cell's html is inserted as it is, so callers pass text that is ready to embed.
        linhas << espacos(recuo) + abre + c.html + QStringLiteral("</") + tag + QStringLiteral(">");
    }
    return linhas;
}

QStringList TabelaHtml::abre(const QList<Celula> &cabecalhos, int recuo, bool larguraTotal)
{
    // The full-width form pads cells by 2; the other has no padding.
    QStringList linhas{espacos(recuo)
                           + (larguraTotal ? QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">")
                                           : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">")),
                       espacos(recuo + 2) + QStringLiteral("<thead>"), espacos(recuo + 4) + QStringLiteral("<tr>")};
    linhas += celulas(QStringLiteral("th"), cabecalhos, recuo + 6);
    linhas << espacos(recuo + 4) + QStringLiteral("</tr>") << espacos(recuo + 2) + QStringLiteral("</thead>")
           << espacos(recuo + 2) + QStringLiteral("<tbody>");
    return linhas;
}

QStringList TabelaHtml::linha(int posicao, const QList<Celula> &lista, int recuo)
{
    // Rows are indented recuo+4 and their cells recuo+6, matching the header written by abre.
    QStringList linhas{espacos(recuo + 4) + QStringLiteral("<tr style=\"background-color:")
                       + DocumentoRelatorio::corLinha(posicao) + QStringLiteral("\">")};
    linhas += celulas(QStringLiteral("td"), lista, recuo + 6);
    linhas << espacos(recuo + 4) + QStringLiteral("</tr>");
    return linhas;
}

QStringList TabelaHtml::linhaAninhada(int posicao, int colunas, const QStringList &conteudo, int recuo)
{
    // One cell spans colunas columns and holds the caller's lines verbatim, such as an inner table
    // built with abre and fecha at a deeper recuo.
    QStringList linhas{espacos(recuo + 4) + QStringLiteral("<tr style=\"background-color:")
                           + DocumentoRelatorio::corLinha(posicao) + QStringLiteral("\">"),
                       espacos(recuo + 6) + QStringLiteral("<td colspan=\"%1\" align=\"left\">").arg(colunas)};
    linhas += conteudo;
    linhas << espacos(recuo + 6) + QStringLiteral("</td>") << espacos(recuo + 4) + QStringLiteral("</tr>");
    return linhas;
}

QStringList TabelaHtml::fecha(const QList<QList<Celula>> &rodape, int recuo)
{
    QStringList linhas{espacos(recuo + 2) + QStringLiteral("</tbody>")};
    // With an empty rodape no tfoot is written. Footer rows get no background color, unlike body
    // rows.
    if (!rodape.isEmpty()) {
        linhas << espacos(recuo + 2) + QStringLiteral("<tfoot>");
        for (const QList<Celula> &linha : rodape) {
            linhas << espacos(recuo + 4) + QStringLiteral("<tr>");
            linhas += celulas(QStringLiteral("td"), linha, recuo + 6);
            linhas << espacos(recuo + 4) + QStringLiteral("</tr>");
        }
        linhas << espacos(recuo + 2) + QStringLiteral("</tfoot>");
    }
    linhas << espacos(recuo) + QStringLiteral("</table>");
    return linhas;
}
