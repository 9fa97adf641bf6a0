#pragma once
// A deliberately literal tariff calculation: one flag per minute of the stay, one coverage test per
// minute that parses the plan rule again, and the further-unit loop run pass by pass. It is slow on
// purpose and exists only to check the production engine (tests) and to measure it (benchmarks).

#include "desk/tariff/tarifacao_dados.h"
#include "desk/tariff/tarifacao_resultado.h"
#include "desk/tariff/tipos.h"

#include <string>

namespace literal {

bool PlanoCobre(const std::string& regra, int minutosUsoMes, int minutosCobertos, TDataHora ultimoUso,
                TDataHora momento);

TTarifacaoResultado TarifaClassica(int minutos, const TTarifacaoDados& dados, const TTarifacaoResultado& base);

// Throws TErroTarifacao like the engine.
void Calcular(TTarifacaoResultado& resultado, const TTarifacaoDados& dados, TDataHora saida, TDataHora entrada,
              TDataHora inicioCobertura);

} // namespace literal
