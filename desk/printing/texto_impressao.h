#pragma once

#include <QDateTime>
#include <QString>

class PaginaImpressao;

// Pieces of text every desk printout is made of.
namespace TextoImpressao {

constexpr int Colunas = 40;

// 40 hyphens: the rule of line mode.
QString Regua();
// The rule of page mode: 40 em dashes in 13 points at x = 0.
void ReguaPagina(PaginaImpressao &pagina, double y);
// The page mode's own dashes: every "--" becomes two em dashes.
QString TravessoesPagina(const QString &texto);
// The label right-aligned in `largura` columns.
QString Rotulo(const QString &rotulo, int largura);
// The number zero-padded on the left to 4 digits (7 -> "0007").
QString NumeroCupom(int numero);
// Date as "dd/mm/yyyy" (the format passes through the translation) and time as "hh:nn".
QString Data(const QDateTime &momento);
QString Hora(const QDateTime &momento);
// `linhasExtras` + 1 lines of 40 blanks (one line for 0 or less).
QStringList LinhasFinais(int linhasExtras);
// True when the interface language is Brazilian Portuguese (the tax line follows it).
bool IdiomaBrasileiro();

} // namespace TextoImpressao
