/*
 * Tests the parking desk's checkout against a database that the fixture fills. Most tests create
 * stays, subscribers, agreements or vouchers with the fixture helpers, prepare a payment for a
 * plate with prepara, then either render it with TDetalhePagamento::Montar or close it with fecha.
 * They then read back the rows written to movimentos, caixa, recibos and the other tables.
 * Preparing prices the open stay and picks up the voucher, agreement and subscriber cover that
 * apply. Several tests change the database between prepara and fecha, to show that closing checks
 * the stay, voucher or subscriber again and writes nothing when they no longer hold. Amounts go in
 * as text with a comma before the cents and come back from SQL with a dot.
 */
#include "common/valores_digitados.h"
#include "desk/checkout/tarifacao_servicos.h"
#include "desk/entry/cancelamento_movimento.h"
#include "desk/printing/recibo.h"
#include "desk/printing/recibo_leitura.h"
#include "desk/registers/convenios_operacoes.h"
#include "tests/desk/checkout/checkout_fixture.h"

#include <QDateTime>

#include <functional>

namespace {

// Plate used by most cases; each expected title, cash description and receipt below is built from
// it.
const QString Placa = QStringLiteral("ABC1234");

// One row of the detail-text table: nome labels the case in failure output through SCOPED_TRACE,
// texto is the exact detail text expected, and total is Money::toString of the total, with a comma
// before the cents.
struct TextoCaso
{
    const char *nome;
    // Puts the stay (and what it uses) into the database; gives the agreement and voucher chosen.
    std::function<std::pair<int, int>(CheckoutFixture &)> prepara;
    // Lines end in CRLF, and a blank line separates the charge lines from a voucher or agreement
    // block.
    QString texto;
    const char *total;
};

} // namespace

// Joins the gtest base with CheckoutFixture, so that the tests call estadia, prepara, fecha,
// executa, linhas, valor and conta on the fixture's connection directly.
class CheckoutTest : public ::testing::Test, public CheckoutFixture
{
protected:
    // The payment the attendance window opens at the entry of stay `idMovimento` with the
    // prepaid agreement `idConvenio`.
    TPagamento prePago(int idMovimento, int idConvenio)
    {
        // Built by hand rather than through prepara, since the prepaid payment is taken at the
        // entry, before there is an exit to price.
        TPagamento p;
        p.Modos = TPagamento::ConvenioPrePago;
        p.IdMovimento = idMovimento;
        p.IdConvenio = idConvenio;
        p.Resultado.Placa = Placa.toStdString();
        // A missing agreement fails the test through EXPECT_TRUE but still returns p, with its
        // pricing data left at the defaults.
        const std::optional<TConvenio> convenio = ConveniosOperacoes(conexao()).ler(idConvenio);
        EXPECT_TRUE(convenio.has_value());
        if (convenio)
            p.Dados = convenio->dadosTarifacao(p.Dados);
        return p;
    }
};

TEST_F(CheckoutTest, DetailTextOfEachKindOfCharge)
{
    // Each case prepares a 160-minute stay for Placa unless it says otherwise; 160 minutes is
    // charged as 3 hours at 20,00, and the agreement and voucher cases start from that price.
    const TextoCaso casos[] = {
        {"hours", [](CheckoutFixture &f) { f.estadia(Placa, 160); return std::pair{0, 0}; }, "Horas: 3\r\n", "20,00"},
        {"daily", [](CheckoutFixture &f) { f.estadia(Placa, 30 * 60); return std::pair{0, 0}; },
         "Diarias: 1\r\nHoras: 6\r\n", "75,00"},
        {"overnight",
         [](CheckoutFixture &f) {
             // The id this insert returns is the new vehicle type; with a 12-hour overnight at 15
             // and ValorHora 10, a 13-hour stay is one overnight plus one hour, so 15 + 10 =
             // 25,00.
             const int tipo = f.executa(QStringLiteral(
                 "INSERT INTO tipos_veiculos (Descricao, Tolerancia, ValorHora, ValorHoraAdicional, ValorPernoite, "
                 "HorasPernoite, PernoiteLimitar) VALUES ('CARRO', 5, 10, 5, 15, 12, 'N')"));
             f.estadia(Placa, 13 * 60, tipo);
             return std::pair{0, 0};
         },
         "Pernoites: 1\r\nHoras: 1\r\n", "25,00"},
        {"courtesy",
         [](CheckoutFixture &f) {
             // 15 courtesy minutes make the 10-minute stay free, so the total is 0,00 and the text
             // names only the courtesy.
             const int tipo = f.executa(QStringLiteral(
                 "INSERT INTO tipos_veiculos (Descricao, CortesiaMinutos, ValorHora, ValorHoraAdicional) VALUES ('CARRO', 15, 10, 5)"));
             f.estadia(Placa, 10, tipo);
             return std::pair{0, 0};
         },
         "Cortesia ate 15 minutos\r\n", "0,00"},
        {"voucher block",
         [](CheckoutFixture &f) { f.estadia(Placa, 160); f.voucher("VC1234", Placa, "12"); return std::pair{0, 0}; },
         "Horas: 3\r\n\r\nVoucher #VC1234\r\nVALE PRESENTE\r\nTotal: R$20,00\r\nSaldo antigo: R$12,00\r\n"
         "Valor debitado: R$12,00\r\nNovo saldo: R$0,00\r\n",
         "8,00"},
        {"table agreement",
         [](CheckoutFixture &f) {
             // Aplicacao 'C' marks this type as an agreement's table; the stay itself keeps the
             // default type, so the title still reads CARRO while the 3 hours are priced from this
             // table at 6 + 3 + 3 = 12,00.
             const int tabela = f.executa(QStringLiteral(
                 "INSERT INTO tipos_veiculos (Descricao, Aplicacao, Tolerancia, ValorHora, ValorHoraAdicional) "
                 "VALUES ('TABELA LOJA', 'C', 5, 6, 3)"));
             f.estadia(Placa, 160);
             // The new agreement's id goes out as the chosen agreement, which prepara receives as
             // its second argument.
             return std::pair{f.convenio("LOJA X", "TABELA", 0, "0", 0, "0", false, tabela), 0};
         },
         "Horas: 3\r\n\r\nConvênio tabela:LOJA X\r\n", "12,00"},
        {"prepaid agreement",
         [](CheckoutFixture &f) {
             // Paid at the entry: the stay carries the agreement.
             const int id = f.estadia(Placa, 160);
             // The agreement covers 120 minutes for 8 and is prepaid, which is what the last
             // argument sets in this call.
             const int convenio = f.convenio("LOJA P", "MINUTOS", 120, "8", 0, "0", true);
             // Marks the stay as already paid at the entry, so this case returns no agreement id:
             // prepara must find it on the stay. The 40 minutes left past the agreement's 120
             // become 1 hour, the time agreement below prices the whole at 13,00, and the 8,00
             // paid at the entry leaves 5,00.
             f.executa(QStringLiteral("UPDATE movimentos SET Convenio=?, ConvenioPagoCliente='Y', ValorConvenio=8, "
                                      "ValorPago=8 WHERE id=?"),
                       {convenio, id});
             return std::pair{0, 0};
         },
         "Horas: 1\r\n\r\nConvênio pré-pago - LOJA P:R$8,00 - 120 minutos\r\nPago na entrada: R$8,00\r\n", "5,00"},
        {"percentage agreement",
         [](CheckoutFixture &f) {
             f.estadia(Placa, 160);
             // A 10% discount on the 20,00 leaves 18,00.
             return std::pair{f.convenio("LOJA %", "DESCONTO_PERCENTUAL", 0, "0", 10, "0"), 0};
         },
         "Horas: 3\r\n\r\nConvênio - LOJA %: -10%\r\n", "18,00"},
        {"time agreement",
         [](CheckoutFixture &f) {
             f.estadia(Placa, 160);
             // The 120 minutes are charged at 8, and the remaining 40 minutes become one hour at
             // 5, which gives 13,00.
             return std::pair{f.convenio("LOJA T", "MINUTOS", 120, "8", 0, "0"), 0};
         },
         "Horas: 1\r\n\r\nConvenio - LOJA T: R$ 8,00 - 120 minutos\r\n", "13,00"},
        {"fixed discount agreement",
         [](CheckoutFixture &f) {
             f.estadia(Placa, 160);
             // A fixed 5,00 off the 20,00 leaves 15,00.
             return std::pair{f.convenio("LOJA V", "DESCONTO_VALOR", 0, "0", 0, "5"), 0};
         },
         "Horas: 3\r\n\r\nConvenio - LOJA V: -R$5,00\r\n", "15,00"},
    };
    // The cases run in order on one database.
    for (const TextoCaso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Clearing stays and vouchers before each case leaves prepara with only this case's open
        // stay for Placa. Vehicle types and agreements are not cleared, but each case hands over
        // the ids it created.
        executa(QStringLiteral("DELETE FROM movimentos"));
        executa(QStringLiteral("DELETE FROM vouchers"));
        // The voucher block case returns voucher 0 and still expects the voucher block, because
        // the voucher is bound to Placa and prepara finds it without being chosen.
        const auto [convenio, voucher] = caso.prepara(*this);
        const TPagamento p = prepara(Placa, convenio, voucher);
        EXPECT_TRUE(p.ErroTarifacao.isEmpty()) << p.ErroTarifacao.toStdString();
        // The detail is built from the prepared payment alone; no other call is made.
        const TDetalhePagamento d = TDetalhePagamento::Montar(p);
        // Every case's stay is of a type described as CARRO, so the title does not vary.
        EXPECT_EQ(d.Titulo, QStringLiteral("ABC1234 (CARRO)"));
        EXPECT_EQ(d.Texto, caso.texto);
        EXPECT_EQ(d.Total.toString(), QString::fromUtf8(caso.total));
    }
}

// Runs without a database: the title is built from the payment's Resultado fields alone, here in
// the service-order mode.
TEST(TDetalhePagamento, TheTitleNamesWhatIsPaidAndItsDetailOnlyWhenThereIsOne)
{
    struct Caso
    {
        const char *placa;
        const char *tipo;
        const char *cliente;
        const char *titulo;
    };
    // With a plate and a type, the title is "plate (type)" whether or not there is a customer.
    // Without a type, a customer name leads and the plate follows in brackets. If only one of them
    // is present, it stands alone.
    const Caso casos[] = {
        {"ABC1234", "CARRO", "", "ABC1234 (CARRO)"},
        {"ABC1234", "CARRO", "ANA LIMA", "ABC1234 (CARRO)"}, // an order attached to the exit
        {"ABC1234", "", "ANA LIMA", "ANA LIMA (ABC1234)"},   // an order paid on its own
        {"", "", "ANA LIMA", "ANA LIMA"},
        {"ABC1234", "", "", "ABC1234"},
    };
    for (const Caso &caso : casos) {
        TPagamento p;
        p.Modos = TPagamento::OrdemServico;
        p.Resultado.Placa = caso.placa;
        p.Resultado.DescricaoTipoVeiculo = caso.tipo;
        p.Resultado.NomeClienteOS = caso.cliente;
        EXPECT_EQ(TDetalhePagamento::Montar(p).Titulo, QString::fromUtf8(caso.titulo)) << caso.titulo;
    }
}

TEST_F(CheckoutTest, SubscriberBlockAndAPricingFailure)
{
    // mensalista returns the new subscriber's id, which the prepared payment must carry in
    // Mensalista.Id.
    const int id = mensalista({Placa});
    // An earlier closed stay that used 30 minutes of the subscriber's cover; it supplies the
    // "Ultimo uso" and "Usado este mês: 00:30" lines of the subscriber block.
    executa(QStringLiteral("INSERT INTO movimentos (Placa, Entrada, Saida, MinutosUsoMensalista, UltimoUsoMensalista) "
                           "VALUES (?, '2026-01-05 08:00:00', '2026-01-05 08:30:00', 30, '2026-01-05 08:29:00')"),
            {Placa});
    estadia(Placa, 160);
    const TPagamento p = prepara(Placa);
    EXPECT_EQ(p.Mensalista.Id, id);
    // GE rather than EQ, because a minute can pass between creating the stay and preparing it; all
    // of the 160 minutes must be covered.
    EXPECT_GE(p.Resultado.MinutosMensalista, 160);
    const TDetalhePagamento d = TDetalhePagamento::Montar(p);
    // The "Usado agora" time comes from the prepared payment itself, so that the test does not
    // depend on the clock.
    EXPECT_EQ(d.Texto, QStringLiteral("MENSALISTA\r\nLIVRE\r\nUltimo uso: 05/01 08:29\r\nUsado este mês: 00:30\r\n"
                                      "Usado agora: %1\r\n\r\n")
                           .arg(QString::fromStdString(p.Resultado.PermanenciaMensalista)));
    // A fully covered stay owes nothing.
    EXPECT_TRUE(d.Total.isZero());

    // A table with a first hour and nothing after it cannot price a longer stay.
    const int tipo = executa(QStringLiteral("INSERT INTO tipos_veiculos (Descricao, ValorHora) VALUES ('MOTO', 10)"));
    // Pricing 160 minutes on a type with only a first-hour value fails. The failure comes back in
    // ErroTarifacao, which TextoErroTarifacao wraps into the message shown to the user.
    estadia(QStringLiteral("MOT0001"), 160, tipo);
    const TPagamento falha = prepara(QStringLiteral("MOT0001"));
    EXPECT_EQ(TPreparacaoSaida::TextoErroTarifacao(falha.ErroTarifacao),
              QStringLiteral("Erro na tarifação: TOO MANY LOOPS, verifique o cadastro do tipo de veículo selecionado."));

    TPagamento nada;
    // Preparar returns false when the plate has no open stay.
    EXPECT_FALSE(TPreparacaoSaida(conexao()).Preparar(QStringLiteral("XYZ9999"), 0, 0, nada));
}

TEST_F(CheckoutTest, CashExitWritesTheStayTheCashEntryAndTheReceiptFieldByField)
{
    const int id = estadia(Placa, 160);
    // prepara must find the stay that estadia just created.
    const TPagamento p = prepara(Placa);
    ASSERT_EQ(p.IdMovimento, id);
    // Without a payment method argument, fecha writes FormaPgto 1, as the cash and receipt rows
    // below expect. 50,00 given against 20,00 due leaves 30,00 of change.
    const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("50,00"));
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    EXPECT_EQ(r.Troco.toString(), QStringLiteral("30,00"));

    // The SQL values are compared as strings: amounts read back with a dot and two decimals, and
    // empty columns read back as "NULL".
    const auto movimento = linhas(QStringLiteral("SELECT Saida IS NOT NULL AS Fechada, Tempo, ValorPago, Convenio, "
                                                 "ConvenioPagoCliente, ValorConvenio, Voucher, ValorVoucher, Extrato, "
                                                 "MinutosUsoMensalista, UltimoUsoMensalista FROM movimentos WHERE id=?"),
                                  {id});
    ASSERT_EQ(movimento.size(), 1);
    // Tempo on the stay must equal the stay length the preparation computed, and Extrato stores
    // the same detail text that Montar builds.
    const QMap<QString, QString> esperado{{"Fechada", "1"},      {"Tempo", QString::fromStdString(p.Resultado.Permanencia)},
                                          {"ValorPago", "20.00"}, {"Convenio", "0"},
                                          {"ConvenioPagoCliente", "N"}, {"ValorConvenio", "0.00"},
                                          {"Voucher", "NULL"},    {"ValorVoucher", "0.00"},
                                          {"Extrato", "Horas: 3\r\n"}, {"MinutosUsoMensalista", "0"},
                                          {"UltimoUsoMensalista", "NULL"}};
    EXPECT_EQ(movimento[0], esperado);

    // Agora checks that the cash entry is stamped within 60 seconds of the database's NOW(),
    // rather than at a fixed time.
    const auto caixa = linhas(QStringLiteral("SELECT Descricao, Valor, IdUsuario, Tipo, FormaPgto, Convenio, IdMovimento, "
                                             "ABS(TIMESTAMPDIFF(SECOND, DataHora, NOW())) < 60 AS Agora FROM caixa"));
    ASSERT_EQ(caixa.size(), 1);
    EXPECT_EQ(caixa[0], (QMap<QString, QString>{{"Descricao", "PGTO ESTAC ABC1234"}, {"Valor", "20.00"},
                                                 {"IdUsuario", QString::number(idUsuario)}, {"Tipo", "1"},
                                                 {"FormaPgto", "1"}, {"Convenio", "0"},
                                                 {"IdMovimento", QString::number(id)}, {"Agora", "1"}}));

    // MesmaEntrada and MesmaSaida check that the receipt copies the stay's own entry and exit
    // times. The two ? are both bound to the stay id.
    const auto recibo = linhas(QStringLiteral(
        "SELECT id, Descricao, ValorPago, FormaPgto, Extrato, NumeroCupom, VeiculoPlaca, VeiculoTipo, VeiculoDescricao, "
        "VeiculoEntrada = (SELECT Entrada FROM movimentos WHERE id=?) AS MesmaEntrada, "
        "VeiculoSaida = (SELECT Saida FROM movimentos WHERE id=?) AS MesmaSaida, VeiculoTempo, NumeroOS, NomeRazao, "
        "CpfCnpj, DataEmissao IS NOT NULL AS Emitido FROM recibos"),
        {id, id});
    ASSERT_EQ(recibo.size(), 1);
    // The receipt row's id must be the IdRecibo that fecha returned. Emitido checks only that an
    // issue date was set.
    EXPECT_EQ(recibo[0], (QMap<QString, QString>{{"id", QString::number(r.IdRecibo)},
                                                  {"Descricao", "PGTO ESTAC ABC1234"},
                                                  {"ValorPago", "20.00"},
                                                  {"FormaPgto", "1"},
                                                  {"Extrato", "Horas: 3\r\n"},
                                                  {"NumeroCupom", "0042"},
                                                  {"VeiculoPlaca", "ABC1234"},
                                                  {"VeiculoTipo", "CARRO"},
                                                  {"VeiculoDescricao", "GOL PRATA"},
                                                  {"MesmaEntrada", "1"},
                                                  {"MesmaSaida", "1"},
                                                  {"VeiculoTempo", QString::fromStdString(p.Resultado.Permanencia)},
                                                  {"NumeroOS", "NULL"},
                                                  {"NomeRazao", "NULL"},
                                                  {"CpfCnpj", "NULL"},
                                                  {"Emitido", "1"}}));

    // The amount given equal to the amount due leaves no change.
    estadia(QStringLiteral("DEF5678"), 160);
    // "20" without cents is accepted, and equal to the amount due.
    const TFechamentoPagamento::Resultado exato = fecha(prepara(QStringLiteral("DEF5678")), QStringLiteral("20"));
    ASSERT_TRUE(exato.Gravado);
    EXPECT_TRUE(exato.Troco.isZero());
}

TEST_F(CheckoutTest, AmountsThatAreNotAcceptedWriteNothing)
{
    const int id = estadia(Placa, 160);
    const TPagamento p = prepara(Placa);
    // Each case is tried against the same prepared payment; none of them may write anything, so p
    // stays valid for the next.
    const struct
    {
        const char *valor;
        const char *texto;
    } casos[] = {
        {"", "Valor inválido: informe o valor em reais, com até duas casas decimais."},
        {"-20,00", "Valor inválido: informe o valor em reais, com até duas casas decimais."},
        {"2O,00", "Valor inválido: informe o valor em reais, com até duas casas decimais."},
        {"20,005", "Valor inválido: informe o valor em reais, com até duas casas decimais."},
        {"20.50", "Valor inválido: informe o valor em reais, com até duas casas decimais."},
        {"19,99", "O valor informado é menor que o total à pagar."},
    };
    for (const auto &caso : casos) {
        const TFechamentoPagamento::Resultado r = fecha(p, QString::fromUtf8(caso.valor));
        EXPECT_FALSE(r.Gravado) << caso.valor;
        EXPECT_EQ(r.Titulo, QStringLiteral("ERRO")) << caso.valor;
        EXPECT_EQ(r.Texto, QString::fromUtf8(caso.texto)) << caso.valor;
        // A bad amount keeps the user on the payment page instead of sending them back to the
        // start.
        EXPECT_FALSE(r.VoltaAoInicio);
    }
    // Cash, receipts and the stay's exit are checked after all six attempts, so every case had to
    // leave them untouched.
    EXPECT_EQ(conta("caixa"), 0);
    EXPECT_EQ(conta("recibos"), 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {id}).isNull());

    // A dot separates thousands only in groups of three digits, and a single decimal digit means
    // tens of cents: "1.234,5" is 1234,50.
    EXPECT_EQ(ValoresDigitados::valor(QStringLiteral("1.234,5")), Money::fromUnitsAndCents(1234, 50));
    // Surrounding spaces are ignored.
    EXPECT_EQ(ValoresDigitados::valor(QStringLiteral(" 7 ")), Money::fromUnits(7));
    // A thousands group of two digits makes the whole value invalid, which is returned as an empty
    // result.
    EXPECT_FALSE(ValoresDigitados::valor(QStringLiteral("1.23,00")));

    // The subscriber's invoice is refused for a customer who is not a subscriber.
    const TFechamentoPagamento::Resultado fatura = fecha(p, QStringLiteral("20,00"), 8);
    // The refusal carries its own title instead of "ERRO".
    EXPECT_EQ(fatura.Titulo, QStringLiteral("DÉBITO NA FATURA"));
    EXPECT_EQ(fatura.Texto, QStringLiteral("O cliente da operação não corresponde a um mensalista."));
}

TEST_F(CheckoutTest, ABoundVoucherSmallerThanTheChargePaysItsShareAndTheRestInTheChosenMethod)
{
    const int id = estadia(Placa, 160);
    // The voucher is bound to Placa and holds 12, which is less than the 20,00 charge.
    const int idVoucher = voucher("VC1234", Placa, "12");
    const TPagamento p = prepara(Placa);
    ASSERT_EQ(p.IdVoucher, idVoucher);
    // Only the 8,00 left after the voucher is given, with method 3.
    const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("8,00"), 3);
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();

    // The voucher is spent in full.
    EXPECT_EQ(valor(QStringLiteral("SELECT SaldoAtual FROM vouchers")).toString(), QStringLiteral("0"));
    const auto caixa = linhas(QStringLiteral("SELECT Descricao, Valor, Tipo, FormaPgto, IdMovimento FROM caixa ORDER BY id"));
    // One cash entry per way of paying: the voucher's 12,00 goes in as FormaPgto 2, and the 8,00
    // goes in as the chosen method.
    ASSERT_EQ(caixa.size(), 2);
    EXPECT_EQ(caixa[0], (QMap<QString, QString>{{"Descricao", "PGTO ESTAC ABC1234"}, {"Valor", "12.00"}, {"Tipo", "1"},
                                                 {"FormaPgto", "2"}, {"IdMovimento", QString::number(id)}}));
    EXPECT_EQ(caixa[1], (QMap<QString, QString>{{"Descricao", "PGTO ESTAC ABC1234"}, {"Valor", "8.00"}, {"Tipo", "1"},
                                                 {"FormaPgto", "3"}, {"IdMovimento", QString::number(id)}}));
    // The stay records the whole 20,00 as paid, with the voucher's code and share kept apart.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ValorPago, Voucher, ValorVoucher FROM movimentos WHERE id=?"), {id})[0],
              (QMap<QString, QString>{{"ValorPago", "20.00"}, {"Voucher", "VC1234"}, {"ValorVoucher", "12.00"}}));
    // The receipt shows only the 8 paid in the chosen method, not the voucher's share.
    EXPECT_EQ(valor(QStringLiteral("SELECT ValorPago FROM recibos")).toString(), QStringLiteral("8"));

    // A voucher bound to another plate is neither shown nor debited, even when chosen.
    const int outro = voucher("VC9999", QStringLiteral("ZZZ0000"), "50");
    estadia(QStringLiteral("DEF5678"), 160);
    // The other plate's voucher is passed explicitly as the chosen voucher; prepara drops it and
    // leaves IdVoucher at 0.
    const TPagamento semVoucher = prepara(QStringLiteral("DEF5678"), 0, outro);
    EXPECT_EQ(semVoucher.IdVoucher, 0);
    // With no voucher, the full 20,00 is paid in cash.
    ASSERT_TRUE(fecha(semVoucher, QStringLiteral("20,00")).Gravado);
    EXPECT_EQ(valor(QStringLiteral("SELECT SaldoAtual FROM vouchers WHERE id=?"), {outro}).toString(), QStringLiteral("50"));
}

TEST_F(CheckoutTest, AVoucherSpentOrDeletedMeanwhileRefusesTheCheckout)
{
    estadia(Placa, 160);
    // A balance of 30 covers the whole 20,00 charge.
    const int idVoucher = voucher("VC1234", Placa, "30");
    const TPagamento p = prepara(Placa);
    // parteVoucher is the part of the charge the voucher pays; it is capped at the amount due.
    ASSERT_EQ(p.parteVoucher(), Money::fromUnits(20));

    // The balance is lowered after preparing, just below the 20,00 share, so the check can only
    // happen when fecha runs.
    executa(QStringLiteral("UPDATE vouchers SET SaldoAtual=19.99 WHERE id=?"), {idVoucher});
    // "0" is enough here, since the voucher was to pay the whole charge.
    TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("0"));
    EXPECT_FALSE(r.Gravado);
    EXPECT_EQ(r.Titulo, QStringLiteral("VOUCHER"));
    EXPECT_EQ(r.Texto, QStringLiteral("Saldo insuficiente."));
    // VoltaAoInicio is set because this payment can no longer be closed and has to be prepared
    // again.
    EXPECT_TRUE(r.VoltaAoInicio);

    executa(QStringLiteral("DELETE FROM vouchers WHERE id=?"), {idVoucher});
    // The same prepared payment is tried again after the voucher row is gone; the first refusal
    // wrote nothing that would prevent it.
    r = fecha(p, QStringLiteral("0"));
    EXPECT_EQ(r.Titulo, QStringLiteral("VOUCHER"));
    EXPECT_EQ(r.Texto, QStringLiteral("O voucher desta operação não foi encontrado."));
    EXPECT_EQ(conta("caixa"), 0);
    EXPECT_EQ(conta("recibos"), 0);
    // After both refusals, the stay is still the only open one.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM movimentos WHERE Saida IS NULL")).toInt(), 1);
}

TEST_F(CheckoutTest, AStayClosedElsewhereOrAPlateThatCameBackIsNeverClosedTwice)
{
    const int primeira = estadia(Placa, 160);
    const TPagamento p = prepara(Placa);
    // Another desk closes it and the vehicle comes back in while this page is still open.
    executa(QStringLiteral("UPDATE movimentos SET Saida=NOW() WHERE id=?"), {primeira});
    // A new open stay for the same plate. fecha must refuse the prepared payment and must not
    // close this newer stay in its place.
    const int segunda = estadia(Placa, 0, 0, 43);

    const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("20,00"));
    EXPECT_FALSE(r.Gravado);
    EXPECT_EQ(r.Titulo, QStringLiteral("ERRO"));
    EXPECT_EQ(r.Texto, QStringLiteral("Já foi efetuada a saída deste veículo."));
    // The user is sent back to the start to prepare again.
    EXPECT_TRUE(r.VoltaAoInicio);
    EXPECT_TRUE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {segunda}).isNull());
    EXPECT_EQ(conta("caixa"), 0);
    EXPECT_EQ(conta("recibos"), 0);
}

TEST_F(CheckoutTest, TheNextVehicleOfAMultiSpotSubscriberIsCoveredFromTheMomentTheFirstLeaves)
{
    const QString outra = QStringLiteral("DEF5678");
    // Two plates share a subscriber plan that the test comment describes as having one spot.
    mensalista({Placa, outra}, 1);
    // The first vehicle, in for 200 minutes, holds the spot; the second, in for 160 minutes,
    // waits.
    const int primeira = estadia(Placa, 200);
    const int segunda = estadia(outra, 160);

    // The second vehicle finds the plan's one spot taken: it pays.
    TPagamento p2 = prepara(outra);
    // The waiting vehicle is priced as anyone's: 160 minutes for 20,00.
    EXPECT_EQ(p2.Resultado.MinutosMensalista, 0);
    // ValorTotal is kept in ten-thousandths, so it is turned into Money before being formatted.
    EXPECT_EQ(Money::fromTenThousandths(p2.Resultado.ValorTotal).toString(), QStringLiteral("20,00"));

    const TPagamento p1 = prepara(Placa);
    EXPECT_GE(p1.Resultado.MinutosMensalista, 200);
    EXPECT_EQ(p1.Resultado.ValorTotal, 0);
    // The covered exit names the waiting stay, which takes the spot once this exit closes.
    EXPECT_EQ(p1.IdProximoMultivagas, segunda);
    ASSERT_TRUE(fecha(p1, QStringLiteral("0")).Gravado);
    // Closing the first stay stamps the second's MultivagasEntrada with the moment of the exit,
    // within 60 seconds of NOW().
    EXPECT_EQ(valor(QStringLiteral("SELECT ABS(TIMESTAMPDIFF(SECOND, MultivagasEntrada, NOW())) < 60 FROM movimentos WHERE id=?"),
                    {segunda}).toInt(), 1);
    // The first stay's covered minutes and last use are recorded on its row when it closes.
    EXPECT_EQ(valor(QStringLiteral("SELECT MinutosUsoMensalista >= 200 AND UltimoUsoMensalista IS NOT NULL FROM movimentos "
                                   "WHERE id=?"), {primeira}).toInt(), 1);

    // An hour later the second is covered for that hour only: the 100 minutes before are charged.
    executa(QStringLiteral("UPDATE movimentos SET MultivagasEntrada=DATE_FORMAT(NOW() - INTERVAL 60 MINUTE, '%Y-%m-%d %H:%i:00') "
                           "WHERE id=?"), {segunda});
    p2 = prepara(outra);
    // A window of one minute either side absorbs the truncation and the clock turning between the
    // update and prepara.
    EXPECT_GE(p2.Resultado.MinutosMensalista, 59);
    EXPECT_LE(p2.Resultado.MinutosMensalista, 61);
    EXPECT_EQ(Money::fromTenThousandths(p2.Resultado.ValorTotal).toString(), QStringLiteral("15,00"));
}

// A cancelled stay gives its spot up as an exit does: the vehicle waiting for it is covered from
// the cancellation on and pays for the time it waited. Cancelling a waiting vehicle moves no spot.
TEST_F(CheckoutTest, CancellingACoveredStayCoversTheWaitingVehicleFromThatMomentOn)
{
    const QString outra = QStringLiteral("DEF5678");
    const QString terceira = QStringLiteral("GHI9012");
    // Three plates share a plan with one spot: the first holds it, and the other two wait.
    mensalista({Placa, outra, terceira}, 1);
    const int primeira = estadia(Placa, 200);
    const int segunda = estadia(outra, 160, 0, 43);
    const int ultima = estadia(terceira, 100, 0, 44);
    // Cancellations are written on the same connection as the stays.
    const CancelamentoMovimento cancelamento(conexao());

    // The last waiting vehicle is cancelled first, to show that a cancelled vehicle without the
    // spot hands nothing on: the second stay stays unstamped.
    ASSERT_TRUE(cancelamento.cancelar(ultima, idUsuario, QStringLiteral("ADMIN")));
    EXPECT_TRUE(valor(QStringLiteral("SELECT MultivagasEntrada FROM movimentos WHERE id=?"), {segunda}).isNull());

    // Cancelling the covered stay hands the spot to the second vehicle, now the only one waiting,
    // and stamps its MultivagasEntrada with the moment of the cancellation.
    ASSERT_TRUE(cancelamento.cancelar(primeira, idUsuario, QStringLiteral("ADMIN")));
    EXPECT_EQ(valor(QStringLiteral("SELECT ABS(TIMESTAMPDIFF(SECOND, MultivagasEntrada, NOW())) < 60 FROM movimentos WHERE id=?"),
                    {segunda}).toInt(), 1);
    const TPagamento p = prepara(outra);
    // Covered only from the cancellation on, so the 160 minutes it waited are charged at 20,00.
    EXPECT_LE(p.Resultado.MinutosMensalista, 1);
    EXPECT_EQ(Money::fromTenThousandths(p.Resultado.ValorTotal).toString(), QStringLiteral("20,00"));
}

TEST_F(CheckoutTest, TheSubscribersInvoiceTakesWhatIsDueOrRefusesAndPostsNothingWhenNothingIsDue)
{
    const int id = mensalista({Placa});
    const int covered = estadia(Placa, 160);
    const TPagamento coberto = prepara(Placa);
    // The stay is fully covered, so nothing is due.
    ASSERT_EQ(coberto.Resultado.ValorTotal, 0);
    // The open fee's total and history are recorded together before the covered exit.
    const QString antes = valor(QStringLiteral("SELECT CONCAT(ValorTotal, '|', Historico) FROM mensalistas_pagamentos")).toString();
    // A covered exit paid with the invoice method closes the stay and issues a receipt, but leaves
    // the fee unchanged and writes no cash entry.
    ASSERT_TRUE(fecha(coberto, QStringLiteral("0"), 8).Gravado);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONCAT(ValorTotal, '|', Historico) FROM mensalistas_pagamentos")).toString(), antes);
    EXPECT_EQ(conta("caixa"), 0);
    // The receipt names the subscriber.
    EXPECT_EQ(linhas(QStringLiteral("SELECT TipoPessoa, CpfCnpj, NomeRazao, EnderecoCEP, EnderecoCidade, EnderecoUF FROM recibos"))[0],
              (QMap<QString, QString>{{"TipoPessoa", "P"}, {"CpfCnpj", "12345678909"}, {"NomeRazao", "MARIA DAS DORES"},
                                      {"EnderecoCEP", "01310100"}, {"EnderecoCidade", "SAO PAULO"}, {"EnderecoUF", "SP"}}));
    Q_UNUSED(covered);

    // A vehicle of the subscriber priced as anyone's (its type has no cover: a deactivated plan
    // rule) posts the charge to the open fee.
    executa(QStringLiteral("UPDATE planos SET Configuracao='{}'"));
    estadia(Placa, 160);
    const TPagamento devido = prepara(Placa);
    ASSERT_EQ(Money::fromTenThousandths(devido.Resultado.ValorTotal).toString(), QStringLiteral("20,00"));
    const TFechamentoPagamento::Resultado r = fecha(devido, QStringLiteral("20,00"), 8);
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    // The 20,00 is added to the open fee, which is expected to read 170 afterwards, and its
    // history gains the same description the cash entry uses.
    EXPECT_EQ(valor(QStringLiteral("SELECT ValorTotal FROM mensalistas_pagamentos")).toString(), QStringLiteral("170"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT Historico FROM mensalistas_pagamentos")).toString().contains(
        QStringLiteral("PGTO ESTAC ABC1234 ")));
    // The only cash entry so far is this one, posted with the invoice method 8.
    EXPECT_EQ(linhas(QStringLiteral("SELECT FormaPgto, Valor FROM caixa"))[0],
              (QMap<QString, QString>{{"FormaPgto", "8"}, {"Valor", "20.00"}}));

    // Without a posting to add to, the invoice refuses before anything is written.
    executa(QStringLiteral("DELETE FROM mensalistas_pagamentos"));
    const int semLancamento = estadia(Placa, 160);
    const TPagamento recusado = prepara(Placa);
    const TFechamentoPagamento::Resultado falha = fecha(recusado, QStringLiteral("20,00"), 8);
    EXPECT_FALSE(falha.Gravado);
    EXPECT_EQ(falha.Titulo, QStringLiteral("DÉBITO NA FATURA"));
    // Unlike a stale stay or voucher, this refusal keeps the user on the page, where another
    // payment method can be chosen.
    EXPECT_FALSE(falha.VoltaAoInicio);
    EXPECT_TRUE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {semLancamento}).isNull());
    // The counts are those left by the two earlier exits: one cash entry from the charged exit,
    // and a receipt from each exit. The refused exit added nothing.
    EXPECT_EQ(conta("caixa"), 1);
    EXPECT_EQ(conta("recibos"), 2);
    Q_UNUSED(id);
}

TEST_F(CheckoutTest, ASubscriberDeactivatedMeanwhileRefusesTheCoveredExit)
{
    const int id = mensalista({Placa});
    estadia(Placa, 160);
    const TPagamento p = prepara(Placa);
    // Checks the stay is covered before the subscriber is deactivated behind the prepared
    // payment's back.
    ASSERT_GT(p.Resultado.MinutosMensalista, 0);
    executa(QStringLiteral("UPDATE mensalistas SET _active='N' WHERE id=?"), {id});
    // "0" would settle only a covered stay; fecha checks the subscriber again and refuses.
    const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("0"));
    EXPECT_FALSE(r.Gravado);
    EXPECT_EQ(r.Titulo, QStringLiteral("MENSALISTA"));
    EXPECT_TRUE(r.VoltaAoInicio);
    EXPECT_EQ(conta("recibos"), 0);
    // Prepared again, the stay is priced as anyone's.
    EXPECT_EQ(Money::fromTenThousandths(prepara(Placa).Resultado.ValorTotal).toString(), QStringLiteral("20,00"));
}

TEST_F(CheckoutTest, APrepaidAgreementIsPaidOnTheStayWithoutClosingIt)
{
    // A stay of 0 minutes: the prepaid price is taken at the entry, before anything is charged by
    // time.
    const int id = estadia(Placa, 0);
    const int convenio = this->convenio("LOJA P", "MINUTOS", 120, "8", 0, "0", true);
    // 10,00 given with method 5 against the agreement's 8,00 leaves 2,00 of change.
    const TFechamentoPagamento::Resultado r = fecha(prePago(id, convenio), QStringLiteral("10,00"), 5);
    ASSERT_TRUE(r.Gravado);
    EXPECT_EQ(r.Troco, Money::fromUnits(2));
    // The stay stays open. The agreement, its price and the amount paid are written on it and
    // marked as paid by the customer, as the prepared stay in the detail-text case was set up by
    // hand.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Saida, Convenio, ConvenioPagoCliente, ValorConvenio, ValorPago FROM movimentos"))[0],
              (QMap<QString, QString>{{"Saida", "NULL"}, {"Convenio", QString::number(convenio)}, {"ConvenioPagoCliente", "Y"},
                                      {"ValorConvenio", "8.00"}, {"ValorPago", "8.00"}}));
    // The cash entry names the agreement id and the plate, and carries the prepaid method and the
    // stay id.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Descricao, Valor, FormaPgto, Convenio, IdMovimento FROM caixa"))[0],
              (QMap<QString, QString>{{"Descricao", QStringLiteral("CONV PRE-PAGO #%1 (ABC1234)").arg(convenio)},
                                      {"Valor", "8.00"}, {"FormaPgto", "5"}, {"Convenio", QString::number(convenio)},
                                      {"IdMovimento", QString::number(id)}}));
    // A prepaid payment also issues a receipt.
    EXPECT_EQ(conta("recibos"), 1);
}

// A stay prepaid at its entry and charged more at its exit keeps both amounts: the stay's
// ValorPago holds all it was paid, its statement and the exit's receipt name what was paid at the
// entry, and the cash book holds each amount once: the price paid at the entry is not charged
// again, even when the agreement stopped being prepaid meanwhile.
TEST_F(CheckoutTest, AnExitAfterAPrepaidEntryKeepsWhatWasPaidAtTheEntry)
{
    const int id = estadia(Placa, 160);
    const int convenio = this->convenio("LOJA P", "MINUTOS", 120, "8", 0, "0", true);
    // Pays the 8,00 at the entry, before preparing the exit.
    ASSERT_TRUE(fecha(prePago(id, convenio), QStringLiteral("8,00")).Gravado);
    // No longer prepaid for stays to come: this one has paid its price all the same.
    executa(QStringLiteral("UPDATE convenios SET PrePago='N' WHERE id=?"), {convenio});

    const TPagamento saida = prepara(Placa);
    // The 160-minute stay would cost 20,00 on the table; the agreement prices it at 8 for 120
    // minutes plus one hour at 5, which is 13,00, and the 8,00 already paid leaves 5,00 due.
    ASSERT_EQ(saida.valorDevido().toString(), QStringLiteral("5,00"));
    const QString pagoNaEntrada = QStringLiteral("Pago na entrada: R$8,00");
    // The exit's detail text names the entry payment on its own CRLF-terminated line.
    EXPECT_TRUE(TDetalhePagamento::Montar(saida).Texto.contains(pagoNaEntrada + QStringLiteral("\r\n")));
    const TFechamentoPagamento::Resultado r = fecha(saida, QStringLiteral("5,00"));
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();

    // The stay's ValorPago adds both payments, 8 + 5 = 13, while ValorConvenio keeps the
    // agreement's price. The LIKE pattern is bound as a parameter with % on both sides.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ValorPago, ValorConvenio, Extrato LIKE ? AS NomeiaEntrada FROM movimentos"),
                     {QLatin1Char('%') + pagoNaEntrada + QLatin1Char('%')})[0],
              (QMap<QString, QString>{{"ValorPago", "13.00"}, {"ValorConvenio", "8.00"}, {"NomeiaEntrada", "1"}}));
    // Two cash entries for the stay, each amount once: the 8,00 from the entry and the 5,00 from
    // the exit.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Valor FROM caixa WHERE IdMovimento=? ORDER BY id"), {id}),
              (QList<QMap<QString, QString>>{{{"Valor", "8.00"}}, {{"Valor", "5.00"}}}));
    // The exit's receipt holds only what was paid at the exit.
    EXPECT_EQ(Money::fromSqlValue(valor(QStringLiteral("SELECT ValorPago FROM recibos WHERE id=?"), {r.IdRecibo})),
              Money::fromUnits(5));
    TRecibo recibo;
    // The receipt is read back through the receipt loader, so that the test checks the printed
    // lines and not only the row.
    ASSERT_TRUE(TReciboLeitura(conexao()).Carrega(r.IdRecibo, recibo));
    const QStringList impresso = recibo.LinhasTexto();
    // Exactly one printed line names the entry payment, and the total line shows the 5,00 paid at
    // the exit.
    EXPECT_EQ(impresso.filter(pagoNaEntrada).size(), 1) << impresso.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(impresso.filter(QStringLiteral("VALOR TOTAL")), QStringList{QStringLiteral("   VALOR TOTAL:  R$ 5,00")});
    // The agreement's audit line is written once, with the price paid at the entry; the exit
    // adds only that the stay paid less than its table (13,00 of 20,00).
    EXPECT_EQ(linhas(QStringLiteral("SELECT Tipo, Referencia, Valor FROM auditoria ORDER BY id")),
              (QList<QMap<QString, QString>>{
                  {{"Tipo", "CONVENIO_APLICADO"}, {"Referencia", QString::number(id)}, {"Valor", "8.00"}},
                  {{"Tipo", "SAIDA_ABAIXO_TARIFA"}, {"Referencia", QString::number(id)}, {"Valor", "7.00"}}}));
}
