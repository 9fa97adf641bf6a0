// The cover of a subscriber's plan as far as it depends on what the subscriber used or owes: two
// vehicles of one subscriber priced before either closed, and a subscriber in arrears.
#include "tests/desk/checkout/checkout_fixture.h"

namespace {

QString emReais(Moeda valor) { return Money::fromTenThousandths(valor).toString(); }

// A window over the whole day.
const QString DiaInteiro = QStringLiteral("[{\"E\":\"00:00\",\"S\":\"23:59\"}]");

} // namespace

class UsoMensalistaTest : public ::testing::Test, public CheckoutFixture
{
protected:
    // A subscriber of two spots with these plates, under a plan of that rule.
    int mensalistaDaRegra(const QStringList &placas, const QString &regra)
    {
        const int id = mensalista(placas, 2);
        executa(QStringLiteral("UPDATE planos SET Configuracao=? WHERE id=(SELECT IdPlano FROM mensalistas WHERE id=?)"),
                {regra, id});
        return id;
    }

    int minutosUsados(const QStringList &placas)
    {
        return valor(QStringLiteral("SELECT COALESCE(SUM(MinutosUsoMensalista), 0) FROM movimentos WHERE Placa IN (?, ?)"),
                     {placas.value(0), placas.value(1)})
            .toInt();
    }
};

// Both vehicles are priced on the same use; the first to close spends it, and the second, closed
// after it, is refused and writes nothing. Priced again, it pays for what the plan no longer covers.
TEST_F(UsoMensalistaTest, TheSecondVehiclePricedOnAUseTheFirstSpentIsRefusedAndPricedAgain)
{
    struct Caso
    {
        const char *nome;
        QString regra;
        QStringList placas;
        int credito; // the monthly credit in minutes; 0 for a plan of alternate days
    };
    const Caso casos[] = {
        {"monthly credit of 60 minutes",
         QStringLiteral("{\"TIPO\":\"CREDITOS_MENSAIS\",\"CONFIGURACAO\":%1,\"MINUTOS\":60}").arg(DiaInteiro),
         {QStringLiteral("CRD0001"), QStringLiteral("CRD0002")}, 60},
        {"alternate days", QStringLiteral("{\"TIPO\":\"DIAS_ALTERNADOS\",\"CONFIGURACAO\":%1}").arg(DiaInteiro),
         {QStringLiteral("ALT0001"), QStringLiteral("ALT0002")}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        mensalistaDaRegra(c.placas, c.regra);
        estadia(c.placas[0], 40);
        const int segunda = estadia(c.placas[1], 40, 0, 43);

        // Two desks price the two exits before either closes: each is covered whole.
        const TPagamento p1 = prepara(c.placas[0]);
        const TPagamento p2 = prepara(c.placas[1]);
        for (const TPagamento *p : {&p1, &p2}) {
            EXPECT_GE(p->Resultado.MinutosMensalista, 40);
            EXPECT_EQ(emReais(p->Resultado.ValorTotal), QStringLiteral("0,00"));
        }
        const int caixa = conta("caixa");
        const int recibos = conta("recibos");
        const TFechamentoPagamento::Resultado r1 = fecha(p1, QStringLiteral("0"));
        ASSERT_TRUE(r1.Gravado) << r1.Texto.toStdString();
        const int usados = minutosUsados(c.placas);
        ASSERT_GE(usados, 40);

        const TFechamentoPagamento::Resultado r2 = fecha(p2, QStringLiteral("0"));
        EXPECT_FALSE(r2.Gravado);
        EXPECT_EQ(r2.Titulo, QStringLiteral("MENSALISTA"));
        EXPECT_EQ(r2.Texto, QStringLiteral("O plano deste mensalista foi usado por outro veículo depois que esta saída foi "
                                           "calculada. Refaça a saída do veículo para calcular o valor novamente."));
        EXPECT_TRUE(r2.VoltaAoInicio);
        EXPECT_TRUE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {segunda}).isNull());
        EXPECT_EQ(minutosUsados(c.placas), usados);
        EXPECT_EQ(conta("caixa"), caixa);
        EXPECT_EQ(conta("recibos"), recibos + 1);

        // The exit repeated prices on the use as it is now: only what is left of the credit is
        // covered, and the rest of the stay is charged.
        const TPagamento denovo = prepara(c.placas[1]);
        EXPECT_EQ(denovo.Resultado.MinutosMensalista, c.credito > 0 ? c.credito - usados : 0);
        EXPECT_EQ(emReais(denovo.Resultado.ValorTotal), QStringLiteral("10,00"));
        const TFechamentoPagamento::Resultado r3 = fecha(denovo, QStringLiteral("10,00"));
        ASSERT_TRUE(r3.Gravado) << r3.Texto.toStdString();
        if (c.credito > 0) {
            EXPECT_EQ(minutosUsados(c.placas), c.credito);
        }
    }
}

// A subscriber is as late as the oldest fee left unpaid: a second unpaid fee does not make the
// debt younger, and past the settings' limit the stay is charged as anyone's.
TEST_F(UsoMensalistaTest, ASubscriberLatePastTheLimitOnTheOldestUnpaidFeeIsCharged)
{
    struct Caso { const char *placa; int limite; bool coberto; };
    const Caso casos[] = {{"ATR0030", 30, false}, {"ATR0039", 39, false}, {"ATR0040", 40, true}, {"ATR0045", 45, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.placa);
        const QString placa = QLatin1String(c.placa);
        const int id = mensalista({placa}, 1, false);
        for (int dias : {40, 10})
            executa(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal) "
                                   "VALUES (?, 'MENSALIDADE', CURDATE() - INTERVAL ? DAY, 150)"),
                    {id, dias});
        executa(QStringLiteral("UPDATE configuracoes SET TarifarMensalistaInadimplente='Y', TarifarMensalistaInadimplenteDias=?"),
                {c.limite});
        estadia(placa, 160);
        const TPagamento p = prepara(placa);
        EXPECT_EQ(p.Mensalista.Id, id);
        EXPECT_EQ(p.Mensalista.DiasAtraso, 40);
        if (c.coberto) {
            EXPECT_GE(p.Resultado.MinutosMensalista, 160);
            EXPECT_EQ(emReais(p.Resultado.ValorTotal), QStringLiteral("0,00"));
        } else {
            EXPECT_EQ(p.Resultado.MinutosMensalista, 0);
            EXPECT_EQ(emReais(p.Resultado.ValorTotal), QStringLiteral("20,00"));
        }
    }
}

// The second desk closes while the first still holds the subscriber: it waits for the first to
// commit and then sees the credit the first spent, however early its own transaction began.
TEST_F(UsoMensalistaTest, ADeskWaitingForTheSubscriberSeesTheCreditTheDeskBeforeItSpent)
{
    const QStringList placas{QStringLiteral("CRD0001"), QStringLiteral("CRD0002")};
    mensalistaDaRegra(placas, QStringLiteral("{\"TIPO\":\"CREDITOS_MENSAIS\",\"CONFIGURACAO\":%1,\"MINUTOS\":60}").arg(DiaInteiro));
    estadia(placas[0], 40);
    const int segunda = estadia(placas[1], 40, 0, 43);
    const TPagamento p1 = prepara(placas[0]);
    const TPagamento p2 = prepara(placas[1]);
    ASSERT_GT(p1.Resultado.MinutosMensalista, 0);
    ASSERT_GT(p2.Resultado.MinutosMensalista, 0);

    // With the subscriber locked here, the other desk closes the second vehicle: it locks its own
    // stay and then waits for the subscriber's guard row.
    TFechamentoPagamento primeiro(conexao());
    OutroGuiche segundo;
    fechaEmOutroGuiche(primeiro, QStringLiteral("mensalista"), QStringLiteral("Uso = Uso + 1"), p2,
                       entrada(p2, QStringLiteral("0")), segundo);
    const TFechamentoPagamento::Resultado r = primeiro.Fechar(p1, entrada(p1, QStringLiteral("0")));
    segundo.thread.join();

    EXPECT_TRUE(r.Gravado) << r.Texto.toStdString();
    EXPECT_FALSE(segundo.resultado.Gravado);
    EXPECT_EQ(segundo.resultado.Titulo, QStringLiteral("MENSALISTA"));
    EXPECT_TRUE(segundo.resultado.VoltaAoInicio);
    EXPECT_TRUE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {segunda}).isNull());
    EXPECT_EQ(conta("recibos"), 1);
}
