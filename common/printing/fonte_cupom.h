#pragma once

#include <QString>

// The font of the printouts. The desk registers the font file of its program folder
// ("TORVANE.ttf", a copy of the free font the suite ships) while its window is open; without a
// registered file (tests, tools) the jobs draw in the copy embedded in the printing library, so
// that a printout never depends on the fonts of the machine.
class FonteCupom
{
public:
    // Registers the font file; false when the file is missing or is not a font. A second call
    // replaces the first file.
    static bool registra(const QString &arquivo);
    // Removes the registered file from the program's fonts.
    static void libera();
    // The family the jobs draw in.
    static QString familia();
};
