#pragma once

#include <QString>

// Word wrap at `largura` columns for the printouts. A line is broken after the last blank,
// hyphen or tab that keeps it within the width (not its first character); the break character
// stays at the end of the line and the blanks, hyphens and tabs right after it are dropped.
// Lines are joined with CR LF. A word longer than the width stays whole on its line (broken at
// the first break character after it), and nothing is broken inside text between a pair of
// quotes (' or "); a lone quote, like the apostrophe of D'AVILA, does not stop the wrap.
QString QuebraTexto(const QString &texto, int largura);
