// Shared by the selection tests: four labels (one inactive, ids chosen so that 1 and 2 could
// be misread out of 12) and a stay that has labels 3 and 12.
#pragma once

#include "tests/desk/registers/cadastros_fixture.h"

inline void insereEtiquetasDoMovimento(CadastrosFixture &f)
{
    f.db.exec("INSERT INTO etiquetas (id, Descricao, Cor, _active) VALUES (1, 'AZUL', 16711680, 'Y'), "
              "(2, 'CHAVE', 255, 'Y'), (3, 'LAVAR', 65280, 'N'), (12, 'BATIDO', 0, 'Y')");
    f.db.exec("INSERT INTO movimentos (id, Placa, Etiquetas) VALUES (5, 'ABC1234', '3,12')");
}

// The labels as "DESCRICAO" or "DESCRICAO*" when checked.
template <typename Lista>
QStringList descreveMarcadas(const Lista &etiquetas)
{
    QStringList nomes;
    for (const auto &e : etiquetas)
        nomes << e.Descricao + (e.Marcada ? "*" : "");
    return nomes;
}
