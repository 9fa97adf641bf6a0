/*
 * Drives the subscriber fee page of the attendance window with keys and mouse clicks, then checks
 * what the page shows, what it refuses and what it writes to the database. The fixture seeds one
 * plan of 150 per month, and mensalista adds a subscriber with one vehicle. busca opens the page
 * with F4 from the plate field and submits a search. Each test follows the focus from the search
 * field to the list, the history and the fine, and on to the payment page. It reads the messages
 * recorded in mostradas and the rows left in mensalistas_pagamentos, caixa and recibos.
 */
#include "common/widgets/tv_edit.h"
#include "desk/checkout/pagina_pagamento.h"
#include "desk/panels/pagina_pgto_mensal.h"
#include "tests/desk/app/janela_atendimento_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The subscriber fee page of the window, with a plan of 150,00.
class PgtoMensalJanelaTest : public JanelaAtendimentoTest
{
protected:
    void preparaBanco() override
    {
        // The plan's id is kept so mensalista can link every subscriber to it. Its monthly value
        // of 150 is the base of every total checked below.
        idPlano = executa("INSERT INTO planos (Descricao, ValorMensal, Vagas) VALUES ('MENSAL', 150, 1)");
        // Sets the fixture's answer for the questions the window asks during these tests, such as
        // the receipt question after a payment.
        resposta = 7;
    }

    void SetUp() override
    {
        JanelaAtendimentoTest::SetUp();
        // The page pointer is valid only after the base SetUp has built janela.
        pagina = janela->paginaPgtoMensal();
    }

    int mensalista(const QString &nome, const QString &placa)
    {
        // The id returned here is what the tests compare with mensal().IdMensalista.
        const int id = executa("INSERT INTO mensalistas (NomeCliente, IdPlano, CpfCnpj) VALUES (?, ?, '123.456.789-09')",
                               {nome, idPlano});
        // One vehicle per subscriber, so a plate prefix such as "xyz9" below can find them.
        executa("INSERT INTO mensalistas_veiculos (Placa, IdMensalista, IdTipoVeiculo, Descricao) VALUES (?, ?, 2, 'CARRO')",
                {placa, id});
        return id;
    }

    // F4 from the plate field, the search typed and Enter.
    void busca(const QString &texto)
    {
        QTest::keyClick(janela->txtPlaca(), Qt::Key_F4);
        // A fatal failure in this helper returns only from busca, and the calling test goes on.
        ASSERT_EQ(janela->paginaAtual(), DeskKeys::PgtoMensal);
        ASSERT_EQ(QApplication::focusWidget(), pagina->txtPgtoMensalistaNomePlaca());
        QTest::keyClicks(pagina->txtPgtoMensalistaNomePlaca(), texto);
        QTest::keyClick(pagina->txtPgtoMensalistaNomePlaca(), Qt::Key_Return);
    }

    TPaginaPgtoMensal *pagina = nullptr;
    int idPlano = 0;
};

} // namespace

TEST_F(PgtoMensalJanelaTest, SearchChoiceAndRefusalsByKeysAndEscapeClearsThePage)
{
    // ANA PAULA is created first and is listed first for "an". ANTONIO CARLOS is the one with a
    // paid posting.
    mensalista(QStringLiteral("ANA PAULA"), QStringLiteral("AAA1111"));
    const int antonio = mensalista(QStringLiteral("ANTONIO CARLOS"), QStringLiteral("BBB2222"));
    // Gives ten percent off for paying at least five days early. On the plan of 150 that is the
    // 15,00 discount checked below.
    executa("UPDATE configuracoes SET MensalistaDescontoPercentual=10, MensalistaDescontoDias=5");
    // A paid posting due twenty days ago makes the next fee fall a month after it, about ten days
    // ahead of today.
    executa("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal, ValorPago, DataPagamento) "
            "VALUES (?, 'PGTO', CURDATE() - INTERVAL 20 DAY, 150, 150, CURDATE())",
            {antonio});

    // Nobody found: the search field is emptied for another try.
    busca(QStringLiteral("ninguem"));
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, QStringLiteral("BUSCA"));
    EXPECT_EQ(mostradas[0].texto, QStringLiteral("Nenhum mensalista ativo encontrado."));
    EXPECT_TRUE(pagina->txtPgtoMensalistaNomePlaca()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), pagina->txtPgtoMensalistaNomePlaca());

    // Paying before anyone is chosen is refused.
    QTest::mouseClick(pagina->btnPagar(), Qt::LeftButton);
    ASSERT_EQ(mostradas.size(), 2u);
    EXPECT_EQ(mostradas[1].titulo, QStringLiteral("MENSALISTA"));
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::PgtoMensal);

    // Two found: the list takes the focus; Down and Enter choose the second.
    QTest::keyClicks(pagina->txtPgtoMensalistaNomePlaca(), QStringLiteral("an"));
    QTest::keyClick(pagina->txtPgtoMensalistaNomePlaca(), Qt::Key_Return);
    QListWidget *lista = pagina->lstPgtoMensalistasLista();
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("ANA PAULA (MENSAL)"));
    EXPECT_EQ(QApplication::focusWidget(), lista);
    // With more than one match, nothing is chosen until the list is used.
    EXPECT_EQ(pagina->mensal().IdMensalista, 0);
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    // Down then Enter picks row 1, ANTONIO CARLOS, and loads his next fee.
    EXPECT_EQ(pagina->mensal().IdMensalista, antonio);

    // A new posting ten days ahead of its due date: the early discount, the history editable
    // and focused at its end; Shift+Enter breaks the line, Enter moves to the fine.
    const QDate vencimento = valor("SELECT CURDATE() - INTERVAL 20 DAY + INTERVAL 1 MONTH").toDate();
    QPlainTextEdit *historico = pagina->txtPgtoMensalistasHistorico();
    EXPECT_EQ(historico->toPlainText(),
              QStringLiteral("PGTO MENSAL ATE ") + vencimento.addMonths(1).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(QApplication::focusWidget(), historico);
    EXPECT_FALSE(historico->isReadOnly());
    EXPECT_EQ(pagina->txtPgtoMensalistaVencimento()->text(), vencimento.toString(QStringLiteral("dd/MM")));
    EXPECT_EQ(pagina->txtPgtoMensalistasValor()->text(), QStringLiteral("150,00"));
    EXPECT_EQ(pagina->txtPgtoMensalistasAcrescimo()->text(), QStringLiteral("0,00"));
    // 10% of 150,00 is 15,00, so the total is 150,00 - 15,00 = 135,00. There is no surcharge
    // because the fee is not late.
    EXPECT_EQ(pagina->txtPgtoMensalistasDesconto()->text(), QStringLiteral("15,00"));
    EXPECT_EQ(pagina->txtPgtoMensalistasTotal()->text(), QStringLiteral("135,00"));
    QTest::keyClick(historico, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(historico, QStringLiteral("VAGA 12"));
    QTest::keyClick(historico, Qt::Key_Return);
    EXPECT_TRUE(historico->toPlainText().endsWith(QStringLiteral("\nVAGA 12")));
    QLineEdit *multa = pagina->txtPgtoMensalistasMulta();
    EXPECT_EQ(QApplication::focusWidget(), multa);

    // Letters are refused key by key; a fine that cannot be read leaves the total alone.
    QTest::keyClicks(multa, QStringLiteral("1x0-,5"));
    // The x and the - are dropped as they are typed, leaving 10,5. The total becomes 135,00 +
    // 10,50 = 145,50.
    EXPECT_EQ(multa->text(), QStringLiteral("10,5"));
    EXPECT_EQ(pagina->txtPgtoMensalistasTotal()->text(), QStringLiteral("145,50"));
    QTest::keyClicks(multa, QStringLiteral(",1"));
    // Each key is accepted, yet 10,5,1 cannot be read as an amount, so the total keeps its last
    // readable value.
    EXPECT_EQ(multa->text(), QStringLiteral("10,5,1"));
    EXPECT_EQ(pagina->txtPgtoMensalistasTotal()->text(), QStringLiteral("145,50"));
    // Enter with an unreadable fine shows DADOS INCORRETOS and keeps the focus on the fine instead
    // of opening the payment.
    QTest::keyClick(multa, Qt::Key_Return);
    ASSERT_EQ(mostradas.size(), 3u);
    EXPECT_EQ(mostradas[2].titulo, QStringLiteral("DADOS INCORRETOS"));
    EXPECT_EQ(QApplication::focusWidget(), multa);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::PgtoMensal);

    // Esc returns to idle and the page to nothing chosen.
    QTest::keyClick(multa, Qt::Key_Escape);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    EXPECT_EQ(pagina->mensal().IdMensalista, 0);
    EXPECT_EQ(pagina->mensal().IdLancamento, 0);
    EXPECT_TRUE(pagina->idsEncontrados().isEmpty());
    EXPECT_EQ(lista->count(), 0);
    for (QLineEdit *campo : {pagina->txtPgtoMensalistasValor(), pagina->txtPgtoMensalistasAcrescimo(),
                             pagina->txtPgtoMensalistasDesconto(), pagina->txtPgtoMensalistasMulta(),
                             pagina->txtPgtoMensalistasTotal()})
        EXPECT_EQ(campo->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(historico->toPlainText().isEmpty());

    // A new search drops the subscriber chosen before, so nobody is paid by mistake.
    mostradas.clear();
    busca(QStringLiteral("antonio"));
    ASSERT_EQ(pagina->mensal().IdMensalista, antonio);
    // The click moves the focus from the history back to the search field before typing.
    QTest::mouseClick(pagina->txtPgtoMensalistaNomePlaca(), Qt::LeftButton);
    QTest::keyClicks(pagina->txtPgtoMensalistaNomePlaca(), QStringLiteral("ninguem"));
    QTest::keyClick(pagina->txtPgtoMensalistaNomePlaca(), Qt::Key_Return);
    EXPECT_EQ(pagina->mensal().IdMensalista, 0);
    EXPECT_EQ(pagina->txtPgtoMensalistasTotal()->text(), QStringLiteral("0,00"));
    QTest::mouseClick(pagina->btnPagar(), Qt::LeftButton);
    ASSERT_EQ(mostradas.size(), 2u);
    EXPECT_EQ(mostradas[0].titulo, QStringLiteral("BUSCA"));
    EXPECT_EQ(mostradas[1].titulo, QStringLiteral("MENSALISTA"));
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::PgtoMensal);
    // Only the seeded posting exists, so nothing was paid during the test.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM mensalistas_pagamentos").toInt(), 1);
}

TEST_F(PgtoMensalJanelaTest, AFirstFeeTypedByKeysIsPaidInCashAndPostedPaid)
{
    const int id = mensalista(QStringLiteral("MARIA DAS DORES"), QStringLiteral("ABC1234"));
    busca(QStringLiteral("dores"));
    // A single match chooses the subscriber directly, with no list and no message.
    EXPECT_TRUE(mostradas.empty());
    ASSERT_EQ(pagina->mensal().IdMensalista, id);
    ASSERT_EQ(QApplication::focusWidget(), pagina->txtPgtoMensalistasHistorico());
    QTest::keyClick(pagina->txtPgtoMensalistasHistorico(), Qt::Key_Return);
    QTest::keyClicks(pagina->txtPgtoMensalistasMulta(), QStringLiteral("5,00"));
    // 150,00 plus the 5,00 fine is 155,00.
    EXPECT_EQ(pagina->txtPgtoMensalistasTotal()->text(), QStringLiteral("155,00"));
    QTest::keyClick(pagina->txtPgtoMensalistasMulta(), Qt::Key_Return);

    TPaginaPagamento *pagamento = janela->paginaPagamento();
    ASSERT_EQ(janela->paginaAtual(), DeskKeys::Pagamento);
    EXPECT_EQ(pagamento->lblTitulo()->text(), QStringLiteral("MARIA DAS DORES"));
    EXPECT_EQ(pagamento->lblTotal()->text(), QStringLiteral("R$ 155,00"));
    EXPECT_EQ(QApplication::focusWidget(), pagamento->txtValor());
    // The payment page proposes the whole total, selected, so Enter takes it as the amount
    // received.
    EXPECT_EQ(pagamento->txtValor()->selectedText(), QStringLiteral("155,00"));
    QTest::keyClick(pagamento->txtValor(), Qt::Key_Return);

    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    ASSERT_FALSE(mostradas.empty());
    EXPECT_EQ(mostradas.back().titulo, QStringLiteral("IMPRESSÃO DO RECIBO"));
    // A first fee is due today, and its history names the date a month later with a two-digit
    // year, formatted here by the database.
    const QString ate = valor("SELECT DATE_FORMAT(CURDATE() + INTERVAL 1 MONTH, '%d/%m/%y')").toString();
    // One posting is written as paid, due and paid today, with the fine included in both total and
    // paid: 155.00.
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', IdMensalista, Historico, DataVencimento = CURDATE(), DataPagamento = CURDATE(), "
                    "CAST(ValorTotal AS DECIMAL(10,2)), CAST(ValorPago AS DECIMAL(10,2))) FROM mensalistas_pagamentos")
                  .toString(),
              QStringLiteral("%1|PGTO MENSAL ATE %2|1|1|155.00|155.00").arg(id).arg(ate));
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', Tipo, FormaPgto, CAST(Valor AS DECIMAL(10,2))) FROM caixa").toString(),
              QStringLiteral("2|1|155.00"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM recibos").toInt(), 1);
}

TEST_F(PgtoMensalJanelaTest, AnOpenPostingFoundByItsPlateIsPaidWithTheFineOnly)
{
    // A 10% surcharge from one day late would apply to a new fee. The open posting below is five
    // days late, yet it shows 0,00 surcharge.
    executa("UPDATE configuracoes SET MensalistaAcrescimoPercentual=10, MensalistaAcrescimoDias=1");
    const int id = mensalista(QStringLiteral("JOSE PEREIRA"), QStringLiteral("XYZ9876"));
    // An open posting, with no payment date or paid amount, whose history holds a CR LF.
    const int lancamento =
        executa("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal) "
                "VALUES (?, 'MENSALIDADE\r\nVAGA 3', CURDATE() - INTERVAL 5 DAY, 150)",
                {id});

    busca(QStringLiteral("xyz9"));
    ASSERT_EQ(pagina->mensal().IdLancamento, lancamento);
    QPlainTextEdit *historico = pagina->txtPgtoMensalistasHistorico();
    // The editor shows the break as \n, while the stored row keeps \r\n, as checked at the end.
    EXPECT_EQ(historico->toPlainText(), QStringLiteral("MENSALIDADE\nVAGA 3"));
    // The stored history of an open posting can be neither edited nor focused, so the focus goes
    // straight to the fine.
    EXPECT_TRUE(historico->isReadOnly());
    EXPECT_EQ(historico->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(pagina->txtPgtoMensalistasAcrescimo()->text(), QStringLiteral("0,00"));
    ASSERT_EQ(QApplication::focusWidget(), pagina->txtPgtoMensalistasMulta());
    QTest::keyClicks(pagina->txtPgtoMensalistasMulta(), QStringLiteral("2,50"));
    QTest::keyClick(pagina->txtPgtoMensalistasMulta(), Qt::Key_Return);

    TPaginaPagamento *pagamento = janela->paginaPagamento();
    ASSERT_EQ(janela->paginaAtual(), DeskKeys::Pagamento);
    EXPECT_EQ(pagamento->lblTitulo()->text(), QStringLiteral("JOSE PEREIRA"));
    EXPECT_EQ(pagamento->lblTotal()->text(), QStringLiteral("R$ 152,50"));
    QTest::keyClick(pagamento->txtValor(), Qt::Key_Return);

    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    // The open posting is updated in place rather than a second posting being written.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM mensalistas_pagamentos").toInt(), 1);
    // ValorTotal stays 150.00, and the 2,50 fine appears only in ValorPago, 152.50.
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', Historico, DataPagamento = CURDATE(), CAST(ValorTotal AS DECIMAL(10,2)), "
                    "CAST(ValorPago AS DECIMAL(10,2)), CAST(ValorAcrescimo AS DECIMAL(10,2))) FROM mensalistas_pagamentos")
                  .toString(),
              QStringLiteral("MENSALIDADE\r\nVAGA 3|1|150.00|152.50|0.00"));
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', Tipo, CAST(Valor AS DECIMAL(10,2))) FROM caixa").toString(), QStringLiteral("2|152.50"));
}
