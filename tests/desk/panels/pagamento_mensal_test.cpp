/*
 * Exercises PagamentoMensalOperacoes without a window: its search for current subscribers, the
 * choice of the fee to pay, the total recalculation and the pay button's checks. SetUp builds the
 * settings table from the current schema and fills its first rows, and MensalistasFixture supplies
 * plans, subscribers, vehicles and postings. regras sets the surcharge and early-discount
 * percentages with their days. Escolher fills a TPagamentoMensalidade, and Pagar checks it
 * together with the typed history and fine and fills a TPagamento. On failure each returns a
 * refusal naming a title, a text and the field to focus.
 */
#include "desk/panels/pagamento_mensal_operacoes.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"
#include "tests/desk/subscribers/mensalistas_fixture.h"

#include <gtest/gtest.h>

namespace {

// The subscriber tables and the settings row, with the settings' surcharge and discount off.
class PagamentoMensalTest : public ::testing::Test, public MensalistasFixture
{
protected:
    void SetUp() override
    {
        // The settings table comes from the current schema, so its columns match what the
        // operations read.
        db.exec(DatabaseSchema::table(DatabaseSchema::CurrentVersion, QStringLiteral("configuracoes")).createStatement());
        QString erro;
        // The first rows supply the settings row that regras updates. On failure, erro carries the
        // message printed with the assertion.
        ASSERT_TRUE(SqlStatement::executeAll(FirstRows::forTable(QStringLiteral("configuracoes")), db.connection(), &erro))
            << erro.toStdString();
    }

    void regras(const QString &acrescimo, int diasAcrescimo, const QString &desconto, int diasDesconto)
    {
        // The update has no WHERE clause, so every settings row takes the four values.
        executa(QStringLiteral("UPDATE configuracoes SET MensalistaAcrescimoPercentual=?, MensalistaAcrescimoDias=?, "
                               "MensalistaDescontoPercentual=?, MensalistaDescontoDias=?"),
                {acrescimo, diasAcrescimo, desconto, diasDesconto});
    }

    QStringList nomes(const QString &texto)
    {
        QStringList resultado;
        // Names are kept in the order Buscar returns them, so each case compares an ordered list.
        for (const TMensalistaEncontrado &e : PagamentoMensalOperacoes(conexao()).Buscar(texto))
            resultado << e.NomeCliente;
        return resultado;
    }

    TPagamentoMensalidade escolhe(int id)
    {
        TPagamentoMensalidade m;
        // EXPECT rather than ASSERT, so m is returned even after a refusal, holding whatever
        // Escolher left in it.
        const auto recusa = PagamentoMensalOperacoes(conexao()).Escolher(id, m);
        EXPECT_FALSE(recusa.has_value()) << (recusa ? recusa->Texto.toStdString() : std::string());
        return m;
    }
};

} // namespace

TEST_F(PagamentoMensalTest, TheSearchFindsCurrentSubscribersByNameOrPlatePrefixAndWildcardsMatchThemselves)
{
    const int mensal = plano(QStringLiteral("MENSAL"));
    const int joao = mensalista(QStringLiteral("JOAO SILVA"), mensal);
    veiculo(QStringLiteral("ABC1234"), joao);
    // Listed first by the plate index, but no longer current: the search must look further.
    const int vencido = mensalista(QStringLiteral("VENCIDO DA SILVA"), mensal, hoje().addDays(-1));
    veiculo(QStringLiteral("ABC0001"), vencido);
    veiculo(QStringLiteral("ABC5678"), mensalista(QStringLiteral("ANA PAULA"), mensal));
    mensalista(QStringLiteral("ULTIMO DIA"), mensal, hoje());
    mensalista(QStringLiteral("PLANO APAGADO"), plano(QStringLiteral("ANTIGO"), QStringLiteral("90"), QString(), false));
    mensalista(QStringLiteral("SEM PLANO"), 0);
    mensalista(QStringLiteral("EXCLUIDO"), mensal, QDate(), false);
    // Underscore and percent in a name check that typed wildcard characters match only themselves.
    mensalista(QStringLiteral("CARLOS_100%"), mensal);

    const QList<TMensalistaEncontrado> porPlaca = PagamentoMensalOperacoes(conexao()).Buscar(QStringLiteral("ABC1"));
    // "ABC1" as a plate prefix matches only ABC1234.
    ASSERT_EQ(porPlaca.size(), 1);
    EXPECT_EQ(porPlaca[0].Id, joao);
    EXPECT_EQ(porPlaca[0].linha(), QStringLiteral("JOAO SILVA (MENSAL)"));

    struct Caso
    {
        const char *texto;
        QStringList esperados;
    };
    // Results come sorted by name, and in these cases inactive, planless, deleted-plan and
    // excluded subscribers never appear. " SILVA " is trimmed, and a name matches anywhere in it.
    // "A_A" would reach ANA PAULA if _ were a wildcard. The empty text lists every current
    // subscriber, including ULTIMO DIA.
    const Caso casos[] = {
        {"ABC", {"ANA PAULA", "JOAO SILVA"}},
        {"SILVA", {"JOAO SILVA"}},
        {" SILVA ", {"JOAO SILVA"}},
        {"DIA", {"ULTIMO DIA"}},
        {"PLANO", {}},
        {"EXCLUIDO", {}},
        {"%", {"CARLOS_100%"}},
        {"_", {"CARLOS_100%"}},
        {"A_A", {}},
        {"\\", {}},
        {"\"", {}},
        {"", {"ANA PAULA", "CARLOS_100%", "JOAO SILVA", "ULTIMO DIA"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(nomes(QString::fromUtf8(c.texto)), c.esperados) << c.texto;
}

TEST_F(PagamentoMensalTest, TheSearchStopsAtNinetyNineSubscribers)
{
    const int mensal = plano();
    // Names are zero-padded to three digits, so name order equals creation order.
    for (int i = 0; i < 100; ++i)
        mensalista(QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')), mensal);
    const QStringList encontrados = nomes(QStringLiteral("CLIENTE"));
    // All 100 match. The cut keeps the first 99 by name, 000 to 098.
    ASSERT_EQ(encontrados.size(), PagamentoMensalOperacoes::MaximoEncontrados);
    EXPECT_EQ(encontrados.first(), QStringLiteral("CLIENTE 000"));
    EXPECT_EQ(encontrados.last(), QStringLiteral("CLIENTE 098"));
}

TEST_F(PagamentoMensalTest, AChoiceIsRefusedWithoutSubscriberPlanOrValidityAndChangesNothing)
{
    const int apagado = plano(QStringLiteral("ANTIGO"), QStringLiteral("90"), QString(), false);
    struct Caso
    {
        int id;
        const char *titulo;
        const char *texto;
    };
    // Ids 0 and 9999 name no subscriber. Plan 555 does not exist and is refused like having no
    // plan.
    const Caso casos[] = {
        {0, "SELECIONAR MENSALISTA", "Selecione o cliente digitando seu nome ou placa do veículo."},
        {9999, "SELECIONAR MENSALISTA", "Selecione o cliente digitando seu nome ou placa do veículo."},
        {mensalista(QStringLiteral("SEM PLANO"), 0), "SEM ASSOCIAÇÃO",
         "Você deve associar um plano de mensalidades para o cliente."},
        {mensalista(QStringLiteral("PLANO SUMIDO"), 555), "SEM ASSOCIAÇÃO",
         "Você deve associar um plano de mensalidades para o cliente."},
        {mensalista(QStringLiteral("PLANO APAGADO"), apagado), "PLANO EXCLUÍDO",
         "O plano de mensalidade do cliente foi excluído, altere o cadastro do mensal."},
        {mensalista(QStringLiteral("VENCIDO"), plano(), hoje().addDays(-1)), "INATIVO",
         "Você não pode lançar um pagamento para um mensalista inativo."},
    };
    for (const Caso &c : casos) {
        TPagamentoMensalidade m;
        // The 77 marks m, so the test can see that a refusal leaves it untouched.
        m.IdMensalista = 77;
        const auto recusa = PagamentoMensalOperacoes(conexao()).Escolher(c.id, m);
        ASSERT_TRUE(recusa.has_value()) << c.id;
        EXPECT_EQ(recusa->Titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(recusa->Texto, QString::fromUtf8(c.texto));
        // Every refusal of a choice sends the focus back to the search.
        EXPECT_EQ(recusa->Campo, PagamentoMensalOperacoes::Recusa::Busca);
        EXPECT_EQ(m.IdMensalista, 77);
    }
    // Still current on the day of "Inativo após".
    EXPECT_EQ(escolhe(mensalista(QStringLiteral("ULTIMO DIA"), plano(), hoje())).NomeCliente, QStringLiteral("ULTIMO DIA"));
}

TEST_F(PagamentoMensalTest, AnOpenPostingIsPaidOldestFirstAtItsOwnAmountWithoutSurchargeOrDiscount)
{
    // Both rules are set at 10% from one day. The open postings are 40 and 10 days late, yet no
    // surcharge is applied to them.
    regras(QStringLiteral("10"), 1, QStringLiteral("10"), 1);
    const int id = mensalista(QStringLiteral("MARIA"), plano(QStringLiteral("MENSAL"), QStringLiteral("150")));
    const QDate hoje = this->hoje();
    // Seeds a posting paid 69 days ago, an open 160.40 due 40 days ago and an open 170 due 10 days
    // ago.
    lancamento(id, hoje.addDays(-70), QStringLiteral("150"), QStringLiteral("150"), hoje.addDays(-69));
    const int antigo = lancamento(id, hoje.addDays(-40), QStringLiteral("160.40"));
    lancamento(id, hoje.addDays(-10), QStringLiteral("170"));
    executa(QStringLiteral("UPDATE mensalistas_pagamentos SET Historico='PGTO MENSAL\r\nESTACIONAMENTO' WHERE id=?"), {antigo});
    // A removed posting is never paid.
    executa(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal, _active) "
                           "VALUES (?, 'APAGADO', ?, 99, 'N')"),
            {id, hoje.addDays(-100)});

    const TPagamentoMensalidade m = escolhe(id);
    EXPECT_EQ(m.IdMensalista, id);
    EXPECT_EQ(m.NomeCliente, QStringLiteral("MARIA"));
    // The oldest active open posting is chosen, not the removed older one or the newer open one.
    EXPECT_EQ(m.IdLancamento, antigo);
    EXPECT_EQ(m.Historico, QStringLiteral("PGTO MENSAL\r\nESTACIONAMENTO"));
    EXPECT_EQ(m.Vencimento, hoje.addDays(-40));
    // It is paid at its own 160.40, not at the plan's 150.
    EXPECT_EQ(m.Valor, Money::fromUnitsAndCents(160, 40));
    EXPECT_EQ(m.Acrescimo, Money());
    EXPECT_EQ(m.Desconto, Money());

    TPagamento p;
    ASSERT_FALSE(PagamentoMensalOperacoes(conexao()).Pagar(m, m.Historico, QStringLiteral("5,50"), p).has_value());
    EXPECT_EQ(p.Modos, TPagamento::Mensalidade);
    EXPECT_EQ(p.Mensal.IdLancamento, antigo);
    EXPECT_EQ(p.Mensal.Multa, Money::fromUnitsAndCents(5, 50));
    EXPECT_EQ(p.Mensal.Historico, QStringLiteral("PGTO MENSAL\r\nESTACIONAMENTO"));
    // 160,40 plus the 5,50 fine gives 165,90 due.
    EXPECT_EQ(p.valorDevido(), Money::fromUnitsAndCents(165, 90));
    EXPECT_EQ(p.Mensalista.Id, id);
    EXPECT_EQ(p.Mensalista.NomeCliente, QStringLiteral("MARIA"));
    EXPECT_EQ(p.FormaPgtoInicial, 1);
}

TEST_F(PagamentoMensalTest, AFirstFeeIsDueTodayAndANewOneAMonthAfterTheNewestPosting)
{
    regras(QStringLiteral("10"), 1, QStringLiteral("10"), 1);
    const QDate hoje = this->hoje();
    const int novo = mensalista(QStringLiteral("NOVO"), plano(QStringLiteral("MENSAL"), QStringLiteral("149.90")));
    // With no posting at all, the fee is new (IdLancamento 0) and due today.
    TPagamentoMensalidade m = escolhe(novo);
    EXPECT_EQ(m.IdLancamento, 0);
    EXPECT_EQ(m.Vencimento, hoje);
    EXPECT_FALSE(m.VencimentoAnterior.isValid());
    // The history names the day a month after the due date, here with a two-digit year.
    EXPECT_EQ(m.Historico, QStringLiteral("PGTO MENSAL ATE ") + hoje.addMonths(1).toString(QStringLiteral("dd/MM/yy")));
    EXPECT_EQ(m.Valor, Money::fromUnitsAndCents(149, 90));
    EXPECT_EQ(m.Acrescimo, Money());
    EXPECT_EQ(m.Desconto, Money());

    // Paid postings: the newest due date counts, whatever the order they were stored in.
    const int antigo = mensalista(QStringLiteral("ANTIGO"), plano(QStringLiteral("MENSAL"), QStringLiteral("100")));
    lancamento(antigo, QDate(2026, 1, 31), QStringLiteral("100"), QStringLiteral("100"), QDate(2026, 1, 31));
    lancamento(antigo, QDate(2025, 12, 31), QStringLiteral("100"), QStringLiteral("100"), QDate(2025, 12, 31));
    m = escolhe(antigo);
    EXPECT_EQ(m.IdLancamento, 0);
    EXPECT_EQ(m.VencimentoAnterior, QDate(2026, 1, 31));
    // QDate::addMonths clamps 31 January plus one month to 28 February 2026.
    EXPECT_EQ(m.Vencimento, QDate(2026, 2, 28));
    // The months after keep the first posting's day.
    EXPECT_EQ(m.Historico, QStringLiteral("PGTO MENSAL ATE 31/03/2026"));
    // A new fee takes the plan's value of 100.
    EXPECT_EQ(m.Valor, Money::fromUnits(100));
}

TEST_F(PagamentoMensalTest, SurchargeAndEarlyDiscountGoByTheirDaysAndExcludeEachOther)
{
    const QDate hoje = this->hoje();
    constexpr int SemDias = -1000; // gives the settings 0 days
    struct Caso
    {
        const char *nome;
        int dias;          // the new fee due that many days from today (negative: late)
        const char *acrescimo;
        int limiteAcrescimo; // the settings' days, relative to the days late
        const char *desconto;
        int limiteDesconto;  // relative to the days early
        Money esperadoAcrescimo;
        Money esperadoDesconto;
    };
    // Late by 12 with offset 0 sets 12 days, and 10% of 150 gives 15,00. Offset 1 sets 13 days,
    // and nothing applies. 0.5% gives a 0,75 surcharge, but no discount. A 2.5% discount gives
    // 3,75.
    const Caso casos[] = {
        {"late by exactly the days", -12, "10", 0, "10", 0, Money::fromUnits(15), Money()},
        {"late by one day too few", -12, "10", 1, "10", 0, Money(), Money()},
        {"early by exactly the days", 12, "10", 0, "10", 0, Money(), Money::fromUnits(15)},
        {"early by one day too few", 12, "10", 0, "10", 1, Money(), Money()},
        {"half a percent of surcharge applies", -12, "0.5", 0, "0", 0, Money::fromUnitsAndCents(0, 75), Money()},
        {"half a percent of discount does not", 12, "0", 0, "0.5", 0, Money(), Money()},
        {"a discount keeps its decimals", 12, "0", 0, "2.5", 0, Money(), Money::fromUnitsAndCents(3, 75)},
        {"no days set, no surcharge", -12, "10", SemDias, "10", 0, Money(), Money()},
        {"no days set, no discount", 12, "10", 0, "10", SemDias, Money(), Money()},
    };
    const int mensal = plano(QStringLiteral("MENSAL"), QStringLiteral("150"));
    for (const Caso &c : casos) {
        const int id = mensalista(QString::fromUtf8(c.nome).toUpper(), mensal);
        // The paid posting is due a month before today plus dias, so the next fee falls about dias
        // days from today.
        lancamento(id, hoje.addDays(c.dias).addMonths(-1), QStringLiteral("150"), QStringLiteral("150"), hoje);
        // Zeroing the rules first lets the choice below report the proposed due date without
        // either rule applied.
        regras(QStringLiteral("0"), 0, QStringLiteral("0"), 0);
        // The due date a month on may move a day or three at the end of a month: the limits
        // follow the due date actually proposed.
        const qint64 dias = hoje.daysTo(escolhe(id).Vencimento);
        // The sign must hold, or the case would exercise the other rule.
        ASSERT_EQ(dias < 0, c.dias < 0) << c.nome;
        // Surcharge days are the days late plus the offset, discount days the days early plus the
        // offset. With SemDias, max(0, 12 - 1000) = 0, which switches the rule off.
        regras(QLatin1String(c.acrescimo), int(std::max<qint64>(0, -dias + c.limiteAcrescimo)), QLatin1String(c.desconto),
               int(std::max<qint64>(0, dias + c.limiteDesconto)));
        const TPagamentoMensalidade m = escolhe(id);
        EXPECT_EQ(m.Acrescimo, c.esperadoAcrescimo) << c.nome;
        EXPECT_EQ(m.Desconto, c.esperadoDesconto) << c.nome;
        EXPECT_EQ(m.total(), Money::fromUnits(150) + c.esperadoAcrescimo - c.esperadoDesconto) << c.nome;
    }
}

TEST_F(PagamentoMensalTest, TheTotalIsRecomputedOnlyFromReadableAmounts)
{
    struct Caso
    {
        const char *valor, *multa, *acrescimo, *desconto;
        std::optional<Money> total;
    };
    // The total is value + fine + surcharge - discount, in comma format with a dot for thousands.
    // 150,00 + 5,50 + 15,00 = 170,50, and 150,00 + 1.000 - 3,75 = 1146,25. An empty fine counts as
    // zero. An empty value, "5.50", "1,2,3" or a lone comma gives no total.
    const Caso casos[] = {
        {"150,00", "5,50", "15,00", "0,00", Money::fromUnitsAndCents(170, 50)},
        {"1.234,50", "", "0,00", "10,00", Money::fromUnitsAndCents(1224, 50)},
        {"150,00", "1.000", "0,00", "3,75", Money::fromUnitsAndCents(1146, 25)},
        {"150,00", "5.50", "0,00", "0,00", std::nullopt},
        {"150,00", "1,2,3", "0,00", "0,00", std::nullopt},
        {"150,00", ",", "0,00", "0,00", std::nullopt},
        {"", "1,00", "0,00", "0,00", std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(PagamentoMensalOperacoes::RecalculaPgtoMensalista(QLatin1String(c.valor), QLatin1String(c.multa),
                                                                    QLatin1String(c.acrescimo), QLatin1String(c.desconto)),
                  c.total)
            << c.valor << " " << c.multa;
}

TEST_F(PagamentoMensalTest, ThePayButtonRefusesWhatIsMissingAndFillsTheFeePayment)
{
    const int id = mensalista(QStringLiteral("MARIA"), plano(QStringLiteral("MENSAL"), QStringLiteral("150")));
    const TPagamentoMensalidade escolhido = escolhe(id);
    TPagamentoMensalidade semValor = escolhido;
    // Only the value is cleared, to hit the inconsistent-value check.
    semValor.Valor = Money();
    using R = PagamentoMensalOperacoes::Recusa;
    struct Caso
    {
        TPagamentoMensalidade mensal;
        const char *historico, *multa, *titulo, *texto;
        R::Foco foco;
    };
    // Only the unreadable fine sends the focus to the fine field. A history of blanks and a line
    // break counts as missing.
    const Caso casos[] = {
        {TPagamentoMensalidade(), "PGTO", "", "MENSALISTA", "Você deve selecionar um mensalista digitando seu nome ou placa.", R::Busca},
        {escolhido, " \n ", "", "PAGAMENTO", "Você deve informar um histórico.", R::Busca},
        {semValor, "PGTO", "", "PAGAMENTO", "VALOR da mensalidade INCONSISTENTE.", R::Busca},
        {escolhido, "PGTO", "1,2,3", "DADOS INCORRETOS", "Digite o valor da MULTA corretamente.", R::Multa},
    };
    for (const Caso &c : casos) {
        TPagamento p;
        // IdOS 5 marks p, so the checks can see that a refusal leaves it unchanged.
        p.IdOS = 5;
        const auto recusa = PagamentoMensalOperacoes(conexao()).Pagar(c.mensal, QString::fromUtf8(c.historico),
                                                                     QLatin1String(c.multa), p);
        ASSERT_TRUE(recusa.has_value()) << c.texto;
        EXPECT_EQ(recusa->Titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(recusa->Texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(recusa->Campo, c.foco);
        EXPECT_EQ(p.Modos, 0);
        EXPECT_EQ(p.IdOS, 5);
    }

    TPagamento p;
    ASSERT_FALSE(PagamentoMensalOperacoes(conexao()).Pagar(escolhido, QStringLiteral("PGTO MENSAL\nCOM NOTA\n"),
                                                           QString(), p).has_value());
    EXPECT_EQ(p.Modos, TPagamento::Mensalidade);
    EXPECT_EQ(p.Mensal.IdMensalista, id);
    EXPECT_EQ(p.Mensal.IdLancamento, 0);
    EXPECT_EQ(p.Mensal.Historico, QStringLiteral("PGTO MENSAL\r\nCOM NOTA"));
    EXPECT_EQ(p.Mensal.Vencimento, hoje());
    EXPECT_EQ(p.Mensal.Multa, Money());
    // The amount due is the plan's 150, since no fine was typed.
    EXPECT_EQ(p.valorDevido(), Money::fromUnits(150));
    EXPECT_EQ(p.Mensalista.Id, id);
}
