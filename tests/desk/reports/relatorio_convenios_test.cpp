// The agreements report on a small lot: which stays it lists for each filter, its figures to the
// cent, a hostile plate and a hostile description, and its spreadsheet table.
#include "desk/reports/documento_convenios.h"
#include "desk/reports/relatorio_convenios.h"
#include "tests/desk/reports/relatorios_fixture.h"

namespace {

// Builds a lot of five stays over two agreements, each stay set up to test one rule of the
// agreements report.
class ConveniosFixture : public RelatoriosFixture
{
public:
    ConveniosFixture()
    {
        // Fixed ids let the stays name vehicle type 1 or 2 and agreement 1 or 2 directly.
        insere(QStringLiteral("INSERT INTO tipos_veiculos (id, Descricao) VALUES (1, 'CARRO'), (2, 'MOTO')"), {});
        insere(QStringLiteral("INSERT INTO convenios (id, Descricao) VALUES (1, 'LOJA A'), (2, 'FARMACIA')"), {});
        // Exit at midnight: it belongs to the 5th only.
        stay(7, QStringLiteral("ABC1234"), QStringLiteral("GOL"), 1, QStringLiteral("2024-03-04 22:00:00"),
             QStringLiteral("2024-03-05 00:00:00"), 1, QStringLiteral("N"), QStringLiteral("12.50"));
        // The stored description is HTML on purpose, for the escaping check.
        stay(8, QStringLiteral("DEF5678"), QStringLiteral("<b>"), 2, QStringLiteral("2024-03-05 08:00:00"),
             QStringLiteral("2024-03-05 09:30:00"), 2, QStringLiteral("N"), QStringLiteral("7.25"));
        // Already invoiced.
        stay(9, QStringLiteral("ABC1234"), QStringLiteral("GOL"), 1, QStringLiteral("2024-03-05 10:00:00"),
             QStringLiteral("2024-03-05 11:00:00"), 1, QStringLiteral("Y"), QStringLiteral("3.10"));
        // No agreement: never listed.
        stay(10, QStringLiteral("GHI0001"), QStringLiteral("UNO"), 1, QStringLiteral("2024-03-05 12:00:00"),
             QStringLiteral("2024-03-05 13:00:00"), 0, QStringLiteral("N"), QStringLiteral("5.00"));
        // No amount stored: counts as zero.
        stay(11, QStringLiteral("JKL0002"), QStringLiteral("KA"), 1, QStringLiteral("2024-03-05 23:00:00"),
             QStringLiteral("2024-03-06 00:00:00"), 1, QStringLiteral("N"), nulo());
    }

    // Inserts one stay row. pagoCliente is the Y/N flag the not-invoiced filter reads, and
    // valorConvenio may be nulo() to store a NULL amount.
    void stay(int cupom, const QString &placa, const QString &descricao, int tipo, const QString &entrada,
              const QString &saida, int convenio, const QString &pagoCliente, const QVariant &valorConvenio)
    {
        insere(QStringLiteral("INSERT INTO movimentos (NumeroCupom, Placa, Descricao, TipoVeiculo, Entrada, Saida, "
                              "Convenio, ConvenioPagoCliente, ValorConvenio) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {cupom, placa, descricao, tipo, entrada, saida, convenio, pagoCliente, valorConvenio});
    }

    // Each call builds a new report object on the same connection.
    RelatorioConvenios::Resultado consulta(const RelatorioConvenios::Filtro &filtro)
    {
        return RelatorioConvenios(conexao()).consulta(filtro);
    }

    // Single-day filter with both bounds on d. naoFaturados drops stays flagged Y.
    static RelatorioConvenios::Filtro dia(const QDate &d, bool naoFaturados)
    {
        RelatorioConvenios::Filtro f;
        f.somenteNaoFaturados = naoFaturados;
        f.de = d;
        f.ate = d;
        return f;
    }
};

// Ticket numbers in the order the report returns them, so each case checks order as well as
// membership.
QList<int> cupons(const RelatorioConvenios::Resultado &r)
{
    QList<int> lista;
    for (const auto &l : r.linhas)
        lista << l.numeroCupom;
    return lista;
}

} // namespace

TEST(RelatorioConvenios, EachFilterListsItsStaysAndTheirTotalToTheCent)
{
    ConveniosFixture f;
    RelatorioConvenios::Filtro placa;
    placa.placa = QStringLiteral("abc1234");
    RelatorioConvenios::Filtro convenio;
    convenio.convenio = 2;
    RelatorioConvenios::Filtro tudo;
    // Worked totals: not invoiced on the 5th is 12,50 + 7,25 = 19,75, and adding the invoiced 3,10
    // gives 22,85. Stay 7 entered on the 4th but left at midnight on the 5th, so days go by exit
    // and the 4th is empty. The lowercase plate still finds 7 and 9 (12,50 + 3,10 = 15,60). Stay
    // 11 is listed with its NULL amount adding zero, and stay 10 never appears.
    const struct
    {
        const char *nome;
        RelatorioConvenios::Filtro filtro;
        QList<int> cupons;
        Money total;
    } casos[] = {
        {"not invoiced, the 5th", ConveniosFixture::dia(QDate(2024, 3, 5), true), {7, 8}, Money::fromCents(1975)},
        {"every stay of the 5th", ConveniosFixture::dia(QDate(2024, 3, 5), false), {7, 8, 9}, Money::fromCents(2285)},
        {"the 6th: a NULL amount", ConveniosFixture::dia(QDate(2024, 3, 6), false), {11}, Money()},
        {"the 4th: nothing left the lot", ConveniosFixture::dia(QDate(2024, 3, 4), false), {}, Money()},
        {"a plate", placa, {7, 9}, Money::fromCents(1560)},
        {"an agreement", convenio, {8}, Money::fromCents(725)},
        {"no filter", tudo, {7, 8, 9, 11}, Money::fromCents(2285)},
    };
    for (const auto &c : casos) {
        const RelatorioConvenios::Resultado r = f.consulta(c.filtro);
        EXPECT_EQ(cupons(r), c.cupons) << c.nome;
        EXPECT_EQ(r.total, c.total) << c.nome;
    }
}

TEST(RelatorioConvenios, ThePlateIsAValueNotPartOfTheQuery)
{
    ConveniosFixture f;
    RelatorioConvenios::Filtro filtro;
    // Both kinds of quote, which would match every row if pasted into the SQL text. An empty
    // result shows the plate is bound as a value.
    filtro.placa = QStringLiteral("X\" OR \"1\"=\"1");
    EXPECT_TRUE(f.consulta(filtro).linhas.isEmpty());
    filtro.placa = QStringLiteral("X' OR '1'='1");
    EXPECT_TRUE(f.consulta(filtro).linhas.isEmpty());
}

TEST(RelatorioConvenios, TheDocumentShowsTheRowsTheFooterAndTheSignature)
{
    ConveniosFixture f;
    const RelatorioConvenios::Filtro filtro = ConveniosFixture::dia(QDate(2024, 3, 5), true);
    const QString titulo = DocumentoConvenios::titulo(filtro, QString());
    // The title states the not-invoiced cut and the day range.
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE CONVÊNIOS NÃO FATURADOS DE 05/03/2024 À 05/03/2024"));
    const QStringList corpo =
        DocumentoConvenios::corpo(titulo, EmpresaRelatorio::carrega(f.conexao()), f.consulta(filtro));
    const QString html = corpo.join(QLatin1Char('\n'));

    // The body opens with the title heading. Rows follow with the first one white, and the ticket
    // is printed as four digits, so 7 becomes 0007.
    EXPECT_EQ(corpo.first(), QStringLiteral("    <h1>") + titulo + QStringLiteral("</h1>"));
    EXPECT_TRUE(html.contains(QStringLiteral("<th align=\"left\">Tipo de veículo</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th align=\"right\">Valor convênio</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr style=\"background-color:#ffffff\">\n"
                                             "          <td align=\"left\">CARRO</td>\n"
                                             "          <td align=\"left\">0007</td>\n"
                                             "          <td align=\"left\">ABC1234</td>\n"
                                             "          <td align=\"left\">GOL</td>\n"
                                             "          <td align=\"center\">04/03/2024 22:00:00</td>\n"
                                             "          <td align=\"center\">05/03/2024 00:00:00</td>\n"
                                             "          <td align=\"right\">12,50</td>")))
        << html.toStdString();
    // The second row gets the alternate grey background.
    EXPECT_TRUE(html.contains(QStringLiteral("<tr style=\"background-color:#f2f2f2\">")));
    // The footer shows the record count across six columns, then the total 19,75 in the last
    // column.
    EXPECT_TRUE(html.contains(QStringLiteral("<td colspan=\"6\" align=\"left\">Registros: 2</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">Total:19,75</td>")));
    // The signature is the body's last line, indented four spaces.
    EXPECT_EQ(corpo.last(), QStringLiteral("    ") + DocumentoRelatorio::assinatura());

    // The stored description "<b>" is text, and nothing after it is swallowed.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">&lt;b&gt;</td>")));
    // textoVisivel reads the page as rendered text. The stored <b> appears literally, and the
    // footer and signature after it still show.
    const QString visivel = RelatoriosFixture::textoVisivel(titulo, corpo);
    EXPECT_TRUE(visivel.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(visivel.contains(QStringLiteral("Registros: 2")));
    EXPECT_TRUE(visivel.contains(QStringLiteral("Total:19,75")));
    EXPECT_TRUE(visivel.contains(QStringLiteral("Responsável:")));
}

TEST(RelatorioConvenios, TheTitleNamesEveryActiveFilter)
{
    RelatorioConvenios::Filtro filtro;
    // With no filter set, the agreement name goes unused. The plate is shown in upper case and the
    // agreement by the name passed in.
    EXPECT_EQ(DocumentoConvenios::titulo(filtro, QStringLiteral("LOJA A")), QStringLiteral("RELATÓRIO DE CONVÊNIOS"));
    filtro.placa = QStringLiteral("abc1234");
    filtro.convenio = 1;
    EXPECT_EQ(DocumentoConvenios::titulo(filtro, QStringLiteral("LOJA A")),
              QStringLiteral("RELATÓRIO DE CONVÊNIOS (PLACA: ABC1234) (CONVÊNIO: LOJA A)"));
}

TEST(RelatorioConvenios, TheSpreadsheetTableHoldsTheSameValuesTyped)
{
    ConveniosFixture f;
    const RelatorioConvenios::Filtro filtro = ConveniosFixture::dia(QDate(2024, 3, 5), true);
    // Typed cells: column 1 holds the ticket as an integer, 2 the plate, 5 the exit time and 6 the
    // amount as Money. resumo holds the count, then the total.
    const TabelaRelatorio tabela = DocumentoConvenios::tabela(QStringLiteral("T"), f.consulta(filtro));
    ASSERT_EQ(tabela.colunas.size(), 7);
    ASSERT_EQ(tabela.linhas.size(), 2);
    const QList<CelulaRelatorio> &primeira = tabela.linhas.first();
    EXPECT_EQ(primeira[1].tipo, CelulaRelatorio::Inteiro);
    EXPECT_EQ(primeira[1].inteiro, 7);
    EXPECT_EQ(primeira[2].texto, QStringLiteral("ABC1234"));
    EXPECT_EQ(primeira[5].tipo, CelulaRelatorio::DataHora);
    // Stay 7's exit is midnight at the start of the 5th.
    EXPECT_EQ(primeira[5].momento, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(primeira[6].tipo, CelulaRelatorio::Dinheiro);
    EXPECT_EQ(primeira[6].dinheiro, Money::fromCents(1250));
    ASSERT_EQ(tabela.resumo.size(), 2);
    EXPECT_EQ(tabela.resumo[0].second.inteiro, 2);
    EXPECT_EQ(tabela.resumo[1].second.dinheiro, Money::fromCents(1975));
}
