/*
 * Builds what the payment page shows for one payment: a title, the stay's time, a CR LF detail
 * text and the amount due. Montar hands monthly fees and voucher sales to their own builders; any
 * other payment is described from the tariff engine's data and result. That text is the engine's
 * statement followed, when present, by the subscriber's plan use, the counted price blocks,
 * courtesy or unbilled minutes, the voucher debit, one agreement line, what was paid at entry and
 * the subscriber discount. Each builder takes its total from the payment's valorDevido.
 */
#include "desk/checkout/detalhe_pagamento.h"

#include "desk/checkout/data_hora_tarifa.h"
#include "desk/tariff/tarifacao.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

QString texto(const std::string &s) { return QString::fromStdString(s); }
// Engine amounts are ten-thousandths, so they go through Money to print as the desk's money text.
QString reais(Moeda valor) { return Money::fromTenThousandths(valor).toString(); }

// A percentage held as money (10.0000 is 10 %), without needless decimals.
QString percentual(Moeda valor)
{
    const Money m = Money::fromTenThousandths(valor);
    // A whole number of Scale units prints as that integer (10.0000 gives "10"); any fraction,
    // such as 12.5000, keeps Money's own text.
    if (valor % Money::Scale == 0)
        return QString::number(valor / Money::Scale);
    return m.toString();
}

// A name with its detail in parentheses; without a detail (an order paid with no plate),
// the name alone.
QString comParenteses(const QString &nome, const QString &detalhe)
{
    // Empty detail gives the bare name and empty name gives the bare detail, so no empty "( )" or
    // leading " (" appears; when both are empty the result is empty.
    if (detalhe.isEmpty())
        return nome;
    if (nome.isEmpty())
        return detalhe;
    return nome + QStringLiteral(" (") + detalhe + QLatin1Char(')');
}

} // namespace

// A fee's title is the customer and its text is the history and the due date. Only the adjustments
// above zero among discount, surcharge and fine get a line; a zero fine, for example, is left out.
TDetalhePagamento TDetalhePagamento::mensalidade(const TPagamento &p)
{
    const TPagamentoMensalidade &m = p.Mensal;
    TDetalhePagamento detalhe;
    detalhe.Titulo = m.NomeCliente;
    QString &t = detalhe.Texto;
    t += m.Historico + Crlf;
    t += tr("VENCIMENTO") + QStringLiteral(": ") + m.Vencimento.toString(QStringLiteral("dd/MM/yyyy")) + Crlf;
    const std::pair<QString, Money> valores[] = {
        {tr("DESCONTO"), m.Desconto}, {tr("ACRESCIMO"), m.Acrescimo}, {tr("MULTA"), m.Multa}};
    for (const auto &[rotulo, valor] : valores) {
        if (valor > Money())
            t += rotulo + QStringLiteral(": ") + valor.toString() + Crlf;
    }
    detalhe.Total = p.valorDevido();
    return detalhe;
}

// The plate line appears only when the plate is not blank after trimming, and it prints the
// trimmed plate.
TDetalhePagamento TDetalhePagamento::vendaVoucher(const TPagamento &p)
{
    const TVendaVoucher &v = p.Venda;
    TDetalhePagamento detalhe;
    detalhe.Titulo = tr("VOUCHER") + QLatin1Char(' ') + v.Codigo;
    QString &t = detalhe.Texto;
    t += tr("VENDA DE CREDITO") + Crlf;
    t += tr("Voucher") + QStringLiteral(": ") + v.Codigo + Crlf;
    if (!v.Placa.trimmed().isEmpty())
        t += tr("Placa") + QStringLiteral(": ") + v.Placa.trimmed() + Crlf;
    detalhe.Total = p.valorDevido();
    return detalhe;
}

// Only exactly 1 takes the singular; 0 takes the plural ("0 minutos").
QString TDetalhePagamento::minutos(int n)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? tr("minuto") : tr("minutos"));
}

// A payment flagged as a fee wins over a voucher sale, and both return before the tariff data is
// read at all.
TDetalhePagamento TDetalhePagamento::Montar(const TPagamento &p)
{
    if (p.tem(TPagamento::Mensalidade))
        return mensalidade(p);
    if (p.tem(TPagamento::VendaVoucher))
        return vendaVoucher(p);
    const TTarifacaoDados &d = p.Dados;
    const TTarifacaoResultado &r = p.Resultado;
    TDetalhePagamento detalhe;
    QString &t = detalhe.Texto;

    const QString placa = texto(r.Placa);
    const QString tipo = texto(r.DescricaoTipoVeiculo);
    const QString cliente = texto(r.NomeClienteOS);
    // With a vehicle type the title is plate (type); an order's customer then heads the text and
    // the statement sits between "---" lines. Without a type the title is customer (plate), and
    // the statement is added even when empty, followed by CR LF.
    if (!tipo.isEmpty()) {
        detalhe.Titulo = comParenteses(placa, tipo);
        if (!cliente.isEmpty())
            t += cliente + Crlf + QStringLiteral("---\r\n") + texto(r.Extrato) + QStringLiteral("---\r\n");
        else if (!r.Extrato.empty())
            t += texto(r.Extrato) + QStringLiteral("---\r\n");
    } else {
        detalhe.Titulo = comParenteses(cliente, placa);
        t += texto(r.Extrato) + Crlf;
    }
    detalhe.Tempo = texto(r.Permanencia);

    // The subscriber block appears only for a payment carrying a subscriber id above zero, and it
    // ends with a blank line.
    if (p.Mensalista.Id > 0) {
        const TMensalistaModel &m = p.Mensalista;
        t += tr("MENSALISTA") + Crlf;
        t += m.DescricaoPlano + Crlf;
        if (m.UltimoUso.isValid())
            t += tr("Ultimo uso:") + QLatin1Char(' ') + m.UltimoUso.toString(QStringLiteral("dd/MM HH:mm")) + Crlf;
        if (m.MinutosUsados > 0)
            t += tr("Usado este mês:") + QLatin1Char(' ') + texto(TTarifacao::FormatarMinutos(m.MinutosUsados)) + Crlf;
        if (m.DiasAtraso > 0)
            t += tr("EM ATRASO:") + QLatin1Char(' ') + QString::number(m.DiasAtraso) + QLatin1Char(' ')
               + (m.DiasAtraso == 1 ? tr("dia") : tr("dias")) + Crlf;
        if (r.MinutosMensalista > 0)
            t += tr("Usado agora") + QStringLiteral(": ") + texto(r.PermanenciaMensalista) + Crlf;
        t += Crlf;
    }

    // The line prints the configured first-period minutes and price from the data, not a count
    // from the result; "Primeiro" is chosen only when that period is exactly 1 minute.
    if (r.PrimeirasHoras > 0)
        t += (d.PrimeiraHoraMinutos == 1 ? tr("Primeiro") : tr("Primeiros")) + QLatin1Char(' ')
           + minutos(d.PrimeiraHoraMinutos) + QLatin1Char(':') + reais(d.PrimeiraHoraValor) + Crlf;
    // Blocks print in this fixed order and only when counted: 2 daily rates and 3 hours give two
    // lines, "Diarias: 2" then "Horas: 3".
    const std::pair<QString, int> blocos[] = {{tr("Diarias"), r.Diarias},
                                              {tr("Pernoites"), r.Pernoites},
                                              {tr("Turno manha"), r.TurnosManha},
                                              {tr("Turno tarde"), r.TurnosTarde},
                                              {tr("Horas"), r.Horas},
                                              {tr("30 minutos"), r.Fracoes30},
                                              {tr("15 minutos"), r.Fracoes15}};
    for (const auto &[rotulo, contagem] : blocos) {
        if (contagem > 0)
            t += rotulo + QStringLiteral(": ") + QString::number(contagem) + Crlf;
    }
    // With a courtesy configured, the line shows the courtesy limit rather than the minutes
    // actually left unbilled.
    if (r.MinutosNaoFaturados > 0) {
        if (d.CortesiaMinutos > 0)
            t += tr("Cortesia ate") + QLatin1Char(' ') + minutos(d.CortesiaMinutos) + Crlf;
        else
            t += tr("Nao faturado") + QLatin1Char(':') + minutos(r.MinutosNaoFaturados) + Crlf;
    }

    const Moeda voucher = r.ValorVoucher;
    // Total adds the debited voucher back to ValorTotal. With ValorTotal 10.0000, a debit of
    // 20.0000 and an old balance of 50.0000, it prints Total 30, old balance 50, debited 20 and
    // new balance 30.
    if (voucher > 0) {
        t += Crlf + tr("Voucher") + QStringLiteral(" #") + texto(r.VoucherCodigo) + Crlf;
        t += p.VoucherDescricao + Crlf;
        t += tr("Total") + QStringLiteral(": R$") + reais(r.ValorTotal + voucher) + Crlf;
        t += tr("Saldo antigo") + QStringLiteral(": R$") + reais(d.VoucherSaldo) + Crlf;
        t += tr("Valor debitado") + QStringLiteral(": R$") + reais(voucher) + Crlf;
        t += tr("Novo saldo") + QStringLiteral(": R$") + reais(d.VoucherSaldo - voucher) + Crlf;
    }

    const QString convenio = texto(d.ConvenioDescricao);
    if (!convenio.isEmpty()) {
        QString linha;
        // The first matching kind wins: table, prepaid, percentage, minutes with a value, then a
        // value discount. An agreement matching none of them adds no line.
        if (d.ConvenioIdTabela > 0)
            linha = tr("Convênio tabela") + QLatin1Char(':') + convenio;
        else if (d.ConvenioPrePago)
            linha = tr("Convênio pré-pago") + QStringLiteral(" - ") + convenio + QStringLiteral(":R$") + reais(d.ConvenioValor)
                  + QStringLiteral(" - ") + minutos(d.ConvenioMinutos);
        else if (d.ConvenioDescontoPercentual > 0)
            linha = tr("Convênio") + QStringLiteral(" - ") + convenio + QStringLiteral(": -")
                  + percentual(d.ConvenioDescontoPercentual) + QLatin1Char('%');
        else if (d.ConvenioMinutos > 0 && d.ConvenioValor > 0)
            linha = tr("Convenio") + QStringLiteral(" - ") + convenio + QStringLiteral(": R$ ") + reais(d.ConvenioValor)
                  + QStringLiteral(" - ") + minutos(d.ConvenioMinutos);
        else if (d.ConvenioDescontoValor > 0)
            linha = tr("Convenio") + QStringLiteral(" - ") + convenio + QStringLiteral(": -R$") + reais(d.ConvenioDescontoValor);
        if (!linha.isEmpty())
            t += Crlf + linha + Crlf;
    }
    // Paid at the entry (a prepaid agreement): the exit charges only the rest.
    if (p.tem(TPagamento::Saida) && d.ValorPago > 0)
        t += tr("Pago na entrada") + QStringLiteral(": R$") + reais(d.ValorPago) + Crlf;

    // The subscriber discount shows only while something is still charged, and it prints the raw
    // number followed by "%".
    if (r.DescontoMensalista > 0 && r.ValorTotal > 0)
        t += tr("DESCONTO MENSAL:") + QStringLiteral(" -") + QString::number(r.DescontoMensalista) + QLatin1Char('%') + Crlf;

    detalhe.Total = p.valorDevido();
    return detalhe;
}
