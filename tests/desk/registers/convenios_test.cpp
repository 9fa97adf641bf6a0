// The agreement register's operations against a real server: every kind round-trips, is priced
// by the engine as the desk will charge it, and out-of-range values are refused.
#include "desk/registers/convenios_operacoes.h"
#include "desk/registers/tipo_veiculo.h"
#include "desk/tariff/tarifacao.h"
#include "tests/desk/registers/cadastros_fixture.h"

namespace {

// A table of 10,00 for the first hour and 5,00 for each further one: three hours cost 20,00;
// an agreement of 60 minutes takes the first hour, leaving two further hours (10,00).
TTarifacaoDados tabela()
{
    // A daily rate of 40 is above three hours' 20, so it does not change these totals.
    TTipoVeiculo t;
    t.ValorHora = Money::fromUnits(10);
    t.ValorHoraAdicional = Money::fromUnits(5);
    t.ValorDiaria = Money::fromUnits(40);
    return t.dadosTarifacao();
}

// The stay enters at 08:00 and leaves 180 minutes later. Calcular takes the exit before the entry,
// and ValorTotal is in ten-thousandths.
Money totalDeTresHoras(const TConvenio &c)
{
    TTarifacaoResultado r;
    const TDataHora entrada = *tarifa::CodificarDataHora(2026, 1, 5, 8, 0);
    TTarifacao().Calcular(r, c.dadosTarifacao(tabela()), entrada + 180 * tarifa::kMsPorMinuto, entrada);
    return Money::fromTenThousandths(r.ValorTotal);
}

// The description mixes accents, quotes and a backslash, so each round trip also checks that text
// is stored and read back unchanged. The kind is applied before the values, since applying it
// resets the other kinds' fields.
TConvenio convenio(const QString &tipo, std::function<void(TConvenio &)> valores)
{
    TConvenio c;
    c.Descricao = QStringLiteral("CLÍNICA \"SÃO JOSÉ\" \\ 1");
    c.aplicaTipo(tipo);
    valores(c);
    return c;
}

} // namespace

TEST(Convenios, EveryKindRoundTripsAndPricesAsTheEngineCharges)
{
    CadastrosFixture f;
    const ConveniosOperacoes ops(f.conexao());
    struct Caso
    {
        const char *nome;
        TConvenio convenio;
        Money total;
    };
    // Worked totals on 20,00. Minutes, driver pays: 4 + 10 = 14. Minutes, partner pays or prepaid:
    // 10, because the driver does not pay the 4. 10% off gives 18. 100% off gives 0. 25 off is
    // above 20 and gives 0, not a negative total. 7,50 off gives 12,50.
    const Caso casos[] = {
        {"time, driver pays", convenio("MINUTOS", [](TConvenio &c) { c.Valor = Money::fromUnits(4); c.Minutos = 60; }),
         Money::fromUnits(14)},
        {"time, partner pays", convenio("MINUTOS", [](TConvenio &c) {
             c.Valor = Money::fromUnits(4); c.Minutos = 60; c.Cobranca = "CONVENIADO"; }),
         Money::fromUnits(10)},
        {"time, prepaid", convenio("MINUTOS", [](TConvenio &c) {
             c.Valor = Money::fromUnits(4); c.Minutos = 60; c.PrePago = true; }),
         Money::fromUnits(10)},
        {"percentage", convenio("DESCONTO_PERCENTUAL", [](TConvenio &c) { c.DescontoPercentual = 10; }),
         Money::fromUnits(18)},
        {"whole percentage", convenio("DESCONTO_PERCENTUAL", [](TConvenio &c) { c.DescontoPercentual = 100; }), Money()},
        {"value above the total", convenio("DESCONTO_VALOR", [](TConvenio &c) { c.DescontoValor = Money::fromUnits(25); }),
         Money()},
        {"value", convenio("DESCONTO_VALOR", [](TConvenio &c) { c.DescontoValor = Money::fromCents(750); }),
         Money::fromCents(1250)},
    };
    for (const Caso &caso : casos) {
        TConvenio c = caso.convenio;
        ASSERT_FALSE(ops.gravar(c)) << caso.nome;
        const std::optional<TConvenio> lido = ops.ler(c.id);
        ASSERT_TRUE(lido) << caso.nome;
        // The agreement read back must equal the saved one field by field, including its new id.
        EXPECT_EQ(*lido, c) << caso.nome;
        EXPECT_EQ(totalDeTresHoras(*lido), caso.total) << caso.nome;
    }
    // One row per case. After one deletion, the list shows one fewer.
    EXPECT_EQ(ops.listar().size(), static_cast<qsizetype>(std::size(casos)));
    ops.excluir(ops.listar().first().id);
    EXPECT_EQ(ops.listar().size(), static_cast<qsizetype>(std::size(casos)) - 1);
}

TEST(Convenios, AKindKeepsOnlyItsOwnValuesAndAPrepaidOneIsPaidByTheDriver)
{
    CadastrosFixture f;
    const ConveniosOperacoes ops(f.conexao());
    TConvenio c = convenio("MINUTOS", [](TConvenio &c) {
        // Prepaid and partner-billed are set together.
        c.Valor = Money::fromUnits(4); c.Minutos = 60; c.Cobranca = "CONVENIADO"; c.PrePago = true; });
    ASSERT_FALSE(ops.gravar(c));
    // A prepaid agreement is stored as paid by the driver, whatever billing was asked.
    EXPECT_EQ(ops.ler(c.id)->Cobranca, "CLIENTE");

    // Changing the kind clears the minutes kind's price, minutes and prepaid flag, and billing
    // returns to the driver.
    c.aplicaTipo("DESCONTO_PERCENTUAL");
    c.DescontoPercentual = 15;
    c.DescontoValor = Money::fromUnits(3); // left from an earlier choice: not kept
    ASSERT_FALSE(ops.gravar(c));
    const TConvenio lido = *ops.ler(c.id);
    EXPECT_EQ(lido.Tipo, "DESCONTO_PERCENTUAL");
    EXPECT_EQ(lido.Valor, Money());
    EXPECT_EQ(lido.Minutos, 0);
    EXPECT_FALSE(lido.PrePago);
    EXPECT_EQ(lido.Cobranca, "CLIENTE");
    EXPECT_EQ(lido.DescontoPercentual, 15);
    EXPECT_EQ(lido.DescontoValor, Money());
}

// Each refusal names the offending field under the title "DADOS INCORRETOS". 10010 ten-thousandths
// is 1,001, one decimal more than money allows. A "TABELA" agreement is refused on Tipo.
TEST(Convenios, OutOfRangeValuesAreRefused)
{
    CadastrosFixture f;
    const ConveniosOperacoes ops(f.conexao());
    struct Caso
    {
        const char *nome;
        TConvenio convenio;
        const char *campo;
    };
    const Caso casos[] = {
        {"percentage above 100", convenio("DESCONTO_PERCENTUAL", [](TConvenio &c) { c.DescontoPercentual = 101; }),
         "DescontoPercentual"},
        {"negative percentage", convenio("DESCONTO_PERCENTUAL", [](TConvenio &c) { c.DescontoPercentual = -5; }),
         "DescontoPercentual"},
        {"negative discount", convenio("DESCONTO_VALOR", [](TConvenio &c) { c.DescontoValor = Money::fromCents(-1); }),
         "DescontoValor"},
        {"negative price", convenio("MINUTOS", [](TConvenio &c) { c.Valor = Money::fromUnits(-4); }), "Valor"},
        {"price with three decimals", convenio("MINUTOS", [](TConvenio &c) { c.Valor = Money::fromTenThousandths(10010); }),
         "Valor"},
        {"negative minutes", convenio("MINUTOS", [](TConvenio &c) { c.Minutos = -30; }), "Minutos"},
        {"a table agreement", convenio("TABELA", [](TConvenio &) {}), "Tipo"},
    };
    for (const Caso &caso : casos) {
        TConvenio c = caso.convenio;
        const auto falha = ops.gravar(c);
        ASSERT_TRUE(falha) << caso.nome;
        EXPECT_EQ(falha->campo, caso.campo) << caso.nome;
        EXPECT_EQ(falha->titulo, "DADOS INCORRETOS");
    }
    // No refused case leaves a row behind.
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM convenios").toInt(), 0);
}
