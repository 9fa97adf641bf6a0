#pragma once

#include "common/money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

// The cash report: the cash boxes of the users, open or closed. A box is the entries of one
// user with one closing moment (a closing marks all of a user's open entries with the same
// moment; the open box has none). Each box comes with its sums by entry type and by payment
// method and, for the analytic report, its entries; the report adds the boxes' sums up.
// Values are bound; database errors are thrown as DatabaseException.
class RelatorioCaixa
{
public:
    struct Filtro
    {
        bool encerrados = false;  // the closed boxes; otherwise the open ones
        std::optional<QDate> de;  // with ate, closed boxes only: the closings of these days
        std::optional<QDate> ate;
        bool analitico = false;   // the entries of each box as well
        int idUsuario = 0;        // 0: every user
    };

    struct Lancamento;

    // The sums of one box, or of several added up. Money is summed exactly (DECIMAL in the
    // server, Money here).
    struct Somas
    {
        std::array<Money, 8> tipos{};  // by caixa.Tipo, 1 to 7
        Money convenios;               // entries of an agreement
        std::array<Money, 9> formas{}; // by payment method, 1 to 8; cash without the withdrawals
        int cancelamentos = 0;         // entries of a cancelled stay (counted, never summed)

        Money tipo(int codigo) const;
        Money forma(int codigo) const;
        // What came in: parking, services, subscribers, supplies, vouchers and applications.
        Money subtotal() const;
        Money sangrias() const;
        Money total() const { return subtotal() - sangrias(); }
        // The cash line: takings in cash plus supplies minus withdrawals.
        Money dinheiro() const;

        Somas &operator+=(const Somas &outras);
        // One entry added the way the server's sums add it.
        void adiciona(const Lancamento &lancamento);
    };

    struct Lancamento
    {
        QString descricao;
        QDateTime dataHora;
        int tipo = 0;
        int formaPgto = 0;
        int convenio = 0;
        Money valor;
        // A cancellation's stay entry; invalid for other entries and when the stay is gone.
        QDateTime entradaCancelado;
    };

    struct Caixa
    {
        int idUsuario = 0;
        QString nome;
        QDateTime fechamento; // invalid for the open box
        Somas somas;
        int ultimoLancamento = 0; // the box's highest entry id, which its closing's audit line names
        // Counted minus expected cash, for a closed box whose closing made a blind count.
        std::optional<Money> diferencaConferencia;
        QList<Lancamento> lancamentos; // analytic report only, by time
    };

    struct Resultado
    {
        QList<Caixa> caixas; // by closing moment, then by user
        Somas totais;
        std::optional<Money> diferencaConferencia; // the boxes' differences added up, when any had one
    };

    explicit RelatorioCaixa(const QSqlDatabase &db) : m_db(db) {}

    Resultado consulta(const Filtro &filtro) const;

private:
    // The analytic report: the entries read once, in time order, each into its box, and the
    // boxes' sums added up from them.
    Resultado analitico(const Filtro &filtro) const;
    // The blind counts' differences of the closed boxes, from their closings' audit lines.
    void leDiferencas(Resultado &resultado) const;

    QSqlDatabase m_db;
};
