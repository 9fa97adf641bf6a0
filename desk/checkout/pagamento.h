#pragma once

#include "common/money.h"
#include "desk/subscribers/mensalista_model.h"
#include "desk/tariff/tarifacao_dados.h"
#include "desk/tariff/tarifacao_resultado.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <optional>

// A subscriber's monthly fee taken at the desk: the open posting it pays, or the new posting
// it creates, with the amounts the fee page showed.
struct TPagamentoMensalidade
{
    int IdMensalista = 0;
    QString NomeCliente;
    int IdLancamento = 0; // the open posting paid; 0 when a new posting is created
    QString Historico;
    QDate Vencimento;
    // A new posting's due date follows the newest posting's (invalid when the subscriber had
    // none): the closing step refuses when another desk posted meanwhile.
    QDate VencimentoAnterior;
    Money Valor;
    Money Acrescimo;
    Money Desconto;
    Money Multa;

    Money total() const { return Valor + Multa + Acrescimo - Desconto; }
};

// A voucher sold at the desk: a new voucher, or credit added to an existing one.
struct TVendaVoucher
{
    int IdVoucher = 0; // the voucher recharged; 0 for a new voucher
    QString Codigo;
    QString Placa;     // as typed; a plate of 6 characters or fewer is stored empty
    QString Descricao;
    Money Valor;
};

// The payment in progress at the desk: what the exit preparation, the services or the entry put
// together and what the closing step writes. A value owned by the attendance window and cleared
// when the desk returns to idle.
struct TPagamento
{
    // What is being paid; more than one may be set (an exit with its attached service order).
    enum Modo : int {
        Saida = 1,            // exit of a stay
        OrdemServico = 2,     // a service order (attached to the exit or on its own)
        Mensalidade = 4,      // a subscriber fee (its page fills it)
        VendaVoucher = 8,     // a voucher sale (its page fills it)
        ConvenioPrePago = 16, // the price of an agreement paid at entry
    };

    int Modos = 0;
    bool tem(Modo modo) const { return (Modos & modo) != 0; }

    TTarifacaoDados Dados;
    TTarifacaoResultado Resultado;
    // The pricing's failure, empty when it priced.
    QString ErroTarifacao;
    // The parking price could not be computed (the pricing failed, or the server's clock is
    // behind the stay's entry): the operator types the amount to charge, and the result holds
    // only what else is due (an attached order's balance).
    bool PrecoManual = false;
    bool RelogioAtrasado = false; // the server's clock reads before the stay's entry
    // The exit priced by the vehicle's own table alone, without agreement, voucher or
    // subscriber (an attached order's balance included): what it would have cost. Empty when
    // the price could not be computed.
    std::optional<Money> PrecoTabela;
    // What the agreement chosen for this exit took off the price (or paid of it).
    Money DescontoConvenio;

    // The stay (exit and prepaid agreement): priced and closed by its id, never by plate.
    int IdMovimento = 0;
    int NumeroCupom = 0;
    QString DescricaoVeiculo;
    QDateTime Entrada; // the stay's entry

    int IdConvenio = 0;
    int IdVoucher = 0;
    QString VoucherDescricao;

    // The subscriber of the plate (or the one a service order is charged to); Id 0 when none.
    TMensalistaModel Mensalista;
    // A vehicle of the same subscriber waiting for a spot, covered from this exit on.
    int IdProximoMultivagas = 0;

    // The service order being paid.
    int IdOS = 0;
    Money ValorPagoOS;      // already paid on the order before this payment
    int ItensNaoEntreguesOS = 0;

    TPagamentoMensalidade Mensal; // mode Mensalidade
    TVendaVoucher Venda;          // mode VendaVoucher

    // The payment method the page starts with.
    int FormaPgtoInicial = 1;

    // What the closing step takes: the fee page's total, the value of a voucher sale, the
    // amount due of an exit or a service order, or the price of a prepaid agreement.
    Money valorDevido() const
    {
        if (tem(Mensalidade))
            return Mensal.total();
        if (tem(VendaVoucher))
            return Venda.Valor;
        if (tem(ConvenioPrePago) && !tem(Saida) && !tem(OrdemServico))
            return Money::fromTenThousandths(Dados.ConvenioValor);
        return Money::fromTenThousandths(Resultado.ValorTotal);
    }
    // The voucher's share of this payment as the page shows it.
    Money parteVoucher() const { return Money::fromTenThousandths(Resultado.ValorVoucher); }
    // The services' own part: the order's open balance. An order paid beyond its items (an item
    // removed after the payment) has nothing open; no money is handed back.
    Money parteServicos() const
    {
        return std::max(Money(), Money::fromTenThousandths(Resultado.ValorServicos) - ValorPagoOS);
    }
    QString placa() const { return QString::fromStdString(Resultado.Placa); }
};
