// The plate note register's operations against a real server: one active note per plate, the
// plate's length, and what a user without the notes right may change.
#include "desk/registers/anotacoes_operacoes.h"
#include "tests/desk/registers/cadastros_fixture.h"

// The second argument of AnotacoesOperacoes is the notes right. gravar returns an empty value when
// it saves and a failure with title and text when it refuses.
TEST(Anotacoes, OneActiveNotePerPlate)
{
    CadastrosFixture f;
    const AnotacoesOperacoes ops(f.conexao(), true);
    TAnotacao curta{0, QStringLiteral("AB-1"), QStringLiteral("x"), false, false};
    auto falha = ops.gravar(curta);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->titulo, "FALTA DADOS");
    EXPECT_EQ(falha->texto, "Digite corretamente a PLACA do veículo.");
    // "abç1" is stored as "ABC1": upper case and without the cedilla. A four-character plate is
    // accepted. The message is stored in upper case with its quotes, percent sign and backslash
    // intact.
    TAnotacao quatro{0, QStringLiteral("abç1"), QStringLiteral("cliente \"vip\" 100% \\ ok"), true, true};
    ASSERT_FALSE(ops.gravar(quatro));
    EXPECT_EQ(quatro.Placa, "ABC1");
    EXPECT_EQ(f.valor("SELECT Mensagem FROM anotacoes WHERE id=?", {quatro.id}).toString(),
              "CLIENTE \"VIP\" 100% \\ OK");

    TAnotacao outra{0, QStringLiteral("XYZ9876"), QStringLiteral("DEVEDOR"), true, false};
    ASSERT_FALSE(ops.gravar(outra));
    // Plates are compared after the same normalisation, so "abc1" collides with "ABC1".
    TAnotacao repetida{0, QStringLiteral("abc1"), QStringLiteral("outra"), false, false};
    falha = ops.gravar(repetida);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->titulo, "PLACA EXISTENTE");
    EXPECT_EQ(falha->texto.toStdString(), "JÁ EXISTE uma ANOTAÇÃO para a placa digitada, EDITE o registro existente.");
    outra.Placa = "ABC1"; // changed to a plate another note has
    EXPECT_TRUE(ops.gravar(outra));
    outra.Placa = "XYZ9876"; // its own plate
    outra.Mensagem = "PAGOU";
    EXPECT_FALSE(ops.gravar(outra));

    // A deleted note frees its plate.
    EXPECT_TRUE(ops.excluir(quatro.id));
    // Once "ABC1" is deleted, the duplicate save now goes through.
    EXPECT_FALSE(ops.gravar(repetida));
    // Only the two active notes are listed: XYZ9876 and the new ABC1.
    EXPECT_EQ(ops.listar().size(), 2);
}

// The note is created with the right, then edited without it.
TEST(Anotacoes, WithoutTheRightTheFlagsStayAsStoredAndNothingIsDeleted)
{
    CadastrosFixture f;
    TAnotacao nota{0, QStringLiteral("ABC1234"), QStringLiteral("BLOQUEADO"), true, true};
    ASSERT_FALSE(AnotacoesOperacoes(f.conexao(), true).gravar(nota));
    const AnotacoesOperacoes semDireito(f.conexao(), false);
    TAnotacao editada = nota;
    editada.Mensagem = "LIBERADO?";
    editada.ImpedirEntrada = editada.ImprimirNoCupom = false;
    // The save succeeds, but the flags are put back from the stored row: the in-memory note shows
    // true again, and the row reads Y, Y.
    ASSERT_FALSE(semDireito.gravar(editada));
    EXPECT_TRUE(editada.ImpedirEntrada);
    EXPECT_EQ(f.valor("SELECT CONCAT(Mensagem, ImpedirEntrada, ImprimirNoCupom) FROM anotacoes WHERE id=?", {nota.id})
                  .toString(),
              "LIBERADO?YY");
    TAnotacao nova{0, QStringLiteral("DEF5678"), QStringLiteral("NOVA"), true, true};
    // A new note saved without the right gets both flags as N, whatever was asked.
    ASSERT_FALSE(semDireito.gravar(nova));
    EXPECT_EQ(f.valor("SELECT CONCAT(ImpedirEntrada, ImprimirNoCupom) FROM anotacoes WHERE id=?", {nova.id}).toString(),
              "NN");
    // Deletion is refused, and the row keeps _active = Y.
    EXPECT_FALSE(semDireito.excluir(nota.id));
    EXPECT_EQ(f.valor("SELECT _active FROM anotacoes WHERE id=?", {nota.id}).toString(), "Y");
}
