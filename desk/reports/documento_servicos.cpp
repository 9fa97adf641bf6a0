/*
 * Renders the services report as an HTML body, where each order is a row with its items in a
 * nested table beneath it. It also renders a flat spreadsheet table with one row per order
 * followed by one row per item. diaHora, entrega and descricaoItem feed both outputs, so the
 * document and the table describe items and deliveries in the same words. Totals come from the
 * result, not from sums worked out here.
 */
#include "desk/reports/documento_servicos.h"

#include "common/text_functions.h"
#include "desk/reports/tabela_html.h"

QString DocumentoServicos::titulo(const RelatorioServicos::Filtro &filtro, const QString &nomeMensalista)
{
    QString titulo = tr("RELATÓRIO DE SERVIÇOS");
    // The period shows only when both ends are set; a single end adds nothing.
    if (filtro.de && filtro.ate)
        titulo += QLatin1Char(' ') + DocumentoRelatorio::periodo(*filtro.de, *filtro.ate);
    // A positive mensalista adds the given name in quotes. The name and the upper-cased plate go
    // in unescaped, because the title is escaped where it is printed.
    if (filtro.mensalista > 0)
        titulo += QLatin1Char(' ') + tr("DO MENSALISTA") + QStringLiteral(" \"") + nomeMensalista + QLatin1Char('"');
    if (!filtro.placa.isEmpty())
        titulo += QStringLiteral(" (") + tr("PLACA") + QStringLiteral(": ") + filtro.placa.toUpper() + QLatin1Char(')');
    return titulo;
}

QString DocumentoServicos::diaHora(const QDateTime &momento)
{
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM HH:mm")) : QString();
}

QString DocumentoServicos::entrega(const RelatorioServicos::Ordem &ordem)
{
    QStringList partes;
    // Date and time are each optional. Both give "dd/MM/yyyy HH:mm", one alone gives just that
    // part, and neither gives an empty string.
    if (ordem.dataEntrega.isValid())
        partes << DocumentoRelatorio::data(ordem.dataEntrega);
    if (ordem.horaEntrega.isValid())
        partes << ordem.horaEntrega.toString(QStringLiteral("HH:mm"));
    return partes.join(QLatin1Char(' '));
}

QString DocumentoServicos::descricaoItem(const RelatorioServicos::Item &item)
{
    // A size of zero or less leaves the description bare; any other size is printed in the money
    // format.
    if (item.tamanho <= Money())
        return item.descricao;
    return item.descricao + QStringLiteral(" (") + DocumentoRelatorio::dinheiro(item.tamanho) + QStringLiteral("m²)");
}

QStringList DocumentoServicos::corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                                     const RelatorioServicos::Resultado &resultado)
{
    using C = TabelaHtml::Celula;
    QStringList linhas = DocumentoRelatorio::cabecalho(titulo, empresa);
    linhas += TabelaHtml::abre({{tr("OS")}, {tr("Nome do cliente")}, {tr("Data/Hora"), TabelaHtml::Centro},
                                {tr("Entrega"), TabelaHtml::Centro}, {tr("Placa")},
                                {tr("Valor Pago"), TabelaHtml::Direita}});
    int posicao = 0;
    for (const RelatorioServicos::Ordem &o : resultado.ordens) {
        ++posicao;
        linhas += TabelaHtml::linha(posicao, {C{PreencheEsquerda(QString::number(o.numeroOS), u'0', 4)},
                                              C{DocumentoRelatorio::escapa(o.nomeCliente)},
                                              C{DocumentoRelatorio::dataHora(o.dataHora), TabelaHtml::Centro},
                                              C{entrega(o), TabelaHtml::Centro}, C{DocumentoRelatorio::escapa(o.placa)},
                                              C{DocumentoRelatorio::dinheiro(o.valorPago), TabelaHtml::Direita}});
        // An order without items gets no nested table at all, not even an empty one.
        if (o.itens.isEmpty())
            continue;
        // The inner table is built as its own list of lines, with 14 passed alike to abre, linha
        // and fecha, before it goes into the outer table.
        QStringList itens = TabelaHtml::abre({{tr("Descrição do serviço")}, {tr("Finalização"), TabelaHtml::Centro},
                                              {tr("Entrega"), TabelaHtml::Centro}, {tr("Responsável")},
                                              {tr("Valor total"), TabelaHtml::Direita}},
                                             14);
        for (const RelatorioServicos::Item &i : o.itens) {
            // Item rows reuse the order's position instead of counting themselves, so every nested
            // row carries its order's number.
            itens += TabelaHtml::linha(posicao, {C{DocumentoRelatorio::escapa(descricaoItem(i))},
                                                 C{diaHora(i.finalizacao), TabelaHtml::Centro},
                                                 C{diaHora(i.entregue), TabelaHtml::Centro},
                                                 C{DocumentoRelatorio::escapa(i.responsavel)},
                                                 C{DocumentoRelatorio::dinheiro(i.valorTotal), TabelaHtml::Direita}},
                                       14);
        }
        // An empty footer closes the nested table.
        itens += TabelaHtml::fecha({}, 14);
        // The nested lines are placed in one row spanning the outer table's six columns.
        linhas += TabelaHtml::linhaAninhada(posicao, 6, itens);
    }
    // The footer's right-hand cell stacks the result's value total above its paid total, with a
    // line break between them.
    linhas += TabelaHtml::fecha(
        {{C{tr("Registros") + QStringLiteral(": ") + QString::number(resultado.ordens.size()), TabelaHtml::Esquerda, 3},
          C{tr("Valor total") + QStringLiteral(": ") + DocumentoRelatorio::dinheiro(resultado.valorTotal)
                + QStringLiteral("<br>") + tr("Total pago") + QStringLiteral(": ")
                + DocumentoRelatorio::dinheiro(resultado.totalPago),
            TabelaHtml::Direita, 3}}});
    linhas << QStringLiteral("    ") + DocumentoRelatorio::assinatura();
    return linhas;
}

TabelaRelatorio DocumentoServicos::tabela(const QString &titulo, const RelatorioServicos::Resultado &resultado)
{
    TabelaRelatorio tabela{titulo,
                           {tr("OS"), tr("Nome do cliente"), tr("Data/Hora"), tr("Entrega"), tr("Placa"), tr("Valor Pago"),
                            tr("Descrição do serviço"), tr("Finalização"), tr("Entrega"), tr("Responsável"),
                            tr("Valor total")},
                           {},
                           {}};
    for (const RelatorioServicos::Ordem &o : resultado.ordens) {
        // For the spreadsheet, date and time are joined into one moment. A missing time counts as
        // 00:00, and a missing date leaves the moment invalid.
        const QDateTime entregaOrdem = o.dataEntrega.isValid()
                                           ? QDateTime(o.dataEntrega, o.horaEntrega.isValid() ? o.horaEntrega : QTime(0, 0))
                                           : QDateTime();
        // Order rows fill the first six columns and leave the five item columns empty.
        tabela.linhas << QList<CelulaRelatorio>{CelulaRelatorio::deInteiro(o.numeroOS),
                                                CelulaRelatorio::deTexto(o.nomeCliente),
                                                CelulaRelatorio::deDataHora(o.dataHora),
                                                CelulaRelatorio::deDataHora(entregaOrdem),
                                                CelulaRelatorio::deTexto(o.placa),
                                                CelulaRelatorio::deDinheiro(o.valorPago),
                                                {}, {}, {}, {}, {}};
        for (const RelatorioServicos::Item &i : o.itens) {
            // Item rows repeat the order number in the first column, leave the other order columns
            // empty, and fill the item columns.
            tabela.linhas << QList<CelulaRelatorio>{CelulaRelatorio::deInteiro(o.numeroOS),
                                                    {}, {}, {}, {}, {},
                                                    CelulaRelatorio::deTexto(descricaoItem(i)),
                                                    CelulaRelatorio::deDataHora(i.finalizacao),
                                                    CelulaRelatorio::deDataHora(i.entregue),
                                                    CelulaRelatorio::deTexto(i.responsavel),
                                                    CelulaRelatorio::deDinheiro(i.valorTotal)};
        }
    }
    // The summary counts orders, not rows, so item rows do not raise it.
    tabela.resumo << qMakePair(tr("Registros"), CelulaRelatorio::deInteiro(resultado.ordens.size()))
                  << qMakePair(tr("Valor total"), CelulaRelatorio::deDinheiro(resultado.valorTotal))
                  << qMakePair(tr("Total pago"), CelulaRelatorio::deDinheiro(resultado.totalPago));
    return tabela;
}
