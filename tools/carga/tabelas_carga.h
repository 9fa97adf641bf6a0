#pragma once

#include "desk/registers/tipo_veiculo.h"

// The tariff tables of a load run. A new installation's vehicle types price only their first
// hour, so that nearly every exit would fail to price; the run fills them in as an owner does
// in the register — fractions, further hours, daily rates, an overnight, a shift — so that every
// stay the desks make has a price. The prices end in odd cents, so that a percentage discount
// leaves fractions of a cent for the desk to round. One more type keeps a table that stops after
// its first hour: past it, the operator types the price, as the desk asks.
class TabelasCarga
{
public:
    // How many different full tables there are; the active types take them in turn.
    static int quantas();
    // The prices of the `indice`-th full table (taken modulo quantas()) written into `tipo`;
    // its id, description, colour and capacity are kept.
    static void preenche(TTipoVeiculo &tipo, int indice);
    // A new type whose table prices its first hour and whole days only.
    static TTipoVeiculo soPrimeiraHora();
};
