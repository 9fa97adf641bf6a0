/*
 * Loads a pending service order into a payment, then applies the agreement and voucher chosen at
 * the desk. TarifarServicos reads the order only while it still has undelivered items or an unpaid
 * balance. It writes the order's items into the statement, adds the order's share to the running
 * total and marks the payment as carrying an order. AplicarEscolhas runs after it, because it
 * takes the voucher's share out of the ValorTotal that TarifarServicos left.
 */
#include "desk/checkout/tarifacao_servicos.h"

#include "common/sql.h"
#include "desk/checkout/data_hora_tarifa.h"
#include "desk/checkout/preparacao_saida.h"
#include "desk/services/ordens_servicos_operacoes.h"
#include "desk/subscribers/mensalistas_adapter.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

TTarifacaoServicos::Resultado TTarifacaoServicos::TarifarServicos(int idOS, bool verificaPago, TPagamento &pagamento) const
{
    TTarifacaoResultado &r = pagamento.Resultado;
    // Reset before the query, so even a NaoPendente answer leaves ValorServicos at zero.
    r.ValorServicos = 0;

    QSqlQuery query(m_db);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // The subquery takes the DataHora of the order's lowest-id item as its start. The WHERE drops
    // an order with every item delivered and ValorServicos not above ValorPago, which then gets no
    // row.
    Sql::prepare(query, QStringLiteral(
        "SELECT ordens_servicos.id, ordens_servicos.NumeroOS, ordens_servicos.NomeCliente AS NomeClienteOS, "
        "ordens_servicos.Placa, ordens_servicos.ValorPago, ordens_servicos.IdMensalistaDebito, "
        "ordens_servicos.ItensNaoEntregues, "
        "(SELECT DataHora FROM ordens_servicos_itens WHERE ordens_servicos_itens.IdOS=ordens_servicos.id "
        "ORDER BY id ASC LIMIT 1) AS DataHora "
        "FROM ordens_servicos WHERE ordens_servicos.id=? "
        "AND (ordens_servicos.ItensNaoEntregues > 0 OR ordens_servicos.ValorServicos > ordens_servicos.ValorPago) LIMIT 1"));
    query.addBindValue(idOS);
    Sql::exec(query);
    if (!query.next())
        return NaoPendente;

    const Money valorPago = Money::fromSqlValue(query.value(QStringLiteral("ValorPago")));
    const int idMensalistaDebito = query.value(QStringLiteral("IdMensalistaDebito")).toInt();
    r.Entrada = DataHoraTarifa::paraTarifa(query.value(QStringLiteral("DataHora")).toDateTime());

    // Items whose service type was deleted since keep their own description and are charged.
    QString extrato;
    Money servicos;
    for (const TServicoItemModel &item : OrdensServicosOperacoes(m_db).itens(idOS)) {
        extrato += item.Descricao;
        // The " Tamanho x ValorUnitario" part is written only for a positive Tamanho, so each line
        // reads either "Descricao: ValorTotal" or "Descricao Tamanho x ValorUnitario: ValorTotal",
        // ended by CRLF.
        if (item.Tamanho > Money())
            extrato += QLatin1Char(' ') + item.Tamanho.toString() + QStringLiteral(" x ") + item.ValorUnitario.toString();
        extrato += QStringLiteral(": ") + item.ValorTotal.toString() + QStringLiteral("\r\n");
        servicos += item.ValorTotal;
    }
    if (valorPago > Money())
        extrato += QStringLiteral("---\r\n") + tr("Valor Pago:") + QLatin1Char(' ') + valorPago.toString() + QStringLiteral("\r\n");
    // Appended, so the order's lines follow whatever statement the payment already holds.
    r.Extrato += extrato.toStdString();
    // The full item total, not net of ValorPago.
    r.ValorServicos = servicos.tenThousandths();
    pagamento.ValorPagoOS = valorPago;
    // ValorTotal grows by parteServicos() instead of being overwritten, so a parking charge
    // already in the payment is kept.
    r.ValorTotal += pagamento.parteServicos().tenThousandths();
    r.NomeClienteOS = query.value(QStringLiteral("NomeClienteOS")).toString().toStdString();
    r.Placa = query.value(QStringLiteral("Placa")).toString().toStdString();
    r.NumeroOS = query.value(QStringLiteral("NumeroOS")).toString().toStdString();
    pagamento.Modos |= TPagamento::OrdemServico;
    pagamento.IdOS = idOS;
    pagamento.ItensNaoEntreguesOS = query.value(QStringLiteral("ItensNaoEntregues")).toInt();

    // Tested on the whole ValorTotal after the order was loaded, so a Quitada answer still leaves
    // the order's data in the payment.
    if (verificaPago && r.ValorTotal <= 0)
        return Quitada;
    // The subscriber is looked up only when the order names one to debit; when loading fails,
    // Mensalista stays as it came.
    if (idMensalistaDebito > 0) {
        TMensalistaModel mensalista;
        if (TMensalistasAdapter(m_db).CarregarPorId(idMensalistaDebito, mensalista))
            pagamento.Mensalista = mensalista;
    }
    return Carregada;
}

void TTarifacaoServicos::AplicarEscolhas(int idConvenio, int idVoucher, TPagamento &pagamento) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // IdConvenio is set only when an active agreement with that id exists; otherwise it is left
    // untouched.
    if (idConvenio > 0) {
        Sql::prepare(query, QStringLiteral("SELECT id FROM convenios WHERE id=? AND _active=\"Y\""));
        query.addBindValue(idConvenio);
        Sql::exec(query);
        if (query.next())
            pagamento.IdConvenio = idConvenio;
    }
    if (idVoucher <= 0)
        return;
    // The query is reused. Its column order is the one UsaVoucher expects, which makes index 4
    // below SaldoAtual.
    Sql::prepare(query, QStringLiteral("SELECT id, Codigo, Descricao, Placa, SaldoAtual FROM vouchers WHERE id=?"));
    query.addBindValue(idVoucher);
    Sql::exec(query);
    if (!query.next())
        return;
    const Moeda saldo = Money::fromSqlValue(query.value(4)).tenThousandths();
    TTarifacaoResultado &r = pagamento.Resultado;
    // UsaVoucher is called last, so it never runs for an empty balance or a payment with nothing
    // due.
    if (saldo <= 0 || r.ValorTotal <= 0 || !TPreparacaoSaida::UsaVoucher(query, pagamento.placa(), pagamento))
        return;
    // The same share the pricing gives a voucher at an exit: what the balance covers.
    r.VoucherCodigo = pagamento.Dados.VoucherCodigo;
    // With ValorTotal 50 and saldo 80, ValorVoucher is 50 and ValorTotal becomes 0. With saldo 30,
    // ValorVoucher is 30 and 20 remains due.
    r.ValorVoucher = std::min(r.ValorTotal, saldo);
    r.ValorTotal -= r.ValorVoucher;
}
