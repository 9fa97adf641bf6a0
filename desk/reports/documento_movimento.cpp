/*
 * Builds the movement report (entries, exits or vehicles in the yard) as a title, an HTML document
 * body and a spreadsheet table. The filter shapes both outputs: somentePatio drops the exit-time
 * and duration columns, and mostrarAnotacoes and mostrarEtiquetas affect the plate column. In the
 * document those two flags only extend the plate column's heading, and each row appends its note
 * and tags whenever it has them; in the table they add separate columns. Both outputs end with the
 * same counters: rows, avulsos, mensalistas, convenios, counts per agreement and per vehicle type,
 * and the total.
 */
#include "desk/reports/documento_movimento.h"

namespace {

// Unlike cabecalhoColuna, there is no indentation here, because the cells are joined into a single
// line per row.
QString celula(const QString &alinhamento, const QString &conteudo)
{
    return QStringLiteral("<td align=\"") + alinhamento + QStringLiteral("\">") + conteudo + QStringLiteral("</td>");
}

QString cabecalhoColuna(const QString &alinhamento, const QString &texto)
{
    return QStringLiteral("          <th align=\"") + alinhamento + QStringLiteral("\">") + texto
         + QStringLiteral("</th>");
}

// The counters a footer list shows: "description: count<br>" each, already escaped.
QString listaContagens(const QList<ContagemMovimento> &contagens)
{
    QString texto;
    for (const ContagemMovimento &c : contagens)
        texto += DocumentoRelatorio::escapa(c.descricao) + QStringLiteral(": ") + QString::number(c.quantidade)
               + QStringLiteral("<br>");
    return texto;
}

} // namespace

QString DocumentoMovimento::titulo(const FiltroMovimento &filtro, const QString &nomeMensalista)
{
    // The yard filter takes precedence: with somentePatio set, the entry/exit reference is
    // ignored. Any reference other than Entrada reads "SAÍDAS".
    QString titulo = tr("RELATÓRIO DE") + QLatin1Char(' ');
    if (filtro.somentePatio)
        titulo += tr("VEÍCULOS NO PATIO");
    else
        titulo += filtro.referencia == FiltroMovimento::Entrada ? tr("ENTRADAS") : tr("SAÍDAS");
    if (filtro.de && filtro.ate)
        titulo += QLatin1Char(' ') + DocumentoRelatorio::periodo(*filtro.de, *filtro.ate);
    if (filtro.idMensalista > 0)
        titulo += QLatin1Char(' ') + tr("DO MENSALISTA") + QStringLiteral(" \"") + nomeMensalista + QLatin1Char('"');
    if (!filtro.placa.isEmpty())
        titulo += QStringLiteral(" (") + tr("PLACA") + QStringLiteral(": ") + filtro.placa.toUpper() + QLatin1Char(')');
    if (filtro.somenteConvenios)
        titulo += QStringLiteral(" (") + tr("SOMENTE CONVÊNIOS") + QLatin1Char(')');
    return titulo;
}

QStringList DocumentoMovimento::corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                                      const FiltroMovimento &filtro, const ResultadoMovimento &resultado)
{
    using D = DocumentoRelatorio;
    // With the exit columns there are 6 columns, without them 4. The footer uses this count: the
    // spacer spans all of them, the counters span all but two, and the total takes the last two (4
    // and 2 when there are 6).
    const bool comSaida = !filtro.somentePatio;
    const int colunas = comSaida ? 6 : 4;

    QStringList linhas = D::cabecalho(titulo, empresa);
    // Reserves one line per result row, since each row becomes a single string, plus room for the
    // header and footer lines; this is only a capacity hint.
    linhas.reserve(linhas.size() + resultado.linhas.size() + 24);
    linhas << QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\">") << QStringLiteral("      <thead>")
           << QStringLiteral("        <tr>");
    QString colunaPlaca = tr("Placa") + QStringLiteral(" - ") + tr("Descrição");
    // These heading suffixes use the same " (…)" and " […]" wrapping the rows add to the plate
    // cell.
    if (filtro.mostrarAnotacoes)
        colunaPlaca += QStringLiteral(" (") + tr("Anotação") + QLatin1Char(')');
    if (filtro.mostrarEtiquetas)
        colunaPlaca += QStringLiteral(" [") + tr("Etiquetas") + QLatin1Char(']');
    linhas << cabecalhoColuna(QStringLiteral("left"),
                              tr("Cupom") + QStringLiteral(" - ") + tr("Tipo de veículo") + QStringLiteral(" (")
                                  + tr("RPS") + QLatin1Char(')'))
           << cabecalhoColuna(QStringLiteral("left"), colunaPlaca)
           << cabecalhoColuna(QStringLiteral("center"), tr("Data/Hora de entrada"));
    if (comSaida)
        linhas << cabecalhoColuna(QStringLiteral("center"), tr("Data/Hora de saída"))
               << cabecalhoColuna(QStringLiteral("center"), tr("Tempo"));
    linhas << cabecalhoColuna(QStringLiteral("right"), tr("Valor pago")) << QStringLiteral("        </tr>")
           << QStringLiteral("      </thead>") << QStringLiteral("      <tbody>");

    int posicao = 0;
    for (const LinhaMovimento &m : resultado.linhas) {
        // QString::arg pads to a minimum width of four without cutting, so 7 becomes "0007" and
        // 12345 stays whole. The space after the type stays even when there is no RPS.
        QString cupom = QStringLiteral("%1").arg(m.numeroCupom, 4, 10, QLatin1Char('0')) + QStringLiteral(" - ")
                      + D::escapa(m.tipoVeiculo) + QLatin1Char(' ');
        if (!m.numeroRps.isEmpty())
            cupom += QLatin1Char('(') + D::escapa(m.numeroRps) + QLatin1Char(')');
        QString placa = D::escapa(m.placa) + QStringLiteral(" - ") + D::escapa(m.descricao);
        if (!m.anotacao.isEmpty())
            placa += QStringLiteral(" (") + D::escapa(m.anotacao) + QLatin1Char(')');
        if (!m.etiquetas.isEmpty())
            placa += QStringLiteral(" [") + D::escapa(m.etiquetas) + QLatin1Char(']');
        // The row's colour comes from its position, counted from 1.
        QString linha = QStringLiteral("        <tr style=\"background-color:") + D::corLinha(++posicao)
                      + QStringLiteral("\">") + celula(QStringLiteral("left"), cupom)
                      + celula(QStringLiteral("left"), placa) + celula(QStringLiteral("center"), D::dataHora(m.entrada));
        if (comSaida)
            linha += celula(QStringLiteral("center"), D::dataHora(m.saida))
                   + celula(QStringLiteral("center"), D::escapa(m.tempo));
        // The amount paid is always the last cell, after the optional exit columns, matching the
        // heading order.
        linha += celula(QStringLiteral("right"), D::dinheiro(m.valorPago)) + QStringLiteral("</tr>");
        linhas << linha;
    }

    // The vehicle count is the number of rows, while the avulsos, mensalistas and convenios counts
    // are taken from the result as given, not counted here.
    const QString totalizadores =
        QStringLiteral("<b>") + tr("TOTALIZADORES") + QStringLiteral("</b><br>") + QStringLiteral("<br>")
        + tr("Quantidade de veículos") + QStringLiteral(": ") + QString::number(resultado.linhas.size())
        + QStringLiteral("<br>") + tr("Quantidade de avulsos") + QStringLiteral(": ")
        + QString::number(resultado.avulsos) + QStringLiteral("<br>") + tr("Quantidade de mensalistas")
        + QStringLiteral(": ") + QString::number(resultado.mensalistas) + QStringLiteral("<br>")
        + tr("Quantidade de convênios") + QStringLiteral(": ") + QString::number(resultado.convenios)
        + QStringLiteral("<br>") + QStringLiteral("<br><br>") + QStringLiteral("<b>") + tr("CONVÊNIOS")
        + QStringLiteral("</b><br>") + listaContagens(resultado.porConvenio) + QStringLiteral("<br><br>")
        + QStringLiteral("<b>") + tr("TIPOS DE VEÍCULOS") + QStringLiteral("</b><br>")
        + listaContagens(resultado.porTipoVeiculo);
    // The counters take the left part of the footer and the total the right two columns, both
    // aligned to the top.
    linhas << QStringLiteral("      </tbody>") << QStringLiteral("      <tfoot>")
           << QStringLiteral("        <tr><td colspan=\"%1\">&nbsp;</td></tr>").arg(colunas)
           << QStringLiteral("        <tr><td colspan=\"%1\" valign=\"top\">").arg(colunas - 2) + totalizadores
                  + QStringLiteral("</td><td colspan=\"2\" align=\"right\" valign=\"top\"><b>") + tr("Total")
                  + QStringLiteral(": ") + D::dinheiro(resultado.total) + QStringLiteral("</b></td></tr>")
           << QStringLiteral("      </tfoot>") << QStringLiteral("    </table>");
    return linhas;
}

TabelaRelatorio DocumentoMovimento::tabela(const QString &titulo, const FiltroMovimento &filtro,
                                           const ResultadoMovimento &resultado)
{
    using C = CelulaRelatorio;
    const bool comSaida = !filtro.somentePatio;
    TabelaRelatorio tabela;
    tabela.titulo = titulo;
    // Columns are appended in the same order, and under the same conditions, as the cells in the
    // loop below; a condition checked in one place but not the other would shift every later cell
    // under the wrong heading.
    tabela.colunas << tr("Cupom") << tr("Tipo de veículo") << tr("RPS") << tr("Placa") << tr("Descrição");
    if (filtro.mostrarAnotacoes)
        tabela.colunas << tr("Anotação");
    if (filtro.mostrarEtiquetas)
        tabela.colunas << tr("Etiquetas");
    tabela.colunas << tr("Data/Hora de entrada");
    if (comSaida)
        tabela.colunas << tr("Data/Hora de saída") << tr("Tempo");
    tabela.colunas << tr("Valor pago");

    tabela.linhas.reserve(resultado.linhas.size());
    for (const LinhaMovimento &m : resultado.linhas) {
        // Cells keep typed values: the coupon goes in as a number without padding, and the texts
        // are not escaped.
        QList<C> linha{C::deInteiro(m.numeroCupom), C::deTexto(m.tipoVeiculo), C::deTexto(m.numeroRps),
                       C::deTexto(m.placa), C::deTexto(m.descricao)};
        if (filtro.mostrarAnotacoes)
            linha << C::deTexto(m.anotacao);
        if (filtro.mostrarEtiquetas)
            linha << C::deTexto(m.etiquetas);
        linha << C::deDataHora(m.entrada);
        if (comSaida)
            linha << C::deDataHora(m.saida) << C::deTexto(m.tempo);
        linha << C::deDinheiro(m.valorPago);
        tabela.linhas.append(std::move(linha));
    }

    // The four counters come first, then one line per agreement and per vehicle type labelled with
    // a prefix, and the total last.
    tabela.resumo << qMakePair(tr("Quantidade de veículos"), C::deInteiro(resultado.linhas.size()))
                  << qMakePair(tr("Quantidade de avulsos"), C::deInteiro(resultado.avulsos))
                  << qMakePair(tr("Quantidade de mensalistas"), C::deInteiro(resultado.mensalistas))
                  << qMakePair(tr("Quantidade de convênios"), C::deInteiro(resultado.convenios));
    for (const ContagemMovimento &c : resultado.porConvenio)
        tabela.resumo << qMakePair(tr("Convênio") + QStringLiteral(": ") + c.descricao, C::deInteiro(c.quantidade));
    for (const ContagemMovimento &c : resultado.porTipoVeiculo)
        tabela.resumo << qMakePair(tr("Tipo de veículo") + QStringLiteral(": ") + c.descricao,
                                   C::deInteiro(c.quantidade));
    tabela.resumo << qMakePair(tr("Total"), C::deDinheiro(resultado.total));
    return tabela;
}
