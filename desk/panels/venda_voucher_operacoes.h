#pragma once

#include "desk/checkout/pagamento.h"
#include "common/falha_cadastro.h"
#include "desk/registers/vouchers_operacoes.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The voucher sale at the desk, before the payment: a fresh code, the checks of the code and
// the plate typed, the voucher they find for a recharge, and the payment in progress that the
// sale hands to the payment page. The voucher row itself is written by the closing step, which
// checks code and plate again under the vouchers' lock. Give it the connection, call it, read
// its result; values are bound.
class VendaVoucherOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(VendaVoucherOperacoes)

public:
    // The page's fields a refusal puts the focus back in.
    static constexpr const char *CampoCodigo = "Codigo";
    static constexpr const char *CampoPlaca = "Placa";
    static constexpr const char *CampoValor = "Valor";

    // What the page holds when the operator confirms the sale.
    struct Venda
    {
        int IdVoucher = 0; // the voucher recharged; 0 for a new voucher
        QString Codigo;
        QString Placa;
        QString Descricao;
        QString Valor; // as typed
    };

    explicit VendaVoucherOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // A code no voucher has yet.
    QString novoCodigo() const;

    // A code needs six characters (after trimming).
    static std::optional<TFalhaCadastro> conferirCodigo(const QString &codigo);
    // A plate is either empty (a voucher without plate) or has at least seven characters
    // (after trimming).
    static std::optional<TFalhaCadastro> conferirPlaca(const QString &placa);

    // The voucher with that code or that plate, to be recharged; nothing when there is none
    // (or the plate is empty).
    std::optional<TVoucher> buscarPorCodigo(const QString &codigo) const;
    std::optional<TVoucher> buscarPorPlaca(const QString &placa) const;

    // The typed value as an amount of the sale: a Brazilian number with up to two decimals,
    // zero allowed; a refusal for an empty, negative or unreadable value.
    static std::optional<TFalhaCadastro> lerValor(const QString &texto, Money &valor);

    // Replaces the payment in progress by the sale (the code re-checked, the value read); the
    // payment page starts with cash. Nothing changes on a refusal.
    static std::optional<TFalhaCadastro> preparar(const Venda &venda, TPagamento &pagamento);

private:
    std::optional<TVoucher> buscar(const QString &sql, const QString &valor) const;

    QSqlDatabase m_db;
};
