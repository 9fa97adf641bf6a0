/*
 * Prices one stay per input line with the desk's tariff engine and returns one JSON output line. A
 * SAX handler reads the line into a flat list of typed top-level members, keeping the text of
 * decimal numbers so money is never read through a double. `LerEstadia` maps each member by name,
 * through the `kCampos` table of member pointers, into TTarifacaoDados, and reads the stay's
 * Entrada, Saida and InicioCobertura apart. `Processar` then runs TTarifacao::Calcular and writes
 * the result as an ordered JSON object on one line. An input error gives only {"Erro": ...} and a
 * false flag; a tariff error is added beside the result, which still counts as read. `Ajuda`
 * returns the usage text.
 */
#include "tools/simulador_tarifa.h"

#include "common/minutos_do_dia.h"
#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/tarifacao.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace {

// A member of the input object as the parser met it; numbers keep their text, so that money is
// read exactly and never through binary floating point.
struct TValor {
    // Inteiro and Natural mirror nlohmann's signed and unsigned callbacks. Objeto and Lista only
    // record that a member held one, so `Processar` can refuse it by name.
    enum class TTipo { Texto, Inteiro, Natural, Decimal, Logico, Nulo, Objeto, Lista };

    explicit TValor(TTipo t) : tipo(t) {}

    TTipo tipo;
    // For Decimal, the number exactly as written: 12.50 stays "12.50".
    std::string texto;         // strings, and the text of decimal numbers
    // The parser calls number_unsigned for every non-negative integer, so this only ever holds a
    // value below zero.
    std::int64_t inteiro = 0;  // negative whole numbers
    std::uint64_t natural = 0; // non-negative whole numbers
    bool logico = false;
};

// Caught in `Processar` and turned into the line's {"Erro": ...}, with the message naming the
// member at fault.
class TEntradaInvalida : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Collects the members of a flat JSON object; anything else makes the line invalid.
class TLeitorLinha final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Kept in input order, and each name at most once, because `Valor` refuses duplicates.
    std::vector<std::pair<std::string, TValor>> membros;
    // The first problem found. `Processar` falls back to a generic message when this is empty.
    std::string erro;

    bool null() override { return Valor(TValor(TValor::TTipo::Nulo)); }
    bool boolean(bool b) override
    {
        TValor v(TValor::TTipo::Logico);
        v.logico = b;
        return Valor(std::move(v));
    }
    bool number_integer(number_integer_t n) override
    {
        TValor v(TValor::TTipo::Inteiro);
        v.inteiro = n;
        return Valor(std::move(v));
    }
    bool number_unsigned(number_unsigned_t n) override
    {
        TValor v(TValor::TTipo::Natural);
        v.natural = n;
        return Valor(std::move(v));
    }
    // The double is ignored and only the literal text is kept, for `tarifa::LerMoeda` to read
    // exactly.
    bool number_float(number_float_t, const string_t& texto) override
    {
        TValor v(TValor::TTipo::Decimal);
        v.texto = texto;
        return Valor(std::move(v));
    }
    bool string(string_t& texto) override
    {
        TValor v(TValor::TTipo::Texto);
        v.texto = std::move(texto);
        return Valor(std::move(v));
    }
    // Recorded like null.
    bool binary(binary_t&) override { return Valor(TValor(TValor::TTipo::Nulo)); }
    // `m_profundidade` counts open containers: 0 is outside, 1 is inside the top-level object. An
    // object as a member's value is recorded as Objeto, and anything deeper only updates the
    // count.
    bool start_object(std::size_t) override
    {
        if (m_profundidade == 0) {
            m_objeto = true;
        } else if (m_profundidade == 1 && !Valor(TValor(TValor::TTipo::Objeto))) {
            return false;
        }
        ++m_profundidade;
        return true;
    }
    // A top-level array is not an object, and returning false stops the parse.
    bool start_array(std::size_t) override
    {
        if (m_profundidade == 0)
            return NaoObjeto();
        if (m_profundidade == 1 && !Valor(TValor(TValor::TTipo::Lista)))
            return false;
        ++m_profundidade;
        return true;
    }
    bool end_object() override { return --m_profundidade, true; }
    bool end_array() override { return --m_profundidade, true; }
    // Only top-level keys are kept. Nested keys are ignored, so `m_chave` still names the member
    // whose value is being read.
    bool key(string_t& chave) override
    {
        if (m_profundidade == 1)
            m_chave = std::move(chave);
        return true;
    }
    // Keeps only the first message. Returning false stops the parse, and sax_parse then returns
    // false.
    bool parse_error(std::size_t posicao, const std::string&, const nlohmann::detail::exception&) override
    {
        if (erro.empty())
            erro = "the line is not valid JSON (at character " + std::to_string(posicao) + ")";
        return false;
    }

    // False for an empty line, a bare scalar, a top-level array or any recorded error.
    bool Objeto() const { return m_objeto && erro.empty(); }

private:
    int m_profundidade = 0;
    bool m_objeto = false;
    std::string m_chave;

    bool NaoObjeto()
    {
        erro = "the line is not a JSON object";
        return false;
    }

    // A value at depth 0 is a top-level scalar, so the line is not an object. Values nested deeper
    // than the member are skipped, since the member itself was already recorded as Objeto or
    // Lista.
    bool Valor(TValor valor)
    {
        if (m_profundidade == 0)
            return NaoObjeto();
        if (m_profundidade != 1)
            return true; // inside a member's object or array: its type is refused below
        // Linear search, so a key repeated anywhere on the line fails at its second appearance.
        for (const auto& membro : membros)
            if (membro.first == m_chave) {
                erro = "member \"" + m_chave + "\" appears twice";
                return false;
            }
        membros.emplace_back(m_chave, std::move(valor));
        return true;
    }
};

// Never returns, which lets the readers below end on a call to it with no return statement.
[[noreturn]] void Recusar(const std::string& membro, const std::string& esperado)
{
    throw TEntradaInvalida("member \"" + membro + "\": expected " + esperado);
}

// 5 gives 5, -3 gives "cannot be negative", 3000000000 gives "a count up to 2147483647", and "5"
// or 5.0 gives "a whole number".
int LerContagem(const std::string& nome, const TValor& v)
{
    if (v.tipo == TValor::TTipo::Inteiro && v.inteiro < 0)
        throw TEntradaInvalida("member \"" + nome + "\": a count cannot be negative");
    if (v.tipo == TValor::TTipo::Natural && v.natural <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return static_cast<int>(v.natural);
    if (v.tipo == TValor::TTipo::Inteiro || v.tipo == TValor::TTipo::Natural)
        Recusar(nome, "a count up to " + std::to_string(std::numeric_limits<int>::max()));
    Recusar(nome, "a whole number");
}

bool LerLogico(const std::string& nome, const TValor& v)
{
    if (v.tipo != TValor::TTipo::Logico)
        Recusar(nome, "true or false");
    return v.logico;
}

std::string LerTexto(const std::string& nome, const TValor& v)
{
    if (v.tipo != TValor::TTipo::Texto)
        Recusar(nome, "a string");
    return v.texto;
}

// A string, a decimal or a whole number is all read as text by `tarifa::LerMoeda`, so "12.50",
// 12.50 and 12 go the same way. A nullopt from it, for example for more than four decimals, is
// refused with the second message.
Moeda LerDinheiro(const std::string& nome, const TValor& v)
{
    std::optional<Moeda> valor;
    if (v.tipo == TValor::TTipo::Texto || v.tipo == TValor::TTipo::Decimal)
        valor = tarifa::LerMoeda(v.texto);
    else if (v.tipo == TValor::TTipo::Inteiro || v.tipo == TValor::TTipo::Natural)
        valor = tarifa::LerMoeda(v.tipo == TValor::TTipo::Inteiro ? std::to_string(v.inteiro) : std::to_string(v.natural));
    else
        Recusar(nome, "an amount as a decimal string (\"12.50\") or a number");
    if (!valor)
        Recusar(nome, "an amount with at most four decimal places, such as \"12.50\"");
    return *valor;
}

// -1 means "no window". Otherwise only "hh:mm" with exactly five characters is accepted, so "9:00"
// is refused. The minutes of the day are turned into milliseconds: 20:00, i.e. 1200 minutes, gives
// 72,000,000.
THora LerHora(const std::string& nome, const TValor& v)
{
    if (v.tipo == TValor::TTipo::Inteiro && v.inteiro == -1)
        return -1;
    if (v.tipo == TValor::TTipo::Texto)
        if (const auto minutos = ValoresDigitados::minutosDoDia(v.texto); minutos && v.texto.size() == 5)
            return static_cast<THora>(*minutos) * 60000;
    Recusar(nome, "a time of day \"hh:mm\" or -1");
}

// "" gives 0 (none) only when the member is optional. Entrada and Saida pass true, so an empty
// string is refused for them.
TDataHora LerDataHora(const std::string& nome, const TValor& v, bool obrigatoria)
{
    if (v.tipo == TValor::TTipo::Texto) {
        if (v.texto.empty() && !obrigatoria)
            return 0;
        if (const auto valor = tarifa::LerDataHora(v.texto))
            return *valor;
    }
    Recusar(nome, obrigatoria ? "a date-time \"yyyy-mm-dd hh:nn:ss\"" : "a date-time \"yyyy-mm-dd hh:nn:ss\" or \"\"");
}

enum class TTipoCampo { Contagem, Logico, Texto, Dinheiro, Hora, DataHora };

// `membro` points at the field in TTarifacaoDados, and `tipo` chooses the reader. Contagem and
// Hora must point at an int, and Dinheiro and DataHora at an int64. `Atribuir`'s std::get throws
// std::bad_variant_access when the two disagree.
struct TCampo {
    const char* nome;
    TTipoCampo tipo;
    std::variant<int TTarifacaoDados::*, bool TTarifacaoDados::*, std::string TTarifacaoDados::*,
                 std::int64_t TTarifacaoDados::*>
        membro;
};

// #nome makes the JSON member name exactly the field's name in TTarifacaoDados.
#define TV_CAMPO(nome, tipo) TCampo{#nome, TTipoCampo::tipo, &TTarifacaoDados::nome}

// Absent members leave the fields as TTarifacaoDados constructs them.
const TCampo kCampos[] = {
    TV_CAMPO(Tolerancia, Contagem),
    TV_CAMPO(CortesiaMinutos, Contagem),
    TV_CAMPO(ConvenioDescricao, Texto),
    TV_CAMPO(ConvenioMinutos, Contagem),
    TV_CAMPO(ConvenioClientePaga, Logico),
    TV_CAMPO(ConvenioPrePago, Logico),
    TV_CAMPO(ConvenioValor, Dinheiro),
    TV_CAMPO(ConvenioIdTabela, Contagem),
    TV_CAMPO(VoucherCodigo, Texto),
    TV_CAMPO(VoucherSaldo, Dinheiro),
    TV_CAMPO(ConvenioDescontoPercentual, Dinheiro),
    TV_CAMPO(ConvenioDescontoValor, Dinheiro),
    TV_CAMPO(PrimeiraHoraMinutos, Contagem),
    TV_CAMPO(PrimeiraHoraValor, Dinheiro),
    TV_CAMPO(PrimeiraHoraImperativo, Logico),
    TV_CAMPO(Valor15min, Dinheiro),
    TV_CAMPO(Valor15minAdicional, Dinheiro),
    TV_CAMPO(Valor30min, Dinheiro),
    TV_CAMPO(Valor30minAdicional, Dinheiro),
    TV_CAMPO(ValorHora, Dinheiro),
    TV_CAMPO(ValorHoraAdicional, Dinheiro),
    TV_CAMPO(HorasDiaria, Contagem),
    TV_CAMPO(ValorDiaria, Dinheiro),
    TV_CAMPO(PernoiteEntrada, Hora),
    TV_CAMPO(PernoiteSaida, Hora),
    TV_CAMPO(HorasPernoite, Contagem),
    TV_CAMPO(ValorPernoite, Dinheiro),
    TV_CAMPO(IdMensalista, Contagem),
    TV_CAMPO(RegraPlano, Texto),
    TV_CAMPO(TarifarMensalistaInadimplente, Logico),
    TV_CAMPO(MensalistaAposPagamento, Logico),
    TV_CAMPO(TarifarMensalistaInadimplenteDias, Contagem),
    TV_CAMPO(MensalistaDescontoExcedente, Contagem),
    TV_CAMPO(UltimoUsoMensalista, DataHora),
    TV_CAMPO(UltimoVencimento, DataHora),
    TV_CAMPO(MinutosUsoMes, Contagem),
    TV_CAMPO(ValorPago, Dinheiro),
    TV_CAMPO(TurnoManhaEntrada, Hora),
    TV_CAMPO(TurnoManhaSaida, Hora),
    TV_CAMPO(TurnoManhaValor, Dinheiro),
    TV_CAMPO(TurnoTardeEntrada, Hora),
    TV_CAMPO(TurnoTardeSaida, Hora),
    TV_CAMPO(TurnoTardeValor, Dinheiro),
};

#undef TV_CAMPO

// Reads and stores one member. Any TEntradaInvalida from a reader leaves the field unchanged and
// propagates to `Processar`.
void Atribuir(TTarifacaoDados& dados, const TCampo& campo, const TValor& v)
{
    const std::string nome = campo.nome;
    switch (campo.tipo) {
    case TTipoCampo::Contagem:
        dados.*std::get<int TTarifacaoDados::*>(campo.membro) = LerContagem(nome, v);
        break;
    case TTipoCampo::Hora:
        dados.*std::get<int TTarifacaoDados::*>(campo.membro) = LerHora(nome, v);
        break;
    case TTipoCampo::Logico:
        dados.*std::get<bool TTarifacaoDados::*>(campo.membro) = LerLogico(nome, v);
        break;
    case TTipoCampo::Texto:
        dados.*std::get<std::string TTarifacaoDados::*>(campo.membro) = LerTexto(nome, v);
        break;
    case TTipoCampo::Dinheiro:
        dados.*std::get<std::int64_t TTarifacaoDados::*>(campo.membro) = LerDinheiro(nome, v);
        break;
    case TTipoCampo::DataHora:
        dados.*std::get<std::int64_t TTarifacaoDados::*>(campo.membro) = LerDataHora(nome, v, false);
        break;
    }
}

// The tariff fields plus the three date-times that `Processar` passes to Calcular as separate
// arguments.
struct TEstadia {
    TTarifacaoDados dados;
    TDataHora entrada = 0;
    TDataHora saida = 0;
    TDataHora inicioCobertura = 0;
};

// Handles the three stay members itself and looks up every other name in `kCampos`. An unknown
// name stops the line at that member.
TEstadia LerEstadia(const std::vector<std::pair<std::string, TValor>>& membros)
{
    TEstadia estadia;
    bool temEntrada = false, temSaida = false;
    for (const auto& [nome, valor] : membros) {
        if (nome == "Entrada") {
            estadia.entrada = LerDataHora(nome, valor, true);
            temEntrada = true;
        } else if (nome == "Saida") {
            estadia.saida = LerDataHora(nome, valor, true);
            temSaida = true;
        } else if (nome == "InicioCobertura") {
            estadia.inicioCobertura = LerDataHora(nome, valor, false);
        } else {
            const TCampo* campo = nullptr;
            for (const TCampo& c : kCampos)
                if (nome == c.nome)
                    campo = &c;
            if (!campo)
                throw TEntradaInvalida("unknown member \"" + nome + "\"");
            Atribuir(estadia.dados, *campo, valor);
        }
    }
    // Checked only after every member is read, so a bad member is reported before a missing
    // Entrada or Saida.
    if (!temEntrada)
        throw TEntradaInvalida("member \"Entrada\" is required");
    if (!temSaida)
        throw TEntradaInvalida("member \"Saida\" is required");
    return estadia;
}

// 0 stands for "no date-time" and is written as "".
std::string DataHoraTexto(TDataHora valor) { return valor == 0 ? std::string() : tarifa::FormatarDataHora(valor); }

// ordered_json keeps the insertion order, so the output members always appear in this order, the
// order `Ajuda` lists them.
nlohmann::ordered_json Resultado(const TTarifacaoResultado& r)
{
    nlohmann::ordered_json saida;
    saida["Entrada"] = DataHoraTexto(r.Entrada);
    saida["Saida"] = DataHoraTexto(r.Saida);
    saida["ValorTarifa"] = tarifa::FormatarMoeda(r.ValorTarifa);
    saida["ValorTotal"] = tarifa::FormatarMoeda(r.ValorTotal);
    saida["Permanencia"] = r.Permanencia;
    saida["MinutosMensalista"] = r.MinutosMensalista;
    saida["PermanenciaMensalista"] = r.PermanenciaMensalista;
    saida["MinutosConvenio"] = r.MinutosConvenio;
    saida["DescontoPercentual"] = tarifa::FormatarMoeda(r.DescontoPercentual);
    saida["DescontoValor"] = tarifa::FormatarMoeda(r.DescontoValor);
    saida["ValorConvenio"] = tarifa::FormatarMoeda(r.ValorConvenio);
    saida["VoucherCodigo"] = r.VoucherCodigo;
    saida["ValorVoucher"] = tarifa::FormatarMoeda(r.ValorVoucher);
    saida["MinutosNaoFaturados"] = r.MinutosNaoFaturados;
    saida["Fracoes15"] = r.Fracoes15;
    saida["Fracoes30"] = r.Fracoes30;
    saida["PrimeirasHoras"] = r.PrimeirasHoras;
    saida["Horas"] = r.Horas;
    saida["TurnosManha"] = r.TurnosManha;
    saida["TurnosTarde"] = r.TurnosTarde;
    saida["Pernoites"] = r.Pernoites;
    saida["Diarias"] = r.Diarias;
    saida["UltimoMinutoMensalista"] = DataHoraTexto(r.UltimoMinutoMensalista);
    saida["DescontoMensalista"] = r.DescontoMensalista;
    return saida;
}

std::string Texto(const nlohmann::ordered_json& objeto)
{
    return objeto.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

TSimuladorTarifa::TLinha TSimuladorTarifa::Processar(std::string_view linha)
{
    TLeitorLinha leitor;
    // Parse errors go to `leitor.parse_error`, so sax_parse returns false instead of throwing.
    const bool lida = nlohmann::json::sax_parse(linha.begin(), linha.end(), &leitor);
    try {
        if (!lida || !leitor.Objeto())
            throw TEntradaInvalida(leitor.erro.empty() ? "the line is not a JSON object" : leitor.erro);
        // The SAX handler only recorded nested values, and they are refused here by member name.
        for (const auto& [nome, valor] : leitor.membros)
            if (valor.tipo == TValor::TTipo::Objeto || valor.tipo == TValor::TTipo::Lista)
                throw TEntradaInvalida("member \"" + nome + "\": objects and arrays are not accepted");
        const TEstadia estadia = LerEstadia(leitor.membros);

        TTarifacaoResultado resultado;
        std::optional<std::string> erro;
        // A TErroTarifacao still prints the result as it stood, with "Erro" beside it, and the
        // line counts as read (true).
        try {
            TTarifacao().Calcular(resultado, estadia.dados, estadia.saida, estadia.entrada, estadia.inicioCobertura);
        } catch (const TErroTarifacao& e) {
            erro = e.what();
        }
        nlohmann::ordered_json saida = Resultado(resultado);
        if (erro)
            saida["Erro"] = *erro;
        // The flag is false only on the TEntradaInvalida path, which lets the caller report an
        // exit status of 1 while still pricing the other lines.
        return {Texto(saida), true};
    } catch (const TEntradaInvalida& e) {
        nlohmann::ordered_json saida;
        saida["Erro"] = e.what();
        return {Texto(saida), false};
    }
}

// The text printed for --help; it describes this file's input and output rules.
std::string TSimuladorTarifa::Ajuda()
{
    return R"(Usage: torvane-tarifa [--help]

Prices parking stays with the tariff engine of the desk. Reads JSON Lines on standard input, one
stay per line, and writes one JSON line per stay on standard output, in input order. Blank lines
are skipped.

Input members (all optional except Entrada and Saida):
  the fields of the tariff input record by their exact names, for example Tolerancia,
  CortesiaMinutos, PrimeiraHoraMinutos, PrimeiraHoraValor, PrimeiraHoraImperativo, Valor15min,
  Valor15minAdicional, Valor30min, Valor30minAdicional, ValorHora, ValorHoraAdicional,
  HorasDiaria, ValorDiaria, PernoiteEntrada, PernoiteSaida, HorasPernoite, ValorPernoite,
  TurnoManhaEntrada, TurnoManhaSaida, TurnoManhaValor, TurnoTardeEntrada, TurnoTardeSaida,
  TurnoTardeValor, ConvenioMinutos, ConvenioValor, ConvenioClientePaga, ConvenioPrePago,
  ConvenioDescontoPercentual, ConvenioDescontoValor, VoucherCodigo, VoucherSaldo, IdMensalista,
  RegraPlano, MinutosUsoMes, UltimoUsoMensalista, UltimoVencimento, MensalistaAposPagamento,
  MensalistaDescontoExcedente, ...
    counts        non-negative whole numbers                      5
    amounts       decimal strings or numbers, <= 4 decimals       "12.50" or 12.5
    flags         true or false
    times of day  "hh:mm", or -1 for no window                    "20:00"
    date-times    "yyyy-mm-dd hh:nn:ss" ("" for none)             "2026-01-05 08:00:00"
    RegraPlano    the plan rule's JSON text, as a string
  Absent members are zero, empty or false, except MensalistaAposPagamento, which is true. An
  absent overnight or shift window is "00:00" to "00:00", an empty window: overnights in blocks
  of HorasPernoite hours need PernoiteEntrada and PernoiteSaida set to -1.
  Entrada, Saida     the stay's start and end of charging (date-times, required)
  InicioCobertura    the moment after which a subscription may cover minutes (optional)

Output members: Entrada, Saida, ValorTarifa, ValorTotal, Permanencia, MinutosMensalista,
PermanenciaMensalista, MinutosConvenio, DescontoPercentual, DescontoValor, ValorConvenio,
VoucherCodigo, ValorVoucher, MinutosNaoFaturados, Fracoes15, Fracoes30, PrimeirasHoras, Horas,
TurnosManha, TurnosTarde, Pernoites, Diarias, UltimoMinutoMensalista, DescontoMensalista.
Amounts have exactly four decimals ("20.0000"); date-times are "" when zero. When the table cannot
price the stay, "Erro" holds the message ("TOO MANY LOOPS") beside the result as it stood.
A line that cannot be read gives {"Erro": "..."} naming the member at fault; the other lines are
still priced, and the exit status is then 1.

Example:
  echo '{"Tolerancia":5,"ValorHora":"10","ValorHoraAdicional":"5","ValorDiaria":"40","HorasDiaria":24,"Entrada":"2026-01-05 08:00:00","Saida":"2026-01-05 10:40:00"}' | torvane-tarifa
gives a line with "ValorTotal":"20.0000", "Horas":3 and "Permanencia":"02:40".
)";
}
