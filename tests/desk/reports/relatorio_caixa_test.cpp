/*
 * Drives the cash-box report end to end on a database built through RelatorioCaixaFixture helpers.
 * The helpers record supplies, withdrawals, stays, subscriber fees, cancellations and closings.
 * Then consulta runs a RelatorioCaixa filter and corpo renders the report's HTML lines. The caixa,
 * lancamentos and totalizador helpers cut that body into the per-box block, the entry rows and the
 * grand-total block, so each test compares exact strings. The tests cover closed and open boxes,
 * analytic against synthetic output, date and user filters, the spreadsheet table, negative
 * totals, escaping of stored text and two ways of summing that must agree.
 */
#include "common/formas_pgto_model.h"
#include "common/tipos_lancamento_caixa.h"
#include "desk/panels/pagamento_mensal_operacoes.h"
#include "tests/desk/reports/relatorio_caixa_fixture.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Tipo = TipoLancamentoCaixa::Codigo;

// Mixes the gtest base with RelatorioCaixaFixture, so each test gets its own fixture object with
// the administrador and atendente users and the connection the helpers write through.
class RelatorioCaixaTest : public ::testing::Test, public RelatorioCaixaFixture
{
protected:
    // The administrator's day: a supply, a stay checked out with a 10 % agreement, a subscriber
    // fee with a fine paid by PIX, a withdrawal and a cancelled stay, then the closing at 18:30.
    // Returns the fee's description.
    QString diaCompleto()
    {
        // The opening 100,00 supply is the only cash besides the stay. With the 40,25 withdrawal
        // it gives the expected cash of 100,00 + 13,50 − 40,25 = 73,25.
        suprimento(administrador, QStringLiteral("TROCO INICIAL"), QStringLiteral("100,00"),
                   QStringLiteral("2024-03-05 08:00:00"));

        // A 10 % discount agreement. Its id goes to prepara, so the stay's payment counts under
        // Convênios as well as under Dinheiro, where its row carries the (C) mark.
        const int loja = convenio(QStringLiteral("LOJA %"), QStringLiteral("DESCONTO_PERCENTUAL"), 0, QStringLiteral("0"),
                                  10, QStringLiteral("0"));
        estadia(QStringLiteral("ABC1D23"), 90);
        const TPagamento saida = prepara(QStringLiteral("ABC1D23"), loja);
        // The stay's payment is 13,50 and shows under Variável.
        EXPECT_TRUE(fecha(saida, QStringLiteral("13,50")).Gravado);
        // hora rewrites the time of the entry just written, so the report shows fixed times
        // instead of the clock's.
        hora(ultimoLancamento(), QStringLiteral("2024-03-05 09:10:00"));

        const int idMensalista = mensalista({QStringLiteral("MEN1A23")});
        // Runs the subscriber payment flow: Escolher loads the subscriber's fee, and Pagar builds
        // the payment with the extra 2,35. The test expects an empty optional from both.
        PagamentoMensalOperacoes mensal(conexao());
        TPagamentoMensalidade fee;
        EXPECT_FALSE(mensal.Escolher(idMensalista, fee).has_value());
        TPagamento pagamento;
        EXPECT_FALSE(mensal.Pagar(fee, QStringLiteral("MENSALIDADE"), QStringLiteral("2,35"), pagamento).has_value());
        // Paid by PIX, so 152,35 goes to Mensalistas and PIX and never to Dinheiro.
        EXPECT_TRUE(fecha(pagamento, QStringLiteral("152,35"), FormaPgto::Pix).Gravado);
        // Read right after fecha, before any later entry could become the last one.
        const int idFee = ultimoLancamento();
        hora(idFee, QStringLiteral("2024-03-05 10:20:00"));

        sangria(administrador, QStringLiteral("DEPOSITO BANCO"), QStringLiteral("40,25"), QStringLiteral("2024-03-05 11:30:00"));
        // The cancelled stay counts once under Cancelamento and adds 0,00 to every sum.
        cancelamento(administrador, QStringLiteral("XYZ9A87"), QStringLiteral("2024-03-05 07:45:00"),
                     QStringLiteral("2024-03-05 12:40:00"));
        // Closing after every entry puts all five entries in this one box, closed at 18:30.
        encerra(administrador, QStringLiteral("2024-03-05 18:30:00"));
        // The payment flow generates the fee's description, so the test reads it back from the row
        // instead of spelling it out.
        return valor(QStringLiteral("SELECT Descricao FROM caixa WHERE id=?"), {idFee}).toString();
    }
};

} // namespace

TEST_F(RelatorioCaixaTest, AClosedBoxSumsEveryKindOfEntryIntoTheDotPaddedLinesAndListsItsEntries)
{
    const QString descricaoFee = diaCompleto();
    // encerrados(true) asks for closed boxes with their entries listed. encerrados(false), used
    // further down, asks for the synthetic form of the same query.
    const QStringList corpo = this->corpo(encerrados(true));

    // Worked sums: Subtotal 13,50 + 152,35 + 100,00 = 265,85, and Total 265,85 − 40,25 = 225,60.
    // The withdrawal stays out of the subtotal and is only subtracted for the total.
    EXPECT_EQ(caixa(corpo), (QStringList{
        "Fechamento..: 05/03/2024 18:30:00<br>",
        "Usuário.....: ADMINISTRADOR<br>",
        "<br>",
        "(+) Variável........: 13,50<br>",
        "(+) Serviços........: 0,00<br>",
        "(+) Mensalistas.....: 152,35<br>",
        "(+) Suprimentos.....: 100,00<br>",
        "(+) Vouchers........: 0,00<br>",
        "(+) Aplicativos.....: 0,00<br>",
        "<br>",
        "(+) Subtotal........: 265,85<br>",
        "(-) Sangrias........: 40,25<br>",
        "(+) Total...........: 225,60",
        "<br><br><br>",
        "Convênios...........: 13,50<br>",
        "Dinheiro............: 73,25<br>",
        "Crédito.............: 0,00<br>",
        "Débito..............: 0,00<br>",
        "Voucher.............: 0,00<br>",
        "PIX.................: 152,35<br>",
        "Cheque..............: 0,00<br>",
        "Aplicativo..........: 0,00<br>",
        "Fatura (Mensalista).: 0,00<br>",
        "Cancelamento........: 1<br>",
    }));

    // Template of one entry row. %1 to %4 are description, time, payment method and signed amount,
    // so a withdrawal reads -40,25.
    const QString linha = QStringLiteral("      <tr><td></td><td align=\"left\">%1</td><td align=\"center\">%2</td>"
                                         "<td align=\"center\">&nbsp;%3&nbsp;</td><td align=\"right\">%4</td><td></td></tr>");
    // One row per entry of the box, with the cancelled stay naming its entry time and adding 0,00.
    EXPECT_EQ(lancamentos(corpo), (QStringList{
        linha.arg("SUPRIMENTO: TROCO INICIAL", "05/03/2024 08:00:00", "Dinheiro", "100,00"),
        linha.arg("PGTO ESTAC ABC1D23", "05/03/2024 09:10:00", "Dinheiro&nbsp;(C)", "13,50"),
        linha.arg(descricaoFee, "05/03/2024 10:20:00", "PIX", "152,35"),
        linha.arg("SANGRIA: DEPOSITO BANCO", "05/03/2024 11:30:00", "Dinheiro", "-40,25"),
        linha.arg("CANCEL MOV XYZ9A87 (ENTRADA: 05/03 07:45)", "05/03/2024 12:40:00", "Cancelamento", "0,00"),
    }));
    // Only the fixed prefix is checked, because the rest of the description comes from the payment
    // flow.
    EXPECT_TRUE(descricaoFee.startsWith(QStringLiteral("PGTO MENSAL "))) << descricaoFee.toStdString();

    // The grand block repeats the box sums in bold after a box count. Its payment list puts
    // Voucher before Crédito, unlike the per-box block, and the exact order is pinned here.
    EXPECT_EQ(totalizador(corpo), (QStringList{
        "<b>Caixas..............: 1</b><br>",
        "<br>",
        "<b>(+) Variável........: 13,50</b><br>",
        "<b>(+) Serviços........: 0,00</b><br>",
        "<b>(+) Mensalistas.....: 152,35</b><br>",
        "<b>(+) Suprimentos.....: 100,00</b><br>",
        "<b>(+) Vouchers........: 0,00</b><br>",
        "<b>(+) Aplicativos.....: 0,00</b><br>",
        "<br>",
        "<b>Subtotal............: 265,85</b><br>",
        "<b>(-) Sangrias........: 40,25</b><br>",
        "<b>Total...............: 225,60</b><br>",
        "<br><br>",
        "<b>Convênios.......: 13,50</b><br>",
        "<b>Dinheiro............: 73,25</b><br>",
        "<b>Voucher.............: 0,00</b><br>",
        "<b>Crédito.............: 0,00</b><br>",
        "<b>Débito..............: 0,00</b><br>",
        "<b>PIX.................: 152,35</b><br>",
        "<b>Cheque..............: 0,00</b><br>",
        "<b>Aplicativo..........: 0,00</b><br>",
        "<b>Fatura (Mensalista).: 0,00</b><br>",
        "<b>Cancelamento........: 1</b><br>",
    }));

    // The heading, the frame for narrow paper and the signature.
    EXPECT_EQ(corpo.mid(0, 4), (QStringList{
        "    <font face=\"Courier New\" size=\"2.5\">",
        "    <h1>RELATÓRIO ANALÍTICO DE CAIXAS ENCERRADOS</h1>",
        "    <h3 style=\"text-align:center;margin:0;padding:0\">ESTACIONAMENTO CENTRAL</h3>",
        "    <h4 style=\"font-size:1.1em;font-weight:bold;text-align:center;margin:0 0 30px 0;padding:0\">"
        "CPF/CNPJ: 12.345.678/0001-90&nbsp;INSC. MUNICIPAL: 12345</h4>",
    }));
    // The last two lines are the signature block and the closing of the font tag opened on the
    // first line.
    EXPECT_EQ(corpo.mid(corpo.size() - 2), (QStringList{
        "<b><br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>_________________________________<br>&nbsp;Responsável:"
        "<br>&nbsp;CPF:</b>",
        "    </font>",
    }));

    // The synthetic report has the same sums and no entries.
    const QStringList sintetico = this->corpo(encerrados(false));
    // Equal blocks show the synthetic query sums the same data. Only the entry rows are dropped.
    EXPECT_EQ(caixa(sintetico), caixa(corpo));
    EXPECT_TRUE(lancamentos(sintetico).isEmpty());
    EXPECT_EQ(totalizador(sintetico), totalizador(corpo));
}

TEST_F(RelatorioCaixaTest, TheSpreadsheetHoldsTheBoxesAndTotalsTheDocumentShows)
{
    diaCompleto();
    // consulta returns the boxes and totals the document is built from, and tabela turns them into
    // typed cells.
    const RelatorioCaixa::Resultado resultado = consulta(encerrados());
    const TabelaRelatorio tabela = DocumentoCaixa::tabela(QStringLiteral("RELATÓRIO DE CAIXAS ENCERRADOS"), resultado);

    // One closed box gives one row, with exactly one cell per column.
    ASSERT_EQ(tabela.linhas.size(), 1);
    const QList<CelulaRelatorio> &linha = tabela.linhas.at(0);
    ASSERT_EQ(linha.size(), tabela.colunas.size());
    // Finds a cell by its column header, so the assertions do not depend on column order.
    const auto coluna = [&](const char *nome) { return linha.at(tabela.colunas.indexOf(QString::fromUtf8(nome))); };
    // Cells hold typed values (date-time, text, Money, integer) rather than formatted strings.
    // Money::fromUnitsAndCents(265, 85) is 265,85.
    EXPECT_EQ(coluna("Fechamento").momento, QDateTime(QDate(2024, 3, 5), QTime(18, 30)));
    EXPECT_EQ(coluna("Usuário").texto, QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(coluna("Subtotal").dinheiro, Money::fromUnitsAndCents(265, 85));
    EXPECT_EQ(coluna("Total").dinheiro, Money::fromUnitsAndCents(225, 60));
    EXPECT_EQ(coluna("Dinheiro").dinheiro, Money::fromUnitsAndCents(73, 25));
    EXPECT_EQ(coluna("PIX").tipo, CelulaRelatorio::Dinheiro);
    EXPECT_EQ(coluna("PIX").dinheiro, Money::fromUnitsAndCents(152, 35));
    EXPECT_EQ(coluna("Cancelamento").inteiro, 1);

    // resumo is a list of label and cell pairs. The box count comes first, and Total is searched
    // for by its label.
    ASSERT_FALSE(tabela.resumo.isEmpty());
    EXPECT_EQ(tabela.resumo.at(0).first, QStringLiteral("Caixas"));
    EXPECT_EQ(tabela.resumo.at(0).second.inteiro, 1);
    const auto total = std::find_if(tabela.resumo.begin(), tabela.resumo.end(),
                                    [](const auto &par) { return par.first == QStringLiteral("Total"); });
    ASSERT_NE(total, tabela.resumo.end());
    EXPECT_EQ(total->second.dinheiro, Money::fromUnitsAndCents(225, 60));
}

TEST_F(RelatorioCaixaTest, OpenBoxesAreOnePerUserAndTheUserFilterKeepsOnlyHis)
{
    // A closed box of the administrator must not show among the open ones.
    suprimento(administrador, QStringLiteral("ONTEM"), QStringLiteral("7,00"), QStringLiteral("2024-03-04 08:00:00"));
    // Closing this box on the 4th leaves only the entries of the 5th open for the administrator.
    encerra(administrador, QStringLiteral("2024-03-04 18:00:00"));
    suprimento(administrador, QStringLiteral("TROCO"), QStringLiteral("50,00"), QStringLiteral("2024-03-05 08:00:00"));
    // lancamento takes the amount with a decimal point, while suprimento and sangria take the
    // comma form.
    lancamento(administrador.id, Tipo::Variavel, FormaPgto::Debito, QStringLiteral("12.30"),
               QStringLiteral("2024-03-05 09:00:00"));
    suprimento(atendente, QStringLiteral("TROCO"), QStringLiteral("20,00"), QStringLiteral("2024-03-05 08:05:00"));
    lancamento(atendente.id, Tipo::Servico, FormaPgto::Credito, QStringLiteral("35.90"),
               QStringLiteral("2024-03-05 10:00:00"));
    lancamento(atendente.id, Tipo::Variavel, FormaPgto::Dinheiro, QStringLiteral("8.15"),
               QStringLiteral("2024-03-05 11:00:00"));

    // An empty filter asks for open boxes, one per user with unclosed entries. Administrator:
    // 50,00 + 12,30 = 62,30. Attendant: 20,00 + 35,90 + 8,15 = 64,05, with only 20,00 + 8,15 =
    // 28,15 in cash, since 35,90 was paid by credit. Together they make 126,35.
    const RelatorioCaixa::Resultado abertos = consulta({});
    ASSERT_EQ(abertos.caixas.size(), 2);
    EXPECT_EQ(abertos.caixas.at(0).nome, QStringLiteral("ADMINISTRADOR"));
    // An open box has an invalid closing time.
    EXPECT_FALSE(abertos.caixas.at(0).fechamento.isValid());
    EXPECT_EQ(abertos.caixas.at(0).somas.subtotal(), Money::fromUnitsAndCents(62, 30));
    EXPECT_EQ(abertos.caixas.at(1).nome, QStringLiteral("ATENDENTE"));
    EXPECT_EQ(abertos.caixas.at(1).somas.subtotal(), Money::fromUnitsAndCents(64, 5));
    EXPECT_EQ(abertos.caixas.at(1).somas.dinheiro(), Money::fromUnitsAndCents(28, 15));
    EXPECT_EQ(abertos.totais.subtotal(), Money::fromUnitsAndCents(126, 35));

    // An open box has no closing line.
    const QStringList corpo = this->corpo({});
    // The second box (index 1) starts with its user line, since there is no closing to print.
    EXPECT_EQ(caixa(corpo, 1).mid(0, 2), (QStringList{"Usuário.....: ATENDENTE<br>", "<br>"}));
    EXPECT_EQ(corpo.at(1), QStringLiteral("    <h1>RELATÓRIO DE CAIXAS ABERTOS</h1>"));

    // idUsuario narrows the result to that user's box, and the totals follow it to 64,05.
    RelatorioCaixa::Filtro doAtendente;
    doAtendente.idUsuario = atendente.id;
    const RelatorioCaixa::Resultado filtrado = consulta(doAtendente);
    ASSERT_EQ(filtrado.caixas.size(), 1);
    EXPECT_EQ(filtrado.caixas.at(0).idUsuario, atendente.id);
    EXPECT_EQ(filtrado.totais.subtotal(), Money::fromUnitsAndCents(64, 5));
    // The title appends the user name it is given.
    EXPECT_EQ(DocumentoCaixa::titulo(doAtendente, QStringLiteral("ATENDENTE")),
              QStringLiteral("RELATÓRIO DE CAIXAS ABERTOS (USUÁRIO: ATENDENTE)"));
}

TEST_F(RelatorioCaixaTest, ClosingsAreBoxesInClosingOrderAndTheDaysCountAClosingAtMidnightOnce)
{
    suprimento(administrador, QStringLiteral("MANHA"), QStringLiteral("10,00"), QStringLiteral("2024-03-05 08:00:00"));
    encerra(administrador, QStringLiteral("2024-03-05 12:00:00"));
    suprimento(atendente, QStringLiteral("TARDE"), QStringLiteral("20,00"), QStringLiteral("2024-03-05 13:00:00"));
    encerra(atendente, QStringLiteral("2024-03-05 17:00:00"));
    suprimento(administrador, QStringLiteral("NOITE"), QStringLiteral("30,00"), QStringLiteral("2024-03-05 19:00:00"));
    sangria(administrador, QStringLiteral("COFRE"), QStringLiteral("4,50"), QStringLiteral("2024-03-05 23:00:00"));
    // The closing falls exactly at midnight, at the start of the 6th.
    encerra(administrador, QStringLiteral("2024-03-06 00:00:00"));

    struct Caso
    {
        const char *nome;
        std::optional<QDate> de, ate;
        QList<int> caixas; // the supplies of the boxes listed, in order
    };
    // Each box is known by its supply amount (10, 20 or 30). The midnight closing is absent from
    // the 5th and present on the 6th, so it is counted for the day it falls on and only once. The
    // 4th has nothing.
    const Caso casos[] = {
        {"every closing", std::nullopt, std::nullopt, {10, 20, 30}},
        {"the fifth", QDate(2024, 3, 5), QDate(2024, 3, 5), {10, 20}},
        {"the sixth", QDate(2024, 3, 6), QDate(2024, 3, 6), {30}},
        {"both days", QDate(2024, 3, 5), QDate(2024, 3, 6), {10, 20, 30}},
        {"a day before", QDate(2024, 3, 4), QDate(2024, 3, 4), {}},
    };
    for (const Caso &caso : casos) {
        // Starts from the analytic closed filter and swaps in the case's dates. A nullopt leaves
        // that end of the range open.
        RelatorioCaixa::Filtro filtro = encerrados(true);
        filtro.de = caso.de;
        filtro.ate = caso.ate;
        const RelatorioCaixa::Resultado resultado = consulta(filtro);
        QList<int> suprimentos;
        for (const RelatorioCaixa::Caixa &c : resultado.caixas)
            suprimentos << int(c.somas.tipo(Tipo::Suprimento).tenThousandths() / Money::Scale);
        EXPECT_EQ(suprimentos, caso.caixas) << caso.nome;
    }

    // The box closed at midnight finds its entries.
    const QStringList corpo = this->corpo(encerrados(true));
    // Index 2 is the midnight box, listed after the two boxes closed earlier.
    EXPECT_EQ(caixa(corpo, 2).value(0), QStringLiteral("Fechamento..: 06/03/2024 00:00:00<br>"));
    const QStringList linhas = lancamentos(corpo);
    // Four rows over three boxes: MANHA, TARDE, then NOITE and COFRE from the midnight box.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas.at(2).contains(QStringLiteral("SUPRIMENTO: NOITE"))) << linhas.at(2).toStdString();
    EXPECT_TRUE(linhas.at(3).contains(QStringLiteral("SANGRIA: COFRE"))) << linhas.at(3).toStdString();
    // Each entry under its own box: the midnight box's two rows come after its heading.
    const qsizetype cabecalhoMeiaNoite = corpo.indexOf(QStringLiteral("Fechamento..: 06/03/2024 00:00:00<br>"));
    // Comparing row positions with the midnight heading shows each row sits under its own box, not
    // just in the right overall order.
    EXPECT_GT(corpo.indexOf(linhas.at(2)), cabecalhoMeiaNoite);
    EXPECT_LT(corpo.indexOf(linhas.at(1)), cabecalhoMeiaNoite);

    RelatorioCaixa::Filtro sexta = encerrados();
    sexta.de = QDate(2024, 3, 6);
    sexta.ate = QDate(2024, 3, 6);
    // A date range is written into the title as DE start À end, both in dd/MM/yyyy.
    EXPECT_EQ(DocumentoCaixa::titulo(sexta, QString()), QStringLiteral("RELATÓRIO DE CAIXAS ENCERRADOS DE 06/03/2024 À 06/03/2024"));
}

TEST_F(RelatorioCaixaTest, ABoxOfOnlyAWithdrawalHasANegativeTotalAndCash)
{
    // The only entry is a withdrawal in the attendant's open box.
    sangria(atendente, QStringLiteral("COFRE"), QStringLiteral("40,25"), QStringLiteral("2024-03-05 09:00:00"));

    // The subtotal stays 0,00 because a withdrawal is no addition. Total and cash both become 0,00
    // − 40,25 = −40,25, and the grand block shows the same negative cash.
    const QStringList corpo = this->corpo({});
    const QStringList linhas = caixa(corpo);
    EXPECT_TRUE(linhas.contains(QStringLiteral("(+) Subtotal........: 0,00<br>")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("(-) Sangrias........: 40,25<br>")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("(+) Total...........: -40,25")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Dinheiro............: -40,25<br>")));
    EXPECT_TRUE(totalizador(corpo).contains(QStringLiteral("<b>Dinheiro............: -40,25</b><br>")));
}

TEST_F(RelatorioCaixaTest, TheGrandSubtotalAddsEveryListedAdditionApplicationsIncluded)
{
    // One entry of each type over two users' open boxes, amounts with cents; the application
    // entry paid through an application.
    lancamento(administrador.id, Tipo::Variavel, FormaPgto::Dinheiro, "10.10", "2024-03-05 08:00:00");
    lancamento(administrador.id, Tipo::Mensalista, FormaPgto::Cheque, "150.20", "2024-03-05 08:10:00");
    lancamento(administrador.id, Tipo::Suprimento, FormaPgto::Dinheiro, "30.30", "2024-03-05 08:20:00");
    lancamento(atendente.id, Tipo::Servico, FormaPgto::Credito, "45.40", "2024-03-05 08:30:00");
    lancamento(atendente.id, Tipo::Voucher, FormaPgto::Voucher, "20.50", "2024-03-05 08:40:00");
    // The Conta entry paid through an application fills the Aplicativos line with 17,65.
    lancamento(atendente.id, Tipo::Conta, FormaPgto::Aplicativo, "17.65", "2024-03-05 08:50:00");
    lancamento(atendente.id, Tipo::Sangria, FormaPgto::Dinheiro, "5.05", "2024-03-05 09:00:00");
    // Paid by subscriber invoice, this entry adds to Variável and to Fatura (Mensalista) but not
    // to cash.
    lancamento(atendente.id, Tipo::Variavel, FormaPgto::FaturaMensalista, "9.99", "2024-03-05 09:10:00");

    const QStringList total = totalizador(this->corpo({}));
    // The first twelve lines, the sums, are compared whole. The payment lines are checked one by
    // one below.
    EXPECT_EQ(total.mid(0, 12), (QStringList{
        "<b>Caixas..............: 2</b><br>",
        "<br>",
        "<b>(+) Variável........: 20,09</b><br>",
        "<b>(+) Serviços........: 45,40</b><br>",
        "<b>(+) Mensalistas.....: 150,20</b><br>",
        "<b>(+) Suprimentos.....: 30,30</b><br>",
        "<b>(+) Vouchers........: 20,50</b><br>",
        "<b>(+) Aplicativos.....: 17,65</b><br>",
        "<br>",
        "<b>Subtotal............: 284,14</b><br>",
        "<b>(-) Sangrias........: 5,05</b><br>",
        "<b>Total...............: 279,09</b><br>",
    }));
    EXPECT_TRUE(total.contains(QStringLiteral("<b>Dinheiro............: 35,35</b><br>")));
    EXPECT_TRUE(total.contains(QStringLiteral("<b>Aplicativo..........: 17,65</b><br>")));
    EXPECT_TRUE(total.contains(QStringLiteral("<b>Fatura (Mensalista).: 9,99</b><br>")));
}

TEST_F(RelatorioCaixaTest, NothingToListGivesNoBoxes)
{
    // With no entries, neither the open nor the closed query yields a box.
    EXPECT_TRUE(consulta({}).caixas.isEmpty());
    EXPECT_TRUE(consulta(encerrados(true)).caixas.isEmpty());
    // Entries of the other user only.
    suprimento(atendente, QStringLiteral("TROCO"), QStringLiteral("5,00"), QStringLiteral("2024-03-05 08:00:00"));
    RelatorioCaixa::Filtro doAdministrador;
    doAdministrador.idUsuario = administrador.id;
    // A user without entries gets no box, even though another user has one.
    EXPECT_TRUE(consulta(doAdministrador).caixas.isEmpty());
}

TEST_F(RelatorioCaixaTest, StoredTextsShowEscapedAndTheTotalsStayVisible)
{
    // executa returns the new row's id, which is used as the user id. The stored name is HTML
    // markup on purpose.
    const int idHostil = executa(QStringLiteral("INSERT INTO usuarios (Usuario, Nome, Senha) VALUES ('HOSTIL', '<b>CAIXA', '')"));
    sangria(administrador, QStringLiteral("<!--"), QStringLiteral("40,25"), QStringLiteral("2024-03-05 09:00:00"));
    lancamento(idHostil, Tipo::Variavel, FormaPgto::Dinheiro, "3.00", "2024-03-05 09:30:00", "A & B <i>");

    // Filter built in aggregate form with no date bounds and user id 0. The two rows asserted
    // below come from the open boxes of the administrator and the new user.
    const RelatorioCaixa::Filtro filtro{false, std::nullopt, std::nullopt, true, 0};
    const QStringList corpo = this->corpo(filtro);
    // Box 1 belongs to the new user, and its name comes out as entities rather than as a tag.
    EXPECT_TRUE(caixa(corpo, 1).contains(QStringLiteral("Usuário.....: &lt;b&gt;CAIXA<br>")));
    const QStringList linhas = lancamentos(corpo);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas.at(0).contains(QStringLiteral(">SANGRIA: &lt;!--</td>"))) << linhas.at(0).toStdString();
    EXPECT_TRUE(linhas.at(1).contains(QStringLiteral(">A &amp; B &lt;i&gt;</td>"))) << linhas.at(1).toStdString();

    // As the viewer reads it: the texts appear as typed and everything after them still shows.
    QTextDocument documento;
    // Renders the whole page through QTextDocument as the viewer does. An unescaped <!-- would
    // start a comment and hide what follows, so finding the totals and the signature shows nothing
    // was swallowed.
    documento.setHtml(DocumentoRelatorio::CarregarHTML(DocumentoCaixa::titulo(filtro, QString()), corpo).join('\n'));
    const QString texto = documento.toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("SANGRIA: <!--"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Usuário.....: <b>CAIXA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTALIZADOR DO RELATÓRIO")));
    // Grand total over both boxes: −40,25 + 3,00 = −37,25.
    EXPECT_TRUE(texto.contains(QStringLiteral("Total...............: -37,25"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Responsável:")));
}

TEST_F(RelatorioCaixaTest, TheAnalyticBoxesSumTheirEntriesAsTheSyntheticReportDoes)
{
    // Every type with every payment method (codes out of range included), with and without an
    // agreement, in amounts a double does not hold exactly, over two users' open boxes and two
    // closings of the same second.
    const int usuarios[] = {administrador.id, atendente.id};
    // An invalid QVariant binds NULL, leaving the entry unclosed.
    const QVariant fechamentos[] = {QVariant(), QStringLiteral("2024-03-05 18:00:00"), QStringLiteral("2024-03-06 00:00:00")};
    int n = 0;
    // 9 types × 11 payment codes make 99 entries, so n ends at 99.
    for (int tipo = 0; tipo <= 8; ++tipo) {
        for (int forma = 0; forma <= 10; ++forma, ++n) {
            // The amount text is n·7 − 150, a point, then n's two last digits: n = 3 gives -129.03
            // and n = 22 gives 4.22. Users alternate by parity, times step one minute, and every
            // third entry carries agreement 2. (n / 2) % 3 sends pairs of entries in turn to open,
            // the 18:00 closing and the midnight closing.
            executa(QStringLiteral("INSERT INTO caixa (Descricao, Valor, IdUsuario, DataHora, Tipo, FormaPgto, Convenio, "
                                   "Fechamento) VALUES ('L', ?, ?, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("%1.%2").arg(n * 7 - 150).arg(n % 100, 2, 10, QLatin1Char('0')), usuarios[n % 2],
                     QDateTime(QDate(2024, 3, 5), QTime(8, 0)).addSecs(n * 60), tipo, forma, n % 3 == 0 ? 2 : 0,
                     fechamentos[(n / 2) % 3]});
        }
    }

    // Flattens each type sum, each payment sum, the agreement sum and the cancellation count into
    // text, so one comparison covers them all.
    const auto somas = [](const RelatorioCaixa::Somas &s) {
        QStringList texto;
        for (const Money &m : s.tipos)
            texto << m.toString();
        for (const Money &m : s.formas)
            texto << m.toString();
        return texto << s.convenios.toString() << QString::number(s.cancelamentos);
    };
    int entradas = 0;
    // Two passes: first the open boxes, then the closed ones.
    for (const bool fechados : {false, true}) {
        RelatorioCaixa::Filtro filtro = encerrados(true);
        filtro.encerrados = fechados;
        const RelatorioCaixa::Resultado analitico = consulta(filtro);
        filtro.analitico = false;
        const RelatorioCaixa::Resultado sintetico = consulta(filtro);
        // Open boxes: one per user. Closed boxes: each of the two closings holds entries of both
        // users, so there are four.
        ASSERT_EQ(analitico.caixas.size(), fechados ? 4 : 2);
        ASSERT_EQ(analitico.caixas.size(), sintetico.caixas.size());
        for (qsizetype i = 0; i < analitico.caixas.size(); ++i) {
            const RelatorioCaixa::Caixa &a = analitico.caixas.at(i);
            const RelatorioCaixa::Caixa &s = sintetico.caixas.at(i);
            EXPECT_EQ(a.idUsuario, s.idUsuario) << i;
            EXPECT_EQ(a.nome, s.nome) << i;
            EXPECT_EQ(a.fechamento, s.fechamento) << i;
            // Analytic and synthetic results must match box by box, down to every sum.
            EXPECT_EQ(somas(a.somas), somas(s.somas)) << i;
            entradas += a.lancamentos.size();
        }
        EXPECT_EQ(somas(analitico.totais), somas(sintetico.totais));
    }
    // The listed rows of both passes add up to the 99 entries inserted.
    EXPECT_EQ(entradas, n); // each entry in its box
}
