/*
 * Holds the checks, lookups and payment building behind the voucher sale page. Each check returns
 * an optional TFalhaCadastro that names the field to refocus; nullopt means the input is accepted.
 * Lookups run a one-row bound query and build the TVoucher through VouchersOperacoes::linha.
 * preparar runs the code, plate and value checks in turn and only then overwrites the payment.
 */
#include "desk/panels/venda_voucher_operacoes.h"

#include "common/sql.h"
#include "common/validacao_cadastro.h"
#include "common/valores_digitados.h"
#include "desk/checkout/fechamento_pagamento.h"

#include <QRegularExpression>
#include <QSqlQuery>

// The code is proposed by VouchersOperacoes::proporCodigo.
QString VendaVoucherOperacoes::novoCodigo() const { return VouchersOperacoes(m_db).proporCodigo(); }

std::optional<TFalhaCadastro> VendaVoucherOperacoes::conferirCodigo(const QString &codigo)
{
    // Only a lower bound is checked; example: "AB12" trims to 4 characters and is refused.
    if (codigo.trimmed().size() >= 6)
        return std::nullopt;
    return TFalhaCadastro{tr("DADOS INCORRETOS"), tr("O CÓDIGO do voucher deve conter 6 CARACTERES."),
                          QLatin1String(CampoCodigo)};
}

std::optional<TFalhaCadastro> VendaVoucherOperacoes::conferirPlaca(const QString &placa)
{
    // The plate the sale binds, so that what is accepted here is what is stored.
    if (placa.trimmed().isEmpty() || !TFechamentoPagamento::PlacaVenda(placa).isEmpty())
        return std::nullopt;
    return TFalhaCadastro{tr("DADOS INCORRETOS"), tr("Digite a PLACA corretamente."), QLatin1String(CampoPlaca)};
}

std::optional<TVoucher> VendaVoucherOperacoes::buscar(const QString &sql, const QString &valor) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, sql);
    query.addBindValue(valor);
    Sql::exec(query);
    // No row means no voucher; LIMIT 1 means only the first match is read.
    if (!query.next())
        return std::nullopt;
    return VouchersOperacoes::linha(query);
}

std::optional<TVoucher> VendaVoucherOperacoes::buscarPorCodigo(const QString &codigo) const
{
    return buscar(QStringLiteral("SELECT id, Codigo, Descricao, Placa, SaldoAtual, ValorTotal FROM vouchers "
                                 "WHERE Codigo=? LIMIT 1"),
                  codigo.trimmed());
}

std::optional<TVoucher> VendaVoucherOperacoes::buscarPorPlaca(const QString &placa) const
{
    // An empty plate is a voucher without plate, never the first of the vouchers that have none.
    if (placa.trimmed().isEmpty())
        return std::nullopt;
    // Plates are stored as the register writes them.
    return buscar(QStringLiteral("SELECT id, Codigo, Descricao, Placa, SaldoAtual, ValorTotal FROM vouchers "
                                 "WHERE Placa=? LIMIT 1"),
                  ValoresDigitados::placa(placa));
}

std::optional<TFalhaCadastro> VendaVoucherOperacoes::lerValor(const QString &texto, Money &valor)
{
    const QString campo = QLatin1String(CampoValor);
    const QString t = texto.trimmed();
    // Empty and blank text are refused as missing data, before any parsing.
    if (t.isEmpty())
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Você deve digitar um VALOR."), campo};
    // "12.50" would otherwise be read as twelve thousand fifty by a thousands point, or refused
    // without a word on why.
    static const QRegularExpression pontoDecimal(QStringLiteral("^\\d+\\.\\d{1,2}$"));
    // Example: "12.50" and "3.5" match and are refused; "12,50" does not match and goes on to the
    // parser, as does "1.250", which has three digits after the point.
    if (pontoDecimal.match(t).hasMatch())
        return TFalhaCadastro{tr("DADOS INCORRETOS"), tr("Use a vírgula para os centavos do VALOR (ex.: 12,50)."), campo};
    const std::optional<Money> lido = ValoresDigitados::valor(t);
    if (!lido)
        return ValidacaoCadastro::valorInvalido(tr("Valor"), campo);
    // valor is written only on success, so a refusal leaves the caller's amount untouched.
    valor = *lido;
    return std::nullopt;
}

std::optional<TFalhaCadastro> VendaVoucherOperacoes::preparar(const Venda &venda, TPagamento &pagamento)
{
    if (auto falha = conferirCodigo(venda.Codigo))
        return falha;
    // A recharge has id > 0 and keeps the plate loaded from its stored voucher, so only a new
    // voucher's plate is checked.
    if (venda.IdVoucher <= 0) {
        if (auto falha = conferirPlaca(venda.Placa))
            return falha;
    }
    Money valor;
    if (auto falha = lerValor(venda.Valor, valor))
        return falha;
    // The payment is built in a local copy and assigned at the end, so any earlier refusal leaves
    // pagamento unchanged.
    TPagamento p;
    p.Modos = TPagamento::VendaVoucher;
    p.Venda.IdVoucher = venda.IdVoucher;
    p.Venda.Codigo = venda.Codigo.trimmed();
    // The plate is not trimmed here; confirmaPlaca has already written the trimmed plate back to
    // the field.
    p.Venda.Placa = venda.Placa;
    p.Venda.Descricao = venda.Descricao.trimmed();
    p.Venda.Valor = valor;
    p.FormaPgtoInicial = 1;
    pagamento = p;
    return std::nullopt;
}
