/*
 * Tests vehicle entry: how a typed plate is stored and accepted, how ticket numbers are drawn from
 * the settings counter while skipping numbers held by stays still inside, which entries are
 * refused without writing anything, the defaults and subscriber or note alerts that preparar
 * gathers, cancellation with its cash and audit lines, and desks entering at once. EntradaTest
 * runs over EntradaFixture, whose settings row and car and motorcycle types every test starts
 * from. Most checks drive EntradaVeiculo::gravar through entra and then read movimentos,
 * configuracoes, caixa or auditoria directly.
 */
#include "common/tv_exception.h"
#include "common/valores_digitados.h"
#include "desk/entry/alerta_entrada.h"
#include "desk/entry/cancelamento_movimento.h"
#include "desk/entry/entrada_veiculo.h"
#include "tests/desk/entry/entrada_fixture.h"

#include <QSqlDatabase>
#include <QThread>

#include <atomic>
#include <barrier>
#include <thread>

namespace {

// Joins gtest's Test with the fixture; the fixture's constructor seeds the settings row and the
// two vehicle types.
class EntradaTest : public ::testing::Test, public EntradaFixture
{
};

} // namespace

TEST(EntradaVeiculo, PlatesKeepLettersAndDigitsAndTakeMoreThanFourCharacters)
{
    // Typed and stored pairs: letters are upper-cased, separators and quotes dropped, accents
    // folded ("ção" becomes "CAO") and the result cut to eight characters ("ABCDEFGHIJ" to
    // "ABCDEFGH").
    const std::pair<const char *, const char *> placas[] = {
        {"abc-1234", "ABC1234"}, {" ABC 1D23 ", "ABC1D23"}, {"ção1234", "CAO1234"}, {"AB\"C'1\\", "ABC1"},
        {"ABCDEFGHIJ", "ABCDEFGH"},
    };
    for (const auto &[digitada, gravada] : placas)
        EXPECT_EQ(ValoresDigitados::placaGravada(QString::fromUtf8(digitada)), QString::fromUtf8(gravada)) << digitada;
    // Four characters are refused and five accepted.
    EXPECT_FALSE(EntradaVeiculo::placaAceita("ABC1"));
    EXPECT_TRUE(EntradaVeiculo::placaAceita("ABC12"));
}

TEST_F(EntradaTest, AnEntryNumbersTheStayAndStoresWhatWasTypedBound)
{
    // The counter holds the last number drawn: 41 here makes the new ticket 42, and the counter is
    // advanced to 42.
    db.exec("UPDATE configuracoes SET NumeroCupom=41");
    // Quotes and a backslash check that the description is bound as a value; the 40 extra
    // characters check that it is cut to 50.
    const QString descricao = QStringLiteral("GOL \"BOLA\" O'BRIEN \\ AZUL") + QString(40, 'X');
    const TResultadoEntrada r = entra("abc-1234", carro, descricao);
    ASSERT_EQ(r.situacao, TResultadoEntrada::Gravada);
    EXPECT_EQ(r.NumeroCupom, 42);
    EXPECT_EQ(r.DescricaoTipo, "CARRO");
    EXPECT_EQ(valor("SELECT NumeroCupom FROM configuracoes").toInt(), 42);
    QSqlQuery q(conexao());
    // The difference of at most two seconds shows the entry is stamped with the server's current
    // time; Saida stays NULL for a stay inside.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NumeroCupom, Placa, Descricao, TipoVeiculo, Entrada, Saida, "
                                      "TIMESTAMPDIFF(SECOND, Entrada, NOW()) FROM movimentos WHERE id=%1").arg(r.IdMovimento)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 42);
    EXPECT_EQ(q.value(1).toString(), "ABC1234");
    EXPECT_EQ(q.value(2).toString(), descricao.left(50));
    EXPECT_EQ(q.value(3).toInt(), carro);
    EXPECT_EQ(q.value(4).toDateTime(), r.Entrada);
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_LE(q.value(6).toInt(), 2);
}

TEST_F(EntradaTest, RefusedEntriesWriteNothing)
{
    // The counter starts at 7 so the later check can prove refusals never advance it.
    db.exec("UPDATE configuracoes SET NumeroCupom=7, DescricaoOpcional='N'");
    // Both an inactive type and a type of Aplicacao 'C' are refused as TipoInativo.
    const int inativo = executa("INSERT INTO tipos_veiculos (Descricao, _active) VALUES ('VAN', 'N')");
    const int convenio = executa("INSERT INTO tipos_veiculos (Descricao, Aplicacao) VALUES ('TABELA CONVENIO', 'C')");
    struct Caso
    {
        QString placa;
        int tipo;
        QString descricao;
        bool opcional;
        TResultadoEntrada::Situacao situacao;
    };
    // "A-B C1" reduces to ABC1, four characters, so it is refused like "ABC1"; only the last two
    // cases get past the plate check.
    const Caso casos[] = {
        {"ABC1", carro, "GOL", true, TResultadoEntrada::PlacaInvalida},
        {"A-B C1", carro, "GOL", true, TResultadoEntrada::PlacaInvalida},
        {"ABC12", 0, "GOL", true, TResultadoEntrada::FaltaTipo},
        {"ABC12", carro, "   ", false, TResultadoEntrada::FaltaDescricao},
        {"ABC12", inativo, "GOL", true, TResultadoEntrada::TipoInativo},
        {"ABC12", convenio, "GOL", true, TResultadoEntrada::TipoInativo},
    };
    for (const Caso &c : casos) {
        TDadosEntrada d{c.placa, c.tipo, c.descricao, c.opcional};
        const TResultadoEntrada r = EntradaVeiculo(conexao()).gravar(d);
        EXPECT_EQ(r.situacao, c.situacao) << c.placa.toStdString() << " " << c.tipo;
        EXPECT_FALSE(EntradaVeiculo::titulo(r.situacao).isEmpty());
        EXPECT_FALSE(EntradaVeiculo::texto(r.situacao).isEmpty());
    }
    // No stay written and the counter still at 7: refusals leave both untouched.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM movimentos").toInt(), 0);
    EXPECT_EQ(valor("SELECT NumeroCupom FROM configuracoes").toInt(), 7);
    EXPECT_EQ(EntradaVeiculo::texto(TResultadoEntrada::FaltaTipo), "Você deve escolher qual o TIPO DE VEÍCULO.");

    // An empty description passes while the settings leave it optional.
    EXPECT_EQ(entra("ABC12", carro, "").situacao, TResultadoEntrada::Gravada);
}

TEST_F(EntradaTest, TicketNumbersWrapAfter9998AndSkipNumbersOfVehiclesInside)
{
    // Numbers 9998, 1 and 3 are held by stays still inside; 2 belongs to a stay that left, so it
    // may be drawn again.
    db.exec("INSERT INTO movimentos (NumeroCupom, Placa) VALUES (9998, 'DENTRO1'), (1, 'DENTRO2'), (3, 'DENTRO3')");
    db.exec("INSERT INTO movimentos (NumeroCupom, Placa, Saida) VALUES (2, 'SAIU1', NOW())");
    struct Caso
    {
        const char *configuracao; // NumeroCupom before the entry
        int numero;
    };
    // From 9997 the next is 9998, held, so it wraps to 1, also held, and lands on 2; NULL or 12000
    // restart from the beginning and also reach 2.
    const Caso casos[] = {
        {"9997", 2},  // 9998 and 1 are inside; 2 left
        {"9998", 2},  // after 9998 comes 1, which is inside
        {"NULL", 2},  // no number yet: from the start
        {"12000", 2}, // outside the range: from the start
        {"40", 41},
    };
    int i = 0;
    for (const Caso &c : casos) {
        db.exec(QStringLiteral("UPDATE configuracoes SET NumeroCupom=%1").arg(c.configuracao));
        const TResultadoEntrada r = entra(QStringLiteral("NOVO%1").arg(++i), carro);
        ASSERT_EQ(r.situacao, TResultadoEntrada::Gravada);
        EXPECT_EQ(r.NumeroCupom, c.numero) << c.configuracao;
        EXPECT_EQ(valor("SELECT NumeroCupom FROM configuracoes").toInt(), c.numero);
        // The new stay is removed so every case sees the same stays inside.
        db.exec(QStringLiteral("DELETE FROM movimentos WHERE id=%1").arg(r.IdMovimento));
    }
}

TEST_F(EntradaTest, WithEveryNumberInsideTheEntryStopsWithAMessage)
{
    // Uses the server's sequence table to hold every number from 1 to 9998 with a stay inside.
    db.exec("INSERT INTO movimentos (NumeroCupom, Placa) SELECT seq, CONCAT('P', seq) FROM seq_1_to_9998");
    db.exec("UPDATE configuracoes SET NumeroCupom=500");
    const TResultadoEntrada r = entra("ABC1234", carro);
    // Nothing is free: no stay is written and the counter keeps 500.
    EXPECT_EQ(r.situacao, TResultadoEntrada::NumeracaoEsgotada);
    EXPECT_EQ(EntradaVeiculo::titulo(r.situacao), "NUMERAÇÃO ESGOTADA");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM movimentos").toInt(), 9998);
    EXPECT_EQ(valor("SELECT NumeroCupom FROM configuracoes").toInt(), 500);

    // Freeing 123 makes it the number drawn from 500, since every other number is still held.
    db.exec("UPDATE movimentos SET Saida=NOW() WHERE NumeroCupom=123");
    EXPECT_EQ(entra("ABC1234", carro).NumeroCupom, 123);
}

TEST_F(EntradaTest, ASecondEntryOfAnOpenPlateGoesToTheExit)
{
    const TResultadoEntrada primeira = entra("ABC1234", carro);
    ASSERT_EQ(primeira.situacao, TResultadoEntrada::Gravada);
    EntradaVeiculo entrada(conexao());
    // preparar reports the open stay of the plate before any second entry is tried.
    EXPECT_EQ(entrada.preparar("ABC1234").IdMovimentoAberto, primeira.IdMovimento);
    // Lowercase plate and a different type still match the open stay: the result is EmAberto with
    // its id, and no second row is written.
    const TResultadoEntrada segunda = entra("abc1234", moto);
    EXPECT_EQ(segunda.situacao, TResultadoEntrada::EmAberto);
    EXPECT_EQ(segunda.IdMovimento, primeira.IdMovimento);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM movimentos").toInt(), 1);
    // A plate is matched whole: a LIKE wildcard typed never reaches the server as one.
    EXPECT_EQ(entrada.movimentoAberto("ABC%"), 0);
    EXPECT_EQ(entrada.movimentoAberto("ABC12_4"), 0);
}

TEST_F(EntradaTest, DefaultsComeFromTheSubscribersVehicleElseFromThePlatesLastStay)
{
    // Two closed stays of ABC1234, of 60 and 120 minutes; the later one, a motorcycle 'CG 160',
    // supplies the defaults.
    db.exec(QStringLiteral("INSERT INTO movimentos (Placa, TipoVeiculo, Descricao, Entrada, Saida) VALUES "
                           "('ABC1234', %1, 'GOL VERDE', '2024-01-01 08:00', '2024-01-01 09:00'), "
                           "('ABC1234', %2, 'CG 160', '2024-02-01 08:00', '2024-02-01 10:00'), "
                           "('XYZ9876', %1, 'OUTRO', '2024-03-01 08:00', '2024-03-01 09:00')")
                .arg(carro)
                .arg(moto));
    EntradaVeiculo entrada(conexao());
    TPreparacaoEntrada p = entrada.preparar("ABC1234");
    EXPECT_EQ(p.IdMovimentoAberto, 0);
    EXPECT_EQ(p.Mensalista.Id, 0);
    EXPECT_EQ(p.IdTipoPadrao, moto);
    EXPECT_EQ(p.DescricaoPadrao, "CG 160");
    // The average of 60 and 120 minutes is 90; a plate never seen gives 0.
    EXPECT_EQ(entrada.tempoMedio("ABC1234"), 90);
    EXPECT_EQ(entrada.tempoMedio("NUNCA1"), 0);

    p = entrada.preparar("NUNCA1");
    EXPECT_EQ(p.IdTipoPadrao, 0);
    EXPECT_TRUE(p.DescricaoPadrao.isEmpty());

    // The subscriber's vehicle is a motorcycle like the last stay, so only the description, 'CIVIC
    // PRETO' rather than 'CG 160', shows which source won.
    mensalista("ABC1234", 1, sempre(), "CIVIC PRETO");
    p = entrada.preparar("ABC1234");
    EXPECT_GT(p.Mensalista.Id, 0);
    EXPECT_EQ(p.IdTipoPadrao, moto);
    EXPECT_EQ(p.DescricaoPadrao, "CIVIC PRETO");
}

TEST_F(EntradaTest, ASubscriberIsEnteredInEverySituationAndOnlyTheAlertDiffers)
{
    // A fee paid and not yet due keeps this subscriber current.
    const int emDia = mensalista("MEN0001", 1, sempre());
    executa("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal, ValorPago, "
            "DataPagamento) VALUES (?, 'M', CURDATE() + INTERVAL 20 DAY, 150, 150, CURDATE())", {emDia});
    // A plan of one spot whose second vehicle MEN0022 is already inside leaves no spot for
    // MEN0001's sibling MEN0002.
    const int lotado = mensalista("MEN0002", 1, sempre());
    executa("INSERT INTO mensalistas_veiculos (Placa, IdMensalista, IdTipoVeiculo) VALUES ('MEN0022', ?, 1)", {lotado});
    executa("INSERT INTO movimentos (NumeroCupom, Placa) VALUES (70, 'MEN0022')");
    // A rule with no windows never covers the current time.
    mensalista("MEN0003", 1, nunca());
    // A fee overdue by 10 days and unpaid makes this subscriber a debtor.
    const int devedor = mensalista("MEN0004", 1, sempre());
    executa("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal, ValorPago) "
            "VALUES (?, 'M', CURDATE() - INTERVAL 10 DAY, 150, 0)", {devedor});

    struct Caso
    {
        const char *placa;
        TPreparacaoEntrada::AlertaMensalista situacao;
        const char *cabecalho;
        const char *cor;
    };
    const Caso casos[] = {
        {"MEN0001", TPreparacaoEntrada::EntradaMensalista, "ENTRADA DE MENSALISTA", "#638A47"},
        {"MEN0002", TPreparacaoEntrada::SemVaga, "MENSALISTA SEM VAGA DISPONÍVEL", "#F2C504"},
        {"MEN0003", TPreparacaoEntrada::ForaDoHorario, "MENSALISTA FORA DO HORÁRIO", "#F2C504"},
        {"MEN0004", TPreparacaoEntrada::Inadimplente, "MENSALISTA INADIMPLENTE", "#E00014"},
    };
    EntradaVeiculo entrada(conexao());
    for (const Caso &c : casos) {
        const TPreparacaoEntrada p = entrada.preparar(c.placa);
        EXPECT_EQ(p.Situacao, c.situacao) << c.placa;
        const QString html = AlertaEntrada::mensalista(p);
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.cabecalho))) << html.toStdString();
        EXPECT_TRUE(html.contains(c.cor)) << c.placa;
        EXPECT_TRUE(html.contains("MARIA SOUZA"));
        EXPECT_TRUE(html.contains("href=\"tv:close\""));
        // Spot details appear only in the no-spot alert, and the debt total only for a debtor, who
        // is also the only one whose arrears are printed.
        EXPECT_EQ(html.contains("Vagas"), c.situacao == TPreparacaoEntrada::SemVaga) << c.placa;
        EXPECT_EQ(html.contains("Total devedor"), c.situacao == TPreparacaoEntrada::Inadimplente) << c.placa;
        EXPECT_EQ(p.ImprimirInadimplencia, c.situacao == TPreparacaoEntrada::Inadimplente) << c.placa;
        // Whatever the alert, the entry itself is recorded.
        EXPECT_EQ(entra(c.placa, moto).situacao, TResultadoEntrada::Gravada) << c.placa;
    }
    // MEN0022 was inserted with an open stay, so preparar reports it.
    const TPreparacaoEntrada lotadoPreparado = entrada.preparar("MEN0022");
    EXPECT_GT(lotadoPreparado.IdMovimentoAberto, 0);
    // A plate with no subscriber yields no alert at all.
    EXPECT_TRUE(AlertaEntrada::mensalista(entrada.preparar("SEMDONO1")).isEmpty());
}

TEST_F(EntradaTest, PlateNotesBlockOrAreKeptForTheTicket)
{
    // The first note blocks entry and carries angle brackets to check HTML escaping; the second is
    // only printed on the ticket.
    executa("INSERT INTO anotacoes (Placa, Mensagem, ImpedirEntrada, ImprimirNoCupom) VALUES "
            "('BLQ1234', 'DEVE <MULTA>', 'Y', 'N'), ('IMP1234', 'CLIENTE VIP', 'N', 'Y')");
    // An inactive note is ignored even though it would block.
    executa("INSERT INTO anotacoes (Placa, Mensagem, ImpedirEntrada, _active) VALUES ('OLD1234', 'APAGADA', 'Y', 'N')");
    EntradaVeiculo entrada(conexao());
    TPreparacaoEntrada p = entrada.preparar("BLQ1234");
    EXPECT_TRUE(p.TemAnotacao);
    EXPECT_TRUE(p.ImpedirEntrada);
    QString html = AlertaEntrada::anotacao(p);
    EXPECT_TRUE(html.contains("IMPEDIDO DE ENTRAR"));
    EXPECT_TRUE(html.contains("#E00014"));
    EXPECT_TRUE(html.contains("DEVE &lt;MULTA&gt;"));

    p = entrada.preparar("IMP1234");
    EXPECT_FALSE(p.ImpedirEntrada);
    EXPECT_TRUE(p.ImprimirAnotacao);
    EXPECT_EQ(p.Anotacao, "CLIENTE VIP");
    html = AlertaEntrada::anotacao(p);
    EXPECT_TRUE(html.contains(QStringLiteral("ANOTAÇÃO")));
    EXPECT_TRUE(html.contains("#638A47"));

    EXPECT_FALSE(entrada.preparar("OLD1234").TemAnotacao);
}

TEST_F(EntradaTest, CancellationClosesTheChosenStayWithItsCashEntryOnlyOnce)
{
    const TResultadoEntrada r = entra("ABC1234", carro);
    const TResultadoEntrada outro = entra("XYZ9876", carro);
    CancelamentoMovimento cancelamento(conexao());
    // The arguments after the stay id are the user's id and name, which reappear in the statement
    // text and the cash entry.
    ASSERT_TRUE(cancelamento.cancelar(r.IdMovimento, 3, "ANA"));

    QSqlQuery q(conexao());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Saida IS NOT NULL, Extrato, TIMESTAMPDIFF(SECOND, Saida, NOW()) "
                                      "FROM movimentos WHERE id=%1").arg(r.IdMovimento)));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toBool());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("MOVIMENTO CANCELADO\r\nUSUÁRIO: 3 - ANA"));
    EXPECT_LE(q.value(2).toInt(), 2);
    // Exactly one cash row is expected, of value 0, tied to the stay and to no agreement.
    ASSERT_TRUE(q.exec("SELECT Descricao, Valor, IdUsuario, Tipo, FormaPgto, IdMovimento, Convenio, "
                       "TIMESTAMPDIFF(SECOND, DataHora, NOW()) FROM caixa"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "CANCEL MOV ABC1234");
    EXPECT_EQ(q.value(1).toDouble(), 0.0);
    EXPECT_EQ(q.value(2).toInt(), 3);
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toInt(), 9);
    EXPECT_EQ(q.value(5).toInt(), r.IdMovimento);
    EXPECT_EQ(q.value(6).toInt(), 0);
    EXPECT_LE(q.value(7).toInt(), 2);
    EXPECT_FALSE(q.next());
    // The other open stay is not touched.
    EXPECT_EQ(valor(QStringLiteral("SELECT Saida IS NULL FROM movimentos WHERE id=%1").arg(outro.IdMovimento)).toInt(), 1);

    // Closed meanwhile (here: already cancelled): no second cash entry, the stay untouched.
    EXPECT_FALSE(cancelamento.cancelar(r.IdMovimento, 4, "BIA"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM caixa").toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Extrato FROM movimentos WHERE id=%1").arg(r.IdMovimento)).toString(),
              QStringLiteral("MOVIMENTO CANCELADO\r\nUSUÁRIO: 3 - ANA"));
    // An id with no stay is refused the same way.
    EXPECT_FALSE(cancelamento.cancelar(999999, 3, "ANA"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM caixa").toInt(), 1);
}

TEST_F(EntradaTest, ACancellationIsAuditedWithWhatTheStayHadBeenPaidAndNeverRecordedWithoutItsLine)
{
    struct Caso
    {
        const char *nome;
        const char *pago; // ValorPago of the stay when cancelled (a prepaid agreement); nullptr: none
        const char *valor;
        const char *antes; // the paid amount as the summary keeps it
    };
    const Caso casos[] = {{"not paid", nullptr, "0.00", "ValorPago=0"},
                          {"cancelled after a payment", "8.50", "8.50", "ValorPago=8.50"}};
    CancelamentoMovimento cancelamento(conexao());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The audit lines and their chain row are reset so each case counts only its own line.
        db.exec("DELETE FROM auditoria");
        db.exec("UPDATE auditoria_cadeia SET UltimoId=0, Hash=REPEAT('0', 64)");
        const TResultadoEntrada r = entra("ABC1234", carro);
        // The paid case writes ValorPago before cancelling; the audit's Valor and its Antes
        // summary then show 8.50, against 0.00 and ValorPago=0 otherwise.
        if (c.pago)
            db.exec(QStringLiteral("UPDATE movimentos SET ValorPago=%1 WHERE id=%2").arg(QLatin1String(c.pago)).arg(r.IdMovimento));
        ASSERT_TRUE(cancelamento.cancelar(r.IdMovimento, 3, "ANA"));
        QSqlQuery q(conexao());
        ASSERT_TRUE(q.exec("SELECT Tipo, Tabela, Referencia, IdUsuario, Usuario, CAST(Valor AS CHAR), Descricao, Antes FROM auditoria"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "ESTADIA_CANCELADA");
        EXPECT_EQ(q.value(1).toString(), "movimentos");
        EXPECT_EQ(q.value(2).toInt(), r.IdMovimento);
        EXPECT_EQ(q.value(3).toInt(), 3);
        EXPECT_EQ(q.value(4).toString(), "ANA");
        EXPECT_EQ(q.value(5).toString(), QLatin1String(c.valor));
        EXPECT_TRUE(q.value(6).toString().contains("ABC1234"));
        EXPECT_TRUE(q.value(7).toString().contains(QLatin1String(c.antes))) << q.value(7).toString().toStdString();
        EXPECT_FALSE(q.next());
        // Refused (closed already): no second line.
        EXPECT_FALSE(cancelamento.cancelar(r.IdMovimento, 3, "ANA"));
        EXPECT_EQ(valor("SELECT COUNT(*) FROM auditoria").toInt(), 1);
    }

    // A line that cannot be written: the stay stays open, without a cancellation entry.
    const TResultadoEntrada r = entra("XYZ9876", carro);
    const int lancamentos = valor("SELECT COUNT(*) FROM caixa").toInt();
    // With the audit table renamed, writing the line fails: cancelar throws and neither the exit
    // nor a cash entry remains, so all three are written together or not at all.
    db.exec("RENAME TABLE auditoria TO auditoria_fora");
    EXPECT_THROW(cancelamento.cancelar(r.IdMovimento, 3, "ANA"), DatabaseException);
    EXPECT_EQ(valor(QStringLiteral("SELECT Saida IS NULL FROM movimentos WHERE id=%1").arg(r.IdMovimento)).toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM caixa").toInt(), lancamentos);
}

// Parameterized by the number of desks entering at once, 2 or 4.
class EntradaConcorrenteTest : public EntradaTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(EntradaConcorrenteTest, DesksEnteringAtOnceNeverShareATicketNumber)
{
    const int guiches = GetParam();
    const int entradas = 250;
    // Exits free numbers meanwhile, so that numbers are drawn again while others are drawn.
    std::atomic<int> falhas = 0;
    std::vector<std::thread> threads;
    for (int g = 0; g < guiches; ++g) {
        threads.emplace_back([&, g] {
            const QString nome = QStringLiteral("guiche%1_%2").arg(g).arg(guiches);
            {
                // The inner scope destroys this handle before removeDatabase, which Qt expects
                // once no handle of that connection is alive.
                QSqlDatabase c = db.threadConnection(nome);
                EntradaVeiculo entrada(c);
                for (int i = 0; i < entradas; ++i) {
                    // G<desk>P<entry> gives every entry its own plate, so none is refused as
                    // already open.
                    TDadosEntrada d{QStringLiteral("G%1P%2").arg(g).arg(i, 4, 10, QLatin1Char('0')), carro, "GOL", true};
                    if (entrada.gravar(d).situacao != TResultadoEntrada::Gravada)
                        ++falhas;
                    // Every tenth entry closes the stay entered five before it, e.g. entry 9
                    // closes P0004, freeing numbers to be drawn again while other desks draw.
                    if (i % 10 == 9) {
                        QSqlQuery q(c);
                        q.exec(QStringLiteral("UPDATE movimentos SET Saida=NOW() WHERE Placa='G%1P%2'").arg(g).arg(i - 5, 4, 10, QLatin1Char('0')));
                    }
                }
            }
            QSqlDatabase::removeDatabase(nome);
        });
    }
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(falhas, 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM movimentos").toInt(), guiches * entradas);
    // No ticket number may be held by two stays still inside, and every entry must have been
    // recorded.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM (SELECT NumeroCupom FROM movimentos WHERE Saida IS NULL "
                    "GROUP BY NumeroCupom HAVING COUNT(*) > 1) d").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT NumeroCupom) FROM movimentos WHERE Saida IS NULL").toInt(),
              valor("SELECT COUNT(*) FROM movimentos WHERE Saida IS NULL").toInt());
}

INSTANTIATE_TEST_SUITE_P(Guiches, EntradaConcorrenteTest, ::testing::Values(2, 4));

TEST_F(EntradaTest, OnePlateEnteredOnTwoDesksAtOnceOpensOneStay)
{
    const int rodadas = 60;
    // The barrier releases both threads together each round, each with the same plate MESMA<i>.
    std::barrier sincronia(2);
    std::atomic<int> gravadas = 0;
    std::atomic<int> emAberto = 0;
    std::vector<std::thread> threads;
    for (int g = 0; g < 2; ++g) {
        threads.emplace_back([&, g] {
            const QString nome = QStringLiteral("mesma_placa%1").arg(g);
            {
                QSqlDatabase c = db.threadConnection(nome);
                EntradaVeiculo entrada(c);
                for (int i = 0; i < rodadas; ++i) {
                    sincronia.arrive_and_wait();
                    TDadosEntrada d{QStringLiteral("MESMA%1").arg(i), carro, "GOL", true};
                    const auto situacao = entrada.gravar(d).situacao;
                    if (situacao == TResultadoEntrada::Gravada)
                        ++gravadas;
                    else if (situacao == TResultadoEntrada::EmAberto)
                        ++emAberto;
                }
            }
            QSqlDatabase::removeDatabase(nome);
        });
    }
    for (std::thread &t : threads)
        t.join();
    // In every round one desk records the stay and the other gets EmAberto, so 60 rounds leave 60
    // stays.
    EXPECT_EQ(gravadas, rodadas);
    EXPECT_EQ(emAberto, rodadas);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM movimentos").toInt(), rodadas);
}
