// Worked examples and edge cases of the tariff calculation and the plan coverage test. Every case
// is also priced by the literal implementation, which must agree field by field.

#include "common/minutos_do_dia.h"
#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/intervalo.h"
#include "desk/tariff/regra_plano.h"
#include "desk/tariff/tarifacao.h"
#include "tests/desk/tariff/descricao.h"
#include "tests/desk/tariff/tarifacao_literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

// Parses a decimal text into Moeda, whose unit is a ten-thousandth ("12.50" gives 125000, as the
// money test shows). The optional is dereferenced without a check, so only texts LerMoeda accepts
// may be passed.
Moeda R(const char* texto) { return *tarifa::LerMoeda(texto); }

// Parses a date-time for a test case. A bad text records a non-fatal failure naming the text, and
// the case goes on with 0.
TDataHora Dh(const char* texto)
{
    const auto valor = tarifa::LerDataHora(texto);
    EXPECT_TRUE(valor) << texto;
    // 0 formats as the epoch (see the money test), so a mistyped date shows up as a stay starting
    // at the epoch rather than a crash.
    return valor.value_or(0);
}

// Encodes an hour and minute as a THora, the same time-of-day value that DentroDaJanela and
// HoraDoDia work with.
THora H(int hora, int minuto) { return tarifa::CodificarHora(hora, minuto); }

// Outcome of one pricing: the result as left by the engine, and the message of a TErroTarifacao if
// one was thrown (empty otherwise).
struct TPreco {
    TTarifacaoResultado resultado;
    std::optional<std::string> erro;
};

// Prices a stay with the engine and with the literal implementation and checks they agree.
TPreco Precificar(const TTarifacaoDados& dados, const char* entrada, const char* saida, TDataHora inicioCobertura = 0,
                  TTarifacaoResultado inicial = {})
{
    // Both runs start from a copy of `inicial`, so fields set before the call (an open balance, a
    // plate) act as input and must be carried or kept the same way by both.
    TPreco motor{inicial, std::nullopt};
    try {
        // Note the argument order: exit comes before entry, then the coverage start (0 when the
        // caller gave none).
        TTarifacao().Calcular(motor.resultado, dados, Dh(saida), Dh(entrada), inicioCobertura);
    } catch (const TErroTarifacao& e) {
        motor.erro = e.what();
    }
    TPreco referencia{inicial, std::nullopt};
    try {
        // The reference gets exactly the same inputs, so any difference in the checks below comes
        // from the calculation alone.
        literal::Calcular(referencia.resultado, dados, Dh(saida), Dh(entrada), inicioCobertura);
    } catch (const TErroTarifacao& e) {
        referencia.erro = e.what();
    }
    // Both must throw the same message or neither may throw.
    EXPECT_EQ(motor.erro, referencia.erro);
    // Results are compared even after an error, so the partial state a failed calculation leaves
    // behind must also match field by field.
    EXPECT_EQ(motor.resultado, referencia.resultado) << "engine:  " << descricao::Resultado(motor.resultado)
                                                     << "\nliteral: " << descricao::Resultado(referencia.resultado);
    // Only the engine's side is returned; the literal side has already been checked against it.
    return motor;
}

// Hour table: 5 minutes of tolerance, 10 for the first hour, 5 for each further hour, and a daily
// rate of 40 per 24 hours.
TTarifacaoDados TabelaHoraDiaria()
{
    TTarifacaoDados d;
    d.Tolerancia = 5;
    d.ValorHora = R("10");
    d.ValorHoraAdicional = R("5");
    d.ValorDiaria = R("40");
    d.HorasDiaria = 24;
    return d;
}

// Quarter-hour table with no daily rate: 3 for the first quarter and 2 for each further one, 8 for
// the first hour and 6 for each further one. The engine picks the cheaper mix.
TTarifacaoDados TabelaQuartos()
{
    TTarifacaoDados d;
    d.Valor15min = R("3");
    d.Valor15minAdicional = R("2");
    d.ValorHora = R("8");
    d.ValorHoraAdicional = R("6");
    return d;
}

// Overnight table: the night from 20:00 to 06:00 costs 15, hours outside it cost 5 then 3, and a
// daily rate of 40 per 24 hours competes with the total.
TTarifacaoDados TabelaPernoite()
{
    TTarifacaoDados d;
    d.ValorHora = R("5");
    d.ValorHoraAdicional = R("3");
    d.ValorPernoite = R("15");
    d.PernoiteEntrada = H(20, 0);
    d.PernoiteSaida = H(6, 0);
    d.ValorDiaria = R("40");
    d.HorasDiaria = 24;
    return d;
}

// Both window bounds are -1 and HorasPernoite is 12. OvernightBlocksAndTheirRemainder shows this
// gives overnights sold as 12-hour blocks at 20 each, with hours at 5 then 3 for the rest.
TTarifacaoDados TabelaBlocos()
{
    TTarifacaoDados d;
    d.ValorHora = R("5");
    d.ValorHoraAdicional = R("3");
    d.ValorPernoite = R("20");
    d.PernoiteEntrada = -1;
    d.PernoiteSaida = -1;
    d.HorasPernoite = 12;
    return d;
}

// 2026-01-05 is a Monday.
constexpr const char* kDia = "2026-01-05 ";

// Returns a temporary string. Its c_str() stays valid only to the end of the full expression,
// which covers the Precificar calls that use it.
std::string Em(const char* hora) { return std::string(kDia) + hora; }

TEST(TarifacaoAuxiliares, FormatsMinutesWindowsAndTimesOfDay)
{
    // Hours are not wrapped at 24: 1500 minutes is "25:00" and 6007 minutes is "100:07".
    EXPECT_EQ(TTarifacao::FormatarMinutos(125), "02:05");
    EXPECT_EQ(TTarifacao::FormatarMinutos(1500), "25:00");
    EXPECT_EQ(TTarifacao::FormatarMinutos(0), "00:00");
    EXPECT_EQ(TTarifacao::FormatarMinutos(100 * 60 + 7), "100:07");

    // t is the time tested, and a to b is the window.
    struct Caso { THora t, a, b; bool dentro; };
    // Windows are half-open, [a, b): the start is inside and the end is not. When a is later than
    // b the window wraps past midnight. When a equals b the window is empty, even for t equal to
    // both.
    const Caso casos[] = {
        {H(8, 0), H(8, 0), H(9, 0), true},   {H(9, 0), H(8, 0), H(9, 0), false},
        {H(7, 59), H(8, 0), H(9, 0), false}, {H(23, 0), H(20, 0), H(6, 0), true},
        {H(5, 59), H(20, 0), H(6, 0), true}, {H(6, 0), H(20, 0), H(6, 0), false},
        {H(12, 0), H(20, 0), H(6, 0), false}, {H(0, 0), H(0, 0), H(0, 0), false},
        {H(12, 0), H(12, 0), H(12, 0), false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TTarifacao::DentroDaJanela(c.t, c.a, c.b), c.dentro)
            << tarifa::FormatarHora(c.t) << " in " << tarifa::FormatarHora(c.a) << "-" << tarifa::FormatarHora(c.b);

    // HoraDoDia keeps seconds, and for an instant before the epoch it still returns the time of
    // that day, not a negative value.
    EXPECT_EQ(TTarifacao::HoraDoDia(Dh("2026-01-05 13:45:30")), tarifa::CodificarHora(13, 45, 30));
    EXPECT_EQ(TTarifacao::HoraDoDia(Dh("1899-12-29 23:00:00")), H(23, 0)); // before the epoch
    EXPECT_EQ(tarifa::HoraDaColuna("20:00"), H(20, 0));
    EXPECT_EQ(tarifa::HoraDaColuna("00:00"), 0);
    // Column times accept single-digit minutes ("6:5"), unlike the plan slots below. They reject
    // 24:00, an empty text and a text with no colon.
    EXPECT_EQ(tarifa::HoraDaColuna("6:5"), H(6, 5));
    EXPECT_EQ(tarifa::HoraDaColuna("24:00"), std::nullopt);
    EXPECT_EQ(tarifa::HoraDaColuna(""), std::nullopt);
    EXPECT_EQ(tarifa::HoraDaColuna("2000"), std::nullopt);
    // Sunday is 0 and Monday is 1, checked on kDia's Monday and the second before it.
    EXPECT_EQ(tarifa::DiaDaSemana(Dh("2026-01-05 10:00:00")), 1);
    EXPECT_EQ(tarifa::DiaDaSemana(Dh("2026-01-04 23:59:59")), 0);
}

// The engine's lists of runs keep a few runs in place and move to the heap beyond them: each
// operation must act like std::vector's on both sides of that border.
TEST(TarifacaoAuxiliares, RunListsActLikeVectorsAcrossTheirInlineCapacity)
{
    // Each size from 0 to 20 builds the same runs in a TIntervalos and a std::vector. Run i is
    // i*10 to i*10+5, so the runs are distinct and ordered, and any misplaced element fails the
    // comparison.
    for (std::size_t n = 0; n <= 20; ++n) {
        TIntervalos lista;
        std::vector<TIntervalo> referencia;
        for (std::size_t i = 0; i < n; ++i) {
            const TIntervalo intervalo{std::int64_t(i) * 10, std::int64_t(i) * 10 + 5};
            lista.push_back(intervalo);
            referencia.push_back(intervalo);
        }
        // Checks size, empty and every element, so a list that reports the right size over stale
        // storage still fails.
        const auto igual = [&](const TIntervalos& l, const std::vector<TIntervalo>& r) {
            return l.size() == r.size() && l.empty() == r.empty() && std::equal(l.begin(), l.end(), r.begin(), r.end());
        };
        ASSERT_TRUE(igual(lista, referencia)) << n;
        if (n > 0) {
            EXPECT_EQ(lista.back(), referencia.back()) << n;
            EXPECT_EQ(lista[n / 2], referencia[n / 2]) << n;
        }

        // The copy must own its storage: pushing onto it must leave the source unchanged.
        TIntervalos copia = lista;
        EXPECT_TRUE(igual(copia, referencia)) << n;
        copia.push_back({1000, 1001});
        EXPECT_TRUE(igual(lista, referencia)) << n; // the copy is its own

        // The test requires the moved-from list to be empty afterwards, whichever storage it used,
        // and still able to take new runs.
        TIntervalos movida = std::move(copia);
        EXPECT_TRUE(copia.empty()) << n;
        copia.push_back({7, 8}); // a list moved from is empty and usable
        EXPECT_EQ(copia.size(), 1u) << n;
        // After the swap the one-run list and the (n + 1)-run list trade places. For larger n this
        // exchanges inline and heap storage.
        movida.swap(copia);
        EXPECT_EQ(movida.size(), 1u) << n;
        EXPECT_EQ(copia.size(), n + 1) << n;

        // Erases a prefix of k runs for k = 0, 3, 6 and so on up to n. k = 0 erases nothing.
        // Pushing afterwards checks that the shortened list still appends at its new end.
        for (std::size_t k = 0; k <= n; k += 3) {
            TIntervalos cortada = lista;
            std::vector<TIntervalo> esperada = referencia;
            cortada.erase(cortada.begin(), cortada.begin() + static_cast<std::ptrdiff_t>(k));
            esperada.erase(esperada.begin(), esperada.begin() + static_cast<std::ptrdiff_t>(k));
            EXPECT_TRUE(igual(cortada, esperada)) << n << " less " << k;
            cortada.push_back({999, 1000});
            esperada.push_back({999, 1000});
            EXPECT_TRUE(igual(cortada, esperada)) << n << " less " << k;
        }

        TIntervalos reservada = lista;
        // Reserving past the current size must keep the contents. Clearing after a reserve must
        // still leave a list that accepts new runs.
        reservada.reserve(n + 30);
        EXPECT_TRUE(igual(reservada, referencia)) << n;
        reservada.clear();
        EXPECT_TRUE(reservada.empty()) << n;
        reservada.push_back({1, 2});
        EXPECT_EQ(reservada.size(), 1u) << n;
    }
}

// The slots of plan rules. The literal coverage test reads them with the same function, so only
// this table guards it.
TEST(TarifacaoAuxiliares, PlanSlotsAreHoursColonMinutes)
{
    // Slots must be H:MM or HH:MM with exactly two minute digits and no signs or spaces. The value
    // is hour * 60 + minutes: "8:30" gives 510 and "23:59" gives 1439. "8:5" is rejected here
    // although HoraDaColuna accepts "6:5".
    const std::pair<const char*, std::optional<int>> casos[] = {
        {"00:00", 0},  {"0:00", 0},           {"8:30", 510},          {"08:30", 510},         {"23:59", 1439},
        {"23:30", 1410}, {"24:00", std::nullopt}, {"12:60", std::nullopt}, {"8:5", std::nullopt}, {"008:00", std::nullopt},
        {"08:000", std::nullopt}, {"0800", std::nullopt}, {"8h00", std::nullopt}, {" 8:00", std::nullopt},
        {"08:00 ", std::nullopt}, {":000", std::nullopt}, {"1::00", std::nullopt}, {"1:2:", std::nullopt},
        {"-1:00", std::nullopt}, {"+8:00", std::nullopt}, {"", std::nullopt}, {"08:3a", std::nullopt},
    };
    for (const auto& [texto, minutos] : casos)
        EXPECT_EQ(ValoresDigitados::minutosDoDia(texto), minutos) << '"' << texto << '"';
}

TEST(TarifacaoAuxiliares, MoneyIsExactAndRoundsHalfToEven)
{
    // AplicarPercentual takes an amount and a percentage: 20 at 10 % is 2. Results are rounded to
    // the ten-thousandth with ties going to the even digit.
    EXPECT_EQ(TTarifacao::AplicarPercentual(R("20"), R("10")), R("2"));
    EXPECT_EQ(TTarifacao::AplicarPercentual(R("0.0001"), R("50")), 0);        // 0.00005 -> 0.0000
    EXPECT_EQ(TTarifacao::AplicarPercentual(R("0.0003"), R("50")), R("0.0002")); // 0.00015 -> 0.0002
    EXPECT_EQ(TTarifacao::AplicarPercentual(R("-0.0003"), R("50")), R("-0.0002"));
    // 33.3333 at 33.3333 % is 11.11108889, which rounds to 11.1111.
    EXPECT_EQ(TTarifacao::AplicarPercentual(R("33.3333"), R("33.3333")), R("11.1111"));
    EXPECT_EQ(tarifa::FormatarMoeda(R("20")), "20.0000");
    EXPECT_EQ(tarifa::FormatarMoeda(R("-0.5")), "-0.5000");
    // LerMoeda accepts an exponent ("1e2" is 100). It rejects a fifth decimal place, a decimal
    // comma, an empty text and values too large for Moeda.
    EXPECT_EQ(tarifa::LerMoeda("12.50"), 125000);
    EXPECT_EQ(tarifa::LerMoeda("1e2"), 1000000);
    EXPECT_EQ(tarifa::LerMoeda("1.23456"), std::nullopt);
    EXPECT_EQ(tarifa::LerMoeda("12,50"), std::nullopt);
    EXPECT_EQ(tarifa::LerMoeda(""), std::nullopt);
    EXPECT_EQ(tarifa::LerMoeda("99999999999999999999"), std::nullopt);
    // Dates are checked against the calendar: day 30 of February fails, while a leap-year 29
    // February parses and formats back unchanged.
    EXPECT_EQ(tarifa::LerDataHora("2026-02-30 10:00:00"), std::nullopt);
    EXPECT_TRUE(tarifa::LerDataHora("2024-02-29 23:59:59"));
    EXPECT_EQ(tarifa::FormatarDataHora(Dh("2024-02-29 23:59:59")), "2024-02-29 23:59:59");
    EXPECT_EQ(tarifa::FormatarDataHora(0), "1899-12-30 00:00:00");
}

TEST(TarifacaoRegistros, ClearedInputKeepsPaymentRuleOn)
{
    // A default-constructed TTarifacaoDados needs a payment for the subscriber discount, has no
    // overnight window start and has all prices at 0.
    const TTarifacaoDados dados;
    EXPECT_TRUE(dados.MensalistaAposPagamento);
    EXPECT_EQ(dados.PernoiteEntrada, 0);
    EXPECT_EQ(dados.ValorHora, 0);
}

TEST(TarifacaoExemplos, HourTableWithToleranceAndDailyCap)
{
    // A stay of 2:40 becomes three hours: 10 for the first and 5 for each of the other two, giving
    // 20. This is well under the daily 40, so Diarias stays 0.
    const TPreco p = Precificar(TabelaHoraDiaria(), Em("08:00:00").c_str(), Em("10:40:00").c_str());
    ASSERT_FALSE(p.erro);
    EXPECT_EQ(p.resultado.Horas, 3);
    EXPECT_EQ(p.resultado.ValorTarifa, R("20"));
    EXPECT_EQ(p.resultado.ValorTotal, R("20"));
    EXPECT_EQ(p.resultado.Permanencia, "02:40");
    EXPECT_EQ(p.resultado.Diarias, 0);
    EXPECT_EQ(p.resultado.Entrada, Dh("2026-01-05 08:00:00"));

    // A stay of 2:05 is only 5 minutes past two hours, within the tolerance, so just two hours are
    // charged: 10 + 5 = 15.
    const TPreco curta = Precificar(TabelaHoraDiaria(), Em("08:00:00").c_str(), Em("10:05:00").c_str());
    EXPECT_EQ(curta.resultado.ValorTotal, R("15"));
    EXPECT_EQ(curta.resultado.Horas, 2);
}

TEST(TarifacaoExemplos, QuarterHourTable)
{
    struct Caso { const char* saida; const char* total; int fracoes15, horas; };
    const Caso casos[] = {
        {"10:25:00", "5", 2, 0},  // first quarter plus a further quarter, cheaper than the hour
        {"10:50:00", "8", 0, 1},  // the first hour
        {"11:15:00", "10", 1, 1}, // first hour and a further quarter
        {"11:40:00", "14", 0, 2}, // 40 minutes left: the tie between three quarters and an hour goes to the hour
    };
    for (const Caso& c : casos) {
        // Every case enters at 10:00, so the exit time is the length of the stay.
        const TPreco p = Precificar(TabelaQuartos(), Em("10:00:00").c_str(), Em(c.saida).c_str());
        EXPECT_EQ(p.resultado.ValorTotal, R(c.total)) << c.saida;
        EXPECT_EQ(p.resultado.Fracoes15, c.fracoes15) << c.saida;
        EXPECT_EQ(p.resultado.Horas, c.horas) << c.saida;
    }
}

TEST(TarifacaoExemplos, OvernightWindowKeptAgainstDailyRate)
{
    // 14 hours from 18:00 to 08:00: the night costs 15, and the two hours before 20:00 and the two
    // after 06:00 cost 5 + 3 + 3 + 3 = 14. The total of 29 is under the daily 40, so no daily rate
    // is used.
    const TPreco p = Precificar(TabelaPernoite(), "2026-01-05 18:00:00", "2026-01-06 08:00:00");
    ASSERT_FALSE(p.erro);
    EXPECT_EQ(p.resultado.ValorTotal, R("29"));
    EXPECT_EQ(p.resultado.Pernoites, 1);
    EXPECT_EQ(p.resultado.Horas, 4);
    EXPECT_EQ(p.resultado.Diarias, 0);
}

TEST(TarifacaoExemplos, DailyRatesAndTheCapOfTheRest)
{
    TTarifacaoDados d;
    d.ValorHora = R("5");
    d.ValorHoraAdicional = R("3");
    d.ValorDiaria = R("40");
    d.HorasDiaria = 24;
    // 30 hours: one daily rate of 40 plus six hours at 5 + 5 × 3 = 20, for 60.
    const TPreco trinta = Precificar(d, "2026-01-05 08:00:00", "2026-01-06 14:00:00");
    EXPECT_EQ(trinta.resultado.ValorTotal, R("60"));
    EXPECT_EQ(trinta.resultado.Diarias, 1);
    EXPECT_EQ(trinta.resultado.Horas, 6);
    // 40 hours: the 16 hours after the first day would cost 5 + 15 × 3 = 50, more than another
    // daily rate, so two daily rates of 40 replace them.
    const TPreco quarenta = Precificar(d, "2026-01-05 08:00:00", "2026-01-07 00:00:00");
    EXPECT_EQ(quarenta.resultado.ValorTotal, R("80"));
    EXPECT_EQ(quarenta.resultado.Diarias, 2);
    EXPECT_EQ(quarenta.resultado.Horas, 0);
}

TEST(TarifacaoBordas, LengthOfStay)
{
    TTarifacaoDados d = TabelaHoraDiaria();
    // 40 seconds inside one minute counts as a minute of stay and is charged as the first hour.
    const TPreco segundos = Precificar(d, Em("08:00:10").c_str(), Em("08:00:50").c_str());
    EXPECT_EQ(segundos.resultado.Permanencia, "00:01");
    EXPECT_EQ(segundos.resultado.ValorTotal, R("10"));
    // 20 seconds across a minute mark also gives one minute, not two.
    const TPreco virada = Precificar(d, Em("08:00:50").c_str(), Em("08:01:10").c_str());
    EXPECT_EQ(virada.resultado.Permanencia, "00:01");
    // An exit before the entry gives a zero stay and a zero total. The exit is still recorded as
    // given.
    const TPreco invertida = Precificar(d, Em("09:00:00").c_str(), Em("08:00:00").c_str());
    EXPECT_EQ(invertida.resultado.Permanencia, "00:00");
    EXPECT_EQ(invertida.resultado.ValorTotal, 0);
    EXPECT_EQ(invertida.resultado.Saida, Dh("2026-01-05 08:00:00"));
}

TEST(TarifacaoBordas, CourtesyBeforeAndInsideTheClassicTable)
{
    TTarifacaoDados d = TabelaHoraDiaria();
    d.CortesiaMinutos = 10;
    // Nine minutes under a 10-minute courtesy are free, and all nine are reported as not billed.
    const TPreco nove = Precificar(d, Em("08:00:00").c_str(), Em("08:09:00").c_str());
    EXPECT_EQ(nove.resultado.ValorTotal, 0);
    EXPECT_EQ(nove.resultado.MinutosNaoFaturados, 9);
    // At exactly the courtesy length the total is still 0, but only 1 minute is reported as not
    // billed.
    const TPreco dez = Precificar(d, Em("08:00:00").c_str(), Em("08:10:00").c_str());
    EXPECT_EQ(dez.resultado.ValorTotal, 0);
    EXPECT_EQ(dez.resultado.MinutosNaoFaturados, 1);
}

TEST(TarifacaoBordas, ImperativeFirstMinutesAreAlwaysCharged)
{
    // The first 120 minutes cost 12 and are charged whatever else applies.
    TTarifacaoDados d = TabelaHoraDiaria();
    d.PrimeiraHoraMinutos = 120;
    d.PrimeiraHoraValor = R("12");
    d.PrimeiraHoraImperativo = true;
    d.CortesiaMinutos = 30;
    // 20 minutes within a 30-minute courtesy still pay the 12.
    const TPreco cortesia = Precificar(d, Em("08:00:00").c_str(), Em("08:20:00").c_str());
    EXPECT_EQ(cortesia.resultado.ValorTotal, R("12"));
    EXPECT_EQ(cortesia.resultado.PrimeirasHoras, 1);

    d.CortesiaMinutos = 0;
    d.ConvenioValor = R("4");
    d.ConvenioMinutos = 300;
    d.ConvenioPrePago = true;
    // A prepaid agreement covering 300 minutes still leaves the 12 charged, while the agreement
    // amount of 4 is reported separately.
    const TPreco convenio = Precificar(d, Em("08:00:00").c_str(), Em("12:00:00").c_str());
    EXPECT_EQ(convenio.resultado.ValorTotal, R("12"));
    EXPECT_EQ(convenio.resultado.ValorConvenio, R("4"));

    d.ConvenioValor = 0;
    d.ConvenioMinutos = 0;
    d.RegraPlano = R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"00:00","S":"23:59"}]})";
    // A plan covering all of Monday covers the 600 minutes of the stay, and the 12 is still
    // charged.
    const TPreco plano = Precificar(d, Em("08:00:00").c_str(), Em("18:00:00").c_str());
    EXPECT_EQ(plano.resultado.MinutosMensalista, 600);
    EXPECT_EQ(plano.resultado.ValorTotal, R("12"));

    // The first minutes do not stand for the first hour: the hour after them is a first hour.
    d.RegraPlano.clear();
    // Three hours: 12 for the first 120 minutes, then the remaining hour is priced as a first hour
    // at 10, giving 22 and one hour.
    const TPreco longa = Precificar(d, Em("08:00:00").c_str(), Em("11:00:00").c_str());
    EXPECT_EQ(longa.resultado.ValorTotal, R("22"));
    EXPECT_EQ(longa.resultado.Horas, 1);
}

TEST(TarifacaoBordas, TimeAgreementContinuesAtFurtherUnitPrices)
{
    TTarifacaoDados d;
    d.ValorHora = R("10");
    d.ValorHoraAdicional = R("4");
    d.ConvenioValor = R("7");
    d.ConvenioMinutos = 60;
    d.ConvenioClientePaga = true;
    // The agreement covers the first 60 minutes for 7. The remaining 90 minutes are two further
    // hours at 4 each, so the client pays 7 + 8 = 15.
    const TPreco p = Precificar(d, Em("08:00:00").c_str(), Em("10:30:00").c_str());
    EXPECT_EQ(p.resultado.MinutosConvenio, 60);
    EXPECT_EQ(p.resultado.ValorConvenio, R("7"));
    EXPECT_EQ(p.resultado.Horas, 2);
    EXPECT_EQ(p.resultado.ValorTotal, R("15"));

    d.ConvenioPrePago = true; // paid at entry: not added again
    // Prepaid, only the 8 for the further hours remains.
    EXPECT_EQ(Precificar(d, Em("08:00:00").c_str(), Em("10:30:00").c_str()).resultado.ValorTotal, R("8"));
}

TEST(TarifacaoBordas, PercentageThenFixedDiscountThenVoucher)
{
    TTarifacaoDados d = TabelaHoraDiaria();
    d.ConvenioDescontoPercentual = R("10");
    d.ConvenioDescontoValor = R("2");
    TTarifacaoResultado inicial;
    inicial.ValorTotal = R("5"); // open balance of a service order
    inicial.Placa = "ABC1234";
    // One hour costs 10, and the open balance of 5 brings it to 15. The 10 % is taken from that 15
    // and the 2 is subtracted after it.
    const TPreco p = Precificar(d, Em("08:00:00").c_str(), Em("09:00:00").c_str(), 0, inicial);
    EXPECT_EQ(p.resultado.DescontoPercentual, R("10"));
    EXPECT_EQ(p.resultado.DescontoValor, R("2"));
    // With only a fixed discount, ValorConvenio reports the 2.
    EXPECT_EQ(p.resultado.ValorConvenio, R("2"));
    EXPECT_EQ(p.resultado.ValorTotal, R("11.5")); // 15 - 1.50 - 2
    EXPECT_EQ(p.resultado.Placa, "ABC1234");

    d.ConvenioDescontoPercentual = 0;
    d.ConvenioDescontoValor = R("50");
    // A fixed discount larger than the amount stops at zero instead of going negative.
    EXPECT_EQ(Precificar(d, Em("08:00:00").c_str(), Em("09:00:00").c_str()).resultado.ValorTotal, 0);

    d.ConvenioDescontoValor = 0;
    d.VoucherCodigo = "V1";
    d.VoucherSaldo = R("4");
    // A voucher of 4 against a tariff of 10 is used in full and leaves 6.
    const TPreco parcial = Precificar(d, Em("08:00:00").c_str(), Em("09:00:00").c_str());
    EXPECT_EQ(parcial.resultado.ValorVoucher, R("4"));
    EXPECT_EQ(parcial.resultado.ValorTotal, R("6"));
    EXPECT_EQ(parcial.resultado.VoucherCodigo, "V1");
    d.VoucherSaldo = R("25");
    // A voucher of 25 is used only up to the 10 owed, and the total reaches zero.
    const TPreco total = Precificar(d, Em("08:00:00").c_str(), Em("09:00:00").c_str());
    EXPECT_EQ(total.resultado.ValorVoucher, R("10"));
    EXPECT_EQ(total.resultado.ValorTotal, 0);
}

TEST(TarifacaoBordas, OvernightWindowAcrossMidnightAndEmptyShiftWindows)
{
    TTarifacaoDados d = TabelaPernoite();
    d.ValorDiaria = 0;
    d.TurnoManhaValor = R("1");
    d.TurnoTardeValor = R("1"); // windows left at 00:00-00:00: never apply
    // The shift prices are set, but their windows are empty, as DentroDaJanela shows for equal
    // bounds, so only the night and two hours are charged.
    const TPreco p = Precificar(d, "2026-01-05 19:00:00", "2026-01-06 07:00:00");
    EXPECT_EQ(p.resultado.Pernoites, 1);
    EXPECT_EQ(p.resultado.TurnosManha, 0);
    EXPECT_EQ(p.resultado.TurnosTarde, 0);
    EXPECT_EQ(p.resultado.ValorTotal, R("23")); // 15 + the two hours 19:00 and 06:00 at 5 + 3

    // Leaving at 06:00 sharp: the night ends before 06:00, no minute is left to charge.
    const TPreco sete = Precificar(d, "2026-01-05 20:00:00", "2026-01-06 06:00:00");
    EXPECT_EQ(sete.resultado.ValorTotal, R("15"));
    EXPECT_EQ(sete.resultado.Horas, 0);

    // Three nights are three overnights.
    const TPreco tres = Precificar(d, "2026-01-05 19:00:00", "2026-01-08 07:00:00");
    EXPECT_EQ(tres.resultado.Pernoites, 3);
}

TEST(TarifacaoBordas, OvernightBlocksAndTheirRemainder)
{
    struct Caso { const char* saida; int pernoites, horas; const char* total; };
    const Caso casos[] = {
        {"2026-01-06 09:00:00", 2, 1, "45"}, // two blocks; 60 minutes cost 5, cheaper than a block
        {"2026-01-06 07:00:00", 2, 0, "40"}, // 660 minutes would cost 35: one more block
        {"2026-01-06 02:00:00", 1, 6, "40"}, // 360 minutes cost exactly 20: the block is not taken
    };
    // Each stay starts at 08:00. Whole 12-hour blocks are taken first, and the remainder is priced
    // in hours unless that costs more than one more block. Ties keep the hours.
    for (const Caso& c : casos) {
        const TPreco p = Precificar(TabelaBlocos(), "2026-01-05 08:00:00", c.saida);
        EXPECT_EQ(p.resultado.Pernoites, c.pernoites) << c.saida;
        EXPECT_EQ(p.resultado.Horas, c.horas) << c.saida;
        EXPECT_EQ(p.resultado.ValorTotal, R(c.total)) << c.saida;
    }
}

TEST(TarifacaoBordas, DailyRateReplacesBlocksOnlyWhenStrictlyCheaper)
{
    TTarifacaoDados d = TabelaPernoite();
    d.ValorDiaria = R("29");
    // The daily 29 ties with 15 for the night plus 14 for the hours, and the tie keeps the
    // overnight.
    const TPreco empate = Precificar(d, "2026-01-05 18:00:00", "2026-01-06 08:00:00");
    EXPECT_EQ(empate.resultado.Pernoites, 1);
    EXPECT_EQ(empate.resultado.Diarias, 0);
    EXPECT_EQ(empate.resultado.ValorTotal, R("29"));
    d.ValorDiaria = R("28.99");
    // At 28.99 the daily rate is strictly cheaper and replaces the overnight.
    const TPreco diaria = Precificar(d, "2026-01-05 18:00:00", "2026-01-06 08:00:00");
    EXPECT_EQ(diaria.resultado.Pernoites, 0);
    EXPECT_EQ(diaria.resultado.Diarias, 1);
    EXPECT_EQ(diaria.resultado.ValorTotal, R("28.99"));

    TTarifacaoDados turnos;
    turnos.ValorHora = R("5");
    turnos.ValorHoraAdicional = R("3");
    turnos.ValorDiaria = R("20");
    turnos.HorasDiaria = 24;
    turnos.TurnoManhaEntrada = H(6, 0);
    turnos.TurnoManhaSaida = H(12, 0);
    turnos.TurnoManhaValor = R("12");
    const TPreco manha = Precificar(turnos, Em("06:00:00").c_str(), Em("14:00:00").c_str());
    EXPECT_EQ(manha.resultado.TurnosManha, 1); // 12 + 8 is not above the daily 20
    EXPECT_EQ(manha.resultado.ValorTotal, R("20"));
    // Nine hours: 12 for the shift plus 5 + 3 + 3 = 11 for the hours is 23, above the daily 20, so
    // the daily rate wins.
    const TPreco dia = Precificar(turnos, Em("06:00:00").c_str(), Em("15:00:00").c_str());
    EXPECT_EQ(dia.resultado.TurnosManha, 0);
    EXPECT_EQ(dia.resultado.Diarias, 1);
    EXPECT_EQ(dia.resultado.ValorTotal, R("20"));
}

TEST(TarifacaoBordas, TableWithoutFurtherUnitsFailsAndKeepsWhatWasSet)
{
    TTarifacaoDados d;
    d.Tolerancia = 5;
    d.ValorHora = R("5");
    d.ValorDiaria = R("40");
    d.HorasDiaria = 24;
    // Without a further-hour price, 65 minutes still prices, since the 5 extra minutes fall within
    // the tolerance.
    EXPECT_FALSE(Precificar(d, Em("08:00:00").c_str(), Em("09:05:00").c_str()).erro);

    d.PrimeiraHoraMinutos = 30;
    d.PrimeiraHoraValor = R("2");
    d.PrimeiraHoraImperativo = true;
    d.RegraPlano = R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"08:00","S":"08:30"}]})";
    d.ConvenioDescontoPercentual = R("5");
    TTarifacaoResultado inicial;
    inicial.ValorTotal = R("7");
    // Four hours need further units that the table lacks, so the calculation throws "TOO MANY
    // LOOPS".
    const TPreco p = Precificar(d, Em("08:00:00").c_str(), Em("12:00:00").c_str(), 0, inicial);
    ASSERT_EQ(p.erro, std::optional<std::string>("TOO MANY LOOPS"));
    // After the throw the open balance is untouched. Entry, exit, the imperative first charge, the
    // percentage and the last plan minute are set, while covered minutes and the stay text are
    // not. Precificar requires the literal side to leave the same fields.
    EXPECT_EQ(p.resultado.ValorTotal, R("7"));
    EXPECT_EQ(p.resultado.Entrada, Dh("2026-01-05 08:00:00"));
    EXPECT_EQ(p.resultado.Saida, Dh("2026-01-05 12:00:00"));
    EXPECT_EQ(p.resultado.ValorTarifa, R("2"));
    EXPECT_EQ(p.resultado.PrimeirasHoras, 1);
    EXPECT_EQ(p.resultado.DescontoPercentual, R("5"));
    EXPECT_EQ(p.resultado.UltimoMinutoMensalista, Dh("2026-01-05 08:30:00"));
    EXPECT_EQ(p.resultado.MinutosMensalista, 0);
    EXPECT_EQ(p.resultado.Permanencia, "");
}

TEST(TarifacaoBordas, AmountsAndStaysBeyondRangeFailCleanly)
{
    // Far beyond any real table: the engine reports instead of wrapping around.
    TTarifacaoDados d;
    d.ValorHora = R("1");
    // A further hour at a thousandth of the largest Moeda, times the hours of a year, overflows
    // the total. The engine must report it rather than wrap. These calls run the engine alone,
    // without the literal comparison.
    d.ValorHoraAdicional = std::numeric_limits<Moeda>::max() / 1000;
    TTarifacaoResultado r;
    try {
        TTarifacao().Calcular(r, d, Dh("2027-01-05 08:00:00"), Dh("2026-01-05 08:00:00"));
        ADD_FAILURE() << "no error";
    } catch (const TErroTarifacao& e) {
        EXPECT_STREQ(e.what(), "AMOUNT OUT OF RANGE");
    }
    try {
        // An entry and exit at the outer ends of the calendar are rejected as a stay too long.
        TTarifacao().Calcular(r, TabelaHoraDiaria(), Dh("9999-12-31 23:59:00"), Dh("0001-01-01 00:00:00"));
        ADD_FAILURE() << "no error";
    } catch (const TErroTarifacao& e) {
        EXPECT_STREQ(e.what(), "STAY TOO LONG");
    }
    // A stay of 1,000 years without daily rates: every night is an overnight.
    TTarifacaoResultado longa;
    TTarifacaoDados noites = TabelaPernoite();
    noites.ValorDiaria = 0;
    // Without a daily rate, each night of the 1,000 years counts as one overnight.
    TTarifacao().Calcular(longa, noites, Dh("3026-01-05 08:00:00"), Dh("2026-01-05 08:00:00"));
    EXPECT_EQ(longa.Pernoites, 365242); // the nights of 1,000 years
}

TEST(TarifacaoBordas, SubscriberDiscountNeedsAPostingWhenConfigured)
{
    TTarifacaoDados d = TabelaHoraDiaria();
    d.IdMensalista = 3;
    d.MensalistaDescontoExcedente = 15;
    // With MensalistaAposPagamento left on and no UltimoVencimento set, the 15 % subscriber
    // discount is not given, and the hour costs its full 10.
    const TPreco semPagamento = Precificar(d, Em("08:00:00").c_str(), Em("09:00:00").c_str());
    EXPECT_EQ(semPagamento.resultado.DescontoMensalista, 0);
    EXPECT_EQ(semPagamento.resultado.ValorTotal, R("10"));
    d.UltimoVencimento = Dh("2026-01-01 00:00:00");
    // Once a due date is set, 15 % of 10 is taken off, leaving 8.5.
    const TPreco pago = Precificar(d, Em("08:00:00").c_str(), Em("09:00:00").c_str());
    EXPECT_EQ(pago.resultado.DescontoMensalista, 15);
    EXPECT_EQ(pago.resultado.ValorTotal, R("8.5"));
    d.UltimoVencimento = 0;
    d.MensalistaAposPagamento = false;
    d.ValorHora = R("0.0003"); // 0.0003 x 15 % = 0.000045: rounds to 0.0000
    // With the payment rule off, the discount applies without a posting. 15 % of 0.0003 is
    // 0.000045, which rounds to 0, so the total stays 0.0003.
    EXPECT_EQ(Precificar(d, Em("08:00:00").c_str(), Em("09:00:00").c_str()).resultado.ValorTotal, R("0.0003"));
}

TEST(TarifacaoPlano, CoverageAndCoverageStart)
{
    TTarifacaoDados d = TabelaHoraDiaria();
    d.IdMensalista = 1;
    d.RegraPlano = R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"08:00","S":"12:00"}],"MINUTOS":600})";
    d.MinutosUsoMes = 590;
    // 10 of the 600 monthly minutes remain, so coverage runs from 08:00 to 08:09. The other 110
    // minutes cost 10 + 5 = 15.
    const TPreco creditos = Precificar(d, Em("07:00:00").c_str(), Em("09:00:00").c_str());
    EXPECT_EQ(creditos.resultado.MinutosMensalista, 10);
    EXPECT_EQ(creditos.resultado.PermanenciaMensalista, "00:10");
    EXPECT_EQ(creditos.resultado.UltimoMinutoMensalista, Dh("2026-01-05 08:09:00"));
    EXPECT_EQ(creditos.resultado.ValorTotal, R("15")); // 110 minutes left

    d.MinutosUsoMes = 0;
    // Coverage starting at 09:00:30 begins at the next whole minute, 09:01.
    const TPreco inicio = Precificar(d, Em("08:00:00").c_str(), Em("10:00:00").c_str(), Dh("2026-01-05 09:00:30"));
    EXPECT_EQ(inicio.resultado.MinutosMensalista, 59); // 09:01 to 09:59
    EXPECT_EQ(inicio.resultado.UltimoMinutoMensalista, Dh("2026-01-05 09:59:00"));

    d.RegraPlano = "not json";
    // A rule that does not parse covers nothing, and the covered time is reported as "00:00".
    const TPreco invalida = Precificar(d, Em("08:00:00").c_str(), Em("10:00:00").c_str());
    EXPECT_EQ(invalida.resultado.MinutosMensalista, 0);
    EXPECT_EQ(invalida.resultado.PermanenciaMensalista, "00:00");
}

TEST(PlanoCobre, RuleKindsAndWindows)
{
    // Monday only, from 08:00 to 09:00. The end slot is whole: 09:00:59 is covered and 09:01:00 is
    // not.
    const std::string semanal = R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"08:00","S":"09:00"}]})";
    struct Caso { const char* momento; bool cobre; };
    const Caso casos[] = {
        {"2026-01-05 08:00:00", true},  {"2026-01-05 09:00:59", true}, {"2026-01-05 09:01:00", false},
        {"2026-01-05 07:59:59", false}, {"2026-01-06 08:30:00", false}, {"2026-01-12 08:30:00", true},
    };
    for (const Caso& c : casos) {
        // PlanoCobre's arguments are the rule, minutes used this month, minutes already covered in
        // this stay, the last use and the instant tested.
        EXPECT_EQ(PlanoCobre(semanal, 0, 0, 0, Dh(c.momento)), c.cobre) << c.momento;
        EXPECT_EQ(literal::PlanoCobre(semanal, 0, 0, 0, Dh(c.momento)), c.cobre) << c.momento;
    }

    const std::string alternados = R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}]})";
    const TDataHora ultimo = Dh("2026-01-05 10:00:00");
    // After a last use, the alternate-day rule covers again only from the same time on the next
    // day: 09:59:59 fails and 10:00:00 passes. Later on the same day nothing is covered.
    EXPECT_FALSE(PlanoCobre(alternados, 0, 0, ultimo, Dh("2026-01-06 09:59:59")));
    EXPECT_TRUE(PlanoCobre(alternados, 0, 0, ultimo, Dh("2026-01-06 10:00:00")));
    EXPECT_FALSE(PlanoCobre(alternados, 0, 0, ultimo, Dh("2026-01-05 12:00:00")));
    // With no last use (0) the rule covers at once.
    EXPECT_TRUE(PlanoCobre(alternados, 0, 0, 0, Dh("2026-01-05 12:00:00")));

    const std::string creditos = R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"08:00","S":"23:59"}],"MINUTOS":600})";
    // 590 used plus 9 already covered is below the 600 credits. Plus 10 reaches 600 and covers no
    // more.
    EXPECT_TRUE(PlanoCobre(creditos, 590, 9, 0, Dh("2026-01-05 10:00:00")));
    EXPECT_FALSE(PlanoCobre(creditos, 590, 10, 0, Dh("2026-01-05 10:00:00")));
    // Credits do not cover instants outside the window, even with every minute left.
    EXPECT_FALSE(PlanoCobre(creditos, 0, 0, 0, Dh("2026-01-05 07:59:00")));

    // A window written to run through the last slot ends at "00:00" and covers up to 23:59; other
    // windows whose end comes before their start still cover nothing.
    const std::string meiaNoite = R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"22:00","S":"00:00"}]})";
    const std::string soMeiaNoite = R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"00:00","S":"00:00"}]})";
    const struct { const std::string& regra; const char* momento; bool cobre; } meiasNoites[] = {
        {meiaNoite, "2026-01-05 21:59:00", false}, {meiaNoite, "2026-01-05 22:00:00", true},
        {meiaNoite, "2026-01-05 23:59:59", true},  {meiaNoite, "2026-01-06 00:00:00", false},
        {meiaNoite, "2026-01-06 00:30:00", false}, {soMeiaNoite, "2026-01-06 00:00:30", true},
        {soMeiaNoite, "2026-01-06 00:01:00", false},
    };
    for (const auto& c : meiasNoites) {
        // Both the engine's coverage test and the literal one must match the expected answer for
        // each midnight case.
        EXPECT_EQ(PlanoCobre(c.regra, 0, 0, 0, Dh(c.momento)), c.cobre) << c.regra << " " << c.momento;
        EXPECT_EQ(literal::PlanoCobre(c.regra, 0, 0, 0, Dh(c.momento)), c.cobre) << c.regra << " " << c.momento;
    }

    // An empty text, a non-object, an object without a type, an unknown type, an end before the
    // start and a malformed slot all cover nothing in both implementations.
    for (const char* regra : {"", "not json", "[]", "{}", R"({"TIPO":"OUTRO","CONFIGURACAO":[{"E":"00:00","S":"23:59"}]})",
                              R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"10:00","S":"09:00"}]})",
                              R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"9h","S":"23:59"}]})"}) {
        EXPECT_FALSE(PlanoCobre(regra, 0, 0, 0, Dh("2026-01-05 09:30:00"))) << regra;
        EXPECT_FALSE(literal::PlanoCobre(regra, 0, 0, 0, Dh("2026-01-05 09:30:00"))) << regra;
    }
}

} // namespace
