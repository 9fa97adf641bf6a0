// A cash entry as written at the server's clock: every column, texts as typed and cut to the
// column, the amount to the cent.
#include "desk/cash/lancamento_caixa.h"
#include "tests/desk/registers/cadastros_fixture.h"

#include <QDateTime>

TEST(LancamentoCaixa, WritesEveryColumnAtTheServersClock)
{
    CadastrosFixture f;
    TLancamentoCaixa lancamento;
    // Quotes, a backslash and a percent sign must come back as typed; the 300 extra characters
    // push the text past the 250 the column is expected to keep.
    lancamento.Descricao = QStringLiteral("PGTO ESTAC \"ABC1234\" \\ 50%") + QString(300, u'x');
    lancamento.Valor = Money::fromUnitsAndCents(1234, 56);
    lancamento.IdUsuario = 7;
    lancamento.Tipo = TLancamentoCaixa::Servico;
    lancamento.FormaPgto = 5;
    lancamento.Convenio = 3;
    lancamento.IdMovimento = 42;
    const int id = lancamento.grava(f.conexao());
    ASSERT_GT(id, 0);

    QSqlQuery linha(f.conexao());
    ASSERT_TRUE(linha.exec(QStringLiteral("SELECT Descricao, Valor, IdUsuario, Tipo, FormaPgto, Convenio, IdMovimento,"
                                          " Fechamento, TIMESTAMPDIFF(SECOND, DataHora, NOW()) FROM caixa WHERE id=")
                           + QString::number(id)));
    ASSERT_TRUE(linha.next());
    EXPECT_EQ(linha.value(0).toString(), lancamento.Descricao.left(250));
    // 1234 units and 56 cents must read back as the exact decimal text 1234.56, with no rounding
    // on the way.
    EXPECT_EQ(linha.value(1).toString(), "1234.56");
    EXPECT_EQ(linha.value(2).toInt(), 7);
    // Tipo Servico is expected to be stored as the number 5.
    EXPECT_EQ(linha.value(3).toInt(), 5);
    EXPECT_EQ(linha.value(4).toInt(), 5);
    EXPECT_EQ(linha.value(5).toInt(), 3);
    EXPECT_EQ(linha.value(6).toInt(), 42);
    EXPECT_TRUE(linha.value(7).isNull());
    // DataHora is measured against the database's own NOW(): at most two seconds apart, so the row
    // takes the server's clock.
    EXPECT_LE(linha.value(8).toInt(), 2);
}
