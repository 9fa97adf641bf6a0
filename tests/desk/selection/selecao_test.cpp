// The selection operations against the server: the agreements offered, a voucher found by its
// code, and a stay's labels read and written.
#include "desk/selection/convenios_selecao.h"
#include "desk/selection/etiquetas_selecao.h"
#include "desk/selection/vouchers_selecao.h"
#include "tests/desk/selection/selecao_fixture.h"

TEST(ConveniosSelecao, OnlyActiveAgreementsInOrderOfDescription)
{
    CadastrosFixture f;
    // Only active agreements are expected, ordered by description: ACADEMIA (2), the quoted
    // CLINICA (4), then PADARIA (1). The inactive BANCO must be left out, and the quotes in the
    // description must come back unchanged.
    f.db.exec("INSERT INTO convenios (id, Descricao, _active) VALUES (1, 'PADARIA', 'Y'), (2, 'ACADEMIA', 'Y'), "
              "(3, 'BANCO', 'N'), (4, 'CLINICA \"SAO\" JOSE', 'Y')");
    const auto itens = ConveniosSelecao(f.conexao()).listar();
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0].id, 2);
    EXPECT_EQ(itens[1].Descricao, "CLINICA \"SAO\" JOSE");
    EXPECT_EQ(itens[2].id, 1);
    // linha() joins a position and a description as "position - description".
    EXPECT_EQ(ConveniosSelecao::linha(1, itens[0].Descricao), "1 - ACADEMIA");
}

// Each code is trimmed before the length check. "  AB12C  " trims to five characters and is
// refused, while " AB12CD " trims to six and finds id 7. Codes built from quotes are matched only
// as plain text, so the "OR" code finds nothing and row 8 is found by its exact characters.
TEST(VouchersSelecao, ShortCodesAreRefusedBeforeTheQueryAndQuotesAreJustText)
{
    CadastrosFixture f;
    f.db.exec("INSERT INTO vouchers (id, Codigo, Placa, Descricao, SaldoAtual, ValorTotal) VALUES "
              "(7, 'AB12CD', 'ABC1234', 'CORTESIA', 12.50, 40.00), (8, 'A\"B''C\\\\', NULL, NULL, 0, 0)");
    VouchersSelecao selecao(f.conexao());
    struct Caso
    {
        const char *codigo;
        VouchersSelecao::Resultado esperado;
        int id;
    };
    const Caso casos[] = {
        {"AB12C", VouchersSelecao::Resultado::FaltaDados, 0},
        {"  AB12C  ", VouchersSelecao::Resultado::FaltaDados, 0},
        {"", VouchersSelecao::Resultado::FaltaDados, 0},
        {"ZZ99ZZ", VouchersSelecao::Resultado::NaoEncontrado, 0},
        {"\" OR \"\"=\"", VouchersSelecao::Resultado::NaoEncontrado, 0},
        {" AB12CD ", VouchersSelecao::Resultado::Encontrado, 7},
        {"A\"B'C\\", VouchersSelecao::Resultado::Encontrado, 8},
    };
    for (const Caso &caso : casos) {
        // A fresh voucher for each case, so the expected id 0 for refused or unknown codes cannot
        // be left over from an earlier match.
        TVoucher voucher;
        // Streaming the code labels a failing case with its input.
        EXPECT_EQ(selecao.buscar(QString::fromUtf8(caso.codigo), voucher), caso.esperado) << caso.codigo;
        EXPECT_EQ(voucher.id, caso.id) << caso.codigo;
    }
    TVoucher voucher;
    ASSERT_EQ(selecao.buscar("AB12CD", voucher), VouchersSelecao::Resultado::Encontrado);
    EXPECT_EQ(voucher.Codigo, "AB12CD");
    EXPECT_EQ(voucher.Placa, "ABC1234");
    EXPECT_EQ(voucher.Descricao, "CORTESIA");
    EXPECT_EQ(voucher.SaldoAtual, Money::fromUnitsAndCents(12, 50));
    // The stored 40.00 total must equal 40 whole units.
    EXPECT_EQ(voucher.ValorTotal, Money::fromUnits(40));
    EXPECT_EQ(VouchersSelecao::titulo(VouchersSelecao::Resultado::FaltaDados), "FALTA DADOS");
    EXPECT_EQ(VouchersSelecao::titulo(VouchersSelecao::Resultado::NaoEncontrado), "NÃO ENCONTRADO");
}

class EtiquetasSelecaoTest : public ::testing::Test
{
protected:
    EtiquetasSelecaoTest()
    {
        insereEtiquetasDoMovimento(f);
        // Stay 6 has a NULL label list, to be read as nothing checked.
        f.db.exec("INSERT INTO movimentos (id, Placa, Etiquetas) VALUES (6, 'XYZ9876', NULL)");
    }

    // Builds a new EtiquetasSelecao for each call and loads the stay's labels as descriptions,
    // with "*" on checked ones.
    QStringList marcadas(int idMovimento) { return descreveMarcadas(EtiquetasSelecao(f.conexao()).carregar(idMovimento)); }

    QString etiquetas(int id) { return f.valor("SELECT Etiquetas FROM movimentos WHERE id=?", {id}).toString(); }

    CadastrosFixture f;
};

TEST_F(EtiquetasSelecaoTest, WholeIdsAreMatchedAndInactiveLabelsOffered)
{
    // 1 and 2 are not read out of "12"; the inactive label 3 is listed and checked.
    EXPECT_EQ(marcadas(5), QStringList({"AZUL", "BATIDO*", "CHAVE", "LAVAR*"}));
    EXPECT_EQ(marcadas(6), QStringList({"AZUL", "BATIDO", "CHAVE", "LAVAR"}));
    // Stay 999 does not exist and must read like the NULL list of stay 6: every label offered,
    // none checked.
    EXPECT_EQ(marcadas(999), QStringList({"AZUL", "BATIDO", "CHAVE", "LAVAR"}));
    const auto lidas = EtiquetasSelecao(f.conexao()).carregar(5);
    // The first label is AZUL, id 1, unchecked, because stay 5 only holds 3 and 12.
    EXPECT_EQ(lidas[0], (TEtiquetaModel{1, "AZUL", 16711680, false}));
}

TEST_F(EtiquetasSelecaoTest, CheckedLabelsAreWrittenInListOrderAndNoneLeavesAnEmptyList)
{
    EtiquetasSelecao selecao(f.conexao());
    auto lista = selecao.carregar(6);
    // Labels are checked out of list order (rows 0, 3, 1). The stored "1,12,3" shows ids are
    // written in list order, not sorted or in the order they were checked.
    lista[0].Marcada = true; // AZUL, 1
    lista[3].Marcada = true; // LAVAR, 3
    lista[1].Marcada = true; // BATIDO, 12
    EXPECT_TRUE(selecao.gravar(6, lista));
    EXPECT_EQ(etiquetas(6), "1,12,3");
    EXPECT_EQ(etiquetas(5), "3,12");

    for (TEtiquetaModel &e : lista)
        e.Marcada = false;
    // Unchecking every label must store an empty string and not NULL.
    EXPECT_TRUE(selecao.gravar(6, lista));
    EXPECT_TRUE(f.valor("SELECT Etiquetas = '' FROM movimentos WHERE id=6").toBool());

    // No stay: nothing is written anywhere.
    lista[0].Marcada = true;
    // Ids 0 and -1 still return true but write nothing. The count of 1 is only stay 5's "3,12",
    // since stay 6 was emptied just before.
    EXPECT_TRUE(selecao.gravar(0, lista));
    EXPECT_TRUE(selecao.gravar(-1, lista));
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM movimentos WHERE Etiquetas LIKE '%1%'").toInt(), 1);
}

TEST_F(EtiquetasSelecaoTest, AListWiderThanTheColumnIsRefusedWithNothingWritten)
{
    // Twelve labels of five-digit ids make 71 characters: more than the column holds.
    for (int id = 10001; id <= 10012; ++id)
        f.db.exec(QStringLiteral("INSERT INTO etiquetas (id, Descricao) VALUES (%1, 'E%1')").arg(id));
    EtiquetasSelecao selecao(f.conexao());
    auto lista = selecao.carregar(5);
    for (TEtiquetaModel &e : lista)
        e.Marcada = e.id > 10000;
    EXPECT_GT(EtiquetasSelecao::lista(lista).size(), EtiquetasSelecao::TamanhoLista);
    EXPECT_FALSE(selecao.gravar(5, lista));
    EXPECT_EQ(etiquetas(5), "3,12");

    // Eight of them fit (47 characters) and are stored whole.
    int marcadas = 0;
    for (TEtiquetaModel &e : lista)
        e.Marcada = e.id > 10000 && ++marcadas <= 8;
    EXPECT_TRUE(selecao.gravar(5, lista));
    EXPECT_EQ(etiquetas(5), "10001,10002,10003,10004,10005,10006,10007,10008");
}
