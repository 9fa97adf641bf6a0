// The overview against a real server: the months of three years with real money, the comparison
// row both ways, the average length by hour of entry, the subscribers' figures and lists, and
// its window.
#include "desk/app/relatorios_menu.h"
#include "desk/app/system_menu.h"
#include "desk/reports/documento_situacao_geral.h"
#include "desk/reports/rel_situacao_geral.h"
#include "desk/reports/situacao_geral.h"
#include "tests/desk/reports/relatorios_mensalistas_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A local date-time with seconds defaulting to zero, used for entries and exits.
QDateTime M(int ano, int mes, int dia, int hora, int minuto, int segundo = 0)
{
    return QDateTime(QDate(ano, mes, dia), QTime(hora, minuto, segundo));
}

// The section switches, in the order Filtros takes them: movement first, subscribers second.
SituacaoGeral::Filtros so(bool movimentacao, bool mensalistas) { return {movimentacao, mensalistas}; }

// The lines of the list under heading `nome`, in order.
QStringList lista(const QStringList &corpo, const QString &nome)
{
    QStringList saida;
    // The heading is looked up as an exact line, ten spaces of indent included.
    qsizetype i = corpo.indexOf(QStringLiteral("          <h4 style=\"text-align:center;\">") + nome + QStringLiteral("</h4>"));
    // A missing heading returns a one-line list naming it, so the failing comparison says which
    // list was absent instead of showing an empty one.
    if (i < 0)
        return {QStringLiteral("no list ") + nome};
    // Anchored at both ends and indented as the body writes it, so the first line that is not a
    // whole centred paragraph ends the list; static, so it is compiled once.
    static const QRegularExpression linha(QStringLiteral("^          <p style=\"text-align:center;\">(.*)</p>$"));
    for (++i; i < corpo.size(); ++i) {
        const auto encontro = linha.match(corpo.at(i));
        if (!encontro.hasMatch())
            break;
        saida << encontro.captured(1);
    }
    return saida;
}

} // namespace

TEST(DocumentoSituacaoGeral, PercentagesAndComparisonRoundHalfAwayFromZero)
{
    struct Caso { qint64 atual; qint64 anterior; const char *texto; };
    // comparacao gives the change from the earlier amount to the current one, signed, with at most
    // two decimals and no trailing zeros: 4000 over 3000 is +33,333… → +33,33, and equal amounts
    // give +0%; a zero on either side gives Sem dados.
    const Caso comparacoes[] = {
        {5000, 10000, "-50%"},   {10000, 5000, "+100%"},  {10000, 10000, "+0%"},
        {4000, 3000, "+33,33%"}, {5000, 7500, "-33,33%"}, {10001, 10000, "+0,01%"},
        {0, 10000, "Sem dados"}, {10000, 0, "Sem dados"}, {0, 0, "Sem dados"},
    };
    for (const Caso &c : comparacoes)
        EXPECT_EQ(DocumentoSituacaoGeral::comparacao(Money::fromCents(c.atual), Money::fromCents(c.anterior)),
                  QLatin1String(c.texto)) << c.atual << " " << c.anterior;

    struct Parte { qint64 num; qint64 den; int casas; const char *texto; };
    // percentual keeps `casas` decimals and drops a zero fraction: 1/16 is 6,25 → 6,3 and −1/16 is
    // −6,3, so halves go away from zero on both sides; 1/1 is 100, and a zero denominator gives
    // Sem dados.
    const Parte partes[] = {
        {1, 8, 1, "12,5"}, {1, 16, 1, "6,3"}, {3, 16, 1, "18,8"}, {2, 7, 1, "28,6"}, {1, 1, 1, "100"},
        {0, 5, 1, "0"},    {1, 0, 1, "Sem dados"}, {-1, 16, 1, "-6,3"},
    };
    for (const Parte &p : partes)
        EXPECT_EQ(DocumentoSituacaoGeral::percentual(p.num, p.den, p.casas), QLatin1String(p.texto)) << p.num << "/" << p.den;

    // No stays gives an empty string rather than 00:00.
    EXPECT_EQ(DocumentoSituacaoGeral::tempoMedio({0, 0}), QString());
    EXPECT_EQ(DocumentoSituacaoGeral::tempoMedio({1, 40}), QStringLiteral("00:40"));
    // 121 minutes over two stays is 60,5 → 01:01, with the half minute rounding up; 1830 below
    // shows that hours run past 24.
    EXPECT_EQ(DocumentoSituacaoGeral::tempoMedio({2, 121}), QStringLiteral("01:01"));
    EXPECT_EQ(DocumentoSituacaoGeral::tempoMedio({1, 1830}), QStringLiteral("30:30"));
}

TEST(SituacaoGeral, MonthsOfThreeYearsWithTheirComparisonAndTheHourTable)
{
    RelatoriosMensalistasFixture f;
    const int a = f.ano();
    const QString placa = QStringLiteral("ABC1234");
    // This year: January 50,00 (one exit at midnight of the 1st), February 100,00, March 30,35 in
    // three exits (one without an amount), April nothing.
    f.movimento(placa, {}, M(a, 1, 1, 0, 0), QStringLiteral("25.00"));
    // Together with the midnight exit of 1 January, this pins both ends of January as inside it:
    // 25,00 + 25,00 and two vehicles.
    f.movimento(placa, {}, M(a, 1, 31, 23, 59, 59), QStringLiteral("25.00"));
    f.movimento(placa, {}, M(a, 2, 10, 12, 0), QStringLiteral("100.00"));
    f.movimento(placa, {}, M(a, 3, 5, 8, 0), QStringLiteral("10.10"));
    f.movimento(placa, {}, M(a, 3, 6, 8, 0), QStringLiteral("20.25"));
    // A NULL amount still counts the vehicle in March (3) but adds nothing: 10,10 + 20,25 = 30,35.
    f.movimento(placa, {}, M(a, 3, 7, 8, 0), QVariant(QMetaType(QMetaType::Double)));
    // Last year: January 100,00 (fell to 50,00), February 50,00 (rose to 100,00).
    f.movimento(placa, {}, M(a - 1, 1, 15, 9, 0), QStringLiteral("100.00"));
    f.movimento(placa, {}, M(a - 1, 2, 15, 9, 0), QStringLiteral("50.00"));
    // The last second of last year falls in its December, which gives 0,10 and one vehicle in
    // meses[1][11].
    f.movimento(placa, {}, M(a - 1, 12, 31, 23, 59, 59), QStringLiteral("0.10"));
    // Two years back: January 75,00; outside the three years: nothing counted.
    f.movimento(placa, {}, M(a - 2, 1, 2, 9, 0), QStringLiteral("75.00"));
    // One second before the three years, and below the first moment after them; two years back
    // still totals 75,00 and this year's summary 180,35, so both are left out.
    f.movimento(placa, {}, M(a - 3, 12, 31, 23, 59, 59), QStringLiteral("999.00"));
    f.movimento(placa, {}, M(a + 1, 1, 1, 0, 0), QStringLiteral("999.00"));
    // Entries of this year by hour (they leave next year, outside the months above).
    const QDateTime depois = M(a + 1, 6, 1, 0, 0);
    // Zero amounts and exits next year keep these out of this year's months; only their entry hour
    // and Tempo count.
    f.movimento(placa, M(a, 4, 1, 13, 0), depois, 0, QStringLiteral("00:40:00"));
    f.movimento(placa, M(a, 4, 2, 13, 59, 59), depois, 0, QStringLiteral("01:21:59"));
    // 12:59:59 still counts under hour 12, as 13:59:59 does under 13.
    f.movimento(placa, M(a, 4, 3, 12, 59, 59), depois, 0, QStringLiteral("00:10:00"));
    f.movimento(placa, M(a, 4, 4, 1, 30), depois, 0, QStringLiteral("02:05:59"));
    // With no exit, this stay does not count under hour 14.
    f.movimento(placa, M(a, 4, 5, 14, 0), {}, 0);                                     // still in the yard
    // Last year's entry leaves hour 15 empty: only this year's entries are tabled.
    f.movimento(placa, M(a - 1, 4, 5, 15, 0), depois, 0, QStringLiteral("01:00:00")); // last year

    const auto r = SituacaoGeral::gera(f.conexao(), so(true, false));
    // meses[0] is this year, [1] last year and [2] two years back, each indexed by month from 0.
    ASSERT_EQ(r.ano, a);
    const auto mes = [](const SituacaoGeral::Mes &m) { return std::make_pair(m.faturamento, m.veiculos); };
    EXPECT_EQ(mes(r.meses[0][0]), std::make_pair(Money::fromUnits(50), 2));
    EXPECT_EQ(mes(r.meses[0][1]), std::make_pair(Money::fromUnits(100), 1));
    EXPECT_EQ(mes(r.meses[0][2]), std::make_pair(Money::fromUnitsAndCents(30, 35), 3));
    EXPECT_EQ(mes(r.meses[0][3]), std::make_pair(Money(), 0));
    EXPECT_EQ(mes(r.meses[1][11]), std::make_pair(Money::fromCents(10), 1));
    EXPECT_EQ(mes(r.meses[2][0]), std::make_pair(Money::fromUnits(75), 1));
    // totalDoAno sums amounts and vehicles over a year's twelve months.
    EXPECT_EQ(mes(SituacaoGeral::totalDoAno(r.meses[2])), std::make_pair(Money::fromUnits(75), 1));
    EXPECT_EQ(r.horas[13].estadias, 2);
    EXPECT_EQ(r.horas[12].estadias, 1);
    EXPECT_EQ(r.horas[1].estadias, 1);
    EXPECT_EQ(r.horas[14].estadias, 0);
    EXPECT_EQ(r.horas[15].estadias, 0);

    const QStringList corpo = DocumentoSituacaoGeral::corpo(so(true, false), r);
    const QString texto = corpo.join(QLatin1Char('\n'));
    const QString centro = QStringLiteral("          <td align=\"center\">");
    // This year's row, the average and the comparison rows of the two earlier years.
    const qsizetype linhaAtual = corpo.indexOf(centro + QStringLiteral("50,00<br>(2)</td>"));
    ASSERT_GE(linhaAtual, 0);
    EXPECT_EQ(corpo.mid(linhaAtual, 4), (QStringList{centro + "50,00<br>(2)</td>", centro + "100,00<br>(1)</td>",
                                                     centro + "30,35<br>(3)</td>", centro + "Sem dados<br></td>"}));
    // 180,35 over twelve months is 15,029… → 15,03, and six vehicles over twelve is 0,5, shown as
    // 1.
    EXPECT_TRUE(texto.contains(QStringLiteral("Média do período: 15,03 (1 veículos)")));
    const qsizetype comparacao1 = corpo.indexOf(centro + QStringLiteral("-50%</td>"));
    ASSERT_GE(comparacao1, 0);
    // This year against last: January 50,00 vs 100,00 is −50% and February 100,00 vs 50,00 is
    // +100%; March and April have a zero side, so they read Sem dados.
    EXPECT_EQ(corpo.mid(comparacao1, 4), (QStringList{centro + "-50%</td>", centro + "+100%</td>",
                                                      centro + "Sem dados</td>", centro + "Sem dados</td>"}));
    // Against two years back, January 50,00 vs 75,00 is −33,33%.
    EXPECT_TRUE(texto.contains(centro + QStringLiteral("-33,33%</td>")));
    EXPECT_TRUE(texto.contains(centro + QStringLiteral("0,00<br>(0)</td>")));
    // Month labels carry a two-digit year.
    EXPECT_TRUE(texto.contains(QStringLiteral(">Janeiro/%1</td>").arg(a % 100, 2, 10, QLatin1Char('0'))));
    EXPECT_TRUE(texto.contains(QStringLiteral(">13:00 às 13:59</td>")));
    // Hour 13: 00:40 and 01:21 average 01:01 (seconds dropped); hour 1: 02:05; hour 12: 00:10.
    const qsizetype horas = corpo.indexOf(centro + QStringLiteral("<br>(0)</td>"));
    ASSERT_GE(horas, 0);
    EXPECT_EQ(corpo.at(horas + 1), centro + QStringLiteral("02:05<br>(1)</td>"));
    EXPECT_EQ(corpo.at(horas + 12), centro + QStringLiteral("00:10<br>(1)</td>"));
    EXPECT_EQ(corpo.at(horas + 13), centro + QStringLiteral("01:01<br>(2)</td>"));
    EXPECT_EQ(corpo.at(horas + 14), centro + QStringLiteral("<br>(0)</td>"));
    // With the subscribers switched off, their section's heading is absent.
    EXPECT_FALSE(texto.contains(QStringLiteral("Inadimplência")));

    const TabelaRelatorio tabela = DocumentoSituacaoGeral::tabela(r);
    // 36 rows are three years of twelve months, oldest first, so row 24 is this year's January and
    // row 26 its March.
    ASSERT_EQ(tabela.linhas.size(), 36);
    EXPECT_EQ(tabela.linhas[24][0].inteiro, a);
    EXPECT_EQ(tabela.linhas[26][2].dinheiro, Money::fromUnitsAndCents(30, 35));
    // The first summary entry is this year's total: 50,00 + 100,00 + 30,35.
    EXPECT_EQ(tabela.resumo[0].second.dinheiro, Money::fromUnitsAndCents(180, 35));
}

TEST(SituacaoGeral, SubscribersFiguresAndTheirSixLists)
{
    RelatoriosMensalistasFixture f;
    const QDate hoje = f.hoje();
    const int plano = f.plano(QStringLiteral("MENSAL"), QStringLiteral("150.00"));
    const int ze = f.mensalista(QStringLiteral("ZÉ <b>"), plano);
    const int lia = f.mensalista(QStringLiteral("LIA"), plano);
    const int rui = f.mensalista(QStringLiteral("RUI"), plano);
    // Subscribers without postings.
    f.mensalista(QStringLiteral("NOVO 2"), plano);
    f.mensalista(QStringLiteral("NOVO 1"), plano);
    // Left 30, 100 and 200 days ago: the first counts among losses in three months, the first two
    // among losses in six, and the third in neither, which gives 1 and 2.
    f.mensalista(QStringLiteral("SAIU 30"), plano, hoje.addDays(-30));
    f.mensalista(QStringLiteral("SAIU 100"), plano, hoje.addDays(-100));
    f.mensalista(QStringLiteral("SAIU 200"), plano, hoje.addDays(-200));
    const QDate d1(2024, 1, 10), d2(2024, 2, 10), d3(2024, 3, 10);
    // Zé: paid 5 days late, on time and 1 day late; 100,50 each.
    f.lancamento(ze, d1, QStringLiteral("100.50"), QStringLiteral("100.50"), d1.addDays(5));
    f.lancamento(ze, d2, QStringLiteral("100.50"), QStringLiteral("100.50"), d2.addDays(-2));
    f.lancamento(ze, d3, QStringLiteral("100.50"), QStringLiteral("100.50"), d3.addDays(1));
    for (const QDate &d : {d1, d2, d3})
        f.lancamento(lia, d, QStringLiteral("50.00"), QStringLiteral("50.00"), d);
    // Rui's only posting has no payment.
    f.lancamento(rui, d1, QStringLiteral("150.00"));
    // Zé's free stays: one long before his second due date, one within 45 days of it; a paid one.
    f.veiculo(QStringLiteral("ZEE0001"), ze);
    // The zero and NULL amounts are free stays; the 12,00 one is not.
    f.movimento(QStringLiteral("ZEE0001"), M(2023, 11, 1, 8, 0), M(2023, 11, 1, 9, 0), 0);
    f.movimento(QStringLiteral("ZEE0001"), M(2023, 12, 28, 8, 0), M(2023, 12, 28, 9, 0), QVariant(QMetaType(QMetaType::Double)));
    f.movimento(QStringLiteral("ZEE0001"), M(2024, 1, 5, 8, 0), M(2024, 1, 5, 9, 0), QStringLiteral("12.00"));

    const auto r = SituacaoGeral::gera(f.conexao(), so(false, true));
    // 3 + 3 + 1 postings, Rui's unpaid one included.
    EXPECT_EQ(r.lancamentos, 7);
    // Only Zé's first and third are late; paying two days early and Rui not paying add no
    // lateness.
    EXPECT_EQ(r.lancamentosAtrasados, 2);
    // 5 + 1 days; the early payment does not subtract.
    EXPECT_EQ(r.diasAtrasoTotal, 6);
    EXPECT_EQ(r.perdas3Meses, 1);
    EXPECT_EQ(r.perdas6Meses, 2);

    const QStringList corpo = DocumentoSituacaoGeral::corpo(so(false, true), r);
    const QString texto = corpo.join(QLatin1Char('\n'));
    const QString centro = QStringLiteral("          <td align=\"center\">");
    // 2 late postings of 7 are 28,6 %; on average 3 days late.
    const qsizetype figuras = corpo.indexOf(centro + QStringLiteral("28,6%</td>"));
    ASSERT_GE(figuras, 0);
    // The late share is 2/7 = 28,57… → 28,6%, average lateness is 6/2 = 3 days, and then come the
    // two loss counts.
    EXPECT_EQ(corpo.mid(figuras, 4), (QStringList{centro + "28,6%</td>", centro + "3</td>", centro + "1</td>", centro + "2</td>"}));
    // With movement switched off, the hour table is absent.
    EXPECT_FALSE(texto.contains(QStringLiteral("Tempo médio")));

    // Zé's name appears escaped in every list.
    const QString ze3 = QStringLiteral("ZÉ &lt;b&gt; (");
    // Rui, with nothing paid, appears in none of the payment-based lists; LIA, never late, leads
    // those who are late least.
    EXPECT_EQ(lista(corpo, QStringLiteral("Clientes que menos atrasam")),
              (QStringList{"LIA (nunca atrasou em 3 meses)", ze3 + "atrasou 2 vezes em 3 meses)"}));
    EXPECT_EQ(lista(corpo, QStringLiteral("Clientes que mais atrasam")),
              (QStringList{ze3 + "atrasou 6 dias em 3 meses)", "LIA (nunca atrasou em 3 meses)"}));
    // Zé's two free stays count here; the paid one does not.
    EXPECT_EQ(lista(corpo, QStringLiteral("Usam pouco o estacionamento")),
              (QStringList{"LIA (0 vezes em 3 meses)", ze3 + "2 vezes em 3 meses)"}));
    EXPECT_EQ(lista(corpo, QStringLiteral("Usam muito o estacionamento")),
              (QStringList{ze3 + "1 vezes em 3 meses - 0,33 ao dia)", "LIA (0 vezes em 3 meses - 0,00 ao dia)"}));
    // Those without postings are listed one by one.
    EXPECT_EQ(lista(corpo, QStringLiteral("Clientes mais antigos")),
              (QStringList{"LIA (3 meses)", ze3 + "3 meses)", "RUI (1 mês)", "NOVO 1 (chegou agora)", "NOVO 2 (chegou agora)"}));
    // Those who pay least come first: LIA's 3 × 50,00 = 150,00 before Zé's 3 × 100,50 = 301,50.
    EXPECT_EQ(lista(corpo, QStringLiteral("Clientes que menos pagam")),
              (QStringList{"LIA (pagou R$ 150,00 em 3 meses)", ze3 + "pagou R$ 301,50 em 3 meses)"}));
    // No raw tag survives anywhere in the body.
    EXPECT_FALSE(texto.contains(QStringLiteral("<b>")));
}

TEST(SituacaoGeral, WithoutPostingsOrExitsEveryFigureSaysSemDados)
{
    RelatoriosMensalistasFixture f;
    // An empty database with both sections switched on.
    const auto r = SituacaoGeral::gera(f.conexao(), so(true, true));
    const QString texto = DocumentoSituacaoGeral::corpo(so(true, true), r).join(QLatin1Char('\n'));
    const QString centro = QStringLiteral("          <td align=\"center\">");
    // Twelve month cells read Sem dados with a <br>.
    EXPECT_EQ(texto.count(centro + QStringLiteral("Sem dados<br></td>")), 12);
    // The 24 are the two comparison rows of twelve months each, all with nothing to compare; two
    // more cells among the subscriber figures also say Sem dados.
    EXPECT_EQ(texto.count(centro + QStringLiteral("Sem dados</td>")), 24 + 2);
    // With no exits, the period average is 0,00 with 0 vehicles.
    EXPECT_TRUE(texto.contains(QStringLiteral("Média do período: 0,00 (0 veículos)")));
}

TEST(TRelSituacaoGeral, KeysTickTheSectionsAndEnterGenerates)
{
    RelatoriosMensalistasFixture f;
    // The menu entry opens this window.
    const auto daEntrada = JanelaRelatorioDoMenu(SystemMenu::Overview, f.conexao(), nullptr);
    ASSERT_NE(dynamic_cast<TRelSituacaoGeral *>(daEntrada.get()), nullptr);
    TRelSituacaoGeral &janela = static_cast<TRelSituacaoGeral &>(*daEntrada);
    QString titulo;
    QStringList corpo;
    QStringList mensagens;
    // Messages and the shown document are captured through the window's environment hooks instead
    // of being displayed.
    janela.ambiente().mensagem = [&](int, const QString &t, const QString &texto) { mensagens << t + QLatin1Char('/') + texto; };
    janela.ambiente().mostraDocumento = [&](const QString &t, const QStringList &c, TabelaRelatorio) {
        titulo = t;
        corpo = c;
    };
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    auto *movimentacao = janela.findChild<QCheckBox *>(QStringLiteral("chkMovimentacao"));
    movimentacao->setFocus();
    QTest::keyClick(movimentacao, Qt::Key_Space); // off: only the subscribers
    // Return moves the focus forward rather than generating; three presses reach the button from
    // btnGerar().
    QTest::keyClick(movimentacao, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), janela.btnGerar());
    // Return on the button generates; an empty message list means no error was reported, and the
    // window hides afterwards.
    QTest::keyClick(janela.btnGerar(), Qt::Key_Return);

    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(titulo, QStringLiteral("Situação geral do estacionamento (Overview)"));
    ASSERT_FALSE(corpo.isEmpty());
    EXPECT_EQ(corpo.first(), QStringLiteral("    <h1>Situação geral do estacionamento (Overview)</h1>"));
    const QString texto = corpo.join(QLatin1Char('\n'));
    // The movement section is left out and the subscribers' section is kept.
    EXPECT_FALSE(texto.contains(QStringLiteral("Faturamento")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Inadimplência geral")));
    EXPECT_FALSE(janela.isVisible());
}
