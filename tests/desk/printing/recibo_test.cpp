// The receipt: read from its row, printed line by line and drawn on its page.
#include "common/money.h"
#include "desk/printing/recibo.h"
#include "desk/printing/recibo_leitura.h"
#include "tests/desk/printing/impressao_fixture.h"
#include "tests/support/impressao_teste.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {


// The receipt of a stay paid in cash: every block.
int insereReciboEstadia(TestDatabase &db, int formaPgto = 1)
{
    // Fills every receipt block. formaPgto defaults to 1, which prints as Dinheiro. The statement
    // holds a blank line, an accented word and a 61-character line, to test how each mode handles
    // them.
    QSqlQuery query(db.connection());
    Sql::prepare(query, QStringLiteral(
        "INSERT INTO recibos (DataEmissao, CpfCnpj, NomeRazao, ValorPago, FormaPgto, NumeroCupom, VeiculoPlaca, "
        "VeiculoDescricao, VeiculoTipo, VeiculoEntrada, VeiculoSaida, VeiculoTempo, Extrato) "
        "VALUES ('2024-03-05 11:30:12', ?, ?, 13.00, ?, '42', 'ABC1234', ?, ?, '2024-03-05 09:07:00', "
        "'2024-03-05 11:29:59', '02:22', ?)"));
    query.addBindValue(QStringLiteral("123.456.789-09"));
    query.addBindValue(QStringLiteral("José da Silva Pereira Santos"));
    query.addBindValue(formaPgto);
    query.addBindValue(QStringLiteral("Gol Prata"));
    query.addBindValue(QStringLiteral("Automóvel"));
    query.addBindValue(QStringLiteral("Permanencia 02:22      R$ 15,00\n\nDesconto convênio      R$ -2,00\n"
                                      "Uma linha de extrato longa demais para a bobina de 40 colunas"));
    Sql::exec(query);
    // The new row's id, which Carrega then reads back.
    return query.lastInsertId().toInt();
}

// A monthly fee: no vehicle, no stay.
int insereReciboMensalidade(TestDatabase &db)
{
    // Empty CpfCnpj and NumeroCupom, no vehicle columns, and FormaPgto 8, which has no payment
    // name, so no FORMA line.
    QSqlQuery query(db.connection());
    Sql::exec(query, QStringLiteral(
        "INSERT INTO recibos (DataEmissao, CpfCnpj, NomeRazao, ValorPago, FormaPgto, NumeroCupom, Extrato) "
        "VALUES ('2024-03-05 11:30:12', '', 'MARIA', 250.00, 8, '', 'Mensalidade 03/2024    R$ 250,00')"));
    return query.lastInsertId().toInt();
}

} // namespace

TEST(TRecibo, LineModePrintsEveryBlockOfAStayReceiptReadFromItsRow)
{
    ImpressaoFixture fixture;
    const int id = insereReciboEstadia(fixture.db);
    TRecibo recibo;
    TReciboLeitura leitura(fixture.db.connection());
    ASSERT_TRUE(leitura.Carrega(id, recibo));
    // The fixture sets HabilitarFiscal to N.
    EXPECT_FALSE(leitura.HabilitarFiscal());
    QStringList esperado = cabecalho;
    // NumeroCupom 42 prints as 0042, and the plate as stored. The type keeps its accent while the
    // name loses it and is cut to Jose da Silva Pereira with its trailing blank. An exit at
    // 11:29:59 prints as 11:29, so the seconds are dropped, not rounded. The statement keeps its
    // blank line, loses the accent, and its long line is cut to 40 columns.
    esperado << QStringLiteral("           RECIBO DE SERVICOS           ")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("         Cupom:  0042")
             << QStringLiteral("         Placa:  ABC1234")
             << QStringLiteral("          Tipo:  Automóvel")
             << QStringLiteral("     Descricao:  Gol Prata")
             << QString()
             << QStringLiteral("       Emissao:  05/03/2024 as 11:30")
             << QStringLiteral("       Entrada:  05/03/2024 as 09:07")
             << QStringLiteral("         Saida:  05/03/2024 as 11:29")
             << QStringLiteral("         Tempo:  02:22")
             << QStringLiteral("      CPF/CNPJ:  123.456.789-09")
             << QStringLiteral("    Nome/Razao:  Jose da Silva Pereira ")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("              E X T R A T O             ")
             << QString()
             << QStringLiteral("Permanencia 02:22      R$ 15,00")
             << QString()
             << QStringLiteral("Desconto convenio      R$ -2,00")
             << QStringLiteral("Uma linha de extrato longa demais para a")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("   VALOR TOTAL:  R$ 13,00")
             << QStringLiteral("         FORMA:  Dinheiro")
             << QStringLiteral("----------------------------------------")
             << QString(40, u' ');
    EXPECT_EQ(recibo.LinhasTexto(), esperado);

    PastaImpressao pasta;
    // Execute writes exactly the lines LinhasTexto gives to the printing folder.
    recibo.Execute();
    ASSERT_FALSE(recibo.Falhou()) << recibo.Motivo().toStdString();
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos.first().endsWith(QStringLiteral(" TORVANE - Recibo.txt")));
    EXPECT_EQ(pasta.linhasDe(arquivos.first()), esperado);
}

TEST(TRecibo, AMonthlyFeeHasNoVehicleBlockButKeepsTheEmptyLine)
{
    ImpressaoFixture fixture;
    const int id = insereReciboMensalidade(fixture.db);
    TRecibo recibo;
    ASSERT_TRUE(TReciboLeitura(fixture.db.connection()).Carrega(id, recibo));
    QStringList esperado = cabecalho;
    // The vehicle, stay, CPF and FORMA lines are gone, but the blank line before Emissao stays.
    esperado << QStringLiteral("           RECIBO DE SERVICOS           ")
             << QStringLiteral("----------------------------------------")
             << QString()
             << QStringLiteral("       Emissao:  05/03/2024 as 11:30")
             << QStringLiteral("    Nome/Razao:  MARIA")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("              E X T R A T O             ")
             << QString()
             << QStringLiteral("Mensalidade 03/2024    R$ 250,00")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("   VALOR TOTAL:  R$ 250,00")
             << QStringLiteral("----------------------------------------")
             << QString(40, u' ');
    EXPECT_EQ(recibo.LinhasTexto(), esperado);
    // An id with no row returns false.
    EXPECT_FALSE(TReciboLeitura(fixture.db.connection()).Carrega(id + 100, recibo));
}

TEST(TRecibo, AReprintLeavesItsAuditLineNamingTheReceiptAndItsAmount)
{
    ImpressaoFixture fixture;
    const int id = insereReciboMensalidade(fixture.db);
    // Writes one audit row; the receipt row itself is only read.
    TReciboLeitura(fixture.db.connection()).RegistraReimpressao(id);
    QSqlQuery linha(fixture.db.connection());
    ASSERT_TRUE(linha.exec("SELECT CONCAT_WS('|', Tipo, Tabela, Referencia, Valor) FROM auditoria") && linha.next());
    // The row holds the type, the table, the receipt id and ValorPago, which is 250.00.
    EXPECT_EQ(linha.value(0).toString(), QStringLiteral("RECIBO_REIMPRESSO|recibos|%1|250.00").arg(id));
    EXPECT_FALSE(linha.next());
}

TEST(TRecibo, StayLengthPaymentMethodsAndNumbers)
{
    struct Tempo
    {
        const char *gravado;
        const char *impresso;
    };
    // Whole hours drop the minutes: 01:00 prints as 01 and 100:00 as 100. 10:30 is kept as it is,
    // and an empty time gives no Tempo line at all.
    for (const Tempo &t : {Tempo{"01:00", "01"}, Tempo{"10:30", "10:30"}, Tempo{"100:00", "100"}, Tempo{"", ""}}) {
        TRecibo recibo;
        recibo.SetTempo(QString::fromUtf8(t.gravado));
        const QStringList linhas = recibo.LinhasTexto();
        const QString esperado = QStringLiteral("         Tempo:  ") + QString::fromUtf8(t.impresso);
        // An empty expected text means the line must be absent.
        EXPECT_EQ(linhas.contains(esperado), *t.impresso != 0) << t.gravado;
    }
    EXPECT_EQ(TRecibo::NomeFormaPagamento(1), QStringLiteral("Dinheiro"));
    EXPECT_EQ(TRecibo::NomeFormaPagamento(3), QStringLiteral("Crédito"));
    EXPECT_EQ(TRecibo::NomeFormaPagamento(7), QStringLiteral("Aplicativo"));
    // The codes outside the named methods map to an empty name, which leaves out the FORMA line.
    for (const int semLinha : {0, 8, 9, 10, -1})
        EXPECT_EQ(TRecibo::NomeFormaPagamento(semLinha), QString()) << semLinha;
}

TEST(TRecibo, PageModeDrawsTheBlocksAtTheirPlacesAndSkipsEmptyStatementLines)
{
    ImpressaoFixture fixture;
    // Form 5 prints as PIX.
    const int id = insereReciboEstadia(fixture.db, 5);
    TRecibo recibo;
    ASSERT_TRUE(TReciboLeitura(fixture.db.connection()).Carrega(id, recibo));
    recibo.SetModoTexto(false);

    // Header: 38 + 5 * 30 = M = 188.
    QStringList esperado{
        QStringLiteral("0|188|18|      RECIBO DE SERVICOS      "),
        QStringLiteral("80|238|13|       Cupom: 0042"),
        QStringLiteral("80|268|13|        Tipo: Automóvel"),
        QStringLiteral("80|298|13|       Placa: ABC1234"),
        QStringLiteral("80|328|13|   Descricao: Gol Prata"),
        QStringLiteral("80|388|13|     Emissao: 05/03/2024 as 11:30"),
        QStringLiteral("80|418|13|     Entrada: 05/03/2024 as 09:07"),
        QStringLiteral("80|448|13|       Saida: 05/03/2024 as 11:29"),
        QStringLiteral("80|478|13|       Tempo: 02:22"),
        QStringLiteral("80|508|13|    CPF/CNPJ: 123.456.789-09"),
        QStringLiteral("80|538|13|  Nome/Razao: Jose da Silva Pereira "),
        QStringLiteral("0|588|16|            EXTRATO            "),
        QStringLiteral("10|634|11|Permanencia 02:22      R$ 15,00"),
        QStringLiteral("10|660|11|Desconto convenio      R$ -2,00"),
        QStringLiteral("10|686|11|Uma linha de extrato longa demais para a bobina de 40 colunas"),
        QStringLiteral("0|742|16|     VALOR TOTAL: R$ 13,00    "),
        QStringLiteral("0|772|16|          FORMA: PIX          "),
        QStringLiteral("0|832|10| Recibo para simples conferencia - sem valor fiscal "),
    };
    const QStringList desenhados = textosDesenhados(recibo.Pagina(), 188);
    EXPECT_EQ(desenhados, esperado);

    PastaImpressao pasta;
    recibo.Execute();
    ASSERT_FALSE(recibo.Falhou()) << recibo.Motivo().toStdString();
    const QStringList pdfs = pasta.arquivos(QStringLiteral("*.pdf"));
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().endsWith(QStringLiteral(" TORVANE - Recibo.pdf")));
    const QList<PalavraPdf> palavras = palavrasPdf(pasta.arquivo(pdfs.first()));
    const PalavraPdf titulo = palavra(palavras, QStringLiteral("RECIBO"));
    // The title has 6 leading blanks in its 18-point row.
    EXPECT_NEAR(titulo.x, pontos(coluna(0, 18, 6)), 1.5);
    const PalavraPdf extrato = palavra(palavras, QStringLiteral("EXTRATO"));
    // Heights are measured from the title, so the page's top offset cancels out of each
    // comparison.
    EXPECT_NEAR(extrato.y - titulo.y, pontos(588) - pontos(188), 1.0);
    const PalavraPdf desconto = palavra(palavras, QStringLiteral("Desconto"));
    EXPECT_NEAR(desconto.x, pontos(10), 1.5);
    EXPECT_NEAR(desconto.y - titulo.y, pontos(660) - pontos(188), 1.0);
    EXPECT_NEAR(palavra(palavras, QStringLiteral("PIX")).y - titulo.y, pontos(772) - pontos(188), 1.0);
    EXPECT_NEAR(palavra(palavras, QStringLiteral("fiscal")).y - titulo.y, pontos(832) - pontos(188), 1.0);
}
