// The entry ticket: the exact lines of line mode for the cases the desk meets, the page read back
// from its PDF, and the plate's barcode read back by a real scanner.
#include "common/printing/impressora.h"
#include "common/translation.h"
#include "desk/printing/cupom.h"
#include "desk/printing/tarifa_cupom.h"
#include "tests/desk/printing/impressao_fixture.h"
#include "tests/support/impressao_teste.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Makes trailing blanks visible in failure messages.
QStringList marcadas(const QStringList &linhas)
{
    // Each line is framed in bars so trailing blanks show, and a carriage return becomes <CR> so
    // it cannot overwrite the failure output. Copying the line lets replace work on a const input.
    QStringList resultado;
    for (const QString &linha : linhas)
        resultado << u'|' + QString(linha).replace(u'\r', QStringLiteral("<CR>")) + u'|';
    return resultado;
}

std::string texto(const QStringList &linhas)
{
    // Joined into one string, so a mismatch prints the whole ticket with its markers rather than a
    // list dump.
    return marcadas(linhas).join(u'\n').toStdString();
}

TTarifacaoDados tarifa()
{
    TTarifacaoDados t;
    t.PrimeiraHoraMinutos = 60;
    t.PrimeiraHoraValor = 100000; // 10,00
    t.Valor15min = 50000;
    t.Valor15minAdicional = 50000;
    t.ValorHora = 120000;
    t.ValorHoraAdicional = 100000;
    // Printed zero-padded as 05 minutos.
    t.Tolerancia = 5;
    return t;
}

// modoTexto chooses line mode (true) or page mode. The fields set here are the ones the complete
// ticket shows, in either mode.
void preenche(TCupom &cupom, bool modoTexto = true)
{
    cupom.SetModoTexto(modoTexto);
    cupom.SetRazaoSocial(QStringLiteral("ESTACIONAMENTO CENTRAL"));
    cupom.SetCpfCnpj(QStringLiteral("12.345.678/0001-90"));
    cupom.SetInscricaoMunicipal(QStringLiteral("12345"));
    cupom.SetCabecalho({QStringLiteral("Rua das Flores, 100"), QStringLiteral("Fone (11) 5555-0000")});
    cupom.SetNumeroCupom(42);
    cupom.SetPlaca(QStringLiteral("ABC-1234"));
    cupom.SetDescricao(QStringLiteral("Gol Prata"));
    // Line mode drops the accent and prints Automovel.
    cupom.SetTipoVeiculo(QStringLiteral("Automóvel"));
    // The seconds are not printed: 09:07:31 appears as 09:07.
    cupom.SetEntrada(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 31)));
    cupom.DefinirTarifa(tarifa());
}

// Indexes 0 to 5 are the fixture's header. After it come 6 Ticket, 7 Placa, 8 Descricao, 9 Tipo,
// 10 Entrada, 11 rule, 12 to 16 the prices and tolerance, 17 rule, 18 and 19 the notice, and 20
// the closing blank line. Labels are right-aligned in 14 columns, and the ticket number 42 is
// padded to 0042.
const QStringList cupomCompleto = cabecalho + QStringList{
    QStringLiteral("        Ticket:  0042"),
    QStringLiteral("         Placa:  ABC-1234"),
    QStringLiteral("     Descricao:  Gol Prata"),
    QStringLiteral("          Tipo:  Automovel"),
    QStringLiteral("       Entrada:  05/03/2024 as 09:07"),
    QStringLiteral("----------------------------------------"),
    QStringLiteral("         15min: R$ 5,00"),
    QStringLiteral("          Hora: R$ 12,00"),
    QStringLiteral("  Fracao 15min: R$ 5,00"),
    QStringLiteral("   Fracao Hora: R$ 10,00"),
    QStringLiteral("    Tolerancia: 05 minutos"),
    QStringLiteral("----------------------------------------"),
    QStringLiteral("   INDISPENSAVEL A APRESENTACAO DESTE   "),
    QStringLiteral("        PARA RETIRADA DO VEICULO        "),
    QStringLiteral("                                        "),
};

// An Impressora that refuses every job and counts the attempts.
class ImpressoraRecusa : public Impressora
{
public:
    // Both print paths count the call, then fail with the reason sem papel, which the job later
    // reports as its Motivo.
    ImpressoraRecusa() : Impressora(DestinoImpressao()) {}
    bool imprimeLinhas(const QString &, const QStringList &) override { ++tentativas; return falha(QStringLiteral("sem papel")); }
    bool imprimePagina(const QString &, const PaginaImpressao &) override { ++tentativas; return falha(QStringLiteral("sem papel")); }
    // Public so a test can reset it before each job and read it after.
    int tentativas = 0;
};

} // namespace

TEST(TCupom, LineModePrintsTheWholeTicketLineByLine)
{
    TCupom cupom;
    preenche(cupom);
    EXPECT_EQ(texto(cupom.LinhasTexto()), texto(cupomCompleto));
}

TEST(TCupom, LineModeEdgeCases)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TCupom &)> ajuste;
        // The lines from the first that differs from the complete ticket, and how many lines of
        // the complete ticket they replace.
        int inicio;
        int substituidas;
        QStringList linhas;
    };
    // The ticket is 40 columns wide, so a full rule and a blank line are both 40 characters.
    const QString regua(40, u'-');
    const QString brancos(40, u' ');
    // For example, the empty header removes four lines from index 2 (rule, two address lines,
    // rule) and puts two rules there. No tariff removes indexes 12 to 16 and inserts nothing, so
    // the rules at 11 and 17 meet. The cut type Caminhao ate 3 eixo is exactly 19 characters.
    // LinhasExtras 3 turns the single closing blank line into four.
    const QList<Caso> casos{
        {"long name wraps at a blank and keeps the carriage return of the wrap",
         [](TCupom &c) { c.SetRazaoSocial(QStringLiteral("AUTO PARK ESTACIONAMENTOS E SERVIÇOS AUTOMOTIVOS LTDA")); },
         0, 1,
         {QStringLiteral(" AUTO PARK ESTACIONAMENTOS E SERVICOS \r "), QStringLiteral("            AUTOMOTIVOS LTDA            ")}},
        {"empty header still closes with a rule: two rules in a row",
         [](TCupom &c) { c.SetCabecalho({}); }, 2, 4, {regua, regua}},
        {"empty description has no line", [](TCupom &c) { c.SetDescricao(QString()); }, 8, 1, {}},
        {"vehicle type cut to 19 characters without accents",
         [](TCupom &c) { c.SetTipoVeiculo(QStringLiteral("Caminhão até 3 eixos e reboque")); }, 9, 1,
         {QStringLiteral("          Tipo:  Caminhao ate 3 eixo")}},
        {"ticket 7 is 0007", [](TCupom &c) { c.SetNumeroCupom(7); }, 6, 1, {QStringLiteral("        Ticket:  0007")}},
        {"prepaid agreement line",
         [](TCupom &c) {
             // 120 minutes and 1250 cents print on one line as R$ 12,50 (120 minutos), inserted
             // after the entry line and before the rule at index 11.
             c.SetPrePagoMinutos(120);
             c.SetPrePagoValor(Money::fromCents(1250));
         },
         11, 0, {QStringLiteral("      Pre-pago:  R$ 12,50 (120 minutos)")}},
        {"overdue notice lines centred, then a rule; plate note neither centred nor cut",
         [](TCupom &c) {
             // An added line is centred in 40 columns. The dash line added next is already full
             // width, so it appears as the first of two rules.
             c.AdicionarLinha(QStringLiteral("MENSALIDADE EM ATRASO"));
             c.AdicionarLinha(QString(40, u'-'));
             // The message is prefixed with MENSAGEM:, loses its accents (João becomes Joao, saída
             // becomes saida), and stays whole at 68 characters, wider than the ticket. A rule
             // closes it.
             c.SetMensagem(QStringLiteral("Cliente preferencial: avisar o gerente João antes da saída"));
         },
         12, 0,
         {QStringLiteral("          MENSALIDADE EM ATRASO         "), regua, regua,
          QStringLiteral("MENSAGEM: Cliente preferencial: avisar o gerente Joao antes da saida"), regua}},
        {"no tariff values: no price lines, no tolerance, two rules in a row",
         [](TCupom &c) { c.DefinirTarifa(TTarifacaoDados()); }, 12, 5, {}},
        {"LinhasExtras 3 gives four blank lines", [](TCupom &c) { c.SetLinhasExtras(3); }, 20, 1,
         {brancos, brancos, brancos, brancos}},
    };
    for (const Caso &caso : casos) {
        TCupom cupom;
        preenche(cupom);
        caso.ajuste(cupom);
        QStringList esperado = cupomCompleto;
        // The expected ticket is the complete one with the case's lines spliced in at inicio,
        // after dropping substituidas lines there.
        esperado.remove(caso.inicio, caso.substituidas);
        for (qsizetype i = 0; i < caso.linhas.size(); ++i)
            esperado.insert(caso.inicio + i, caso.linhas.at(i));
        EXPECT_EQ(texto(cupom.LinhasTexto()), texto(esperado)) << caso.nome;
    }
}

// Goes through Execute and the written file, not just LinhasTexto. A typed newline or tab becomes
// a blank, so the description and the type each stay on their own line, at indexes 8 and 9.
TEST(TCupom, LineBreaksAndTabsTypedInValuesDoNotBreakThePrintedLines)
{
    PastaImpressao pasta;
    TCupom cupom;
    preenche(cupom);
    cupom.SetDescricao(QStringLiteral("Gol\nPrata"));
    cupom.SetTipoVeiculo(QStringLiteral("Auto\tmóvel"));
    cupom.Execute();
    ASSERT_FALSE(cupom.Falhou());
    QStringList esperado = cupomCompleto;
    esperado[8] = QStringLiteral("     Descricao:  Gol Prata");
    esperado[9] = QStringLiteral("          Tipo:  Auto movel");
    // The job wrote a single file, so the first file in the folder is the ticket.
    EXPECT_EQ(texto(pasta.linhasDe(pasta.arquivos().first())), texto(esperado));
}

TEST(TCupom, AnotherLanguageHasNoTaxLine)
{
    // Under pt_AO the tax line with CNPJ and IM disappears from both the lines and the page.
    ASSERT_TRUE(InstalaTraducao(QStringLiteral("pt_AO")));
    TCupom cupom;
    preenche(cupom);
    const QStringList linhas = cupom.LinhasTexto();
    const PaginaImpressao pagina = cupom.Pagina();
    // The translation is restored before any expectation runs, so a failure cannot leave pt_AO
    // installed for later tests.
    InstalaTraducao(QStringLiteral("pt_BR"));
    // The line after the name is the header's first rule, with no tax line between them.
    EXPECT_EQ(texto(linhas.mid(0, 2)), texto({cupomCompleto.at(0), cupomCompleto.at(2)}));
    for (const PaginaImpressao::Texto &t : pagina.textos())
        EXPECT_FALSE(t.texto.contains(QStringLiteral("CNPJ"))) << t.texto.toStdString();
}

TEST(TCupom, TwoCopiesAreTwoFilesAndAnErrorOnTheFirstStopsTheJob)
{
    PastaImpressao pasta;
    TCupom cupom;
    preenche(cupom);
    // Two copies write two files, each holding the complete ticket.
    cupom.SetDuasVias(true);
    cupom.Execute();
    EXPECT_TRUE(cupom.Finalizado());
    EXPECT_FALSE(cupom.Falhou());
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 2);
    for (const QString &arquivo : arquivos) {
        EXPECT_TRUE(arquivo.endsWith(QStringLiteral(" TORVANE - Cupom.txt")));
        EXPECT_EQ(texto(pasta.linhasDe(arquivo)), texto(cupomCompleto));
    }

    // Runs in both modes. The refusal of the first copy ends the job, so the second copy is never
    // attempted: one attempt, no copies printed, and the job still counts as finished with a
    // failure.
    ImpressoraRecusa recusa;
    for (const bool modoTexto : {true, false}) {
        TCupom comErro;
        preenche(comErro, modoTexto);
        comErro.SetDuasVias(true);
        comErro.SetImpressora(&recusa);
        recusa.tentativas = 0;
        comErro.Execute();
        EXPECT_TRUE(comErro.Finalizado());
        EXPECT_TRUE(comErro.Falhou());
        EXPECT_EQ(comErro.Motivo(), QStringLiteral("sem papel"));
        // Erro is a fixed generic title, while Motivo carries the printer's own reason.
        EXPECT_EQ(TCupom::Erro(), QStringLiteral("Erro ao imprimir"));
        EXPECT_EQ(recusa.tentativas, 1);
        EXPECT_EQ(comErro.ViasImpressas(), 0);
    }
}

TEST(TCupom, PageModeDrawsEveryTextAtItsPlace)
{
    PastaImpressao pasta;
    TCupom cupom;
    preenche(cupom, false);
    // A barcode shifts the layout: the plate moves to x 80 and the data block to x 120.
    cupom.SetCodigoBarras(QStringLiteral("ABC-1234"));
    cupom.SetPrePagoMinutos(120);
    cupom.SetPrePagoValor(Money::fromCents(1250));
    cupom.Execute();
    ASSERT_FALSE(cupom.Falhou()) << cupom.Motivo().toStdString();
    // Page mode writes a PDF named like the text file, with the .pdf extension.
    const QStringList pdfs = pasta.arquivos(QStringLiteral("*.pdf"));
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().endsWith(QStringLiteral(" TORVANE - Cupom.pdf")));
    const QList<PalavraPdf> palavras = palavrasPdf(pasta.arquivo(pdfs.first()));

    // Header: name in 18 points centred in 30, tax line, rule, two lines, rule: Q = 38 + 5 * 30.
    const double q = 188;
    // ESTACIONAMENTO CENTRAL has 22 characters, so centred in 30 columns it starts at column 4 of
    // the 18-point line. Layout units go through pontos before being compared with PDF positions.
    EXPECT_NEAR(palavra(palavras, QStringLiteral("ESTACIONAMENTO")).x, pontos(coluna(0, 18, 4)), 1.5);
    // The tax line sits 38 below the name, the height of the name row.
    EXPECT_NEAR(palavra(palavras, QStringLiteral("CNPJ")).y - palavra(palavras, QStringLiteral("ESTACIONAMENTO")).y,
                pontos(38) - pontos(0), 1.0);
    // With a barcode: plate at x 80 centred in 11, description below it, data at x 120.
    const PalavraPdf placa = palavra(palavras, QStringLiteral("ABC-1234"));
    EXPECT_NEAR(placa.x, pontos(coluna(80, 38, 2)), 1.5);
    const PalavraPdf tipo = palavra(palavras, QStringLiteral("Tipo:"));
    // Labels are right-aligned, so Tipo: starts at column 8 and the values at column 14, for
    // example 0042.
    EXPECT_NEAR(tipo.x, pontos(coluna(120, 13, 8)), 1.5);
    EXPECT_NEAR(palavra(palavras, QStringLiteral("0042")).x, pontos(coluna(120, 13, 14)), 1.5);
    // In page mode the date and the time are separate rows, 30 apart: Tipo at q+124, date at
    // q+184, time at q+214, and the prepaid line at q+244.
    EXPECT_NEAR(palavra(palavras, QStringLiteral("05/03/2024")).y - tipo.y, pontos(q + 184) - pontos(q + 124), 1.0);
    EXPECT_NEAR(palavra(palavras, QStringLiteral("09:07")).y - tipo.y, pontos(q + 214) - pontos(q + 124), 1.0);
    EXPECT_NEAR(palavra(palavras, QStringLiteral("(120")).y - tipo.y, pontos(q + 244) - pontos(q + 124), 1.0);
    // Tariff grid in two columns at x 0 and 240, 15 MIN once: its fraction has the same price.
    const PalavraPdf primeira = palavra(palavras, QStringLiteral("60"));
    const PalavraPdf quinze = palavra(palavras, QStringLiteral("15"));
    const PalavraPdf hora = palavra(palavras, QStringLiteral("HORA"));
    // The first hour's 60 minutes and the 15-minute price share a row: one in the left column, one
    // past x 240.
    EXPECT_NEAR(primeira.y, quinze.y, 0.5);
    EXPECT_LT(primeira.x, pontos(120));
    EXPECT_GT(quinze.x, pontos(240));
    // The hour row is 26 below, on the left, and the only fraction cell is on that same row.
    EXPECT_NEAR(hora.y - primeira.y, pontos(26) - pontos(0), 0.5);
    EXPECT_LT(hora.x, pontos(120));
    EXPECT_NEAR(palavra(palavras, QStringLiteral("FRACAO")).y, hora.y, 0.5);
    // Every word is counted because a lookup by text finds a single word, so a second FRACAO would
    // otherwise go unseen.
    int fracoes = 0;
    for (const PalavraPdf &p : palavras)
        fracoes += p.texto == QStringLiteral("FRACAO");
    EXPECT_EQ(fracoes, 1);
    // The tolerance has no place on the page.
    for (const PalavraPdf &p : palavras)
        EXPECT_NE(p.texto, QStringLiteral("Tolerancia:"));
}

TEST(TCupom, PageModeWithoutBarcodeOrDescription)
{
    TCupom cupom;
    preenche(cupom, false);
    cupom.SetDescricao(QString());
    cupom.SetNumeroCupom(7);
    cupom.DefinirTarifa(TTarifacaoDados());
    const PaginaImpressao pagina = cupom.Pagina();
    // No SetCodigoBarras, so the page has no bars. The plate then fills the width at x 0, and the
    // data block sits at x 80 rather than 120.
    EXPECT_TRUE(pagina.barras().isEmpty());
    const double q = 188;
    // Each row is x, y, font size and text. The plate is centred in 14 columns at size 38. The
    // mark and the 29-character slogan sit at x 110 and 210, and a row of 40 em dashes ends the
    // page.
    QStringList esperados{
        QStringLiteral("0|210|38|   ABC-1234   "),
        QStringLiteral("80|312|13|        Tipo: Automovel"),
        QStringLiteral("80|342|13|      Ticket: 0007"),
        QStringLiteral("80|372|13|        Data: 05/03/2024"),
        QStringLiteral("80|402|13|        Hora: 09:07"),
        QStringLiteral("0|442|11|      Indispensavel a apresentacao deste     "),
        QStringLiteral("0|468|11|       cupom para a retirada do veiculo      "),
        QStringLiteral("110|514|16|\u2122"),
        QStringLiteral("210|519|8|SOFTWARE PARA ESTACIONAMENTOS"),
        QStringLiteral("0|544|13|") + QString(40, QChar(0x2014)),
    };
    const QStringList desenhados = textosDesenhados(pagina, q);
    // Nothing after the last rule: no description and an empty tariff grid.
    EXPECT_EQ(texto(desenhados), texto(esperados));
}

TEST(TCupom, AScannerReadsThePlateWithoutItsFirstHyphen)
{
    PastaImpressao pasta;
    // Three shapes: one hyphen, lower case with no hyphen, and two hyphens.
    const QStringList placas{QStringLiteral("ABC-1234"), QStringLiteral("bra2e19"), QStringLiteral("XY-12-34")};
    for (const QString &placa : placas) {
        TCupom cupom;
        preenche(cupom, false);
        cupom.SetPlaca(placa);
        cupom.SetCodigoBarras(placa);
        cupom.Execute();
        ASSERT_FALSE(cupom.Falhou()) << cupom.Motivo().toStdString();
        const QString pdf = pasta.arquivo(pasta.arquivos(QStringLiteral("*.pdf")).last());
        QString esperado = placa.toUpper();
        // Upper-cased, with only the first hyphen removed: XY-12-34 is read as XY12-34 and bra2e19
        // as BRA2E19. With no hyphen the count is 0, so the -1 from indexOf removes nothing.
        esperado.remove(esperado.indexOf(u'-'), esperado.contains(u'-') ? 1 : 0);
        // Exactly one code is read back, in Code 39.
        EXPECT_EQ(codigosLidos(pdf), QStringList{QStringLiteral("CODE-39:") + esperado});
        // Deleting the PDF keeps last() from picking a file left by an earlier plate.
        QFile::remove(pdf);
    }
}

TEST(TCupom, ASixteenCharacterSloganMovesTheMarkAndTheDateFollowsTheLanguage)
{
    // Restored to pt_BR right after rendering, before any expectation, as in the pt_AO test.
    ASSERT_TRUE(InstalaTraducao(QStringLiteral("en_US")));
    TCupom cupom;
    preenche(cupom, false);
    cupom.SetCodigoBarras(QStringLiteral("ABC-1234"));
    const QStringList desenhados = textosDesenhados(cupom.Pagina(), 0);
    const QStringList linhas = cupom.LinhasTexto();
    InstalaTraducao(QStringLiteral("pt_BR"));
    // No tax line: Q = 38 + 4 * 30; A = Q + 214.
    EXPECT_TRUE(desenhados.contains(QStringLiteral("190|484|16|\u2122"))) << desenhados.join(u'\n').toStdString();
    // The 16-character slogan PARKING SOFTWARE moves the mark from x 110 to 190 and the slogan
    // from 210 to 290.
    EXPECT_TRUE(desenhados.contains(QStringLiteral("290|489|8|PARKING SOFTWARE")));
    // The date follows the language: 5 March prints as 03/05/2024, and the Date row is at x 120
    // because of the barcode.
    EXPECT_TRUE(desenhados.contains(QStringLiteral("120|342|13|        Date: 03/05/2024")));
    // Line mode translates the label and the date order, but the word before the time stays as.
    EXPECT_TRUE(linhas.contains(QStringLiteral("         Entry:  03/05/2024 as 09:07")));
}

TEST(TTarifaCupom, ReadsTheVehicleTypesPricesExactly)
{
    ImpressaoFixture fixture;
    QSqlQuery query(fixture.db.connection());
    // Row 2 holds decimal prices, including 12.10 for the hour.
    Sql::exec(query, QStringLiteral(
        "UPDATE tipos_veiculos SET PrimeiraHoraMinutos=60, PrimeiraHoraValor=10.00, Valor15min=5.00, "
        "Valor15minAdicional=5.00, Valor30min=0, Valor30minAdicional=0, ValorHora=12.10, ValorHoraAdicional=10.00, "
        "Tolerancia=5 WHERE id=2"));
    TTarifaCupom tarifa(fixture.db.connection());
    ASSERT_TRUE(tarifa.Carrega(2));
    EXPECT_EQ(tarifa.Descricao(), QStringLiteral("CARRO"));
    // 12.10 becomes exactly 121000 ten-thousandths.
    EXPECT_EQ(tarifa.Tarifa().ValorHora, 121000);
    TCupom cupom;
    preenche(cupom);
    cupom.DefinirTarifa(tarifa.Tarifa());
    QStringList esperado = cupomCompleto;
    // Index 13 is the hour price line of the complete ticket.
    esperado[13] = QStringLiteral("          Hora: R$ 12,10");
    EXPECT_EQ(texto(cupom.LinhasTexto()), texto(esperado));
    // An unknown id returns false and clears the tariff, so none of row 2's prices remain.
    EXPECT_FALSE(tarifa.Carrega(99));
    EXPECT_EQ(tarifa.Tarifa().ValorHora, 0);
}
