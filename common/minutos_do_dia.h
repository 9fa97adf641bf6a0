#pragma once
// Without Qt and compiled inline: the tariff engine, which stands alone without Qt, reads the
// slots of plan rules with it, and the desk's clock fields are read with the same rules through
// common/valores_digitados.h.

#include <cstddef>
#include <optional>
#include <string_view>

namespace ValoresDigitados {

// "h:mm" or "hh:mm" with hours 0-23 and minutes 0-59, as minutes since midnight; nothing
// otherwise (blanks, signs, seconds and one-digit minutes included). The slots of plan rules are
// read at every exit of a subscriber: hence inline, and without a search for the colon.
inline std::optional<int> minutosDoDia(std::string_view texto)
{
    const std::size_t n = texto.size();
    if ((n != 4 && n != 5) || texto[n - 3] != ':')
        return std::nullopt;
    // A character's value as a digit; any other character gives more than 9.
    const auto digito = [&texto](std::size_t i) { return static_cast<unsigned>(texto[i]) - unsigned{'0'}; };
    const unsigned dezenaHora = n == 5 ? digito(0) : 0;
    const unsigned unidadeHora = digito(n - 4);
    const unsigned dezenaMinuto = digito(n - 2);
    const unsigned unidadeMinuto = digito(n - 1);
    if (dezenaHora > 9 || unidadeHora > 9 || dezenaMinuto > 9 || unidadeMinuto > 9)
        return std::nullopt;
    const unsigned hora = dezenaHora * 10 + unidadeHora;
    const unsigned minuto = dezenaMinuto * 10 + unidadeMinuto;
    if (hora > 23 || minuto > 59)
        return std::nullopt;
    return static_cast<int>(hora * 60 + minuto);
}

} // namespace ValoresDigitados
