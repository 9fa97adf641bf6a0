// The charts and the yard statistics against a real server: the slices of each chart with the
// bands at their borders and real money, the chart window drawn, printed and closed, the
// statistics window's lines and colours, and both opened the way the desk opens them.
#include "common/widgets/windows_color.h"
#include "desk/app/relatorios_menu.h"
#include "desk/app/system_menu.h"
#include "desk/entry/pagina_entrada.h"
#include "desk/reports/dados_graficos.h"
#include "desk/reports/estatisticas_patio.h"
#include "desk/reports/frm_estatisticas.h"
#include "desk/reports/gra_faturamento.h"
#include "desk/reports/gra_movimento_hora.h"
#include "desk/reports/gra_movimento_permanencia.h"
#include "desk/reports/gra_movimento_tipo_veiculo.h"
#include "tests/desk/app/janela_atendimento_fixture.h"
#include "tests/desk/reports/relatorios_mensalistas_fixture.h"
#include "tests/support/impressao_teste.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Lets GoogleTest print a slice as {label, value} when a comparison fails.
inline void PrintTo(const FatiaGrafico &f, std::ostream *os) { *os << '{' << f.rotulo.toStdString() << ", " << f.valor << '}'; }

namespace {

// A moment in January 2026 on the given day, hour, minute and second.
QDateTime M(int dia, int hora, int minuto, int segundo = 0)
{
    return QDateTime(QDate(2026, 1, dia), QTime(hora, minuto, segundo));
}

class GraficosFixture : public RelatoriosMensalistasFixture
{
public:
    // Adds the caixa table at the current schema version and the vehicle types used below. Type 1
    // is not inserted here, yet the expectations name it CARRO.
    GraficosFixture()
    {
        db.exec(DatabaseSchema::table(DatabaseSchema::CurrentVersion, QStringLiteral("caixa")).createStatement());
        executa(QStringLiteral("INSERT INTO tipos_veiculos (id, Descricao) VALUES (2, 'MOTO'), (3, 'VAN'), (11, 'UTILITARIO'), "
                               "(21, 'CAMINHAO'), (8, 'BICICLETA')"));
    }

    // A stay of a vehicle type; an invalid exit leaves it in the yard.
    void estadia(int tipo, const QDateTime &entrada, const QDateTime &saida = {})
    {
        // The exit is bound as a typed null QDateTime, so the row gets NULL and the stay stays in
        // the yard.
        executa(QStringLiteral("INSERT INTO movimentos (Placa, TipoVeiculo, Entrada, Saida) VALUES ('ABC1234',?,?,?)"),
                {tipo, entrada, saida.isValid() ? QVariant(saida) : QVariant(QMetaType(QMetaType::QDateTime))});
    }

    // A cash entry of a type, `dias` days before now.
    void lancamento(int tipo, const QString &valor, int dias = 1)
    {
        // The value goes as text so the decimal reaches the server unchanged, and the date is
        // computed on the server from NOW().
        executa(QStringLiteral("INSERT INTO caixa (Descricao, Valor, IdUsuario, DataHora, Tipo) "
                               "VALUES ('X', ?, 1, NOW() - INTERVAL ? DAY, ?)"),
                {valor, dias, tipo});
    }
};

// Stays whose entries sit at the borders of the hour bands, all with an exit one hour later.
void entradasNasBordas(GraficosFixture &f)
{
    // Entries at 23:59:59 and 21:00 fall in 21:00–00:00; 00:00 and 02:59:59 fall in 00:00–03:00;
    // 03:00 starts 03:00–06:00; 12:30 falls in 12:00–15:00.
    for (const QDateTime &entrada : {M(10, 23, 59, 59), M(10, 21, 0), M(11, 0, 0), M(11, 2, 59, 59), M(11, 3, 0),
                                     M(11, 12, 30)})
        f.estadia(1, entrada, entrada.addSecs(3600));
    f.estadia(1, M(12, 23, 0)); // still in the yard
}

} // namespace

TEST(DadosGraficos, SlicesOfEachChartWithTheBandsAtTheirBorders)
{
    GraficosFixture f;
    entradasNasBordas(f);
    f.estadia(2, M(12, 8, 0), M(12, 8, 30));
    f.estadia(11, M(12, 8, 0), M(12, 8, 0));
    // entradasNasBordas adds seven type-1 stays but counts six, as the stay still in the yard is
    // left out. The zero-length UTILITARIO stay does count.
    const QList<FatiaGrafico> tipos{{"CARRO - ", 6}, {"MOTO - ", 1}, {"UTILITARIO - ", 1}};
    EXPECT_EQ(DadosGraficos::tiposVeiculo(f.conexao()), tipos);
    // The last two stays entered at 08:00.
    const QList<FatiaGrafico> horas{{"21:00 às 00:00 - 2 veículos - ", 2}, {"12:00 às 15:00 - 1 veículos - ", 1},
                                    {"06:00 às 09:00 - 2 veículos - ", 2}, {"03:00 às 06:00 - 1 veículos - ", 1},
                                    {"00:00 às 03:00 - 2 veículos - ", 2}};
    EXPECT_EQ(DadosGraficos::horarios(f.conexao()), horas);
}

TEST(DadosGraficos, LengthsOfStayIncludeTheUpperBorderOfTheirBand)
{
    GraficosFixture f;
    const QDateTime e = M(10, 8, 0);
    struct Caso { int segundos; const char *faixa; };
    // A band includes its upper border: 1800 s is still 00:00–00:30 and 1801 s moves on. 43200 s
    // lands in 11:00–12:00, while 43201, 0 and -60 seconds fall in no band.
    const Caso casos[] = {
        {1, "00:00 à 00:30"},    {1800, "00:00 à 00:30"}, {1801, "00:30 à 01:00"},   {3600, "00:30 à 01:00"},
        {3601, "01:00 à 02:00"}, {7200, "01:00 à 02:00"}, {43200, "11:00 à 12:00"}, {43201, nullptr},
        {0, nullptr},            {-60, nullptr},
    };
    for (const Caso &c : casos)
        f.estadia(1, e, e.addSecs(c.segundos));
    // 23:50 to 00:20 is measured on full moments, 1800 s, so it joins the first band and makes
    // three there.
    f.estadia(1, M(10, 23, 50), M(11, 0, 20)); // across midnight: 30 minutes
    f.estadia(1, e);                           // still in the yard
    const QList<FatiaGrafico> esperado{{"00:00 à 00:30 - 3 veículos - ", 3}, {"00:30 à 01:00 - 2 veículos - ", 2},
                                       {"01:00 à 02:00 - 2 veículos - ", 2}, {"11:00 à 12:00 - 1 veículos - ", 1}};
    EXPECT_EQ(DadosGraficos::permanencias(f.conexao()), esperado);
}

TEST(DadosGraficos, RevenueOfThreeMonthsRoundedToWholeUnitsAwayFromZero)
{
    struct Caso { qint64 centavos; qint64 inteiro; };
    // Halves round away from zero: 0,49 gives 0, 0,50 gives 1, 12,55 gives 13 and -2,50 gives -3.
    for (const Caso &c : {Caso{40, 0}, Caso{49, 0}, Caso{50, 1}, Caso{250, 3}, Caso{1255, 13}, Caso{-250, -3}, Caso{-40, 0}})
        EXPECT_EQ(DadosGraficos::inteiro(Money::fromCents(c.centavos)), c.inteiro) << c.centavos;

    GraficosFixture f;
    // Type 1 sums 10,10 + 1234,56 + 2,45 = 1247,11 shown as 1247, the entry from 100 days ago
    // being outside the window. Type 2's 0,40 rounds to 0 and gets no slice, and type 5's 2,50
    // becomes 3.
    f.lancamento(1, "10.10");
    f.lancamento(1, "1234.56", 80);
    f.lancamento(1, "2.45");
    f.lancamento(1, "1000.00", 100); // more than three months ago
    f.lancamento(2, "0.40");          // rounds to nothing
    f.lancamento(3, "50.00");         // a supply is no revenue
    f.lancamento(5, "2.50");
    const QList<FatiaGrafico> esperado{{"Avulsos - R$ 1.247,11  - ", 1247}, {"Serviços - R$ 2,50  - ", 3}};
    EXPECT_EQ(DadosGraficos::faturamento(f.conexao()), esperado);
}

TEST(EstatisticasPatio, TypesInTheYardMostNumerousFirstColouredByTheLastDigitOfTheirId)
{
    struct Caso { int id; int cor; };
    // Colours follow the last digit of the id, so 1, 11 and 21 share one. Ids ending in 8, 9 or 0
    // have none.
    for (const Caso &c : {Caso{1, 2272170}, Caso{11, 2272170}, Caso{21, 2272170}, Caso{2, 5421664}, Caso{3, 8475774},
                          Caso{4, 6311999}, Caso{5, 6191508}, Caso{6, 5592470}, Caso{17, 7309795}})
        EXPECT_EQ(EstatisticasPatio::corDoTipo(c.id), c.cor) << c.id;
    for (int id : {8, 9, 10, 20})
        EXPECT_EQ(EstatisticasPatio::corDoTipo(id), std::nullopt) << id;

    GraficosFixture f;
    EXPECT_TRUE(EstatisticasPatio::carrega(f.conexao()).isEmpty());
    // Only stays without an exit count, most numerous first; the MOTO stay that left is absent.
    for (int tipo : {21, 11, 11, 8, 1, 1, 1})
        f.estadia(tipo, M(10, 8, 0));
    f.estadia(2, M(10, 8, 0), M(10, 9, 0)); // gone
    const QList<EstatisticasPatio::Linha> linhas{{1, "CARRO", 3}, {11, "UTILITARIO", 2}, {8, "BICICLETA", 1}, {21, "CAMINHAO", 1}};
    EXPECT_EQ(EstatisticasPatio::carrega(f.conexao()), linhas);

    // Each line's labels are bold and take the type's colour, or the grid colour for a type
    // without one (BICICLETA, id 8). CAMINHAO, id 21, shares CARRO's colour.
    TFrmEstatisticas janela(f.conexao());
    janela.ambiente().mensagem = [](int, const QString &titulo, const QString &) { ADD_FAILURE() << titulo.toStdString(); };
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("  ESTATÍSTICAS"));
    QStringList vistas;
    for (qsizetype i = 0; i < janela.descricoes().size(); ++i) {
        const QLabel *descricao = janela.descricoes()[i];
        const QLabel *contagem = janela.contagens()[i];
        vistas << descricao->text() + u'|' + contagem->text();
        EXPECT_TRUE(descricao->font().bold() && contagem->font().bold());
        const std::optional<int> cor = EstatisticasPatio::corDoTipo(linhas[i].idTipo);
        const QColor esperada = cor ? colorFromWindows(*cor) : janela.corDaGrade();
        EXPECT_EQ(descricao->palette().color(QPalette::WindowText), esperada) << i;
        EXPECT_EQ(contagem->palette().color(QPalette::WindowText), esperada) << i;
    }
    EXPECT_EQ(vistas, QStringList({"CARRO|3", "UTILITARIO|2", "BICICLETA|1", "CAMINHAO|1"}));
    EXPECT_EQ(janela.descricoes()[3]->palette().color(QPalette::WindowText), colorFromWindows(2272170));
    // After a pause the window is still open, unlike the empty-yard case further down.
    QTest::qWait(50);
    EXPECT_TRUE(janela.isVisible());
}

TEST(JanelaGrafico, ShowsTheSlicesWithTheirSharesAndClosesByEscOrDoubleClick)
{
    struct Marca { const char *rotulo; double percentual; const char *texto; };
    // Percentages use a comma and at most two decimals with trailing zeros dropped: 100/3 gives
    // "33,33", 12.5 gives "12,5" and 0.004 gives "0".
    for (const Marca &m : {Marca{"A - ", 100, "A - 100 %"}, Marca{"A - ", 100.0 / 3, "A - 33,33 %"},
                           Marca{"A - ", 12.5, "A - 12,5 %"}, Marca{"A - ", 0.004, "A - 0 %"}})
        EXPECT_EQ(TJanelaGrafico::marca(QLatin1String(m.rotulo), m.percentual), QLatin1String(m.texto));

    GraficosFixture f;
    entradasNasBordas(f);
    // The placeholder title shows first and the slices arrive later, so QTRY_COMPARE polls until
    // the real title appears.
    TGraMovimentoHora janela(f.conexao());
    janela.show();
    EXPECT_EQ(janela.grafico()->title(), QStringLiteral("Gerando gráfico... aguarde..."));
    QTRY_COMPARE(janela.grafico()->title(), QStringLiteral("Gráfico de movimentação por horário"));
    QStringList rotulos;
    for (const QPieSlice *slice : janela.serie()->slices()) {
        rotulos << slice->label();
        EXPECT_TRUE(slice->isLabelVisible());
    }
    // Six stays with exits: 2 of 6 gives 33,33 % and 1 of 6 gives 16,67 %.
    EXPECT_EQ(rotulos, QStringList({"21:00 às 00:00 - 2 veículos - 33,33 %", "12:00 às 15:00 - 1 veículos - 16,67 %",
                                    "03:00 às 06:00 - 1 veículos - 16,67 %", "00:00 às 03:00 - 2 veículos - 33,33 %"}));

    // The chart as drawn: a pie of several colours with its marks, saved for a look.
    QTest::qWait(20); // the chart lays its new title out when the events flow
    QTemporaryDir pasta;
    // Every fourth pixel is sampled; at least six distinct colours show a multi-coloured pie was
    // drawn. TORVANE_KEEP_CHART names a path for keeping a copy.
    const QImage imagem = janela.visao()->grab().toImage();
    ASSERT_TRUE(imagem.save(QDir(pasta.path()).filePath(QStringLiteral("grafico_horario.png"))));
    QSet<QRgb> cores;
    for (int y = 0; y < imagem.height(); y += 4)
        for (int x = 0; x < imagem.width(); x += 4)
            cores.insert(imagem.pixel(x, y));
    EXPECT_GE(cores.size(), 6);
    if (qEnvironmentVariableIsSet("TORVANE_KEEP_CHART"))
        imagem.save(qEnvironmentVariable("TORVANE_KEEP_CHART"));

    // Printing gives one PDF in the print folder.
    {
        PastaImpressao impressos;
        QTest::mouseClick(janela.btnImprimir(), Qt::LeftButton);
        const QStringList pdfs = impressos.arquivos(QStringLiteral("*.pdf"));
        ASSERT_EQ(pdfs.size(), 1);
        // The PDF's name ends in " TORVANE - " plus the chart title, and pdfinfo reports a single
        // page.
        EXPECT_TRUE(pdfs[0].endsWith(" TORVANE - Gráfico de movimentação por horário.pdf")) << pdfs[0].toStdString();
        const QString info = executa(QStringLiteral("pdfinfo"), {impressos.arquivo(pdfs[0])});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n")))) << info.toStdString();
    }

    // A double click on the chart's viewport accepts the dialog and closes it.
    QTest::mouseDClick(janela.visao()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Accepted);

    // Shown again it reads the slices again; Esc closes it.
    f.estadia(1, M(13, 15, 0), M(13, 16, 0));
    janela.show();
    QTRY_COMPARE(janela.serie()->count(), 5);
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
}

TEST(JanelaGrafico, EachChartOfTheMenuHasItsTitleAndAnEmptyPieWithoutData)
{
    GraficosFixture f;
    struct Caso { int entrada; const char *titulo; };
    const Caso casos[] = {
        {SystemMenu::GraficoTipoVeiculo, "Gráfico de movimentação por tipo de veículo"},
        {SystemMenu::GraficoHorario, "Gráfico de movimentação por horário"},
        {SystemMenu::GraficoPermanencia, "Gráfico de movimentação por permanência"},
        {SystemMenu::GraficoFaturamento, "Gráfico de faturamento (últimos 3 meses)"},
    };
    for (const Caso &c : casos) {
        // With no data each chart opens with its title and no slices, in a frameless window.
        std::unique_ptr<QDialog> janela = JanelaGraficoDoMenu(c.entrada, f.conexao(), nullptr);
        auto *grafico = qobject_cast<TJanelaGrafico *>(janela.get());
        ASSERT_NE(grafico, nullptr) << c.entrada;
        grafico->show();
        QTRY_COMPARE(grafico->grafico()->title(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(grafico->serie()->count(), 0);
        EXPECT_TRUE(grafico->windowFlags() & Qt::FramelessWindowHint);
    }
    EXPECT_NE(qobject_cast<TGraMovimentoTipoVeiculo *>(JanelaGraficoDoMenu(SystemMenu::GraficoTipoVeiculo, f.conexao(), nullptr).get()), nullptr);
    EXPECT_NE(qobject_cast<TGraMovimentoPermanencia *>(JanelaGraficoDoMenu(SystemMenu::GraficoPermanencia, f.conexao(), nullptr).get()), nullptr);
    EXPECT_NE(qobject_cast<TGraFaturamento *>(JanelaGraficoDoMenu(SystemMenu::GraficoFaturamento, f.conexao(), nullptr).get()), nullptr);
    // A menu entry without a chart gets no window.
    EXPECT_EQ(JanelaGraficoDoMenu(SystemMenu::Overview, f.conexao(), nullptr), nullptr);
    // Asked through the reports' connection, only an entry with a chart opens it.
    int pedidas = 0;
    // With a callable for the connection, it is called only when the entry has a chart, so
    // Overview never asks for one.
    const auto conexao = [&] {
        ++pedidas;
        return f.conexao();
    };
    EXPECT_EQ(JanelaGraficoDoMenu(SystemMenu::Overview, conexao, nullptr), nullptr);
    EXPECT_EQ(pedidas, 0);
    EXPECT_NE(JanelaGraficoDoMenu(SystemMenu::GraficoHorario, conexao, nullptr), nullptr);
    EXPECT_EQ(pedidas, 1);
}

// The desk: a click on the yard counter opens the statistics, which with an empty yard say so
// and close.
using EstatisticasJanelaTest = JanelaAtendimentoTest;

TEST_F(EstatisticasJanelaTest, AClickOnTheYardCounterOpensTheStatisticsWhichSayAnEmptyYardAndClose)
{
    // With an empty yard a type-2 message is shown and no modal window is left open.
    QTest::mouseClick(janela->paginaEntrada()->lblContador(), Qt::LeftButton);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].tipo, 2);
    EXPECT_EQ(mostradas[0].titulo, QStringLiteral("SEM REGISTROS"));
    EXPECT_EQ(mostradas[0].texto, QStringLiteral("Não existem veículos na PERMANÊNCIA para gerar uma ESTATÍSTICA."));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With a vehicle in the yard the window stays and lists it.
    executa(QStringLiteral("INSERT INTO movimentos (Placa, TipoVeiculo, Entrada) VALUES ('XYZ9876', 2, NOW())"));
    mostradas.clear();
    QStringList vistas;
    QTimer espera;
    // The statistics window runs modally inside the click, so a 10 ms timer reads its labels and
    // presses Esc to let the click return.
    QObject::connect(&espera, &QTimer::timeout, [&vistas] {
        auto *estatisticas = qobject_cast<TFrmEstatisticas *>(QApplication::activeModalWidget());
        if (!estatisticas || !estatisticas->isVisible())
            return;
        for (const QLabel *l : estatisticas->descricoes())
            vistas << l->text() + u'|' + estatisticas->contagens().value(vistas.size())->text();
        QTest::keyClick(estatisticas, Qt::Key_Escape);
    });
    espera.start(10);
    QTest::mouseClick(janela->paginaEntrada()->lblContador(), Qt::LeftButton);
    espera.stop();
    // With a vehicle in the yard no message is shown, and the one line lists it.
    EXPECT_TRUE(mostradas.empty());
    EXPECT_EQ(vistas, QStringList({"CARRO|1"}));
}
