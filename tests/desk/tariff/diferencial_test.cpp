// Randomised differential test: the production engine against the literal implementation, field
// by field, on seeded random tables and stays. A failure prints the seed, the input and both results.

#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/regra_plano.h"
#include "desk/tariff/tarifacao.h"
#include "tests/desk/tariff/descricao.h"
#include "tests/desk/tariff/tarifacao_literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Every draw comes from one 64-bit Mersenne Twister seeded once, so a seed reproduces each table,
// stay and rule. Adding or reordering a draw changes every later case for the same seed.
class TGerador {
public:
    explicit TGerador(std::uint64_t semente) : m_rng(semente) {}

    // Both bounds are inclusive, as std::uniform_int_distribution defines them.
    int Inteiro(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(m_rng); }
    std::int64_t Longo(std::int64_t de, std::int64_t ate) { return std::uniform_int_distribution<std::int64_t>(de, ate)(m_rng); }
    // True with probability p.
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    // Lets std::shuffle take from the same stream, so shuffles stay reproducible under the seed.
    std::mt19937_64& Motor() { return m_rng; }

    // A price: mostly on a coarse grid, so that ties between block and classic prices happen.
    Moeda Preco(double pZero, int maxReais = 20)
    {
        // pZero is the chance of a zero price, which turns off the rule that uses it.
        if (Chance(pZero))
            return 0;
        // For example, maxReais 20 gives 1 to 40 times 5000, from 0.50 to 20.00.
        if (Chance(0.75))
            return Inteiro(1, maxReais * 2) * 5000; // multiples of 0.50
        // Otherwise any amount in units up to maxReais times 10000, so prices off the grid also
        // occur.
        return Longo(1, maxReais * 10000LL);
    }

    THora Hora()
    {
        // Seven times in ten the minute is a quarter hour, which puts windows on the same
        // boundaries as the stays.
        THora h = tarifa::CodificarHora(Inteiro(0, 23), Chance(0.7) ? Inteiro(0, 3) * 15 : Inteiro(0, 59));
        if (Chance(0.05))
            h += Inteiro(1, 59999); // a window boundary inside a minute
        return h;
    }

    void Janela(THora& inicio, THora& fim)
    {
        // One draw in twenty gives each special shape. The other seventeen give two independent
        // hours, so the start may come after the end.
        const int tipo = Inteiro(0, 19);
        if (tipo == 0) {
            inicio = fim = 0; // the column default: an empty window
        } else if (tipo == 1) {
            inicio = fim = Hora();
        } else if (tipo == 2) {
            // A negative start is how the literal steps read "no window": the overnight and shift
            // steps only use bounds that are both non-negative.
            inicio = -1;
            fim = Hora();
        } else {
            inicio = Hora();
            fim = Hora();
        }
    }

    std::string Slot()
    {
        // Three in a hundred slots are texts outside the half-hour grid.
        if (Chance(0.03))
            return Chance(0.5) ? "8h" : "24:00";
        // i from 0 to 47 gives the half hours, for example 19 gives "09:30"; 48 gives the last
        // minute of the day.
        const int i = Inteiro(0, 48);
        if (i == 48)
            return "23:59";
        const std::string hora = std::to_string(i / 2);
        return (hora.size() < 2 ? "0" + hora : hora) + (i % 2 ? ":30" : ":00");
    }

    std::string RegraPlano(TTarifacaoDados& d, TDataHora entrada)
    {
        // Tipo 0 to 2 (3 chances in 31) give invalid JSON, an unknown TIPO or an empty object. Any
        // other value picks the kind by its remainder mod 3, so 3 gives DIAS_DA_SEMANA.
        const int tipo = Inteiro(0, 30);
        if (tipo == 0)
            return "not json";
        if (tipo == 1)
            return R"({"TIPO":"OUTRO","CONFIGURACAO":[{"E":"00:00","S":"23:59"}]})";
        if (tipo == 2)
            return "{}";
        std::string texto;
        const int kind = tipo % 3;
        // Weekly rules get up to 8 windows, the others up to 3; zero windows is allowed and then
        // nothing is covered.
        const int janelas = Inteiro(0, kind == 0 ? 8 : 3);
        texto = std::string(R"({"TIPO":")") + (kind == 0 ? "DIAS_DA_SEMANA" : kind == 1 ? "DIAS_ALTERNADOS" : "CREDITOS_MENSAIS")
                + R"(","CONFIGURACAO":[)";
        for (int i = 0; i < janelas; ++i) {
            std::string e = Slot(), s = Slot();
            // Ordering by text matches time order for two-digit "HH:MM" slots. The fifth left
            // unordered yields reversed windows.
            if (Chance(0.8) && e > s)
                std::swap(e, s);
            if (i > 0)
                texto += ",";
            texto += "{";
            if (kind == 0)
                texto += R"("D":")" + std::to_string(Inteiro(0, Chance(0.03) ? 9 : 6)) + R"(",)";
            texto += R"("E":")" + e + R"(","S":")" + s + R"("})";
        }
        texto += "]";
        if (kind == 2) {
            texto += R"(,"MINUTOS":)" + std::to_string(Inteiro(0, 3000));
            // Half of the credit rules start with no minutes used this month.
            d.MinutosUsoMes = Chance(0.5) ? 0 : Inteiro(0, 3000);
        }
        if (kind == 1) {
            const int caso = Inteiro(0, 3);
            // A last use of 0 is far from any drawn date, so the one-day gap always holds. The
            // other cases fall between three days before and two days after entry.
            d.UltimoUsoMensalista = caso == 0 ? 0 : entrada + Longo(-3 * tarifa::kMsPorDia, 2 * tarifa::kMsPorDia);
        }
        return texto + "}";
    }

    TDataHora Momento()
    {
        // The day is capped at 28, so the date exists in every month before the returned value is
        // dereferenced.
        return *tarifa::CodificarDataHora(Inteiro(2025, 2027), Inteiro(1, 12), Inteiro(1, 28), Inteiro(0, 23),
                                          Inteiro(0, 59), Inteiro(0, 59), Chance(0.1) ? Inteiro(0, 999) : 0);
    }

    // Length of a stay in minutes: mostly short, some of days, a few of weeks. Stays under a plan
    // are kept shorter on the whole, because the literal coverage test parses the rule every minute.
    std::int64_t Duracao(bool plano)
    {
        // Per thousand stays: {weeks, days, one to two days, hours}; the rest last up to 3 hours.
        const std::array<int, 4> faixas = plano ? std::array<int, 4>{5, 25, 125, 475} : std::array<int, 4>{30, 150, 400, 700};
        // The bounds are cumulative per thousand. Without a plan, draws 0 to 29 give weeks, 30 to
        // 149 days, 150 to 399 one to two days, 400 to 699 three hours to a day, and the rest up
        // to three hours.
        const int sorteio = Inteiro(0, 999);
        if (sorteio < faixas[0])
            return Longo(10 * 1440, 40 * 1440);
        if (sorteio < faixas[1])
            return Longo(2 * 1440, 10 * 1440);
        if (sorteio < faixas[2])
            return Longo(1440, 2 * 1440);
        if (sorteio < faixas[3])
            return Longo(180, 1440);
        return Longo(0, 180);
    }

    // The tariff input, the record the calculation starts from, and the stay's times. An
    // inicioCobertura of zero or below puts no limit on plan coverage in the literal steps.
    struct TCaso {
        TTarifacaoDados dados;
        TTarifacaoResultado inicial;
        TDataHora entrada = 0, saida = 0, inicioCobertura = 0;
    };

    // Draws each field of a stay in a fixed order, each with its own probability, so blocks,
    // agreements, vouchers, plans and subscribers mix freely.
    TCaso Caso()
    {
        TCaso c;
        TTarifacaoDados& d = c.dados;
        // Four in ten stays have no tolerance; of the rest, nine in ten get 1 to 15 minutes and
        // the others 16 to 90.
        d.Tolerancia = Chance(0.4) ? 0 : Chance(0.9) ? Inteiro(1, 15) : Inteiro(16, 90);
        d.CortesiaMinutos = Chance(0.6) ? 0 : Inteiro(1, 30);
        if (Chance(0.4)) {
            // Half of the first-minute blocks are whole half hours, the rest any length up to
            // three hours.
            d.PrimeiraHoraMinutos = Chance(0.5) ? Inteiro(1, 4) * 30 : Inteiro(1, 180);
            d.PrimeiraHoraValor = Preco(0.1);
            d.PrimeiraHoraImperativo = Chance(0.5);
        }
        // Fraction prices are zero about half the time, so the classic steps run with many sets of
        // missing prices.
        d.Valor15min = Preco(0.55, 6);
        d.Valor15minAdicional = Preco(0.5, 6);
        d.Valor30min = Preco(0.55, 8);
        d.Valor30minAdicional = Preco(0.5, 8);
        d.ValorHora = Preco(0.3, 15);
        d.ValorHoraAdicional = Preco(0.3, 12);
        if (Chance(0.6)) {
            d.HorasDiaria = Chance(0.6) ? 24 : Inteiro(1, 30);
            d.ValorDiaria = Preco(0.1, 80);
        }
        if (Chance(0.55)) {
            d.ValorPernoite = Preco(0.1, 40);
            if (Chance(0.6)) {
                Janela(d.PernoiteEntrada, d.PernoiteSaida);
            } else {
                // Bounds of -1 select the hours form of the overnight step; a HorasPernoite of 0
                // there charges no overnight at all.
                d.PernoiteEntrada = d.PernoiteSaida = -1;
                d.HorasPernoite = Chance(0.1) ? 0 : Inteiro(1, 14);
            }
        }
        if (Chance(0.35)) {
            Janela(d.TurnoManhaEntrada, d.TurnoManhaSaida);
            d.TurnoManhaValor = Preco(0.1, 30);
        }
        if (Chance(0.35)) {
            Janela(d.TurnoTardeEntrada, d.TurnoTardeSaida);
            d.TurnoTardeValor = Preco(0.1, 30);
        }
        // Draws 0 and 1 give a time agreement, 2 a percentage, 3 a fixed discount and 4 both
        // discounts; 5 to 7 give no agreement.
        switch (Inteiro(0, 7)) {
        case 0: // time agreement
        case 1:
            d.ConvenioDescricao = "PARCEIRO";
            d.ConvenioValor = Preco(0, 20);
            d.ConvenioMinutos = Inteiro(0, 240);
            d.ConvenioClientePaga = Chance(0.5);
            d.ConvenioPrePago = Chance(0.3);
            break;
        case 2:
            d.ConvenioDescontoPercentual = Chance(0.5) ? Inteiro(1, 20) * 50000 : Longo(1, 1000000);
            d.ConvenioMinutos = Chance(0.7) ? 0 : Inteiro(1, 120);
            break;
        case 3:
            d.ConvenioDescontoValor = Preco(0, 30);
            break;
        case 4:
            d.ConvenioDescontoPercentual = Longo(1, 1000000);
            d.ConvenioDescontoValor = Preco(0, 10);
            break;
        default:
            break;
        }
        if (Chance(0.3)) {
            // One voucher in ten has an empty code with a balance, a case the voucher step skips.
            d.VoucherCodigo = Chance(0.9) ? "VC" + std::to_string(Inteiro(1, 999)) : "";
            d.VoucherSaldo = Preco(0.1, 60);
        }
        c.entrada = Momento();
        // A quarter of the stays carry a plan rule, which also shortens their durations through
        // Duracao.
        const bool plano = Chance(0.25);
        if (plano)
            d.RegraPlano = RegraPlano(d, c.entrada);
        // With a subscriber id, the subscriber discount depends on MensalistaAposPagamento and on
        // whether UltimoVencimento is 0.
        if (Chance(0.4)) {
            d.IdMensalista = Inteiro(1, 500);
            d.MensalistaDescontoExcedente = Chance(0.5) ? 0 : Inteiro(1, 100);
            d.MensalistaAposPagamento = Chance(0.5);
            d.UltimoVencimento = Chance(0.5) ? 0 : Momento();
        }
        if (Chance(0.2))
            c.inicial.ValorTotal = Preco(0, 50); // open balance of a service order
        if (Chance(0.1))
            c.inicial.Placa = "ABC1D23";
        // Three stays in a hundred leave before they enter, which the literal steps count as zero
        // minutes. The others get up to a minute of jitter either side, so the seconds fall on
        // both sides of each minute.
        c.saida = Chance(0.03) ? c.entrada - Longo(1, 3 * tarifa::kMsPorDia)
                               : c.entrada + Duracao(plano) * tarifa::kMsPorMinuto + Longo(-59999, 59999);
        // A fifth of these are zero or negative, which the literal steps read as no limit. The
        // rest lie between ten minutes before and fifty hours after entry.
        if (Chance(0.15))
            c.inicioCobertura = Chance(0.2) ? -Longo(0, 1000) : c.entrada + Longo(-600, 3000) * tarifa::kMsPorMinuto + Longo(0, 59999);
        return c;
    }

private:
    std::mt19937_64 m_rng;
};

// Writes rule texts every way valid JSON allows, and some ways it does not: members in any order,
// whitespace between tokens, escaped and non-ASCII characters, numbers in every notation, repeated,
// missing, unknown and mistyped members, long lists of windows, truncated and altered texts.
class TEscritorRegra {
public:
    // Keeps a reference to the generator, so the writer must not outlive it; both draw from the
    // same stream.
    explicit TEscritorRegra(TGerador& gerador) : m_g(gerador) {}

    std::string Regra()
    {
        // tipo picks which rule the members are shaped for. TIPO itself is of a wrong type 5% of
        // the time and "OUTRO" 3% of the rest.
        const int tipo = m_g.Inteiro(0, 2);
        std::vector<std::string> membros;
        membros.push_back(Membro("TIPO", m_g.Chance(0.05) ? Estranho()
                                         : Texto(m_g.Chance(0.03) ? "OUTRO"
                                                 : tipo == 0      ? "DIAS_DA_SEMANA"
                                                 : tipo == 1      ? "DIAS_ALTERNADOS"
                                                                  : "CREDITOS_MENSAIS")));
        if (m_g.Chance(0.95))
            membros.push_back(Membro("CONFIGURACAO", m_g.Chance(0.04) ? Estranho() : Lista(tipo == 0)));
        // MINUTOS goes into nine credit rules in ten and one other rule in ten. Its value ranges
        // from -50 to 3000, so negative credits occur too.
        if (tipo == 2 ? m_g.Chance(0.9) : m_g.Chance(0.1))
            membros.push_back(Membro("MINUTOS", m_g.Chance(0.05) ? Estranho() : Numero(m_g.Inteiro(-50, 3000))));
        if (m_g.Chance(0.05))
            membros.push_back(Membro(m_g.Chance(0.5) ? "X" : "tipo", Estranho()));
        if (m_g.Chance(0.08)) // a repeated member: the last one counts
            membros.push_back(membros[static_cast<std::size_t>(m_g.Inteiro(0, static_cast<int>(membros.size()) - 1))]);
        if (m_g.Chance(0.3))
            std::shuffle(membros.begin(), membros.end(), m_g.Motor());
        // Whitespace can come before and after the object as well as between its tokens.
        std::string texto = Espaco() + Objeto(membros) + Espaco();
        if (m_g.Chance(0.15))
            Alterar(texto);
        return texto;
    }

private:
    TGerador& m_g;

    std::string Espaco()
    {
        static const char* const espacos[] = {" ", "\t", "\n", "\r\n ", "  "};
        // In 15% of calls one of five whitespace runs, otherwise nothing.
        return m_g.Chance(0.15) ? espacos[m_g.Inteiro(0, 4)] : "";
    }

    // With no members this gives "{}", possibly with whitespace inside.
    std::string Objeto(const std::vector<std::string>& membros)
    {
        std::string texto = "{" + Espaco();
        for (std::size_t i = 0; i < membros.size(); ++i) {
            if (i > 0)
                texto += ',' + Espaco();
            texto += membros[i];
        }
        return texto + "}";
    }

    std::string Membro(const std::string& chave, const std::string& valor)
    {
        // Keys also go through Texto, so a key can come out escaped.
        return Texto(chave) + Espaco() + ":" + Espaco() + valor + Espaco();
    }

    // A JSON string of the value; now and then one character escaped, or a non-ASCII one added.
    std::string Texto(const std::string& valor)
    {
        std::string texto = "\"";
        for (const char c : valor) {
            if (m_g.Chance(0.01)) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                texto += escape;
            } else {
                texto += c;
            }
        }
        if (m_g.Chance(0.005))
            texto += m_g.Chance(0.5) ? "\xc3\xa9" : "\\n";
        return texto + "\"";
    }

    std::string Numero(int n)
    {
        const std::string inteiro = std::to_string(n);
        // Fourteen of the twenty-five draws write the plain integer. The others write fractions,
        // exponents, a leading zero, negative zero, and numbers at or past the 64-bit and double
        // limits.
        switch (m_g.Inteiro(0, 24)) {
        case 0: return inteiro + ".0";
        case 1: return inteiro + ".5";
        case 2: return inteiro + "e0";
        case 3: return inteiro + "E+1";
        case 4: return "0" + inteiro; // not JSON
        case 5: return "-0";
        case 6: return "123456789012345678";
        case 7: return "1234567890123456789";
        case 8: return "99999999999999999999";
        case 9: return "-9223372036854775809";
        case 10: return "1e400";
        default: return inteiro;
        }
    }

    // A value of another type than the member wants.
    std::string Estranho()
    {
        // Eleven values: null, booleans, empty containers, a number, strings, and shapes valid
        // elsewhere in a rule, such as a bare window or a list holding a type name.
        static const char* const valores[] = {"null", "true", "false", "[]", "{}", "5", "\"x\"", "[\"DIAS_ALTERNADOS\"]",
                                              "{\"E\":\"00:00\",\"S\":\"23:59\"}", "-1.5e2", "\"\""};
        return valores[m_g.Inteiro(0, 10)];
    }

    std::string Lista(bool semanal)
    {
        // One list in twenty has 28 to 40 windows; the rest have 0 to 6.
        const int quantas = m_g.Chance(0.05) ? m_g.Inteiro(28, 40) : m_g.Inteiro(0, 6);
        std::string texto = "[" + Espaco();
        for (int i = 0; i < quantas; ++i) {
            if (i > 0)
                texto += ',' + Espaco();
            // Two entries in a hundred are not window objects.
            texto += m_g.Chance(0.02) ? Estranho() : Janela(semanal);
        }
        return texto + Espaco() + "]";
    }

    std::string Janela(bool semanal)
    {
        std::string e = m_g.Slot(), s = m_g.Slot();
        if (m_g.Chance(0.8) && e > s)
            std::swap(e, s);
        std::vector<std::string> membros;
        // D is always written for weekly rules and one time in ten for the others, as a day from 0
        // to 7 in string form.
        if (semanal || m_g.Chance(0.1))
            membros.push_back(Membro("D", m_g.Chance(0.04) ? Estranho() : Texto(std::to_string(m_g.Inteiro(0, 7)))));
        // E and S are each left out 3% of the time; the literal test does not match a window that
        // lacks either.
        if (m_g.Chance(0.97))
            membros.push_back(Membro("E", m_g.Chance(0.03) ? Estranho() : Texto(e)));
        if (m_g.Chance(0.97))
            membros.push_back(Membro("S", m_g.Chance(0.03) ? Estranho() : Texto(s)));
        if (m_g.Chance(0.03))
            membros.push_back(Membro(m_g.Chance(0.5) ? "X" : "", Estranho()));
        // Adds a second E or S after the first; a reader that keeps the last member takes this new
        // slot.
        if (!membros.empty() && m_g.Chance(0.04))
            membros.push_back(Membro(m_g.Chance(0.5) ? "E" : "S", Texto(m_g.Slot())));
        if (m_g.Chance(0.3))
            std::shuffle(membros.begin(), membros.end(), m_g.Motor());
        return Objeto(membros);
    }

    // Truncates, cuts a character, or puts in one that may break the text or keep it valid.
    void Alterar(std::string& texto)
    {
        static const char* const pedacos[] = {" ", ",", ":", "\"", "\\", "{", "}", "[", "]", "0", "-", ".", "e",
                                              "\x01", "\xff", "\xc3\xa9", "\xef\xbb\xbf", std::string_view("\0", 1).data()};
        // The position runs from 0 to size inclusive, so the end is a valid point to cut or
        // insert.
        const auto posicao = static_cast<std::size_t>(m_g.Inteiro(0, static_cast<int>(texto.size())));
        switch (m_g.Inteiro(0, 3)) {
        case 0:
            // Truncation; position 0 leaves an empty text.
            texto.resize(posicao);
            break;
        case 1:
            if (posicao < texto.size())
                texto.erase(posicao, 1);
            break;
        case 2: {
            const int i = m_g.Inteiro(0, 17);
            // The last piece would read as an empty C string, so the NUL byte is built as a
            // one-character std::string.
            texto.insert(posicao, i == 17 ? std::string(1, '\0') : std::string(pedacos[i]));
            break;
        }
        default:
            texto.insert(0, "\xef\xbb\xbf"); // a byte order mark
            break;
        }
    }
};

// What one engine produced: the record as it stood when the calculation ended, plus the message of
// any TErroTarifacao. Other exceptions are not caught here, so gtest reports them as failures.
struct TSaida {
    TTarifacaoResultado resultado;
    std::optional<std::string> erro;
};

template <typename F>
TSaida Executar(const TTarifacaoResultado& inicial, F calcular)
{
    // Both engines start from a copy of the same record. When one throws, the fields it had
    // already written stay and are compared too.
    TSaida s{inicial, std::nullopt};
    try {
        calcular(s.resultado);
    } catch (const TErroTarifacao& e) {
        s.erro = e.what();
    }
    return s;
}

class DiferencialTarifacao : public ::testing::TestWithParam<int> {};

// Stays per batch; the coverage thresholds below are fractions of this number.
constexpr int kEstadiasPorLote = 5000;

TEST_P(DiferencialTarifacao, EngineMatchesLiteralFieldByField)
{
    // Each batch parameter gives its own seed. Failures print it, so a case can be replayed by
    // seeding TGerador with it.
    const std::uint64_t semente = 0x7a12f00dULL + static_cast<std::uint64_t>(GetParam()) * 7919;
    TGerador gerador(semente);
    // One engine instance serves every stay, so Calcular must keep no state between calls.
    const TTarifacao tarifacao;
    int falhas = 0, erros = 0, planos = 0, diarias = 0, pernoites = 0, turnos = 0, mensalistas = 0;
    // A batch stops after five mismatches, so that messages stay readable.
    for (int i = 0; i < kEstadiasPorLote && falhas < 5; ++i) {
        const TGerador::TCaso c = gerador.Caso();
        const TSaida motor = Executar(c.inicial, [&](TTarifacaoResultado& r) {
            tarifacao.Calcular(r, c.dados, c.saida, c.entrada, c.inicioCobertura);
        });
        const TSaida referencia = Executar(c.inicial, [&](TTarifacaoResultado& r) {
            literal::Calcular(r, c.dados, c.saida, c.entrada, c.inicioCobertura);
        });
        // The two runs agree only when both throw with the same message or neither throws, and
        // every field of the records matches.
        if (motor.erro != referencia.erro || !(motor.resultado == referencia.resultado)) {
            ++falhas;
            ADD_FAILURE() << "seed " << semente << " stay " << i << "\nentry " << tarifa::FormatarDataHora(c.entrada)
                          << " exit " << tarifa::FormatarDataHora(c.saida) << " coverage start " << c.inicioCobertura
                          << "\ninput: " << descricao::Dados(c.dados) << "\nengine  error: " << motor.erro.value_or("-")
                          << "\nliteral error: " << referencia.erro.value_or("-")
                          << "\nengine:  " << descricao::Resultado(motor.resultado)
                          << "\nliteral: " << descricao::Resultado(referencia.resultado);
        }
        // The counts come from the literal results, so they measure the drawn mix and not the
        // engine under test.
        erros += referencia.erro.has_value();
        planos += referencia.resultado.MinutosMensalista > 0;
        diarias += referencia.resultado.Diarias > 0;
        pernoites += referencia.resultado.Pernoites > 0;
        // A stay counts as shift-charged when it used either shift.
        turnos += referencia.resultado.TurnosManha + referencia.resultado.TurnosTarde > 0;
        mensalistas += referencia.resultado.DescontoMensalista > 0;
    }
    // The mix must reach every kind of block and the failure, or the comparison proves little.
    EXPECT_GT(erros, kEstadiasPorLote / 100);
    EXPECT_GT(planos, kEstadiasPorLote / 50);
    EXPECT_GT(diarias, kEstadiasPorLote / 20);
    EXPECT_GT(pernoites, kEstadiasPorLote / 50);
    EXPECT_GT(turnos, kEstadiasPorLote / 50);
    EXPECT_GT(mensalistas, kEstadiasPorLote / 50);
    // The "failures" property records thrown errors, not mismatches between the engines.
    RecordProperty("failures", erros);
    std::printf("stays %d: failures %d, covered %d, daily %d, overnight %d, shifts %d, subscriber discount %d\n",
                kEstadiasPorLote, erros, planos, diarias, pernoites, turnos, mensalistas);
}

// Four batches of 5,000 stays: 20,000 random stays in all.
INSTANTIATE_TEST_SUITE_P(Lotes, DiferencialTarifacao, ::testing::Range(0, 4));

// Compares the two PlanoCobre functions directly, outside any stay. RegraPlano fills d, and the
// instant it gets is moved by up to two days, so the last-use gap falls on both sides of one day.
TEST(DiferencialPlanoCobre, RuleReadOnceAnswersLikeTheLiteralTest)
{
    TGerador gerador(20260105);
    for (int i = 0; i < 20000; ++i) {
        TTarifacaoDados d;
        const TDataHora momento = gerador.Momento();
        const std::string regra = gerador.RegraPlano(d, momento + gerador.Longo(-2, 2) * tarifa::kMsPorDia);
        const int cobertos = gerador.Inteiro(0, 3000);
        // Usage starts at -10, so the credit sum can fall below zero.
        const int uso = gerador.Inteiro(-10, 3000);
        // ASSERT_EQ stops the test at the first difference, so the message shows only the first
        // rule that disagrees.
        ASSERT_EQ(PlanoCobre(regra, uso, cobertos, d.UltimoUsoMensalista, momento),
                  literal::PlanoCobre(regra, uso, cobertos, d.UltimoUsoMensalista, momento))
            << regra << " at " << tarifa::FormatarDataHora(momento) << " last use "
            << tarifa::FormatarDataHora(d.UltimoUsoMensalista) << " used " << uso << " covered " << cobertos;
    }
}

// Rules that a hand-edited Configuracao may hold: repeated members, members of other types, junk
// inside windows. The rule read once must keep the meaning of the parsed document.
TEST(DiferencialPlanoCobre, OddlyShapedRulesAnswerLikeTheLiteralTest)
{
    // Each text is checked at 200 random instants with a last use of 0, so the alternate-day gap
    // always holds.
    const char* regras[] = {
        R"({"TIPO":"DIAS_ALTERNADOS","TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}],"MINUTOS":100})",
        R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}],"MINUTOS":100,"MINUTOS":"900"})",
        R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}],"MINUTOS":99.5})",
        R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}],"MINUTOS":[1000]})",
        R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}],"MINUTOS":18446744073709551615})",
        R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}],"CONFIGURACAO":[{"E":"10:00","S":"11:00"}]})",
        R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}],"CONFIGURACAO":{"E":"10:00","S":"11:00"}})",
        R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}],"CONFIGURACAO":null})",
        R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[[{"E":"00:00","S":"23:59"}],{"E":"10:00","S":"11:00","X":{"E":"00:00"}}]})",
        R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"10:00","S":"11:00","E":"08:00"},{"E":["09:00"],"S":"12:00"}]})",
        R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"10:00","S":"11:00","S":7}, 5, "x", null]})",
        R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":1,"E":"00:00","S":"23:59"},{"D":"2","D":"1","E":"09:00","S":"12:00"}]})",
        R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"00:00","S":"23:59","D":{"x":"1"}}]})",
        R"({"TIPO":{"x":"DIAS_ALTERNADOS"},"CONFIGURACAO":[{"E":"00:00","S":"23:59"}]})",
        R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}]} trailing)",
        R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"00:00","S":"23:59"}])",
        R"({"TIPO":"dias_alternados","CONFIGURACAO":[{"E":"00:00","S":"23:59"}]})",
        R"(  {"CONFIGURACAO":[{"S":"23:59","E":"0:00"}],"TIPO":"DIAS_ALTERNADOS"}  )",
        R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"5","E":"18:00","S":"00:00"},{"D":"6","E":"00:00","S":"0:00"}]})",
        R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"23:30","S":"0:00"},{"E":"00:30","S":"00:00"}],"MINUTOS":100})",
    };
    // A fixed seed keeps the instants the same on every run.
    TGerador gerador(7);
    for (const char* regra : regras) {
        for (int i = 0; i < 200; ++i) {
            const TDataHora momento = gerador.Momento();
            const int uso = gerador.Inteiro(0, 200);
            const int cobertos = gerador.Inteiro(0, 200);
            ASSERT_EQ(PlanoCobre(regra, uso, cobertos, 0, momento), literal::PlanoCobre(regra, uso, cobertos, 0, momento))
                << regra << " at " << tarifa::FormatarDataHora(momento) << " used " << uso << " covered " << cobertos;
        }
    }
}

// Rule texts in every valid JSON form and some invalid ones: the rule read once, through whichever
// reader takes the text, must answer like the parsed document for every minute.
TEST(DiferencialPlanoCobre, RulesWrittenEveryWayAnswerLikeTheLiteralTest)
{
    TGerador gerador(20261212);
    TEscritorRegra escritor(gerador);
    // Counts the minutes the literal test covers, to show the texts reach coverage at all.
    int cobertas = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string regra = escritor.Regra();
        for (int j = 0; j < 4; ++j) {
            const TDataHora momento = gerador.Momento();
            // Three times in ten the last use is 0; otherwise it lies within two days either side
            // of the instant.
            const TDataHora ultimoUso = gerador.Chance(0.3) ? 0 : momento + gerador.Longo(-2 * tarifa::kMsPorDia, 2 * tarifa::kMsPorDia);
            const int cobertos = gerador.Inteiro(0, 3000);
            const int uso = gerador.Inteiro(-10, 3000);
            const bool esperado = literal::PlanoCobre(regra, uso, cobertos, ultimoUso, momento);
            ASSERT_EQ(PlanoCobre(regra, uso, cobertos, ultimoUso, momento), esperado)
                << regra << " at " << tarifa::FormatarDataHora(momento) << " last use "
                << tarifa::FormatarDataHora(ultimoUso) << " used " << uso << " covered " << cobertos;
            cobertas += esperado;
        }
    }
    EXPECT_GT(cobertas, 4000); // the texts must cover minutes often, or the comparison proves little
}

} // namespace
