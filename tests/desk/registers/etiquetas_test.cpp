// The label register's operations against a real server: descriptions as typed at the desk,
// colours, and deletion that only deactivates.
#include "desk/registers/etiquetas_operacoes.h"
#include "tests/desk/registers/cadastros_fixture.h"

// A description of blanks alone is refused with the missing-data title and text before anything
// reaches the table.
TEST(Etiquetas, DescriptionsAreStoredWithoutAccentsAndBlankOnesRefused)
{
    CadastrosFixture f;
    const EtiquetasOperacoes ops(f.conexao());
    TEtiquetaModel vazia{0, QStringLiteral("   "), 15321212, false};
    const auto falha = ops.gravar(vazia);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->titulo, "FALTA DADOS");
    EXPECT_EQ(falha->texto, "Digite corretamente a DESCRIÇÃO da etiqueta.");
    // The test expects a failure for a description made only of quotes, backslash, percent and
    // underscore, and the count below checks that neither refused save wrote a row.
    TEtiquetaModel soSimbolos{0, QStringLiteral("%'\"\\_"), 15321212, false};
    EXPECT_TRUE(ops.gravar(soSimbolos));
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM etiquetas").toInt(), 0);

    // gravar rewrites vip in place: accents folded, quotes dropped, upper case, then cut to 20
    // characters. "REVISAO AGIL CA 1 X EXTRA LONGA" becomes "REVISAO AGIL CA 1 X ", keeping the
    // trailing blank that falls at position 20. The same save fills vip.id.
    TEtiquetaModel vip{0, QStringLiteral("Revisão Ágil çà 1 \"x\" extra longa"), 10921727, false};
    ASSERT_FALSE(ops.gravar(vip));
    EXPECT_EQ(vip.Descricao, "REVISAO AGIL CA 1 X ");
    EXPECT_EQ(f.valor("SELECT Descricao FROM etiquetas WHERE id=?", {vip.id}).toString(), "REVISAO AGIL CA 1 X "); // as typed, cut to 20
    // With vip.id now set, this save updates the same row instead of inserting, so listar still
    // returns a single label.
    vip.Cor = 13750737;
    vip.Descricao = "VIP";
    ASSERT_FALSE(ops.gravar(vip));
    const QList<TEtiquetaModel> lista = ops.listar();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].Descricao, "VIP");
    EXPECT_EQ(lista[0].Cor, 13750737);

    // excluir only sets _active to 'N', and listar leaves inactive rows out.
    ops.excluir(vip.id);
    EXPECT_TRUE(ops.listar().isEmpty());
    EXPECT_EQ(f.valor("SELECT _active FROM etiquetas WHERE id=?", {vip.id}).toString(), "N");
}

TEST(Etiquetas, SevenNamedColoursInTheirOrder)
{
    // cores() is one shared static list, compared here by size and the names at both ends.
    const QList<EtiquetasOperacoes::Cor> &cores = EtiquetasOperacoes::cores();
    ASSERT_EQ(cores.size(), 7);
    EXPECT_STREQ(cores.first().nome, "AZUL");
    EXPECT_STREQ(cores.last().nome, "CINZA");
    // #FFA6A6 is stored red first: 0xA6A6FF.
    EXPECT_EQ(EtiquetasOperacoes::posicaoCor(0xA6A6FF), 1);
    // A colour that is not in the list gives -1.
    EXPECT_EQ(EtiquetasOperacoes::posicaoCor(0x479BC0), -1);
}
