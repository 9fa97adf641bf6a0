/*
 * Builds the exceptions report's HTML body and its spreadsheet table from one
 * RelatorioOcorrencias::Resultado. corpo starts with the company heading. A table grouped by day,
 * user and kind follows, with a count footer. Then come four line-by-line sections through secao
 * and the discount table through descontos, closed by the signature block. tabela turns the same
 * groups into rows and folds each section into a count and a sum in its summary. Both outputs get
 * section totals from soma, so they always agree, and stored text is escaped only on its way into
 * the document.
 */
#include "desk/reports/documento_ocorrencias.h"

#include "desk/reports/tabela_html.h"

namespace {

using C = TabelaHtml::Celula;

// A section heading with fixed spacing; the text goes in unescaped, and every caller here passes a
// translated label, never stored text.
QString subtitulo(const QString &texto)
{
    return QStringLiteral("    <h3 style=\"margin:20px 0 5px 0\">") + texto + QStringLiteral("</h3>");
}

// An absent amount gives an empty cell, which keeps "no value" apart from an amount of 0,00.
QString valorOpcional(const std::optional<Money> &valor)
{
    return valor ? DocumentoRelatorio::dinheiro(*valor) : QString();
}

} // namespace

// The fixed heading followed by the filter's range, read as "RELATÓRIO DE OCORRÊNCIAS DE
// dd/MM/yyyy À dd/MM/yyyy".
QString DocumentoOcorrencias::titulo(const RelatorioOcorrencias::Filtro &filtro)
{
    return tr("RELATÓRIO DE OCORRÊNCIAS") + QLatin1Char(' ') + DocumentoRelatorio::periodo(filtro.de, filtro.ate);
}

// Adds each occurrence's value onto a default-constructed Money, so an empty list returns that
// starting value unchanged.
Money DocumentoOcorrencias::soma(const QList<RelatorioOcorrencias::Ocorrencia> &ocorrencias)
{
    Money total;
    for (const RelatorioOcorrencias::Ocorrencia &o : ocorrencias)
        total += o.valor;
    return total;
}

QStringList DocumentoOcorrencias::secao(const QString &nome, const QList<RelatorioOcorrencias::Ocorrencia> &ocorrencias)
{
    // Every section opens with its heading, even one with nothing to list.
    QStringList linhas{subtitulo(nome)};
    // An empty list prints one sentence in place of the table, so no header, rows or footer with 0
    // records are drawn.
    if (ocorrencias.isEmpty()) {
        linhas << QStringLiteral("    <p>") + tr("Nenhuma no período.") + QStringLiteral("</p>");
        return linhas;
    }
    linhas += TabelaHtml::abre({{tr("Data / Hora"), TabelaHtml::Centro}, {tr("Usuário")}, {tr("Referência"), TabelaHtml::Centro},
                                {tr("Descrição")}, {tr("Valor"), TabelaHtml::Direita}}, 4, true);
    // Rows are numbered from 1 in list order, and each number is passed to TabelaHtml::linha with
    // its row.
    int posicao = 0;
    // A missing reference leaves its cell empty instead of printing a number.
    for (const RelatorioOcorrencias::Ocorrencia &o : ocorrencias)
        linhas += TabelaHtml::linha(++posicao,
                                    {C{DocumentoRelatorio::dataHora(o.dataHora), TabelaHtml::Centro},
                                     C{DocumentoRelatorio::escapa(o.usuario)},
                                     C{o.referencia ? QString::number(*o.referencia) : QString(), TabelaHtml::Centro},
                                     C{DocumentoRelatorio::escapa(o.descricao)},
                                     C{DocumentoRelatorio::dinheiro(o.valor), TabelaHtml::Direita}});
    // The footer counts the listed occurrences and puts their sum, from soma, under the value
    // column.
    linhas += TabelaHtml::fecha({{C{tr("Registros") + QStringLiteral(": ") + QString::number(ocorrencias.size()),
                                    TabelaHtml::Esquerda, 4},
                                  C{tr("Total") + QStringLiteral(": ") + DocumentoRelatorio::dinheiro(soma(ocorrencias)),
                                    TabelaHtml::Direita}}});
    return linhas;
}

QStringList DocumentoOcorrencias::descontos(const RelatorioOcorrencias::Resultado &resultado)
{
    // The lot's totals over all operators feed both the repeated average column and the footer.
    const RelatorioOcorrencias::Descontos &patio = resultado.patio;
    QStringList linhas{subtitulo(tr("SAÍDAS COM DESCONTO POR OPERADOR"))};
    linhas += TabelaHtml::abre({{tr("Usuário")}, {tr("Saídas"), TabelaHtml::Direita},
                                {tr("Com desconto"), TabelaHtml::Direita}, {tr("Percentual"), TabelaHtml::Direita},
                                {tr("Média do pátio"), TabelaHtml::Direita}}, 4, true);
    // The lot's share is worked out once, then printed on every operator's row so each can be read
    // against it, and again in the footer.
    const QString media = RelatorioOcorrencias::percentual(patio.comDesconto, patio.saidas);
    int posicao = 0;
    // One row per operator, in the order the result lists them.
    for (const RelatorioOcorrencias::Descontos &d : resultado.descontos)
        linhas += TabelaHtml::linha(++posicao, {C{DocumentoRelatorio::escapa(d.usuario)},
                                                C{QString::number(d.saidas), TabelaHtml::Direita},
                                                C{QString::number(d.comDesconto), TabelaHtml::Direita},
                                                C{RelatorioOcorrencias::percentual(d.comDesconto, d.saidas), TabelaHtml::Direita},
                                                C{media, TabelaHtml::Direita}});
    // The footer puts the lot's own exits, discounted exits and share in the operator columns; the
    // last column stays empty because the share already sits under the percentage heading.
    linhas += TabelaHtml::fecha({{C{tr("Pátio")}, C{QString::number(patio.saidas), TabelaHtml::Direita},
                                  C{QString::number(patio.comDesconto), TabelaHtml::Direita},
                                  C{media, TabelaHtml::Direita}, C{QString(), TabelaHtml::Direita}}});
    return linhas;
}

QStringList DocumentoOcorrencias::corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                                        const RelatorioOcorrencias::Resultado &resultado)
{
    // The order of the appends below is the order the reader sees the sections.
    QStringList linhas = DocumentoRelatorio::cabecalho(titulo, empresa);
    linhas << subtitulo(tr("OCORRÊNCIAS POR DIA E USUÁRIO"));
    linhas += TabelaHtml::abre({{tr("Dia"), TabelaHtml::Centro}, {tr("Usuário")}, {tr("Ocorrência")},
                                {tr("Quantidade"), TabelaHtml::Direita}, {tr("Valor"), TabelaHtml::Direita}}, 4, true);
    int posicao = 0;
    // Sums each group's quantity rather than counting groups: two groups of 3 and 5 give 8.
    int quantidade = 0;
    for (const RelatorioOcorrencias::Grupo &g : resultado.grupos) {
        quantidade += g.quantidade;
        linhas += TabelaHtml::linha(++posicao, {C{DocumentoRelatorio::data(g.dia), TabelaHtml::Centro},
                                                C{DocumentoRelatorio::escapa(g.usuario)},
                                                C{DocumentoRelatorio::escapa(RelatorioOcorrencias::nomeTipo(g.tipo))},
                                                C{QString::number(g.quantidade), TabelaHtml::Direita},
                                                C{valorOpcional(g.valor), TabelaHtml::Direita}});
    }
    // The grouped table's only footer cell carries the total count; the groups' amounts are not
    // summed anywhere.
    linhas += TabelaHtml::fecha({{C{tr("Ocorrências") + QStringLiteral(": ") + QString::number(quantidade),
                                    TabelaHtml::Esquerda, 5}}});
    // Four line-by-line sections follow, with the discount table placed between typed prices and
    // cash differences.
    linhas += secao(tr("CANCELAMENTOS APÓS PAGAMENTO"), resultado.cancelamentosPagos);
    linhas += secao(tr("SAÍDAS SEM VALOR (VALOR DA TARIFA)"), resultado.saidasSemValor);
    linhas += secao(tr("PREÇOS DIGITADOS"), resultado.precosDigitados);
    linhas += descontos(resultado);
    linhas += secao(tr("DIFERENÇAS DE CAIXA (CONTADO - ESPERADO)"), resultado.diferencasCaixa);
    linhas << QStringLiteral("    ") + DocumentoRelatorio::assinatura();
    return linhas;
}

TabelaRelatorio DocumentoOcorrencias::tabela(const QString &titulo, const RelatorioOcorrencias::Resultado &resultado)
{
    // The same five headings as the grouped document table; rows and summary start empty.
    TabelaRelatorio tabela{titulo, {tr("Dia"), tr("Usuário"), tr("Ocorrência"), tr("Quantidade"), tr("Valor")}, {}, {}};
    // A group without an amount gets a default, empty cell in place of a money cell.
    for (const RelatorioOcorrencias::Grupo &g : resultado.grupos)
        tabela.linhas << QList<CelulaRelatorio>{CelulaRelatorio::deData(g.dia), CelulaRelatorio::deTexto(g.usuario),
                                                CelulaRelatorio::deTexto(RelatorioOcorrencias::nomeTipo(g.tipo)),
                                                CelulaRelatorio::deInteiro(g.quantidade),
                                                g.valor ? CelulaRelatorio::deDinheiro(*g.valor) : CelulaRelatorio{}};
    // This local secao shadows the member of the same name: it draws nothing and adds two summary
    // entries per section, the count and the soma total.
    const auto secao = [&tabela](const QString &nome, const QList<RelatorioOcorrencias::Ocorrencia> &ocorrencias) {
        tabela.resumo << qMakePair(nome, CelulaRelatorio::deInteiro(ocorrencias.size()))
                      << qMakePair(nome + QStringLiteral(" (") + tr("Total") + QLatin1Char(')'),
                                   CelulaRelatorio::deDinheiro(soma(ocorrencias)));
    };
    secao(tr("Cancelamentos após pagamento"), resultado.cancelamentosPagos);
    secao(tr("Saídas sem valor"), resultado.saidasSemValor);
    secao(tr("Preços digitados"), resultado.precosDigitados);
    secao(tr("Diferenças de caixa"), resultado.diferencasCaixa);
    // Each operator's share becomes a text entry labelled with the raw user name, since the
    // spreadsheet is not HTML.
    for (const RelatorioOcorrencias::Descontos &d : resultado.descontos)
        tabela.resumo << qMakePair(tr("Saídas com desconto: %1").arg(d.usuario),
                                   CelulaRelatorio::deTexto(RelatorioOcorrencias::percentual(d.comDesconto, d.saidas)));
    // The lot's share is the last summary entry.
    tabela.resumo << qMakePair(tr("Média do pátio"), CelulaRelatorio::deTexto(RelatorioOcorrencias::percentual(
                                                         resultado.patio.comDesconto, resultado.patio.saidas)));
    return tabela;
}
