// The service order's coupon: an order saved and printed in line mode to the print folder, line
// by line, and its page.
#include "desk/services/cupom_servicos.h"
#include "tests/desk/services/ordens_fixture.h"
#include "tests/support/impressao_teste.h"

namespace {

// The header text is bound as a parameter and may contain line breaks. ASSERT inside a void helper
// returns only from the helper, so the calling test continues after a failure.
void defineEstabelecimento(OrdensFixture &f, const QString &cabecalho)
{
    QSqlQuery query(f.conexao());
    query.prepare(QStringLiteral(
        "UPDATE configuracoes SET ImprimirLPT1='Y', LinhasExtrasCupom=1, RazaoSocial=?, TipoPessoa='E', "
        "CpfCnpj=?, InscricaoMunicipal=?, CabecalhoCupom=?"));
    query.addBindValue(QStringLiteral("ESTACIONAMENTO CENTRAL"));
    query.addBindValue(QStringLiteral("12.345.678/0001-90"));
    query.addBindValue(QStringLiteral("12345"));
    query.addBindValue(cabecalho);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

// A fixed emission time keeps the EMISSAO line stable. Its seconds are dropped in the printed
// text.
const QDateTime emissao(QDate(2026, 12, 13), QTime(10, 5, 42));

} // namespace

TEST(TCupomServicos, LineModePrintsTheStoredOrderLineByLine)
{
    OrdensFixture f;
    // Each header line split on '\n' is expected centred in 40 columns.
    defineEstabelecimento(f, QStringLiteral("Rua das Flores, 100\nFone (11) 5555-0000"));
    const OrdensServicosOperacoes ops(f.conexao());
    TOrdemServico o = OrdensFixture::ordem(QStringLiteral("José da Silva"),
                                           {OrdensFixture::item(f.tipo(QStringLiteral("LAVAGEM À SECO"), Money::fromUnits(30))),
                                            OrdensFixture::item(f.tipo(QStringLiteral("POLIMENTO"), Money::fromUnits(80)))});
    o.Telefone = "5555-0000";
    o.Placa = "ABC1234";
    o.DataEntrega = "05/01";
    o.HoraEntrega = "18:30";
    ASSERT_FALSE(ops.gravar(o));

    TCupomServicos cupom;
    ASSERT_TRUE(cupom.CarregarConfiguracoes(f.conexao()));
    // Accents are expected stripped ("À" becomes "A", "José" becomes "Jose") and lines padded to
    // 40 columns. A "---" line separates the items, and the EMISSAO line is not padded.
    cupom.Preencher(o, emissao);
    const QStringList esperado{
        "         ESTACIONAMENTO CENTRAL         ",
        "   CNPJ 12.345.678/0001-90    IM 12345  ",
        "----------------------------------------",
        "           Rua das Flores, 100          ",
        "           Fone (11) 5555-0000          ",
        "----------------------------------------",
        "           CUPOM  DE  SERVICOS          ",
        "----------------------------------------",
        "LAVAGEM A SECO                          ",
        "---",
        "POLIMENTO                               ",
        "----------------------------------------",
        "        PLACA: ABC1234                 ",
        "      EMISSAO: 13/12/2026 AS 10:05",
        "         NOME: Jose da Silva           ",
        "     TELEFONE: 5555-0000               ",
        "      ENTREGA: 05/01 18:30             ",
        QString(40, u' '),
        QString(40, u' '),
    };
    EXPECT_EQ(cupom.LinhasTexto(), esperado);

    // Print files are expected in the PastaImpressao folder: exactly one file, with the fixed name
    // suffix and the same lines as LinhasTexto().
    PastaImpressao pasta;
    cupom.Execute();
    // On failure, Motivo() is shown as the reason.
    ASSERT_FALSE(cupom.Falhou()) << cupom.Motivo().toStdString();
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos.first().endsWith(" TORVANE - Cupom de servicos.txt"));
    EXPECT_EQ(pasta.linhasDe(arquivos.first()), esperado);
}

TEST(TCupomServicos, WithoutHeaderPlateOrDeliveryThoseLinesAreLeftOut)
{
    OrdensFixture f;
    // An empty header, and an order with no plate or delivery date, drop those lines. TELEFONE
    // stays, even when empty.
    defineEstabelecimento(f, QString());
    TOrdemServico o = OrdensFixture::ordem("ANA", {OrdensFixture::item(f.tipo("CERA", Money::fromUnits(30)))});
    TCupomServicos cupom;
    ASSERT_TRUE(cupom.CarregarConfiguracoes(f.conexao()));
    cupom.Preencher(o, emissao);
    const QStringList esperado{
        "         ESTACIONAMENTO CENTRAL         ",
        "   CNPJ 12.345.678/0001-90    IM 12345  ",
        "----------------------------------------",
        "           CUPOM  DE  SERVICOS          ",
        "----------------------------------------",
        "CERA                                    ",
        "----------------------------------------",
        "      EMISSAO: 13/12/2026 AS 10:05",
        "         NOME: ANA                     ",
        "     TELEFONE:                         ",
        QString(40, u' '),
        QString(40, u' '),
    };
    EXPECT_EQ(cupom.LinhasTexto(), esperado);

    // The page: the title under the header, the item with its leading blank, the lines at x = 0.
    const QStringList textos = textosDesenhados(cupom.Pagina(), 90);
    const QStringList esperadoPagina{
        "0|98|18|       CUPOM DE SERVICOS      ",
        "0|148|13|" + QString(40, QChar(0x2014)),
        "0|178|13| CERA" + QString(35, u' '),
        "0|204|13|" + QString(40, QChar(0x2014)),
        "0|234|13|      EMISSAO: 13/12/2026 AS 10:05",
        "0|260|13|         NOME: ANA                     ",
        "0|286|13|     TELEFONE:                         ",
    };
    EXPECT_EQ(textos, esperadoPagina);
}
