/*
 * Turns the tariff input and result records into one line of name=value pairs for test failure
 * messages. Money goes through tarifa::FormatarMoeda, strings are quoted and timestamps go through
 * tarifa::FormatarDataHora. Through the PrintTo overload, gtest shows a TTarifacaoResultado in
 * this form.
 */
#pragma once
// Readable dumps of the tariff records for test failure messages.

#include "desk/tariff/tarifacao_dados.h"
#include "desk/tariff/tarifacao_resultado.h"
#include "desk/tariff/tipos.h"

#include <ostream>
#include <sstream>
#include <string>

namespace descricao {

// TV_CAMPO picks among these overloads by the field's type. Strings are quoted, so an empty one
// still shows as a pair of quotes.
inline std::string Valor(Moeda v) { return tarifa::FormatarMoeda(v); }
inline std::string Valor(int v) { return std::to_string(v); }
inline std::string Valor(bool v) { return v ? "true" : "false"; }
inline std::string Valor(const std::string& v) { return "\"" + v + "\""; }

// Relies on a stream named texto and a record named r in scope; each use appends the stringized
// name, '=', the value and a space.
#define TV_CAMPO(nome) texto << #nome << '=' << Valor(r.nome) << ' ';

inline std::string Resultado(const TTarifacaoResultado& r)
{
    std::ostringstream texto;
    // Entrada and Saida are timestamps, so they are formatted as dates instead of going through
    // Valor.
    texto << "Entrada=" << tarifa::FormatarDataHora(r.Entrada) << " Saida=" << tarifa::FormatarDataHora(r.Saida) << ' ';
    TV_CAMPO(NumeroOS) TV_CAMPO(Extrato) TV_CAMPO(ValorServicos) TV_CAMPO(ValorTarifa) TV_CAMPO(ValorTotal)
    TV_CAMPO(Permanencia) TV_CAMPO(MinutosMensalista) TV_CAMPO(PermanenciaMensalista) TV_CAMPO(MinutosConvenio)
    TV_CAMPO(DescontoPercentual) TV_CAMPO(DescontoValor) TV_CAMPO(ValorConvenio) TV_CAMPO(VoucherCodigo)
    TV_CAMPO(ValorVoucher) TV_CAMPO(MinutosNaoFaturados) TV_CAMPO(Fracoes15) TV_CAMPO(Fracoes30)
    TV_CAMPO(PrimeirasHoras) TV_CAMPO(Horas) TV_CAMPO(TurnosManha) TV_CAMPO(TurnosTarde) TV_CAMPO(Pernoites)
    TV_CAMPO(Diarias) TV_CAMPO(Placa) TV_CAMPO(DescricaoTipoVeiculo) TV_CAMPO(NomeClienteOS)
    texto << "UltimoMinutoMensalista=" << tarifa::FormatarDataHora(r.UltimoMinutoMensalista) << ' ';
    // UltimoMinutoMensalista is written by hand just above as a formatted date, because it is a
    // timestamp.
    TV_CAMPO(DescontoMensalista)
    return texto.str();
}

inline std::string Dados(const TTarifacaoDados& r)
{
    std::ostringstream texto;
    TV_CAMPO(Tolerancia) TV_CAMPO(CortesiaMinutos) TV_CAMPO(ConvenioDescricao) TV_CAMPO(ConvenioMinutos)
    TV_CAMPO(ConvenioClientePaga) TV_CAMPO(ConvenioPrePago) TV_CAMPO(ConvenioValor) TV_CAMPO(ConvenioIdTabela)
    TV_CAMPO(VoucherCodigo) TV_CAMPO(VoucherSaldo) TV_CAMPO(ConvenioDescontoPercentual)
    TV_CAMPO(ConvenioDescontoValor) TV_CAMPO(PrimeiraHoraMinutos) TV_CAMPO(PrimeiraHoraValor)
    TV_CAMPO(PrimeiraHoraImperativo) TV_CAMPO(Valor15min) TV_CAMPO(Valor15minAdicional) TV_CAMPO(Valor30min)
    TV_CAMPO(Valor30minAdicional) TV_CAMPO(ValorHora) TV_CAMPO(ValorHoraAdicional) TV_CAMPO(HorasDiaria)
    TV_CAMPO(ValorDiaria) TV_CAMPO(PernoiteEntrada) TV_CAMPO(PernoiteSaida) TV_CAMPO(HorasPernoite)
    TV_CAMPO(ValorPernoite) TV_CAMPO(IdMensalista) TV_CAMPO(RegraPlano) TV_CAMPO(TarifarMensalistaInadimplente)
    TV_CAMPO(MensalistaAposPagamento) TV_CAMPO(TarifarMensalistaInadimplenteDias)
    TV_CAMPO(MensalistaDescontoExcedente)
    texto << "UltimoUsoMensalista=" << r.UltimoUsoMensalista << " UltimoVencimento=" << r.UltimoVencimento << ' ';
    // The two timestamps streamed just above go out as raw numbers, not formatted dates.
    TV_CAMPO(MinutosUsoMes) TV_CAMPO(ValorPago) TV_CAMPO(TurnoManhaEntrada) TV_CAMPO(TurnoManhaSaida)
    TV_CAMPO(TurnoManhaValor) TV_CAMPO(TurnoTardeEntrada) TV_CAMPO(TurnoTardeSaida) TV_CAMPO(TurnoTardeValor)
    return texto.str();
}

#undef TV_CAMPO

} // namespace descricao

// gtest uses this overload whenever an assertion prints a TTarifacaoResultado.
inline void PrintTo(const TTarifacaoResultado& r, std::ostream* os) { *os << descricao::Resultado(r); }
