// Finding a subscriber with what they owe and used, counting due dates and posting to the fee,
// against a real server.
#include "desk/subscribers/mensalistas_adapter.h"
#include "tests/desk/subscribers/mensalistas_fixture.h"

#include <QThread>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace {

QDate D(const char *texto) { return QDate::fromString(QLatin1String(texto), QStringLiteral("yyyy-MM-dd")); }

} // namespace

// One count per calendar month, on the due day or the month's last day when it is shorter;
// a chain of short months does not move the day for good.
TEST(ContarVencimentos, OneDueDatePerMonthOnTheDueDayOrTheMonthsLastDay)
{
    struct Caso { const char *hoje; const char *ultimo; int dia; int contagem; };
    const Caso casos[] = {
        {"2026-03-10", "2026-03-10", 0, 0},  {"2026-03-09", "2026-03-10", 0, 0},
        {"2026-04-09", "2026-03-10", 0, 0},  {"2026-04-10", "2026-03-10", 0, 1},
        {"2026-06-10", "2026-03-10", 0, 3},
        // 31/01 in a common year: due on 28/02, then on 31/03 again.
        {"2026-02-27", "2026-01-31", 0, 0},  {"2026-02-28", "2026-01-31", 0, 1},
        {"2026-03-30", "2026-01-31", 0, 1},  {"2026-03-31", "2026-01-31", 0, 2},
        {"2026-03-30", "2026-02-28", 31, 0}, {"2026-03-31", "2026-02-28", 31, 1},
        // Leap year: 29/02 is the due date of days 29, 30 and 31.
        {"2028-02-28", "2028-01-29", 0, 0},  {"2028-02-29", "2028-01-29", 0, 1},
        {"2028-02-29", "2028-01-30", 0, 1},  {"2028-02-29", "2028-01-31", 0, 1},
        {"2028-03-28", "2028-02-29", 29, 0}, {"2028-03-29", "2028-02-29", 29, 1},
        {"2028-03-30", "2028-02-29", 30, 1},
        // 30/04 of a subscriber due on the 31st: next on 31/05; a year of months counts 12.
        {"2026-05-30", "2026-04-30", 31, 0}, {"2026-05-31", "2026-04-30", 31, 1},
        {"2027-01-31", "2026-01-31", 0, 12}, {"2027-01-30", "2026-01-31", 0, 11},
        {"2026-01-01", "1899-12-30", 0, 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TMensalistasAdapter::ContarVencimentos(D(c.hoje), D(c.ultimo), c.dia), c.contagem)
            << c.hoje << " last " << c.ultimo << " day " << c.dia;
}

TEST(MensalistasAdapter, FindsByPlateWhileCurrentUpToTheLastDayOfValidity)
{
    MensalistasFixture f;
    const QDate hoje = f.hoje();
    const int plano = f.plano(QStringLiteral("NOTURNO"), QStringLiteral("99.90"), QStringLiteral("{}"));
    const int ultimoDia = f.mensalista(QStringLiteral("JOÃO D'ÁVILA \"ZÉ\""), plano, hoje);
    const int vencido = f.mensalista(QStringLiteral("VENCIDO"), plano, hoje.addDays(-1));
    const int inativo = f.mensalista(QStringLiteral("INATIVO"), plano, QDate(), false);
    f.veiculo(QStringLiteral("ABC1234"), ultimoDia);
    f.veiculo(QStringLiteral("VEN0001"), vencido);
    f.veiculo(QStringLiteral("INA0001"), inativo);
    f.veiculo(QStringLiteral("REM0001"), ultimoDia, false);

    TMensalistasAdapter adapter(f.conexao());
    TMensalistaModel m;
    ASSERT_TRUE(adapter.CarregarPorPlaca(QStringLiteral("abc1234"), false, m));
    EXPECT_EQ(m.Id, ultimoDia);
    EXPECT_EQ(m.NomeCliente, QStringLiteral("JOÃO D'ÁVILA \"ZÉ\""));
    EXPECT_EQ(m.DescricaoPlano, QStringLiteral("NOTURNO"));
    EXPECT_EQ(m.ValorMensal, Money::fromUnitsAndCents(99, 90));
    EXPECT_EQ(m.Configuracao, QStringLiteral("{}"));
    EXPECT_EQ(m.Vagas, 1);
    EXPECT_EQ(m.IdTipoVeiculo, 1);
    EXPECT_EQ(m.DescricaoVeiculo, QStringLiteral("CARRO"));

    EXPECT_FALSE(adapter.CarregarPorPlaca(QStringLiteral("VEN0001"), false, m));
    EXPECT_EQ(m.Id, 0);
    EXPECT_TRUE(adapter.CarregarPorPlaca(QStringLiteral("VEN0001"), true, m));
    EXPECT_EQ(m.Id, vencido);
    // Inactive subscribers, removed plates and wildcards typed into a plate find nobody.
    for (const char *placa : {"INA0001", "REM0001", "ABC%", "ABC123_", "%"})
        EXPECT_FALSE(adapter.CarregarPorPlaca(QLatin1String(placa), true, m)) << placa;

    ASSERT_TRUE(adapter.CarregarPorId(vencido, m));
    EXPECT_EQ(m.NomeCliente, QStringLiteral("VENCIDO"));
    EXPECT_EQ(m.IdTipoVeiculo, 0);
    EXPECT_TRUE(m.DescricaoVeiculo.isEmpty());
    EXPECT_FALSE(adapter.CarregarPorId(inativo, m));
}

TEST(MensalistasAdapter, DebtOfPendingAndUnpostedMonthsAndMinutesUsedSinceTheLastSettledDueDate)
{
    MensalistasFixture f;
    const QDate hoje = f.hoje();
    const int plano = f.plano(QStringLiteral("MENSAL"), QStringLiteral("100.00"));
    TMensalistasAdapter adapter(f.conexao());
    TMensalistaModel m;

    // No posting at all: nothing owed.
    const int novo = f.mensalista(QStringLiteral("NOVO"), plano);
    ASSERT_TRUE(adapter.CarregarPorId(novo, m));
    EXPECT_EQ(m.QuantidadeLancamentos, 0);
    EXPECT_EQ(m.ValorDevido, Money());
    EXPECT_FALSE(m.VencimentoAtrasado.isValid());

    // Settled posting, then two due and half paid, then one not yet due.
    const int devedor = f.mensalista(QStringLiteral("DEVEDOR"), plano);
    f.veiculo(QStringLiteral("DEV0001"), devedor);
    f.veiculo(QStringLiteral("DEV0002"), devedor);
    const QDate quitado = hoje.addDays(-40);
    f.lancamento(devedor, quitado, "100", "90", quitado, "10");
    f.lancamento(devedor, hoje.addDays(-20), "100", "50", hoje.addDays(-20));
    f.lancamento(devedor, hoje, "100.50", "0.25");
    f.lancamento(devedor, hoje.addDays(5), "100");
    const QDateTime agora = QDateTime(hoje, QTime(12, 0));
    f.estadia(QStringLiteral("DEV0001"), QDateTime(quitado, QTime(0, 0)), 1000);      // not after the settled date
    f.estadia(QStringLiteral("DEV0001"), QDateTime(quitado.addDays(1), QTime(9, 0)), 30, agora.addDays(-2));
    f.estadia(QStringLiteral("DEV0002"), agora.addDays(-1), 45, agora.addDays(-1));
    f.estadia(QStringLiteral("OUTRA01"), agora, 500, agora);
    ASSERT_TRUE(adapter.CarregarPorPlaca(QStringLiteral("DEV0002"), false, m));
    EXPECT_EQ(m.QuantidadeLancamentos, 4);
    EXPECT_EQ(m.ValorPendente, Money::fromUnits(50) + Money::fromUnitsAndCents(100, 25));
    // Late from the oldest of the two unpaid fees.
    EXPECT_EQ(m.VencimentoAtrasado, hoje.addDays(-20));
    EXPECT_EQ(m.DiasAtraso, 20);
    EXPECT_EQ(m.UltimoVencimento, hoje.addDays(5));
    EXPECT_EQ(m.MesesNaoLancados, 0);
    EXPECT_EQ(m.ValorDevido, m.ValorPendente);
    EXPECT_EQ(m.MinutosUsados, 75);
    EXPECT_EQ(m.UltimoUso, agora.addDays(-1));

    // Last posting paid and due two months ago: two fees not yet posted, overdue from the month
    // after it.
    const int atrasado = f.mensalista(QStringLiteral("ATRASADO"), plano);
    const QDate antigo = QDate(hoje.year(), hoje.month(), 1).addMonths(-2);
    f.lancamento(atrasado, antigo, "100", "100", antigo);
    ASSERT_TRUE(adapter.CarregarPorId(atrasado, m));
    EXPECT_EQ(m.MesesNaoLancados, 2);
    EXPECT_EQ(m.ValorNaoLancado, Money::fromUnits(200));
    EXPECT_EQ(m.ValorDevido, Money::fromUnits(200));
    EXPECT_EQ(m.VencimentoAtrasado, antigo.addMonths(1));
    EXPECT_EQ(m.DiasAtraso, antigo.addMonths(1).daysTo(hoje));
    EXPECT_EQ(m.MinutosUsados, 0);
}

// A second unpaid fee adds to the debt and never makes it younger: the lateness runs from the
// oldest unpaid posting already due, whatever was paid or posted after it.
TEST(MensalistasAdapter, LatenessRunsFromTheOldestUnpaidDueFee)
{
    MensalistasFixture f;
    const QDate hoje = f.hoje();
    const int plano = f.plano(QStringLiteral("MENSAL"), QStringLiteral("100.00"));
    TMensalistasAdapter adapter(f.conexao());
    struct Caso { const char *nome; QList<std::pair<int, bool>> lancamentos; int diasAtraso; const char *pendente; };
    // Postings as (days before today they were due, paid); all of 100,00.
    const Caso casos[] = {
        {"UMA ABERTA", {{40, false}}, 40, "100"},
        {"DUAS ABERTAS", {{40, false}, {10, false}}, 40, "200"},
        {"DUAS ABERTAS, A NOVA LANCADA ANTES", {{10, false}, {40, false}}, 40, "200"},
        {"PAGA NO MEIO", {{40, false}, {25, true}, {10, false}}, 40, "200"},
        {"ANTIGA PAGA", {{40, true}, {10, false}}, 10, "100"},
        {"A VENCER", {{40, false}, {-5, false}}, 40, "100"},
    };
    for (const Caso &c : casos) {
        const int id = f.mensalista(QLatin1String(c.nome), plano);
        for (const auto &[dias, pago] : c.lancamentos)
            f.lancamento(id, hoje.addDays(-dias), "100", pago ? "100" : "0", pago ? hoje.addDays(-dias) : QDate());
        TMensalistaModel m;
        ASSERT_TRUE(adapter.CarregarPorId(id, m)) << c.nome;
        EXPECT_EQ(m.DiasAtraso, c.diasAtraso) << c.nome;
        EXPECT_EQ(m.VencimentoAtrasado, hoje.addDays(-c.diasAtraso)) << c.nome;
        EXPECT_EQ(m.ValorPendente, *Money::parse(QString::fromLatin1(c.pendente))) << c.nome;
    }
}

TEST(MensalistasAdapter, PostsToTheOpenFeeOrOpensNextMonthsPosting)
{
    MensalistasFixture f;
    const int plano = f.plano(QStringLiteral("MENSAL"), QStringLiteral("150.00"));
    TMensalistasAdapter adapter(f.conexao());
    TMensalistaLancamentoMensalidadeResult r;

    // Unpaid newest posting: the amount and the text go onto it.
    const int aberto = f.mensalista(QStringLiteral("ABERTO"), plano);
    const int lancamento = f.lancamento(aberto, D("2026-01-10"), "150");
    ASSERT_TRUE(adapter.LancarNaFatura(aberto, QStringLiteral("ESTADIA \"ABC1234\" \\ 2H"), Money::fromUnitsAndCents(12, 5), r));
    EXPECT_EQ(r.IdMensalista, aberto);
    EXPECT_EQ(r.NomeMensalista, QStringLiteral("ABERTO"));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas_pagamentos WHERE IdMensalista=?"), {aberto}).toInt(), 1);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT ValorTotal FROM mensalistas_pagamentos WHERE id=?"), {lancamento}).toString(), "162.05");
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Historico FROM mensalistas_pagamentos WHERE id=?"), {lancamento}).toString(),
              QStringLiteral("MENSALIDADE\r\nESTADIA \"ABC1234\" \\ 2H"));

    // Paid newest posting due on the 31st: next month's posting on its last day, with fee plus amount.
    const int pago = f.mensalista(QStringLiteral("PAGO"), plano);
    f.lancamento(pago, D("2026-01-31"), "150", "150", D("2026-01-30"));
    ASSERT_TRUE(adapter.LancarNaFatura(pago, QStringLiteral("LAVAGEM"), Money::fromUnits(30), r));
    EXPECT_EQ(r.IdMensalista, pago);
    QSqlQuery q(f.conexao());
    q.prepare(QStringLiteral("SELECT DataVencimento, ValorTotal, Historico, DataPagamento FROM mensalistas_pagamentos "
                             "WHERE IdMensalista=? ORDER BY id DESC"));
    q.addBindValue(pago);
    ASSERT_TRUE(q.exec() && q.next());
    EXPECT_EQ(q.value(0).toDate(), D("2026-02-28"));
    EXPECT_EQ(q.value(1).toString(), "180");
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("PGTO MENSAL ATE 31/03/2026\r\nLAVAGEM"));
    EXPECT_TRUE(q.value(3).isNull());

    // Once that is paid too, the next one goes back to the 31st.
    f.executa(QStringLiteral("UPDATE mensalistas_pagamentos SET DataPagamento='2026-02-27', ValorPago=180 WHERE IdMensalista=?"), {pago});
    ASSERT_TRUE(adapter.LancarNaFatura(pago, QStringLiteral("X"), Money::fromUnits(1), r));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT MAX(DataVencimento) FROM mensalistas_pagamentos WHERE IdMensalista=?"), {pago}).toDate(),
              D("2026-03-31"));

    // A plan that became inactive charges only the amount.
    const int semPlano = f.mensalista(QStringLiteral("PLANO INATIVO"), f.plano(QStringLiteral("VELHO"), "80", {}, false));
    f.lancamento(semPlano, D("2026-01-05"), "80", "80", D("2026-01-05"));
    ASSERT_TRUE(adapter.LancarNaFatura(semPlano, QStringLiteral("X"), Money::fromUnitsAndCents(7, 50), r));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT ValorTotal FROM mensalistas_pagamentos WHERE IdMensalista=? ORDER BY id DESC"),
                      {semPlano}).toString(), "7.5");

    // Nothing to post to: the caller is told and nothing is written.
    const int semLancamento = f.mensalista(QStringLiteral("SEM LANCAMENTO"), plano);
    EXPECT_FALSE(adapter.LancarNaFatura(semLancamento, QStringLiteral("X"), Money::fromUnits(10), r));
    EXPECT_EQ(r.IdMensalista, 0);
    EXPECT_FALSE(adapter.LancarNaFatura(999999, QStringLiteral("X"), Money::fromUnits(10), r));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas_pagamentos WHERE IdMensalista IN (?, 999999)"),
                      {semLancamento}).toInt(), 0);
}

// Two desks posting to one subscriber whose newest posting is paid: one new posting carries both.
TEST(MensalistasAdapter, TwoDesksPostingAtOnceOpenOnePostingWithBothAmounts)
{
    MensalistasFixture f;
    const int id = f.mensalista(QStringLiteral("DUAS MESAS"), f.plano(QStringLiteral("MENSAL"), "100"));
    f.lancamento(id, D("2026-01-10"), "100", "100", D("2026-01-10"));
    for (int rodada = 0; rodada < 5; ++rodada) {
        std::atomic<int> prontos = 0;
        const auto mesa = [&](int n, Money valor) {
            // A connection belongs to the thread that opens it.
            const QString nome = QStringLiteral("mesa%1_%2").arg(n).arg(rodada);
            {
                QSqlDatabase conexao = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nome);
                conexao.setHostName(f.db.host());
                conexao.setPort(f.db.port());
                conexao.setUserName(f.db.user());
                conexao.setPassword(f.db.password());
                conexao.setDatabaseName(f.db.name());
                EXPECT_TRUE(conexao.open());
                TMensalistasAdapter adapter(conexao);
                TMensalistaLancamentoMensalidadeResult r;
                ++prontos;
                while (prontos < 2)
                    QThread::yieldCurrentThread();
                EXPECT_TRUE(adapter.LancarNaFatura(id, QStringLiteral("MESA %1").arg(n), valor, r));
                conexao.close();
            }
            QSqlDatabase::removeDatabase(nome);
        };
        std::unique_ptr<QThread> a(QThread::create(mesa, 1, Money::fromUnits(3)));
        std::unique_ptr<QThread> b(QThread::create(mesa, 2, Money::fromUnits(4)));
        a->start();
        b->start();
        a->wait();
        b->wait();
        EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas_pagamentos WHERE IdMensalista=? AND DataPagamento IS NULL"),
                          {id}).toInt(), 1);
        EXPECT_EQ(f.valor(QStringLiteral("SELECT ValorTotal FROM mensalistas_pagamentos WHERE IdMensalista=? AND DataPagamento IS NULL"),
                          {id}).toString(), "107");
        f.executa(QStringLiteral("UPDATE mensalistas_pagamentos SET DataPagamento=CURDATE(), ValorPago=ValorTotal WHERE IdMensalista=?"), {id});
    }
}

TEST(MensalistasAdapter, APostingIsPaidOnce)
{
    MensalistasFixture f;
    const int id = f.mensalista(QStringLiteral("PAGADOR"), f.plano());
    const int lancamento = f.lancamento(id, D("2026-01-10"), "150");
    TMensalistasAdapter mesa1(f.conexao());
    TMensalistasAdapter mesa2(f.db.connection(QStringLiteral("mesa2")));
    EXPECT_TRUE(mesa1.PagarLancamento(lancamento, Money::fromUnits(155), Money::fromUnits(5), Money()));
    EXPECT_FALSE(mesa2.PagarLancamento(lancamento, Money::fromUnits(150), Money(), Money()));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT ValorPago FROM mensalistas_pagamentos WHERE id=?"), {lancamento}).toString(), "155");
    EXPECT_EQ(f.valor(QStringLiteral("SELECT DataPagamento FROM mensalistas_pagamentos WHERE id=?"), {lancamento}).toDate(), f.hoje());
}
