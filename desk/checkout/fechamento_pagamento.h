#pragma once

#include "desk/checkout/pagamento.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

// The closing step of a payment: one transaction from re-reading the stay to the receipt row.
// The stay, the voucher, the subscriber and the service order it changes are locked first; the
// stay is closed by its id while still open, the voucher debited by the share the page showed,
// the fee posted, the order paid, the cash entries and the receipt written, then committed. A
// refusal or a failure before the commit leaves nothing of it. Questions come before (the
// application choice, finishing the order's services) and alerts and printing after, from the
// page. Give it the connection, call it, read its result.
class TFechamentoPagamento
{
    Q_DECLARE_TR_FUNCTIONS(TFechamentoPagamento)

public:
    struct Entrada
    {
        int FormaPgto = 1;
        QString ValorInformado; // as typed in the amount field
        int IdUsuario = 0;
        QString Usuario;        // the login, as the audit trail names who did it
        QString Detalhe;        // the page's detail text, kept with the stay and the receipt
        bool FinalizarServicos = false;
        // An administrator allowed a price typed as 0,00 for a stay that could not be priced.
        bool ZeroAutorizado = false;
    };

    struct Resultado
    {
        bool Gravado = false;
        // A refusal: title and text; VoltaAoInicio when the payment no longer holds (the desk
        // returns to idle) rather than waiting for another amount.
        QString Titulo;
        QString Texto;
        bool VoltaAoInicio = false;
        // A price typed as 0,00 for a stay that could not be priced: only an administrator
        // may allow it (Entrada::ZeroAutorizado).
        bool PedeAutorizacao = false;
        int IdRecibo = 0;
        int IdVoucherVendido = 0; // the voucher a sale created or recharged
        Money ValorDevido;
        Money Troco;
    };

    explicit TFechamentoPagamento(const QSqlDatabase &db) : m_db(db) {}

    // The checks that need no database: the amount typed against the amount due and the
    // subscriber's invoice without a subscriber. A refusal has a title; otherwise the change is set.
    static Resultado Conferir(const TPagamento &pagamento, const Entrada &entrada);
    // Conferir, then the writes in one transaction.
    Resultado Fechar(const TPagamento &pagamento, const Entrada &entrada) const;

    // The plate a voucher sold with `placa` typed is bound to, as stored: empty when what is
    // typed is too short to be a plate.
    static QString PlacaVenda(const QString &placa);

    // The payment's description in the cash book and on the receipt.
    static QString Descricao(const TPagamento &pagamento);
    // caixa.Tipo of a payment (without the voucher sale type when `semVenda`).
    static int TipoLancamento(const TPagamento &pagamento, bool semVenda = false);

    // Called with a step's name between the statements of the transaction (tests interrupt a
    // checkout there).
    void DefinirObservador(std::function<void(const QString &etapa)> observador) { m_observador = std::move(observador); }

private:
    void etapa(const QString &nome) const
    {
        if (m_observador)
            m_observador(nome);
    }
    // The locked stay as the receipt names it; Saida is the server's clock that closes it.
    // The detail line of a price the operator typed, empty for a priced payment.
    static QString LinhaPrecoDigitado(const TPagamento &pagamento, const Entrada &entrada);

    struct Estadia
    {
        int NumeroCupom = 0;
        QString Placa;
        QString Descricao;
        QDateTime Entrada;
        QDateTime Saida;
    };
    // Locks the subscriber's row for the rest of the transaction; true while still active.
    bool travaMensalistaAtivo(int idMensalista) const;
    // Under that lock: whether the plan's use that limits the cover (the minutes used this month
    // of a monthly credit, the last use of alternate days) is no longer the one the stay was
    // priced with.
    bool usoDoPlanoMudou(const TPagamento &pagamento) const;
    std::optional<Resultado> confereVenda(const TVendaVoucher &venda, Resultado res) const;
    // Creates or recharges the voucher; answers its id.
    int gravaVenda(const TVendaVoucher &venda, Money valor) const;
    std::optional<Resultado> gravaMensalidade(const TPagamentoMensalidade &mensalidade, Money devido, Resultado res) const;
    int gravaRecibo(const TPagamento &p, const Entrada &e, Money devido, const Estadia &estadia) const;

    QSqlDatabase m_db;
    std::function<void(const QString &)> m_observador;
};
