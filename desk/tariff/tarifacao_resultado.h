#pragma once

#include "desk/tariff/tipos.h"

#include <string>

// The outcome of pricing one stay: amounts, counts of each charged unit, free minutes and the
// texts the exit screen, the cash entry and the receipt show. The default value is the cleared
// record (zeros and empty texts).
struct TTarifacaoResultado {
    TDataHora Entrada = 0; // start of charging, whole minute
    TDataHora Saida = 0;   // end of charging, whole minute
    std::string NumeroOS;
    std::string Extrato;
    Moeda ValorServicos = 0;
    Moeda ValorTarifa = 0;
    Moeda ValorTotal = 0;
    std::string Permanencia;
    int MinutosMensalista = 0;
    std::string PermanenciaMensalista;
    int MinutosConvenio = 0;
    Moeda DescontoPercentual = 0;
    Moeda DescontoValor = 0;
    Moeda ValorConvenio = 0;
    std::string VoucherCodigo;
    Moeda ValorVoucher = 0;
    int MinutosNaoFaturados = 0;
    int Fracoes15 = 0;
    int Fracoes30 = 0;
    int PrimeirasHoras = 0;
    int Horas = 0;
    int TurnosManha = 0;
    int TurnosTarde = 0;
    int Pernoites = 0;
    int Diarias = 0;
    std::string Placa;
    std::string DescricaoTipoVeiculo;
    std::string NomeClienteOS;
    TDataHora UltimoMinutoMensalista = 0;
    int DescontoMensalista = 0;

    bool operator==(const TTarifacaoResultado&) const = default;
};
