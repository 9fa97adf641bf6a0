// The closing statement of a closing read from a real server: every block in line mode, line
// by line as the print folder receives it, the empty cash, and the drawn page.
#include "common/text_functions.h"
#include "desk/cash/caixa_operacoes.h"
#include "desk/cash/demonstrativo_caixa.h"
#include "tests/desk/cash/caixa_fixture.h"
#include "tests/desk/printing/impressao_fixture.h" // the header lines of the establishment
#include "tests/support/impressao_teste.h"

namespace {

// Maria's shift: a supply, cash and PIX (through an agreement) and credit takings, a long
// withdrawal, a cancelled stay; a vehicle still in the yard; another user's entry.
TFechamentoCaixa turnoCompleto(CaixaFixture &f)
{
    // The stay numbered 42 gets an exit time, and its id is kept so the zero-amount entry below
    // can cancel it; the expected statement lists it under CANCELAMENTOS as "0042  ABC1234" with
    // both times.
    const int cancelado = f.movimento(42, QStringLiteral("ABC1234"), QStringLiteral("GOL"),
                                      QStringLiteral("2024-03-05 09:07:00"), QStringLiteral("2024-03-05 09:12:00"));
    // With no exit time this vehicle is still in the yard, and its long model is cut to "GOL PRATA
    // 2" so the yard line stays within 40 columns.
    f.movimento(7, QStringLiteral("XYZ9876"), QStringLiteral("GOL PRATA 2010 COMPLETO"), QStringLiteral("2024-03-05 10:45:00"));
    using L = TLancamentoCaixa;
    // These entries give the expected cash total: 50 supply + 13 cash − 100 withdrawal = −37,00.
    // The 20 at 09:20 appears as PIX and again as Convenios, and the 45,90 appears as Credito.
    f.lancamento(3, L::Suprimento, Money::fromUnits(50), 1, 0, 0, QStringLiteral("TROCO"), QStringLiteral("08:00"));
    f.lancamento(3, L::Variavel, Money::fromUnits(13), 1, 0, 0, QStringLiteral("PGTO"), QStringLiteral("09:10"));
    f.lancamento(3, L::Variavel, Money::fromUnits(20), 5, 2, 0, QStringLiteral("PGTO"), QStringLiteral("09:20"));
    f.lancamento(3, L::Mensalista, Money::fromUnitsAndCents(45, 90), 3, 0, 0, QStringLiteral("MENS"), QStringLiteral("10:00"));
    // The accented description is printed without accents and cut to 22 characters ("DEPOSITO
    // BANCARIO NO C") to leave room for the 7-character amount "-100,00".
    f.lancamento(3, L::Sangria, Money::fromUnits(100), 1, 0, 0, QStringLiteral("DEPÓSITO BANCÁRIO NO COFRE CENTRAL"),
                 QStringLiteral("11:00"));
    // This zero-amount entry points at the stay created above and is counted as "Cancelamentos:
    // 1".
    f.lancamento(3, L::Variavel, Money(), 9, 0, cancelado, QStringLiteral("CANCELAMENTO"), QStringLiteral("11:30"));
    // This entry belongs to user 4, and its 1000 appears in no total of Maria's statement.
    f.lancamento(4, L::Variavel, Money::fromUnits(1000));
    const TUsuarioAtual maria = CaixaFixture::usuario(3, QStringLiteral("MARIA DA SILVA"), {Permissao::AcessoCaixa});
    // The closing is taken through TCaixaOperacoes on the fixture's connection, and the statement
    // is built only from the TFechamentoCaixa it returns.
    return TCaixaOperacoes(f.conexao()).Encerra(maria, {});
}

// The audit trail's row count and head as the closing left them, centred after the signature.
QStringList auditoria(const TFechamentoCaixa &f)
{
    // The 64-character head is split into two 32-character halves so each half fits when centred
    // in the 40-column line.
    EXPECT_EQ(f.CabecaAuditoria.size(), 64);
    return {Centraliza(QStringLiteral("AUDITORIA: %1 linhas").arg(f.LinhasAuditoria), 40),
            Centraliza(f.CabecaAuditoria.left(32), 40), Centraliza(f.CabecaAuditoria.mid(32), 40)};
}

// The exit time is the closing's own moment, so it is read from the result, while the entry time
// is fixed at 04/03/2024 - 18:05 in every expectation.
QString saida(const TFechamentoCaixa &f)
{
    return QStringLiteral("     Saida turno:  ") + f.Momento.toString(QStringLiteral("dd/MM/yyyy - HH:mm"));
}

} // namespace

TEST(TDemonstrativoCaixa, LineModePrintsEveryBlockOfTheClosedCash)
{
    CaixaFixture f;
    const TFechamentoCaixa fechamento = turnoCompleto(f);
    // Without a successful closing, none of the blocks below would be filled.
    ASSERT_EQ(fechamento.situacao, TFechamentoCaixa::Encerrado);
    TDemonstrativoCaixa demonstrativo;
    demonstrativo.SetFechamento(fechamento);

    // The establishment's header lines come first, then the title.
    QStringList esperado = cabecalho;
    // Total lines are not padded to 40 columns, while block titles, entries and the signature
    // lines are centred or padded to exactly 40.
    esperado << QStringLiteral("         DEMONSTRATIVO DE CAIXA         ")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("   Entrada turno:  04/03/2024 - 18:05")
             << saida(fechamento)
             << QStringLiteral(" Cupons emitidos:  0040 ate 0057")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("           Dinheiro:  -37,00")
             << QStringLiteral("                PIX:  20,00")
             << QStringLiteral("            Credito:  45,90")
             << QStringLiteral("           Sangrias:  100,00")
             << QStringLiteral("        Suprimentos:  50,00")
             << QStringLiteral("          Convenios:  20,00")
             << QStringLiteral("      Cancelamentos:  1")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("            VEICULOS NO PATIO           ")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral("05/03 10:45  0007  XYZ9876  GOL PRATA 2")
             << QStringLiteral("----------------------------------------")
             << QString()
             << QStringLiteral("         SUPRIMENTOS E SANGRIAS         ")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral(" 08:00  TROCO                    +50,00 ")
             << QStringLiteral(" 11:00  DEPOSITO BANCARIO NO C  -100,00 ")
             << QString()
             << QStringLiteral("              CANCELAMENTOS             ")
             << QStringLiteral("----------------------------------------")
             << QStringLiteral(" 0042  ABC1234  05/03 09:07 05/03 09:12 ")
             << QStringLiteral("----------------------------------------")
             << QString() << QString() << QString()
             << QStringLiteral("     -------------------------------    ")
             << QStringLiteral("             MARIA DA SILVA             ")
             << QString()
             << QStringLiteral("     RG/CPF:                            ")
             << QString() << auditoria(fechamento)
             << QString(40, u' ');
    // LinhasTexto returns the lines without printing anything, so the layout is checked before
    // Execute.
    EXPECT_EQ(demonstrativo.LinhasTexto(), esperado);

    // Execute must write the same lines to exactly one text file in this print folder.
    PastaImpressao pasta;
    demonstrativo.Execute();
    // The failure reason is streamed only when the assertion fails, to show why printing failed.
    ASSERT_FALSE(demonstrativo.Falhou()) << demonstrativo.Motivo().toStdString();
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos.first().endsWith(QStringLiteral(" TORVANE - Caixa.txt")));
    EXPECT_EQ(pasta.linhasDe(arquivos.first()), esperado);
}

// With no entries, the statement keeps only the Dinheiro and Cancelamentos lines and drops every
// block that would be empty.
TEST(TDemonstrativoCaixa, AnEmptyCashPrintsTheCashLineAndNoCancellationsWithoutOptionalBlocks)
{
    CaixaFixture f;
    // With these settings, the header shrinks to the two establishment lines and its rule, and the
    // lines end at the audit head, without the 40-space line the first test ends with.
    f.db.exec(QStringLiteral("UPDATE configuracoes SET CabecalhoCupom='', LinhasExtrasCupom=-1"));
    const TUsuarioAtual jose = CaixaFixture::usuario(8, QStringLiteral("JOSE"), {Permissao::AcessoCaixa});
    TDemonstrativoCaixa demonstrativo;
    // No entries are recorded before this closing, so Dinheiro shows 0,00 and Cancelamentos shows
    // 0.
    const TFechamentoCaixa fechamento = TCaixaOperacoes(f.conexao()).Encerra(jose, {});
    demonstrativo.SetFechamento(fechamento);
    const QStringList esperado{
        QStringLiteral("         ESTACIONAMENTO CENTRAL         "),
        QStringLiteral("   CNPJ 12.345.678/0001-90    IM 12345  "),
        QStringLiteral("----------------------------------------"),
        QStringLiteral("         DEMONSTRATIVO DE CAIXA         "),
        QStringLiteral("----------------------------------------"),
        QStringLiteral("   Entrada turno:  04/03/2024 - 18:05"),
        saida(fechamento),
        QStringLiteral(" Cupons emitidos:  0040 ate 0057"),
        QStringLiteral("----------------------------------------"),
        QStringLiteral("           Dinheiro:  0,00"),
        QStringLiteral("      Cancelamentos:  0"),
        QString(), QString(), QString(),
        QStringLiteral("     -------------------------------    "),
        QStringLiteral("                  JOSE                  "),
        QString(),
        QStringLiteral("     RG/CPF:                            "),
        QString(),
    };
    EXPECT_EQ(demonstrativo.LinhasTexto(), esperado + auditoria(fechamento));
}

// No database is used here: the closing is filled by hand, with only two entries added to its
// summary.
TEST(TDemonstrativoCaixa, AmountsWiderThanTheirColumnsArePrintedWholeAndTheDescriptionGivesWay)
{
    TFechamentoCaixa fechamento;
    const auto lancamento = [](int tipo, Money valor) {
        TLancamentoAberto l;
        l.DataHora = QDateTime(QDate(2024, 3, 5), QTime(8, 0));
        l.Descricao = QStringLiteral("DEPOSITO NO COFRE CENTRAL");
        l.Valor = valor;
        l.Tipo = tipo;
        return l;
    };
    // Every line is 40 columns, and the description gives up what the amount needs: " " + "08:00"
    // + 2 spaces + 20-character description + 2 spaces + "-1.234,56" (9) + " " = 40.
    fechamento.Resumo.adiciona(lancamento(TLancamentoCaixa::Sangria, Money::fromUnitsAndCents(1234, 56)));
    fechamento.Resumo.adiciona(lancamento(TLancamentoCaixa::Suprimento, Money::fromUnitsAndCents(12345, 67)));
    TDemonstrativoCaixa demonstrativo;
    demonstrativo.SetFechamento(fechamento);
    const QStringList linhas = demonstrativo.LinhasTexto();
    EXPECT_TRUE(linhas.contains(QStringLiteral(" 08:00  DEPOSITO NO COFRE CE  -1.234,56 ")));
    // A 10-character amount leaves 19 characters for the description: 1 + 5 + 2 + 19 + 2 + 10 + 1
    // = 40.
    EXPECT_TRUE(linhas.contains(QStringLiteral(" 08:00  DEPOSITO NO COFRE C  +12.345,67 ")));
}

TEST(TDemonstrativoCaixa, PageModeDrawsTheTotalsBelowTheShiftAndTheBlocksInOrder)
{
    CaixaFixture f;
    // With this setting, Execute writes a PDF instead of a text file.
    f.db.exec(QStringLiteral("UPDATE configuracoes SET ImprimirLPT1='N'"));
    const TFechamentoCaixa fechamento = turnoCompleto(f);
    TDemonstrativoCaixa demonstrativo;
    demonstrativo.SetFechamento(fechamento);

    // Header: 38 + 5 * 30 = 188.
    const QString regua(40, QChar(0x2014));
    const QStringList esperado{
        QStringLiteral("0|188|18|    DEMONSTRATIVO DE CAIXA    "),
        QStringLiteral("0|238|13|   Entrada turno:  04/03/2024 - 18:05"),
        QStringLiteral("0|268|13|") + saida(fechamento),
        QStringLiteral("0|298|13| Cupons emitidos:  0040 ate 0057"),
        QStringLiteral("0|328|13|") + regua,
        QStringLiteral("0|358|13|           Dinheiro:  -37,00"),
        QStringLiteral("0|388|13|                PIX:  20,00"),
        QStringLiteral("0|418|13|            Credito:  45,90"),
        QStringLiteral("0|448|13|           Sangrias:  100,00"),
        QStringLiteral("0|478|13|        Suprimentos:  50,00"),
        QStringLiteral("0|508|13|          Convenios:  20,00"),
        QStringLiteral("0|538|13|      Cancelamentos:  1"),
        QStringLiteral("0|568|13|") + regua,
        QStringLiteral("0|598|13|            VEICULOS NO PATIO           "),
        QStringLiteral("0|628|13|") + regua,
        QStringLiteral("0|658|13|05/03 10:45  0007  XYZ9876  GOL PRATA 2"),
        QStringLiteral("0|688|13|") + regua,
        QStringLiteral("0|718|13|         SUPRIMENTOS E SANGRIAS         "),
        QStringLiteral("0|748|13|") + regua,
        QStringLiteral("0|778|13| 08:00  TROCO                    +50,00 "),
        QStringLiteral("0|808|13| 11:00  DEPOSITO BANCARIO NO C  -100,00 "),
        QStringLiteral("0|838|13|              CANCELAMENTOS             "),
        QStringLiteral("0|868|13|") + regua,
        QStringLiteral("0|898|13| 0042  ABC1234  05/03 09:07 05/03 09:12 "),
        QStringLiteral("0|928|13|") + regua,
        QStringLiteral("0|1048|13|       ") + QString(31, QChar(0x2014)) + QStringLiteral("  "),
        QStringLiteral("0|1078|13|       MARIA DA SILVA"),
        QStringLiteral("0|1138|13|       RG/CPF:"),
        QStringLiteral("0|1198|13|") + auditoria(fechamento).at(0),
        QStringLiteral("0|1228|13|") + auditoria(fechamento).at(1),
        QStringLiteral("0|1258|13|") + auditoria(fechamento).at(2),
    };
    // Comparing the drawn texts checks both the order of the blocks and each line's vertical
    // position.
    EXPECT_EQ(textosDesenhados(demonstrativo.Pagina(), 188), esperado);

    PastaImpressao pasta;
    demonstrativo.Execute();
    ASSERT_FALSE(demonstrativo.Falhou()) << demonstrativo.Motivo().toStdString();
    const QStringList pdfs = pasta.arquivos(QStringLiteral("*.pdf"));
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().endsWith(QStringLiteral(" TORVANE - Caixa.pdf")));
    const QList<PalavraPdf> palavras = palavrasPdf(pasta.arquivo(pdfs.first()));
    const PalavraPdf titulo = palavra(palavras, QStringLiteral("DEMONSTRATIVO"));
    // The written PDF must keep the drawn spacing: the plate lies 658 − 188 = 470 drawing units
    // below the title once both are converted to points, within one point.
    EXPECT_NEAR(palavra(palavras, QStringLiteral("XYZ9876")).y - titulo.y, pontos(658) - pontos(188), 1.0);
}
