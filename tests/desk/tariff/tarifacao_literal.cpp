/*
 * A step-by-step form of the tariff calculation, written plainly so that its results can be
 * compared field by field with the production engine. PlanoCobre parses the rule JSON on every
 * call and decides whether a plan covers one minute. TarifaClassica prices a number of minutes
 * through first units, fractions and hours. Calcular keeps one flag per stay minute and a count of
 * minutes still unpriced. Agreement minutes, plan coverage, first hours, daily, overnight and
 * shift blocks take minutes from that count in this order; TarifaClassica prices what is left, and
 * the subscriber, agreement and voucher discounts are applied last.
 */
#include "tests/desk/tariff/tarifacao_literal.h"

#include "common/minutos_do_dia.h"
#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/tarifacao.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace literal {

namespace {

// t is the minute of the day, 0 to 1439. A window that is not an object with string E and S never
// matches.
bool NaJanela(const nlohmann::json& janela, int t)
{
    if (!janela.is_object() || !janela.contains("E") || !janela.contains("S") || !janela["E"].is_string()
        || !janela["S"].is_string())
        return false;
    // minutosDoDia gives an empty result for text it cannot read, and then the window matches
    // nothing.
    const auto e = ValoresDigitados::minutosDoDia(janela["E"].get<std::string>());
    const auto s = ValoresDigitados::minutosDoDia(janela["S"].get<std::string>());
    if (!e || !s)
        return false;
    // "00:00" closing a window that opened later in the day is the end of that day.
    const int fim = *s == 0 && *e > 0 ? 1439 : *s;
    // Both ends are inclusive. For E "18:00" and S "00:00", fim becomes 1439, so 23:59 is covered.
    // A reversed window such as E "22:00" with S "06:00" matches no minute.
    return *e <= t && t <= fim;
}

} // namespace

bool PlanoCobre(const std::string& regra, int minutosUsoMes, int minutosCobertos, TDataHora ultimoUso,
                TDataHora momento)
{
    // Parsing without exceptions returns a discarded value for invalid text; that value is not an
    // object, so the answer is false.
    const nlohmann::json j = nlohmann::json::parse(regra, nullptr, false);
    if (!j.is_object())
        return false;
    // Floor division and floor modulo keep the minute of the day within 0 to 1439 even for
    // negative timestamps.
    const int t = static_cast<int>(tarifa::ModPiso(tarifa::DivPiso(momento, 60000), 1440));
    if (!j.contains("TIPO") || !j["TIPO"].is_string())
        return false;
    const std::string tipo = j["TIPO"].get<std::string>();
    // A missing CONFIGURACAO, or one that is not an array, leaves no windows, so nothing is
    // covered.
    const nlohmann::json janelas = j.contains("CONFIGURACAO") && j["CONFIGURACAO"].is_array()
                                       ? j["CONFIGURACAO"]
                                       : nlohmann::json::array();
    if (tipo == "DIAS_DA_SEMANA") {
        // The weekday is compared as text with D, so a numeric D, or text such as "01", never
        // matches.
        const std::string dia = std::to_string(tarifa::DiaDaSemana(momento));
        for (const auto& janela : janelas)
            if (janela.is_object() && janela.contains("D") && janela["D"].is_string()
                && janela["D"].get<std::string>() == dia && NaJanela(janela, t))
                return true;
        return false;
    }
    if (tipo == "DIAS_ALTERNADOS") {
        // The distance in whole minutes between the instant and the last use, in either direction.
        // A last use at 10:00 and an instant at 09:59 the next day give 1439, which is not
        // covered.
        const long long entre = (momento > ultimoUso ? momento - ultimoUso : ultimoUso - momento) / 60000;
        if (entre < 1440)
            return false;
    } else if (tipo == "CREDITOS_MENSAIS") {
        double credito = 0;
        // A MINUTOS that is missing or not a number leaves a credit of 0.
        if (j.contains("MINUTOS") && j["MINUTOS"].is_number())
            credito = j["MINUTOS"].get<double>();
        // The sum is taken in double, so a fractional credit compares as written. With a credit of
        // 100 and 60 used this month, 40 covered minutes give 100 >= 100, so the minute is not
        // covered; 39 would be.
        if (static_cast<double>(minutosCobertos) + minutosUsoMes >= credito)
            return false;
    } else {
        // Any other TIPO, including one in lower case, covers nothing.
        return false;
    }
    // For alternate days and credits, any window with readable E and S counts, and D is not looked
    // at.
    for (const auto& janela : janelas)
        if (NaJanela(janela, t))
            return true;
    return false;
}

// Starts from base, so counters already set there (PrimeirasHoras, Horas, Fracoes15, Fracoes30)
// keep the matching first-unit steps from running again.
TTarifacaoResultado TarifaClassica(int minutos, const TTarifacaoDados& d, const TTarifacaoResultado& base)
{
    TTarifacaoResultado r = base;
    long long m = minutos;
    // After each charged unit, a remainder within the tolerance is dropped. With tolerance 10, 70
    // minutes less a 60-minute hour leave 10, which becomes 0.
    const auto tolerancia = [&] {
        if (m <= d.Tolerancia)
            m = 0;
    };
    // 2. Courtesy.
    if (m > 0 && d.CortesiaMinutos > 0 && m <= d.CortesiaMinutos) {
        // Courtesy adds one to MinutosNaoFaturados, whatever the number of minutes forgiven.
        r.MinutosNaoFaturados += 1;
        m = 0;
    }
    // Steps 3 to 8 run only when base carries no agreement minutes.
    if (r.MinutosConvenio == 0) {
        // 3. First minutes.
        if (m > 0 && r.PrimeirasHoras == 0 && d.PrimeiraHoraMinutos > 0) {
            m -= d.PrimeiraHoraMinutos;
            if (m < 0)
                m = 0;
            r.PrimeirasHoras += 1;
            r.ValorTarifa += d.PrimeiraHoraValor;
            tolerancia();
        }
        // 4. First 15 minutes.
        if (m > 0 && d.Valor15min > 0 && r.Fracoes15 == 0 && m - d.Tolerancia <= 15) {
            m -= 15;
            r.Fracoes15 += 1;
            r.ValorTarifa += d.Valor15min;
            tolerancia();
        }
        // 5. First 15 plus a further 15.
        if (m > 0 && d.Valor15min > 0 && r.Fracoes30 == 0 && d.Valor15minAdicional > 0
            && d.ValorHora > d.Valor15min + d.Valor15minAdicional && m - d.Tolerancia <= 30) {
            m -= 30;
            r.Fracoes15 += 2;
            r.ValorTarifa += d.Valor15min + d.Valor15minAdicional;
            tolerancia();
        }
        // 6. First 30 minutes.
        if (m > 0 && d.Valor30min > 0 && r.Fracoes30 == 0 && m - d.Tolerancia <= 30) {
            m -= 30;
            r.Fracoes30 += 1;
            r.ValorTarifa += d.Valor30min;
            tolerancia();
        }
        // 7. First 30 plus a further 15.
        if (m > 0 && d.Valor30min > 0 && r.Fracoes30 == 0 && d.Valor15minAdicional > 0
            && d.ValorHora > d.Valor30min + d.Valor15minAdicional && m - d.Tolerancia <= 45) {
            m -= 45;
            r.Fracoes30 += 1;
            r.Fracoes15 += 1;
            r.ValorTarifa += d.Valor30min + d.Valor15minAdicional;
            tolerancia();
        }
        // 8. First hour, charged whole.
        if (m > 0 && d.ValorHora > 0 && r.Horas == 0) {
            m -= 60;
            r.Horas += 1;
            r.ValorTarifa += d.ValorHora;
            tolerancia();
        }
    }
    // 9. Further units.
    const Moeda vha = d.ValorHoraAdicional, v15a = d.Valor15minAdicional, v30a = d.Valor30minAdicional;
    // Counts the loop passes; it is only checked in the branch that charges nothing.
    int contador = 0;
    while (m > 0) {
        ++contador;
        // With no price at all the loop stops, and step 10 reports the remaining minutes as
        // unbilled.
        if (!(d.ValorHora > 0 || vha > 0 || d.Valor15min > 0 || v15a > 0 || d.Valor30min > 0 || v30a > 0))
            break;
        const long long dd = m - d.Tolerancia;
        bool hora = false;
        // dd is the remainder less the tolerance. An hour is taken when more than 45 minutes
        // remain, when no additional fraction price exists, or when the hour costs no more than
        // the fractions it would replace.
        if (vha > 0) {
            if (dd > 45)
                hora = true;
            else if (v15a <= 0 && v30a <= 0)
                hora = true;
            else if (r.Fracoes30 > 0 && r.Fracoes15 > 0)
                hora = true;
            else if (dd <= 15 && vha <= v15a)
                hora = true;
            else if (m > 15 && dd <= 30 && vha <= 2 * v15a)
                hora = true;
            else if (m > 30 && dd <= 45 && vha <= 3 * v15a)
                hora = true;
        }
        // For 31 to 59 minutes past the tolerance, the hour is taken when some fraction mix costs
        // more than it, but only once a first unit or an hour has already been charged.
        if (!hora && dd > 30 && dd < 60) {
            bool candidata = false;
            if (v30a > 0 && v15a > 0 && vha < ((m - 30) % 15) * v15a + v30a)
                candidata = true;
            else if (v30a > 0 && vha < 2 * v30a)
                candidata = true;
            else if (v15a > 0 && vha < 3 * v15a)
                candidata = true;
            if (candidata && vha > 0 && (r.PrimeirasHoras > 0 || r.Horas > 0))
                hora = true;
        }
        if (!hora) {
            // A 30-minute unit is charged when more than 15 minutes remain past the tolerance, or
            // when no 15-minute price exists.
            if (v30a > 0 && (dd > 15 || v15a <= 0)) {
                m -= 30;
                r.Fracoes30 += 1;
                r.ValorTarifa += v30a;
                tolerancia();
                continue;
            } else if (v15a > 0 && dd > 0) {
                m -= 15;
                r.Fracoes15 += 1;
                r.ValorTarifa += v15a;
                tolerancia();
                continue;
            } else if (m > 0 && (vha < (m % 15) * v15a || vha < (m % 30) * v30a)) {
                hora = true;
            } else {
                // This branch neither charges nor moves m, so the loop repeats until the eleventh
                // pass throws. With only ValorHora set, a 90-minute stay leaves 30 minutes after
                // the first hour and ends here.
                if (contador > 10)
                    throw TErroTarifacao("TOO MANY LOOPS");
                continue;
            }
        }
        // The hour branch uses the additional-hour price, which may be 0.
        m -= 60;
        r.Horas += 1;
        r.ValorTarifa += vha;
        tolerancia();
    }
    // 10.
    if (m > 0)
        r.MinutosNaoFaturados = static_cast<int>(m);
    // A negative remainder writes nothing, so MinutosNaoFaturados keeps what courtesy or base put
    // there.
    return r;
}

// resultado is both input and output: an open balance or plate it carries stays in, and step 19
// adds the tariff to its ValorTotal.
void Calcular(TTarifacaoResultado& resultado, const TTarifacaoDados& d, TDataHora saida, TDataHora entrada,
              TDataHora inicioCobertura)
{
    const TTarifacaoResultado vazio;
    // 1.
    entrada = tarifa::DivPiso(entrada, 60000) * 60000;
    saida = tarifa::DivPiso(saida, 60000) * 60000;
    resultado.Entrada = entrada;
    resultado.Saida = saida;
    // 2.
    int minutosEstadia = 0;
    // An exit before the entry gives zero minutes; an exit within the entry's minute counts as
    // one.
    if (!(entrada > saida)) {
        minutosEstadia = static_cast<int>((saida - entrada) / 60000);
        if (minutosEstadia == 0)
            minutosEstadia = 1;
    }
    // One flag per stay minute, set once a plan or a block takes that minute. restantes counts the
    // minutes the classic price must still cover and never drops below zero.
    std::vector<bool> mapa(static_cast<std::size_t>(minutosEstadia), false);
    int restantes = minutosEstadia;
    const auto diminuir = [&](int n) {
        restantes -= n;
        if (restantes < 0)
            restantes = 0;
    };
    const auto marcar = [&](std::size_t i) {
        mapa[i] = true;
        diminuir(1);
    };
    // Marks the first n unmarked minutes in time order; each marked minute also lowers restantes
    // by one.
    const auto marcarPrimeiros = [&](long long n) {
        for (std::size_t i = 0; i < mapa.size() && n > 0; ++i)
            if (!mapa[i]) {
                marcar(i);
                --n;
            }
    };
    // The instant at which minute i of the stay starts.
    const auto momento = [&](std::size_t i) { return entrada + static_cast<TDataHora>(i) * 60000; };

    Moeda totalBloco = 0;
    int diarias = 0, pernoites = 0, turnosManha = 0, turnosTarde = 0, minutosMensalista = 0;
    std::string permanenciaMensalista;

    // 3.
    if (d.CortesiaMinutos == 0 && d.Valor15min == 0 && d.Valor15minAdicional == 0 && d.Valor30min == 0
        && d.Valor30minAdicional == 0 && d.PrimeiraHoraValor == 0 && d.ValorHora == 0 && d.ValorHoraAdicional == 0
        && d.ValorPernoite == 0 && d.ValorDiaria == 0 && d.TurnoManhaValor == 0 && d.TurnoTardeValor == 0)
        restantes = 0;
    // 4.
    if (d.ConvenioValor > 0 || d.ConvenioDescontoPercentual > 0 || d.ConvenioDescontoValor > 0) {
        // Agreement minutes come off the count but mark no minute, so window blocks can still take
        // those minutes later.
        resultado.MinutosConvenio += d.ConvenioMinutos;
        diminuir(d.ConvenioMinutos);
        if (d.ConvenioValor > 0) {
            resultado.ValorConvenio = d.ConvenioValor;
            // The agreement value goes into the tariff only when the customer pays it and it was
            // not paid in advance.
            if (d.ConvenioClientePaga && !d.ConvenioPrePago)
                resultado.ValorTarifa += d.ConvenioValor;
        } else {
            // These values are only recorded here; steps 20 and 21 apply them to the total.
            resultado.DescontoPercentual = d.ConvenioDescontoPercentual;
            resultado.DescontoValor = d.ConvenioDescontoValor;
        }
    }
    // 5.
    if (restantes < d.CortesiaMinutos) {
        // A remainder below the courtesy becomes unbilled. With a courtesy of 10 and 7 minutes
        // left, all 7 are unbilled and nothing is charged.
        resultado.MinutosNaoFaturados += restantes;
        restantes = 0;
    }
    // 6.
    if (!d.RegraPlano.empty()) {
        // The rule is parsed again for every minute. Passing the running minutosMensalista makes
        // monthly credits run out: with a credit of 100 and 90 used, at most 10 minutes are
        // covered.
        for (std::size_t i = 0; i < mapa.size(); ++i) {
            const TDataHora t = momento(i);
            if (PlanoCobre(d.RegraPlano, d.MinutosUsoMes, minutosMensalista, d.UltimoUsoMensalista, t)
                && (inicioCobertura <= 0 || t > inicioCobertura)) {
                marcar(i);
                minutosMensalista += 1;
                resultado.UltimoMinutoMensalista = t;
            }
        }
        permanenciaMensalista = TTarifacao::FormatarMinutos(minutosMensalista);
    }
    // 7.
    if (d.PrimeiraHoraMinutos > 0 && d.PrimeiraHoraImperativo) {
        // The imperative first block is charged even when nothing remains, and its minutes come
        // off the count without being marked.
        diminuir(d.PrimeiraHoraMinutos);
        resultado.PrimeirasHoras += 1;
        resultado.ValorTarifa += d.PrimeiraHoraValor;
        if (restantes <= d.Tolerancia)
            restantes = 0;
    }
    // 8.
    if (d.HorasDiaria > 0 && d.ValorDiaria > 0) {
        // Whole daily blocks are taken while enough minutes remain. With 24 hours and 3000
        // minutes, two dailies mark 2880 minutes and leave 120.
        while (restantes >= d.HorasDiaria * 60) {
            marcarPrimeiros(d.HorasDiaria * 60);
            diarias += 1;
            totalBloco += d.ValorDiaria;
        }
    }
    // Window form of steps 9, 11 and 13.
    const auto janela = [&](THora inicio, THora fim, Moeda preco, int& contagem) {
        int n = 0, k = 0;
        bool anteriorNoite = false;
        for (std::size_t i = 0; i < mapa.size(); ++i) {
            const bool noite = !mapa[i] && TTarifacao::DentroDaJanela(TTarifacao::HoraDoDia(momento(i)), inicio, fim);
            if (noite) {
                ++n;
                if (!anteriorNoite)
                    ++k;
            }
            anteriorNoite = noite;
        }
        // The comparison uses a single block price, but the charge below is k times that price.
        if (preco <= TarifaClassica(n, d, vazio).ValorTarifa) {
            for (std::size_t i = 0; i < mapa.size(); ++i)
                if (!mapa[i] && TTarifacao::DentroDaJanela(TTarifacao::HoraDoDia(momento(i)), inicio, fim))
                    marcar(i);
            contagem += k;
            totalBloco += k * preco;
        }
    };
    // 9.
    if (restantes > 0 && d.ValorPernoite > 0) {
        // Non-negative bounds select the window form; otherwise the hours form applies when
        // HorasPernoite is set.
        if (d.PernoiteEntrada >= 0 && d.PernoiteSaida >= 0) {
            janela(d.PernoiteEntrada, d.PernoiteSaida, d.ValorPernoite, pernoites);
        } else if (d.HorasPernoite > 0) {
            const int b = d.HorasPernoite * 60;
            // With 12 hours and 1500 minutes remaining, b is 720, n is 2 and r is 60: two
            // overnights mark 1440 minutes, leaving 60.
            const int n = restantes / b;
            const int r = restantes % b;
            if (n > 0) {
                marcarPrimeiros(static_cast<long long>(n) * b);
                pernoites += n;
                totalBloco += n * d.ValorPernoite;
            }
            // When one more overnight costs less than the classic price of the leftover r minutes,
            // it replaces that price and clears the count without marking minutes.
            if (restantes > 0 && d.ValorPernoite < TarifaClassica(r, d, vazio).ValorTarifa) {
                restantes = 0;
                pernoites += 1;
                totalBloco += d.ValorPernoite;
            }
        }
    }
    // 10.
    if (pernoites > 0 && d.ValorDiaria > 0) {
        // Overnights give way to one daily when the daily costs less than the overnights plus the
        // classic price of what remains.
        const Moeda p = TarifaClassica(restantes, d, vazio).ValorTarifa;
        if (d.ValorDiaria < p + pernoites * d.ValorPernoite) {
            diarias += 1;
            totalBloco += d.ValorDiaria - pernoites * d.ValorPernoite;
            pernoites = 0;
            restantes = 0;
        }
    }
    // 11-14.
    const auto turno = [&](THora inicio, THora fim, Moeda preco, int& contagem) {
        if (restantes > 0 && inicio >= 0 && fim >= 0 && preco > 0)
            janela(inicio, fim, preco, contagem);
        if (d.ValorDiaria > 0) {
            const Moeda p = TarifaClassica(restantes, d, vazio).ValorTarifa;
            if (d.ValorDiaria < p + contagem * preco) {
                diarias += 1;
                totalBloco += d.ValorDiaria - contagem * preco;
                contagem = 0;
                restantes = 0;
            }
        }
    };
    // Morning runs first, so the afternoon window only sees the minutes morning left unmarked.
    turno(d.TurnoManhaEntrada, d.TurnoManhaSaida, d.TurnoManhaValor, turnosManha);
    turno(d.TurnoTardeEntrada, d.TurnoTardeSaida, d.TurnoTardeValor, turnosTarde);
    // 15.
    if ((pernoites > 0 || diarias > 0 || turnosManha > 0 || turnosTarde > 0) && restantes <= d.Tolerancia)
        restantes = 0;
    // 16.
    resultado = TarifaClassica(restantes, d, resultado);
    // Block charges are added after the classic price, so the tolerance and fraction steps never
    // see them.
    resultado.ValorTarifa += totalBloco;
    // 17.
    if (d.IdMensalista > 0 && d.MensalistaDescontoExcedente > 0 && (!d.MensalistaAposPagamento || d.UltimoVencimento != 0)) {
        // The discount takes a percentage of the tariff only, not of an open balance. The product
        // is formed in 128 bits before DividirArredondando divides it by 100; a tariff of 2000
        // units with 15 gives 300 off, leaving 1700.
        resultado.DescontoMensalista = d.MensalistaDescontoExcedente;
        resultado.ValorTarifa = resultado.ValorTarifa
                                - tarifa::DividirArredondando(static_cast<__int128>(resultado.ValorTarifa)
                                                                  * d.MensalistaDescontoExcedente,
                                                              100);
    }
    // 18.
    resultado.Permanencia = TTarifacao::FormatarMinutos(minutosEstadia);
    // These counters replace whatever TarifaClassica copied into resultado.
    resultado.MinutosMensalista = minutosMensalista;
    resultado.PermanenciaMensalista = permanenciaMensalista;
    resultado.Diarias = diarias;
    resultado.Pernoites = pernoites;
    resultado.TurnosManha = turnosManha;
    resultado.TurnosTarde = turnosTarde;
    // 19.
    resultado.ValorTotal += resultado.ValorTarifa;
    // 20.
    if (d.ConvenioDescontoPercentual > 0) {
        // The percentage is taken of the whole total, including any open balance, and replaces
        // ValorConvenio.
        resultado.ValorConvenio = TTarifacao::AplicarPercentual(resultado.ValorTotal, d.ConvenioDescontoPercentual);
        resultado.ValorTotal -= resultado.ValorConvenio;
    }
    // 21.
    if (d.ConvenioDescontoValor > 0) {
        resultado.ValorConvenio = d.ConvenioDescontoValor;
        resultado.ValorTotal -= d.ConvenioDescontoValor;
        // Only the fixed discount is clamped at zero.
        if (resultado.ValorTotal < 0)
            resultado.ValorTotal = 0;
    }
    // 22.
    if (!d.VoucherCodigo.empty() && d.VoucherSaldo > 0) {
        resultado.VoucherCodigo = d.VoucherCodigo;
        // The voucher covers the total up to its balance, so the total never goes below zero
        // because of it.
        resultado.ValorVoucher = resultado.ValorTotal > d.VoucherSaldo ? d.VoucherSaldo : resultado.ValorTotal;
        resultado.ValorTotal -= resultado.ValorVoucher;
    }
}

} // namespace literal
