/*
 * Turns the agreements report's result into three outputs: a title naming the active filters, an
 * HTML body for the printed document, and a spreadsheet table. The body and the table walk the
 * same result rows in the same order and take their column names from colunas, so both show seven
 * columns in one sequence and end with the record count and the total. The body starts from the
 * shared report header and closes with the signature line.
 */
#include "desk/reports/documento_convenios.h"

#include "common/text_functions.h"
#include "desk/reports/tabela_html.h"

QString DocumentoConvenios::titulo(const RelatorioConvenios::Filtro &filtro, const QString &nomeConvenio)
{
    // Filters are appended in a fixed order (not invoiced, period, plate, agreement), each only
    // when set. The period needs both ends, so a filter with a single date adds nothing.
    QString titulo = tr("RELATÓRIO DE CONVÊNIOS");
    if (filtro.somenteNaoFaturados)
        titulo += QLatin1Char(' ') + tr("NÃO FATURADOS");
    if (filtro.de && filtro.ate)
        titulo += QLatin1Char(' ') + DocumentoRelatorio::periodo(*filtro.de, *filtro.ate);
    if (!filtro.placa.isEmpty())
        titulo += QStringLiteral(" (") + tr("PLACA") + QStringLiteral(": ") + filtro.placa.toUpper() + QLatin1Char(')');
    // An id of zero or below means no agreement was chosen, and nomeConvenio is then ignored.
    if (filtro.convenio > 0)
        titulo += QStringLiteral(" (") + tr("CONVÊNIO") + QStringLiteral(": ") + nomeConvenio + QLatin1Char(')');
    return titulo;
}

QStringList DocumentoConvenios::colunas()
{
    return {tr("Tipo de veículo"), tr("Cupom"),  tr("Placa"), tr("Descrição"), tr("Data/Hora de entrada"),
            tr("Data/Hora de saída"), tr("Valor convênio")};
}

QStringList DocumentoConvenios::corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                                      const RelatorioConvenios::Resultado &resultado)
{
    using C = TabelaHtml::Celula;
    // colunas is called once here, so the HTML header and the table built in tabela use the same
    // texts.
    const QStringList nomes = colunas();
    QStringList linhas = DocumentoRelatorio::cabecalho(titulo, empresa);
    linhas += TabelaHtml::abre({{nomes[0]}, {nomes[1]}, {nomes[2]}, {nomes[3]}, {nomes[4], TabelaHtml::Centro},
                                {nomes[5], TabelaHtml::Centro}, {nomes[6], TabelaHtml::Direita}});
    // Each row gets its position, counted from 1, passed to TabelaHtml::linha.
    int posicao = 0;
    for (const RelatorioConvenios::Linha &l : resultado.linhas) {
        linhas += TabelaHtml::linha(
            ++posicao, {C{DocumentoRelatorio::escapa(l.tipoVeiculo)},
                        C{PreencheEsquerda(QString::number(l.numeroCupom), u'0', 4)},
                        C{DocumentoRelatorio::escapa(l.placa)}, C{DocumentoRelatorio::escapa(l.descricao)},
                        C{DocumentoRelatorio::dataHora(l.entrada), TabelaHtml::Centro},
                        C{DocumentoRelatorio::dataHora(l.saida), TabelaHtml::Centro},
                        C{DocumentoRelatorio::dinheiro(l.valorConvenio), TabelaHtml::Direita}});
    }
    // The count cell spans six columns, which puts the total under the seventh column, "Valor
    // convênio".
    linhas += TabelaHtml::fecha(
        {{C{tr("Registros") + QStringLiteral(": ") + QString::number(resultado.linhas.size()), TabelaHtml::Esquerda, 6},
          C{tr("Total") + QStringLiteral(":") + DocumentoRelatorio::dinheiro(resultado.total), TabelaHtml::Direita}}});
    linhas << QStringLiteral("    ") + DocumentoRelatorio::assinatura();
    return linhas;
}

TabelaRelatorio DocumentoConvenios::tabela(const QString &titulo, const RelatorioConvenios::Resultado &resultado)
{
    // Only the title and columns are set here; the last two members start empty and are filled
    // below.
    TabelaRelatorio tabela{titulo, colunas(), {}, {}};
    for (const RelatorioConvenios::Linha &l : resultado.linhas) {
        // Cells keep typed values: the coupon goes in as a number without the document's padding,
        // and the texts are not escaped.
        tabela.linhas << QList<CelulaRelatorio>{
            CelulaRelatorio::deTexto(l.tipoVeiculo),         CelulaRelatorio::deInteiro(l.numeroCupom),
            CelulaRelatorio::deTexto(l.placa),               CelulaRelatorio::deTexto(l.descricao),
            CelulaRelatorio::deDataHora(l.entrada),          CelulaRelatorio::deDataHora(l.saida),
            CelulaRelatorio::deDinheiro(l.valorConvenio)};
    }
    // The summary mirrors the document's footer: the number of rows, then the total.
    tabela.resumo << qMakePair(tr("Registros"), CelulaRelatorio::deInteiro(resultado.linhas.size()))
                  << qMakePair(tr("Total"), CelulaRelatorio::deDinheiro(resultado.total));
    return tabela;
}
