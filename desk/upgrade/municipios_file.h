#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One line of the municipality file: state, municipality name and SIAFI code, trimmed.
struct MunicipioSiafi
{
    QString uf;
    QString municipio;
    QString siafi;

    bool operator==(const MunicipioSiafi &) const = default;
};

// The fixed-column text file "municipios.pss" that the schema upgrade reads from the program
// folder to fill the SIAFI codes of `municipios_ibge`: state in columns 1-2, municipality name
// in 9-63 and SIAFI code in 64-67. Once used it is renamed "municipios.pso".
class MunicipiosFile
{
public:
    static QString fileName();
    static QString usedFileName();

    // Parses the whole content. The text is UTF-8 when it is valid UTF-8, otherwise the
    // Windows code page 1252 the file was made in. Blank lines are skipped; any other line
    // that lacks one of the three fields, or whose code is not made of digits, makes the
    // whole file invalid so that nothing is written from a misaligned file.
    static bool parse(const QByteArray &content, QList<MunicipioSiafi> *rows, QString *error);
};
