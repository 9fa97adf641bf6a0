// torvane-tarifa: prices stays read as JSON Lines on standard input (see --help).

#include "tools/simulador_tarifa.h"

#include <iostream>
#include <string>

// Only the first argument is read: it either prints help and exits 0 or is rejected with exit 2.
// Otherwise each non-blank stdin line is priced and gets one result line, and the exit code is 1
// if any line was refused.
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argumento = argv[i];
        if (argumento == "--help" || argumento == "-h") {
            std::cout << TSimuladorTarifa::Ajuda();
            return 0;
        }
        std::cerr << "torvane-tarifa: unknown argument \"" << argumento << "\" (try --help)\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    bool tudoValido = true;
    std::string linha;
    while (std::getline(std::cin, linha)) {
        // Drops a trailing CR so CRLF input is priced like LF input.
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (linha.find_first_not_of(" \t") == std::string::npos)
            continue;
        const TSimuladorTarifa::TLinha saida = TSimuladorTarifa::Processar(linha);
        tudoValido = tudoValido && saida.valida;
        // Flushes after each line so a piped reader gets each result as soon as it is written.
        std::cout << saida.texto << '\n' << std::flush;
    }
    return tudoValido ? 0 : 1;
}
