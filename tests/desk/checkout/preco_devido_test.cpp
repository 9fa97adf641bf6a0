// What an exit charges: the one amount of whole cents that is shown, compared, paid and stored,
// and the agreements that decide it.
#include "common/formas_pgto_model.h"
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
