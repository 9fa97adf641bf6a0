// Prices stays of 3 hours, 24 hours, 30 days and 365 days, without a plan and under each kind of
// plan, with the tariff engine and, side by side, with the literal minute-by-minute calculation.
//   build/bench/tariff_bench                      all of them
//   build/bench/tariff_bench --benchmark_filter=Engine

#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/regra_plano.h"
#include "desk/tariff/tarifacao.h"
#include "tests/desk/tariff/tarifacao_literal.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace {

// Parses a price the way the tariff reads its own texts and dereferences the result unchecked, so
// every literal passed here has to parse.
Moeda R(const char* texto) { return *tarifa::LerMoeda(texto); }

// A busy lot's table: quarter hours, hours, a daily rate, an overnight window and two shifts.
TTarifacaoDados Tabela()
{
    TTarifacaoDados d;
    d.Tolerancia = 5;
    d.CortesiaMinutos = 10;
    d.Valor15min = R("3");
    d.Valor15minAdicional = R("2");
    d.ValorHora = R("8");
    d.ValorHoraAdicional = R("5");
    d.HorasDiaria = 24;
    d.ValorDiaria = R("60");
    // The overnight window runs from 20:00 to 06:00, across midnight, while the two shifts meet at
    // 12:00 with no gap between them.
    d.PernoiteEntrada = tarifa::CodificarHora(20, 0);
    d.PernoiteSaida = tarifa::CodificarHora(6, 0);
    d.ValorPernoite = R("25");
    d.TurnoManhaEntrada = tarifa::CodificarHora(6, 0);
    d.TurnoManhaSaida = tarifa::CodificarHora(12, 0);
    d.TurnoManhaValor = R("20");
    d.TurnoTardeEntrada = tarifa::CodificarHora(12, 0);
    d.TurnoTardeSaida = tarifa::CodificarHora(18, 0);
    d.TurnoTardeValor = R("20");
    return d;
}

enum class Plano { Nenhum, Semana, Alternados, Creditos };

// Nenhum leaves the table as it is, with IdMensalista at its default; the other three set
// subscriber 1 and a rule text of their own kind.
TTarifacaoDados Dados(Plano plano)
{
    TTarifacaoDados d = Tabela();
    switch (plano) {
    case Plano::Nenhum:
        break;
    case Plano::Semana:
        d.IdMensalista = 1;
        // Days 1 to 4 have one window, 07:00 to 19:00; day 5 has two, with a break from 12:00 to
        // 13:30.
        d.RegraPlano = R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[)"
                       R"({"D":"1","E":"07:00","S":"19:00"},{"D":"2","E":"07:00","S":"19:00"},)"
                       R"({"D":"3","E":"07:00","S":"19:00"},{"D":"4","E":"07:00","S":"19:00"},)"
                       R"({"D":"5","E":"07:00","S":"12:00"},{"D":"5","E":"13:30","S":"19:00"}]})";
        break;
    case Plano::Alternados:
        d.IdMensalista = 1;
        d.RegraPlano = R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"06:00","S":"22:00"}]})";
        // The last use is set two days before the fixed entry below, at 18:00 on 2026-01-03.
        d.UltimoUsoMensalista = *tarifa::LerDataHora("2026-01-03 18:00:00");
        break;
    case Plano::Creditos:
        d.IdMensalista = 1;
        d.RegraPlano = R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"08:00","S":"18:00"}],"MINUTOS":6000})";
        d.MinutosUsoMes = 1200;
        break;
    }
    return d;
}

// Every case enters at this moment, so only the stay's length and the plan vary; 07:40 falls
// inside the weekday and alternate windows' hours but before the credits window opens at 08:00.
const TDataHora kEntrada = *tarifa::LerDataHora("2026-01-05 07:40:00");

// Builds the data and the exit once, outside the timed loop, so only the pricing itself is
// measured; each pass starts from a fresh result.
template <typename Calculo>
void Precificar(benchmark::State& state, Plano plano, std::int64_t minutos, Calculo calcular)
{
    const TTarifacaoDados dados = Dados(plano);
    // For example 1440 minutes gives an exit at 07:40 on 2026-01-06, and 180 gives 10:40 the same
    // day.
    const TDataHora saida = kEntrada + minutos * tarifa::kMsPorMinuto;
    for (auto _ : state) {
        TTarifacaoResultado resultado;
        calcular(resultado, dados, saida, kEntrada);
        benchmark::DoNotOptimize(resultado);
    }
    state.SetLabel(std::to_string(minutos) + " minutes");
}

void Registrar()
{
    // Reading the rule text alone: the part of a subscriber's price that does not depend on the stay.
    for (const auto& [nome, plano] : {std::pair{"weekdays", Plano::Semana}, std::pair{"alternate", Plano::Alternados},
                                      std::pair{"credits", Plano::Creditos}}) {
        // The rule text is taken once and copied into the lambda, which outlives this loop.
        const std::string regra = Dados(plano).RegraPlano;
        benchmark::RegisterBenchmark((std::string("RuleRead/") + nome).c_str(), [regra](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(TRegraPlano::Ler(regra));
        })->Unit(benchmark::kMicrosecond);
    }
    // Four stays by four plans make 16 pairs, each registered as Engine and as Literal: 32 cases
    // beside the three RuleRead ones.
    const struct { const char* nome; std::int64_t minutos; } estadias[] = {
        {"3h", 180}, {"24h", 1440}, {"30d", 30 * 1440}, {"365d", 365 * 1440}};
    const struct { const char* nome; Plano plano; } planos[] = {
        {"none", Plano::Nenhum}, {"weekdays", Plano::Semana}, {"alternate", Plano::Alternados}, {"credits", Plano::Creditos}};
    for (const auto& estadia : estadias) {
        for (const auto& plano : planos) {
            const std::string sufixo = std::string(estadia.nome) + "/" + plano.nome;
            const Plano p = plano.plano;
            const std::int64_t minutos = estadia.minutos;
            benchmark::RegisterBenchmark(("Engine/" + sufixo).c_str(), [p, minutos](benchmark::State& state) {
                // The engine is built before Precificar's loop starts, so its construction is not
                // timed.
                const TTarifacao tarifacao;
                Precificar(state, p, minutos, [&](TTarifacaoResultado& r, const TTarifacaoDados& d, TDataHora s, TDataHora e) {
                    tarifacao.Calcular(r, d, s, e, 0);
                });
            })->Unit(benchmark::kMicrosecond);
            auto* literal = benchmark::RegisterBenchmark(("Literal/" + sufixo).c_str(), [p, minutos](benchmark::State& state) {
                Precificar(state, p, minutos, [](TTarifacaoResultado& r, const TTarifacaoDados& d, TDataHora s, TDataHora e) {
                    literal::Calcular(r, d, s, e, 0);
                });
            });
            // The 30-day and 365-day stays are the ones above 1440 minutes, and they report in
            // milliseconds.
            literal->Unit(minutos > 1440 ? benchmark::kMillisecond : benchmark::kMicrosecond);
            // Under a plan those long stays get a fixed count, one pass for 365 days and three for
            // 30, instead of the library choosing how many to run.
            if (minutos > 1440 && p != Plano::Nenhum)
                literal->Iterations(minutos > 30 * 1440 ? 1 : 3);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Registration comes before the flags are read and the benchmarks run, so the filter can match
    // these names.
    Registrar();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
