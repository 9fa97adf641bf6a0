// The service type register's operations against a real server: prices in whole cents and
// deletion for good.
#include "desk/registers/tipos_servicos_operacoes.h"
#include "tests/desk/registers/cadastros_fixture.h"

TEST(TiposServicos, PricesAreWholeCentsAndNotNegative)
{
    CadastrosFixture f;
    const TiposServicosOperacoes ops(f.conexao());
    // Unlike labels, the description keeps accents, quotes, backslash and percent, and is only put
    // in capitals.
    TTipoServico polimento{0, QStringLiteral("polimento \"técnico\" \\ 50%"), Money::fromUnitsAndCents(12, 34), true};
    ASSERT_FALSE(ops.gravar(polimento));
    EXPECT_EQ(f.valor("SELECT Descricao FROM tipos_servicos WHERE id=?", {polimento.id}).toString(),
              "POLIMENTO \"TÉCNICO\" \\ 50%");
    // Valor comes back as "12.34" and PorTamanho true is stored as 'Y'.
    EXPECT_EQ(f.valor("SELECT Valor FROM tipos_servicos WHERE id=?", {polimento.id}).toString(), "12.34");
    EXPECT_EQ(f.valor("SELECT PorTamanho FROM tipos_servicos WHERE id=?", {polimento.id}).toString(), "Y");

    // -1 cent and 123456 ten-thousandths (12.3456, two decimals too many) are both refused, each
    // naming "Valor".
    for (const Money valor : {Money::fromCents(-1), Money::fromTenThousandths(123'456)}) {
        TTipoServico errado = polimento;
        errado.Valor = valor;
        const auto falha = ops.gravar(errado);
        ASSERT_TRUE(falha) << valor;
        EXPECT_EQ(falha->campo, "Valor");
    }
    // An 80-character description is accepted, cut to 60 and put in capitals, and the result is
    // written back into longo.
    TTipoServico longo{0, QString(80, u'x'), Money(), false};
    ASSERT_FALSE(ops.gravar(longo));
    EXPECT_EQ(longo.Descricao, QString(60, u'X'));
    // Only polimento and longo were saved. The refused copies added nothing.
    EXPECT_EQ(ops.listar().size(), 2);
    EXPECT_EQ(ops.listar().first().Valor, Money::fromUnitsAndCents(12, 34));
}

TEST(TiposServicos, DeletingATypeRemovesItsRowEvenWhenOrdersUseIt)
{
    CadastrosFixture f;
    const TiposServicosOperacoes ops(f.conexao());
    TTipoServico cera{0, QStringLiteral("CERA"), Money::fromUnits(40), false};
    ASSERT_FALSE(ops.gravar(cera));
    // An order item points at the type. The delete below removes the type's row anyway and leaves
    // the item untouched.
    f.db.exec(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, IdTipoServico, Descricao, ValorTotal) "
                             "VALUES (1, %1, 'CERA', 40)").arg(cera.id));
    ops.excluir(cera.id);
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM tipos_servicos").toInt(), 0);
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos_itens").toInt(), 1);
}
