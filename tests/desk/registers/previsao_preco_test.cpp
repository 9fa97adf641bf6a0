// The price preview of a tariff table gives the figures the price simulator program gives for
// the same table, and shows the engine's refusal.
#include "desk/registers/previsao_preco.h"
#include "desk/registers/tipo_veiculo.h"
#include "desk/tariff/tipos.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The simulator's input line for a stay priced by the table, written from the table's columns.
std::string linhaSimulador(const TTipoVeiculo &t, int minutos)
{
    // Each column is written under its own name. Money goes as its SQL text so the simulator reads
    // exact decimals.
    QJsonObject o;
    o["Tolerancia"] = t.Tolerancia;
    o["CortesiaMinutos"] = t.CortesiaMinutos;
    o["PrimeiraHoraMinutos"] = t.PrimeiraHoraMinutos;
    o["PrimeiraHoraValor"] = t.PrimeiraHoraValor.toSqlText();
    o["PrimeiraHoraImperativo"] = t.PrimeiraHoraImperativo;
    o["Valor15min"] = t.Valor15min.toSqlText();
    o["Valor15minAdicional"] = t.Valor15minAdicional.toSqlText();
    o["Valor30min"] = t.Valor30min.toSqlText();
    o["Valor30minAdicional"] = t.Valor30minAdicional.toSqlText();
    o["ValorHora"] = t.ValorHora.toSqlText();
    o["ValorHoraAdicional"] = t.ValorHoraAdicional.toSqlText();
    o["HorasDiaria"] = t.HorasDiaria;
    o["ValorDiaria"] = t.ValorDiaria.toSqlText();
    // An unlimited overnight sends -1 for both window ends together with HorasPernoite. A limited
    // one sends the window and 0 hours.
    o["PernoiteEntrada"] = t.PernoiteLimitar ? QJsonValue(t.PernoiteEntrada) : QJsonValue(-1);
    o["PernoiteSaida"] = t.PernoiteLimitar ? QJsonValue(t.PernoiteSaida) : QJsonValue(-1);
    o["HorasPernoite"] = t.PernoiteLimitar ? 0 : t.HorasPernoite;
    o["ValorPernoite"] = t.ValorPernoite.toSqlText();
    o["TurnoManhaEntrada"] = t.TurnoManhaEntrada;
    o["TurnoManhaSaida"] = t.TurnoManhaSaida;
    o["TurnoManhaValor"] = t.TurnoManhaValor.toSqlText();
    o["TurnoTardeEntrada"] = t.TurnoTardeEntrada;
    o["TurnoTardeSaida"] = t.TurnoTardeSaida;
    o["TurnoTardeValor"] = t.TurnoTardeValor.toSqlText();
    // Every stay starts at the same fixed entry time as the preview. The exit is that time plus
    // the minutes converted with kMsPorMinuto.
    const TDataHora entrada = TPrevisaoPreco::entrada();
    o["Entrada"] = QString::fromStdString(tarifa::FormatarDataHora(entrada));
    o["Saida"] = QString::fromStdString(tarifa::FormatarDataHora(entrada + minutos * tarifa::kMsPorMinuto));
    // Compact JSON keeps each request on a single line, which the line-by-line exchange with the
    // simulator relies on.
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Tolerance 5, 3,00 for 15 minutes, 8,00 for the first hour, 4,50 for each further hour and 35 a
// day.
TTipoVeiculo horista()
{
    TTipoVeiculo t;
    t.Tolerancia = 5;
    t.Valor15min = Money::fromCents(300);
    t.ValorHora = Money::fromCents(800);
    t.ValorHoraAdicional = Money::fromCents(450);
    t.ValorDiaria = Money::fromUnits(35);
    return t;
}

// Adds 10 minutes of courtesy, a first period of 120 minutes at 12,50, a limited overnight from
// 20:00 to 07:00, morning and afternoon shift prices, and a day of 12 hours.
TTipoVeiculo comPernoiteETurnos()
{
    TTipoVeiculo t = horista();
    t.CortesiaMinutos = 10;
    t.PrimeiraHoraMinutos = 120;
    t.PrimeiraHoraValor = Money::fromCents(1250);
    t.PernoiteLimitar = true;
    t.PernoiteEntrada = "20:00";
    t.PernoiteSaida = "07:00";
    t.ValorPernoite = Money::fromUnits(22);
    t.TurnoManhaValor = Money::fromUnits(18);
    t.TurnoTardeValor = Money::fromUnits(16);
    t.HorasDiaria = 12;
    return t;
}

// Priced by 30-minute fractions, with an unlimited overnight of 10 hours at 30.
TTipoVeiculo fracoes()
{
    TTipoVeiculo t;
    t.Valor30min = Money::fromCents(500);
    t.Valor30minAdicional = Money::fromCents(275);
    t.ValorPernoite = Money::fromUnits(30);
    t.HorasPernoite = 10;
    t.Tolerancia = 3;
    return t;
}

// Only a price for the first 15 minutes: nothing can charge what follows them.
TTipoVeiculo soQuinzeMinutos()
{
    TTipoVeiculo t;
    t.Valor15min = Money::fromUnits(5);
    return t;
}

} // namespace

TEST(PrevisaoPreco, EqualsThePriceSimulatorOnTheSameTables)
{
    // Every stay of every table goes to torvane-tarifa as one line; its answers come in order.
    const QList<TTipoVeiculo> tabelas = {horista(), comPernoiteETurnos(), fracoes(), soQuinzeMinutos()};
    // Requests go table by table, and within a table in the order of permanencias(). That is the
    // order calcular returns its lines in, so the answers are matched by a running index.
    QByteArray entrada;
    for (const TTipoVeiculo &tabela : tabelas)
        for (const int minutos : TPrevisaoPreco::permanencias())
            entrada += QByteArray::fromStdString(linhaSimulador(tabela, minutos)) + '\n';
    QProcess simulador;
    // Closing the write channel ends the simulator's input so that it can finish. The test waits
    // for it for up to 30 seconds.
    simulador.start(QStringLiteral(TORVANE_TARIFA_BIN), {});
    ASSERT_TRUE(simulador.waitForStarted());
    simulador.write(entrada);
    simulador.closeWriteChannel();
    ASSERT_TRUE(simulador.waitForFinished(30000));
    // trimmed drops the final newline, so the split gives exactly one answer per request.
    const QList<QByteArray> respostas = simulador.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(respostas.size(), tabelas.size() * TPrevisaoPreco::permanencias().size());

    qsizetype i = 0;
    for (const TTipoVeiculo &tabela : tabelas) {
        for (const TPrevisaoPreco::Linha &linha : TPrevisaoPreco::calcular(tabela.dadosTarifacao())) {
            const QJsonObject r = QJsonDocument::fromJson(respostas.at(i++)).object();
            // The stay's minutes are streamed so that a mismatch names the stay it came from.
            EXPECT_EQ(linha.valor, *Money::parse(r["ValorTotal"].toString())) << linha.minutos;
            EXPECT_EQ(linha.erro, r["Erro"].toString()) << linha.minutos;
        }
    }
    const QList<TPrevisaoPreco::Linha> linhas = TPrevisaoPreco::calcular(horista().dadosTarifacao());
    QStringList permanencias;
    for (const auto &linha : linhas)
        permanencias << linha.permanencia;
    EXPECT_EQ(permanencias, QStringList({"15 min", "1 h", "3 h", "8 h", "24 h", "3 dias"}));
    // The 15-minute stay costs Valor15min, 3,00. The 3-hour stay costs 8,00 + 2×4,50 = 17,00.
    EXPECT_EQ(linhas.at(0).valor, Money::fromCents(300));
    EXPECT_EQ(linhas.at(2).valor, Money::fromCents(1700));
}

TEST(PrevisaoPreco, ATableTheEngineCannotUseShowsItsError)
{
    // The first stay is priced from Valor15min alone. The next stay, which nothing can charge,
    // carries the engine's error text instead of a price.
    const QList<TPrevisaoPreco::Linha> linhas = TPrevisaoPreco::calcular(soQuinzeMinutos().dadosTarifacao());
    EXPECT_TRUE(linhas.at(0).erro.isEmpty());
    EXPECT_EQ(linhas.at(0).valor, Money::fromUnits(5));
    EXPECT_EQ(linhas.at(1).erro, "TOO MANY LOOPS");
}
