#pragma once

#include "common/money.h"
#include "desk/checkout/pagamento.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A subscriber found by the fee page's search.
struct TMensalistaEncontrado
{
    int Id = 0;
    QString NomeCliente;
    QString DescricaoPlano;

    // The line of the found list: the name and the plan in parentheses.
    QString linha() const { return NomeCliente + QStringLiteral(" (") + DescricaoPlano + QLatin1Char(')'); }
};

// The subscriber fee taken at the desk: finding the subscriber by name or plate, choosing one
// (the fee is then the oldest open posting, or a new posting for the month after the newest one
// with the settings' surcharge or early discount), the total with the fine, and the checks of
// the pay button that end in the payment in progress. Dates are the server's. Give it the
// connection, call it, read its result; database errors are thrown as DatabaseException.
class PagamentoMensalOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(PagamentoMensalOperacoes)

public:
    static constexpr int MaximoEncontrados = 99;

    // A refusal: the message's title and text, and the field that gets the focus.
    struct Recusa
    {
        enum Foco { Busca, Multa };
        QString Titulo;
        QString Texto;
        Foco Campo = Busca;
    };

    explicit PagamentoMensalOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // The current subscribers with an active plan whose name contains the text or who have a
    // vehicle whose plate starts with it (the text matches itself: "%" and "_" are no
    // wildcards), by name, at most MaximoEncontrados.
    QList<TMensalistaEncontrado> Buscar(const QString &texto) const;

    // Chooses subscriber `idMensalista` and fills `mensal` with the fee to pay: the oldest open
    // posting as it stands (IdLancamento set, no surcharge or discount), else a new posting.
    // A refusal (no such subscriber, no plan, plan deleted, subscriber no longer current)
    // leaves `mensal` untouched.
    std::optional<Recusa> Escolher(int idMensalista, TPagamentoMensalidade &mensal) const;

    // Valor + Multa + Acréscimo − Desconto from the page's texts; nothing when one of them is
    // not an amount. An empty fine counts as none.
    static std::optional<Money> RecalculaPgtoMensalista(const QString &valor, const QString &multa,
                                                        const QString &acrescimo, const QString &desconto);

    // The pay button: checks the chosen fee with the history and fine typed and, when they
    // hold, fills the payment in progress (fee mode, the subscriber loaded for the receipt,
    // cash first). `pagamento` is changed only when nothing is refused.
    std::optional<Recusa> Pagar(const TPagamentoMensalidade &mensal, const QString &historico, const QString &multa,
                                TPagamento &pagamento) const;

private:
    // The surcharge for a late fee and the early discount, by the settings and today's date.
    void acrescimoEDesconto(TPagamentoMensalidade &mensal, const QDate &hoje) const;

    QSqlDatabase m_db;
};
