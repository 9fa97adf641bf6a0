/*
 * Derives a pending order's line colour and display texts from its fields: money owed decides the
 * colour before undelivered items do, and the detail text joins only the parts that apply,
 * separated by slashes.
 */
#include "desk/services/lista_servico_item.h"

#include "common/text_functions.h"

int TListaServicoItem::cor(Money valorServicos, Money valorPago, int itensNaoEntregues)
{
    // Owing is checked first, so an order with 100,00 charged and 50,00 paid shows CorAPagar even
    // while items still wait for delivery.
    if (valorServicos > valorPago)
        return CorAPagar;
    return itensNaoEntregues > 0 ? CorAEntregar : CorQuitada;
}

QString TListaServicoItem::linhaPrincipal() const
{
    return QStringLiteral(" ") + PreencheEsquerda(NumeroOS, u'0', 4) + QStringLiteral("  ")
         + PreencheDireita(NomeCliente, u' ', 20);
}

QString TListaServicoItem::linhaDetalhe() const
{
    QStringList partes;
    if (!Placa.isEmpty())
        partes << Placa;
    partes << tr("TOTAL:") + u' ' + ValorServicos.toString();
    if (ValorPago > Money())
        partes << tr("PAGO:") + u' ' + ValorPago.toString();
    if (DataHoraEntrega.isValid())
        partes << tr("ENTREGA:") + u' ' + DataHoraEntrega.toString(QStringLiteral("dd/MM HH:mm"));
    return partes.join(QStringLiteral(" / "));
}

QString TListaServicoItem::maisItens(int quantos)
{
    return tr("E MAIS %d...").replace(QStringLiteral("%d"), QString::number(quantos));
}
