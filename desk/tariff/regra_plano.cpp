#include "desk/tariff/regra_plano.h"

#include "common/minutos_do_dia.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads a rule of any shape from the full parser's events, without building a document. It keeps the
// document's meaning: for a repeated member the last one counts, and members of another type are
// taken as missing.
class TLeitorRegra final : public nlohmann::json_sax<nlohmann::json> {
public:
    struct TJanela {
        std::optional<std::string> d, e, s;
    };

    bool valido = false;                 // the text is a JSON object
    std::optional<std::string> tipo;
    std::int64_t minutos = 0;
    std::vector<TJanela> janelas;

    bool null() override { return Escalar(TValor::Outro); }
    bool boolean(bool) override { return Escalar(TValor::Outro); }
    bool number_integer(number_integer_t n) override { return Escalar(TValor::Numero, {}, n); }
    bool number_unsigned(number_unsigned_t n) override
    {
        constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
        return Escalar(TValor::Numero, {}, n > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(n));
    }
    bool number_float(number_float_t n, const string_t&) override
    {
        const double teto = std::ceil(n);
        const std::int64_t valor = teto >= 9.2e18 ? std::numeric_limits<std::int64_t>::max()
                                   : teto <= -9.2e18 ? -std::numeric_limits<std::int64_t>::max()
                                                     : static_cast<std::int64_t>(teto);
        return Escalar(TValor::Numero, {}, valor);
    }
    bool string(string_t& texto) override { return Escalar(TValor::Texto, std::move(texto)); }
    bool binary(binary_t&) override { return Escalar(TValor::Outro); }

    bool start_object(std::size_t) override
    {
        Recipiente();
        if (m_profundidade == 0)
            valido = true;
        else if (m_profundidade == 2 && m_naConfiguracao)
            janelas.emplace_back(), m_naJanela = true;
        ++m_profundidade;
        return true;
    }
    bool start_array(std::size_t) override
    {
        Recipiente();
        if (m_profundidade == 1 && m_chaveRaiz == "CONFIGURACAO") {
            janelas.clear();
            m_naConfiguracao = true;
        }
        ++m_profundidade;
        return true;
    }
    bool end_object() override
    {
        --m_profundidade;
        if (m_profundidade == 2 && m_naJanela)
            m_naJanela = false;
        return true;
    }
    bool end_array() override
    {
        --m_profundidade;
        if (m_profundidade == 1)
            m_naConfiguracao = false;
        return true;
    }
    bool key(string_t& chave) override
    {
        if (m_profundidade == 1)
            m_chaveRaiz = std::move(chave);
        else if (m_profundidade == 3 && m_naJanela)
            m_chaveJanela = std::move(chave);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        valido = false;
        return false;
    }

private:
    int m_profundidade = 0;
    bool m_naConfiguracao = false; // inside the array of CONFIGURACAO (depth 2)
    bool m_naJanela = false;       // inside one of its objects (depth 3)
    std::string m_chaveRaiz;
    std::string m_chaveJanela;

    std::optional<std::string>* MembroDaJanela()
    {
        TJanela& janela = janelas.back();
        if (m_chaveJanela == "D")
            return &janela.d;
        if (m_chaveJanela == "E")
            return &janela.e;
        if (m_chaveJanela == "S")
            return &janela.s;
        return nullptr;
    }

    enum class TValor { Texto, Numero, Outro };

    // A value of another type than a member expects counts as a missing member.
    bool Escalar(TValor tipoValor, std::string texto = {}, std::int64_t numero = 0)
    {
        std::optional<std::string> comoTexto;
        if (tipoValor == TValor::Texto)
            comoTexto = std::move(texto);
        if (m_profundidade == 1) {
            if (m_chaveRaiz == "TIPO")
                tipo = std::move(comoTexto);
            else if (m_chaveRaiz == "MINUTOS")
                minutos = tipoValor == TValor::Numero ? numero : 0;
            else if (m_chaveRaiz == "CONFIGURACAO")
                janelas.clear();
        } else if (m_profundidade == 3 && m_naJanela) {
            if (auto* membro = MembroDaJanela())
                *membro = std::move(comoTexto);
        }
        return true;
    }

    // A container where a value is expected.
    void Recipiente()
    {
        if (m_profundidade == 1) {
            if (m_chaveRaiz == "TIPO")
                tipo.reset();
            else if (m_chaveRaiz == "MINUTOS")
                minutos = 0;
            else if (m_chaveRaiz == "CONFIGURACAO")
                janelas.clear(); // an array opens a new list just after this
        } else if (m_profundidade == 3 && m_naJanela) {
            if (auto* membro = MembroDaJanela())
                membro->reset();
        }
    }
};

TRegraPlano::TTipo TipoDe(std::optional<std::string_view> nome)
{
    if (nome == "DIAS_DA_SEMANA")
        return TRegraPlano::TTipo::DiasDaSemana;
    if (nome == "DIAS_ALTERNADOS")
        return TRegraPlano::TTipo::DiasAlternados;
    if (nome == "CREDITOS_MENSAIS")
        return TRegraPlano::TTipo::CreditosMensais;
    return TRegraPlano::TTipo::Nenhum;
}

// One window of a rule, read: its weekday (0 Sunday to 6 Saturday, from a "D" of "0" to "6"; -1 for
// any other "D" or none) and the minutes of the day [inicio, fim) it covers, none when "E" or "S" is
// missing or not an "h:mm"/"hh:mm" time, or when "E" is after "S" (an "S" of midnight after a later
// "E" runs to the end of the day).
struct TJanelaLida {
    int dia;
    int inicio;
    int fim;
};

// The members' texts; nothing for a member that is missing or not a string.
TJanelaLida LerJanela(std::optional<std::string_view> d, std::optional<std::string_view> e,
                      std::optional<std::string_view> s)
{
    TJanelaLida janela{-1, 0, 0};
    if (d && d->size() == 1 && (*d)[0] >= '0' && (*d)[0] <= '6')
        janela.dia = (*d)[0] - '0';
    const int inicio = e ? ValoresDigitados::minutosDoDia(*e).value_or(-1) : -1;
    int fim = s ? ValoresDigitados::minutosDoDia(*s).value_or(-1) : -1;
    // The plans register ends a window that runs through the day's last slot at "00:00": after a
    // later start, that end is the end of the day.
    if (fim == 0 && inicio > 0)
        fim = tarifa::kMinutosPorDia - 1;
    if (inicio >= 0 && fim >= 0 && inicio <= fim) {
        janela.inicio = inicio;
        janela.fim = fim + 1;
    }
    return janela;
}

// The windows that cover something, as minutes of the week [inicio, fim): weekday x 1440 + minute
// of the day. Rules of other kinds than the weekly one put every window on day 0; weekly ones leave
// out the windows without a weekday.
void JanelasCodificadas(TRegraPlano::TTipo tipo, std::span<const TJanelaLida> janelas, TIntervalos& saida)
{
    if (tipo == TRegraPlano::TTipo::Nenhum)
        return;
    for (const TJanelaLida& janela : janelas) {
        if (janela.inicio >= janela.fim)
            continue;
        std::int64_t dia = 0;
        if (tipo == TRegraPlano::TTipo::DiasDaSemana) {
            if (janela.dia < 0)
                continue;
            dia = janela.dia;
        }
        saida.push_back({dia * tarifa::kMinutosPorDia + janela.inicio, dia * tarifa::kMinutosPorDia + janela.fim});
    }
}

// Reads the usual shape of a rule in one pass over the text, without allocating: an object whose
// members are "TIPO" (a string), "CONFIGURACAO" (an array of objects whose members are "D", "E" and
// "S", all strings) and "MINUTOS" (an integer of up to 18 digits), none of them repeated, with
// strings of ASCII characters without escapes. Ler() refuses anything else -- other members, types,
// repeated members, escapes, other bytes, fractions, more than 32 windows, invalid JSON -- and the
// full parser then reads the text, so a text this reader takes means the same as the parsed document.
class TLeitorRapido {
public:
    explicit TLeitorRapido(std::string_view texto) : m_p(texto.data()), m_fim(texto.data() + texto.size()) {}

    std::optional<std::string_view> tipo;
    std::int64_t minutos = 0;

    std::span<const TJanelaLida> Janelas() const { return {m_janelas.data(), m_quantas}; }

    bool Ler()
    {
        if (!Simbolo('{'))
            return false;
        if (!Simbolo('}')) {
            bool comTipo = false, comConfiguracao = false, comMinutos = false;
            do {
                std::string_view chave;
                if (!Texto(chave) || !Simbolo(':'))
                    return false;
                if (chave == "TIPO") {
                    std::string_view valor;
                    if (std::exchange(comTipo, true) || !Texto(valor))
                        return false;
                    tipo = valor;
                } else if (chave == "CONFIGURACAO") {
                    if (std::exchange(comConfiguracao, true) || !Lista())
                        return false;
                } else if (chave == "MINUTOS") {
                    if (std::exchange(comMinutos, true) || !Inteiro(minutos))
                        return false;
                } else {
                    return false;
                }
            } while (Simbolo(','));
            if (!Simbolo('}'))
                return false;
        }
        Espacos();
        return m_p == m_fim;
    }

private:
    static constexpr std::size_t kMaxJanelas = 32;

    const char* m_p;
    const char* m_fim;
    std::array<TJanelaLida, kMaxJanelas> m_janelas; // the first m_quantas are read
    std::size_t m_quantas = 0;

    void Espacos()
    {
        while (m_p != m_fim && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool Simbolo(char c)
    {
        Espacos();
        if (m_p == m_fim || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    bool Texto(std::string_view& texto)
    {
        if (!Simbolo('"'))
            return false;
        const char* const inicio = m_p;
        for (const char* p = inicio; p != m_fim; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                texto = std::string_view(inicio, static_cast<std::size_t>(p - inicio));
                m_p = p + 1;
                return true;
            }
            if (c < 0x20 || c >= 0x80 || c == '\\')
                return false;
        }
        return false;
    }

    // -?(0|[1-9][0-9]*): a fraction or an exponent stops the reading at the "." or "e", where the
    // caller then finds no "," or "}" and refuses the text.
    bool Inteiro(std::int64_t& valor)
    {
        Espacos();
        const bool negativo = m_p != m_fim && *m_p == '-';
        if (negativo)
            ++m_p;
        if (m_p == m_fim || *m_p < '0' || *m_p > '9')
            return false;
        std::int64_t numero = 0;
        if (*m_p == '0') {
            ++m_p;
        } else {
            for (int digitos = 0; m_p != m_fim && *m_p >= '0' && *m_p <= '9'; ++m_p) {
                if (++digitos > 18)
                    return false;
                numero = numero * 10 + (*m_p - '0');
            }
        }
        valor = negativo ? -numero : numero;
        return true;
    }

    bool Lista()
    {
        if (!Simbolo('['))
            return false;
        if (Simbolo(']'))
            return true;
        do {
            if (m_quantas == kMaxJanelas || !Janela(m_janelas[m_quantas++]))
                return false;
        } while (Simbolo(','));
        return Simbolo(']');
    }

    bool Janela(TJanelaLida& janela)
    {
        std::optional<std::string_view> d, e, s;
        if (!Simbolo('{'))
            return false;
        if (!Simbolo('}')) {
            do {
                std::string_view chave;
                if (!Texto(chave) || chave.size() != 1 || !Simbolo(':'))
                    return false;
                std::optional<std::string_view>* membro = chave[0] == 'D' ? &d
                                                          : chave[0] == 'E' ? &e
                                                          : chave[0] == 'S' ? &s
                                                                            : nullptr;
                std::string_view valor;
                if (!membro || membro->has_value() || !Texto(valor))
                    return false;
                *membro = valor;
            } while (Simbolo(','));
            if (!Simbolo('}'))
                return false;
        }
        janela = LerJanela(d, e, s);
        return true;
    }
};

} // namespace

TRegraPlano TRegraPlano::Ler(std::string_view texto)
{
    TRegraPlano regra;
    TIntervalos janelas;
    TLeitorRapido rapido(texto);
    if (rapido.Ler()) {
        regra.m_tipo = TipoDe(rapido.tipo);
        JanelasCodificadas(regra.m_tipo, rapido.Janelas(), janelas);
        regra.Montar(rapido.minutos, janelas);
        return regra;
    }

    // Anything else goes through the full parser, which also tells a valid text from an invalid one.
    TLeitorRegra leitor;
    if (!nlohmann::json::sax_parse(texto.begin(), texto.end(), &leitor) || !leitor.valido)
        return regra;
    regra.m_tipo = TipoDe(leitor.tipo ? std::optional<std::string_view>(*leitor.tipo) : std::nullopt);
    std::vector<TJanelaLida> lidas;
    lidas.reserve(leitor.janelas.size());
    const auto comoVista = [](const std::optional<std::string>& membro) {
        return membro ? std::optional<std::string_view>(*membro) : std::nullopt;
    };
    for (const TLeitorRegra::TJanela& janela : leitor.janelas)
        lidas.push_back(LerJanela(comoVista(janela.d), comoVista(janela.e), comoVista(janela.s)));
    JanelasCodificadas(regra.m_tipo, lidas, janelas);
    regra.Montar(leitor.minutos, janelas);
    return regra;
}

void TRegraPlano::Montar(std::int64_t minutos, TIntervalos& janelas)
{
    if (m_tipo == TTipo::CreditosMensais)
        m_minutosCredito = minutos;
    // Sorted by weekday, then by start; runs of one day are joined, never runs of two days.
    std::sort(janelas.begin(), janelas.end(),
              [](const TIntervalo& a, const TIntervalo& b) { return a.inicio < b.inicio; });
    std::size_t dia = 0;
    for (const TIntervalo& janela : janelas) {
        const auto diaDaJanela = static_cast<std::size_t>(janela.inicio / tarifa::kMinutosPorDia);
        while (dia < diaDaJanela)
            m_inicioDoDia[++dia] = static_cast<std::uint32_t>(m_janelas.size());
        const std::int64_t base = static_cast<std::int64_t>(dia) * tarifa::kMinutosPorDia;
        const std::int64_t inicio = janela.inicio - base;
        const std::int64_t fim = janela.fim - base;
        if (m_janelas.size() > m_inicioDoDia[dia] && m_janelas.back().fim >= inicio)
            m_janelas.back().fim = std::max(m_janelas.back().fim, fim);
        else
            m_janelas.push_back({inicio, fim});
    }
    while (dia < 7)
        m_inicioDoDia[++dia] = static_cast<std::uint32_t>(m_janelas.size());
}

bool TRegraPlano::DiaAlternadoLivre(TDataHora ultimoUso, TDataHora momento)
{
    // Whole minutes between the two moments, in either order: fewer than 1440 refuse.
    const __int128 distancia = static_cast<__int128>(momento) - ultimoUso;
    return (distancia < 0 ? -distancia : distancia) >= tarifa::kMsPorDia;
}

bool TRegraPlano::Cobre(std::int64_t minutosUsoMes, std::int64_t minutosCobertos, TDataHora ultimoUso,
                        TDataHora momento) const
{
    switch (m_tipo) {
    case TTipo::Nenhum:
        return false;
    case TTipo::DiasDaSemana:
        break;
    case TTipo::DiasAlternados:
        if (!DiaAlternadoLivre(ultimoUso, momento))
            return false;
        break;
    case TTipo::CreditosMensais:
        if (minutosCobertos + minutosUsoMes >= m_minutosCredito)
            return false;
        break;
    }
    const std::int64_t minutoDoDia = tarifa::ModPiso(tarifa::DivPiso(momento, tarifa::kMsPorMinuto),
                                                     tarifa::kMinutosPorDia);
    for (const TIntervalo& janela : Janelas(tarifa::DiaDaSemana(momento)))
        if (minutoDoDia >= janela.inicio && minutoDoDia < janela.fim)
            return true;
    return false;
}

bool PlanoCobre(std::string_view regra, int minutosUsoMes, int minutosCobertos, TDataHora ultimoUso,
                TDataHora momento)
{
    return TRegraPlano::Ler(regra).Cobre(minutosUsoMes, minutosCobertos, ultimoUso, momento);
}
