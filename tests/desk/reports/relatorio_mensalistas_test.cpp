// The subscribers' report against a real server: the debt of each subscriber as the desk reckons
// it, the defaulters' cut, days without use, the document's rows and footer, and its window.
#include "desk/app/relatorios_menu.h"
#include "desk/app/system_menu.h"
#include "desk/reports/documento_mensalistas.h"
#include "desk/reports/rel_mensalistas.h"
#include "desk/reports/relatorio_mensalistas.h"
#include "tests/desk/reports/relatorios_mensalistas_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Filtros = RelatorioMensalistas::Filtros;

// Subscriber names in row order, used to check both filtering and sorting.
QStringList nomes(const RelatorioMensalistas::Resultado &r)
{
    QStringList saida;
    for (const auto &linha : r.linhas)
        saida << linha.modelo.NomeCliente;
    return saida;
}

// Subscribers inserted out of name order: one in credit, one without postings, one owing the
// rest of a posting, two whose months were not posted, one past validity, one removed.
struct Carteira
{
    // Fields are initialised in declaration order, so f must come first: each field after it reads
    // or writes through f.
    RelatoriosMensalistasFixture f;
    QDate hoje = f.hoje();
    QDate inicioDoMes = QDate(hoje.year(), hoje.month(), 1);
    int mensal = f.plano(QStringLiteral("MENSAL"), QStringLiteral("150.00"));
    // A plan name starting with A sorts before MENSAL, which the plan-order case relies on.
    int noturno = f.plano(QStringLiteral("A NOTURNO"), QStringLiteral("99.90"));
    int davi = f.mensalista(QStringLiteral("DAVI"), mensal);
    int ana = f.mensalista(QStringLiteral("ANA"), mensal);
    int carla = f.mensalista(QStringLiteral("CARLA <b>"), noturno);
    // Plan 0 means no plan, so Bruno's row shows --/-- and the no-plan label.
    int bruno = f.mensalista(QStringLiteral("BRUNO"), 0);
    int elisa = f.mensalista(QStringLiteral("ELISA"), mensal);
    // Validity ended yesterday, so Fabio is left out unless inactive subscribers are shown.
    int fabio = f.mensalista(QStringLiteral("FABIO"), mensal, hoje.addDays(-1));
    // The inactive flag keeps this subscriber out even when inactive ones are shown.
    int removido = f.mensalista(QStringLiteral("REMOVIDO"), mensal, QDate(), false);

    Carteira()
    {
        // Paid 200,00 ahead on a 150,00 posting: in credit.
        f.lancamento(ana, hoje.addDays(5), QStringLiteral("150.00"), QStringLiteral("200.00"), hoje);
        // 50,15 paid of 99,90 overdue; the next posting is not due yet.
        const int parcial = f.lancamento(carla, hoje.addDays(-20), QStringLiteral("99.90"), QStringLiteral("50.15"), hoje.addDays(-19));
        // Puts a 1,10 surcharge and a history containing an open HTML comment on the partly paid
        // posting.
        f.executa(QStringLiteral("UPDATE mensalistas_pagamentos SET Historico='MENSALIDADE <!--', ValorAcrescimo=1.10 WHERE id=?"), {parcial});
        f.lancamento(carla, hoje.addDays(10), QStringLiteral("99.90"));
        // Settled, then two (Davi) and one (Elisa) due dates on the 1st without a posting.
        f.lancamento(davi, inicioDoMes.addMonths(-2), QStringLiteral("150.00"), QStringLiteral("150.00"), inicioDoMes.addMonths(-2));
        f.lancamento(elisa, inicioDoMes.addMonths(-1), QStringLiteral("150.00"), QStringLiteral("150.00"), inicioDoMes.addMonths(-1));
        // Fabio and the removed subscriber also get postings, which must stay out of the totals.
        f.lancamento(fabio, inicioDoMes.addMonths(-1), QStringLiteral("150.00"));
        f.lancamento(removido, inicioDoMes.addMonths(-1), QStringLiteral("150.00"));
        // Days without use come from the last exit of any active plate.
        f.veiculo(QStringLiteral("CAR0001"), carla);
        f.veiculo(QStringLiteral("CAR0002"), carla);
        f.veiculo(QStringLiteral("CAR0003"), carla, false);
        // 36000 seconds is 10:00. Carla's newest exit from an active plate was three days ago.
        // CAR0003's exit yesterday is on an inactive plate, and CAR0002's entry today has no exit,
        // so neither counts.
        f.movimento(QStringLiteral("CAR0001"), {}, hoje.addDays(-7).startOfDay().addSecs(36000), 0);
        f.movimento(QStringLiteral("CAR0002"), {}, hoje.addDays(-3).startOfDay().addSecs(36000), 0);
        f.movimento(QStringLiteral("CAR0002"), hoje.startOfDay(), {}, 0);
        f.movimento(QStringLiteral("CAR0003"), {}, hoje.addDays(-1).startOfDay().addSecs(36000), 0);
    }
};

} // namespace

TEST(RelatorioMensalistas, DebtOfEachSubscriberAndTheDefaultersCut)
{
    Carteira c;
    // Default filters list the active, valid subscribers in the order they were created here,
    // leaving out Fabio and the removed one.
    const auto r = RelatorioMensalistas::gera(c.f.conexao(), Filtros{});
    ASSERT_EQ(nomes(r), (QStringList{"DAVI", "ANA", "CARLA <b>", "BRUNO", "ELISA"}));
    EXPECT_EQ(r.encontrados, 5);
    EXPECT_EQ(r.hoje, c.hoje);

    struct Esperado { Money devido; const char *atraso; };
    // Carla owes 99,90 − 50,15 = 49,75, without the 1,10 surcharge. Ana's credit shows as zero
    // owed, not as a negative amount. Total: 300,00 + 49,75 + 150,00 = 499,75.
    const Esperado esperados[] = {
        {Money::fromUnits(300), "2 MESES"},        {Money(), "EM DIA"},
        {Money::fromUnitsAndCents(49, 75), "DÍVIDA REC."}, {Money(), "EM DIA"},
        {Money::fromUnits(150), "1 MÊS"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.linhas[i].modelo.ValorDevido, esperados[i].devido) << i;
        EXPECT_EQ(DocumentoMensalistas::atraso(r.linhas[i].modelo), QString::fromUtf8(esperados[i].atraso)) << i;
    }
    EXPECT_EQ(r.total, Money::fromUnitsAndCents(499, 75));
    // Carla: last due date in ten days; the removed plate's newer exit does not count.
    const auto &carla = r.linhas[2];
    EXPECT_EQ(carla.diasSemUso, 3);
    // The last due date's day, zero-padded, then the days without use: day 7 and 3 days would give
    // 07/3.
    EXPECT_EQ(DocumentoMensalistas::vencimentoESemUso(carla),
              QStringLiteral("%1/3").arg(c.hoje.addDays(10).day(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(DocumentoMensalistas::vencimentoESemUso(r.linhas[3]), QStringLiteral("--/--"));
    EXPECT_EQ(DocumentoMensalistas::plano(r.linhas[3]), QStringLiteral("-- SEM PLANO ASSOCIADO --"));

    Filtros inadimplentes;
    inadimplentes.somenteInadimplentes = true;
    // The defaulters' cut drops Ana and Bruno, who owe nothing, so the total is unchanged.
    const auto d = RelatorioMensalistas::gera(c.f.conexao(), inadimplentes);
    EXPECT_EQ(nomes(d), (QStringList{"DAVI", "CARLA <b>", "ELISA"}));
    EXPECT_EQ(d.total, Money::fromUnitsAndCents(499, 75));

    Filtros inativosPorNome;
    inativosPorNome.mostrarInativos = true;
    inativosPorNome.ordem = RelatorioMensalistas::Ordem::Nome;
    // Showing inactive subscribers brings Fabio in but not the removed one, with rows sorted by
    // name.
    const auto t = RelatorioMensalistas::gera(c.f.conexao(), inativosPorNome);
    EXPECT_EQ(nomes(t), (QStringList{"ANA", "BRUNO", "CARLA <b>", "DAVI", "ELISA", "FABIO"}));

    Filtros porPlano;
    porPlano.ordem = RelatorioMensalistas::Ordem::Plano;
    // By plan: the subscriber without a plan first, then A NOTURNO, then MENSAL with its names in
    // order.
    EXPECT_EQ(nomes(RelatorioMensalistas::gera(c.f.conexao(), porPlano)),
              (QStringList{"BRUNO", "CARLA <b>", "ANA", "DAVI", "ELISA"}));
    Filtros umPlano;
    umPlano.idPlano = c.noturno;
    EXPECT_EQ(nomes(RelatorioMensalistas::gera(c.f.conexao(), umPlano)), QStringList{"CARLA <b>"});
}

TEST(RelatorioMensalistas, DocumentEscapesNamesAndHistoriesAndKeepsTheFooter)
{
    Carteira c;
    Filtros filtros;
    filtros.mostrarPagamentos = true;
    filtros.mostrarVeiculos = true;
    const auto r = RelatorioMensalistas::gera(c.f.conexao(), filtros);
    const QString titulo = DocumentoMensalistas::titulo(filtros, QString());
    // Empty company data, with postings and vehicles turned on so their rows appear.
    const QString corpo = DocumentoMensalistas::corpo(titulo, EmpresaRelatorio{}, filtros, r).join(QLatin1Char('\n'));

    EXPECT_TRUE(corpo.contains(QStringLiteral("<h1>RELATÓRIO DE MENSALISTAS<br><small>EMITIDO EM ")
                               + c.hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("</small></h1>")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("<td align=\"left\">CARLA &lt;b&gt;</td>")));
    // No raw <b> anywhere, so Carla's name never turned into markup.
    EXPECT_FALSE(corpo.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("MENSALIDADE &lt;!--")));
    EXPECT_FALSE(corpo.contains(QStringLiteral("<!--")));
    // Total of the posting: 99,90 plus 1,10 of surcharge.
    EXPECT_TRUE(corpo.contains(QStringLiteral("<td align=\"right\">101,00</td>")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("<td align=\"right\">50,15</td>")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("<td align=\"left\">CAR0002</td>")));
    // The inactive plate is left out of the vehicles list.
    EXPECT_FALSE(corpo.contains(QStringLiteral("CAR0003")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("<td align=\"right\">R$ 49,75</td>")));
    // With the postings shown every row is grey.
    EXPECT_EQ(corpo.count(QStringLiteral("background-color:#ffffff")), 0);
    EXPECT_TRUE(corpo.contains(QStringLiteral("Registros: 5</td>")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("Total: R$ 499,75</td>")));

    const TabelaRelatorio tabela = DocumentoMensalistas::tabela(titulo, r);
    ASSERT_EQ(tabela.linhas.size(), 5);
    // The spreadsheet keeps the name as typed, unescaped. Column 7 holds the debt and resumo[1]
    // the total.
    EXPECT_EQ(tabela.linhas[2][1].texto, QStringLiteral("CARLA <b>"));
    EXPECT_EQ(tabela.linhas[2][7].dinheiro, Money::fromUnitsAndCents(49, 75));
    EXPECT_EQ(tabela.resumo[1].second.dinheiro, Money::fromUnitsAndCents(499, 75));
}

TEST(RelatorioMensalistas, NobodyOwingSaysSoUnderTheDefaultersTitle)
{
    RelatoriosMensalistasFixture f;
    const int plano = f.plano();
    const int ana = f.mensalista(QStringLiteral("ANA"), plano);
    f.mensalista(QStringLiteral("BRUNO"), plano);
    f.lancamento(ana, f.hoje().addDays(5), QStringLiteral("150.00"), QStringLiteral("200.00"), f.hoje());

    Filtros filtros;
    filtros.somenteInadimplentes = true;
    filtros.idPlano = plano;
    const auto r = RelatorioMensalistas::gera(f.conexao(), filtros);
    // encontrados counts the two subscribers found on the plan before the defaulters' cut removes
    // them both.
    EXPECT_EQ(r.encontrados, 2);
    EXPECT_TRUE(r.linhas.isEmpty());
    const QString titulo = DocumentoMensalistas::titulo(filtros, QStringLiteral("MENSAL"));
    // The plan name goes in parentheses, then the cut.
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE MENSALISTAS (PLANO: MENSAL) INADIMPLENTES"));
    const QString corpo = DocumentoMensalistas::corpo(titulo, EmpresaRelatorio{}, filtros, r).join(QLatin1Char('\n'));
    // An empty cut prints a message instead of rows, while the footer still shows zero records and
    // R$ 0,00.
    EXPECT_TRUE(corpo.contains(QStringLiteral("Nenhum mensalista inadimplente")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("Registros: 0</td>")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("Total: R$ 0,00</td>")));
}

TEST(TRelMensalistas, KeysChooseThePlanAndTheDefaultersAndEnterGenerates)
{
    Carteira c;
    // The menu entry opens this window.
    const auto daEntrada = JanelaRelatorioDoMenu(SystemMenu::RelatorioMensalistas, c.f.conexao(), nullptr);
    ASSERT_NE(dynamic_cast<TRelMensalistas *>(daEntrada.get()), nullptr);
    TRelMensalistas &janela = static_cast<TRelMensalistas &>(*daEntrada);
    QStringList mensagens;
    QString titulo;
    QStringList corpo;
    TabelaRelatorio tabela;
    // The hooks capture messages and the shown document instead of opening dialogs or a viewer.
    janela.ambiente().mensagem = [&](int, const QString &t, const QString &texto) { mensagens << t + QLatin1Char('/') + texto; };
    janela.ambiente().mostraDocumento = [&](const QString &t, const QStringList &c2, TabelaRelatorio tb) {
        titulo = t;
        corpo = c2;
        tabela = std::move(tb);
    };
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    auto *plano = janela.findChild<QComboBox *>(QStringLiteral("cbPlano"));
    plano->setFocus();
    // The plans by name after the empty "every plan": "A NOTURNO", then "MENSAL".
    QTest::keyClick(plano, Qt::Key_Down);
    QTest::keyClick(plano, Qt::Key_Down);
    EXPECT_EQ(plano->currentText(), QStringLiteral("MENSAL"));
    // Return moves the focus from the combo to the defaulters checkbox, where Space ticks it.
    QTest::keyClick(plano, Qt::Key_Return);
    QWidget *foco = QApplication::focusWidget();
    ASSERT_EQ(foco, janela.findChild<QCheckBox *>(QStringLiteral("chkSomenteInadimplentes")));
    QTest::keyClick(foco, Qt::Key_Space);
    // Five more Returns walk the focus to the generate button, as the next assertion checks.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), janela.btnGerar());
    QTest::keyClick(janela.btnGerar(), Qt::Key_Return);

    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE MENSALISTAS (PLANO: MENSAL) INADIMPLENTES"));
    // On the MENSAL plan only Davi and Elisa owe: 300,00 + 150,00 = 450,00. Carla is on the other
    // plan.
    ASSERT_EQ(tabela.linhas.size(), 2);
    EXPECT_EQ(tabela.linhas[0][1].texto, QStringLiteral("DAVI"));
    EXPECT_EQ(tabela.linhas[1][1].texto, QStringLiteral("ELISA"));
    EXPECT_TRUE(corpo.join(QString()).contains(QStringLiteral("Total: R$ 450,00")));
    // The window hides once the document has been shown.
    EXPECT_FALSE(janela.isVisible());
}

TEST(TRelMensalistas, AnEmptySelectionSaysThereIsNothingAndStays)
{
    RelatoriosMensalistasFixture f;
    // One plan and no subscribers, so there is nothing to list.
    f.plano();
    TRelMensalistas janela(f.conexao());
    QStringList mensagens;
    bool mostrado = false;
    janela.ambiente().mensagem = [&](int, const QString &t, const QString &texto) { mensagens << t + QLatin1Char('/') + texto; };
    janela.ambiente().mostraDocumento = [&](const QString &, const QStringList &, TabelaRelatorio) { mostrado = true; };
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.btnGerar()->setFocus();
    QTest::keyClick(janela.btnGerar(), Qt::Key_Return);
    EXPECT_FALSE(mostrado);
    // The message carries the RELATÓRIO title, no document is shown and the window stays open.
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("RELATÓRIO/Sem registros para exibir.")});
    EXPECT_TRUE(janela.isVisible());
}
