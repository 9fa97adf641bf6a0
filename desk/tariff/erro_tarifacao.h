#pragma once

#include <stdexcept>
#include <string>

// A calculation that cannot price a stay. what() is the message shown to the operator.
class TErroTarifacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace tarifa {
// The table cannot price the minutes left (a pass of the further-unit loop charged nothing).
inline constexpr const char* kErroLacos = "TOO MANY LOOPS";
// The stay is longer than the engine counts in minutes (over 4000 years).
inline constexpr const char* kErroPermanencia = "STAY TOO LONG";
// An amount left the range of money (prices far beyond any real table).
inline constexpr const char* kErroValor = "AMOUNT OUT OF RANGE";
} // namespace tarifa
