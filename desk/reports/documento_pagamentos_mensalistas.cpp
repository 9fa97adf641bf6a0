/*
 * Lays out the month's subscriber payments as an HTML body and as a spreadsheet table from one
 * RelatorioPagamentosMensalistas::Resultado. colunas supplies the six headings to both outputs, so
 * the document's header and the table's columns read alike. The totals in both come from the
 * result's own fields rather than being added up here.
 */
#include "desk/reports/documento_pagamentos_mensalistas.h"

#include "desk/reports/tabela_html.h"

QString DocumentoPagamentosMensalistas::titulo(const RelatorioPagamentosMensalistas::Filtro &filtro,
                                               const QString &nomePlano)
{
    // The month prints as MM/yyyy. The plan part is added only for a positive plano, and nomePlano
    // goes in unescaped because cabecalho and CarregarHTML escape the whole title.
    QString titulo = tr("RELATÓRIO DE PAGAMENTOS (%1)").arg(filtro.mes.toString(QStringLiteral("MM/yyyy")));
    if (filtro.plano > 0)
        titulo += QStringLiteral(" (") + tr("PLANO") + QStringLiteral(": ") + nomePlano + QLatin1Char(')');
    return titulo;
}

QStringList DocumentoPagamentosMensalistas::colunas()
{
    // The order matters: corpo and tabela pick headings by index, and 4 and 5 are the two money
    // columns.
    return {tr("Nome do mensalista"), tr("Plano"), tr("Vencimento"), tr("Pagamento"), tr("Valor Total"), tr("Valor Pago")};
}

QStringList DocumentoPagamentosMensalistas::corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                                                  const RelatorioPagamentosMensalistas::Resultado &resultado)
{
    using C = TabelaHtml::Celula;
    const QStringList nomes = colunas();
    QStringList linhas = DocumentoRelatorio::cabecalho(titulo, empresa);
    // Dates are centred and money right-aligned; names and plans are escaped because they are
    // stored text.
    linhas += TabelaHtml::abre({{nomes[0]}, {nomes[1]}, {nomes[2], TabelaHtml::Centro}, {nomes[3], TabelaHtml::Centro},
                                {nomes[4], TabelaHtml::Direita}, {nomes[5], TabelaHtml::Direita}});
    // Row numbers start at 1 and go to TabelaHtml::linha with each row.
    int posicao = 0;
    for (const RelatorioPagamentosMensalistas::Linha &l : resultado.linhas) {
        linhas += TabelaHtml::linha(++posicao, {C{DocumentoRelatorio::escapa(l.nomeMensalista)},
                                                C{DocumentoRelatorio::escapa(l.plano)},
                                                C{DocumentoRelatorio::data(l.vencimento), TabelaHtml::Centro},
                                                C{DocumentoRelatorio::data(l.pagamento), TabelaHtml::Centro},
                                                C{DocumentoRelatorio::dinheiro(l.valorTotal), TabelaHtml::Direita},
                                                C{DocumentoRelatorio::dinheiro(l.valorPago), TabelaHtml::Direita}});
    }
    // The footer's cells are the row count, a "Totais:" label placed just before the money
    // columns, and the result's two totals under those columns.
    linhas += TabelaHtml::fecha(
        {{C{tr("Registros") + QStringLiteral(": ") + QString::number(resultado.linhas.size()), TabelaHtml::Esquerda, 3},
          C{tr("Totais:"), TabelaHtml::Direita},
          C{DocumentoRelatorio::dinheiro(resultado.valorTotal), TabelaHtml::Direita},
          C{DocumentoRelatorio::dinheiro(resultado.valorPago), TabelaHtml::Direita}}});
    return linhas;
}

TabelaRelatorio DocumentoPagamentosMensalistas::tabela(const QString &titulo,
                                                       const RelatorioPagamentosMensalistas::Resultado &resultado)
{
    TabelaRelatorio tabela{titulo, colunas(), {}, {}};
    for (const RelatorioPagamentosMensalistas::Linha &l : resultado.linhas) {
        tabela.linhas << QList<CelulaRelatorio>{CelulaRelatorio::deTexto(l.nomeMensalista), CelulaRelatorio::deTexto(l.plano),
                                                CelulaRelatorio::deData(l.vencimento),      CelulaRelatorio::deData(l.pagamento),
                                                CelulaRelatorio::deDinheiro(l.valorTotal),  CelulaRelatorio::deDinheiro(l.valorPago)};
    }
    const QStringList nomes = colunas();
    // The summary labels the two totals with the money columns' own headings.
    tabela.resumo << qMakePair(tr("Registros"), CelulaRelatorio::deInteiro(resultado.linhas.size()))
                  << qMakePair(nomes[4], CelulaRelatorio::deDinheiro(resultado.valorTotal))
                  << qMakePair(nomes[5], CelulaRelatorio::deDinheiro(resultado.valorPago));
    return tabela;
}
