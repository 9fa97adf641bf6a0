/*
 * Builds the subscribers' report as an HTML document and as a spreadsheet table from one result.
 * The document is a six-column table of subscribers; when the filters ask for them, each
 * subscriber's row is followed by nested tables of postings and of vehicles, painted in that row's
 * background colour. The anonymous-namespace helpers write single cells and the nested tables,
 * while the public helpers atraso, plano, vencimentoESemUso and moeda format values so that the
 * document and the table agree. The table is flat, with one row per subscriber, no postings or
 * vehicles, and the last due date and the days without use in separate columns.
 */
#include "desk/reports/documento_mensalistas.h"

namespace {

// Alignment and content are inserted as given; callers escape stored text before passing it in.
QString celula(const QString &alinhamento, const QString &conteudo)
{
    return QStringLiteral("          <td align=\"") + alinhamento + QStringLiteral("\">") + conteudo + QStringLiteral("</td>");
}

// Header texts come from tr and go in unescaped.
QString cabecalhoColuna(const QString &alinhamento, const QString &texto)
{
    return QStringLiteral("          <th align=\"") + alinhamento + QStringLiteral("\">") + texto + QStringLiteral("</th>");
}

// A stored text that may hold line breaks, as HTML.
QString textoEmLinhas(const QString &texto)
{
    // Escaping has to come first, or the "<br>" tags inserted next would themselves be escaped
    // into visible text. "\r\n" is replaced before "\n" so that a CR LF pair gives one <br>
    // instead of a stray carriage return followed by one.
    QString escapado = DocumentoRelatorio::escapa(texto);
    escapado.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return escapado;
}

// A table nested in one row of the report, spanning its six columns.
QStringList tabelaAninhada(const QString &cor, const QList<QPair<QString, QString>> &colunas, const QList<QStringList> &linhas)
{
    // The outer row spans six columns, the width of the subscriber table, and takes the parent
    // row's colour.
    QStringList saida{QStringLiteral("        <tr style=\"background-color:") + cor + QStringLiteral("\"><td colspan=\"6\">"),
                      QStringLiteral("          <table cellspacing=\"0\" cellpadding=\"0\"><thead><tr>")};
    for (const auto &[alinhamento, texto] : colunas)
        saida << cabecalhoColuna(alinhamento, texto);
    saida << QStringLiteral("          </tr></thead><tbody>");
    for (const QStringList &linha : linhas) {
        saida << QStringLiteral("          <tr>");
        // Each cell takes its alignment from colunas by position, so a row must not hold more
        // cells than colunas has entries; the callers below pass five and three cells against five
        // and three columns.
        for (qsizetype i = 0; i < linha.size(); ++i)
            saida << celula(colunas.at(i).first, linha.at(i));
        saida << QStringLiteral("          </tr>");
    }
    saida << QStringLiteral("          </tbody></table>") << QStringLiteral("        </td></tr>");
    return saida;
}

} // namespace

QString DocumentoMensalistas::titulo(const RelatorioMensalistas::Filtros &filtros, const QString &nomePlano)
{
    QString texto = tr("RELATÓRIO DE MENSALISTAS");
    // The plan appears only for a positive id, and nomePlano is ignored otherwise; "INADIMPLENTES"
    // always follows the plan.
    if (filtros.idPlano > 0)
        texto += QStringLiteral(" (") + tr("PLANO") + QStringLiteral(": ") + nomePlano + QLatin1Char(')');
    if (filtros.somenteInadimplentes)
        texto += QLatin1Char(' ') + tr("INADIMPLENTES");
    return texto;
}

QString DocumentoMensalistas::atraso(const TMensalistaModel &modelo)
{
    // The order of the checks decides the label. If nothing is owed, the result is "EM DIA"
    // whatever the months. A debt with a pending value gives "DÍVIDA REC.". Otherwise the label
    // counts the months not posted: owing 150 with nothing pending and MesesNaoLancados 3 gives "3
    // MESES".
    if (modelo.ValorDevido <= Money())
        return tr("EM DIA");
    if (modelo.ValorPendente > Money())
        return tr("DÍVIDA REC.");
    if (modelo.MesesNaoLancados == 1)
        return tr("1 MÊS");
    return QString::number(modelo.MesesNaoLancados) + QLatin1Char(' ') + tr("MESES");
}

QString DocumentoMensalistas::vencimentoESemUso(const RelatorioMensalistas::Linha &linha)
{
    const QDate &vencimento = linha.modelo.UltimoVencimento;
    // For a due date on the 5th and 12 days without use, the result is "05/12". An invalid date
    // and a negative day count give "--/--", and a negative count means the days are unknown.
    return (vencimento.isValid() ? QStringLiteral("%1").arg(vencimento.day(), 2, 10, QLatin1Char('0')) : QStringLiteral("--"))
           + QLatin1Char('/') + (linha.diasSemUso >= 0 ? QString::number(linha.diasSemUso) : QStringLiteral("--"));
}

QString DocumentoMensalistas::plano(const RelatorioMensalistas::Linha &linha)
{
    // The document and the table both call this method, so both cut the description to the same 30
    // characters.
    if (!linha.temPlano)
        return QStringLiteral("-- ") + tr("SEM PLANO ASSOCIADO") + QStringLiteral(" --");
    return linha.modelo.DescricaoPlano.left(30);
}

QString DocumentoMensalistas::moeda(const Money &valor) { return QStringLiteral("R$ ") + DocumentoRelatorio::dinheiro(valor); }

QStringList DocumentoMensalistas::corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                                        const RelatorioMensalistas::Filtros &filtros,
                                        const RelatorioMensalistas::Resultado &resultado)
{
    QStringList linhas = DocumentoRelatorio::cabecalho(titulo, empresa);
    // Overwrites the first line of the shared header with a heading that adds the issue date from
    // resultado.hoje; whatever cabecalho put on that line is dropped, so it must return at least
    // one line.
    linhas[0] = QStringLiteral("    <h1>") + DocumentoRelatorio::escapa(titulo) + QStringLiteral("<br><small>") + tr("EMITIDO EM")
                + QLatin1Char(' ') + DocumentoRelatorio::data(resultado.hoje) + QStringLiteral("</small></h1>");
    // There are six columns; the nested tables, the empty-state row and the footer (five plus one)
    // all span the same six.
    linhas << QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\">") << QStringLiteral("      <thead>")
           << QStringLiteral("        <tr>") << cabecalhoColuna(QStringLiteral("left"), tr("Mensalista"))
           << cabecalhoColuna(QStringLiteral("left"), tr("Telefone")) << cabecalhoColuna(QStringLiteral("left"), tr("Plano"))
           << cabecalhoColuna(QStringLiteral("center"), tr("Venc/S.U.")) << cabecalhoColuna(QStringLiteral("center"), tr("Atraso"))
           << cabecalhoColuna(QStringLiteral("right"), tr("Saldo Devedor")) << QStringLiteral("        </tr>")
           << QStringLiteral("      </thead>") << QStringLiteral("      <tbody>");

    int posicao = 0;
    for (const RelatorioMensalistas::Linha &linha : resultado.linhas) {
        ++posicao;
        // With the postings under each subscriber, alternating colours would mix with theirs.
        const QString cor = filtros.mostrarPagamentos ? QStringLiteral("#f2f2f2") : DocumentoRelatorio::corLinha(posicao);
        linhas << QStringLiteral("        <tr style=\"background-color:") + cor + QStringLiteral("\">")
               << celula(QStringLiteral("left"), DocumentoRelatorio::escapa(linha.modelo.NomeCliente))
               << celula(QStringLiteral("left"), DocumentoRelatorio::escapa(linha.telefone))
               << celula(QStringLiteral("left"), DocumentoRelatorio::escapa(plano(linha)))
               << celula(QStringLiteral("center"), vencimentoESemUso(linha))
               << celula(QStringLiteral("center"), atraso(linha.modelo))
               << celula(QStringLiteral("right"), moeda(linha.modelo.ValorDevido)) << QStringLiteral("        </tr>");
        // A nested table is written only when the filter is on and the list is non-empty, so a
        // subscriber with no postings gets no empty table.
        if (filtros.mostrarPagamentos && !linha.pagamentos.isEmpty()) {
            QList<QStringList> pagamentos;
            for (const RelatorioMensalistas::Pagamento &p : linha.pagamentos)
                pagamentos.append({textoEmLinhas(p.historico), DocumentoRelatorio::data(p.vencimento),
                                   DocumentoRelatorio::data(p.pagamento), DocumentoRelatorio::dinheiro(p.valorTotal),
                                   DocumentoRelatorio::dinheiro(p.valorPago)});
            linhas << tabelaAninhada(cor,
                                     {{QStringLiteral("left"), tr("Histórico")}, {QStringLiteral("center"), tr("Vencimento")},
                                      {QStringLiteral("center"), tr("Pagamento")}, {QStringLiteral("right"), tr("Valor Total")},
                                      {QStringLiteral("right"), tr("Valor Pago")}},
                                     pagamentos);
        }
        if (filtros.mostrarVeiculos && !linha.veiculos.isEmpty()) {
            QList<QStringList> veiculos;
            for (const RelatorioMensalistas::Veiculo &v : linha.veiculos)
                veiculos.append({DocumentoRelatorio::escapa(v.placa), DocumentoRelatorio::escapa(v.tipoVeiculo),
                                 DocumentoRelatorio::escapa(v.descricao)});
            linhas << tabelaAninhada(cor,
                                     {{QStringLiteral("left"), tr("Placa")}, {QStringLiteral("left"), tr("Tipo de veículo")},
                                      {QStringLiteral("left"), tr("Descrição")}},
                                     veiculos);
        }
    }
    // The empty-state row appears only when filtering debtors; an empty unfiltered report shows
    // just the footer with zero records.
    if (resultado.linhas.isEmpty() && filtros.somenteInadimplentes)
        linhas << QStringLiteral("        <tr><td colspan=\"6\" align=\"center\">") + tr("Nenhum mensalista inadimplente")
                      + QStringLiteral("</td></tr>");

    // The record count spans the first five columns, so the total lands in the sixth, under "Saldo
    // Devedor".
    linhas << QStringLiteral("      </tbody>") << QStringLiteral("      <tfoot>") << QStringLiteral("        <tr>")
           << QStringLiteral("          <td colspan=\"5\">") + tr("Registros") + QStringLiteral(": ")
                  + QString::number(resultado.linhas.size()) + QStringLiteral("</td>")
           << celula(QStringLiteral("right"), tr("Total: ") + moeda(resultado.total)) << QStringLiteral("        </tr>")
           << QStringLiteral("      </tfoot>") << QStringLiteral("    </table>");
    return linhas;
}

TabelaRelatorio DocumentoMensalistas::tabela(const QString &titulo, const RelatorioMensalistas::Resultado &resultado)
{
    TabelaRelatorio tabela;
    tabela.titulo = titulo;
    // This adds "Código" in front and splits "Venc/S.U." into the full last due date and a
    // separate days-without-use column.
    tabela.colunas = {tr("Código"), tr("Mensalista"), tr("Telefone"), tr("Plano"), tr("Último vencimento"),
                      tr("Dias sem uso"), tr("Atraso"), tr("Saldo Devedor")};
    for (const RelatorioMensalistas::Linha &linha : resultado.linhas)
        tabela.linhas.append({CelulaRelatorio::deInteiro(linha.modelo.Id), CelulaRelatorio::deTexto(linha.modelo.NomeCliente),
                              CelulaRelatorio::deTexto(linha.telefone), CelulaRelatorio::deTexto(plano(linha)),
                              CelulaRelatorio::deData(linha.modelo.UltimoVencimento),
                              linha.diasSemUso >= 0 ? CelulaRelatorio::deInteiro(linha.diasSemUso) : CelulaRelatorio{},
                              CelulaRelatorio::deTexto(atraso(linha.modelo)),
                              CelulaRelatorio::deDinheiro(linha.modelo.ValorDevido)});
    // The summary mirrors the document's footer: the number of subscribers, then the total owed.
    tabela.resumo = {{tr("Registros"), CelulaRelatorio::deInteiro(resultado.linhas.size())},
                     {tr("Total"), CelulaRelatorio::deDinheiro(resultado.total)}};
    return tabela;
}
