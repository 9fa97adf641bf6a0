#include "desk/tariff/tarifacao.h"

#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/mapa_minutos.h"
#include "desk/tariff/regra_plano.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

namespace {

using tarifa::DivPiso;
using tarifa::kMsPorMinuto;

Moeda Somar(Moeda a, Moeda b)
{
    Moeda soma;
    if (__builtin_add_overflow(a, b, &soma))
        throw TErroTarifacao(tarifa::kErroValor);
    return soma;
}

Moeda Multiplicar(Moeda valor, std::int64_t vezes)
{
    Moeda produto;
    if (__builtin_mul_overflow(valor, vezes, &produto))
        throw TErroTarifacao(tarifa::kErroValor);
    return produto;
}

// Comparisons of sums and multiples of prices are made without overflow.
using Largo = __int128;

// The part of a result that the classic pricing reads and writes.
struct TEstadoClassico {
    Moeda valor = 0;
    std::int64_t fracoes15 = 0;
    std::int64_t fracoes30 = 0;
    std::int64_t primeirasHoras = 0;
    std::int64_t horas = 0;
    std::int64_t naoFaturados = 0;
    std::int64_t minutosConvenio = 0;
};

// One pass of the further-unit loop: what it charges.
struct TAcao {
    std::int64_t minutos = 0; // 0: the pass charges nothing
    Moeda preco = 0;
    int fracoes15 = 0;
    int fracoes30 = 0;
    int horas = 0;
};

TAcao Decidir(std::int64_t m, const TTarifacaoDados& d, const TEstadoClassico& r)
{
    const std::int64_t dd = m - d.Tolerancia;
    const Moeda vha = d.ValorHoraAdicional;
    const Moeda v15a = d.Valor15minAdicional;
    const Moeda v30a = d.Valor30minAdicional;
    const TAcao hora{60, vha, 0, 0, 1};
    if (vha > 0
        && (dd > 45 || (v15a <= 0 && v30a <= 0) || (r.fracoes30 > 0 && r.fracoes15 > 0) || (dd <= 15 && vha <= v15a)
            || (m > 15 && dd <= 30 && vha <= Largo(2) * v15a) || (m > 30 && dd <= 45 && vha <= Largo(3) * v15a)))
        return hora;
    if (dd > 30 && dd < 60) {
        const bool candidata = (v30a > 0 && v15a > 0 && vha < Largo((m - 30) % 15) * v15a + v30a)
                               || (v30a > 0 && vha < Largo(2) * v30a) || (v15a > 0 && vha < Largo(3) * v15a);
        if (candidata && vha > 0 && (r.primeirasHoras > 0 || r.horas > 0))
            return hora;
    }
    if (v30a > 0 && (dd > 15 || v15a <= 0))
        return {30, v30a, 0, 1, 0};
    if (v15a > 0 && dd > 0)
        return {15, v15a, 1, 0, 0};
    if (m > 0 && (vha < Largo(m % 15) * v15a || vha < Largo(m % 30) * v30a))
        return hora;
    return {};
}

// The classic pricing of m minutes on top of r. Once more than an hour beyond the tolerance is
// left, every pass of the further-unit loop charges the same unit (only the remainder decides
// between units, and it is always above 45 there), so those passes are taken together.
void PrecificarClassica(std::int64_t m, const TTarifacaoDados& d, TEstadoClassico& r)
{
    const std::int64_t tolerancia = d.Tolerancia;
    const auto aplicarTolerancia = [&] {
        if (m <= tolerancia)
            m = 0;
    };
    if (m > 0 && d.CortesiaMinutos > 0 && m <= d.CortesiaMinutos) {
        r.naoFaturados += 1;
        m = 0;
    }
    if (m > 0 && r.minutosConvenio == 0) {
        if (r.primeirasHoras == 0 && d.PrimeiraHoraMinutos > 0) {
            m = std::max<std::int64_t>(0, m - d.PrimeiraHoraMinutos);
            r.primeirasHoras += 1;
            r.valor = Somar(r.valor, d.PrimeiraHoraValor);
            aplicarTolerancia();
        }
        if (m > 0 && d.Valor15min > 0 && r.fracoes15 == 0 && m - tolerancia <= 15) {
            m -= 15;
            r.fracoes15 += 1;
            r.valor = Somar(r.valor, d.Valor15min);
            aplicarTolerancia();
        }
        if (m > 0 && d.Valor15min > 0 && r.fracoes30 == 0 && d.Valor15minAdicional > 0
            && d.ValorHora > Largo(d.Valor15min) + d.Valor15minAdicional && m - tolerancia <= 30) {
            m -= 30;
            r.fracoes15 += 2;
            r.valor = Somar(r.valor, Somar(d.Valor15min, d.Valor15minAdicional));
            aplicarTolerancia();
        }
        if (m > 0 && d.Valor30min > 0 && r.fracoes30 == 0 && m - tolerancia <= 30) {
            m -= 30;
            r.fracoes30 += 1;
            r.valor = Somar(r.valor, d.Valor30min);
            aplicarTolerancia();
        }
        if (m > 0 && d.Valor30min > 0 && r.fracoes30 == 0 && d.Valor15minAdicional > 0
            && d.ValorHora > Largo(d.Valor30min) + d.Valor15minAdicional && m - tolerancia <= 45) {
            m -= 45;
            r.fracoes30 += 1;
            r.fracoes15 += 1;
            r.valor = Somar(r.valor, Somar(d.Valor30min, d.Valor15minAdicional));
            aplicarTolerancia();
        }
        if (m > 0 && d.ValorHora > 0 && r.horas == 0) {
            m -= 60;
            r.horas += 1;
            r.valor = Somar(r.valor, d.ValorHora);
            aplicarTolerancia();
        }
    }

    const bool algumPreco = d.ValorHora > 0 || d.ValorHoraAdicional > 0 || d.Valor15min > 0
                            || d.Valor15minAdicional > 0 || d.Valor30min > 0 || d.Valor30minAdicional > 0;
    // From here on every pass charges the same unit and leaves more than the tolerance.
    const std::int64_t inicioRegular = std::max<std::int64_t>(61, tolerancia + 61);
    while (m > 0 && algumPreco) {
        const TAcao acao = Decidir(m, d, r);
        if (acao.minutos == 0) // a pass that charges nothing is repeated until the loop limit
            throw TErroTarifacao(tarifa::kErroLacos);
        const std::int64_t vezes = m >= inicioRegular ? (m - inicioRegular) / acao.minutos + 1 : 1;
        m -= vezes * acao.minutos;
        r.fracoes15 += vezes * acao.fracoes15;
        r.fracoes30 += vezes * acao.fracoes30;
        r.horas += vezes * acao.horas;
        r.valor = Somar(r.valor, Multiplicar(acao.preco, vezes));
        aplicarTolerancia();
    }
    if (m > 0)
        r.naoFaturados = m;
}

Moeda PrecoClassico(std::int64_t m, const TTarifacaoDados& d)
{
    TEstadoClassico r;
    PrecificarClassica(m, d, r);
    return r.valor;
}

TEstadoClassico EstadoDe(const TTarifacaoResultado& base)
{
    TEstadoClassico r;
    r.valor = base.ValorTarifa;
    r.fracoes15 = base.Fracoes15;
    r.fracoes30 = base.Fracoes30;
    r.primeirasHoras = base.PrimeirasHoras;
    r.horas = base.Horas;
    r.naoFaturados = base.MinutosNaoFaturados;
    r.minutosConvenio = base.MinutosConvenio;
    return r;
}

void GravarEstado(const TEstadoClassico& r, TTarifacaoResultado& resultado)
{
    resultado.ValorTarifa = r.valor;
    resultado.Fracoes15 = static_cast<int>(r.fracoes15);
    resultado.Fracoes30 = static_cast<int>(r.fracoes30);
    resultado.PrimeirasHoras = static_cast<int>(r.primeirasHoras);
    resultado.Horas = static_cast<int>(r.horas);
    resultado.MinutosNaoFaturados = static_cast<int>(r.naoFaturados);
}

// The minutes of the day [inicio, fim) whose whole-minute moments TTarifacao::DentroDaJanela
// accepts for the window from a to b.
TIntervalos MinutosDaJanela(THora a, THora b)
{
    const auto teto = [](THora t) {
        return std::clamp<std::int64_t>(DivPiso(std::int64_t(t) + kMsPorMinuto - 1, kMsPorMinuto), 0,
                                        tarifa::kMinutosPorDia);
    };
    TIntervalos minutos;
    if (a < b) {
        AcrescentarIntervalo(minutos, teto(a), teto(b));
    } else if (a > b) {
        AcrescentarIntervalo(minutos, 0, teto(b));
        AcrescentarIntervalo(minutos, teto(a), tarifa::kMinutosPorDia);
    }
    return minutos;
}

std::array<std::span<const TIntervalo>, 7> TodosOsDias(const TIntervalos& janela)
{
    std::array<std::span<const TIntervalo>, 7> padrao;
    padrao.fill({janela.data(), janela.size()});
    return padrao;
}

// The working state of one calculation.
struct TCalculo {
    const TTarifacaoDados& dados;
    std::int64_t inicio;   // first minute of the stay, in whole minutes of the epoch
    TMapaMinutos mapa;
    std::int64_t restantes; // minutes still to be charged, never below zero
    Moeda bloco = 0;
    std::int64_t diarias = 0;
    std::int64_t pernoites = 0;
    std::int64_t turnosManha = 0;
    std::int64_t turnosTarde = 0;

    void Reduzir(std::int64_t minutos) { restantes = std::max<std::int64_t>(0, restantes - minutos); }

    // The free minutes in a daily window, joined into runs (each run is one night or one shift).
    TIntervalos MinutosNaJanela(THora a, THora b) const
    {
        const TIntervalos janela = MinutosDaJanela(a, b);
        return mapa.LivresNoPadrao(inicio, TodosOsDias(janela));
    }

    // A window-priced block (overnight window or a shift): when the block price is not dearer than
    // the classic price of all the free minutes in the window, the blocks take them, one price
    // per run of minutes (each night or shift).
    void BlocoDeJanela(THora a, THora b, Moeda preco, std::int64_t& contagem)
    {
        const TIntervalos minutos = MinutosNaJanela(a, b);
        const std::int64_t n = TMapaMinutos::Total(minutos);
        const auto k = static_cast<std::int64_t>(minutos.size());
        if (preco <= PrecoClassico(n, dados)) {
            mapa.Marcar(minutos);
            Reduzir(n);
            contagem += k;
            bloco = Somar(bloco, Multiplicar(preco, k));
        }
    }

    // A daily rate replaces the blocks counted so far when it is strictly cheaper than they are
    // together with the classic price of the rest.
    void TetoDiario(std::int64_t& contagem, Moeda preco)
    {
        const Moeda resto = PrecoClassico(restantes, dados);
        const Moeda blocos = Multiplicar(preco, contagem);
        if (dados.ValorDiaria < Largo(resto) + blocos) {
            diarias += 1;
            bloco = Somar(bloco, Somar(dados.ValorDiaria, -blocos));
            contagem = 0;
            restantes = 0;
        }
    }
};

// The minutes [0, minutos) of the stay that the plan covers, given that nothing is taken yet.
TIntervalos MinutosCobertos(const TRegraPlano& regra, const TTarifacaoDados& dados, const TMapaMinutos& mapa,
                            std::int64_t inicio, std::int64_t minutos, TDataHora inicioCobertura)
{
    if (regra.Tipo() == TRegraPlano::TTipo::Nenhum || minutos <= 0)
        return {};
    std::array<std::span<const TIntervalo>, 7> padrao;
    for (int dia = 0; dia < 7; ++dia)
        padrao[dia] = regra.Janelas(dia);
    TIntervalos cobertos = mapa.LivresNoPadrao(inicio, padrao);

    // Minutes may be covered only after the coverage start: T > InicioCobertura.
    TIntervalos permitidos{{0, minutos}};
    if (inicioCobertura > 0)
        permitidos[0].inicio = std::clamp<std::int64_t>(DivPiso(inicioCobertura, kMsPorMinuto) + 1 - inicio, 0, minutos);
    if (regra.Tipo() == TRegraPlano::TTipo::DiasAlternados) {
        // A day must lie between the previous use and the minute, in either direction.
        const auto piso = [](Largo a) { return a >= 0 ? a / kMsPorMinuto : -((-a + kMsPorMinuto - 1) / kMsPorMinuto); };
        const auto limitar = [&](Largo minuto) {
            return static_cast<std::int64_t>(std::clamp<Largo>(minuto - inicio, 0, minutos));
        };
        const Largo ultimo = dados.UltimoUsoMensalista;
        // Minutes that start a day or more before the last use, or a day or more after it.
        const Largo ultimoAntes = piso(ultimo - tarifa::kMsPorDia);
        const Largo primeiroDepois = -piso(-(ultimo + tarifa::kMsPorDia)); // rounded up
        TIntervalos alternados;
        AcrescentarIntervalo(alternados, 0, limitar(ultimoAntes + 1));
        AcrescentarIntervalo(alternados, limitar(primeiroDepois), minutos);
        permitidos = TMapaMinutos::Intersecao(permitidos, alternados);
    }
    cobertos = TMapaMinutos::Intersecao(cobertos, permitidos);

    if (regra.Tipo() == TRegraPlano::TTipo::CreditosMensais) {
        // Each covered minute uses the credit up: only the first (credit - used) minutes are covered.
        Largo saldo = Largo(regra.MinutosCredito()) - dados.MinutosUsoMes;
        TIntervalos dentro;
        for (const TIntervalo& intervalo : cobertos) {
            if (saldo <= 0)
                break;
            const std::int64_t parte = static_cast<std::int64_t>(std::min<Largo>(saldo, intervalo.Tamanho()));
            dentro.push_back({intervalo.inicio, intervalo.inicio + parte});
            saldo -= parte;
        }
        cobertos.swap(dentro);
    }
    return cobertos;
}

} // namespace

bool TTarifacao::DentroDaJanela(THora T, THora Inicio, THora Fim)
{
    if (Inicio < Fim)
        return Inicio <= T && T < Fim;
    if (Inicio > Fim)
        return T < Fim || T >= Inicio;
    return false;
}

THora TTarifacao::HoraDoDia(TDataHora Momento)
{
    return static_cast<THora>(tarifa::ModPiso(Momento, tarifa::kMsPorDia));
}

std::string TTarifacao::FormatarMinutos(std::int64_t Minutos)
{
    // Written in place: every calculation formats one or two lengths.
    char texto[48];
    char* fim = texto;
    const auto parte = [&](std::int64_t n) {
        if (n < 10)
            *fim++ = '0';
        fim = std::to_chars(fim, std::end(texto), n).ptr;
    };
    parte(Minutos / 60);
    *fim++ = ':';
    parte(Minutos % 60);
    return std::string(texto, fim);
}

Moeda TTarifacao::AplicarPercentual(Moeda Valor, Moeda Percentual)
{
    return tarifa::AplicarPercentualMoeda(Valor, Percentual);
}

TTarifacaoResultado TTarifacao::TarifaClassica(int Minutos, const TTarifacaoDados& Dados,
                                               const TTarifacaoResultado& Base)
{
    TEstadoClassico r = EstadoDe(Base);
    PrecificarClassica(Minutos, Dados, r);
    TTarifacaoResultado resultado = Base;
    GravarEstado(r, resultado);
    return resultado;
}

void TTarifacao::Calcular(TTarifacaoResultado& Resultado, const TTarifacaoDados& Dados, TDataHora Saida,
                          TDataHora Entrada, TDataHora InicioCobertura) const
{
    const TTarifacaoDados& d = Dados;

    // 1-2. Whole minutes; an entry after the exit is a stay of no minutes, a stay within one
    // minute is one minute.
    const std::int64_t entrada = DivPiso(Entrada, kMsPorMinuto);
    const std::int64_t saida = DivPiso(Saida, kMsPorMinuto);
    Resultado.Entrada = entrada * kMsPorMinuto;
    Resultado.Saida = saida * kMsPorMinuto;
    const std::int64_t minutos = entrada > saida ? 0 : std::max<std::int64_t>(1, saida - entrada);
    if (minutos > std::numeric_limits<int>::max())
        throw TErroTarifacao(tarifa::kErroPermanencia);

    TCalculo c{d, entrada, TMapaMinutos(minutos), minutos};

    // 3. A table without any price charges nothing.
    if (d.CortesiaMinutos == 0 && d.Valor15min == 0 && d.Valor15minAdicional == 0 && d.Valor30min == 0
        && d.Valor30minAdicional == 0 && d.PrimeiraHoraValor == 0 && d.ValorHora == 0 && d.ValorHoraAdicional == 0
        && d.ValorPernoite == 0 && d.ValorDiaria == 0 && d.TurnoManhaValor == 0 && d.TurnoTardeValor == 0)
        c.restantes = 0;

    // 4. Partner agreement. Negative agreement minutes never add minutes to charge.
    if (d.ConvenioValor > 0 || d.ConvenioDescontoPercentual > 0 || d.ConvenioDescontoValor > 0) {
        Resultado.MinutosConvenio += d.ConvenioMinutos;
        c.Reduzir(std::max(0, d.ConvenioMinutos));
        if (d.ConvenioValor > 0) {
            Resultado.ValorConvenio = d.ConvenioValor;
            if (d.ConvenioClientePaga && !d.ConvenioPrePago)
                Resultado.ValorTarifa = Somar(Resultado.ValorTarifa, d.ConvenioValor);
        } else {
            Resultado.DescontoPercentual = d.ConvenioDescontoPercentual;
            Resultado.DescontoValor = d.ConvenioDescontoValor;
        }
    }

    // 5. Courtesy.
    if (c.restantes < d.CortesiaMinutos) {
        Resultado.MinutosNaoFaturados += static_cast<int>(c.restantes);
        c.restantes = 0;
    }

    // 6. Subscription: the rule is read once; the covered minutes are found run by run.
    std::int64_t minutosMensalista = 0;
    std::string permanenciaMensalista;
    if (!d.RegraPlano.empty()) {
        const TRegraPlano regra = TRegraPlano::Ler(d.RegraPlano);
        const TIntervalos cobertos = MinutosCobertos(regra, d, c.mapa, entrada, minutos, InicioCobertura);
        minutosMensalista = TMapaMinutos::Total(cobertos);
        if (minutosMensalista > 0) {
            c.mapa.Marcar(cobertos);
            c.Reduzir(minutosMensalista);
            Resultado.UltimoMinutoMensalista = (entrada + cobertos.back().fim - 1) * kMsPorMinuto;
        }
        permanenciaMensalista = FormatarMinutos(minutosMensalista);
    }

    // 7. Imperative first minutes: charged whatever covered the stay.
    if (d.PrimeiraHoraMinutos > 0 && d.PrimeiraHoraImperativo) {
        c.Reduzir(d.PrimeiraHoraMinutos);
        Resultado.PrimeirasHoras += 1;
        Resultado.ValorTarifa = Somar(Resultado.ValorTarifa, d.PrimeiraHoraValor);
        if (c.restantes <= d.Tolerancia)
            c.restantes = 0;
    }

    // 8. Daily rates take the earliest free minutes.
    if (d.HorasDiaria > 0 && d.ValorDiaria > 0) {
        const std::int64_t diaria = std::int64_t(d.HorasDiaria) * 60;
        const std::int64_t quantas = c.restantes / diaria;
        if (quantas > 0) {
            c.Reduzir(c.mapa.MarcarPrimeiros(quantas * diaria));
            c.diarias += quantas;
            c.bloco = Somar(c.bloco, Multiplicar(d.ValorDiaria, quantas));
        }
    }

    // 9. Overnights, by window or in blocks of HorasPernoite hours.
    if (c.restantes > 0 && d.ValorPernoite > 0) {
        if (d.PernoiteEntrada >= 0 && d.PernoiteSaida >= 0) {
            c.BlocoDeJanela(d.PernoiteEntrada, d.PernoiteSaida, d.ValorPernoite, c.pernoites);
        } else if (d.HorasPernoite > 0) {
            const std::int64_t bloco = std::int64_t(d.HorasPernoite) * 60;
            const std::int64_t n = c.restantes / bloco;
            const std::int64_t resto = c.restantes % bloco;
            if (n > 0) {
                c.Reduzir(c.mapa.MarcarPrimeiros(n * bloco));
                c.pernoites += n;
                c.bloco = Somar(c.bloco, Multiplicar(d.ValorPernoite, n));
            }
            if (c.restantes > 0 && d.ValorPernoite < PrecoClassico(resto, d)) {
                c.restantes = 0;
                c.pernoites += 1;
                c.bloco = Somar(c.bloco, d.ValorPernoite);
            }
        }
    }

    // 10. Overnights against a daily rate.
    if (c.pernoites > 0 && d.ValorDiaria > 0)
        c.TetoDiario(c.pernoites, d.ValorPernoite);

    // 11-12. Morning shift, then one daily rate caps whatever is left.
    if (c.restantes > 0 && d.TurnoManhaEntrada >= 0 && d.TurnoManhaSaida >= 0 && d.TurnoManhaValor > 0)
        c.BlocoDeJanela(d.TurnoManhaEntrada, d.TurnoManhaSaida, d.TurnoManhaValor, c.turnosManha);
    if (d.ValorDiaria > 0)
        c.TetoDiario(c.turnosManha, d.TurnoManhaValor);

    // 13-14. Afternoon shift and the same cap.
    if (c.restantes > 0 && d.TurnoTardeEntrada >= 0 && d.TurnoTardeSaida >= 0 && d.TurnoTardeValor > 0)
        c.BlocoDeJanela(d.TurnoTardeEntrada, d.TurnoTardeSaida, d.TurnoTardeValor, c.turnosTarde);
    if (d.ValorDiaria > 0)
        c.TetoDiario(c.turnosTarde, d.TurnoTardeValor);

    // 15. Tolerance after block prices.
    if ((c.pernoites > 0 || c.diarias > 0 || c.turnosManha > 0 || c.turnosTarde > 0) && c.restantes <= d.Tolerancia)
        c.restantes = 0;

    // 16. The classic table prices the rest on top of the result; the blocks are added.
    TEstadoClassico classico = EstadoDe(Resultado);
    PrecificarClassica(c.restantes, d, classico);
    classico.valor = Somar(classico.valor, c.bloco);
    GravarEstado(classico, Resultado);

    // 17. Subscriber discount on the charged part.
    if (d.IdMensalista > 0 && d.MensalistaDescontoExcedente > 0 && (!d.MensalistaAposPagamento || d.UltimoVencimento != 0)) {
        Resultado.DescontoMensalista = d.MensalistaDescontoExcedente;
        Resultado.ValorTarifa -= tarifa::DividirArredondando(Largo(Resultado.ValorTarifa) * d.MensalistaDescontoExcedente, 100);
    }

    // 18. Texts and counts.
    Resultado.Permanencia = FormatarMinutos(minutos);
    Resultado.MinutosMensalista = static_cast<int>(minutosMensalista);
    Resultado.PermanenciaMensalista = std::move(permanenciaMensalista);
    Resultado.Diarias = static_cast<int>(c.diarias);
    Resultado.Pernoites = static_cast<int>(c.pernoites);
    Resultado.TurnosManha = static_cast<int>(c.turnosManha);
    Resultado.TurnosTarde = static_cast<int>(c.turnosTarde);

    // 19-22. Amount due: services, tariff, agreement discounts, voucher.
    Resultado.ValorTotal = Somar(Resultado.ValorTotal, Resultado.ValorTarifa);
    if (d.ConvenioDescontoPercentual > 0) {
        Resultado.ValorConvenio = AplicarPercentual(Resultado.ValorTotal, d.ConvenioDescontoPercentual);
        Resultado.ValorTotal = Somar(Resultado.ValorTotal, -Resultado.ValorConvenio);
    }
    if (d.ConvenioDescontoValor > 0) {
        Resultado.ValorConvenio = d.ConvenioDescontoValor;
        Resultado.ValorTotal = std::max<Moeda>(0, Somar(Resultado.ValorTotal, -d.ConvenioDescontoValor));
    }
    if (!d.VoucherCodigo.empty() && d.VoucherSaldo > 0) {
        Resultado.VoucherCodigo = d.VoucherCodigo;
        Resultado.ValorVoucher = Resultado.ValorTotal > d.VoucherSaldo ? d.VoucherSaldo : Resultado.ValorTotal;
        Resultado.ValorTotal -= Resultado.ValorVoucher;
    }
}
