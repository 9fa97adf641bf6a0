/*
 * Tests the movement report and the per-day movement report from database to window.
 * `RelatorioMovimento::consulta` and `RelatorioMovimentoPorDia::consulta` turn a filter into rows,
 * counters and per-month counts. `DocumentoMovimento` and `DocumentoMovimentoPorDia` turn those
 * results into a title, HTML body lines and a spreadsheet table. The `TRel*` windows are driven by
 * key presses and hand their output to captured callbacks. Every `TEST_F` starts from the rows
 * `MovimentoFixture::SetUp` writes, so each expected id, count and total traces back to those
 * stays and fiscal rows. The window tests depend on the order in which focus moves between fields.
 */
#include "desk/reports/documento_movimento.h"
#include "desk/reports/documento_movimento_por_dia.h"
#include "desk/reports/rel_movimento.h"
#include "desk/reports/rel_movimento_por_dia.h"
#include "desk/reports/relatorio_movimento.h"
#include "desk/reports/relatorio_movimento_por_dia.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"
#include "tests/desk/registers/cadastros_fixture.h"
#include "tests/support/impressao_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Five stays with real money: a subscriber's stay entered at midnight with a hostile
// description, a note and two labels; an agreement stay; a stay still in the yard entered at
// midnight of the next day; a stay that left at midnight with two fiscal rows; a February one.
class MovimentoFixture : public ::testing::Test, public CadastrosFixture
{
protected:
    void SetUp() override
    {
        QString erro;
        // The `UPDATE` below has no `WHERE` and only changes rows that already exist, so the first
        // rows must be in place or the company lines in the document headers stay empty.
        ASSERT_TRUE(SqlStatement::executeAll(FirstRows::forTable(QStringLiteral("configuracoes")), db.connection(), &erro))
            << erro.toStdString();
        db.exec("UPDATE configuracoes SET RazaoSocial='ESTACIONAMENTO CENTRAL', CpfCnpj='12.345.678/0001-90', "
                "InscricaoMunicipal='12345'");
        db.exec("INSERT INTO tipos_veiculos (id, Descricao) VALUES (1, 'CARRO'), (2, 'MOTO'), (3, 'VAN')");
        db.exec("INSERT INTO convenios (id, Descricao) VALUES (1, 'FARMACIA'), (2, 'MERCADO')");
        // Label 2 carries markup so the escaping test can see it come out as `&lt;i&gt;`.
        db.exec("INSERT INTO etiquetas (id, Descricao) VALUES (1, 'RISCO'), (2, '<i>VIP')");
        // Two notes for the same plate. The escaping test expects only the second one, shown with
        // `[BLOQUEADO]` because of its `'Y'`.
        db.exec("INSERT INTO anotacoes (Placa, Mensagem, ImpedirEntrada) VALUES ('ABC1234', 'ANTIGA', 'N'), "
                "('ABC1234', '<!--', 'Y')");
        db.exec("INSERT INTO mensalistas (id, NomeCliente) VALUES (1, 'ANA'), (2, 'BRUNO')");
        // Only subscriber 1 owns a plate, so stay 1 counts as a subscriber's stay. Subscriber 2
        // matches no stay at all.
        db.exec("INSERT INTO mensalistas_veiculos (IdMensalista, Placa) VALUES (1, 'ABC1234')");
        // Exits on the 5th are stays 4, 1 and 2: 1000,10 + 11,50 + 7,25 = 1018,85. Stay 1's labels
        // are stored as `'2,1'` but print as `RISCO, <i>VIP`. Stay 3 has a `NULL` exit and amount.
        // Stay 4's 1000,10 exercises the thousands separator.
        db.exec("INSERT INTO movimentos (id, NumeroCupom, TipoVeiculo, Placa, Descricao, Etiquetas, Entrada, Saida, "
                "Tempo, ValorPago, MinutosUsoMensalista, Convenio) VALUES "
                "(1, 7, 1, 'ABC1234', '<b>GOL</b>', '2,1', '2024-03-05 00:00:00', '2024-03-05 01:30:00', "
                "'01:30:00', 11.50, 90, 0),"
                "(2, 8, 2, 'DEF5678', 'PRATA', NULL, '2024-03-05 10:00:00', '2024-03-05 10:40:00', '00:40:00', 7.25, "
                "0, 1),"
                "(3, 9, 1, 'GHI9012', NULL, NULL, '2024-03-06 00:00:00', NULL, '00:00:00', NULL, 0, 0),"
                "(4, 10, 1, 'JKL3456', 'AZUL', NULL, '2024-03-04 23:59:59', '2024-03-05 00:00:00', '00:00:01', "
                "1000.10, 0, 0),"
                "(5, 5, 2, 'MNO1111', NULL, NULL, '2024-02-10 08:00:00', '2024-02-10 09:00:00', '01:00:00', 5.00, 0, 0)");
        // Stay 4 has two fiscal rows, `'15'` and `'16'`, to prove it is counted once and shows
        // `'16'`. The `'recibos'` row with reference 1 must not lend stay 1 an RPS.
        db.exec("INSERT INTO fiscal (Origem, Referencia, NumeroRPS) VALUES ('movimentos', 2, '12'), "
                "('movimentos', 4, '15'), ('movimentos', 4, '16'), ('recibos', 1, '99')");
    }

    // Keeps the result's order, so each comparison checks the sort as well as the membership.
    static QList<int> ids(const ResultadoMovimento &resultado)
    {
        QList<int> lista;
        for (const LinhaMovimento &linha : resultado.linhas)
            lista << linha.id;
        return lista;
    }

    // Only the reference and the two dates are set. Every other field keeps `FiltroMovimento`'s
    // default.
    static FiltroMovimento intervalo(FiltroMovimento::Referencia referencia, const QDate &de, const QDate &ate)
    {
        FiltroMovimento filtro;
        filtro.referencia = referencia;
        filtro.de = de;
        filtro.ate = ate;
        return filtro;
    }
};

const QDate dia4(2024, 3, 4), dia5(2024, 3, 5), dia6(2024, 3, 6);

} // namespace

TEST_F(MovimentoFixture, RangesTakeWholeDaysAndAStayAtMidnightFallsOnOneDayOnly)
{
    struct Caso
    {
        FiltroMovimento::Referencia referencia;
        QDate de, ate;
        QList<int> ids;
    };
    // Bounds are inclusive whole days. Stay 4 entered at 23:59:59 on the 4th, so it is in the
    // entry range for the 4th. It left at 00:00:00 on the 5th, so the exit range for the 4th is
    // empty. Rows come sorted by the chosen moment, giving 4, 1, 2, 3 across the three days.
    const Caso casos[] = {
        {FiltroMovimento::Entrada, dia5, dia5, {1, 2}},
        {FiltroMovimento::Entrada, dia6, dia6, {3}},
        {FiltroMovimento::Entrada, dia4, dia4, {4}},
        {FiltroMovimento::Entrada, dia4, dia6, {4, 1, 2, 3}},
        {FiltroMovimento::Saida, dia5, dia5, {4, 1, 2}},
        {FiltroMovimento::Saida, dia4, dia4, {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ids(RelatorioMovimento::consulta(conexao(), intervalo(c.referencia, c.de, c.ate))), c.ids)
            << c.referencia << ' ' << c.de.toString().toStdString();
    // With no filter at all, every stay is listed by entry, so February's stay 5 leads.
    EXPECT_EQ(ids(RelatorioMovimento::consulta(conexao(), {})), QList<int>({5, 4, 1, 2, 3}));
    // By exit without a period the stay still in the yard comes first.
    FiltroMovimento porSaida;
    porSaida.referencia = FiltroMovimento::Saida;
    const ResultadoMovimento r = RelatorioMovimento::consulta(conexao(), porSaida);
    EXPECT_EQ(ids(r), QList<int>({3, 5, 4, 1, 2}));
    EXPECT_FALSE(r.linhas[0].saida.isValid());
    // Index 2 is stay 4. Its midnight exit must survive as a full date-time, not turn invalid or
    // date-only.
    EXPECT_EQ(r.linhas[2].entrada, QDateTime(dia4, QTime(23, 59, 59)));
    EXPECT_EQ(r.linhas[2].saida, QDateTime(dia5, QTime(0, 0)));
    EXPECT_EQ(r.linhas[2].saida.time(), QTime(0, 0));
}

TEST_F(MovimentoFixture, CountersAndTotalCountAStayWithTwoFiscalRowsOnce)
{
    // Exits on the 5th: stays 4, 1 and 2, in that order.
    const ResultadoMovimento r = RelatorioMovimento::consulta(conexao(), intervalo(FiltroMovimento::Saida, dia5, dia5));
    ASSERT_EQ(r.linhas.size(), 3);
    // Stay 2 is an agreement stay yet is still counted as `avulso`: 3 rows minus 1 subscriber stay
    // gives 2.
    EXPECT_EQ(r.avulsos, 2);
    EXPECT_EQ(r.mensalistas, 1);
    EXPECT_EQ(r.convenios, 1);
    // 1018,85 shows stay 4's 1000,10 added once. A row per fiscal record would have added it
    // twice.
    EXPECT_EQ(r.total, Money::fromUnitsAndCents(1018, 85));
    ASSERT_EQ(r.porConvenio.size(), 1); // MERCADO has no stay and is left out
    EXPECT_EQ(r.porConvenio[0].descricao, "FARMACIA");
    EXPECT_EQ(r.porConvenio[0].quantidade, 1);
    ASSERT_EQ(r.porTipoVeiculo.size(), 2);
    EXPECT_EQ(r.porTipoVeiculo[0].descricao, "CARRO");
    EXPECT_EQ(r.porTipoVeiculo[0].quantidade, 2);
    EXPECT_EQ(r.porTipoVeiculo[1].descricao, "MOTO");
    EXPECT_EQ(r.linhas[0].numeroRps, "16"); // the newest of its two fiscal rows
    EXPECT_EQ(r.linhas[0].valorPago, Money::fromUnitsAndCents(1000, 10));

    // An empty second argument means no subscriber name is added to the title.
    const QString titulo = DocumentoMovimento::titulo(intervalo(FiltroMovimento::Saida, dia5, dia5), QString());
    EXPECT_EQ(titulo, "RELATÓRIO DE SAÍDAS DE 05/03/2024 À 05/03/2024");
    const QStringList corpo =
        DocumentoMovimento::corpo(titulo, EmpresaRelatorio::carrega(conexao()), {}, r);
    // The totals row is third from the end, followed only by the closing `tfoot` and `table`
    // lines.
    EXPECT_EQ(corpo.at(corpo.size() - 3),
              "        <tr><td colspan=\"4\" valign=\"top\"><b>TOTALIZADORES</b><br><br>Quantidade de veículos: 3<br>"
              "Quantidade de avulsos: 2<br>Quantidade de mensalistas: 1<br>Quantidade de convênios: 1<br><br><br>"
              "<b>CONVÊNIOS</b><br>FARMACIA: 1<br><br><br><b>TIPOS DE VEÍCULOS</b><br>CARRO: 2<br>MOTO: 1<br></td>"
              "<td colspan=\"2\" align=\"right\" valign=\"top\"><b>Total: 1.018,85</b></td></tr>");

    // The spreadsheet gets the same figures: money as money, moments as moments.
    const TabelaRelatorio tabela = DocumentoMovimento::tabela(titulo, {}, r);
    // The spreadsheet splits into nine columns what the HTML merges into "Cupom - Tipo de veículo
    // (RPS)" and similar headers.
    EXPECT_EQ(tabela.colunas, QStringList({"Cupom", "Tipo de veículo", "RPS", "Placa", "Descrição",
                                           "Data/Hora de entrada", "Data/Hora de saída", "Tempo", "Valor pago"}));
    ASSERT_EQ(tabela.linhas.size(), 3);
    // Row 1 is stay 1 and column 8 is "Valor pago", held as money rather than text.
    EXPECT_EQ(tabela.linhas[1][8].tipo, CelulaRelatorio::Dinheiro);
    EXPECT_EQ(tabela.linhas[1][8].dinheiro, Money::fromUnitsAndCents(11, 50));
    // Row 0 is stay 4. Column 6 holds its exit as a date-time at midnight of the 5th.
    EXPECT_EQ(tabela.linhas[0][6].momento, QDateTime(dia5, QTime(0, 0)));
    // The summary starts with the vehicle count and ends with the total.
    EXPECT_EQ(tabela.resumo.first().first, "Quantidade de veículos");
    EXPECT_EQ(tabela.resumo.first().second.inteiro, 3);
    EXPECT_EQ(tabela.resumo.last().first, "Total");
    EXPECT_EQ(tabela.resumo.last().second.dinheiro, Money::fromUnitsAndCents(1018, 85));
}

TEST_F(MovimentoFixture, EachStayShowsItsNewestFiscalNumberInCloseAndInScatteredLists)
{
    // A stay far from the others in ids: a plate's list spans ids it does not fill.
    db.exec("INSERT INTO movimentos (id, NumeroCupom, TipoVeiculo, Placa, Entrada) VALUES "
            "(9000, 11, 1, 'ABC1234', '2024-03-07 10:00:00')");
    // Stay 9000 gets `'20'` and `'21'` from `movimentos`, plus a `'recibos'` row with the same
    // reference that must not win. The `'recibos'` row for stay 3 must not give it an RPS either.
    db.exec("INSERT INTO fiscal (Origem, Referencia, NumeroRPS) VALUES ('movimentos', 9000, '20'), "
            "('movimentos', 9000, '21'), ('recibos', 9000, '98'), ('recibos', 3, '97')");
    struct Caso
    {
        FiltroMovimento filtro;
        QList<int> ids;
        QStringList rps;
    };
    FiltroMovimento placa;
    placa.placa = QStringLiteral("ABC1234");
    // The plate case returns stays 1 and 9000. Stay 1's only fiscal row with reference 1 belongs
    // to `'recibos'`, so its RPS stays empty. The unfiltered case returns all six stays by entry.
    const Caso casos[] = {
        {intervalo(FiltroMovimento::Entrada, dia4, dia6), {4, 1, 2, 3}, {"16", "", "12", ""}},
        {placa, {1, 9000}, {"", "21"}},
        {{}, {5, 4, 1, 2, 3, 9000}, {"", "16", "", "12", "", "21"}},
    };
    for (const Caso &c : casos) {
        const ResultadoMovimento r = RelatorioMovimento::consulta(conexao(), c.filtro);
        QStringList rps;
        for (const LinhaMovimento &linha : r.linhas)
            rps << linha.numeroRps;
        EXPECT_EQ(ids(r), c.ids);
        EXPECT_EQ(rps, c.rps) << c.ids.size();
    }
}

TEST_F(MovimentoFixture, NotesLabelsAndDescriptionsAreEscapedAndTheTotalsStayVisible)
{
    FiltroMovimento filtro = intervalo(FiltroMovimento::Entrada, dia5, dia5);
    // These two flags add "(Anotação) [Etiquetas]" to the second header and the note and labels to
    // each row.
    filtro.mostrarAnotacoes = true;
    filtro.mostrarEtiquetas = true;
    const ResultadoMovimento r = RelatorioMovimento::consulta(conexao(), filtro);
    const QString titulo = DocumentoMovimento::titulo(filtro, QString());
    const QStringList corpo = DocumentoMovimento::corpo(titulo, EmpresaRelatorio::carrega(conexao()), filtro, r);
    // Coupons are padded to four digits. Stay 1 has no RPS, which leaves "CARRO " with a trailing
    // space. Row backgrounds alternate starting with white. The total is 11,50 + 7,25 = 18,75.
    const QStringList esperado{
        "    <h1>RELATÓRIO DE ENTRADAS DE 05/03/2024 À 05/03/2024</h1>",
        "    <h3 style=\"text-align:center;margin:0;padding:0\">ESTACIONAMENTO CENTRAL</h3>",
        "    <h4 style=\"text-align:center;margin:0 0 30px 0;padding:0\">CPF/CNPJ: 12.345.678/0001-90&nbsp;"
        "INSC. MUNICIPAL: 12345</h4>",
        "    <table cellspacing=\"0\" cellpadding=\"0\">",
        "      <thead>",
        "        <tr>",
        "          <th align=\"left\">Cupom - Tipo de veículo (RPS)</th>",
        "          <th align=\"left\">Placa - Descrição (Anotação) [Etiquetas]</th>",
        "          <th align=\"center\">Data/Hora de entrada</th>",
        "          <th align=\"center\">Data/Hora de saída</th>",
        "          <th align=\"center\">Tempo</th>",
        "          <th align=\"right\">Valor pago</th>",
        "        </tr>",
        "      </thead>",
        "      <tbody>",
        "        <tr style=\"background-color:#ffffff\"><td align=\"left\">0007 - CARRO </td>"
        "<td align=\"left\">ABC1234 - &lt;b&gt;GOL&lt;/b&gt; (&lt;!-- [BLOQUEADO]) [RISCO, &lt;i&gt;VIP]</td>"
        "<td align=\"center\">05/03/2024 00:00:00</td><td align=\"center\">05/03/2024 01:30:00</td>"
        "<td align=\"center\">01:30:00</td><td align=\"right\">11,50</td></tr>",
        "        <tr style=\"background-color:#f2f2f2\"><td align=\"left\">0008 - MOTO (12)</td>"
        "<td align=\"left\">DEF5678 - PRATA</td><td align=\"center\">05/03/2024 10:00:00</td>"
        "<td align=\"center\">05/03/2024 10:40:00</td><td align=\"center\">00:40:00</td>"
        "<td align=\"right\">7,25</td></tr>",
        "      </tbody>",
        "      <tfoot>",
        "        <tr><td colspan=\"6\">&nbsp;</td></tr>",
        "        <tr><td colspan=\"4\" valign=\"top\"><b>TOTALIZADORES</b><br><br>Quantidade de veículos: 2<br>"
        "Quantidade de avulsos: 1<br>Quantidade de mensalistas: 1<br>Quantidade de convênios: 1<br><br><br>"
        "<b>CONVÊNIOS</b><br>FARMACIA: 1<br><br><br><b>TIPOS DE VEÍCULOS</b><br>CARRO: 1<br>MOTO: 1<br></td>"
        "<td colspan=\"2\" align=\"right\" valign=\"top\"><b>Total: 18,75</b></td></tr>",
        "      </tfoot>",
        "    </table>",
    };
    EXPECT_EQ(corpo, esperado);
    // With notes shown, the table's column 5 holds the note as plain text, without HTML escaping.
    EXPECT_EQ(DocumentoMovimento::tabela(titulo, filtro, r).linhas[0][5].texto, "<!-- [BLOQUEADO]");
}

TEST_F(MovimentoFixture, YardVehiclesHaveFourColumnsAndANullAmountCountsAsZero)
{
    FiltroMovimento filtro;
    // Only stays with no exit match: stay 3.
    filtro.somentePatio = true;
    const ResultadoMovimento r = RelatorioMovimento::consulta(conexao(), filtro);
    EXPECT_EQ(ids(r), QList<int>({3}));
    // Stay 3's `NULL` amount adds nothing, so the total stays zero.
    EXPECT_TRUE(r.total.isZero());
    const QString titulo = DocumentoMovimento::titulo(filtro, QString());
    EXPECT_EQ(titulo, "RELATÓRIO DE VEÍCULOS NO PATIO");
    // An empty company is passed, so the header has no company lines.
    const QStringList corpo = DocumentoMovimento::corpo(titulo, {}, filtro, r);
    // Only four header cells remain: the two text columns, entry and amount.
    EXPECT_EQ(corpo.filter("<th ").size(), 4);
    EXPECT_FALSE(corpo.join('\n').contains("Data/Hora de saída"));
    // A `NULL` description leaves "GHI9012 - " and the `NULL` amount prints as 0,00.
    EXPECT_TRUE(corpo.contains("        <tr style=\"background-color:#ffffff\"><td align=\"left\">0009 - CARRO </td>"
                               "<td align=\"left\">GHI9012 - </td><td align=\"center\">06/03/2024 00:00:00</td>"
                               "<td align=\"right\">0,00</td></tr>"));
    // The spacer and totals cells span 4 and 2 columns, matching the narrower table.
    EXPECT_TRUE(corpo.contains("        <tr><td colspan=\"4\">&nbsp;</td></tr>"));
    EXPECT_TRUE(corpo.join('\n').contains("<tr><td colspan=\"2\" valign=\"top\"><b>TOTALIZADORES</b>"));
    // The table drops the exit and time columns, leaving seven.
    EXPECT_EQ(DocumentoMovimento::tabela(titulo, filtro, r).colunas,
              QStringList({"Cupom", "Tipo de veículo", "RPS", "Placa", "Descrição", "Data/Hora de entrada",
                           "Valor pago"}));
}

TEST_F(MovimentoFixture, PlateSubscriberAndAgreementFiltersAreBoundValues)
{
    struct Caso
    {
        QString placa;
        int mensalista;
        bool convenios;
        QList<int> ids;
    };
    // Quote tricks in either quote style match nothing. Lowercase `abc1234` finds stay 1, so
    // matching ignores case here. Subscriber 1 reaches stay 1 through its plate.
    const Caso casos[] = {
        {"X\" OR \"1\"=\"1", 0, false, {}},
        {"X' OR '1'='1", 0, false, {}},
        {"abc1234", 0, false, {1}},
        {"%5678", 0, false, {2}}, // the plate is still a LIKE pattern
        {"", 1, false, {1}},
        {"", 2, false, {}}, // a subscriber without plates has no stays
        {"", 0, true, {2}},
    };
    for (const Caso &c : casos) {
        FiltroMovimento filtro;
        filtro.placa = c.placa;
        filtro.idMensalista = c.mensalista;
        filtro.somenteConvenios = c.convenios;
        EXPECT_EQ(ids(RelatorioMovimento::consulta(conexao(), filtro)), c.ids) << c.placa.toStdString();
    }
    FiltroMovimento filtro = intervalo(FiltroMovimento::Entrada, dia5, dia6);
    filtro.placa = "abc1234";
    filtro.idMensalista = 1;
    filtro.somenteConvenios = true;
    // The title appends the subscriber's name in quotes, the plate upper-cased and the
    // agreements-only tag, in that order.
    EXPECT_EQ(DocumentoMovimento::titulo(filtro, RelatorioMovimento::nomeMensalista(conexao(), 1)),
              "RELATÓRIO DE ENTRADAS DE 05/03/2024 À 06/03/2024 DO MENSALISTA \"ANA\" (PLACA: ABC1234) "
              "(SOMENTE CONVÊNIOS)");
}

TEST(MovimentoPorDia, HeatRuleStepsAtTheRoundedShareOfTheBusiestDay)
{
    struct Caso
    {
        int saidas, maximo;
        const char *cor;
    };
    const Caso casos[] = {
        // The busiest day had one exit: the thresholds are 0, 0, 1, 1, 1.
        {0, 1, "#46FF00"},
        {1, 1, "#FF0000"},
        // Ten: 2, 4, 6, 8, 9.
        {0, 10, "#ffffff"},
        {1, 10, "#C4FFF7"},
        {2, 10, "#00FFDB"},
        {5, 10, "#46FF00"},
        {6, 10, "#FFFC00"},
        {8, 10, "#FFAF00"},
        {9, 10, "#FF0000"},
        // Five: 1, 2, 3, 4, 5 (4.5 rounds up).
        {4, 5, "#FFAF00"},
        {5, 5, "#FF0000"},
    };
    // Reaching a threshold counts, as 9 of 10 against a last threshold of 9 shows. A case sitting
    // on a threshold changes colour if the comparison or the rounding changes.
    for (const Caso &c : casos)
        EXPECT_STREQ(RelatorioMovimentoPorDia::cor(c.saidas, c.maximo), c.cor) << c.saidas << '/' << c.maximo;
}

TEST_F(MovimentoFixture, PerDayCalendarOneGroupedCountPerMonth)
{
    // Months appear only where there are exits, oldest first. `saidas` is indexed by day minus
    // one, so index 9 is 10 February and index 4 is 5 March.
    const QList<MesMovimento> meses = RelatorioMovimentoPorDia::consulta(conexao(), {});
    ASSERT_EQ(meses.size(), 2);
    EXPECT_EQ(meses[0].ano, 2024);
    EXPECT_EQ(meses[0].mes, 2);
    EXPECT_EQ(meses[0].saidas[9], 1);
    EXPECT_EQ(meses[1].mes, 3);
    EXPECT_EQ(meses[1].saidas[4], 2); // the subscriber's stay left out
    // The busiest March day is the 5th with stays 4 and 2. Stay 3 never left and is not counted.
    EXPECT_EQ(meses[1].maximo(), 2);

    FiltroMovimentoPorDia filtro;
    filtro.de = dia4;
    filtro.ate = dia5;
    filtro.incluirMensalistas = true;
    // With subscribers included, stay 1 joins the 5th, making 3.
    const QList<MesMovimento> marco = RelatorioMovimentoPorDia::consulta(conexao(), filtro);
    ASSERT_EQ(marco.size(), 1);
    EXPECT_EQ(marco[0].saidas[4], 3);
    EXPECT_EQ(marco[0].saidas[3], 0); // left at 00:00:00 of the 5th: not on the 4th
    const QString titulo = DocumentoMovimentoPorDia::titulo(filtro);
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE MOVIMENTAÇÃO POR DIA DE 04/03/2024 À 05/03/2024 (COM MENSALISTAS)"));

    // February 2024: 29 days, the busiest with one exit, so even the empty days reach 40 %.
    const QStringList corpo = DocumentoMovimentoPorDia::corpo(titulo, {}, meses);
    const QString fevereiro = corpo.mid(3, 6).join('\n');
    EXPECT_TRUE(fevereiro.contains(">Fevereiro de 2024</td></tr>"));
    const QString numeros = corpo.at(5);
    EXPECT_EQ(numeros.count("<td "), 29);
    // 1 February 2024 is a Thursday, so the weekday labels start at QUI.
    EXPECT_TRUE(numeros.startsWith("      <tr><td align=\"center\">01<br>QUI</td><td align=\"center\">02<br>SEX</td>"
                                   "<td align=\"center\">03<br>SAB</td>"));
    const QString contagens = corpo.at(6);
    // 29 day cells plus two empty `<td></td>` cells pad February to 31 columns. The 28 days with
    // no exits share one colour and the 10th, with 1 exit, is red.
    EXPECT_EQ(contagens.count("<td"), 31);
    EXPECT_EQ(contagens.count("background-color:#46FF00"), 28);
    EXPECT_TRUE(contagens.contains("<td align=\"center\" style=\"background-color:#FF0000;font-weight:bold;"
                                   "font-size:12px;color:#000000;text-align:center\">1</td>"));
    EXPECT_EQ(contagens.count("<td></td>"), 2);
    EXPECT_TRUE(corpo.join('\n').contains(">Março de 2024</td></tr>"));

    const TabelaRelatorio tabela = DocumentoMovimentoPorDia::tabela(titulo, meses);
    // One row per day of every listed month: 29 for February, then 31 for March. Index 29 + 4 is 5
    // March.
    EXPECT_EQ(tabela.linhas.size(), 29 + 31);
    EXPECT_EQ(tabela.linhas[29 + 4][1].inteiro, 2);
    EXPECT_EQ(tabela.linhas[29 + 4][0].momento.date(), dia5);
}

namespace {

// A report window on the fixture's database whose messages and document are captured.
template <typename Janela>
struct JanelaCapturada
{
    // The callbacks are set before `show()`, so messages and documents land in this struct instead
    // of appearing on screen. The key helpers need the window active, because they send keys to
    // whichever widget has focus.
    explicit JanelaCapturada(const QSqlDatabase &db) : janela(db)
    {
        janela.ambiente().mensagem = [this](int, const QString &titulo, const QString &texto) {
            mensagens << titulo + " / " + texto;
        };
        // Holds the last document's title, body and table so a test can check them after the
        // window closes.
        janela.ambiente().mostraDocumento = [this](const QString &t, const QStringList &c, TabelaRelatorio tab) {
            titulo = t;
            corpo = c;
            tabela = std::move(tab);
        };
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    // A key on whatever has the focus.
    void tecla(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // A date typed over a masked field that has the focus.
    void data(const char *digitos)
    {
        // `Home` puts the cursor at the start of the masked field, so the digits overwrite it from
        // the first position.
        tecla(Qt::Key_Home);
        QTest::keyClicks(QApplication::focusWidget(), digitos);
    }

    Janela janela;
    QStringList mensagens;
    QString titulo;
    QStringList corpo;
    TabelaRelatorio tabela;
};

} // namespace

TEST_F(MovimentoFixture, MovementWindowTypedByKeysGeneratesOrSaysWhyNot)
{
    {
        JanelaCapturada<TRelMovimento> j(conexao());
        // The reference combo has the focus when the window opens.
        ASSERT_EQ(QApplication::focusWidget(), j.janela.cmbReferencia());
        j.tecla(Qt::Key_Down); // SAÍDA
        // `Return` moves focus to the next field, which is how the rest of this test walks the
        // form.
        j.tecla(Qt::Key_Return);
        j.tecla(Qt::Key_Space); // the range
        j.tecla(Qt::Key_Return);
        j.data("05032024");
        j.tecla(Qt::Key_Return);
        j.data("05032024");
        // Eight more `Return`s walk past the remaining fields to the generate button.
        for (int campo = 0; campo < 8; ++campo)
            j.tecla(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), j.janela.btnGerar());
        j.tecla(Qt::Key_Return);
        EXPECT_TRUE(j.mensagens.isEmpty()) << j.mensagens.join('\n').toStdString();
        EXPECT_EQ(j.titulo, "RELATÓRIO DE SAÍDAS DE 05/03/2024 À 05/03/2024");
        EXPECT_TRUE(j.corpo.join('\n').contains("<b>Total: 1.018,85</b>"));
        EXPECT_EQ(j.tabela.linhas.size(), 3);
        // A successful generation closes the window.
        EXPECT_FALSE(j.janela.isVisible());
    }
    {
        // A hostile plate finds nothing; the window stays for another try.
        JanelaCapturada<TRelMovimento> j(conexao());
        j.janela.txtPlaca()->setFocus();
        QTest::keyClicks(j.janela.txtPlaca(), "X\" OR \"1\"=\"1");
        // Only the first eight typed characters are kept.
        EXPECT_EQ(j.janela.txtPlaca()->text(), "X\" OR \"1");
        QTest::keyClick(j.janela.btnGerar(), Qt::Key_Return);
        // A filter that matches nothing shows a message and produces no document.
        EXPECT_EQ(j.mensagens, QStringList({"RELATÓRIO / Sem registros para exibir."}));
        EXPECT_TRUE(j.corpo.isEmpty());
        EXPECT_TRUE(j.janela.isVisible());

        j.mensagens.clear();
        j.janela.txtPlaca()->clear();
        j.janela.chkIntervalo()->setChecked(true);
        j.janela.txtAte()->setFocus();
        // 31/02/2024 is not a real date, so generating is refused with a message and focus returns
        // to the "to" field.
        j.data("31022024");
        QTest::keyClick(j.janela.btnGerar(), Qt::Key_Return);
        EXPECT_EQ(j.mensagens, QStringList({"DADOS INCORRETOS / Digite corretamente a DATA (dia/mês/ano)."}));
        EXPECT_EQ(QApplication::focusWidget(), j.janela.txtAte());
    }
}

TEST_F(MovimentoFixture, PerDayWindowTypedByKeysGeneratesOrSaysWhyNot)
{
    JanelaCapturada<TRelMovimentoPorDia> j(conexao());
    // This window opens with focus on the range checkbox, and `Space` ticks it.
    ASSERT_EQ(QApplication::focusWidget(), j.janela.chkIntervalo());
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    j.data("01012024");
    j.tecla(Qt::Key_Return);
    j.data("31012024");
    // Three `Return`s leave the "to" field, pass the subscribers checkbox and press generate. No
    // stay falls in January, so a message is shown.
    for (int campo = 0; campo < 3; ++campo)
        j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.mensagens, QStringList({"RELATÓRIO / Sem registros para exibir."}));
    EXPECT_TRUE(j.janela.isVisible());

    j.mensagens.clear();
    j.janela.txtAte()->setFocus();
    // Widening the range to the whole year takes in February and March.
    j.data("31122024");
    j.janela.chkMensalistas()->setFocus();
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    EXPECT_TRUE(j.mensagens.isEmpty());
    EXPECT_EQ(j.titulo, QStringLiteral("RELATÓRIO DE MOVIMENTAÇÃO POR DIA DE 01/01/2024 À 31/12/2024 (COM MENSALISTAS)"));
    // One table per month with exits: February and March.
    EXPECT_EQ(j.corpo.filter("<table").size(), 2);
    EXPECT_FALSE(j.janela.isVisible());
}
