// The voucher register's operations against a real server: the proposed code, the refusals in
// their order, plate binding, and a balance edit that never undoes a desk's spend.
#include "desk/registers/vouchers_operacoes.h"
#include "tests/desk/registers/cadastros_fixture.h"

#include <QRegularExpression>

namespace {

// Builds an unsaved voucher with the fixed description "cortesia", the given code and plate, and a
// balance of 50 units unless one is given; every other field keeps its default.
TVoucher voucher(const QString &codigo, const QString &placa, Money saldo = Money::fromUnits(50))
{
    TVoucher v;
    v.Codigo = codigo;
    v.Descricao = QStringLiteral("cortesia");
    v.Placa = placa;
    v.SaldoAtual = saldo;
    return v;
}

} // namespace

// Each of twenty proposals is saved before the next is asked for, so every later proposal has to
// avoid codes already stored, not only earlier strings in this loop.
TEST(Vouchers, TheProposedCodeIsSixSymbolsThatNoVoucherHas)
{
    CadastrosFixture f;
    const VouchersOperacoes ops(f.conexao());
    const QRegularExpression formato("^[0-9A-Z]{6}$");
    QSet<QString> vistos;
    for (int i = 0; i < 20; ++i) {
        TVoucher v = voucher(ops.proporCodigo(), QString());
        EXPECT_TRUE(formato.match(v.Codigo).hasMatch()) << v.Codigo.toStdString();
        EXPECT_FALSE(vistos.contains(v.Codigo));
        vistos << v.Codigo;
        // gravar returns an empty optional on success and a failure carrying titulo, campo and
        // limpaCampo otherwise.
        ASSERT_FALSE(ops.gravar(v));
    }
    EXPECT_EQ(ops.listar().size(), 20); // vouchers without a plate never conflict
}

TEST(Vouchers, RefusalsComeInOrderAndNameTheirField)
{
    CadastrosFixture f;
    const VouchersOperacoes ops(f.conexao());
    // Saving normalises the voucher in place and in the row: the accented plate "ÉBC1234" becomes
    // "EBC1234" and the description is upper-cased.
    TVoucher existente = voucher("ABC123", "ÉBC1234");
    ASSERT_FALSE(ops.gravar(existente));
    EXPECT_EQ(existente.Placa, "EBC1234");
    EXPECT_EQ(existente.Descricao, "CORTESIA");
    EXPECT_EQ(f.valor("SELECT Placa FROM vouchers WHERE id=?", {existente.id}).toString(), "EBC1234");

    struct Caso
    {
        TVoucher voucher;
        const char *titulo;
        const char *campo;
        bool limpa;
    };
    // Each case fails only at its first check. "XYZ" with plate "AB1" is wrong on both, yet Placa
    // is named, so the plate is checked first. "abc123" collides with ABC123 regardless of case.
    // "ebc-1234" collides once normalised to EBC1234. A balance below zero or with a fraction of a
    // cent is refused as incorrect data.
    const Caso casos[] = {
        {voucher("XYZ", "AB1"), "DADOS INCORRETOS", "Placa", false}, // plate before code
        {voucher("XYZ12", "ABC1234"), "DADOS INCORRETOS", "Codigo", false},
        {voucher("abc123", "ABC1234"), "CÓDIGO EXISTENTE", "Codigo", true},
        {voucher("QWE987", "ebc-1234"), "PLACA EXISTENTE", "Placa", true},
        {voucher("QWE987", "", Money::fromCents(-1)), "DADOS INCORRETOS", "Codigo", false},
        {voucher("QWE987", "", Money::fromTenThousandths(1)), "DADOS INCORRETOS", "SaldoAtual", false},
    };
    for (const Caso &caso : casos) {
        TVoucher v = caso.voucher;
        const auto falha = ops.gravar(v);
        ASSERT_TRUE(falha) << caso.voucher.Codigo.toStdString();
        EXPECT_EQ(falha->titulo, caso.titulo) << caso.voucher.Codigo.toStdString();
        EXPECT_EQ(falha->campo, caso.campo) << caso.voucher.Codigo.toStdString();
        EXPECT_EQ(falha->limpaCampo, caso.limpa);
    }
    // None of the refused cases left a row behind.
    EXPECT_EQ(ops.listar().size(), 1);
    // The voucher may keep its own code and plate.
    existente.Descricao = "outra";
    EXPECT_FALSE(ops.gravar(existente));
}

TEST(Vouchers, ABalanceEditKeepsTheTotalAndNeverUndoesASpend)
{
    CadastrosFixture f;
    const VouchersOperacoes ops(f.conexao());
    // On the first save ValorTotal is taken from the opening balance.
    TVoucher v = voucher("SALDO1", "ABC1234", Money::fromUnits(50));
    ASSERT_FALSE(ops.gravar(v));
    EXPECT_EQ(v.ValorTotal, Money::fromUnits(50));

    // Lowering the balance leaves ValorTotal at 50. A second save with no change succeeds, so the
    // balance it checks against is the one written by the previous save.
    v.SaldoAtual = Money::fromUnits(30);
    ASSERT_FALSE(ops.gravar(v));
    ASSERT_FALSE(ops.gravar(v)); // saved again unchanged
    TVoucher lido = ops.listar().first();
    EXPECT_EQ(lido.SaldoAtual, Money::fromUnits(30));
    EXPECT_EQ(lido.ValorTotal, Money::fromUnits(50));

    // A desk spends 12,50 from it while the register still shows 30,00.
    f.db.exec("UPDATE vouchers SET SaldoAtual=SaldoAtual-12.50");
    v.SaldoAtual = Money::fromUnits(40);
    const auto falha = ops.gravar(v);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->titulo, "VOUCHER ALTERADO");
    EXPECT_EQ(Money::fromSqlValue(f.valor("SELECT SaldoAtual FROM vouchers")), Money::fromCents(1750));

    // Read again, the correction goes through.
    lido = ops.listar().first();
    lido.SaldoAtual = Money::fromUnits(40);
    EXPECT_FALSE(ops.gravar(lido));
    EXPECT_EQ(Money::fromSqlValue(f.valor("SELECT SaldoAtual FROM vouchers")), Money::fromUnits(40));

    // excluir removes the voucher by its id.
    ops.excluir(lido.id);
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM vouchers").toInt(), 0);
}
