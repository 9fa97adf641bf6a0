#pragma once

#include "desk/tariff/tipos.h"

#include <string>

// Everything that decides the price of one stay: the tariff table of the vehicle type, the partner
// agreement, the voucher, the subscriber situation and the subscriber settings. A value type; the
// default value is the cleared record of the desk (zeros, empty texts, false), except
// MensalistaAposPagamento, which a cleared record holds true.
struct TTarifacaoDados {
    int Tolerancia = 0;
    int CortesiaMinutos = 0;
    std::string ConvenioDescricao;
    int ConvenioMinutos = 0;
    bool ConvenioClientePaga = false;
    bool ConvenioPrePago = false;
    Moeda ConvenioValor = 0;
    int ConvenioIdTabela = 0;
    std::string VoucherCodigo;
    Moeda VoucherSaldo = 0;
    Moeda ConvenioDescontoPercentual = 0; // a percentage as money: 10.0000 is 10 %
    Moeda ConvenioDescontoValor = 0;
    int PrimeiraHoraMinutos = 0;
    Moeda PrimeiraHoraValor = 0;
    bool PrimeiraHoraImperativo = false;
    Moeda Valor15min = 0;
    Moeda Valor15minAdicional = 0;
    Moeda Valor30min = 0;
    Moeda Valor30minAdicional = 0;
    Moeda ValorHora = 0;
    Moeda ValorHoraAdicional = 0;
    int HorasDiaria = 0;
    Moeda ValorDiaria = 0;
    THora PernoiteEntrada = 0; // -1: overnights are priced in blocks of HorasPernoite hours
    THora PernoiteSaida = 0;
    int HorasPernoite = 0;
    Moeda ValorPernoite = 0;
    int IdMensalista = 0;
    std::string RegraPlano; // the plan's usage rule (JSON) when the subscription covers this stay
    bool TarifarMensalistaInadimplente = false;
    bool MensalistaAposPagamento = true;
    int TarifarMensalistaInadimplenteDias = 0;
    int MensalistaDescontoExcedente = 0; // percent
    TDataHora UltimoUsoMensalista = 0;
    TDataHora UltimoVencimento = 0;
    int MinutosUsoMes = 0;
    Moeda ValorPago = 0;
    THora TurnoManhaEntrada = 0;
    THora TurnoManhaSaida = 0;
    Moeda TurnoManhaValor = 0;
    THora TurnoTardeEntrada = 0;
    THora TurnoTardeSaida = 0;
    Moeda TurnoTardeValor = 0;

    bool operator==(const TTarifacaoDados&) const = default;
};
