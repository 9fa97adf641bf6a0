/*
 * Builds the services report in two reads that share one set of filter conditions. The orders are
 * read first, in order of opening. Then every item of those orders is read, joined back to its
 * order so that the same filters apply. A hash from each order's id to its place in the result
 * list lets each item row be appended to its order without a search. Both totals are summed as the
 * rows arrive: what was paid from the orders, and what the items came to from the items.
 */
#include "desk/reports/relatorio_servicos.h"

#include "desk/reports/condicoes_relatorio.h"

#include <QHash>

RelatorioServicos::Resultado RelatorioServicos::consulta(const Filtro &filtro) const
{
    // The conditions are built once and used by both queries. Their columns are qualified with
    // ordens_servicos, so they still resolve when the items query joins that table.
    CondicoesRelatorio condicoes;
    // The period applies only when both ends are given; a single end is ignored.
    if (filtro.de && filtro.ate)
        condicoes.periodo(QStringLiteral("ordens_servicos.DataHora"), *filtro.de, *filtro.ate);
    if (!filtro.placa.isEmpty())
        condicoes.placa(QStringLiteral("ordens_servicos.Placa"), filtro.placa);
    if (filtro.mensalista > 0)
        condicoes.placasMensalista(QStringLiteral("ordens_servicos.Placa"), filtro.mensalista);

    Resultado resultado;
    // Maps an order's database id to its index in resultado.ordens, because Ordem itself does not
    // keep the id.
    QHash<int, qsizetype> posicaoDaOrdem;
    QSqlQuery ordens = condicoes.consulta(m_db, QStringLiteral("SELECT id, NumeroOS, NomeCliente, DataHora, DataEntrega, HoraEntrega, Placa, "
                                             "ValorPago FROM ordens_servicos WHERE "),
                      QStringLiteral(" ORDER BY ordens_servicos.DataHora ASC, ordens_servicos.id ASC"));
    while (ordens.next()) {
        Ordem ordem;
        ordem.numeroOS = ordens.value(1).toInt();
        ordem.nomeCliente = ordens.value(2).toString();
        ordem.dataHora = ordens.value(3).toDateTime();
        ordem.dataEntrega = ordens.value(4).toDate();
        ordem.horaEntrega = ordens.value(5).toTime();
        ordem.placa = ordens.value(6).toString();
        ordem.valorPago = Money::fromSqlValue(ordens.value(7));
        resultado.totalPago += ordem.valorPago;
        // The index is taken before the append, so it is the one the order is about to get: 0 for
        // the first order, 1 for the second.
        posicaoDaOrdem.insert(ordens.value(0).toInt(), resultado.ordens.size());
        resultado.ordens << ordem;
    }
    // With no orders the items query is skipped, and valorTotal stays zero.
    if (resultado.ordens.isEmpty())
        return resultado;

    // The items of every listed order at once, by the same filters.
    QSqlQuery itens = condicoes.consulta(m_db, QStringLiteral("SELECT ordens_servicos_itens.IdOS, ordens_servicos_itens.Descricao, "
                                            "ordens_servicos_itens.Tamanho, ordens_servicos_itens.Finalizacao, "
                                            "ordens_servicos_itens.Entregue, ordens_servicos_itens.Responsavel, "
                                            "ordens_servicos_itens.ValorTotal FROM ordens_servicos_itens "
                                            "INNER JOIN ordens_servicos ON ordens_servicos.id = ordens_servicos_itens.IdOS WHERE "),
                      QStringLiteral(" ORDER BY ordens_servicos_itens.IdOS ASC, ordens_servicos_itens.id ASC"));
    while (itens.next()) {
        // Items arrive sorted by order id rather than by opening time, so the hash, not the row
        // order, finds each item's order.
        const auto posicao = posicaoDaOrdem.constFind(itens.value(0).toInt());
        if (posicao == posicaoDaOrdem.cend())
            continue; // an order opened after the list was read
        Item item;
        item.descricao = itens.value(1).toString();
        item.tamanho = Money::fromSqlValue(itens.value(2));
        item.finalizacao = itens.value(3).toDateTime();
        item.entregue = itens.value(4).toDateTime();
        item.responsavel = itens.value(5).toString();
        item.valorTotal = Money::fromSqlValue(itens.value(6));
        // Only items that matched a listed order are added to the total.
        resultado.valorTotal += item.valorTotal;
        resultado.ordens[*posicao].itens << item;
    }
    return resultado;
}
