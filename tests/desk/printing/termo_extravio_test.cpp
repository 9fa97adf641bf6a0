// The lost-ticket declaration: its lines, its page, the stay it needs and its window.
#include "common/widgets/mensagem.h"
#include "common/widgets/tv_edit.h"
#include "common/database_connection.h"
#include "desk/printing/frm_termo_extravio_cupom.h"
#include "desk/printing/termo_extravio.h"
#include "desk/printing/termo_extravio_consulta.h"
#include "tests/desk/printing/impressao_fixture.h"
#include "tests/support/impressao_teste.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fills a declaration in line mode with fixed data that termoCompleto is built from. The entry is
// 09:07:31, but the printed line shows only 09:07, so the seconds are dropped.
void preenche(TTermoExtravio &termo)
{
    termo.SetModoTexto(true);
    termo.SetRazaoSocial(QStringLiteral("ESTACIONAMENTO CENTRAL"));
    termo.SetCpfCnpj(QStringLiteral("12.345.678/0001-90"));
    termo.SetCabecalho({QStringLiteral("Rua das Flores, 100")});
    termo.SetNome(QStringLiteral("JOSE DA SILVA"));
    termo.SetDocumento(QStringLiteral("12345678909"));
    termo.SetPlaca(QStringLiteral("ABC1234"));
    termo.SetDescricao(QStringLiteral("GOL PRATA (AUTOMOVEL)"));
    termo.SetEntrada(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 31)));
}

// The expected line-mode output, 40 columns wide. Index 3 holds the header address and index 4 its
// rule. Index 7 is the padded name line and index 25 the signature name. Each QString() is an
// empty line, and the last entry is a line of 40 spaces that extra lines repeat.
const QStringList termoCompleto{
    QStringLiteral("         ESTACIONAMENTO CENTRAL         "),
    QStringLiteral("         CNPJ 12.345.678/0001-90        "),
    QStringLiteral("----------------------------------------"),
    QStringLiteral("           Rua das Flores, 100          "),
    QStringLiteral("----------------------------------------"),
    QStringLiteral("            TERMO DE EXTRAVIO           "),
    QString(),
    QStringLiteral("Eu,           JOSE DA SILVA,          "),
    QStringLiteral("portador do documento:   12345678909,  "),
    QStringLiteral("   declaro para os devidos fins, ser o  "),
    QStringLiteral("    responsavel legal pelo veiculo:     "),
    QStringLiteral(" GOL PRATA (AUTOMOVEL), placa: ABC1234, "),
    QStringLiteral(" e após, assumidamente, haver extraviado"),
    QStringLiteral(" o cupom de retirada do veiculo, emitido"),
    QStringLiteral(" por este estabelecimento venho requerer"),
    QStringLiteral(" a retirada do veiculo em atencao desta "),
    QStringLiteral(" empresa com o Art. 148 do Codigo Penal "),
    QStringLiteral("  Brasileiro, e em minha plena ciencia  "),
    QStringLiteral(" dos artigos 155 e 157 do mesmo codigo. "),
    QString(),
    QStringLiteral("Entrada: 05/03/2024 - Hora: 09:07"),
    QStringLiteral("----------------------------------------"),
    QString(),
    QString(),
    QStringLiteral("       -------------------------------  "),
    QStringLiteral("       JOSE DA SILVA  "),
    QStringLiteral("                                        "),
};

} // namespace

TEST(TTermoExtravio, LineModePrintsTheWholeDeclaration)
{
    TTermoExtravio termo;
    preenche(termo);
    // The whole list is compared, so a change to any line, its padding or the line count fails
    // here.
    EXPECT_EQ(termo.LinhasTexto(), termoCompleto);
}

// Emptying the header drops two lines: the address and its rule. That is why the test removes
// indices 3 and 4, and why every later index moves down by two.
TEST(TTermoExtravio, LongNamesAreCutAndAnEmptyHeaderHasNoRule)
{
    TTermoExtravio termo;
    preenche(termo);
    termo.SetCabecalho({});
    // The name is longer than its fields. In "Eu, " it keeps 34 characters, up to "OLIVEIR", and
    // loses the trailing comma, giving 38 columns. In the signature it keeps 31 characters, up to
    // "OLIV": 7 spaces + 31 + 2 spaces = 40 columns.
    termo.SetNome(QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA PEREIRA"));
    // Each extra line is one more copy of the final blank line, which is why two copies of
    // esperado.last() are appended.
    termo.SetLinhasExtras(2);
    QStringList esperado = termoCompleto;
    esperado.remove(3, 2);
    // Old index 7, the name line, is now at 5.
    esperado[5] = QStringLiteral("Eu, MARIA APARECIDA DOS SANTOS OLIVEIR");
    // Old index 25, the signature name, is now at 23.
    esperado[23] = QStringLiteral("       MARIA APARECIDA DOS SANTOS OLIV  ");
    esperado << esperado.last() << esperado.last();
    EXPECT_EQ(termo.LinhasTexto(), esperado);
}

TEST(TTermoExtravio, PageModeDrawsTheBodyAtItsPlaces)
{
    TTermoExtravio termo;
    preenche(termo);
    // Header: 38 + 4 * 30 = f = 158.
    const QStringList esperado{
        QStringLiteral("0|158|18|       TERMO DE EXTRAVIO      "),
        QStringLiteral("0|208|13|") + termoCompleto.at(7),
        QStringLiteral("0|238|13|") + termoCompleto.at(8),
        QStringLiteral("0|268|13|") + termoCompleto.at(9),
        QStringLiteral("0|298|13|") + termoCompleto.at(10),
        QStringLiteral("0|328|13|") + termoCompleto.at(11),
        QStringLiteral("0|358|13|") + termoCompleto.at(12),
        QStringLiteral("0|388|13|") + termoCompleto.at(13),
        QStringLiteral("0|418|13|") + termoCompleto.at(14),
        QStringLiteral("0|448|13|") + termoCompleto.at(15),
        QStringLiteral("0|478|13|") + termoCompleto.at(16),
        QStringLiteral("0|508|13|") + termoCompleto.at(17),
        QStringLiteral("0|538|13| dos Artigos 155 e 157 do mesmo codigo. "),
        QStringLiteral("0|598|13|Entrada: 05/03/2024 - Hora: 09:07"),
        QStringLiteral("0|688|13|       ") + QString(31, QChar(0x2014)) + QStringLiteral("  "),
        QStringLiteral("0|718|13|       JOSE DA SILVA  "),
    };
    // Each entry reads x|y|size|text, from y = 158 on. The title is size 18 at 158, and the body
    // is size 13, starting 50 below it and stepping 30. 538 → 598 is two steps because the empty
    // line keeps its space; 598 → 688 is three steps. The signature rule uses 31 em dashes in
    // place of hyphens. The page writes "Artigos" where the line mode writes "artigos", and the
    // PDF check below searches for that word.
    EXPECT_EQ(textosDesenhados(termo.Pagina(), 158), esperado);

    // The printing folder must exist before Execute so the PDF lands where it can be listed.
    PastaImpressao pasta;
    // Switching out of line mode makes Execute produce a PDF instead of lines.
    termo.SetModoTexto(false);
    termo.Execute();
    // Motivo is streamed so a failed print shows its reason in the test output.
    ASSERT_FALSE(termo.Falhou()) << termo.Motivo().toStdString();
    const QStringList pdfs = pasta.arquivos(QStringLiteral("*.pdf"));
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().endsWith(QStringLiteral(" TORVANE - Termo.pdf")));
    const QList<PalavraPdf> palavras = palavrasPdf(pasta.arquivo(pdfs.first()));
    const PalavraPdf titulo = palavra(palavras, QStringLiteral("TERMO"));
    // Vertical distances between words are compared after conversion to points, within 1 point, so
    // the whole page may shift but the spacing must hold.
    EXPECT_NEAR(palavra(palavras, QStringLiteral("Artigos")).y - titulo.y, pontos(538) - pontos(158), 1.0);
    // Index 1 picks the second "JOSE", the signature; the first is inside the "Eu," line.
    const PalavraPdf assinante = palavra(palavras, QStringLiteral("JOSE"), 1);
    // The signature starts after 7 blank columns at size 13, and its x is checked against that
    // column within 1.5 points.
    EXPECT_NEAR(assinante.x, pontos(coluna(0, 13, 7)), 1.5);
    EXPECT_NEAR(assinante.y - titulo.y, pontos(718) - pontos(158), 1.0);
}

namespace {

// Seeds two stays. Coupon 41 (XYZ9876) already has an exit, while coupon 42 (ABC1234) has none.
// The name of vehicle type 1 is read back, so expected descriptions do not depend on how the
// schema names it.
struct PatioFixture : ImpressaoFixture
{
    PatioFixture()
    {
        QSqlQuery query(db.connection());
        Sql::exec(query, QStringLiteral(
            "INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Placa, Descricao, Entrada, Saida) VALUES "
            "(41, 1, 'XYZ9876', 'FIAT UNO', '2024-03-05 08:00:00', '2024-03-05 08:30:00'),"
            "(42, 1, 'ABC1234', 'GOL PRATA', '2024-03-05 09:07:31', NULL)"));
        Sql::exec(query, QStringLiteral("SELECT Descricao FROM tipos_veiculos WHERE id=1"));
        EXPECT_TRUE(query.next());
        tipo = query.value(0).toString();
    }
    QString tipo;
};

} // namespace

// Only a stay without an exit counts as in the yard.
TEST(TTermoExtravioConsulta, FindsOnlyStaysStillInTheYard)
{
    PatioFixture fixture;
    TTermoExtravioConsulta consulta(fixture.db.connection());
    const auto permanencia = consulta.PermanenciaNoPatio(QStringLiteral("ABC1234"));
    ASSERT_TRUE(permanencia.has_value());
    // The full description appends the vehicle type name in parentheses to the stay's description.
    EXPECT_EQ(permanencia->descricaoCompleta(), QStringLiteral("GOL PRATA (") + fixture.tipo + u')');
    EXPECT_EQ(permanencia->entrada, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 31)));
    // XYZ9876 has a stay, but it has an exit, so no stay is returned.
    EXPECT_FALSE(consulta.PermanenciaNoPatio(QStringLiteral("XYZ9876")).has_value());
    // A plate holding quotes and an always-true condition must match no row.
    EXPECT_FALSE(consulta.PermanenciaNoPatio(QStringLiteral("' OR '1'='1")).has_value());
}

namespace {

// The window shown over a yard with one stay, printing into a private folder.
struct JanelaFixture : PatioFixture
{
    // The window gets its own connection, named from the test database, so it does not share the
    // fixture's connection. conexao is declared before janela, so it exists when the window takes
    // its address and is destroyed after the window. The settings are set before open.
    // processEvents lets the shown window settle its initial focus.
    JanelaFixture() : conexao(QStringLiteral("termo_") + db.name()), janela(&conexao)
    {
        conexao.setSettings(db.connectionSettings());
        conexao.open();
        janela.show();
        QApplication::processEvents();
    }
    // Declared first, so the print folder is ready before the window exists.
    PastaImpressao pasta;
    DatabaseConnection conexao;
    TFrmTermoExtravioCupom janela;
};

} // namespace

// Return moves focus from name to document, then plate, then description, then the print button,
// and Space presses the button. Typed text comes out normalised: the name in upper case, the
// document as digits only, the plate in upper case without the hyphen. Return on the plate looks
// up the stay and fills the description.
TEST(TFrmTermoExtravioCupom, TypedFieldsFindTheStayAndPrintTheDeclaration)
{
    JanelaFixture fixture;
    TFrmTermoExtravioCupom &janela = fixture.janela;
    const PastaImpressao &pasta = fixture.pasta;
    ASSERT_TRUE(janela.txtNome()->hasFocus());

    QTest::keyClicks(janela.txtNome(), QStringLiteral("jose da silva"));
    QTest::keyClick(janela.txtNome(), Qt::Key_Return);
    ASSERT_TRUE(janela.txtDocumento()->hasFocus());
    QTest::keyClicks(janela.txtDocumento(), QStringLiteral("123.456.789-09"));
    QTest::keyClick(janela.txtDocumento(), Qt::Key_Return);
    ASSERT_TRUE(janela.txtPlaca()->hasFocus());
    QTest::keyClicks(janela.txtPlaca(), QStringLiteral("abc-1234"));
    QTest::keyClick(janela.txtPlaca(), Qt::Key_Return);
    EXPECT_EQ(janela.txtNome()->text(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(janela.txtDocumento()->text(), QStringLiteral("12345678909"));
    EXPECT_EQ(janela.txtPlaca()->text(), QStringLiteral("ABC1234"));
    EXPECT_EQ(janela.txtDescricao()->text(), QStringLiteral("GOL PRATA (") + fixture.tipo + u')');
    ASSERT_TRUE(janela.txtDescricao()->hasFocus());
    QTest::keyClick(janela.txtDescricao(), Qt::Key_Return);
    ASSERT_TRUE(janela.btnImprimir()->hasFocus());
    QTest::keyClick(janela.btnImprimir(), Qt::Key_Space);

    // A successful print accepts the dialog.
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    // In line mode the window writes a .txt file.
    EXPECT_TRUE(arquivos.first().endsWith(QStringLiteral(" TORVANE - Termo.txt")));
    const QStringList linhas = pasta.linhasDe(arquivos.first());
    EXPECT_TRUE(linhas.contains(QStringLiteral("Eu,           JOSE DA SILVA,          ")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Entrada: 05/03/2024 - Hora: 09:07")));
    // The declaration printed leaves its audit line on the stay.
    QSqlQuery linha(fixture.db.connection());
    // The join on the plate gives the one stay. Column 2 checks that the audit line refers to that
    // stay's id.
    ASSERT_TRUE(linha.exec("SELECT a.Tipo, a.Tabela, a.Referencia = m.id, a.Descricao FROM auditoria a "
                           "JOIN movimentos m ON m.Placa='ABC1234'") && linha.next());
    EXPECT_EQ(linha.value(0).toString(), "DECLARACAO_PERDA");
    EXPECT_EQ(linha.value(1).toString(), "movimentos");
    EXPECT_TRUE(linha.value(2).toBool());
    // The description joins plate, name and digits-only document with " - ".
    EXPECT_EQ(linha.value(3).toString(), "ABC1234 - JOSE DA SILVA - 12345678909");
    // A second row would mean the print logged more than one line.
    EXPECT_FALSE(linha.next());
}

// XYZ9876 has left the yard, so the lookup fills no description and the print is refused with a
// message.
TEST(TFrmTermoExtravioCupom, APlateNotInTheYardIsRefusedAndNothingIsPrinted)
{
    JanelaFixture fixture;
    TFrmTermoExtravioCupom &janela = fixture.janela;
    const PastaImpressao &pasta = fixture.pasta;
    QTest::keyClicks(janela.txtNome(), QStringLiteral("ANA"));
    janela.txtPlaca()->setFocus();
    QTest::keyClicks(janela.txtPlaca(), QStringLiteral("XYZ9876"));
    QTest::keyClick(janela.txtPlaca(), Qt::Key_Return);
    EXPECT_TRUE(janela.txtDescricao()->text().isEmpty());

    QString mensagem;
    // Queued before the click, this timer runs while the message is up. It collects the title and
    // every label's text, then presses OK so the click can return.
    QTimer::singleShot(0, [&mensagem] {
        T_Mensagem *dialogo = T_Mensagem::instancia();
        mensagem = dialogo->windowTitle();
        for (QLabel *label : dialogo->findChildren<QLabel *>())
            mensagem += u'\n' + label->text();
        QTest::keyClick(dialogo->btnOk(), Qt::Key_Return);
    });
    QTest::mouseClick(janela.btnImprimir(), Qt::LeftButton);
    EXPECT_TRUE(mensagem.contains(QStringLiteral("VEÍCULO NÃO ENCONTRADO"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("O veículo precisa estar na permanência para realizar o procedimento.")));
    // The window stays open, so the operator can correct the plate.
    EXPECT_TRUE(janela.isVisible());
    // Focus is handed back only after the message closes and pending events run.
    QApplication::processEvents();
    EXPECT_EQ(janela.focusWidget(), janela.txtPlaca());
    EXPECT_TRUE(pasta.arquivos().isEmpty());
    QSqlQuery linhas(fixture.db.connection());
    // A refused print leaves no audit line.
    ASSERT_TRUE(linhas.exec("SELECT COUNT(*) FROM auditoria") && linhas.next());
    EXPECT_EQ(linhas.value(0).toInt(), 0);
}
