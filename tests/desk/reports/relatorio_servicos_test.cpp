// The services report on a small lot: orders with their items, the figures to the cent, the
// subscriber filter (one without plates lists nothing), hostile texts, and the items read at once.
#include "desk/reports/documento_servicos.h"
#include "desk/reports/relatorio_servicos.h"
#include "tests/desk/reports/relatorios_fixture.h"

namespace {

// Two subscribers, one with a plate and one without, and three orders: 12 and 13 on 5 March with
// three items between them, and 14 at midnight of 6 March with none. Order 12's client name is
// '<b>', not ANA, so linking it to ANA can only go by plate.
class ServicosFixture : public RelatoriosFixture
{
public:
    ServicosFixture()
    {
        insere(QStringLiteral("INSERT INTO mensalistas (id, NomeCliente) VALUES (1, 'ANA'), (2, 'SEM PLACAS')"), {});
        insere(QStringLiteral("INSERT INTO mensalistas_veiculos (IdMensalista, Placa) VALUES (1, 'ABC1234')"), {});
        // Opened at midnight: it belongs to the 5th only.
        const int os12 = ordem(12, QStringLiteral("<b>"), QStringLiteral("ABC1234"), QStringLiteral("2024-03-05 00:00:00"),
                               QStringLiteral("2024-03-06"), QStringLiteral("17:30:00"), QStringLiteral("40.00"));
        item(os12, QStringLiteral("LAVAGEM"), QStringLiteral("0"), QStringLiteral("2024-03-05 10:15:00"),
             QStringLiteral("2024-03-05 17:40:00"), QStringLiteral("JOAO"), QStringLiteral("25.50"));
        // A non-zero size is appended to the item's description as "(12,50m²)"; NULL finish,
        // delivery and responsible leave empty cells.
        item(os12, QStringLiteral("POLIMENTO"), QStringLiteral("12.50"), nulo(), nulo(), nulo(), QStringLiteral("37.55"));
        const int os13 = ordem(13, QStringLiteral("CARLOS"), QStringLiteral("XYZ9876"), QStringLiteral("2024-03-05 14:00:00"),
                               nulo(), nulo(), QStringLiteral("10.00"));
        item(os13, QStringLiteral("LAVAGEM"), QStringLiteral("0"), nulo(), nulo(), QStringLiteral("MARIA"),
             QStringLiteral("30.00"));
        // Opened at 00:00 of the 6th with nothing paid and no items, this is the 6th's only order,
        // and its totals are zero.
        ordem(14, QStringLiteral("ANA"), QStringLiteral("ABC1234"), QStringLiteral("2024-03-06 00:00:00"), nulo(), nulo(),
              QStringLiteral("0"));
    }

    // Returns the row id from insere, which the items then reference as IdOS; NumeroOS is the
    // number the report lists.
    int ordem(int numero, const QString &nome, const QString &placa, const QString &dataHora, const QVariant &dataEntrega,
              const QVariant &horaEntrega, const QString &valorPago)
    {
        return insere(QStringLiteral("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, Placa, DataHora, DataEntrega, "
                                     "HoraEntrega, ValorPago) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {numero, nome, placa, dataHora, dataEntrega, horaEntrega, valorPago});
    }

    void item(int idOS, const QString &descricao, const QString &tamanho, const QVariant &finalizacao,
              const QVariant &entregue, const QVariant &responsavel, const QString &valorTotal)
    {
        insere(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, Descricao, Tamanho, Finalizacao, Entregue, "
                              "Responsavel, ValorTotal) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {idOS, descricao, tamanho, finalizacao, entregue, responsavel, valorTotal});
    }

    RelatorioServicos::Resultado consulta(const RelatorioServicos::Filtro &filtro)
    {
        return RelatorioServicos(conexao()).consulta(filtro);
    }

    // A filter from and to the same day; the other fields keep their defaults, which on their own
    // select every order.
    static RelatorioServicos::Filtro dia(const QDate &d)
    {
        RelatorioServicos::Filtro f;
        f.de = d;
        f.ate = d;
        return f;
    }
};

// The order numbers in the result's order, so a case checks both selection and sequence.
QList<int> numeros(const RelatorioServicos::Resultado &r)
{
    QList<int> lista;
    for (const auto &o : r.ordens)
        lista << o.numeroOS;
    return lista;
}

} // namespace

TEST(RelatorioServicos, EachFilterListsItsOrdersAndTheirTotalsToTheCent)
{
    ServicosFixture f;
    RelatorioServicos::Filtro placa;
    // Lower case on purpose: the stored plate is XYZ9876, and order 13 must still be found.
    placa.placa = QStringLiteral("xyz9876");
    RelatorioServicos::Filtro ana;
    ana.mensalista = 1;
    RelatorioServicos::Filtro semPlacas;
    // A subscriber with no vehicles must give no orders, not the unfiltered list.
    semPlacas.mensalista = 2;
    RelatorioServicos::Filtro hostil;
    // The quotes must be matched as part of the plate; the case below expects no orders rather
    // than all of them.
    hostil.placa = QStringLiteral("X\" OR \"1\"=\"1");
    const struct
    {
        const char *nome;
        RelatorioServicos::Filtro filtro;
        QList<int> ordens;
        Money valorTotal;
        Money totalPago;
    } casos[] = {
        {"the 5th", ServicosFixture::dia(QDate(2024, 3, 5)), {12, 13}, Money::fromCents(9305), Money::fromCents(5000)},
        {"the 6th", ServicosFixture::dia(QDate(2024, 3, 6)), {14}, Money(), Money()},
        {"a plate", placa, {13}, Money::fromCents(3000), Money::fromCents(1000)},
        {"a subscriber's plates", ana, {12, 14}, Money::fromCents(6305), Money::fromCents(4000)},
        {"a subscriber without plates", semPlacas, {}, Money(), Money()},
        {"a hostile plate", hostil, {}, Money(), Money()},
    };
    for (const auto &c : casos) {
        const RelatorioServicos::Resultado r = f.consulta(c.filtro);
        EXPECT_EQ(numeros(r), c.ordens) << c.nome;
        EXPECT_EQ(r.valorTotal, c.valorTotal) << c.nome;
        EXPECT_EQ(r.totalPago, c.totalPago) << c.nome;
    }
}

TEST(RelatorioServicos, TheItemsOfAllOrdersAreReadAtOnce)
{
    ServicosFixture f;
    QSqlDatabase db = f.conexao();
    RelatorioServicos relatorio(db);
    // Each reading is itself one statement on the session, so both spans below (reading, query,
    // reading) carry the same extra count and can be compared directly.
    const int antes = comandosDaSessao(db);
    relatorio.consulta(ServicosFixture::dia(QDate(2024, 3, 6)));
    const int umaOrdem = comandosDaSessao(db) - antes;
    // Taking a fresh reading instead of reusing the previous one keeps the two spans built alike.
    const int meio = comandosDaSessao(db);
    // The default filter lists every order: 12, 13 and 14.
    const RelatorioServicos::Resultado todas = relatorio.consulta({});
    const int tresOrdens = comandosDaSessao(db) - meio;
    ASSERT_EQ(todas.ordens.size(), 3);
    EXPECT_EQ(todas.ordens[0].itens.size(), 2);
    EXPECT_EQ(todas.ordens[1].itens.size(), 1);
    EXPECT_EQ(todas.ordens[2].itens.size(), 0);
    // Three orders cost as many statements as one, so the items are not fetched order by order.
    EXPECT_EQ(tresOrdens, umaOrdem);
}

TEST(RelatorioServicos, TheDocumentNestsTheItemsUnderTheirOrder)
{
    ServicosFixture f;
    const RelatorioServicos::Filtro filtro = ServicosFixture::dia(QDate(2024, 3, 5));
    const QString titulo = DocumentoServicos::titulo(filtro, QString());
    // The title spells out both ends of the range as dd/MM/yyyy.
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE SERVIÇOS DE 05/03/2024 À 05/03/2024"));
    const QStringList corpo = DocumentoServicos::corpo(titulo, EmpresaRelatorio::carrega(f.conexao()), f.consulta(filtro));
    const QString html = corpo.join(QLatin1Char('\n'));

    // The order number is padded to four digits and the client name escaped; the opening time
    // keeps its seconds, while delivery joins DataEntrega and HoraEntrega without seconds; then
    // come the plate and the amount paid.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">0012</td>\n"
                                             "          <td align=\"left\">&lt;b&gt;</td>\n"
                                             "          <td align=\"center\">05/03/2024 00:00:00</td>\n"
                                             "          <td align=\"center\">06/03/2024 17:30</td>\n"
                                             "          <td align=\"left\">ABC1234</td>\n"
                                             "          <td align=\"right\">40,00</td>")))
        << html.toStdString();
    // The items sit in a nested table inside one cell spanning the order row's six columns.
    EXPECT_TRUE(html.contains(QStringLiteral("<td colspan=\"6\" align=\"left\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th align=\"left\">Descrição do serviço</th>")));
    // Item times drop the year and the seconds: dd/MM HH:mm.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">LAVAGEM</td>\n"
                                             "                    <td align=\"center\">05/03 10:15</td>\n"
                                             "                    <td align=\"center\">05/03 17:40</td>\n"
                                             "                    <td align=\"left\">JOAO</td>\n"
                                             "                    <td align=\"right\">25,50</td>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">POLIMENTO (12,50m²)</td>\n"
                                             "                    <td align=\"center\"></td>\n"
                                             "                    <td align=\"center\"></td>")));
    // Registros counts orders (2), not items (3).
    EXPECT_TRUE(html.contains(QStringLiteral("<td colspan=\"3\" align=\"left\">Registros: 2</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Valor total: 93,05<br>Total pago: 50,00")));
    // The signature is the body's last line, at four spaces of indent.
    EXPECT_EQ(corpo.last(), QStringLiteral("    ") + DocumentoRelatorio::assinatura());

    const QString visivel = RelatoriosFixture::textoVisivel(titulo, corpo);
    EXPECT_TRUE(visivel.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(visivel.contains(QStringLiteral("Valor total: 93,05")));
    EXPECT_TRUE(visivel.contains(QStringLiteral("Total pago: 50,00")));
}

TEST(RelatorioServicos, TheSpreadsheetTableAddsUpToTheTotals)
{
    ServicosFixture f;
    const TabelaRelatorio tabela =
        DocumentoServicos::tabela(QStringLiteral("T"), f.consulta(ServicosFixture::dia(QDate(2024, 3, 5))));
    // The rows interleave each order with its items: 0 is order 12, 1 and 2 are its items, 3 is
    // order 13 and 4 is its item. Paid (column 5) is only on order rows and the item total (column
    // 10) only on item rows, so summing each column over every row gives the totals with nothing
    // counted twice.
    ASSERT_EQ(tabela.colunas.size(), 11);
    ASSERT_EQ(tabela.linhas.size(), 5); // two orders, three items
    Money pago;
    Money itens;
    for (const auto &linha : tabela.linhas) {
        pago += linha[5].dinheiro;
        itens += linha[10].dinheiro;
    }
    EXPECT_EQ(pago, Money::fromCents(5000));
    EXPECT_EQ(itens, Money::fromCents(9305));
    EXPECT_EQ(tabela.linhas[2][6].texto, QStringLiteral("POLIMENTO (12,50m²)"));
    // The delivery column holds the joined date and time as one moment.
    EXPECT_EQ(tabela.linhas[0][3].momento, QDateTime(QDate(2024, 3, 6), QTime(17, 30)));
    ASSERT_EQ(tabela.resumo.size(), 3);
    // The first summary entry is the order count.
    EXPECT_EQ(tabela.resumo[0].second.inteiro, 2);
    EXPECT_EQ(tabela.resumo[1].second.dinheiro, Money::fromCents(9305));
    EXPECT_EQ(tabela.resumo[2].second.dinheiro, Money::fromCents(5000));
}
