#pragma once

#include "common/money.h"

#include <QString>

// A service type (a row of `tipos_servicos`): the price of one service, or of one square metre
// when it is priced by size.
struct TTipoServico
{
    int id = 0;
    QString Descricao;
    Money Valor;
    bool PorTamanho = false;
};
