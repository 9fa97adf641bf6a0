/*
 * Drives the receipts list (F7) and the services list (F12) of the attendance window with
 * line-mode printing, and checks what is printed, paid and written. ordem seeds a service order of
 * ANA for ABC1234 with one undelivered item. The fixture's resposta answers each question,
 * impressos exposes the printed files and mostradas the messages shown. Each test goes from the
 * idle plate field to a list, then to a printout or the payment page, and back to idle.
 */
#include "common/widgets/tv_edit.h"
#include "desk/selection/frm_vouchers_selecao.h"
#include "desk/checkout/pagina_pagamento.h"
#include "desk/panels/pagina_recibos.h"
#include "desk/panels/recibos_recentes.h"
#include "tests/desk/app/janela_atendimento_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The window printing in line mode.
class RecibosServicosJanelaTest : public JanelaAtendimentoTest
{
protected:
    // With ImprimirLPT1 set, printed receipts become text files that impressos can list and read
    // line by line.
    void preparaBanco() override { database.exec("UPDATE configuracoes SET ImprimirLPT1='Y'"); }

    // An order of ANA for ABC1234 with one item not yet delivered, worth `servicos`, of which
    // `pago` was paid in advance.
    int ordem(const QString &servicos, const QString &pago)
    {
        // Order number 12, amounts bound as the strings passed in. The returned id is the order's.
        const int id = executa(QStringLiteral("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, Placa, ValorPago, "
                                              "ItensNaoEntregues, ValorServicos) VALUES (12, 'ANA', 'ABC1234', ?, 1, ?)"),
                               {pago, servicos});
        // The single item, dated an hour ago, is worth the whole order.
        executa(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, Descricao, ValorUnitario, Tamanho, ValorTotal, DataHora) "
                               "VALUES (?, 'POLIMENTO', ?, 0, ?, NOW() - INTERVAL 1 HOUR)"),
                {id, servicos, servicos});
        return id;
    }
};

} // namespace

TEST_F(RecibosServicosJanelaTest, F7ListsTheDaysReceiptsAndEnterOrADoubleClickPrintsTheSelectedOne)
{
    // The receipt 25 hours old is left out of the list, and the other two appear newest first.
    database.exec("INSERT INTO recibos (DataEmissao, Descricao, FormaPgto, ValorPago, VeiculoPlaca, Extrato) VALUES "
                  "(NOW() - INTERVAL 25 HOUR, 'PGTO ESTAC OLD0001', 1, 3, 'OLD0001', 'Horas: 1'), "
                  "(NOW() - INTERVAL 2 HOUR, 'PGTO ESTAC ABC1234', 1, 13, 'ABC1234', 'Horas: 2'), "
                  "(NOW() - INTERVAL 1 HOUR, 'PGTO SERV JOAO', 5, 50, NULL, 'POLIMENTO: 50,00')");
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F7);
    ASSERT_EQ(janela->paginaAtual(), DeskKeys::Recibos);
    TPaginaRecibos *pagina = janela->paginaRecibos();
    QListWidget *lista = pagina->lstRecibos();
    EXPECT_EQ(pagina->lblCabecalho()->text(), RecibosRecentes::cabecalho());
    EXPECT_TRUE(pagina->lblCabecalho()->isVisible());
    ASSERT_EQ(lista->count(), 2);
    EXPECT_TRUE(lista->item(0)->text().contains(QStringLiteral("PGTO SERV JOAO")));
    EXPECT_TRUE(lista->item(1)->text().contains(QStringLiteral("PGTO ESTAC ABC1234")));
    EXPECT_EQ(lista->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), lista);

    // Esc on the question prints nothing and leaves the list as it was.
    resposta = 7;
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, QStringLiteral("IMPRESSÃO DO RECIBO"));
    EXPECT_TRUE(impressos.arquivos().isEmpty());
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Recibos);
    // Down moved the current row to 1, and it stays there after the refused print.
    EXPECT_EQ(lista->currentRow(), 1);

    // Enter on the question prints the selected receipt and the desk returns to idle.
    resposta = 6;
    QTest::keyClick(lista, Qt::Key_Return);
    QStringList arquivos = impressos.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos.first().endsWith(QStringLiteral(" TORVANE - Recibo.txt")));
    QStringList linhas = impressos.linhasDe(arquivos.first());
    // Lines carry fixed left padding, so whole lines are compared.
    EXPECT_TRUE(linhas.contains(QStringLiteral("         Placa:  ABC1234"))) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("   VALOR TOTAL:  R$ 13,00"))) << linhas.join(u'\n').toStdString();
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    EXPECT_EQ(QApplication::focusWidget(), janela->txtPlaca());
    // Returning to idle empties the list, and the next F7 reads it again.
    EXPECT_EQ(lista->count(), 0);

    // A double click prints the line clicked.
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F7);
    ASSERT_EQ(lista->count(), 2);
    const QPoint ponto = lista->visualItemRect(lista->item(0)).center();
    // The single click makes the row current before the double click prints it.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    arquivos = impressos.arquivos();
    ASSERT_EQ(arquivos.size(), 2);
    linhas = impressos.linhasDe(arquivos.last());
    EXPECT_TRUE(linhas.contains(QStringLiteral("   VALOR TOTAL:  R$ 50,00"))) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("         FORMA:  PIX"))) << linhas.join(u'\n').toStdString();

    // Esc in the list returns to idle.
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F7);
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    // Three print questions were asked in all. Esc in the list adds none.
    EXPECT_EQ(mostradas.size(), 3u);
}

TEST_F(RecibosServicosJanelaTest, F10PaysTheSelectedOrderOnThePaymentPage)
{
    // Nothing was paid in advance, so the whole 50 is due.
    const int id = ordem(QStringLiteral("50"), QStringLiteral("0"));
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F12);
    ASSERT_EQ(janela->lstServicos()->count(), 1);
    QTest::keyClick(janela->lstServicos(), Qt::Key_F10);
    ASSERT_EQ(janela->paginaAtual(), DeskKeys::Pagamento);
    TPaginaPagamento *pagamento = janela->paginaPagamento();
    // The payment title joins the client's name and the plate.
    EXPECT_EQ(pagamento->lblTitulo()->text(), QStringLiteral("ANA (ABC1234)"));
    EXPECT_EQ(pagamento->lblTotal()->text(), QStringLiteral("R$ 50,00"));
    EXPECT_EQ(QApplication::focusWidget(), pagamento->txtValor());

    resposta = 7; // the item is not finished now, nor the receipt printed
    QTest::keyClick(pagamento->txtValor(), Qt::Key_Return);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    EXPECT_EQ(valor(QStringLiteral("SELECT ValorPago FROM ordens_servicos WHERE id=%1").arg(id)).toString(), QStringLiteral("50"));
    // One cash row and one receipt record the payment, carrying order number 12 and the plate.
    EXPECT_EQ(valor("SELECT CONCAT(Tipo, '|', FormaPgto, '|', Valor, '|', Descricao) FROM caixa").toString(),
              QStringLiteral("5|1|50.00|PGTO SERV VEIC ABC1234"));
    EXPECT_EQ(valor("SELECT CONCAT(NumeroOS, '|', ValorPago, '|', VeiculoPlaca) FROM recibos").toString(),
              QStringLiteral("12|50.00|ABC1234"));
}

TEST_F(RecibosServicosJanelaTest, AnOrderWithNothingToPayIsSettledAndTheDeskReturnsToIdle)
{
    ordem(QStringLiteral("50"), QStringLiteral("50"));
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F12);
    ASSERT_EQ(janela->lstServicos()->count(), 1);
    QTest::keyClick(janela->lstServicos(), Qt::Key_F10);
    // With nothing to pay, F10 only shows OS QUITADA and goes back to idle without opening the
    // payment page.
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, QStringLiteral("OS QUITADA"));
    EXPECT_EQ(mostradas[0].texto, QStringLiteral("Não há valores a serem pagos na OS."));
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    EXPECT_EQ(QApplication::focusWidget(), janela->txtPlaca());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM caixa").toInt(), 0);

    // An order paid on another desk after the list was read: nothing opens and the list
    // catches up.
    const int id = ordem(QStringLiteral("30"), QStringLiteral("0"));
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F12);
    ASSERT_EQ(janela->lstServicos()->count(), 2);
    // Settles the order in the database after the window has already read the list.
    database.exec(QStringLiteral("UPDATE ordens_servicos SET ValorPago=30, ItensNaoEntregues=0 WHERE id=%1").arg(id));
    janela->lstServicos()->setCurrentRow(1);
    QTest::keyClick(janela->lstServicos(), Qt::Key_F10);
    // No new message: the count is still the earlier one.
    EXPECT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Servicos);
    // The list is read again, the settled order drops out and the other order stays.
    EXPECT_EQ(janela->lstServicos()->count(), 1);
}

TEST_F(RecibosServicosJanelaTest, TheVoucherChosenWithF12OnTheServicesPagePaysItsShareOfTheOrder)
{
    const int id = ordem(QStringLiteral("50"), QStringLiteral("0"));
    database.exec("INSERT INTO vouchers (Codigo, Descricao, SaldoAtual, ValorTotal) VALUES ('VAL123', 'PRESENTE', 20, 20)");
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F12);
    // The voucher selection is modal and blocks in its own event loop. The zero-delay timer,
    // queued before F12, runs inside that loop and types the code. ASSERT_NE here returns only
    // from the lambda.
    QTimer::singleShot(0, [] {
        auto *selecao = qobject_cast<TFrmVouchersSelecao *>(QApplication::activeModalWidget());
        ASSERT_NE(selecao, nullptr);
        QTest::keyClicks(selecao->txtCodigo(), "val123");
        QTest::keyClick(selecao->txtCodigo(), Qt::Key_Return);
    });
    QTest::keyClick(janela->lstServicos(), Qt::Key_F12);
    // The chosen voucher's id is held while the services page stays open.
    ASSERT_GT(janela->voucherEscolhido(), 0);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Servicos);

    QTest::keyClick(janela->lstServicos(), Qt::Key_F10);
    ASSERT_EQ(janela->paginaAtual(), DeskKeys::Pagamento);
    TPaginaPagamento *pagamento = janela->paginaPagamento();
    // 50,00 minus the voucher's 20,00 balance leaves 30,00 to pay.
    EXPECT_EQ(pagamento->lblTotal()->text(), QStringLiteral("R$ 30,00"));
    const QString detalhe = pagamento->txtDetalhe()->toPlainText();
    EXPECT_TRUE(detalhe.contains(QStringLiteral("Voucher #VAL123"))) << detalhe.toStdString();
    EXPECT_TRUE(detalhe.contains(QStringLiteral("Valor debitado: R$20,00"))) << detalhe.toStdString();

    resposta = 7;
    QTest::keyClick(pagamento->txtValor(), Qt::Key_Return);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    EXPECT_EQ(valor("SELECT SaldoAtual FROM vouchers").toString(), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ValorPago FROM ordens_servicos WHERE id=%1").arg(id)).toString(), QStringLiteral("50"));
    // Two cash rows in id order: the voucher's 20.00 first, then the 30.00 received.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(CONCAT(FormaPgto, ':', Valor) ORDER BY id) FROM caixa").toString(),
              QStringLiteral("2:20.00,1:30.00"));
    // Back at idle the choice is gone.
    EXPECT_EQ(janela->voucherEscolhido(), 0);
}
