#pragma once

#include "desk/entry/entrada_veiculo.h"

#include <QCoreApplication>
#include <QString>

// The assistant panel's alerts of the entry: the subscriber's situation and the plate's note,
// as HTML with a coloured header and the link that hides the panel.
class AlertaEntrada
{
    Q_DECLARE_TR_FUNCTIONS(AlertaEntrada)

public:
    // Empty when the plate is no subscriber's.
    static QString mensalista(const TPreparacaoEntrada &preparacao);
    // Empty when the plate has no note.
    static QString anotacao(const TPreparacaoEntrada &preparacao);

    // The header of each situation, and its colour.
    static QString cabecalho(TPreparacaoEntrada::AlertaMensalista situacao);
    static QString cor(TPreparacaoEntrada::AlertaMensalista situacao);
};
