/*
 * Tests that a checkout is written whole and at most once, and how an exit settles a service
 * order. TFechamentoPagamento's observer is the hook: it is called with the name of each step the
 * close reaches. One test starts a second desk from it, and another kills the connection at that
 * point. CheckoutFixture supplies the database, the stays and vouchers, and the counts read
 * afterwards. The service tests build an order with ordem, check what TPreparacaoSaida,
 * TDetalhePagamento and TTarifacaoServicos make of it, then check what the close writes to caixa,
 * recibos and ordens_servicos.
 */
#include "common/tv_exception.h"
#include "desk/checkout/tarifacao_servicos.h"
#include "desk/services/ordens_servicos_operacoes.h"
#include "tests/desk/checkout/checkout_fixture.h"

#include <QThread>

#include <atomic>
#include <thread>

namespace {

const QString Placa = QStringLiteral("ABC1234");

} // namespace

class CheckoutConcorrenciaTest : public ::testing::Test, public CheckoutFixture
{
};

TEST_F(CheckoutConcorrenciaTest, TwoDesksClosingTheSameStayCloseItOnce)
{
    // 160 minutes on the table is 20,00, the value both desks hand in.
    const int id = estadia(Placa, 160);
    const TPagamento p = prepara(Placa);
    const TFechamentoPagamento::Entrada e = entrada(p, QStringLiteral("20,00"));

    // With the stay locked here, the other desk starts its checkout and waits for the lock.
    TFechamentoPagamento primeiro(conexao());
    // fechaEmOutroGuiche starts the second desk when the first reaches the movimento step and
    // returns only once the second is seen waiting on its SELECT ... FOR UPDATE of the still-open
    // stay.
    OutroGuiche segundo;
    fechaEmOutroGuiche(primeiro, QStringLiteral("movimento"),
                       QStringLiteral("FROM movimentos WHERE id=? AND Saida IS NULL FOR UPDATE"), p, e, segundo);
    // Once the first desk ends its exit, the second is let through, finds the stay's Saida already
    // set and is refused with the message below.
    const TFechamentoPagamento::Resultado r = primeiro.Fechar(p, e);
    // Joined only after the first close has returned, as the helper requires.
    segundo.thread.join();

    EXPECT_TRUE(r.Gravado);
    EXPECT_FALSE(segundo.resultado.Gravado);
    EXPECT_EQ(segundo.resultado.Texto, QStringLiteral("Já foi efetuada a saída deste veículo."));
    EXPECT_EQ(conta("caixa"), 1);
    EXPECT_EQ(conta("recibos"), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM movimentos WHERE id=? AND Saida IS NOT NULL"), {id}).toInt(), 1);
}

TEST_F(CheckoutConcorrenciaTest, AConnectionLostInTheMiddleLeavesNothingAndTheRetrySucceeds)
{
    const int id = estadia(Placa, 160);
    const int idVoucher = voucher("VC1234", Placa, "12");
    const TPagamento p = prepara(Placa);
    // A second session, administrador, ends the desk's session from outside with KILL.
    QSqlDatabase caixa = db.connection(QStringLiteral("caixa_guiche"));
    QSqlDatabase administrador = db.connection(QStringLiteral("administrador"));

    // The connection dies after the voucher was debited and the stay closed, before the cash entry.
    TFechamentoPagamento fechamento(caixa);
    // Only at the saida step does the observer act, which the comment above places after the
    // voucher debit and the stay's close.
    fechamento.DefinirObservador([&](const QString &etapa) {
        if (etapa != QLatin1String("saida"))
            return;
        QSqlQuery q(caixa);
        // CONNECTION_ID must be read on the very connection that is about to be killed.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next());
        QSqlQuery kill(administrador);
        ASSERT_TRUE(kill.exec(QStringLiteral("KILL ") + QString::number(q.value(0).toLongLong())))
            << kill.lastError().text().toStdString();
    });
    // Built by hand and paid with form 4: 8,00 is what is left of the 20,00 once the voucher's 12
    // is taken.
    TFechamentoPagamento::Entrada e;
    e.FormaPgto = 4;
    e.ValorInformado = QStringLiteral("8,00");
    e.IdUsuario = idUsuario;
    e.Detalhe = TDetalhePagamento::Montar(p).Texto;
    // The killed session turns the close into a DatabaseException, not a refused Resultado.
    EXPECT_THROW(fechamento.Fechar(p, e), DatabaseException);

    // Everything done before the kill is undone: the stay is still open, the voucher balance is
    // back at 12, and there is no cash entry and no receipt.
    EXPECT_TRUE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {id}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT SaldoAtual FROM vouchers WHERE id=?"), {idVoucher}).toString(), QStringLiteral("12"));
    EXPECT_EQ(conta("caixa"), 0);
    EXPECT_EQ(conta("recibos"), 0);

    // The retry runs on the same connection reopened, with the observer cleared so it is not
    // killed again.
    caixa.close();
    ASSERT_TRUE(caixa.open());
    fechamento.DefinirObservador({});
    const TFechamentoPagamento::Resultado r = fechamento.Fechar(p, e);
    EXPECT_TRUE(r.Gravado);
    // The retry writes two cash entries and one receipt, and takes the voucher's whole 12.
    EXPECT_EQ(conta("caixa"), 2);
    EXPECT_EQ(conta("recibos"), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT SaldoAtual FROM vouchers WHERE id=?"), {idVoucher}).toString(), QStringLiteral("0"));
}

class CheckoutServicosTest : public ::testing::Test, public CheckoutFixture
{
protected:
    // An order of JOAO for the plate with two items, one of a service type deleted since, 5,00
    // paid in advance and delivered an hour ago.
    int ordem(const QString &placa, bool anexar = true)
    {
        // Three rows make the order: 30,00 of washing and 2,5 x 10,00 = 25,00 of wax give the 55
        // of ValorServicos, of which 5 is paid, leaving 50.
        const int tipo = executa(QStringLiteral("INSERT INTO tipos_servicos (Descricao, Valor) VALUES ('LAVAGEM SIMPLES', 30)"));
        const int excluido = executa(QStringLiteral("INSERT INTO tipos_servicos (Descricao, Valor, PorTamanho) VALUES ('CERA', 10, 'Y')"));
        // Delivery is put an hour back and cut to the minute; with no plate, the Placa column gets
        // a null string.
        const int id = executa(QStringLiteral(
            "INSERT INTO ordens_servicos (NumeroOS, NomeCliente, DataEntrega, HoraEntrega, AnexarMovimento, Placa, ValorPago, "
            "ItensNaoEntregues, ValorServicos) VALUES (7, 'JOAO', DATE(NOW() - INTERVAL 60 MINUTE), "
            "TIME(DATE_FORMAT(NOW() - INTERVAL 60 MINUTE, '%H:%i:00')), ?, ?, 5, 2, 55)"),
            {anexar ? "Y" : "N", placa.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(placa)});
        executa(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, IdTipoServico, Descricao, ValorUnitario, Tamanho, ValorTotal, "
                               "DataHora) VALUES (?, ?, 'LAVAGEM SIMPLES', 30, 0, 30, NOW() - INTERVAL 3 HOUR)"),
                {id, tipo});
        executa(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, IdTipoServico, Descricao, ValorUnitario, Tamanho, ValorTotal, "
                               "DataHora) VALUES (?, ?, 'CERA', 10, 2.5, 25, NOW() - INTERVAL 2 HOUR)"),
                {id, excluido});
        // The wax type is deleted after its item was written, so the item must keep its own
        // description and price.
        executa(QStringLiteral("DELETE FROM tipos_servicos WHERE id=?"), {excluido});
        return id;
    }
};

TEST_F(CheckoutServicosTest, AnExitWithAnAttachedOrderChargesParkingFromTheDeliveryAndPaysTheOrderByItsId)
{
    const int idOS = ordem(Placa);
    // The stay is 300 minutes old, yet parking is counted from the delivery an hour ago: one hour,
    // 10,00.
    const int id = estadia(Placa, 300);
    const TPagamento p = prepara(Placa);
    ASSERT_EQ(p.IdOS, idOS);
    const QString entrega = valor(QStringLiteral("SELECT DATE_FORMAT(NOW() - INTERVAL 60 MINUTE, '%d/%m %H:%i')")).toString();
    const TDetalhePagamento d = TDetalhePagamento::Montar(p);
    EXPECT_EQ(d.Titulo, QStringLiteral("ABC1234 (CARRO)"));
    EXPECT_EQ(d.Texto, QStringLiteral("JOAO\r\n---\r\nEntrega: %1\r\nLAVAGEM SIMPLES: 30,00\r\nCERA 2,50 x 10,00: 25,00\r\n"
                                      "---\r\nValor Pago: 5,00\r\n---\r\nHoras: 1\r\n")
                           .arg(entrega));
    EXPECT_EQ(d.Total.toString(), QStringLiteral("60,00"));

    TFechamentoPagamento::Entrada e;
    e.ValorInformado = QStringLiteral("60,00");
    e.IdUsuario = idUsuario;
    e.Detalhe = d.Texto;
    // Asks for the order's items to be closed too: afterwards none lacks Entregue or Finalizacao,
    // and ItensNaoEntregues is 0.
    e.FinalizarServicos = true;
    const TFechamentoPagamento::Resultado r = TFechamentoPagamento(conexao()).Fechar(p, e);
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT ValorPago, ItensNaoEntregues FROM ordens_servicos"))[0],
              (QMap<QString, QString>{{"ValorPago", "55.00"}, {"ItensNaoEntregues", "0"}}));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ordens_servicos_itens WHERE Entregue IS NULL OR Finalizacao IS NULL")).toInt(), 0);
    // The cash entry is of kind 5, holds the whole 60,00 and points at the stay.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Descricao, Valor, Tipo, IdMovimento FROM caixa"))[0],
              (QMap<QString, QString>{{"Descricao", "PGTO SERV VEIC ABC1234"}, {"Valor", "60.00"}, {"Tipo", "5"},
                                      {"IdMovimento", QString::number(id)}}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NumeroOS, NomeRazao, VeiculoPlaca FROM recibos"))[0],
              (QMap<QString, QString>{{"NumeroOS", "7"}, {"NomeRazao", "JOAO"}, {"VeiculoPlaca", "ABC1234"}}));

    // Settled, the order is no longer pending.
    TPagamento depois;
    EXPECT_EQ(TTarifacaoServicos(conexao()).TarifarServicos(idOS, true, depois), TTarifacaoServicos::NaoPendente);
}

// An item removed from an order after it was paid leaves the order overpaid: it adds nothing to
// the exit (no money is handed back), the parking is charged in full, the vehicle leaves and the
// order keeps what it was paid.
TEST_F(CheckoutServicosTest, AnOrderOverpaidOnceAnItemWasRemovedAddsNothingAndTheVehicleLeaves)
{
    const int idOS = ordem(Placa);
    // Paid in full before the edit, so removing the 25,00 item leaves 30,00 owed against 55,00
    // paid.
    executa(QStringLiteral("UPDATE ordens_servicos SET ValorPago=55 WHERE id=?"), {idOS});
    const OrdensServicosOperacoes ordens(conexao());
    std::optional<TOrdemServico> editada = ordens.carregar(idOS);
    ASSERT_TRUE(editada);
    editada->Itens.removeLast(); // the 25,00 of wax: 30,00 left of the 55,00 paid
    ASSERT_FALSE(ordens.gravar(*editada).has_value());
    estadia(Placa, 300);

    const TPagamento p = prepara(Placa);
    ASSERT_EQ(p.IdOS, idOS);
    EXPECT_EQ(p.valorDevido().toString(), QStringLiteral("10,00")); // the hour since the delivery
    const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("10,00"));
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    // The order keeps its 55,00 paid; nothing is handed back.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ValorServicos, ValorPago FROM ordens_servicos"))[0],
              (QMap<QString, QString>{{"ValorServicos", "30.00"}, {"ValorPago", "55.00"}}));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM movimentos WHERE Saida IS NULL")).toInt(), 0);

    // Its items still to deliver keep it pending; on the services page it has nothing to pay.
    TPagamento pagina;
    EXPECT_EQ(TTarifacaoServicos(conexao()).TarifarServicos(idOS, true, pagina), TTarifacaoServicos::Quitada);
    EXPECT_EQ(pagina.valorDevido(), Money());
}

TEST_F(CheckoutServicosTest, AnOrderOnItsOwnIsTitledByItsCustomerAndRefusedWhenPaid)
{
    // No plate and not attached to a stay, so the order is priced on its own.
    const int idOS = ordem(QString(), false);
    TPagamento p;
    ASSERT_EQ(TTarifacaoServicos(conexao()).TarifarServicos(idOS, true, p), TTarifacaoServicos::Carregada);
    const TDetalhePagamento d = TDetalhePagamento::Montar(p);
    EXPECT_EQ(d.Titulo, QStringLiteral("JOAO")); // no plate, no empty parentheses
    // With no stay, the detail has no Entrega or Horas sections.
    EXPECT_EQ(d.Texto, QStringLiteral("LAVAGEM SIMPLES: 30,00\r\nCERA 2,50 x 10,00: 25,00\r\n---\r\nValor Pago: 5,00\r\n\r\n"));
    EXPECT_EQ(d.Total.toString(), QStringLiteral("50,00"));

    // Paid on another desk between loading and closing: refused, nothing written.
    executa(QStringLiteral("UPDATE ordens_servicos SET ValorPago=55 WHERE id=?"), {idOS});
    TFechamentoPagamento::Entrada e;
    e.ValorInformado = QStringLiteral("50,00");
    e.IdUsuario = idUsuario;
    e.Detalhe = d.Texto;
    TFechamentoPagamento::Resultado r = TFechamentoPagamento(conexao()).Fechar(p, e);
    EXPECT_FALSE(r.Gravado);
    EXPECT_EQ(r.Titulo, QStringLiteral("ORDEM DE SERVIÇO"));
    EXPECT_EQ(conta("caixa"), 0);

    executa(QStringLiteral("UPDATE ordens_servicos SET ValorPago=5 WHERE id=?"), {idOS});
    r = TFechamentoPagamento(conexao()).Fechar(p, e);
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    // With no stay, the cash entry names the customer and IdMovimento is 0.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Descricao, Tipo, IdMovimento FROM caixa"))[0],
              (QMap<QString, QString>{{"Descricao", "PGTO SERV JOAO"}, {"Tipo", "5"}, {"IdMovimento", "0"}}));
    // Items not finished were left as they were: the operator said no.
    EXPECT_EQ(valor(QStringLiteral("SELECT ItensNaoEntregues FROM ordens_servicos")).toInt(), 2);

    // An order with items still to deliver and nothing left to pay is "settled".
    TPagamento quitada;
    EXPECT_EQ(TTarifacaoServicos(conexao()).TarifarServicos(idOS, true, quitada), TTarifacaoServicos::Quitada);
}
