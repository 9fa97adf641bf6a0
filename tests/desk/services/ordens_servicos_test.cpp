// Service orders against a real server: numbering under the settings lock, the items and totals
// written together, the refusals before anything is written, and orders that outlive the
// service types they were made of.
#include "tests/desk/services/ordens_fixture.h"

#include <QMutex>
#include <QSet>

#include <thread>

// Two threads each store 150 quick orders. All 300 orders must end up with distinct numbers 1 to
// 300, and the settings counter must end at 300.
TEST(OrdensServicos, TwoDesksDrawingAtOnceNeverShareANumber)
{
    OrdensFixture f;
    const TTipoServico lavagem = f.tipo(QStringLiteral("LAVAGEM"), Money::fromUnits(30));
    constexpr int PorDesk = 150;
    QMutex criacao;
    const auto desk = [&](int n) {
        // Each thread uses a connection of its own, created inside that thread, because a Qt SQL
        // connection is only used from the thread that made it.
        QSqlDatabase db;
        {
            // The mutex keeps the two threads from creating their connections at the same moment.
            QMutexLocker trava(&criacao);
            db = f.db.connection(QStringLiteral("desk%1_").arg(n) + f.db.name());
        }
        const OrdensServicosOperacoes ops(db);
        for (int i = 0; i < PorDesk; ++i) {
            TOrdemServico o = OrdensFixture::ordem(QStringLiteral("CLIENTE %1-%2").arg(n).arg(i), {});
            // A failed ASSERT in the lambda ends only this thread's loop.
            ASSERT_FALSE(ops.gravarRapido(o, lavagem.id, QString()));
        }
    };
    std::thread a(desk, 1), b(desk, 2);
    a.join();
    b.join();
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos").toInt(), 2 * PorDesk);
    EXPECT_EQ(f.valor("SELECT COUNT(DISTINCT NumeroOS) FROM ordens_servicos").toInt(), 2 * PorDesk);
    EXPECT_EQ(f.valor("SELECT MAX(NumeroOS) FROM ordens_servicos").toInt(), 2 * PorDesk);
    EXPECT_EQ(f.valor("SELECT NumeroOS FROM configuracoes").toInt(), 2 * PorDesk);
    // Every order has its item and its totals.
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos_itens").toInt(), 2 * PorDesk);
    // Each quick order gets one LAVAGEM item, so each order's total is 30 with one item
    // undelivered.
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos WHERE ValorServicos <> 30 OR ItensNaoEntregues <> 1").toInt(), 0);
}

TEST(OrdensServicos, TheNextNumberWrapsAfterTheLastAndSkipsOpenOrders)
{
    struct Caso
    {
        int atual;
        QSet<int> emUso;
        int esperado;
    };
    // The search starts after the current number, skips numbers in use, and wraps from 9998 back
    // to 1. For example, 9997 with {9998, 1, 2} in use yields 3, and a counter below 1 or above
    // the range restarts at 1.
    const Caso casos[] = {
        {0, {}, 1},
        {9997, {}, 9998},
        {9997, {9998}, 1},
        {9997, {9998, 1, 2}, 3},
        {9998, {}, 1},
        {41, {42, 43}, 44},
        {-5, {}, 1},    // a counter out of range starts again
        {12000, {}, 1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(OrdensServicosOperacoes::proximoNumero(c.atual, c.emUso), c.esperado) << c.atual;
    QSet<int> todos;
    for (int n = 1; n <= OrdensServicosOperacoes::MaiorNumero; ++n)
        todos.insert(n);
    // With every number in use, proximoNumero yields an empty result. With only 499 free, starting
    // at 500, the search wraps all the way round to 499.
    EXPECT_FALSE(OrdensServicosOperacoes::proximoNumero(500, todos));
    todos.remove(499);
    EXPECT_EQ(OrdensServicosOperacoes::proximoNumero(500, todos), 499);
}

TEST(OrdensServicos, AClosedOrderGivesBackItsNumberAndAnOpenOneKeepsIt)
{
    OrdensFixture f;
    const OrdensServicosOperacoes ops(f.conexao());
    const TTipoServico lavagem = f.tipo(QStringLiteral("LAVAGEM"), Money::fromUnits(30));
    f.db.exec("UPDATE configuracoes SET NumeroOS=9997");
    // 9998 open (an item not delivered), 1 delivered and paid, 2 delivered but not paid.
    f.db.exec("INSERT INTO ordens_servicos (NumeroOS, ItensNaoEntregues, ValorServicos, ValorPago) VALUES "
              "(9998, 1, 30, 30), (1, 0, 30, 30), (2, 0, 30, 10)");
    TOrdemServico primeira = OrdensFixture::ordem("ANA", {OrdensFixture::item(lavagem)});
    ASSERT_FALSE(ops.gravar(primeira));
    EXPECT_EQ(primeira.NumeroOS, 1);
    TOrdemServico segunda = OrdensFixture::ordem("BIA", {OrdensFixture::item(lavagem)});
    ASSERT_FALSE(ops.gravar(segunda));
    EXPECT_EQ(segunda.NumeroOS, 3);
    EXPECT_EQ(f.valor("SELECT NumeroOS FROM configuracoes").toInt(), 3);
}

TEST(OrdensServicos, WhenEveryNumberIsOpenNothingIsWritten)
{
    OrdensFixture f;
    const OrdensServicosOperacoes ops(f.conexao());
    const TTipoServico lavagem = f.tipo(QStringLiteral("LAVAGEM"), Money::fromUnits(30));
    f.db.exec("UPDATE configuracoes SET NumeroOS=120");
    // Inserts one open order for every number from 1 to 9998.
    f.db.exec("INSERT INTO ordens_servicos (NumeroOS, ItensNaoEntregues) SELECT seq, 1 FROM seq_1_to_9998");
    TOrdemServico o = OrdensFixture::ordem("ANA", {OrdensFixture::item(lavagem)});
    const auto falha = ops.gravar(o);
    // The refusal leaves the order's id at 0, writes no header or item, and leaves the counter at
    // 120.
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->titulo, "NUMERAÇÃO ESGOTADA");
    EXPECT_EQ(o.id, 0);
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos").toInt(), 9998);
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos_itens").toInt(), 0);
    EXPECT_EQ(f.valor("SELECT NumeroOS FROM configuracoes").toInt(), 120);
}

TEST(OrdensServicos, AnOrderIsStoredWithItsItemsTotalsAndDelivery)
{
    OrdensFixture f;
    const OrdensServicosOperacoes ops(f.conexao());
    const TTipoServico polimento = f.tipo(QStringLiteral("POLIMENTO"), Money::fromUnits(10), true);
    const TTipoServico lavagem = f.tipo(QStringLiteral("LAVAGEM"), Money::fromUnits(30));
    TServicoItemModel fixo = OrdensFixture::item(lavagem);
    // The fixed item is given a size of 7, but its total is computed without it and stays at 30.
    fixo.Tamanho = Money::fromUnitsAndCents(7, 0);
    fixo.ValorTotal = TServicoItemModel::Total(fixo.ValorUnitario, Money()); // fixed price ignores size
    TOrdemServico o = OrdensFixture::ordem(QStringLiteral("José \"Zé\" d'Ávila \\ Filho"),
                                           {OrdensFixture::item(polimento, Money::fromUnitsAndCents(2, 50)), fixo});
    o.Telefone = "(11) 5555-0000";
    o.Placa = "abc-1234"; // a plate typed attaches the order
    o.DataEntrega = "05/01";
    o.HoraEntrega = "08:3_";
    // "08:3_" is refused, and the same order with "18:30" is then stored.
    EXPECT_TRUE(ops.gravar(o)); // "08:3" is not a time
    o.HoraEntrega = "18:30";
    ASSERT_FALSE(ops.gravar(o));

    // The sized item totals 2,50 × 10 = 25 and the header sums 25 + 30 = 55. Typing a plate sets
    // AnexarMovimento to Y even though the order never set it.
    EXPECT_EQ(o.Itens[0].ValorTotal, Money::fromUnits(25));
    EXPECT_EQ(f.valor("SELECT ValorServicos FROM ordens_servicos WHERE id=?", {o.id}).toString(), "55");
    EXPECT_EQ(f.valor("SELECT ItensNaoEntregues FROM ordens_servicos WHERE id=?", {o.id}).toInt(), 2);
    EXPECT_EQ(f.valor("SELECT AnexarMovimento FROM ordens_servicos WHERE id=?", {o.id}).toString(), "Y");
    EXPECT_EQ(f.valor("SELECT HoraEntrega FROM ordens_servicos WHERE id=?", {o.id}).toString(), "18:30:00");
    // The fifth of January: this year's while it is January, else next year's.
    const QDate hoje = ops.agora().date();
    const int ano = hoje.month() > 1 ? hoje.year() + 1 : hoje.year();
    EXPECT_EQ(f.valor("SELECT DataEntrega FROM ordens_servicos WHERE id=?", {o.id}).toDate(), QDate(ano, 1, 5));

    // carregar gives back the normalised plate, and the date and time in their typed forms.
    const auto lida = ops.carregar(o.id);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->NomeCliente, o.NomeCliente);
    EXPECT_EQ(lida->Placa, "ABC1234");
    EXPECT_EQ(lida->DataEntrega, "05/01");
    EXPECT_EQ(lida->HoraEntrega, "18:30");
    ASSERT_EQ(lida->Itens.size(), 2);
    EXPECT_EQ(lida->Itens[0].Tamanho, Money::fromUnitsAndCents(2, 50));
    EXPECT_EQ(lida->Itens[1].ValorTotal, Money::fromUnits(30));

    // An edit keeps the number and the stored year, replaces the items and recomputes.
    TOrdemServico editada = *lida;
    editada.Itens.removeFirst();
    // Delivering the remaining item makes ItensNaoEntregues 0, and the total falls to that item's
    // 30.
    editada.Itens[0].aplicaSituacao(TServicoItemModel::Entregue_, "MARIA", ops.agora());
    ASSERT_FALSE(ops.gravar(editada));
    EXPECT_EQ(editada.NumeroOS, o.NumeroOS);
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos_itens WHERE IdOS=?", {o.id}).toInt(), 1);
    EXPECT_EQ(f.valor("SELECT ValorServicos FROM ordens_servicos WHERE id=?", {o.id}).toString(), "30");
    EXPECT_EQ(f.valor("SELECT ItensNaoEntregues FROM ordens_servicos WHERE id=?", {o.id}).toInt(), 0);
    EXPECT_EQ(f.valor("SELECT DataEntrega FROM ordens_servicos WHERE id=?", {o.id}).toDate(), QDate(ano, 1, 5));
}

TEST(OrdensServicos, RefusalsComeBeforeAnythingIsWritten)
{
    OrdensFixture f;
    const OrdensServicosOperacoes ops(f.conexao());
    const TTipoServico lavagem = f.tipo(QStringLiteral("LAVAGEM"), Money::fromUnits(30));
    const QList<TServicoItemModel> itens{OrdensFixture::item(lavagem)};
    struct Caso
    {
        TOrdemServico ordem;
        const char *titulo;
        const char *texto;
    };
    TOrdemServico semPlaca = OrdensFixture::ordem("ANA", itens);
    semPlaca.AnexarMovimento = true;
    // An item without a description counts as no items at all.
    TOrdemServico semItens = OrdensFixture::ordem("ANA", {TServicoItemModel()}); // an item without description
    TOrdemServico fevereiro = OrdensFixture::ordem("ANA", itens);
    fevereiro.DataEntrega = "31/02";
    TOrdemServico hora = OrdensFixture::ordem("ANA", itens);
    hora.HoraEntrega = "25:70";
    TOrdemServico negativo = OrdensFixture::ordem("ANA", itens);
    negativo.Itens[0].Tamanho = Money::fromCents(-100);
    TOrdemServico decimais = OrdensFixture::ordem("ANA", itens);
    // 25'001 ten-thousandths is 2,5001, which has more than two decimals.
    decimais.Itens[0].Tamanho = Money::fromTenThousandths(25'001);
    const Caso casos[] = {
        {OrdensFixture::ordem("   ", itens), "FALTA DADOS", "Digite o nome do cliente."},
        {semPlaca, "FALTA DADOS", "Digite a placa para anexar o serviço."},
        {semItens, "FALTA ITENS", "Você precisa especificar os itens do serviço."},
        {fevereiro, "DADOS INCORRETOS", "Digite corretamente a DATA de entrega (dia/mês)."},
        {hora, "DADOS INCORRETOS", "Digite corretamente a HORA de entrega (horas:minutos)."},
        {negativo, "DADOS INCORRETOS", nullptr},
        {decimais, "DADOS INCORRETOS", nullptr},
    };
    // Each case is copied because gravar takes the order by reference and may write back to it,
    // and the array is const.
    for (Caso c : casos) {
        const auto falha = ops.gravar(c.ordem);
        ASSERT_TRUE(falha) << c.titulo;
        EXPECT_EQ(falha->titulo, QString::fromUtf8(c.titulo));
        if (c.texto)
            EXPECT_EQ(falha->texto, QString::fromUtf8(c.texto));
    }
    // None of the refusals writes an order or moves the counter.
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos").toInt(), 0);
    EXPECT_EQ(f.valor("SELECT NumeroOS FROM configuracoes").toInt(), 0);

    TOrdemServico rapida = OrdensFixture::ordem("ANA", {});
    // gravarRapido with type id 0 is refused with its own singular text.
    const auto falha = ops.gravarRapido(rapida, 0, QString());
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->texto, "Você precisa especificar o item do serviço.");
}

TEST(OrdensServicos, ADeletedServiceTypeIsStillListedAndCharged)
{
    OrdensFixture f;
    const OrdensServicosOperacoes ops(f.conexao());
    const TTipoServico cera = f.tipo(QStringLiteral("CERA"), Money::fromUnits(40));
    TOrdemServico o = OrdensFixture::ordem("ANA", {OrdensFixture::item(cera)});
    ASSERT_FALSE(ops.gravar(o));
    f.db.exec(QStringLiteral("DELETE FROM tipos_servicos WHERE id=%1").arg(cera.id));
    // Even an item stored without its description keeps a name.
    f.db.exec(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, IdTipoServico, Descricao, ValorTotal) "
                             "VALUES (%1, %2, '', 5)").arg(o.id).arg(cera.id));

    const auto lida = ops.carregar(o.id);
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->Itens.size(), 2);
    // The first item keeps its stored description and price after its type is deleted. The empty
    // description is read as "SERVIÇO EXCLUÍDO".
    EXPECT_EQ(lida->Itens[0].Descricao, "CERA");
    EXPECT_EQ(lida->Itens[0].ValorTotal, Money::fromUnits(40));
    EXPECT_EQ(lida->Itens[1].Descricao, "SERVIÇO EXCLUÍDO");
    TOrdemServico editada = *lida;
    ASSERT_FALSE(ops.gravar(editada));
    // Saving again sums the stored totals, 40 + 5 = 45.
    EXPECT_EQ(f.valor("SELECT ValorServicos FROM ordens_servicos WHERE id=?", {o.id}).toString(), "45");
    // The only type was deleted, so no active type remains.
    EXPECT_TRUE(ops.tiposAtivos().isEmpty());
}

TEST(OrdensServicos, AnEditOfItemsAnotherDeskChangedIsRefused)
{
    OrdensFixture f;
    const OrdensServicosOperacoes ops(f.conexao());
    const TTipoServico lavagem = f.tipo(QStringLiteral("LAVAGEM"), Money::fromUnits(30));
    TOrdemServico o = OrdensFixture::ordem("ANA", {OrdensFixture::item(lavagem), OrdensFixture::item(lavagem)});
    ASSERT_FALSE(ops.gravar(o));
    TOrdemServico aberta = *ops.carregar(o.id);
    // The checkout delivers the items meanwhile.
    f.db.exec(QStringLiteral("UPDATE ordens_servicos_itens SET Entregue=NOW() WHERE IdOS=%1").arg(o.id));
    aberta.Itens.removeLast();
    // The stale copy is refused with ORDEM ALTERADA, and both deliveries remain.
    const auto falha = ops.gravar(aberta);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->titulo, "ORDEM ALTERADA");
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos_itens WHERE IdOS=? AND Entregue IS NOT NULL", {o.id}).toInt(), 2);
    // Read again, the edit goes through.
    TOrdemServico relida = *ops.carregar(o.id);
    relida.Itens.removeLast();
    EXPECT_FALSE(ops.gravar(relida));
}

TEST(OrdensServicos, TextsLongerThanTheirColumnsAreCut)
{
    OrdensFixture f;
    const OrdensServicosOperacoes ops(f.conexao());
    const TTipoServico lavagem = f.tipo(QStringLiteral("LAVAGEM"), Money::fromUnits(30));
    TServicoItemModel item = OrdensFixture::item(lavagem);
    item.Descricao = QString(70, u'D');
    item.aplicaSituacao(TServicoItemModel::Pronto, QString(40, u'R'), ops.agora());
    TOrdemServico o = OrdensFixture::ordem(QString(60, u'N'), {item});
    o.Telefone = QString(20, u'9');
    o.Placa = "ABC1234XYZ";
    ASSERT_FALSE(ops.gravar(o));
    // Each text is cut to its column: name 60 → 50, phone 20 → 15, plate to 8 ("ABC1234X"),
    // description 70 → 60, and responsible 40 → 30.
    EXPECT_EQ(f.valor("SELECT LENGTH(NomeCliente) FROM ordens_servicos").toInt(), 50);
    EXPECT_EQ(f.valor("SELECT LENGTH(Telefone) FROM ordens_servicos").toInt(), 15);
    EXPECT_EQ(f.valor("SELECT Placa FROM ordens_servicos").toString(), "ABC1234X");
    EXPECT_EQ(f.valor("SELECT LENGTH(Descricao) FROM ordens_servicos_itens").toInt(), 60);
    EXPECT_EQ(f.valor("SELECT LENGTH(Responsavel) FROM ordens_servicos_itens").toInt(), 30);
}

TEST(OrdensServicos, SituationsSetTheirDatesOnceAndNeverClearThem)
{
    const QDateTime t1(QDate(2026, 5, 1), QTime(10, 0));
    const QDateTime t2(QDate(2026, 5, 1), QTime(11, 0));
    TServicoItemModel item;
    EXPECT_EQ(item.textoSituacao(), "AGUARDANDO");
    // ENTREGUE on an item never marked ready sets Finalizacao and Entregue to the same instant,
    // and records the user as responsible.
    item.aplicaSituacao(TServicoItemModel::Entregue_, "MARIA", t1); // never marked ready
    EXPECT_EQ(item.Finalizacao, t1);
    EXPECT_EQ(item.Entregue, t1);
    EXPECT_EQ(item.Responsavel, "MARIA");
    // Later situations from another user change neither the dates nor the responsible person.
    item.aplicaSituacao(TServicoItemModel::Aguardando, "JOAO", t2);
    item.aplicaSituacao(TServicoItemModel::Pronto, "JOAO", t2);
    EXPECT_EQ(item.Finalizacao, t1);
    EXPECT_EQ(item.Responsavel, "MARIA");
    EXPECT_EQ(item.textoSituacao(), "ENTREGUE");

    EXPECT_EQ(TServicoItemModel::Total(Money::fromUnits(10), Money::fromUnitsAndCents(2, 50)), Money::fromUnits(25));
    EXPECT_EQ(TServicoItemModel::Total(Money::fromUnits(10), Money()), Money::fromUnits(10));
    item.Descricao = "LAVAGEM COMPLETA COM CERA";
    item.Tamanho = Money::fromUnitsAndCents(2, 50);
    item.ValorTotal = Money::fromUnits(25);
    // The list line cuts the description to 22 characters ("LAVAGEM COMPLETA COM C") and pads the
    // responsible name into its column.
    EXPECT_EQ(item.linhaLista(), "LAVAGEM COMPLETA COM C   2,50     25,00   ENTREGUE   MARIA         ");
}
