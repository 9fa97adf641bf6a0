/*
 * Drives the attendance window's entry page through real key presses, clicks and clipboard pastes,
 * then checks the result in the database, in the captured dialogs and in the printed files. The
 * fixture supplies the window, the `mostradas` list of shown messages, the `resposta` answer given
 * to them, the `impressos` folder that collects printed tickets and `valor` for single-value
 * queries. `digitaEntrada` types one full entry in the order the page expects: plate, vehicle
 * type, description. Each test starts from an idle page with the plate field focused and an empty
 * yard.
 */
#include "common/database_connection.h"
#include "common/widgets/tv_combo_box.h"
#include "common/widgets/tv_edit.h"
#include "common/widgets/windows_color.h"
#include "desk/app/frm_atendimento.h"
#include "desk/entry/pagina_entrada.h"
#include "desk/checkout/pagina_pagamento.h"
#include "desk/entry/patio_delegate.h"
#include "desk/upgrade/adapta_db.h"
#include "schema/database_schema.h"
#include "schema/sql_statement.h"
#include "tests/support/digita.h"
#include "tests/support/impressao_teste.h"
#include "tests/support/responde_dialogos.h"
#include "tests/support/test_server.h"
#include "tests/desk/app/janela_atendimento_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The entry page of the window, its tickets printed in line mode from number 1.
class EntradaJanelaTest : public JanelaAtendimentoTest
{
protected:
    // Starting the counter at zero is why the first stay in each test gets ticket 1, which is
    // printed and listed as 0001.
    void preparaBanco() override { database.exec("UPDATE configuracoes SET ImprimirLPT1='Y', NumeroCupom=0"); }

    // Plate, Enter, the vehicle type by Down presses, Enter, the description, Enter.
    void digitaEntrada(const QString &placa, int descidas, const QString &descricao)
    {
        QTest::keyClicks(janela->txtPlaca(), placa);
        QTest::keyClick(janela->txtPlaca(), Qt::Key_Return);
        // Each Enter must move focus to the next field, or the following keys would go to the
        // wrong widget; a failed ASSERT here only leaves this helper, so the calling test keeps
        // running.
        ASSERT_EQ(QApplication::focusWidget(), janela->cmbTipoVeiculo());
        // The combo starts with no current item, so two presses land on index 1, "2-CARRO", which
        // the stay stores as type 2.
        for (int i = 0; i < descidas; ++i)
            QTest::keyClick(janela->cmbTipoVeiculo(), Qt::Key_Down);
        QTest::keyClick(janela->cmbTipoVeiculo(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), janela->txtDescricao());
        QTest::keyClicks(janela->txtDescricao(), descricao);
        QTest::keyClick(janela->txtDescricao(), Qt::Key_Return);
    }
};

} // namespace

TEST_F(EntradaJanelaTest, AnEntryByKeysStoresTheStayPrintsItsTicketAndListsItInTheYard)
{
    // Four vehicle types are offered, and index 1 is the one that `digitaEntrada(..., 2, ...)`
    // picks.
    EXPECT_EQ(janela->cmbTipoVeiculo()->count(), 4);
    EXPECT_EQ(janela->cmbTipoVeiculo()->itemText(1), "2-CARRO");
    digitaEntrada("abc1d23", 2, "GOL AZUL");

    // One confirmation is shown before printing, and the fixture's default answer lets the ticket
    // print.
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, QStringLiteral("IMPRESSÃO DO CUPOM"));
    EXPECT_EQ(mostradas[0].texto, "Aperte ENTER para imprimir o cupom, para cancelar aperte ESC.");
    // The plate was typed in lowercase and is stored in uppercase, with no exit time while the
    // vehicle stays.
    const int id = valor("SELECT id FROM movimentos WHERE Placa='ABC1D23' AND Saida IS NULL").toInt();
    ASSERT_GT(id, 0);
    // CONCAT over the whole table is enough because this is the only row.
    EXPECT_EQ(valor("SELECT CONCAT(NumeroCupom, '|', TipoVeiculo, '|', Descricao) FROM movimentos").toString(), "1|2|GOL AZUL");

    const QStringList arquivos = impressos.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    // Printing goes to a file in the captured folder whose name ends with the ticket suffix.
    EXPECT_TRUE(arquivos[0].endsWith(" TORVANE - Cupom.txt"));
    const QStringList linhas = impressos.linhasDe(arquivos[0]);
    // The ticket number is zero-padded to four digits; the joined lines are shown if the check
    // fails.
    EXPECT_TRUE(linhas.contains("        Ticket:  0001")) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("         Placa:  ABC1D23"));

    // The yard line keeps the stay id under `Qt::UserRole` and the plate under `PlacaRole`, and
    // its text starts with the padded ticket.
    ASSERT_EQ(janela->lstPatio()->count(), 1);
    QListWidgetItem *linha = janela->lstPatio()->item(0);
    EXPECT_EQ(linha->data(Qt::UserRole).toInt(), id);
    EXPECT_EQ(linha->data(TPatioDelegate::PlacaRole).toString(), "ABC1D23");
    EXPECT_TRUE(linha->text().startsWith(" 0001  ")) << linha->text().toStdString();
    EXPECT_EQ(janela->paginaEntrada()->lblContador()->text(), "1");
    // Back to idle, with the plate field ready for the next vehicle.
    EXPECT_TRUE(janela->txtPlaca()->text().isEmpty());
    // The type combo goes back to no selection, so the next entry's Down presses count from the
    // start again.
    EXPECT_EQ(janela->cmbTipoVeiculo()->currentIndex(), -1);
    EXPECT_EQ(QApplication::focusWidget(), janela->txtPlaca());

    // The same plate again (typed, or scanned from the ticket) goes to the exit, as does Enter
    // on its yard line: the payment page shows the stay, and nothing is written yet.
    mostradas.clear();
    QTest::keyClicks(janela->txtPlaca(), "ABC1D23");
    QTest::keyClick(janela->txtPlaca(), Qt::Key_Return);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Pagamento);
    EXPECT_TRUE(janela->paginaPagamento()->lblTitulo()->text().startsWith("ABC1D23"));
    // `LimpaTela` leaves the payment page, so the second way in, Enter on the yard line, is tested
    // from idle.
    janela->LimpaTela();
    janela->lstPatio()->setFocus();
    janela->lstPatio()->setCurrentRow(0);
    QTest::keyClick(janela->lstPatio(), Qt::Key_Return);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Pagamento);
    // Opening the exit shows no dialog and adds no row, so the single stay is still the only one.
    EXPECT_TRUE(mostradas.empty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM movimentos").toInt(), 1);
}

// Four characters are too short for a plate, and a note flagged `ImpedirEntrada` stops an entry
// that is otherwise complete.
TEST_F(EntradaJanelaTest, FourCharactersAreRefusedAndABlockingNoteWritesNothing)
{
    QTest::keyClicks(janela->txtPlaca(), "ABC1");
    QTest::keyClick(janela->txtPlaca(), Qt::Key_Return);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, "DADOS INCORRETOS");
    EXPECT_EQ(mostradas[0].texto, QStringLiteral("Digite corretamente a PLACA do veículo."));

    database.exec("INSERT INTO anotacoes (Placa, Mensagem, ImpedirEntrada) VALUES ('BLQ12', 'FURTADO', 'Y')");
    janela->LimpaTela();
    mostradas.clear();
    QTest::keyClicks(janela->txtPlaca(), "BLQ12");
    // The type is set directly so that only the blocking note can keep the entry from going
    // through.
    janela->cmbTipoVeiculo()->setCurrentIndex(1);
    QTest::keyClick(janela->txtPlaca(), Qt::Key_Return);
    // The block is signalled by the assistant's animation, not by a dialog, and no stay or ticket
    // is produced.
    EXPECT_TRUE(janela->animacaoAssistente().running());
    EXPECT_TRUE(mostradas.empty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM movimentos").toInt(), 0);
    EXPECT_TRUE(impressos.arquivos().isEmpty());
}

// The description takes only what the database keeps: such a character is not taken when
// typed, and a pasted text holding one is refused whole with a message.
TEST_F(EntradaJanelaTest, TheDescriptionRefusesWhatTheDatabaseCannotKeep)
{
    QTest::keyClicks(janela->txtPlaca(), "abc1d23");
    QTest::keyClick(janela->txtPlaca(), Qt::Key_Return);
    QTest::keyClick(janela->cmbTipoVeiculo(), Qt::Key_Down);
    QTest::keyClick(janela->cmbTipoVeiculo(), Qt::Key_Return);
    TTVEdit *descricao = janela->txtDescricao();
    ASSERT_EQ(QApplication::focusWidget(), descricao);
    // `digitaTexto` types character by character: the lowercase letters come out in uppercase, and
    // "Ł" and the emoji are dropped.
    digitaTexto(descricao, QStringLiteral("gol Ł🚗"));
    EXPECT_EQ(descricao->text(), "GOL ");
    QApplication::clipboard()->setText(QStringLiteral("CARRO 🚗 AZUL"));
    {
        RespondeDialogos respostas;
        QTest::keyClick(descricao, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(respostas.vistos.size(), 1);
        EXPECT_EQ(respostas.vistos[0].titulo, QStringLiteral("CARACTERES INVÁLIDOS"));
        EXPECT_EQ(respostas.vistos[0].texto,
                  QStringLiteral("O texto colado contém caracteres que o sistema não aceita: 🚗"));
    }
    // The refused paste leaves the field as it was, with no part of the pasted text inserted.
    EXPECT_EQ(descricao->text(), "GOL ");
    QApplication::clipboard()->setText(QStringLiteral("azul"));
    // A paste with only accepted characters is appended in uppercase, giving "GOL AZUL".
    QTest::keyClick(descricao, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(descricao, Qt::Key_Return);
    EXPECT_EQ(valor("SELECT Descricao FROM movimentos WHERE Placa='ABC1D23'").toString(), "GOL AZUL");
}

TEST_F(EntradaJanelaTest, APrintedNoteAndTheLastStaysDefaultsReachTheTicket)
{
    // The note asks to be printed on the ticket, and the closed stay from 200 minutes ago gives
    // this plate a history.
    database.exec("INSERT INTO anotacoes (Placa, Mensagem, ImprimirNoCupom) VALUES ('VIP1234', 'CLIENTE VIP', 'Y')");
    database.exec("INSERT INTO movimentos (Placa, TipoVeiculo, Descricao, Entrada, Saida) VALUES "
                  "('VIP1234', 3, 'CG 160', NOW() - INTERVAL 200 MINUTE, NOW())");
    QTest::keyClicks(janela->txtPlaca(), "VIP1234");
    QTest::keyClick(janela->txtPlaca(), Qt::Key_Return);
    // Type 3 from the previous stay selects index 2, the description is copied, and focus skips
    // straight to the description, so one Enter completes the entry.
    EXPECT_EQ(janela->cmbTipoVeiculo()->currentIndex(), 2);
    EXPECT_EQ(janela->txtDescricao()->text(), "CG 160");
    EXPECT_EQ(QApplication::focusWidget(), janela->txtDescricao());
    QTest::keyClick(janela->txtDescricao(), Qt::Key_Return);

    const QStringList arquivos = impressos.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(impressos.linhasDe(arquivos[0]).contains("MENSAGEM: CLIENTE VIP"));
    // The plate's average stay of 200 minutes lights the first two indicators.
    const QList<QLabel *> &indicadores = janela->paginaEntrada()->indicadores();
    EXPECT_TRUE(indicadores[1]->styleSheet().contains(colorFromWindows(192765).name()));
    EXPECT_TRUE(indicadores[2]->styleSheet().contains(colorFromWindows(14803425).name()));
    // The estimated-time timer runs after an entry whose plate has a history.
    EXPECT_TRUE(janela->tmrTempoEstimado()->isActive());
}

TEST_F(EntradaJanelaTest, F2CancelsTheSelectedStayAndF9PrintsTheYardCheck)
{
    // F9 on an empty yard only shows a notice and prints nothing.
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F9);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].texto, QStringLiteral("Nenhum veículo na PERMANÊNCIA."));

    resposta = 7; // no tickets
    digitaEntrada("ABC1234", 2, "GOL");
    digitaEntrada("XYZ9876", 3, "CG");
    // Both entries stand in the yard even though no ticket was printed.
    ASSERT_EQ(janela->lstPatio()->count(), 2);

    mostradas.clear();
    // F2 with no line selected asks for one and selects the first row.
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F2);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, "SELECIONAR MOVIMENTO");
    EXPECT_EQ(janela->lstPatio()->currentRow(), 0);

    mostradas.clear();
    resposta = 6;
    // The row is found by plate, so the test does not depend on the yard's order.
    for (int i = 0; i < janela->lstPatio()->count(); ++i) {
        if (janela->lstPatio()->item(i)->data(TPatioDelegate::PlacaRole).toString() == "XYZ9876")
            janela->lstPatio()->setCurrentRow(i);
    }
    // Delete asks for confirmation, and answer 6 lets the cancellation go ahead.
    QTest::keyClick(janela->lstPatio(), Qt::Key_Delete);
    ASSERT_FALSE(mostradas.empty());
    EXPECT_EQ(mostradas[0].texto, QStringLiteral("Deseja mesmo cancelar a entrada do veículo XYZ9876?"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM movimentos WHERE Saida IS NULL").toInt(), 1);
    // The cancellation closes the stay and posts a cash entry with the plate in its text and
    // payment form 9.
    EXPECT_EQ(valor("SELECT CONCAT(Descricao, '|', FormaPgto) FROM caixa").toString(), "CANCEL MOV XYZ9876|9");
    EXPECT_EQ(janela->lstPatio()->count(), 1);

    mostradas.clear();
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F9);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, QStringLiteral("IMPRESSÃO DA CONFERÊNCIA"));
    const QStringList arquivos = impressos.arquivos();
    // Exactly one file is expected: the yard check, because both entries answered 7 and printed no
    // ticket.
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos[0].endsWith(" TORVANE - Conferencia.txt"));
}

TEST_F(EntradaJanelaTest, SuggestionsAreTakenByKeysAndTheBicycleGetsAnInventedPlate)
{
    // Three closed stays feed the description suggestions; GOL is the first word of two of them.
    database.exec("INSERT INTO movimentos (Placa, Descricao, Saida) VALUES ('A1', 'GOL AZUL', NOW()), "
                  "('A2', 'GOLF', NOW()), ('A3', 'GOL PRATA', NOW())");
    QTest::keyClicks(janela->txtPlaca(), "NOVA123");
    janela->txtDescricao()->setFocus();
    QTest::keyClicks(janela->txtDescricao(), "GO");
    // The wait gives the suggestion search time to run after typing, before the list is read.
    QTest::qWait(800);
    QListWidget *sugestoes = janela->paginaEntrada()->lstSugestoes();
    ASSERT_TRUE(sugestoes->isVisible());
    // Only the distinct first words that start with "GO" are offered, GOL before GOLF.
    ASSERT_EQ(sugestoes->count(), 2);
    EXPECT_EQ(sugestoes->item(0)->text(), "GOL");
    // Down moves into the list, and Return takes its first item, which completes the word and adds
    // a space.
    QTest::keyClick(janela->txtDescricao(), Qt::Key_Down);
    QTest::keyClick(sugestoes, Qt::Key_Return);
    EXPECT_EQ(janela->txtDescricao()->text(), "GOL ");
    EXPECT_FALSE(sugestoes->isVisible());
    QTest::keyClick(janela->txtDescricao(), Qt::Key_Escape);

    janela->LimpaTela();
    // The bicycle button selects the bicycle type and fills the plate with seven digits of the
    // form shown, then moves focus to the description.
    QTest::mouseClick(janela->btnBicicleta(), Qt::LeftButton);
    EXPECT_EQ(janela->cmbTipoVeiculo()->currentText(), "1-BICICLETA");
    EXPECT_TRUE(QRegularExpression("^[0-8]{5}[0-5][0-9]$").match(janela->txtPlaca()->text()).hasMatch())
        << janela->txtPlaca()->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), janela->txtDescricao());
}
