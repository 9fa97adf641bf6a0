#pragma once

#include "desk/tariff/intervalo.h"
#include "desk/tariff/tipos.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A plan's usage rule (planos.Configuracao), read once from its JSON text:
//   {"TIPO": "DIAS_DA_SEMANA" | "DIAS_ALTERNADOS" | "CREDITOS_MENSAIS",
//    "CONFIGURACAO": [{"D": "1", "E": "08:00", "S": "09:00"}, ...],
//    "MINUTOS": 600}
// A window covers the times of day from "E" to "S", both included, cut to whole minutes; an "S" of
// "00:00" after a later "E" means the end of the day (to 23:59); "D" (weekly
// rules only) is the weekday as a one-digit string, "0" Sunday to "6" Saturday. A text that is not a
// JSON object, or has another "TIPO", covers nothing. Windows whose members are missing, of the wrong
// type or not "h:mm"/"hh:mm" times cover nothing; "MINUTOS" that is missing or not a number is 0.
class TRegraPlano {
public:
    enum class TTipo { Nenhum, DiasDaSemana, DiasAlternados, CreditosMensais };

    static TRegraPlano Ler(std::string_view texto);

    TTipo Tipo() const { return m_tipo; }
    // The covered minutes of the day [inicio, fim) on a weekday (0 Sunday), sorted and joined.
    std::span<const TIntervalo> Janelas(int diaDaSemana) const
    {
        const std::size_t dia = m_tipo == TTipo::DiasDaSemana ? static_cast<std::size_t>(diaDaSemana) : 0;
        return {m_janelas.data() + m_inicioDoDia[dia], m_inicioDoDia[dia + 1] - m_inicioDoDia[dia]};
    }
    // The monthly credit of a "CREDITOS_MENSAIS" rule, in whole minutes (rounded up).
    std::int64_t MinutosCredito() const { return m_minutosCredito; }

    // Whether the plan covers the minute that starts at momento.
    bool Cobre(std::int64_t minutosUsoMes, std::int64_t minutosCobertos, TDataHora ultimoUso,
               TDataHora momento) const;
    // DIAS_ALTERNADOS: a day must lie between the previous covered use and a covered minute.
    static bool DiaAlternadoLivre(TDataHora ultimoUso, TDataHora momento);

private:
    // Keeps the credit and the windows, given as minutes of the week (weekday x 1440 + minute of the
    // day) in any order; sorts them on the way.
    void Montar(std::int64_t minutos, TIntervalos& janelas);

    TTipo m_tipo = TTipo::Nenhum;
    TIntervalos m_janelas; // by weekday, then by start; other kinds keep one list, on day 0, for every day
    std::array<std::uint32_t, 8> m_inicioDoDia{}; // where the runs of each weekday start in m_janelas
    std::int64_t m_minutosCredito = 0;
};

// The coverage test: whether the plan rule covers the minute that starts at momento, given the
// minutes the subscriber used this month, the minutes already covered in this stay and the end of
// the previous covered use.
bool PlanoCobre(std::string_view regra, int minutosUsoMes, int minutosCobertos, TDataHora ultimoUso,
                TDataHora momento);
