/*
 * Tests the closing of payments that take money without a parking stay, driven through
 * `TFechamentoPagamento` by the fixture's `fecha` helper. Payments are built either by hand
 * (`mensalidade`, `venda`) or through `PagamentoMensalOperacoes::Escolher` and `Pagar`. Each test
 * then reads the `mensalistas_pagamentos`, `caixa`, `recibos` and `vouchers` tables to check what
 * was written. Refusals must leave every table untouched. Concurrency is checked by running two
 * closings on separate thread connections.
 */
#include "desk/panels/pagamento_mensal_operacoes.h"
#include "tests/desk/checkout/checkout_fixture.h"

#include <QDate>

#include <thread>

// The closing step of the two payments that take money without a stay: a subscriber's fee and
// a voucher sold or recharged at the desk.
class VendaMensalidadeTest : public ::testing::Test, public CheckoutFixture
{
public:
    // Uses the server's date so expected due dates and payment dates match what the closing code
    // stores with `CURDATE()`.
    QDate hoje() { return valor(QStringLiteral("SELECT CURDATE()")).toDate(); }

    // Builds a fee payment with `Vencimento` set to today and amounts parsed from dot-decimal
    // strings. Every string passed by these tests parses. An `idLancamento` of 0 stands for a
    // first fee with no posting yet.
    TPagamento mensalidade(int idMensalista, int idLancamento, const QString &valorMensal, const QString &acrescimo = "0",
                           const QString &desconto = "0", const QString &multa = "0")
    {
        TPagamento p;
        p.Modos = TPagamento::Mensalidade;
        TPagamentoMensalidade &m = p.Mensal;
        m.IdMensalista = idMensalista;
        m.NomeCliente = QStringLiteral("MARIA DAS DORES");
        m.IdLancamento = idLancamento;
        m.Historico = QStringLiteral("PGTO MENSAL ATE 13/01/27");
        m.Vencimento = hoje();
        m.Valor = *Money::parse(valorMensal);
        m.Acrescimo = *Money::parse(acrescimo);
        m.Desconto = *Money::parse(desconto);
        m.Multa = *Money::parse(multa);
        return p;
    }

    // Builds a voucher sale. An `idVoucher` of 0 means a new voucher; otherwise it is a recharge
    // of that id. The description mixes quotes and a backslash to check it is stored verbatim.
    static TPagamento venda(const QString &codigo, const QString &placa, const QString &valorVenda, int idVoucher = 0)
    {
        TPagamento p;
        p.Modos = TPagamento::VendaVoucher;
        p.Venda.IdVoucher = idVoucher;
        p.Venda.Codigo = codigo;
        p.Venda.Placa = placa;
        p.Venda.Descricao = QStringLiteral("PRESENTE \"DA\" D'ONA \\ ROSA");
        p.Venda.Valor = *Money::parse(valorVenda);
        return p;
    }
};

TEST_F(VendaMensalidadeTest, TheOpenPostingIsPaidOnceWithItsFineAndTheReceiptNamesTheSubscriber)
{
    const int id = mensalista({QStringLiteral("ABC1234")});
    const int lancamento = valor(QStringLiteral("SELECT id FROM mensalistas_pagamentos WHERE IdMensalista=?"), {id}).toInt();
    // Fee 150 with a fine of 12.50: 150 + 12.50 = 162.50 due.
    const TPagamento p = mensalidade(id, lancamento, "150", "0", "0", "12.5");

    EXPECT_EQ(TDetalhePagamento::Montar(p).Titulo, QStringLiteral("MARIA DAS DORES"));
    EXPECT_EQ(TDetalhePagamento::Montar(p).Texto,
              QStringLiteral("PGTO MENSAL ATE 13/01/27\r\nVENCIMENTO: ") + hoje().toString(QStringLiteral("dd/MM/yyyy"))
                  + QStringLiteral("\r\nMULTA: 12,50\r\n"));
    // Money taken now never goes on the subscriber's invoice.
    EXPECT_EQ(fecha(p, QStringLiteral("162,50"), 8).Titulo, QStringLiteral("DÉBITO NA FATURA"));

    // 200.00 paid against 162.50 due gives 37.50 change.
    const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("200,00"), 3);
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    EXPECT_EQ(r.Troco.toString(), QStringLiteral("37,50"));
    // The expected description keeps only "MARIA DAS " of the name, plus a separating space,
    // before the due date.
    const QString descricao = QStringLiteral("PGTO MENSAL %1 MARIA DAS  %2").arg(id).arg(hoje().toString(QStringLiteral("dd/MM/yyyy")));
    // The open posting keeps its `ValorTotal` of 150. The fine shows up only in `ValorPago` and
    // not in `ValorAcrescimo`.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ValorTotal, ValorPago, ValorAcrescimo, ValorDesconto, DataPagamento=CURDATE() AS Hoje "
                                    "FROM mensalistas_pagamentos")),
              (QList<QMap<QString, QString>>{{{"ValorTotal", "150.00"}, {"ValorPago", "162.50"}, {"ValorAcrescimo", "0.00"},
                                              {"ValorDesconto", "0.00"}, {"Hoje", "1"}}}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Descricao, Valor, Tipo, FormaPgto, IdMovimento FROM caixa")),
              (QList<QMap<QString, QString>>{{{"Descricao", descricao}, {"Valor", "162.50"}, {"Tipo", "2"},
                                              {"FormaPgto", "3"}, {"IdMovimento", "0"}}}));
    // The receipt carries the subscriber's registry data from the fixture and no vehicle plate.
    EXPECT_EQ(linhas(QStringLiteral("SELECT id, Descricao, ValorPago, NomeRazao, CpfCnpj, EnderecoCEP, EnderecoUF, VeiculoPlaca FROM recibos")),
              (QList<QMap<QString, QString>>{{{"id", QString::number(r.IdRecibo)}, {"Descricao", descricao},
                                              {"ValorPago", "162.50"}, {"NomeRazao", "MARIA DAS DORES"},
                                              {"CpfCnpj", "12345678909"}, {"EnderecoCEP", "01310100"},
                                              {"EnderecoUF", "SP"}, {"VeiculoPlaca", "NULL"}}}));

    // The same fee closed again (another desk that showed it too) is refused, nothing written.
    const TFechamentoPagamento::Resultado segunda = fecha(p, QStringLiteral("162,50"));
    EXPECT_FALSE(segunda.Gravado);
    EXPECT_EQ(segunda.Titulo, QStringLiteral("MENSALIDADE"));
    // A refused fee sends the desk back to its start rather than leaving it on the payment screen.
    EXPECT_TRUE(segunda.VoltaAoInicio);
    EXPECT_EQ(conta("caixa"), 1);
    EXPECT_EQ(conta("recibos"), 1);
}

TEST_F(VendaMensalidadeTest, APostingRaisedElsewhereSinceThePageReadItIsNotPaidWithTheOldValue)
{
    const int id = mensalista({QStringLiteral("ABC1234")});
    const int lancamento = valor(QStringLiteral("SELECT id FROM mensalistas_pagamentos WHERE IdMensalista=?"), {id}).toInt();
    const TPagamento p = mensalidade(id, lancamento, "150");
    // An exit charged to the invoice meanwhile.
    executa(QStringLiteral("UPDATE mensalistas_pagamentos SET ValorTotal=ValorTotal+20 WHERE id=?"), {lancamento});
    EXPECT_EQ(fecha(p, QStringLiteral("150,00")).Titulo, QStringLiteral("MENSALIDADE"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas_pagamentos WHERE DataPagamento IS NULL")).toInt(), 1);
    EXPECT_EQ(conta("caixa"), 0);
}

// A posting stored without a history (the register adds postings with an empty one) is paid as it
// stands: the history of an open posting cannot be typed at the fee page, so it is not asked for.
TEST_F(VendaMensalidadeTest, AnOpenPostingWithoutAHistoryIsPaidAtTheFeePage)
{
    const struct
    {
        const char *placa;
        const char *historico;
    } casos[] = {{"ABC1234", ""}, {"DEF5678", " \r\n "}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.placa);
        const int id = mensalista({QLatin1String(c.placa)}, 1, false);
        const int lancamento = executa(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, "
                                                      "DataVencimento, ValorTotal) VALUES (?, ?, CURDATE(), 150)"),
                                       {id, QLatin1String(c.historico)});
        const PagamentoMensalOperacoes pagina(conexao());
        TPagamentoMensalidade m;
        // `Escolher` returns a refusal when it cannot pick a fee. An empty result means `m` now
        // holds the open posting.
        ASSERT_FALSE(pagina.Escolher(id, m).has_value());
        ASSERT_EQ(m.IdLancamento, lancamento);
        TPagamento p;
        // The history passed is the one `Escolher` loaded, so a blank history must not be rejected
        // here.
        const auto recusa = pagina.Pagar(m, m.Historico, QString(), p);
        ASSERT_FALSE(recusa.has_value()) << recusa->Texto.toStdString();
        const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("150,00"));
        ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT DataPagamento=CURDATE() AND ValorPago=150 FROM mensalistas_pagamentos WHERE id=?"),
                        {lancamento}).toInt(),
                  1);
    }
}

// New fees keep the day of the first posting wherever the month has it, as the billing counts
// them: after a first fee due on 31/01 come 29/02 (a leap year), 31/03, 30/04 and 31/05, each
// chosen and paid at the fee page in turn, each history naming the next one.
TEST_F(VendaMensalidadeTest, NewFeesKeepTheDayOfTheFirstPostingAtTheEndsOfTheMonths)
{
    const int id = mensalista({QStringLiteral("ABC1234")}, 1, false);
    // A first posting due on 31/01, already paid, whose history already names the next due date.
    // There is no open posting, so each round must create the next fee itself.
    executa(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal, "
                           "DataPagamento, ValorPago) VALUES (?, 'PGTO MENSAL ATE 29/02/2028', '2028-01-31', 150, "
                           "'2028-01-31', 150)"),
            {id});
    const PagamentoMensalOperacoes pagina(conexao());
    // Day 31 is clamped to 29/02 and 30/04 but comes back on 31/03 and 31/05. This shows the day
    // comes from the first posting and not from the previous due date. The last date is only
    // checked as the history of the fourth round.
    const QList<QDate> vencimentos{QDate(2028, 2, 29), QDate(2028, 3, 31), QDate(2028, 4, 30), QDate(2028, 5, 31),
                                   QDate(2028, 6, 30)};
    for (qsizetype i = 0; i + 1 < vencimentos.size(); ++i) {
        SCOPED_TRACE(vencimentos[i].toString(Qt::ISODate).toStdString());
        TPagamentoMensalidade m;
        ASSERT_FALSE(pagina.Escolher(id, m).has_value());
        // An id of 0 means a new fee to be created on payment, not an existing open posting.
        EXPECT_EQ(m.IdLancamento, 0);
        EXPECT_EQ(m.Vencimento, vencimentos[i]);
        EXPECT_EQ(m.Historico, QStringLiteral("PGTO MENSAL ATE ") + vencimentos[i + 1].toString(QStringLiteral("dd/MM/yyyy")));
        TPagamento p;
        ASSERT_FALSE(pagina.Pagar(m, m.Historico, QString(), p).has_value());
        // Pays exactly the amount due, so this round's posting is closed before the next
        // `Escolher` looks for the following month.
        const TFechamentoPagamento::Resultado r = fecha(p, p.valorDevido().toString());
        ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    }
}

TEST_F(VendaMensalidadeTest, AFirstFeeWithSurchargeAndDiscountCreatesItsPaidPostingOnce)
{
    const int id = mensalista({QStringLiteral("ABC1234")}, 1, false);
    // First fee with no posting: 150 + 15 surcharge - 7.50 discount = 157.50.
    const TPagamento p = mensalidade(id, 0, "150", "15", "7.5");
    EXPECT_EQ(TDetalhePagamento::Montar(p).Texto,
              QStringLiteral("PGTO MENSAL ATE 13/01/27\r\nVENCIMENTO: ") + hoje().toString(QStringLiteral("dd/MM/yyyy"))
                  + QStringLiteral("\r\nDESCONTO: 7,50\r\nACRESCIMO: 15,00\r\n"));
    const TFechamentoPagamento::Resultado r = fecha(p, QStringLiteral("157,50"));
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    // Unlike an open posting, the new posting's `ValorTotal` includes surcharge and discount, and
    // it is created already paid today.
    EXPECT_EQ(linhas(QStringLiteral("SELECT IdMensalista, Historico, DataVencimento=CURDATE() AS VenceHoje, ValorTotal, ValorPago, "
                                    "ValorAcrescimo, ValorDesconto, DataPagamento=CURDATE() AS PagoHoje FROM mensalistas_pagamentos")),
              (QList<QMap<QString, QString>>{{{"IdMensalista", QString::number(id)},
                                              {"Historico", "PGTO MENSAL ATE 13/01/27"},
                                              {"VenceHoje", "1"},
                                              {"ValorTotal", "157.50"},
                                              {"ValorPago", "157.50"},
                                              {"ValorAcrescimo", "15.00"},
                                              {"ValorDesconto", "7.50"},
                                              {"PagoHoje", "1"}}}));
    EXPECT_EQ(valor(QStringLiteral("SELECT Tipo FROM caixa")).toInt(), 2);

    // A second desk that prepared the same first fee finds the posting made: no second one.
    EXPECT_EQ(fecha(p, QStringLiteral("157,50")).Titulo, QStringLiteral("MENSALIDADE"));
    EXPECT_EQ(conta("mensalistas_pagamentos"), 1);
    EXPECT_EQ(conta("caixa"), 1);

    // A subscriber deactivated since the page chose him.
    const int outro = mensalista({QStringLiteral("DEF5678")}, 1, false);
    executa(QStringLiteral("UPDATE mensalistas SET _active='N' WHERE id=?"), {outro});
    // Refused under the title "MENSALISTA", with no posting created for the inactive subscriber.
    EXPECT_EQ(fecha(mensalidade(outro, 0, "150"), QStringLiteral("150")).Titulo, QStringLiteral("MENSALISTA"));
    EXPECT_EQ(conta("mensalistas_pagamentos"), 1);
}

TEST_F(VendaMensalidadeTest, ANewVoucherAndARechargeWriteTheirRowsAndCashEntriesOfTypeSix)
{
    // A lowercase plate with a hyphen, which should be stored as "ABC1234".
    const TPagamento nova = venda(QStringLiteral("AB12CD"), QStringLiteral("abc-1234"), "25");
    EXPECT_EQ(TDetalhePagamento::Montar(nova).Titulo, QStringLiteral("VOUCHER AB12CD"));
    EXPECT_EQ(TDetalhePagamento::Montar(nova).Texto,
              QStringLiteral("VENDA DE CREDITO\r\nVoucher: AB12CD\r\nPlaca: abc-1234\r\n"));
    // 30.00 paid for 25 gives 5.00 change, with form 4.
    const TFechamentoPagamento::Resultado r = fecha(nova, QStringLiteral("30,00"), 4);
    ASSERT_TRUE(r.Gravado) << r.Texto.toStdString();
    EXPECT_EQ(r.Troco.toString(), QStringLiteral("5,00"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Codigo, Placa, Descricao, SaldoAtual, ValorTotal FROM vouchers")),
              (QList<QMap<QString, QString>>{{{"Codigo", "AB12CD"}, {"Placa", "ABC1234"},
                                              {"Descricao", "PRESENTE \"DA\" D'ONA \\ ROSA"},
                                              {"SaldoAtual", "25.00"}, {"ValorTotal", "25.00"}}}));
    const int id = valor(QStringLiteral("SELECT id FROM vouchers")).toInt();
    // The result reports the new voucher's id so the caller can refer to it.
    EXPECT_EQ(r.IdVoucherVendido, id);

    // A recharge adds to the balance and keeps the total sold.
    const TPagamento recarga = venda(QStringLiteral("AB12CD"), QStringLiteral("ABC1234"), "10.5", id);
    // Recharge of 10.50: balance 25 + 10.50 = 35.50, while `ValorTotal` keeps the amount of the
    // first sale.
    ASSERT_TRUE(fecha(recarga, QStringLiteral("10,50")).Gravado);
    EXPECT_EQ(linhas(QStringLiteral("SELECT SaldoAtual, ValorTotal FROM vouchers")),
              (QList<QMap<QString, QString>>{{{"SaldoAtual", "35.50"}, {"ValorTotal", "25.00"}}}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Descricao, Valor, Tipo, FormaPgto FROM caixa ORDER BY id")),
              (QList<QMap<QString, QString>>{
                  {{"Descricao", "VENDA VOUCHER AB12CD"}, {"Valor", "25.00"}, {"Tipo", "6"}, {"FormaPgto", "4"}},
                  {{"Descricao", "VENDA VOUCHER AB12CD"}, {"Valor", "10.50"}, {"Tipo", "6"}, {"FormaPgto", "1"}}}));
    // Each sale, new or recharge, gets its own receipt with the same description.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM recibos WHERE Descricao='VENDA VOUCHER AB12CD'")).toInt(), 2);

    // A voucher of value 0 is made without a cash entry; a plate too short to be one is not kept.
    ASSERT_TRUE(fecha(venda(QStringLiteral("ZZ99ZZ"), QStringLiteral("ABC12"), "0"), QStringLiteral("0")).Gravado);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONCAT(Placa, '|', SaldoAtual) FROM vouchers WHERE Codigo='ZZ99ZZ'")).toString(),
              QStringLiteral("|0.00"));
    EXPECT_EQ(conta("caixa"), 2);

    // A register's voucher bound to a short plate takes credit too.
    const int curta = voucher(QStringLiteral("AB34EF"), QStringLiteral("AB12"), QStringLiteral("1"));
    // Here the voucher already has the four-character plate "AB12" and the sale names the same
    // plate, so the recharge is accepted: balance 1 + 2 = 3.
    ASSERT_TRUE(fecha(venda(QStringLiteral("AB34EF"), QStringLiteral("AB12"), "2", curta), QStringLiteral("2")).Gravado);
    EXPECT_EQ(valor(QStringLiteral("SELECT SaldoAtual FROM vouchers WHERE id=?"), {curta}).toString(), QStringLiteral("3"));
}

TEST_F(VendaMensalidadeTest, ASaleThatNoLongerHoldsIsRefusedAndWritesNothing)
{
    const int id = voucher(QStringLiteral("AB12CD"), QStringLiteral("ABC1234"), QStringLiteral("20"));
    struct Caso
    {
        const char *nome;
        TPagamento pagamento;
        QString texto;
    };
    // Each case is refused with its own message. A recharge whose plate differs and one whose id
    // no longer exists give the same message.
    const Caso casos[] = {
        {"a code already sold", venda(QStringLiteral("AB12CD"), QString(), "10"), QStringLiteral("O CÓDIGO informado já está em uso.")},
        {"a plate bound to another voucher", venda(QStringLiteral("XY34ZW"), QStringLiteral("ABC1234"), "10"),
         QStringLiteral("A PLACA informada já está associada a outro voucher.")},
        {"a recharge whose plate changed", venda(QStringLiteral("AB12CD"), QStringLiteral("DEF5678"), "10", id),
         QStringLiteral("O sistema encontrou uma INCONSISTÊNCIA no código ou na placa do voucher.")},
        {"a recharge of a deleted voucher", venda(QStringLiteral("AB12CD"), QStringLiteral("ABC1234"), "10", id + 99),
         QStringLiteral("O sistema encontrou uma INCONSISTÊNCIA no código ou na placa do voucher.")},
        {"a code of five", venda(QStringLiteral("AB12C"), QString(), "10"), QStringLiteral("O CÓDIGO do voucher deve conter 6 CARACTERES.")},
        {"a negative value", venda(QStringLiteral("QW12ER"), QString(), "-5"), QStringLiteral("O valor a pagar é inválido.")},
    };
    for (const Caso &caso : casos) {
        const TFechamentoPagamento::Resultado r = fecha(caso.pagamento, QStringLiteral("10,00"));
        EXPECT_FALSE(r.Gravado) << caso.nome;
        EXPECT_EQ(r.Texto, caso.texto) << caso.nome;
    }
    // After all six refusals the seeded voucher is unchanged, and no cash entries or receipts
    // exist.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Codigo, SaldoAtual FROM vouchers")),
              (QList<QMap<QString, QString>>{{{"Codigo", "AB12CD"}, {"SaldoAtual", "20.00"}}}));
    EXPECT_EQ(conta("caixa"), 0);
    EXPECT_EQ(conta("recibos"), 0);
}

TEST_F(VendaMensalidadeTest, TwoDesksSellingOneCodeAtOnceMakeOneVoucher)
{
    // Twenty rounds make a lost race likely to show. Each round uses a fresh six-character code,
    // "CD00XY" to "CD19XY", so rounds do not see each other's vouchers.
    for (int rodada = 0; rodada < 20; ++rodada) {
        const QString codigo = QStringLiteral("CD%1XY").arg(rodada, 2, 10, QLatin1Char('0'));
        const TPagamento p = venda(codigo, QString(), "5");
        bool gravado[2] = {false, false};
        std::thread guiches[2];
        for (int g = 0; g < 2; ++g) {
            // Each thread opens its own named connection, because a Qt SQL connection must be used
            // only from the thread that created it.
            guiches[g] = std::thread([&, g] {
                const QString nome = QStringLiteral("guiche_%1").arg(g);
                {
                    QSqlDatabase c = db.threadConnection(nome);
                    TFechamentoPagamento::Entrada e;
                    e.ValorInformado = QStringLiteral("5");
                    e.IdUsuario = idUsuario;
                    gravado[g] = TFechamentoPagamento(c).Fechar(p, e).Gravado;
                }
                QSqlDatabase::removeDatabase(nome);
            });
        }
        for (std::thread &t : guiches)
            t.join();
        // Exactly one desk must succeed: not both, and not neither.
        EXPECT_NE(gravado[0], gravado[1]) << codigo.toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM vouchers WHERE Codigo=?"), {codigo}).toInt(), 1);
    }
    // One cash entry per round, from the single desk that won.
    EXPECT_EQ(conta("caixa"), 20);
}
