#pragma once

#include "common/money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// One service of an order (a row of `ordens_servicos_itens`) as the order form holds it.
struct TServicoItemModel
{
    Q_DECLARE_TR_FUNCTIONS(TServicoItemModel)

public:
    // The situations of the editor's list, by their position from 1.
    enum Situacao { Aguardando = 1, Pronto = 2, Entregue_ = 3 };

    int Id = 0; // 0 until the item is stored
    int IdTipoServico = 0;
    QString Descricao;
    Money ValorUnitario;
    Money Tamanho;
    Money ValorTotal;
    QDateTime DataHora;
    QDateTime Finalizacao; // null while the service is not finished
    QDateTime Entregue;    // null while it is not delivered
    QString Responsavel;
    QString Observacoes;

    // Price times size when the size is above 0, else the price.
    static Money Total(Money valorUnitario, Money tamanho);

    Situacao situacao() const;
    // "AGUARDANDO", "PRONTO" or "ENTREGUE".
    QString textoSituacao() const;
    // The editor's list entry of a situation: "1 - AGUARDANDO" and so on.
    static QString opcaoSituacao(Situacao situacao);

    // Marks the situation chosen in the editor at `agora`: "PRONTO" finishes an unfinished
    // service under the user's name, "ENTREGUE" finishes it when needed and delivers it. Going
    // back never clears a date.
    void aplicaSituacao(Situacao escolhida, const QString &usuario, const QDateTime &agora);

    // The item list's row: description, size, total, situation and who finished it.
    QString linhaLista() const;
};
