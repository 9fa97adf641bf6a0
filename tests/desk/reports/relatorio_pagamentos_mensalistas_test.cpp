// The month's subscriber payments on a small lot: only postings paid in the month, whatever
// their due date; the amounts with surcharge and discount to the cent; the plan filter; a
// hostile name.
#include "desk/reports/documento_pagamentos_mensalistas.h"
#include "desk/reports/relatorio_pagamentos_mensalistas.h"
#include "tests/desk/reports/relatorios_fixture.h"

namespace {

class PagamentosFixture : public RelatoriosFixture
{
public:
    PagamentosFixture()
    {
        // Plan 1 is the one the plan filter selects in the cases below; only ANA is on it.
        insere(QStringLiteral("INSERT INTO planos (id, Descricao) VALUES (1, 'MENSAL CARRO'), (2, 'MENSAL MOTO')"), {});
        // Subscriber 3 has plan 0, which matches neither plan row, so the document gives it an
        // empty plan cell; the name '<b>' is there to be escaped.
        insere(QStringLiteral("INSERT INTO mensalistas (id, NomeCliente, IdPlano) VALUES (1, 'ANA', 1), (2, '<b>', 2), "
                              "(3, 'SEM PLANO', 0)"),
               {});
        // Due in January, paid in February.
        posting(1, QStringLiteral("2024-01-10"), QStringLiteral("2024-02-05"), QStringLiteral("150.00"),
                QStringLiteral("7.50"), QStringLiteral("0"), QStringLiteral("157.50"));
        // Paid on the month's last day, no surcharge stored.
        posting(1, QStringLiteral("2024-02-10"), QStringLiteral("2024-02-29"), QStringLiteral("150.00"), nulo(),
                QStringLiteral("10.25"), QStringLiteral("139.75"));
        // Due in February, paid in March.
        posting(2, QStringLiteral("2024-02-10"), QStringLiteral("2024-03-01"), QStringLiteral("80.00"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("80.00"));
        // Due in March, paid ahead in January.
        posting(2, QStringLiteral("2024-03-10"), QStringLiteral("2024-01-31"), QStringLiteral("80.00"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("80.00"));
        // A subscriber without a plan; nothing stored as paid.
        posting(3, QStringLiteral("2024-02-15"), QStringLiteral("2024-02-15"), QStringLiteral("99.99"), QStringLiteral("0"),
                QStringLiteral("0"), nulo());
        // Not paid yet.
        posting(1, QStringLiteral("2024-02-20"), nulo(), QStringLiteral("150.00"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0"));
        // Removed.
        const int removido = posting(1, QStringLiteral("2024-02-01"), QStringLiteral("2024-02-10"),
                                     QStringLiteral("150.00"), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("150.00"));
        // Paid on 2024-02-10, this posting would be a fourth February row; marking it with
        // _active='N' after the insert is what the three-row February case rests on.
        insere(QStringLiteral("UPDATE mensalistas_pagamentos SET _active='N' WHERE id=?"), {removido});
    }

    // Inserts one posting with Historico fixed to 'MENSALIDADE'; a nulo() value goes in as NULL,
    // and the new row's id comes back from insere so the row can be changed afterwards, as the
    // removed posting is.
    int posting(int mensalista, const QString &vencimento, const QVariant &pagamento, const QString &total,
                const QVariant &acrescimo, const QVariant &desconto, const QVariant &pago)
    {
        return insere(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, "
                                     "DataPagamento, ValorTotal, ValorAcrescimo, ValorDesconto, ValorPago) "
                                     "VALUES (?, 'MENSALIDADE', ?, ?, ?, ?, ?, ?)"),
                      {mensalista, vencimento, pagamento, total, acrescimo, desconto, pago});
    }

    // Builds a new report object on the fixture's connection for each call; plan 0 is the value
    // under which every plan's postings are listed in the cases below.
    RelatorioPagamentosMensalistas::Resultado consulta(const QDate &mes, int plano = 0)
    {
        return RelatorioPagamentosMensalistas(conexao()).consulta({mes, plano});
    }
};

// Flattens the rows to "name yyyy-MM-dd" strings in the result's order, so a case checks both
// which postings came back and their order by payment date (ANA, SEM PLANO, ANA in February).
QStringList nomesEPagamentos(const RelatorioPagamentosMensalistas::Resultado &r)
{
    QStringList lista;
    for (const auto &l : r.linhas)
        lista << l.nomeMensalista + QLatin1Char(' ') + l.pagamento.toString(Qt::ISODate);
    return lista;
}

} // namespace

TEST(RelatorioPagamentosMensalistas, AMonthListsThePostingsPaidInItWhateverTheirDueDate)
{
    PagamentosFixture f;
    // Worked February: the amount is total plus surcharge minus discount, a NULL counting as zero,
    // so 157,50 + 139,75 (150,00 − 10,25) + 99,99 = 397,24; paid is 157,50 + 139,75 + NULL =
    // 297,25. Plan 1 keeps only ANA's two postings, so both of its sums are 297,25.
    const struct
    {
        const char *nome;
        QDate mes;
        int plano;
        QStringList linhas;
        Money valorTotal;
        Money valorPago;
    } casos[] = {
        {"February 2024", QDate(2024, 2, 1), 0,
         {"ANA 2024-02-05", "SEM PLANO 2024-02-15", "ANA 2024-02-29"}, Money::fromCents(39724), Money::fromCents(29725)},
        {"any day names its month", QDate(2024, 2, 17), 0,
         {"ANA 2024-02-05", "SEM PLANO 2024-02-15", "ANA 2024-02-29"}, Money::fromCents(39724), Money::fromCents(29725)},
        {"February, one plan", QDate(2024, 2, 1), 1, {"ANA 2024-02-05", "ANA 2024-02-29"}, Money::fromCents(29725),
         Money::fromCents(29725)},
        {"January", QDate(2024, 1, 1), 0, {"<b> 2024-01-31"}, Money::fromCents(8000), Money::fromCents(8000)},
        {"March", QDate(2024, 3, 1), 0, {"<b> 2024-03-01"}, Money::fromCents(8000), Money::fromCents(8000)},
        {"April: nothing", QDate(2024, 4, 1), 0, {}, Money(), Money()},
    };
    for (const auto &c : casos) {
        const RelatorioPagamentosMensalistas::Resultado r = f.consulta(c.mes, c.plano);
        EXPECT_EQ(nomesEPagamentos(r), c.linhas) << c.nome;
        EXPECT_EQ(r.valorTotal, c.valorTotal) << c.nome;
        EXPECT_EQ(r.valorPago, c.valorPago) << c.nome;
    }
}

TEST(RelatorioPagamentosMensalistas, TheDocumentShowsEachPostingAndTheTotals)
{
    PagamentosFixture f;
    const RelatorioPagamentosMensalistas::Filtro fevereiro{QDate(2024, 2, 1), 0};
    // With plan 0 and an empty plan name the title is only the month as MM/yyyy; the next check
    // shows a plan name appended in parentheses.
    const QString titulo = DocumentoPagamentosMensalistas::titulo(fevereiro, QString());
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE PAGAMENTOS (02/2024)"));
    EXPECT_EQ(DocumentoPagamentosMensalistas::titulo({QDate(2024, 2, 1), 1}, QStringLiteral("MENSAL CARRO")),
              QStringLiteral("RELATÓRIO DE PAGAMENTOS (02/2024) (PLANO: MENSAL CARRO)"));
    // The body takes the title, the company heading loaded from the settings row and February's
    // result; the checks below match whole runs of cells with their indentation, so a change of
    // layout breaks them.
    const QStringList corpo = DocumentoPagamentosMensalistas::corpo(titulo, EmpresaRelatorio::carrega(f.conexao()),
                                                                    f.consulta(fevereiro.mes));
    const QString html = corpo.join(QLatin1Char('\n'));
    // ANA's first posting: due 10/01 and paid 05/02 in dd/MM/yyyy, then the amount with its 7,50
    // surcharge and the amount paid, both with a decimal comma.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">ANA</td>\n"
                                             "          <td align=\"left\">MENSAL CARRO</td>\n"
                                             "          <td align=\"center\">10/01/2024</td>\n"
                                             "          <td align=\"center\">05/02/2024</td>\n"
                                             "          <td align=\"right\">157,50</td>\n"
                                             "          <td align=\"right\">157,50</td>")))
        << html.toStdString();
    // The subscriber without a plan gets an empty plan cell, and its NULL amount paid shows as
    // 0,00.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">SEM PLANO</td>\n"
                                             "          <td align=\"left\"></td>\n"
                                             "          <td align=\"center\">15/02/2024</td>\n"
                                             "          <td align=\"center\">15/02/2024</td>\n"
                                             "          <td align=\"right\">99,99</td>\n"
                                             "          <td align=\"right\">0,00</td>")));
    // The posting with no surcharge stored and 10,25 off: 150,00 − 10,25 = 139,75 in both amount
    // columns.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">139,75</td>\n"
                                             "          <td align=\"right\">139,75</td>")));
    // The footer gives the row count, then the same two sums as the February case.
    EXPECT_TRUE(html.contains(QStringLiteral("<td colspan=\"3\" align=\"left\">Registros: 3</td>\n"
                                             "          <td align=\"right\">Totais:</td>\n"
                                             "          <td align=\"right\">397,24</td>\n"
                                             "          <td align=\"right\">297,25</td>")));

    // The spreadsheet form of the same result types the due date (column 2) as a date rather than
    // text, and keeps money cells exact to the cent; summary entries 1 and 2 hold the two totals.
    const TabelaRelatorio tabela = DocumentoPagamentosMensalistas::tabela(titulo, f.consulta(fevereiro.mes));
    ASSERT_EQ(tabela.linhas.size(), 3);
    EXPECT_EQ(tabela.linhas[0][2].tipo, CelulaRelatorio::Data);
    EXPECT_EQ(tabela.linhas[0][4].dinheiro, Money::fromCents(15750));
    ASSERT_EQ(tabela.resumo.size(), 3);
    EXPECT_EQ(tabela.resumo[1].second.dinheiro, Money::fromCents(39724));
    EXPECT_EQ(tabela.resumo[2].second.dinheiro, Money::fromCents(29725));
}

TEST(RelatorioPagamentosMensalistas, AStoredNameIsTextAndTheTotalsStayVisible)
{
    PagamentosFixture f;
    const RelatorioPagamentosMensalistas::Filtro marco{QDate(2024, 3, 1), 0};
    const QString titulo = DocumentoPagamentosMensalistas::titulo(marco, QString());
    const QStringList corpo =
        DocumentoPagamentosMensalistas::corpo(titulo, EmpresaRelatorio::carrega(f.conexao()), f.consulta(marco.mes));
    // In the markup the name is escaped as &lt;b&gt;, so it cannot open a bold tag.
    EXPECT_TRUE(corpo.join(QLatin1Char('\n')).contains(QStringLiteral("<td align=\"left\">&lt;b&gt;</td>")));
    // Laid out by QTextDocument, the escaped name reads as the literal text <b>, and the count and
    // totals after it still show instead of being taken as markup.
    const QString visivel = RelatoriosFixture::textoVisivel(titulo, corpo);
    EXPECT_TRUE(visivel.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(visivel.contains(QStringLiteral("Registros: 1")));
    EXPECT_TRUE(visivel.contains(QStringLiteral("Totais:")));
    EXPECT_EQ(visivel.count(QStringLiteral("80,00")), 4); // the row's two amounts and the two totals
}
