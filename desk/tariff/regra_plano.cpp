#include "desk/tariff/regra_plano.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const nlohmann::json* Membro(const nlohmann::json& objeto, const char* nome)
{
    const auto it = objeto.find(nome);
    return it == objeto.end() ? nullptr : &*it;
}

std::int64_t LerCredito(const nlohmann::json* valor)
{
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    if (!valor)
        return 0;
    if (valor->is_number_unsigned()) {
        const auto n = valor->get<std::uint64_t>();
        return n > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(n);
    }
    if (valor->is_number_integer())
        return valor->get<std::int64_t>();
    if (valor->is_number_float()) {
        const double n = std::ceil(valor->get<double>());
        if (n >= 9.2e18)
            return kMax;
        if (n <= -9.2e18)
            return -kMax;
        return static_cast<std::int64_t>(n);
    }
    return 0;
}

} // namespace

TRegraPlano TRegraPlano::Ler(std::string_view texto)
{
    TRegraPlano regra;
    const nlohmann::json raiz = nlohmann::json::parse(texto.begin(), texto.end(), nullptr, false);
    if (!raiz.is_object())
        return regra;
    const nlohmann::json* tipo = Membro(raiz, "TIPO");
    if (!tipo || !tipo->is_string())
        return regra;
    const std::string& nomeTipo = tipo->get_ref<const std::string&>();
    if (nomeTipo == "DIAS_DA_SEMANA")
        regra.m_tipo = TTipo::DiasDaSemana;
    else if (nomeTipo == "DIAS_ALTERNADOS")
        regra.m_tipo = TTipo::DiasAlternados;
    else if (nomeTipo == "CREDITOS_MENSAIS")
        regra.m_tipo = TTipo::CreditosMensais;
    else
        return regra;
    if (regra.m_tipo == TTipo::CreditosMensais)
        regra.m_minutosCredito = LerCredito(Membro(raiz, "MINUTOS"));

    const nlohmann::json* janelas = Membro(raiz, "CONFIGURACAO");
    if (!janelas || !janelas->is_array())
        return regra;
    std::array<std::vector<TIntervalo>, 7> brutas;
    for (const nlohmann::json& janela : *janelas) {
        if (!janela.is_object())
            continue;
        const nlohmann::json* e = Membro(janela, "E");
        const nlohmann::json* s = Membro(janela, "S");
        if (!e || !s || !e->is_string() || !s->is_string())
            continue;
        const auto inicio = tarifa::LerMinutosDoDia(e->get_ref<const std::string&>());
        const auto fim = tarifa::LerMinutosDoDia(s->get_ref<const std::string&>());
        if (!inicio || !fim || *inicio > *fim)
            continue;
        const TIntervalo minutos{*inicio, *fim + 1};
        if (regra.m_tipo == TTipo::DiasDaSemana) {
            const nlohmann::json* d = Membro(janela, "D");
            if (!d || !d->is_string())
                continue;
            const std::string& dia = d->get_ref<const std::string&>();
            if (dia.size() != 1 || dia[0] < '0' || dia[0] > '6')
                continue;
            brutas[dia[0] - '0'].push_back(minutos);
        } else {
            for (auto& lista : brutas)
                lista.push_back(minutos);
        }
    }
    for (int dia = 0; dia < 7; ++dia) {
        auto& lista = brutas[dia];
        std::sort(lista.begin(), lista.end(),
                  [](const TIntervalo& a, const TIntervalo& b) { return a.inicio < b.inicio; });
        for (const TIntervalo& intervalo : lista)
            AcrescentarIntervalo(regra.m_janelas[dia], intervalo.inicio, intervalo.fim);
    }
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
    for (const TIntervalo& janela : m_janelas[tarifa::DiaDaSemana(momento)])
        if (minutoDoDia >= janela.inicio && minutoDoDia < janela.fim)
            return true;
    return false;
}

bool PlanoCobre(std::string_view regra, int minutosUsoMes, int minutosCobertos, TDataHora ultimoUso,
                TDataHora momento)
{
    return TRegraPlano::Ler(regra).Cobre(minutosUsoMes, minutosCobertos, ultimoUso, momento);
}
