#pragma once

#include <string>
#include <string_view>

// The price simulator behind torvane-tarifa: one JSON object per input line describes a stay
// (the members of TTarifacaoDados by name, plus Entrada, Saida and InicioCobertura); one JSON
// object per output line gives the priced result or the reason the line was refused.
class TSimuladorTarifa {
public:
    struct TLinha {
        std::string texto;  // the output line, without the line break
        bool valida = true; // false when the input line was refused
    };

    // Prices the stay of one input line.
    static TLinha Processar(std::string_view linha);
    // The text of --help.
    static std::string Ajuda();
};
