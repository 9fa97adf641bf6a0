/*
 * Derives an order item's total, its situation from its finish and delivery dates, the texts the
 * editor shows for them and its fixed-width list row. aplicaSituacao is the only method that
 * changes the item, and it only ever fills dates.
 */
#include "desk/services/servico_item_model.h"

#include "common/text_functions.h"

Money TServicoItemModel::Total(Money valorUnitario, Money tamanho)
{
    // A size of 2.5 at a price of 10.00 gives 25.00; a zero or negative size leaves the price
    // itself as the total.
    return tamanho > Money() ? valorUnitario.multipliedBy(tamanho).rounded(2) : valorUnitario;
}

TServicoItemModel::Situacao TServicoItemModel::situacao() const
{
    // Delivery outranks finishing, so an item with both dates reads as delivered.
    if (Entregue.isValid())
        return Entregue_;
    if (Finalizacao.isValid())
        return Pronto;
    return Aguardando;
}

QString TServicoItemModel::textoSituacao() const
{
    switch (situacao()) {
    case Entregue_:
        return tr("ENTREGUE");
    case Pronto:
        return tr("PRONTO");
    default:
        return tr("AGUARDANDO");
    }
}

QString TServicoItemModel::opcaoSituacao(Situacao situacao)
{
    switch (situacao) {
    case Entregue_:
        return tr("3 - ENTREGUE");
    case Pronto:
        return tr("2 - PRONTO");
    default:
        return tr("1 - AGUARDANDO");
    }
}

void TServicoItemModel::aplicaSituacao(Situacao escolhida, const QString &usuario, const QDateTime &agora)
{
    const auto finaliza = [&] {
        if (!Finalizacao.isValid()) {
            Responsavel = usuario;
            Finalizacao = agora;
        }
    };
    // Aguardando matches neither branch and changes nothing; when a finish is already recorded,
    // its name and time are kept.
    if (escolhida == Pronto)
        finaliza();
    // Delivering an item that is already delivered changes nothing, not even the delivery time.
    if (escolhida == Entregue_ && !Entregue.isValid()) {
        finaliza();
        Entregue = agora;
    }
}

QString TServicoItemModel::linhaLista() const
{
    // Columns of 22, 6, 8 and 10 characters with their separators, so rows line up in a
    // fixed-width font; the name column is added only once someone finished the item.
    QString linha = PreencheDireita(Descricao, u' ', 22) + u' ' + PreencheEsquerda(Tamanho.toString(), u' ', 6)
        + QStringLiteral("  ") + PreencheEsquerda(ValorTotal.toString(), u' ', 8) + QStringLiteral("  ")
        + Centraliza(textoSituacao(), 10);
    if (!Responsavel.isEmpty())
        linha += QStringLiteral("  ") + PreencheDireita(Responsavel, u' ', 14);
    return linha;
}
