// What an exit charges: the one amount of whole cents that is shown, compared, paid and stored,
// and the agreements that decide it.
#include "common/formas_pgto_model.h"
#include "desk/registers/tipos_veiculos_operacoes.h"
#include "tests/desk/checkout/checkout_fixture.h"

namespace {

const QString Placa = QStringLiteral("ABC1234");

class PrecoDevidoTest : public ::testing::Test, public CheckoutFixture
{
protected:
    // A vehicle type that charges `hora` for the first hour and nothing else.
    int tipoHora(const QString &hora)
    {
        return executa(QStringLiteral("INSERT INTO tipos_veiculos (Descricao, ValorHora) VALUES ('MOTO', ?)"), {hora});
    }
};

} // namespace

TEST_F(PrecoDevidoTest, APercentageAgreementsFractionOfACentIsRoundedOnceAndEveryMethodPaysIt)
{
    const int convenio = this->convenio("LOJA 15", "DESCONTO_PERCENTUAL", 0, "0", 15, "0");
    const struct {
        const char *hora;
        const char *devido;
    } precos[] = {
        {"10.05", "8.54"}, // 8,5425
        {"10.03", "8.53"}, // 8,5255
        {"10.10", "8.59"}, // 8,585: a half cent is charged
    };
    const int formas[] = {FormaPgto::Dinheiro, FormaPgto::Credito, FormaPgto::Pix, FormaPgto::Cheque, FormaPgto::Aplicativo};
    int cupom = 1;
    for (const auto &preco : precos) {
        const int tipo = tipoHora(QString::fromLatin1(preco.hora));
        const Money devido = *Money::parse(QString::fromLatin1(preco.devido));
        for (const int forma : formas) {
            SCOPED_TRACE(std::string(preco.hora) + " by method " + std::to_string(forma));
            const QString placa = QStringLiteral("FRC%1").arg(cupom, 4, 10, QLatin1Char('0'));
            const int id = estadia(placa, 30, tipo, cupom++);
            const TPagamento p = prepara(placa, convenio);
            ASSERT_EQ(p.valorDevido(), devido);
            ASSERT_EQ(TDetalhePagamento::Montar(p).Total, devido);
            // The page fills the field with the amount due; read-only methods take it as it is.
            const TFechamentoPagamento::Resultado r = fecha(p, devido.toString(), forma);
            ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
            EXPECT_EQ(r.Troco, Money());
            EXPECT_EQ(r.ValorDevido, devido);
            EXPECT_EQ(Money::fromSqlValue(valor(QStringLiteral("SELECT ValorPago FROM movimentos WHERE id=?"), {id})), devido);
            EXPECT_EQ(Money::fromSqlValue(valor(QStringLiteral("SELECT Valor FROM caixa WHERE IdMovimento=?"), {id})), devido);
            EXPECT_EQ(Money::fromSqlValue(valor(QStringLiteral("SELECT ValorPago FROM recibos ORDER BY id DESC LIMIT 1"))),
                      devido);
        }
    }
}

TEST_F(PrecoDevidoTest, APrepaidStayKeepsItsAgreementWhenTheAgreementIsDeactivated)
{
    const int convenio = this->convenio("LOJA P", "MINUTOS", 120, "8", 0, "0", true);
    const int id = estadia(Placa, 100);
    executa(QStringLiteral("UPDATE movimentos SET Convenio=?, ConvenioPagoCliente='Y', ValorConvenio=8, ValorPago=8 WHERE id=?"),
            {convenio, id});
    executa(QStringLiteral("UPDATE convenios SET _active='N' WHERE id=?"), {convenio});

    const TPagamento p = prepara(Placa);
    EXPECT_EQ(p.IdConvenio, convenio);
    EXPECT_EQ(p.valorDevido(), Money());

    // A deactivated agreement cannot be chosen for a stay that does not carry it.
    estadia(QStringLiteral("DEF5678"), 100);
    const TPagamento escolhido = prepara(QStringLiteral("DEF5678"), convenio);
    EXPECT_EQ(escolhido.IdConvenio, 0);
    EXPECT_EQ(escolhido.valorDevido(), Money::fromUnits(15));
}

TEST_F(PrecoDevidoTest, APrepaidAgreementChosenAtTheExitChargesItsPricePlusWhatTheStayExceeds)
{
    const int convenio = this->convenio("LOJA P", "MINUTOS", 120, "8", 0, "0", true);
    const int id = estadia(Placa, 120);
    const TPagamento p = prepara(Placa, convenio);
    EXPECT_EQ(p.IdConvenio, convenio);
    ASSERT_EQ(p.valorDevido(), Money::fromUnits(8));
    ASSERT_TRUE(fecha(p, QStringLiteral("8,00")).Gravado);
    EXPECT_EQ(Money::fromSqlValue(valor(QStringLiteral("SELECT Valor FROM caixa WHERE IdMovimento=?"), {id})),
              Money::fromUnits(8));

    // Beyond its minutes the stay pays as the table says, on top of the agreement's price.
    estadia(QStringLiteral("DEF5678"), 240);
    const Money alem = prepara(QStringLiteral("DEF5678"), convenio).valorDevido();
    EXPECT_GT(alem, Money::fromUnits(8));
}

TEST_F(PrecoDevidoTest, AStayThatCannotBePricedIsChargedWhatTheOperatorTypesAndNeverZeroWithoutAnAdministrator)
{
    // A first hour and nothing after it: a stay of three hours cannot be priced.
    const int tipo = tipoHora(QStringLiteral("10"));
    const int id = estadia(Placa, 180, tipo);
    const TPagamento p = prepara(Placa);
    ASSERT_FALSE(p.ErroTarifacao.isEmpty());
    ASSERT_TRUE(p.PrecoManual);
    EXPECT_EQ(p.valorDevido(), Money());
    EXPECT_EQ(QString::fromStdString(p.Resultado.Permanencia), QStringLiteral("03:00"));

    // Nothing typed, or 0,00 without an administrator, closes nothing.
    TFechamentoPagamento::Resultado r = fecha(p, QString());
    EXPECT_FALSE(r.Gravado);
    r = fecha(p, QStringLiteral("0,00"));
    EXPECT_FALSE(r.Gravado);
    EXPECT_TRUE(r.PedeAutorizacao);
    EXPECT_EQ(r.Titulo, QStringLiteral("VALOR A COBRAR"));
    EXPECT_EQ(conta(QStringLiteral("caixa")), 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {id}).isNull());

    // The amount typed is the price: charged, posted and printed, with no change handed back.
    r = fecha(p, QStringLiteral("7,50"));
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    EXPECT_EQ(r.Troco, Money());
    EXPECT_EQ(r.ValorDevido, Money::fromCents(750));
    const auto estadia = linhas(QStringLiteral("SELECT ValorPago, Tempo, Extrato FROM movimentos WHERE id=?"), {id})[0];
    EXPECT_EQ(Money::fromSqlValue(estadia["ValorPago"]), Money::fromCents(750));
    EXPECT_EQ(estadia["Tempo"], QStringLiteral("03:00"));
    EXPECT_TRUE(estadia["Extrato"].contains(QStringLiteral("Valor digitado pelo operador\r\n(erro na tarifação): R$ 7,50")))
        << estadia["Extrato"].toStdString();
    EXPECT_EQ(Money::fromSqlValue(valor(QStringLiteral("SELECT Valor FROM caixa WHERE IdMovimento=?"), {id})),
              Money::fromCents(750));
    EXPECT_TRUE(valor(QStringLiteral("SELECT Extrato FROM recibos")).toString().contains(QStringLiteral("R$ 7,50")));
}

TEST_F(PrecoDevidoTest, AnAdministratorMayLetAnUnpricedStayLeaveForZero)
{
    const int tipo = tipoHora(QStringLiteral("10"));
    const int id = estadia(Placa, 180, tipo);
    TPagamento p = prepara(Placa);
    TFechamentoPagamento::Entrada e;
    e.ValorInformado = QStringLiteral("0,00");
    e.IdUsuario = idUsuario;
    e.ZeroAutorizado = true;
    const TFechamentoPagamento::Resultado r = TFechamentoPagamento(conexao()).Fechar(p, e);
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    EXPECT_FALSE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {id}).isNull());
    EXPECT_EQ(conta(QStringLiteral("caixa")), 0);
}

TEST_F(PrecoDevidoTest, AServerClockBehindTheEntryAsksForThePriceAndNeverStoresAnExitBeforeTheEntry)
{
    const int id = executa(QStringLiteral("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Tabela, Placa, Descricao, Entrada) "
                                          "VALUES (7, ?, ?, ?, 'GOL', DATE_FORMAT(NOW() + INTERVAL 2 HOUR, '%Y-%m-%d %H:%i:00'))"),
                           {idCarro, idCarro, Placa});
    const TPagamento p = prepara(Placa);
    EXPECT_TRUE(p.RelogioAtrasado);
    ASSERT_TRUE(p.PrecoManual);
    EXPECT_EQ(p.valorDevido(), Money());
    ASSERT_TRUE(fecha(p, QStringLiteral("12,00")).Gravado);
    EXPECT_EQ(valor(QStringLiteral("SELECT Saida >= Entrada FROM movimentos WHERE id=?"), {id}).toInt(), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT Extrato FROM movimentos WHERE id=?"), {id})
                    .toString()
                    .contains(QStringLiteral("relógio do servidor atrasado")));
}

TEST_F(PrecoDevidoTest, AFreshInstallationsTablesAreNamedWhenTheyCannotPriceAnOrdinaryStay)
{
    // The fixture's car prices every stay; a first hour alone cannot price three hours.
    EXPECT_TRUE(TiposVeiculosOperacoes(conexao()).tabelasIncompletas().isEmpty());
    tipoHora(QStringLiteral("10"));
    EXPECT_EQ(TiposVeiculosOperacoes(conexao()).tabelasIncompletas(), QStringList{QStringLiteral("MOTO")});
}

TEST_F(PrecoDevidoTest, OnlyAnOrderOpenedDuringTheStayMovesTheStartOfChargingAndTheTimeAfterItsDeliveryIsCharged)
{
    // An order attached to the plate, opened `aberta` minutes ago and promised `entrega`
    // minutes ago, with one item of 20,00 not yet delivered.
    const auto ordem = [this](int aberta, int entrega) {
        const int id = executa(QStringLiteral(
            "INSERT INTO ordens_servicos (NumeroOS, NomeCliente, DataHora, DataEntrega, HoraEntrega, AnexarMovimento, Placa, "
            "ValorPago, ItensNaoEntregues, ValorServicos) VALUES (5, 'ANA', NOW() - INTERVAL ? MINUTE, "
            "DATE(NOW() - INTERVAL ? MINUTE), TIME(DATE_FORMAT(NOW() - INTERVAL ? MINUTE, '%H:%i:00')), 'Y', ?, 0, 1, 20)"),
                               {aberta, entrega, entrega, Placa});
        executa(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, Descricao, ValorUnitario, Tamanho, ValorTotal, DataHora) "
                               "VALUES (?, 'LAVAGEM', 20, 0, 20, NOW() - INTERVAL ? MINUTE)"),
                {id, aberta});
        return id;
    };

    // Yesterday's order, still pending, does not price a stay of one hour from its delivery.
    const int antiga = ordem(26 * 60, 25 * 60);
    estadia(Placa, 60);
    TPagamento p = prepara(Placa);
    EXPECT_NE(p.IdOS, antiga);
    EXPECT_EQ(p.valorDevido(), Money::fromUnits(10));
    executa(QStringLiteral("DELETE FROM movimentos"));
    executa(QStringLiteral("DELETE FROM ordens_servicos_itens"));
    executa(QStringLiteral("DELETE FROM ordens_servicos"));

    // Opened during a stay of five hours and promised at four: the last hour is parking.
    const int atual = ordem(4 * 60 + 30, 60);
    estadia(Placa, 5 * 60);
    p = prepara(Placa);
    EXPECT_EQ(p.IdOS, atual);
    EXPECT_EQ(p.valorDevido(), Money::fromUnits(20 + 10));
}
