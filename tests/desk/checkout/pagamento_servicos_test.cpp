/*
 * Tests paying a service order: TTarifacaoServicos prices an order into a TPagamento,
 * AplicarEscolhas then applies the chosen agreement and voucher, and the fixture's fecha closes
 * the payment. The fixture class builds an order of 50,00 with one item and runs pricing before
 * choices, always in that order. The checks cover the voucher's share, the amount left due, the
 * cash entries written, the voucher's remaining balance and the agreement stored with the entry.
 */
#include "desk/checkout/tarifacao_servicos.h"
#include "tests/desk/checkout/checkout_fixture.h"

class PagamentoServicosTest : public ::testing::Test, public CheckoutFixture
{
protected:
    // An order of ANA with one item of 50,00, nothing paid yet.
    int ordem(const QString &placa)
    {
        // An empty plate is bound as a null QVariant of string type, so the Placa column gets SQL
        // NULL rather than empty text; ValorServicos 50 with ValorPago 0 leaves the whole 50 due.
        const int id = executa(QStringLiteral("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, Placa, ValorPago, "
                                              "ItensNaoEntregues, ValorServicos) VALUES (9, 'ANA', ?, 0, 1, 50)"),
                               {placa.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(placa)});
        // The single item's ValorTotal of 50 matches the order's ValorServicos, so both describe
        // the same balance.
        executa(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, Descricao, ValorUnitario, Tamanho, ValorTotal, DataHora) "
                               "VALUES (?, 'POLIMENTO', 50, 0, 50, NOW() - INTERVAL 1 HOUR)"),
                {id});
        return id;
    }

    TPagamento carrega(int idOS, int idConvenio, int idVoucher)
    {
        TPagamento p;
        const TTarifacaoServicos servicos(conexao());
        // Pricing must report Carregada before AplicarEscolhas runs; an id of 0 for agreement or
        // voucher means none was chosen.
        EXPECT_EQ(servicos.TarifarServicos(idOS, true, p), TTarifacaoServicos::Carregada);
        servicos.AplicarEscolhas(idConvenio, idVoucher, p);
        return p;
    }
};

TEST_F(PagamentoServicosTest, TheChosenVoucherPaysWhatItsBalanceCoversOfTheOrder)
{
    struct Caso
    {
        const char *nome;
        QString placaOrdem;
        QString placaVoucher;
        QString saldo;
        bool usado;
        const char *debitado;
        const char *devido;
    };
    // Each case gives the voucher's debit and the rest due on the 50,00 order, e.g. a balance of
    // 20 pays 20,00 and leaves 30,00, while a voucher bound to another plate, or to a plate when
    // the order has none, is refused and debits nothing.
    const Caso casos[] = {
        {"balance smaller than the order", "ABC1234", "", "20", true, "20,00", "30,00"},
        {"balance larger than the order", "", "", "80", true, "50,00", "0,00"},
        {"bound to the order's plate", "ABC1234", "ABC1234", "10", true, "10,00", "40,00"},
        {"bound to another plate", "ABC1234", "XYZ9876", "10", false, "0,00", "50,00"},
        {"bound to a plate, order without one", "", "XYZ9876", "10", false, "0,00", "50,00"},
        {"empty voucher", "ABC1234", "", "0", false, "0,00", "50,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Vouchers are cleared each round so only the one created below, always with code VAL123,
        // exists; orders from earlier rounds remain.
        db.exec(QStringLiteral("DELETE FROM vouchers"));
        const int idOS = ordem(c.placaOrdem);
        const int idVoucher = voucher(QStringLiteral("VAL123"), c.placaVoucher, c.saldo);
        const TPagamento p = carrega(idOS, 0, idVoucher);
        // A refused voucher leaves IdVoucher at 0, not the id passed in.
        EXPECT_EQ(p.IdVoucher, c.usado ? idVoucher : 0);
        EXPECT_EQ(p.parteVoucher().toString(), QLatin1String(c.debitado));
        EXPECT_EQ(p.valorDevido().toString(), QLatin1String(c.devido));
    }
    // No voucher chosen: the whole balance of the order is due.
    EXPECT_EQ(carrega(ordem(QString()), 0, 0).valorDevido().toString(), QStringLiteral("50,00"));
}

TEST_F(PagamentoServicosTest, ClosingDebitsTheVoucherAndPaysTheWholeOrder)
{
    // A share of 20,00 and 30,00 in cash: two cash entries of the services type.
    int idOS = ordem(QStringLiteral("ABC1234"));
    int idVoucher = voucher(QStringLiteral("VAL123"), QString(), QStringLiteral("20"));
    TFechamentoPagamento::Resultado r = fecha(carrega(idOS, 0, idVoucher), QStringLiteral("30,00"));
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    // The voucher's balance of 20 is spent whole on the 20,00 share.
    EXPECT_EQ(valor(QStringLiteral("SELECT SaldoAtual FROM vouchers WHERE id=?"), {idVoucher}).toString(), QStringLiteral("0"));
    // Rows come in id order: the voucher's share (FormaPgto 2) first, then the cash typed
    // (FormaPgto 1), both of Tipo 5.
    EXPECT_EQ(linhas(QStringLiteral("SELECT FormaPgto, Valor, Tipo FROM caixa ORDER BY id")),
              (QList<QMap<QString, QString>>{{{"FormaPgto", "2"}, {"Valor", "20.00"}, {"Tipo", "5"}},
                                              {{"FormaPgto", "1"}, {"Valor", "30.00"}, {"Tipo", "5"}}}));
    // The order counts as paid in full, 20 from the voucher plus 30 typed, while the receipt below
    // records only the 30 typed.
    EXPECT_EQ(valor(QStringLiteral("SELECT ValorPago FROM ordens_servicos WHERE id=?"), {idOS}).toString(), QStringLiteral("50"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ValorPago FROM recibos")).toString(), QStringLiteral("30"));

    // A voucher that covers it all: nothing due, one entry of the voucher's share.
    db.exec(QStringLiteral("DELETE FROM caixa"));
    idOS = ordem(QString());
    idVoucher = voucher(QStringLiteral("VAL456"), QString(), QStringLiteral("80"));
    r = fecha(carrega(idOS, 0, idVoucher), QStringLiteral("0,00"));
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    // 80 minus the 50 of the order leaves 30 on the voucher.
    EXPECT_EQ(valor(QStringLiteral("SELECT SaldoAtual FROM vouchers WHERE id=?"), {idVoucher}).toString(), QStringLiteral("30"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT FormaPgto, Valor, Tipo FROM caixa")),
              (QList<QMap<QString, QString>>{{{"FormaPgto", "2"}, {"Valor", "50.00"}, {"Tipo", "5"}}}));
    EXPECT_EQ(valor(QStringLiteral("SELECT ValorPago FROM ordens_servicos WHERE id=?"), {idOS}).toString(), QStringLiteral("50"));
}

TEST_F(PagamentoServicosTest, TheChosenAgreementGoesWithTheCashEntryWhenItIsActive)
{
    const int ativo = convenio(QStringLiteral("PADARIA"), QStringLiteral("DESCONTO_PERCENTUAL"), 0, QStringLiteral("0"), 10,
                               QStringLiteral("0"));
    const int inativo = convenio(QStringLiteral("FARMACIA"), QStringLiteral("DESCONTO_PERCENTUAL"), 0, QStringLiteral("0"), 10,
                                 QStringLiteral("0"));
    // Deactivation is only the _active flag; the row remains.
    executa(QStringLiteral("UPDATE convenios SET _active='N' WHERE id=?"), {inativo});
    // An inactive agreement is dropped by AplicarEscolhas, leaving IdConvenio 0.
    EXPECT_EQ(carrega(ordem(QString()), inativo, 0).IdConvenio, 0);

    const TPagamento p = carrega(ordem(QString()), ativo, 0);
    EXPECT_EQ(p.IdConvenio, ativo);
    // The order's price is its own: the agreement's discounts are tariff discounts of a stay.
    EXPECT_EQ(p.valorDevido().toString(), QStringLiteral("50,00"));
    const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("50,00"));
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    // The cash entry's Convenio column carries the active agreement's id.
    EXPECT_EQ(valor(QStringLiteral("SELECT Convenio FROM caixa")).toInt(), ativo);
}
