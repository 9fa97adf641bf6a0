// The cash register's operations against a real server: supplies and withdrawals as stored,
// the typed amounts refused, the listing and its totals, and the closing under its locks.
#include "common/audit/autor_auditoria.h"
#include "common/audit/evento_auditoria.h"
#include "common/audit/verificacao_auditoria.h"
#include "common/tv_exception.h"
#include "desk/cash/caixa_operacoes.h"
#include "desk/cash/demonstrativo_caixa.h"
#include "tests/desk/cash/caixa_fixture.h"
#include "tests/support/impressao_teste.h" // readable lists of lines in failures

#include <QMutex>
#include <QThread>

#include <thread>

namespace {

// Reduces a listing to its entry ids in the same order, so tests can compare which entries a
// listing or a closing held without comparing every field.
QList<int> ids(const QList<TLancamentoAberto> &lancamentos)
{
    QList<int> resultado;
    for (const TLancamentoAberto &l : lancamentos)
        resultado << l.id;
    return resultado;
}

} // namespace

// The supply and withdrawal go through GravaLancamento and the other entries through the fixture's
// writer. All their times are then pinned, so the listing's hour column is fixed.
TEST(CaixaOperacoes, SupplyAndWithdrawalAreStoredAsCashEntriesAndListedWithTheirTotals)
{
    CaixaFixture f;
    const TCaixaOperacoes ops(f.conexao());
    const TUsuarioAtual admin = CaixaFixture::administrador(1);
    // Quotes and a backslash check that the description is stored exactly as typed, with nothing
    // escaped or doubled in the column.
    const QString descricao = QStringLiteral("TROCO \"INICIAL\" \\ CAIXA 1");
    int suprimento = 0;
    int sangria = 0;
    // An empty optional means the entry was written, and the last argument receives its id. The
    // flag false asks for a supply and true for a withdrawal.
    ASSERT_FALSE(ops.GravaLancamento(admin, descricao, QStringLiteral("100,00"), false, &suprimento));
    ASSERT_FALSE(ops.GravaLancamento(admin, QStringLiteral("DEPOSITO"), QStringLiteral("250,50"), true, &sangria));
    // Pinning DataHora after the write gives the supply 08:00 and the withdrawal 08:15, so both
    // list ahead of the fixture entries from 08:40 on.
    f.db.exec(QStringLiteral("UPDATE caixa SET DataHora='2024-03-05 08:00:00' WHERE id=%1").arg(suprimento));
    f.db.exec(QStringLiteral("UPDATE caixa SET DataHora='2024-03-05 08:15:00' WHERE id=%1").arg(sangria));
    f.lancamento(1, TLancamentoCaixa::Variavel, Money::fromUnits(20), 1, 0, 0, QStringLiteral("PGTO"), QStringLiteral("08:40"));
    // Method 5 with agreement 2 is listed as PIX(C). Its 30,00 counts both under PIX and under
    // Convênios in the summary.
    f.lancamento(1, TLancamentoCaixa::Servico, Money::fromUnits(30), 5, 2, 0, QStringLiteral("PGTO ESTAC ABC1234"),
                 QStringLiteral("09:00"));
    // A zero-value entry with method 9 that points at stay 99. It is listed as Cancelamento, adds
    // one to the cancellation count and is reported by Cancelados().
    f.lancamento(1, TLancamentoCaixa::Variavel, Money(), 9, 0, 99, QStringLiteral("CANCELAMENTO"), QStringLiteral("09:30"));
    // Written for user 2, so ListarCaixa(1) must leave its 500,00 out of the listing and the
    // totals.
    f.lancamento(2, TLancamentoCaixa::Variavel, Money::fromUnits(500)); // another user's cash

    // Types 3 and 4, cash, no agreement or stay, open; the description exactly as typed.
    QSqlQuery linhas(f.conexao());
    // Only the two rows written by GravaLancamento have type 3 or 4; the fixture entries above use
    // other types.
    ASSERT_TRUE(linhas.exec(QStringLiteral(
        "SELECT id, Descricao, Valor, IdUsuario, Tipo, FormaPgto, Convenio, IdMovimento, Fechamento FROM caixa "
        "WHERE Tipo IN (3, 4) ORDER BY id")));
    ASSERT_TRUE(linhas.next());
    EXPECT_EQ(linhas.value(0).toInt(), suprimento);
    EXPECT_EQ(linhas.value(1).toString(), descricao);
    EXPECT_EQ(Money::fromSqlValue(linhas.value(2)), Money::fromUnits(100));
    EXPECT_EQ(linhas.value(3).toInt(), 1);
    EXPECT_EQ(linhas.value(4).toInt(), 3);
    EXPECT_EQ(linhas.value(5).toInt(), 1);
    EXPECT_EQ(linhas.value(6).toInt(), 0);
    EXPECT_EQ(linhas.value(7).toInt(), 0);
    // A NULL Fechamento marks the entry as still open, which is what lets ListarCaixa return it.
    EXPECT_TRUE(linhas.value(8).isNull());
    ASSERT_TRUE(linhas.next());
    EXPECT_EQ(linhas.value(0).toInt(), sangria);
    EXPECT_EQ(Money::fromSqlValue(linhas.value(2)), Money::fromUnitsAndCents(250, 50)); // positive: the type subtracts
    EXPECT_EQ(linhas.value(4).toInt(), 4);
    EXPECT_EQ(linhas.value(5).toInt(), 1);
    // Exactly two rows: neither call wrote anything beyond its own entry.
    EXPECT_FALSE(linhas.next());

    // User 1's open entries come oldest first, since the fixture sets PermanenciaOrdem to 'N'.
    // Each one becomes a listing line and is added to one summary.
    const QList<TLancamentoAberto> abertos = ops.ListarCaixa(1);
    QStringList lista;
    TResumoCaixa resumo;
    for (const TLancamentoAberto &l : abertos) {
        lista << TResumoCaixa::LinhaLista(l);
        // Worked cash total: 100,00 − 250,50 + 20,00 = −130,50. The PIX payment and the
        // cancellation do not touch the cash line.
        resumo.adiciona(l);
    }
    // Supply and withdrawal lines put their type's label before the typed text, which is cut to
    // the column width. The withdrawal's amount shows negative although it is stored positive.
    EXPECT_EQ(lista, QStringList({
                         QStringLiteral("08:00  SUPRIMENTO: TROCO \"INICIAL\" Dinheiro                  100,00"),
                         QStringLiteral("08:15  SANGRIA: DEPOSITO           Dinheiro                 -250,50"),
                         QStringLiteral("08:40  PGTO                        Dinheiro                   20,00"),
                         QStringLiteral("09:00  PGTO ESTAC ABC1234          PIX(C)                     30,00"),
                         QStringLiteral("09:30  CANCELAMENTO                Cancelamento                0,00"),
                     }));
    // More withdrawn than taken in: one minus sign; the agreement counts in its method too.
    EXPECT_EQ(resumo.Texto(), QStringLiteral("Dinheiro...........:     -130,50\r\n"
                                             "PIX................:       30,00\r\n"
                                             "Convênios..........:       30,00\r\n"
                                             "Sangrias...........:      250,50\r\n"
                                             "Suprimentos........:      100,00\r\n"
                                             "Cancelamentos......:           1\r\n"));
    // Cancelados lists the stay each cancellation points at, here the 99 given as IdMovimento.
    EXPECT_EQ(resumo.Cancelados(), QList<int>{99});

    // Newest first when the settings ask for it.
    f.db.exec(QStringLiteral("UPDATE configuracoes SET PermanenciaOrdem='Y'"));
    // With PermanenciaOrdem='Y' the same five entries come newest first: the 09:30 cancellation
    // leads and the 08:00 supply ends the list.
    const QList<TLancamentoAberto> decrescente = ops.ListarCaixa(1);
    ASSERT_EQ(decrescente.size(), 5);
    EXPECT_EQ(decrescente.first().Descricao, QStringLiteral("CANCELAMENTO"));
    EXPECT_EQ(decrescente.last().id, suprimento);

    // An empty cash shows the cash line alone.
    EXPECT_EQ(TResumoCaixa().Texto(), QStringLiteral("Dinheiro...........:        0,00\r\n"));
}

// A refused input yields a title, a message and the field to focus, and writes no row. Accepted
// inputs are read with dots for thousands and a comma before the cents.
TEST(CaixaOperacoes, TypedAmountsAreBrazilianNumbersAndRefusalsWriteNothing)
{
    CaixaFixture f;
    const TCaixaOperacoes ops(f.conexao());
    const TUsuarioAtual admin = CaixaFixture::administrador();
    // One user may record supplies only, the next withdrawals only and the last neither. The
    // permission checked depends on the kind of entry asked for.
    const TUsuarioAtual soSuprimento =
        CaixaFixture::usuario(5, QStringLiteral("CAIXA"), {Permissao::SuprimentoCaixa, Permissao::AcessoCaixa});
    const TUsuarioAtual soSangria = CaixaFixture::usuario(6, QStringLiteral("GERENTE"), {Permissao::SangriaCaixa});
    const TUsuarioAtual nenhuma = CaixaFixture::usuario(7, QStringLiteral("ATENDENTE"), {Permissao::AcessoCaixa});

    const QString faltaValor = QStringLiteral("Você deve digitar um VALOR.");
    const QString incorreto = QStringLiteral("Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no "
                                             "máximo duas casas decimais e até 999.999.999.999,99.");
    // Each refusal gives the asking user, the typed text and amount, and the withdrawal flag. It
    // also gives the title, message and field the failure must carry; the field is empty for
    // permission refusals.
    struct Recusa
    {
        const TUsuarioAtual *usuario;
        const char *descricao;
        const char *valor;
        bool sangria;
        const char *titulo;
        QString texto;
        const char *campo;
    };
    const Recusa recusas[] = {
        {&admin, "", "10,00", false, "FALTA DADOS", QStringLiteral("Você deve digitar a DESCRIÇÃO do lançamento."), "Descricao"},
        {&admin, "   ", "10,00", false, "FALTA DADOS", QStringLiteral("Você deve digitar a DESCRIÇÃO do lançamento."), "Descricao"},
        {&admin, "TROCO", "", false, "FALTA DADOS", faltaValor, "Valor"},
        {&admin, "TROCO", "  ", false, "FALTA DADOS", faltaValor, "Valor"},
        {&admin, "TROCO", "0", false, "FALTA DADOS", faltaValor, "Valor"},
        {&admin, "TROCO", "0,00", true, "FALTA DADOS", faltaValor, "Valor"},
        {&admin, "TROCO", "-5,00", false, "DADOS INCORRETOS", incorreto, "Valor"},
        {&admin, "TROCO", "+5,00", false, "DADOS INCORRETOS", incorreto, "Valor"},
        {&admin, "TROCO", "5,", false, "DADOS INCORRETOS", incorreto, "Valor"},
        {&admin, "TROCO", "12.50", false, "DADOS INCORRETOS", incorreto, "Valor"}, // not 1.250,00
        {&admin, "TROCO", "1.2,50", false, "DADOS INCORRETOS", incorreto, "Valor"},
        {&admin, "TROCO", "ABC", false, "DADOS INCORRETOS", incorreto, "Valor"},
        {&admin, "TROCO", "12,505", false, "DADOS INCORRETOS", incorreto, "Valor"},
        {&admin, "TROCO", "1.000.000.000.000,00", false, "DADOS INCORRETOS", incorreto, "Valor"},
        {&soSuprimento, "TROCO", "10,00", true, "PERMISSÃO",
         QStringLiteral("Você não possui permissão para registrar sangrias no caixa."), ""},
        {&soSangria, "TROCO", "10,00", false, "PERMISSÃO",
         QStringLiteral("Você não possui permissão para registrar suprimentos no caixa."), ""},
        {&nenhuma, "TROCO", "10,00", false, "PERMISSÃO",
         QStringLiteral("Você não possui permissão para registrar suprimentos no caixa."), ""},
    };
    // Every refusal is tried on its own, and the amount is streamed into each failure so the case
    // at fault can be told apart.
    for (const Recusa &r : recusas) {
        const std::optional<TFalhaCadastro> falha = ops.GravaLancamento(
            *r.usuario, QString::fromUtf8(r.descricao), QString::fromUtf8(r.valor), r.sangria);
        ASSERT_TRUE(falha) << r.valor;
        EXPECT_EQ(falha->titulo, QString::fromUtf8(r.titulo)) << r.valor;
        EXPECT_EQ(falha->texto, r.texto) << r.valor;
        EXPECT_EQ(falha->campo, QString::fromUtf8(r.campo)) << r.valor;
    }
    // The cash table is still empty after all refusals, so none of them reached the writer.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM caixa")).toInt(), 0);

    struct Aceito
    {
        const TUsuarioAtual *usuario;
        const char *valor;
        bool sangria;
        Money esperado;
    };
    // "12,5" reads as 12,50 and "12" as 12,00. Each single-permission user succeeds at the kind of
    // entry it holds.
    const Aceito aceitos[] = {
        {&admin, "1.234,50", false, Money::fromUnitsAndCents(1234, 50)},
        {&admin, "12,5", true, Money::fromUnitsAndCents(12, 50)},
        {&admin, "12", false, Money::fromUnits(12)},
        {&admin, "0,01", false, Money::fromCents(1)},
        {&admin, "99.999.999,99", false, Money::fromUnitsAndCents(99'999'999, 99)},
        {&soSuprimento, "5,00", false, Money::fromUnits(5)},
        {&soSangria, "5,00", true, Money::fromUnits(5)},
    };
    for (const Aceito &a : aceitos) {
        int id = 0;
        ASSERT_FALSE(ops.GravaLancamento(*a.usuario, QStringLiteral("X"), QString::fromUtf8(a.valor), a.sangria, &id))
            << a.valor;
        EXPECT_EQ(Money::fromSqlValue(f.valor(QStringLiteral("SELECT Valor FROM caixa WHERE id=?"), {id})), a.esperado)
            << a.valor;
        // The stored type follows the flag: 4 for a withdrawal and 3 for a supply.
        EXPECT_EQ(f.valor(QStringLiteral("SELECT Tipo FROM caixa WHERE id=?"), {id}).toInt(), a.sangria ? 4 : 3);
    }
    // A description longer than the field is cut to its 50 characters.
    int id = 0;
    // Sixty letters go in without a refusal, and the column keeps the first 50.
    ASSERT_FALSE(ops.GravaLancamento(admin, QString(60, u'A'), QStringLiteral("1"), false, &id));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Descricao FROM caixa WHERE id=?"), {id}).toString(), QString(50, u'A'));
}

TEST(CaixaOperacoes, ClosingMarksThisUsersOpenEntriesAndOnlyTheClosingsSettings)
{
    CaixaFixture f;
    const TCaixaOperacoes ops(f.conexao());
    // This user holds cash access only; the calls in this test need no supply or withdrawal
    // permission.
    const TUsuarioAtual maria = CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::AcessoCaixa});
    // Closed on 01/03 beforehand, so it is neither listed nor touched by this closing.
    const int antigo = f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(7));
    f.db.exec(QStringLiteral("UPDATE caixa SET Fechamento='2024-03-01 18:00:00' WHERE id=%1").arg(antigo));
    const int a = f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(13));
    const int b = f.lancamento(3, TLancamentoCaixa::Suprimento, Money::fromUnits(50));
    // Belongs to user 4, so it must stay open after user 3 closes.
    const int outro = f.lancamento(4, TLancamentoCaixa::Variavel, Money::fromUnits(99));

    const QList<int> listados = ids(ops.ListarCaixa(3));
    EXPECT_EQ(listados, (QList<int>{a, b}));
    // The closing receives the listed ids. Cash is 13 + 50 = 63; the old closed 7 and user 4's 99
    // stay out.
    const TFechamentoCaixa fechamento = ops.Encerra(maria, listados);
    ASSERT_EQ(fechamento.situacao, TFechamentoCaixa::Encerrado);
    EXPECT_EQ(ids(fechamento.Lancamentos), (QList<int>{a, b}));
    EXPECT_EQ(fechamento.Resumo.Dinheiro(), Money::fromUnits(63));
    // The shift starts at the fixture's last closing, 04/03 18:05. Its tickets run from the stored
    // closing index 40 to the current ticket number 57.
    EXPECT_EQ(fechamento.InicioTurno, QDateTime(QDate(2024, 3, 4), QTime(18, 5)));
    EXPECT_EQ(fechamento.PrimeiroCupom, 40);
    EXPECT_EQ(fechamento.UltimoCupom, 57);
    EXPECT_EQ(fechamento.NomeUsuario, QStringLiteral("MARIA"));
    // Momento lies within two seconds of the server clock as read right afterwards.
    EXPECT_LE(std::abs(fechamento.Momento.secsTo(f.valor(QStringLiteral("SELECT NOW()")).toDateTime())), 2);

    // Both closed entries carry exactly the closing's Momento as their Fechamento.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM caixa WHERE Fechamento=? AND id IN (?, ?)"),
                      {fechamento.Momento, a, b})
                  .toInt(),
              2);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Fechamento FROM caixa WHERE id=?"), {antigo}).toDateTime(),
              QDateTime(QDate(2024, 3, 1), QTime(18, 0)));
    EXPECT_TRUE(f.valor(QStringLiteral("SELECT Fechamento FROM caixa WHERE id=?"), {outro}).isNull());
    // Once its entries are marked, the user has nothing open to list.
    EXPECT_TRUE(ops.ListarCaixa(3).isEmpty());

    // The closing's two columns; the ticket and order counters as they were.
    QSqlQuery config(f.conexao());
    ASSERT_TRUE(config.exec(QStringLiteral(
        "SELECT UltimoFechamentoCaixa, UltimoFechamentoIndice, NumeroCupom, NumeroOS, RazaoSocial FROM configuracoes")));
    ASSERT_TRUE(config.next());
    // The closing writes its own time and the next shift's first ticket, 57 + 1 = 58. Ticket
    // number, order number and company name keep their values.
    EXPECT_EQ(config.value(0).toDateTime(), fechamento.Momento);
    EXPECT_EQ(config.value(1).toInt(), 58);
    EXPECT_EQ(config.value(2).toInt(), 57);
    EXPECT_EQ(config.value(3).toInt(), 12);
    EXPECT_EQ(config.value(4).toString(), QStringLiteral("ESTACIONAMENTO CENTRAL"));

    // A user with nothing open can close: nothing is marked, the shift still starts anew.
    f.db.exec(QStringLiteral("UPDATE configuracoes SET NumeroCupom=9998"));
    // An empty list with nothing open still closes. The new shift starts at the previous closing's
    // time, and its first ticket is the 58 stored then.
    const TFechamentoCaixa vazio = ops.Encerra(maria, {});
    ASSERT_EQ(vazio.situacao, TFechamentoCaixa::Encerrado);
    EXPECT_TRUE(vazio.Lancamentos.isEmpty());
    EXPECT_EQ(vazio.InicioTurno, fechamento.Momento);
    EXPECT_EQ(vazio.PrimeiroCupom, 58);
    // With NumeroCupom at 9998 the stored index wraps to 1 rather than becoming 9999.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT UltimoFechamentoIndice FROM configuracoes")).toInt(), 1); // after 9998
    EXPECT_EQ(f.valor(QStringLiteral("SELECT NumeroCupom FROM configuracoes")).toInt(), 9998);
}

TEST(CaixaOperacoes, TheShiftStartsAtTheLastClosingOrBeforeAnyAtTheCashsFirstEntry)
{
    const QDateTime agora(QDate(2024, 3, 5), QTime(18, 0));
    const QDateTime fechamento(QDate(2024, 3, 4), QTime(18, 5));
    // The value a new installation stores for "no closing yet". In the cases below InicioTurno
    // handles it the same as an invalid QDateTime.
    const QDateTime nenhum = QDateTime::fromString(QString::fromLatin1(FirstRows::NoCashClosingYet), Qt::ISODate);
    // Builds an open entry at the given hour of 05/03/2024; only its time matters to InicioTurno.
    const auto entrada = [](int hora, int minuto) {
        TLancamentoAberto l;
        l.DataHora = QDateTime(QDate(2024, 3, 5), QTime(hora, minuto));
        return l;
    };
    struct Caso
    {
        const char *nome;
        QDateTime ultimoFechamento;
        QList<TLancamentoAberto> lancamentos;
        QDateTime inicio;
    };
    // A valid last closing wins whatever is open. Without one, the earliest entry's time is used,
    // and with nothing open, the current time of 18:00.
    const Caso casos[] = {
        {"a closing", fechamento, {entrada(9, 40), entrada(8, 15)}, fechamento},
        {"a closing, nothing open", fechamento, {}, fechamento},
        // Newest first on screen: the earliest entry, not the first listed.
        {"never closed", nenhum, {entrada(9, 40), entrada(8, 15), entrada(11, 0)}, entrada(8, 15).DataHora},
        {"never closed, no setting", QDateTime(), {entrada(10, 5)}, entrada(10, 5).DataHora},
        {"never closed, nothing open", nenhum, {}, agora},
    };
    // InicioTurno is static, so it is checked here without a database.
    for (const Caso &caso : casos)
        EXPECT_EQ(TCaixaOperacoes::InicioTurno(caso.ultimoFechamento, caso.lancamentos, agora), caso.inicio) << caso.nome;
}

TEST(CaixaOperacoes, TheFirstStatementOfANewDatabaseStartsItsShiftAtTheCashsFirstEntry)
{
    CaixaFixture f;
    // As a new installation has it (the fixture's settings had a closing).
    f.db.exec(QStringLiteral("UPDATE configuracoes SET UltimoFechamentoCaixa='%1'").arg(QLatin1String(FirstRows::NoCashClosingYet)));
    const TCaixaOperacoes ops(f.conexao());
    const TUsuarioAtual maria = CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::AcessoCaixa});
    // This entry is written at 09:40, before the 08:15 one, so the start must come from the
    // earliest time rather than the first id.
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(13), 1, 0, 0, QStringLiteral("PGTO"), QStringLiteral("09:40"));
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(7), 1, 0, 0, QStringLiteral("PGTO"), QStringLiteral("08:15"));
    // User 4's 07:00 entry is earlier still but is not in user 3's listing, so it does not move
    // the start.
    f.lancamento(4, TLancamentoCaixa::Variavel, Money::fromUnits(5), 1, 0, 0, QStringLiteral("PGTO"), QStringLiteral("07:00"));

    const TFechamentoCaixa primeiro = ops.Encerra(maria, ids(ops.ListarCaixa(3)));
    ASSERT_EQ(primeiro.situacao, TFechamentoCaixa::Encerrado);
    EXPECT_EQ(primeiro.InicioTurno, QDateTime(QDate(2024, 3, 5), QTime(8, 15)));
    // The statement built from the closing prints the shift start as a date and an hour.
    TDemonstrativoCaixa demonstrativo;
    demonstrativo.SetFechamento(primeiro);
    EXPECT_TRUE(demonstrativo.LinhasTexto().contains(QStringLiteral("   Entrada turno:  05/03/2024 - 08:15")))
        << demonstrativo.LinhasTexto().join(u'\n').toStdString();

    // From then on a shift starts where the last closing ended.
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(2));
    // The first closing stored its Momento as UltimoFechamentoCaixa, so the second shift starts
    // there.
    const TFechamentoCaixa segundo = ops.Encerra(maria, ids(ops.ListarCaixa(3)));
    ASSERT_EQ(segundo.situacao, TFechamentoCaixa::Encerrado);
    EXPECT_EQ(segundo.InicioTurno, primeiro.Momento);
}

TEST(CaixaOperacoes, TheShiftsFirstTicketFollowsTheLastAndWrapsAfter9998)
{
    // The index after a ticket number is that number plus one, up to 9998. From 9998 upward, and
    // for negatives, it restarts at 1.
    const std::pair<int, int> casos[] = {{0, 1}, {1, 2}, {57, 58}, {9997, 9998}, {9998, 1}, {9999, 1}, {-3, 1}};
    for (const auto &[numeroCupom, esperado] : casos)
        EXPECT_EQ(TCaixaOperacoes::ProximoIndice(numeroCupom), esperado) << numeroCupom;
}

TEST(CaixaOperacoes, ACashClosedElsewhereAfterItWasListedIsNotClosedAgain)
{
    CaixaFixture f;
    const TCaixaOperacoes ops(f.conexao());
    const TUsuarioAtual maria = CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::AcessoCaixa});
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(13));
    // The listing taken before the first closing, reused below as a stale screen.
    const QList<int> listados = ids(ops.ListarCaixa(3));
    const TFechamentoCaixa primeiro = ops.Encerra(maria, listados);
    ASSERT_EQ(primeiro.situacao, TFechamentoCaixa::Encerrado);

    // The second desk still shows the closed entries, and one entry came in since.
    const int novo = f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(5));
    // Every listed id is already closed, so this closing reports JaEncerrado and marks nothing,
    // not even the entry written since. The settings keep the first closing's time and index 58.
    const TFechamentoCaixa segundo = ops.Encerra(maria, listados);
    EXPECT_EQ(segundo.situacao, TFechamentoCaixa::JaEncerrado);
    EXPECT_TRUE(f.valor(QStringLiteral("SELECT Fechamento FROM caixa WHERE id=?"), {novo}).isNull());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT UltimoFechamentoCaixa FROM configuracoes")).toDateTime(), primeiro.Momento);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT UltimoFechamentoIndice FROM configuracoes")).toInt(), 58);
}

TEST(CaixaOperacoes, TwoDesksClosingTheSameCashAtOnceCloseItOnce)
{
    CaixaFixture f;
    const TUsuarioAtual maria = CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::AcessoCaixa});
    // Twenty entries worth 1 to 20, so a full closing sums 1 + 2 + … + 20 = 210.
    for (int i = 1; i <= 20; ++i)
        f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(i));
    const QList<int> listados = ids(TCaixaOperacoes(f.conexao()).ListarCaixa(3));

    // Creating connections on the shared fixture database is serialized through this mutex. Each
    // thread then uses only the connection it created.
    QMutex criacao;
    TFechamentoCaixa resultados[2];
    // Each desk opens its named connection inside its own thread, since Qt connections are used
    // only from their creating thread. Both desks then close with the same list.
    const auto desk = [&](int n) {
        QSqlDatabase db;
        {
            QMutexLocker trava(&criacao);
            db = f.db.connection(QStringLiteral("desk%1_").arg(n) + f.db.name());
        }
        resultados[n] = TCaixaOperacoes(db).Encerra(maria, listados);
    };
    std::thread a(desk, 0), b(desk, 1);
    a.join();
    b.join();

    const int encerrados = (resultados[0].situacao == TFechamentoCaixa::Encerrado ? 1 : 0)
        + (resultados[1].situacao == TFechamentoCaixa::Encerrado ? 1 : 0);
    // Exactly one desk closes; the other finds the entries already closed.
    ASSERT_EQ(encerrados, 1);
    // Whichever desk closed must hold the whole shared listing.
    const TFechamentoCaixa &fechou = resultados[0].situacao == TFechamentoCaixa::Encerrado ? resultados[0] : resultados[1];
    EXPECT_EQ(ids(fechou.Lancamentos), listados);
    EXPECT_EQ(fechou.Resumo.Dinheiro(), Money::fromUnits(210));
    // One distinct Fechamento and no open rows: the twenty entries were not split between two
    // closings.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(DISTINCT Fechamento) FROM caixa")).toInt(), 1);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM caixa WHERE Fechamento IS NULL")).toInt(), 0);
}

TEST(CaixaOperacoes, EntriesWrittenByAnotherDeskDuringAClosingFallIntoThisCashOrTheNext)
{
    CaixaFixture f;
    const TUsuarioAtual maria = CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::AcessoCaixa});
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(1));

    // An entry in a transaction still open on the other desk when the closing starts: the
    // closing waits for it.
    QSqlDatabase outra = f.db.connection(QStringLiteral("outra_") + f.db.name());
    // The pending entry is written inside an uncommitted transaction on a second connection, so no
    // other connection sees its row until the commit.
    ASSERT_TRUE(outra.transaction());
    TLancamentoCaixa pendente;
    pendente.Descricao = QStringLiteral("PENDENTE");
    pendente.Valor = Money::fromUnits(2);
    pendente.IdUsuario = 3;
    const int idPendente = pendente.grava(outra);

    QMutex criacao;
    TFechamentoCaixa fechamento;
    // Starts with the pending entry; each entry written later is appended.
    QList<int> escritos{idPendente};
    std::thread desk([&] {
        QSqlDatabase db;
        {
            QMutexLocker trava(&criacao);
            db = f.db.connection(QStringLiteral("fecha_") + f.db.name());
        }
        try {
            // The listing passed is empty, yet the closing still reads and marks the open entries
            // it finds, as the checks below show.
            fechamento = TCaixaOperacoes(db).Encerra(maria, {});
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
    });
    // Gives the closing thread time to start while the pending transaction is still open.
    QThread::msleep(200);
    EXPECT_TRUE(outra.commit()) << outra.lastError().text().toStdString();
    // More entries while the closing may still run.
    // An entry that meets the closing's locks may be chosen as a deadlock's victim: it wrote
    // nothing and the desk writes it again, as an operator would.
    for (int i = 0; i < 20; ++i) {
        TLancamentoCaixa l = pendente;
        l.Descricao = QStringLiteral("DURANTE %1").arg(i);
        // Up to five tries per entry. Only the two listed error codes are retried; any other code
        // fails the test and gives up on that entry.
        for (int tentativa = 0; tentativa < 5; ++tentativa) {
            try {
                escritos << l.grava(outra);
                break;
            } catch (const DatabaseException &e) {
                if (e.nativeCode() != 1213 && e.nativeCode() != 1205) {
                    ADD_FAILURE() << e.message().toStdString();
                    break;
                }
            }
        }
    }
    // Waits for the closing before reading what it marked.
    desk.join();
    ASSERT_EQ(fechamento.situacao, TFechamentoCaixa::Encerrado);

    // Exactly the entries the closing read carry its time; every other one is open.
    const QList<int> fechadosLidos = ids(fechamento.Lancamentos);
    QSqlQuery linhas(f.conexao());
    ASSERT_TRUE(linhas.exec(QStringLiteral("SELECT id, Fechamento FROM caixa ORDER BY id")));
    int total = 0;
    while (linhas.next()) {
        ++total;
        const int id = linhas.value(0).toInt();
        // The closing's own list decides what to expect: entries it read carry Momento, and every
        // other one is NULL.
        if (fechadosLidos.contains(id))
            EXPECT_EQ(linhas.value(1).toDateTime(), fechamento.Momento) << id;
        else
            EXPECT_TRUE(linhas.value(1).isNull()) << id;
    }
    // 22 is the first entry, the pending one and the twenty written after the commit.
    EXPECT_EQ(total, 22);
    EXPECT_TRUE(fechadosLidos.contains(idPendente)); // it was committed before the closing could lock
}

TEST(CaixaOperacoes, SuppliesWithdrawalsAndClosingsWriteTheirAuditLineOrNothingAtAll)
{
    CaixaFixture f;
    const TCaixaOperacoes ops(f.conexao());
    const TUsuarioAtual maria = CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::Administrador});
    int suprimento = 0;
    int sangria = 0;
    ASSERT_FALSE(ops.GravaLancamento(maria, QStringLiteral("TROCO"), QStringLiteral("100,00"), false, &suprimento));
    ASSERT_FALSE(ops.GravaLancamento(maria, QStringLiteral("COFRE"), QStringLiteral("30,50"), true, &sangria));
    // Method 3 is summed as cards in the closing's audit line.
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(40), 3); // a credit card payment
    const TFechamentoCaixa fechamento = ops.Encerra(maria, ids(ops.ListarCaixa(3)));
    ASSERT_EQ(fechamento.situacao, TFechamentoCaixa::Encerrado);

    struct Linha
    {
        const char *tipo;
        int referencia;
        const char *valor; // NULL when empty
        const char *antes;
        const char *depois;
    };
    // Each expected audit line gives its type, the id it references, the amount as text, and the
    // before and after texts. The closing expects cash of 100,00 − 30,50 = 69,50, cards of 40,00,
    // and a reference two past the supply's id.
    const Linha esperadas[] = {
        {TipoAuditoria::Suprimento, suprimento, "100.00", "", ""},
        {TipoAuditoria::Retirada, sangria, "30.50", "", ""},
        // Without a blind count: the expected amounts only, no difference.
        {TipoAuditoria::Encerramento, suprimento + 2, nullptr, "DINHEIRO=69.50\nCARTOES=40.00", ""},
    };
    QSqlQuery linhas(f.conexao());
    // Valor is cast to text, so the amount is compared in the database's decimal form, such as
    // "100.00".
    ASSERT_TRUE(linhas.exec(QStringLiteral("SELECT Tipo, IdUsuario, Usuario, Tabela, Referencia, CAST(Valor AS CHAR), "
                                           "IFNULL(Antes, ''), IFNULL(Depois, ''), Descricao FROM auditoria ORDER BY id")));
    for (const Linha &e : esperadas) {
        ASSERT_TRUE(linhas.next()) << e.tipo;
        EXPECT_EQ(linhas.value(0).toString(), QLatin1String(e.tipo));
        EXPECT_EQ(linhas.value(1).toInt(), 3) << e.tipo;
        EXPECT_EQ(linhas.value(2).toString(), QStringLiteral("MARIA")) << e.tipo;
        EXPECT_EQ(linhas.value(3).toString(), QStringLiteral("caixa")) << e.tipo;
        EXPECT_EQ(linhas.value(4).toInt(), e.referencia) << e.tipo;
        // A NULL amount maps to a null QString, which compares equal to the closing row's nullptr.
        EXPECT_EQ(linhas.value(5).isNull() ? QString() : linhas.value(5).toString(), QString::fromLatin1(e.valor))
            << e.tipo;
        EXPECT_EQ(linhas.value(6).toString(), QString::fromLatin1(e.antes)) << e.tipo;
        EXPECT_EQ(linhas.value(7).toString(), QString::fromLatin1(e.depois)) << e.tipo;
    }
    EXPECT_FALSE(linhas.next());
    // The statement prints the trail as the closing's own line left it.
    EXPECT_EQ(fechamento.LinhasAuditoria, 3);
    // The trail head recorded by the closing equals what verifying the whole trail yields now.
    EXPECT_EQ(fechamento.CabecaAuditoria, VerificacaoAuditoria::verifica(f.conexao()).cabeca);

    // A line that cannot be written (its number already taken behind the trail's back) takes the
    // action with it: no entry, no closing, the settings as they were.
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(7));
    // An audit row with id 4 is placed directly in the table. The next audit line the code writes
    // needs that number, so its insert fails.
    f.db.exec(QStringLiteral("INSERT INTO auditoria (id, DataHora, Tipo, Hash) VALUES (4, NOW(), 'X', '%1')")
                  .arg(QString(64, u'0')));
    // Count and settings are taken before the failing calls, to show afterwards that nothing
    // changed.
    const qint64 entradas = f.valor(QStringLiteral("SELECT COUNT(*) FROM caixa")).toLongLong();
    const QVariant indice = f.valor(QStringLiteral("SELECT UltimoFechamentoIndice FROM configuracoes"));
    const QVariant ultimoFechamento = f.valor(QStringLiteral("SELECT UltimoFechamentoCaixa FROM configuracoes"));
    // Each action throws DatabaseException, and its entry or closing is undone together with the
    // failed audit line.
    EXPECT_THROW(ops.GravaLancamento(maria, QStringLiteral("TROCO"), QStringLiteral("5,00"), false), DatabaseException);
    EXPECT_THROW(ops.GravaLancamento(maria, QStringLiteral("COFRE"), QStringLiteral("5,00"), true), DatabaseException);
    EXPECT_THROW(ops.Encerra(maria, ids(ops.ListarCaixa(3)), TContagemCaixa{Money::fromUnits(7), std::nullopt}),
                 DatabaseException);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM caixa")).toLongLong(), entradas);
    EXPECT_EQ(ops.ListarCaixa(3).size(), 1);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT UltimoFechamentoIndice FROM configuracoes")), indice);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT UltimoFechamentoCaixa FROM configuracoes")), ultimoFechamento);
    // The chain's last id stays at 3, the closing's line, because no new line was chained.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT UltimoId FROM auditoria_cadeia")).toInt(), 3);
}

TEST(CaixaOperacoes, TheBlindCountIsOffUntilSwitchedOnAndEachSwitchIsAudited)
{
    CaixaFixture f;
    const TCaixaOperacoes ops(f.conexao());
    EXPECT_FALSE(ops.ConferenciaCega());
    // Setting the value it already holds writes no audit line.
    ops.DefineConferenciaCega(false); // as it is: nothing written
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM auditoria")).toInt(), 0);
    // Switched by whoever is logged in at the desk.
    AutorAuditoria::define(1, QStringLiteral("ADMINISTRADOR"));
    const auto volta = qScopeGuard([] { AutorAuditoria::define(0, QString()); });
    ops.DefineConferenciaCega(true);
    EXPECT_TRUE(ops.ConferenciaCega());
    ops.DefineConferenciaCega(false);
    EXPECT_FALSE(ops.ConferenciaCega());
    QSqlQuery linhas(f.conexao());
    ASSERT_TRUE(linhas.exec(QStringLiteral("SELECT Tipo, Antes, Depois, IdUsuario, Usuario FROM auditoria ORDER BY id")));
    // Two lines in order, N to Y and then Y to N, each naming the setting with its value before
    // and after.
    for (const auto &[antes, depois] : {std::pair{"N", "Y"}, std::pair{"Y", "N"}}) {
        ASSERT_TRUE(linhas.next());
        EXPECT_EQ(linhas.value(0).toString(), QLatin1String(TipoAuditoria::ConfiguracaoAlterada));
        EXPECT_EQ(linhas.value(3).toInt(), 1);
        EXPECT_EQ(linhas.value(4).toString(), "ADMINISTRADOR");
        EXPECT_EQ(linhas.value(1).toString(), QStringLiteral("CaixaConferenciaCega=") + QLatin1String(antes));
        EXPECT_EQ(linhas.value(2).toString(), QStringLiteral("CaixaConferenciaCega=") + QLatin1String(depois));
    }
    EXPECT_FALSE(linhas.next());
}
