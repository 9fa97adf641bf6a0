#pragma once

#include "common/money.h"
#include "common/falha_cadastro.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QCoreApplication>
#include <QString>

#include <optional>

// A prepaid voucher: one row of `vouchers`. `SaldoLido` is the balance as the register read it,
// so that a save can tell whether a desk spent from the voucher meanwhile.
struct TVoucher
{
    int id = 0;
    QString Codigo;
    QString Descricao;
    QString Placa;
    Money SaldoAtual;
    Money ValorTotal;
    Money SaldoLido;

    bool operator==(const TVoucher &) const = default;
};

// The statements of the voucher register. Codes and plates are kept unique by the writes of
// this register under one server lock ("vouchers"); the desk's sale of a voucher takes
// the same lock. A balance is corrected only while it is still the one read. Values are bound;
// database errors are thrown as DatabaseException.
class VouchersOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(VouchersOperacoes)

public:
    static constexpr const char *Alfabeto = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr const char *NomeTrava = "vouchers";

    explicit VouchersOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // Every voucher, in id order.
    QList<TVoucher> listar() const;

    // The voucher on the current row of a query that selected, in this order, id, Codigo,
    // Descricao, Placa, SaldoAtual and ValorTotal.
    static TVoucher linha(const QSqlQuery &query);

    // A code of six symbols of Alfabeto drawn at random that no voucher has.
    QString proporCodigo() const;

    // Checks in the register's order (plate, code, code taken, plate taken, balance) and writes
    // the voucher: a new one gets ValorTotal = SaldoAtual and its id; an existing one keeps
    // ValorTotal and is written only while its balance is still SaldoLido. Code and plate are
    // stored normalised; after a save SaldoLido is the balance written.
    std::optional<TFalhaCadastro> gravar(TVoucher &voucher) const;

    // Removes the voucher for good.
    void excluir(int id) const;

private:
    bool codigoExiste(const QString &codigo) const;

    QSqlDatabase m_db;
};
