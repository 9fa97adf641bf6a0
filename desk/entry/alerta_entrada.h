#pragma once

#include "desk/entry/entrada_veiculo.h"

#include <QCoreApplication>
#include <QString>

// The assistant panel's alerts of the entry: the subscriber's situation, the plate's note and
// the vehicle types that cannot be priced, as HTML with a coloured header and the link that
// hides the panel.
class AlertaEntrada
{
    Q_DECLARE_TR_FUNCTIONS(AlertaEntrada)

public:
    // Empty when the plate is no subscriber's.
    static QString mensalista(const TPreparacaoEntrada &preparacao);
    // Empty when the plate has no note.
    static QString anotacao(const TPreparacaoEntrada &preparacao);
    // The vehicle types whose tables cannot price an ordinary stay, named for the owner before
    // a customer meets them.
    static QString tabelasIncompletas(const QStringList &tipos);

    // The header of each situation, and its colour.
    static QString cabecalho(TPreparacaoEntrada::AlertaMensalista situacao);
    static QString cor(TPreparacaoEntrada::AlertaMensalista situacao);
};
