/*
 * Pins the payment-method and cash-entry codes. TFormasPgtoModel names codes 1 to 9 and gives
 * INDEFINIDO for any other code. It also serves as a flat list model with one row per valid code
 * and a role named codigo. TipoLancamentoCaixa labels codes 1 to 7 for reports and gives an empty
 * label otherwise; of these codes, only Sangria subtracts.
 */
#include "common/formas_pgto_model.h"
#include "common/tipos_lancamento_caixa.h"

#include <gtest/gtest.h>

TEST(FormasPgto, NamesByCode)
{
    const struct {
        int code;
        const char *name;
    } cases[] = {
        {0, "INDEFINIDO"},  {1, "Dinheiro"},   {2, "Voucher"},
        {3, "Crédito"},     {4, "Débito"},     {5, "PIX"},
        {6, "Cheque"},      {7, "Aplicativo"}, {8, "Fatura (Mensalista)"},
        {9, "Cancelamento"}, {10, "INDEFINIDO"}, {-1, "INDEFINIDO"},
    };
    for (const auto &c : cases) {
        // nome and nomeOriginal must agree for every code, including 0 and the out-of-range 10 and
        // -1.
        EXPECT_EQ(TFormasPgtoModel::nome(c.code), QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(TFormasPgtoModel::nomeOriginal(c.code), QString::fromUtf8(c.name)) << c.code;
    }
    EXPECT_EQ(FormaPgto::Dinheiro, 1);
    EXPECT_EQ(FormaPgto::Cancelamento, 9);
    // codigos leaves out 0, so valido(0) is false even though nome(0) returns a name.
    EXPECT_EQ(TFormasPgtoModel::codigos(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(TFormasPgtoModel::valido(0));
    EXPECT_TRUE(TFormasPgtoModel::valido(9));
    EXPECT_FALSE(TFormasPgtoModel::valido(10));
}

TEST(FormasPgto, ListModelHasOneRowPerMethod)
{
    TFormasPgtoModel model;
    // Row r holds code r+1: row 0 is Dinheiro (1) and row 8 is code 9. Row 9 is past the end, so
    // it yields an invalid QVariant.
    ASSERT_EQ(model.rowCount(), 9);
    EXPECT_EQ(model.data(model.index(0)).toString(), "Dinheiro");
    EXPECT_EQ(model.data(model.index(0), TFormasPgtoModel::CodigoRole).toInt(), 1);
    EXPECT_EQ(model.data(model.index(7)).toString(), "Fatura (Mensalista)");
    EXPECT_EQ(model.data(model.index(8), TFormasPgtoModel::CodigoRole).toInt(), 9);
    EXPECT_FALSE(model.data(model.index(9)).isValid());
    // Being a flat list, the model gives any valid parent zero children.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    EXPECT_EQ(model.roleNames().value(TFormasPgtoModel::CodigoRole), "codigo");
}

TEST(TipoLancamentoCaixa, ReportLabelsByCode)
{
    const struct {
        int code;
        const char *label;
    } cases[] = {
        {0, ""},          {1, "Variável"},  {2, "Mensalistas"}, {3, "Suprimentos"}, {4, "Sangrias"},
        {5, "Serviços"},  {6, "Vouchers"},  {7, "Aplicativos"}, {8, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TipoLancamentoCaixa::rotulo(c.code), QString::fromUtf8(c.label)) << c.code;
        EXPECT_EQ(TipoLancamentoCaixa::rotuloOriginal(c.code), QString::fromUtf8(c.label));
    }
    EXPECT_EQ(TipoLancamentoCaixa::codigos(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    // For each listed code, subtrai is true only for Sangria.
    for (int code : TipoLancamentoCaixa::codigos())
        EXPECT_EQ(TipoLancamentoCaixa::subtrai(code), code == TipoLancamentoCaixa::Sangria);
}
