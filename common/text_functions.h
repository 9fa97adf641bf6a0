#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Text helpers shared by lists, tickets and reports. Lengths count characters (QChar units).

// texto followed by `tamanho` copies of `caractere`, cut to its first `tamanho` characters:
// pads or truncates on the right (fixed-width columns of lists and tickets).
QString PreencheDireita(const QString &texto, QChar caractere, int tamanho);
// Copies of `caractere` in front of a shorter texto up to `tamanho`; a longer texto is cut to
// its first `tamanho` characters.
QString PreencheEsquerda(const QString &texto, QChar caractere, int tamanho);
// texto centred in `tamanho` blanks; the odd blank goes to the left ("AB" in 7: "   AB  ").
// A text as long as `tamanho` or longer is cut to its first `tamanho` characters.
QString Centraliza(const QString &texto, int tamanho);
// The 0-based `indice`-th part of texto split at `separador`; empty when there are fewer parts.
QString ParteTexto(const QString &texto, int indice, QChar separador);
// How many times `caractere` occurs in texto.
int ContaCaractere(const QString &texto, QChar caractere);
// 0-based index of the first entry of `lista` equal to texto without regard to case; -1 if none.
int IndiceTexto(const QString &texto, const QStringList &lista);
// The Portuguese accented letters (áäàãâéëèêíïìîóöòõôúüùûç and capitals) without accents.
QString RemoveAcentos(const QString &texto);
// RemoveAcentos, then only 0-9, A-Z and a-z.
QString SomenteAlfanumericos(const QString &texto);
// Only the digits 0-9.
QString SomenteDigitos(const QString &texto);
// The text for the ticket's barcode font: RemoveAcentos, upper case, then each character of
// "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ*" becomes the character 192 + its position there.
QString TextoCodigoBarras(const QString &texto);
// The lines of texto split at line feeds; a carriage return before a line feed stays at the
// end of its line; the last line is added only when not empty.
QStringList DivideLinhas(const QString &texto);
