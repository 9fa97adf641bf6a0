#pragma once

#include "common/money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

// An open cash entry as the cash register reads it.
struct TLancamentoAberto
{
    int id = 0;
    QDateTime DataHora;
    QString Descricao;
    Money Valor;
    int Tipo = 0;
    int FormaPgto = 1;
    int Convenio = 0;
    int IdMovimento = 0;
};

// The totals of a user's open cash, accumulated entry by entry in the order they are listed:
// the cash line (takings in cash, plus supplies, minus withdrawals), one total per payment
// method, agreements, supplies, withdrawals, and the cancelled stays, which are counted but
// never summed.
class TResumoCaixa
{
    Q_DECLARE_TR_FUNCTIONS(TResumoCaixa)

public:
    void adiciona(const TLancamentoAberto &lancamento);

    // The cash line; negative when more was withdrawn than taken in.
    Money Dinheiro() const { return m_totais[1]; }
    // The total of a payment method (1 to 8); zero for any other code.
    Money Total(int formaPgto) const;
    Money Convenios() const { return m_convenios; }
    Money Sangrias() const { return m_sangrias; }
    Money Suprimentos() const { return m_suprimentos; }
    int Cancelamentos() const { return static_cast<int>(m_cancelados.size()); }
    // The stays (movimentos.id) of the cancellation entries, in listing order.
    const QList<int> &Cancelados() const { return m_cancelados; }
    // The supplies and withdrawals, in listing order.
    const QList<TLancamentoAberto> &SuprimentosSangrias() const { return m_suprimentosSangrias; }

    // The entry's line in the window's list: time, description (with "SANGRIA: " or
    // "SUPRIMENTO: " in front) in 27 columns, the method in 19, the amount in 13 (left out for a
    // blind count, whose operator must not learn what the drawer should hold).
    static QString LinhaLista(const TLancamentoAberto &lancamento, bool comValor = true);
    // The window's summary: the cash line always, the other methods, agreements, withdrawals
    // and supplies when above zero, and the cancellations when there are any; one line each,
    // ended by CR LF.
    QString Texto() const;

private:
    std::array<Money, 9> m_totais{}; // by payment method, 1 to 8
    Money m_convenios;
    Money m_sangrias;
    Money m_suprimentos;
    QList<int> m_cancelados;
    QList<TLancamentoAberto> m_suprimentosSangrias;
};
