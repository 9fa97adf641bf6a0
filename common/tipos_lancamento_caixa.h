#pragma once

#include <QList>
#include <QString>

// Cash entry types, stored in caixa.Tipo. caixa.Valor is always positive: a withdrawal is
// subtracted because of its type, never by its sign.
namespace TipoLancamentoCaixa {

enum Codigo : int {
    Variavel = 1,    // parking charge of a stay; also the cancellation entry of a stay
    Mensalista = 2,  // subscriber monthly fee
    Suprimento = 3,  // money put into the drawer
    Sangria = 4,     // money taken out of the drawer
    Servico = 5,     // service order payment
    Voucher = 6,     // voucher sale
    Conta = 7,       // account entry
};

// The label under which the cash report sums the type, in the interface language
// ("Variável", "Mensalistas", "Suprimentos", "Sangrias", "Serviços", "Vouchers", "Aplicativos");
// empty for unknown codes.
QString rotulo(int codigo);
// The label in the source language (pt_BR).
QString rotuloOriginal(int codigo);
// True for the codes 1 to 7.
bool valido(int codigo);
// The codes 1 to 7 in order.
QList<int> codigos();
// True when entries of this type take money out of the drawer (withdrawals).
bool subtrai(int codigo);

} // namespace TipoLancamentoCaixa
