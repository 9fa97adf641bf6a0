#include "desk/tariff/regra_plano.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads a rule straight from the parser's events, without building a document: the desk reads the
// rule at every exit of a subscriber. It keeps the document's meaning: for a repeated member the
// last one counts, and members of another type are taken as missing.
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

} // namespace

TRegraPlano TRegraPlano::Ler(std::string_view texto)
{
    TRegraPlano regra;
    TLeitorRegra leitor;
    leitor.janelas.reserve(8);
    if (!nlohmann::json::sax_parse(texto.begin(), texto.end(), &leitor) || !leitor.valido || !leitor.tipo)
        return regra;
    const std::string& nomeTipo = *leitor.tipo;
    if (nomeTipo == "DIAS_DA_SEMANA")
        regra.m_tipo = TTipo::DiasDaSemana;
    else if (nomeTipo == "DIAS_ALTERNADOS")
        regra.m_tipo = TTipo::DiasAlternados;
    else if (nomeTipo == "CREDITOS_MENSAIS")
        regra.m_tipo = TTipo::CreditosMensais;
    else
        return regra;
    if (regra.m_tipo == TTipo::CreditosMensais)
        regra.m_minutosCredito = leitor.minutos;

    // Windows by weekday; rules of the other kinds keep one list for every day.
    std::vector<std::pair<int, TIntervalo>> brutas;
    brutas.reserve(leitor.janelas.size());
    for (const TLeitorRegra::TJanela& janela : leitor.janelas) {
        if (!janela.e || !janela.s)
            continue;
        const auto inicio = tarifa::LerMinutosDoDia(*janela.e);
        const auto fim = tarifa::LerMinutosDoDia(*janela.s);
        if (!inicio || !fim || *inicio > *fim)
            continue;
        int dia = 0;
        if (regra.m_tipo == TTipo::DiasDaSemana) {
            if (!janela.d || janela.d->size() != 1 || (*janela.d)[0] < '0' || (*janela.d)[0] > '6')
                continue;
            dia = (*janela.d)[0] - '0';
        }
        brutas.push_back({dia, TIntervalo{*inicio, *fim + 1}});
    }
    std::sort(brutas.begin(), brutas.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.inicio < b.second.inicio;
    });
    for (const auto& [dia, intervalo] : brutas)
        AcrescentarIntervalo(regra.m_janelas[dia], intervalo.inicio, intervalo.fim);
    return regra;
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
