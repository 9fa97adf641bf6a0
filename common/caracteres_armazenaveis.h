#pragma once

#include <QList>
#include <QString>

// What the database can keep of a text. Its tables are latin1, which MariaDB reads as
// Windows-1252 (with the five bytes that code page leaves unassigned passed through); the
// desk's connection speaks utf8mb4, and the server turns every other character into "?" on
// its way into a column. So a text keeps exactly: U+0000-U+007F, U+00A0-U+00FF, the 27
// characters Windows-1252 puts at 0x80-0x9F ("€", "Š", "Œ", "“", "—", "™" ...) and the five
// control characters U+0081, U+008D, U+008F, U+0090, U+009D.

// Whether the database keeps the code point `codigo` as it is.
bool ArmazenavelNoBanco(char32_t codigo);
// The code points of `texto` the database cannot keep, each once, in the order they appear;
// a lone half of a surrogate pair counts as one of them.
QList<char32_t> CaracteresNaoArmazenaveis(const QString &texto);
// `texto` without those code points.
QString SomenteArmazenaveis(const QString &texto);
// `texto` in capitals, except the characters whose capital the database cannot keep ("µ" would
// become the Greek "Μ", "ƒ" the "Ƒ"), which stay as they are: for fields that keep what is
// typed in capitals.
QString MaiusculasArmazenaveis(const QString &texto);
