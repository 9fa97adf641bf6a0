#include "desk/services/lista_servicos_operacoes.h"

#include "common/sql.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

// Each refresh stamps the lines it confirms with a number of its own; a clock could give two
// quick refreshes the same stamp and keep a line that the second one no longer found.
quint64 novaConfirmacao()
{
    static std::atomic<quint64> ultima{0};
    return ++ultima;
}

} // namespace

void ListaServicosOperacoes::atualizar(QList<TListaServicoItem> &lista, bool crescente) const
{
    if (!m_db.isOpen())
        return;
    const quint64 confirmacao = novaConfirmacao();

    // The items of all listed orders in one statement rather than one per order.
    QHash<int, QStringList> itens;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT i.IdOS, i.Descricao FROM ordens_servicos_itens i "
                                    "INNER JOIN ordens_servicos o ON o.id = i.IdOS "
                                    "WHERE ((o.ItensNaoEntregues > 0) OR (o.ValorServicos > o.ValorPago)) "
                                    "ORDER BY i.id"));
    while (query.next())
        itens[query.value(0).toInt()] << query.value(1).toString();

    Sql::exec(query, QStringLiteral("SELECT id, NumeroOS, NomeCliente, Placa, ValorPago, ItensNaoEntregues, "
                                    "ValorServicos, TIMESTAMP(DataEntrega,HoraEntrega) AS DATAHORAENTREGA "
                                    "FROM `ordens_servicos` "
                                    "WHERE ((ItensNaoEntregues > 0) OR (ValorServicos > ValorPago)) ORDER BY id ") + QLatin1String(crescente ? "ASC" : "DESC"));
    qsizetype linha = 0;
    while (query.next()) {
        if (linha == lista.size())
            lista.append(TListaServicoItem());
        TListaServicoItem &item = lista[linha++];
        item.id = query.value(0).toInt();
        item.NumeroOS = query.value(1).toString();
        item.NomeCliente = query.value(2).toString();
        item.Placa = query.value(3).toString();
        item.ValorPago = Money::fromSqlValue(query.value(4));
        item.ItensNaoEntregues = query.value(5).toInt();
        item.ValorServicos = Money::fromSqlValue(query.value(6));
        item.DataHoraEntrega = query.value(7).isNull() ? QDateTime() : query.value(7).toDateTime();
        item.Itens = itens.value(item.id);
        item.Cor = TListaServicoItem::cor(item.ValorServicos, item.ValorPago, item.ItensNaoEntregues);
        item.Confirmacao = confirmacao;
    }
    for (qsizetype i = lista.size() - 1; i >= 0; --i) {
        if (lista.at(i).Confirmacao != confirmacao)
            lista.removeAt(i);
    }
}
