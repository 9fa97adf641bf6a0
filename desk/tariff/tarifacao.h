#pragma once

#include "desk/tariff/tarifacao_dados.h"
#include "desk/tariff/tarifacao_resultado.h"
#include "desk/tariff/tipos.h"

#include <cstdint>
#include <string>

// Prices one stay from the tariff table of its vehicle type, its partner agreement, voucher and
// subscription. The model is minute by minute: block prices (daily rates, overnights, morning and
// afternoon shifts) and the subscription take minutes of the stay in a minute map, and the rest is
// priced by the classic table. The engine keeps that model but works on runs of minutes, days and
// windows, so its cost does not grow with the length of the stay.
//
// Date-times and times of day are the integer values of tipos.h; every moment the calculation
// looks at is a whole minute, and minute i of the stay is Entrada (cut to the minute) + i minutes.
// The class holds no state; every call is independent.
class TTarifacao {
public:
    // Fills Resultado for the stay from Entrada to Saida. Resultado arrives cleared except for the
    // fields the caller may have set (Placa, DescricaoTipoVeiculo, NumeroOS, Extrato, ValorServicos,
    // NomeClienteOS and ValorTotal, which then holds the open balance of a service order); they are
    // kept. InicioCobertura (zero or less for none) is the moment after which the subscription may
    // cover minutes. Throws TErroTarifacao ("TOO MANY LOOPS") when the table cannot price the rest
    // of the stay; Resultado then holds what was set before the failing pricing step.
    void Calcular(TTarifacaoResultado& Resultado, const TTarifacaoDados& Dados, TDataHora Saida,
                  TDataHora Entrada, TDataHora InicioCobertura = 0) const;

    // The classic pricing (courtesy, 15- and 30-minute units, first minutes, hours, tolerance) of
    // that many minutes, added on top of a copy of Base.
    static TTarifacaoResultado TarifaClassica(int Minutos, const TTarifacaoDados& Dados,
                                              const TTarifacaoResultado& Base);

    // Whether time of day T lies in the window from Inicio (included) to Fim (excluded); a window
    // whose start is after its end runs across midnight; equal ends make an empty window.
    static bool DentroDaJanela(THora T, THora Inicio, THora Fim);
    // The time of day of a date-time.
    static THora HoraDoDia(TDataHora Momento);
    // Minutes as hours, a colon and minutes, each at least two digits: 125 -> "02:05".
    static std::string FormatarMinutos(std::int64_t Minutos);
    // Valor x Percentual / 100 (Percentual as money: 10.0000 is 10 %), rounded to the nearest
    // ten-thousandth, ties to even.
    static Moeda AplicarPercentual(Moeda Valor, Moeda Percentual);
};
