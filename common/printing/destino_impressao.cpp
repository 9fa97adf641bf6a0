/*
 * Builds a print destination from a program folder's CONFIG.ini, with the environment overriding
 * only the folder setting. doPrograma is daPasta applied to the default program folder.
 */
#include "common/printing/destino_impressao.h"

#include "common/config_ini.h"
#include "common/ini_file.h"

#include <QDir>

DestinoImpressao DestinoImpressao::doPrograma()
{
    return daPasta(ConfigIni::defaultProgramFolder());
}

DestinoImpressao DestinoImpressao::daPasta(const QString &programFolder)
{
    const IniFile ini(ConfigIni(programFolder).path());
    DestinoImpressao destino;
    // The environment value wins once blanks are trimmed; only an empty or all-blank value falls
    // back to the PASTA key of the IMPRESSAO section.
    destino.pasta = qEnvironmentVariable("TORVANE_PRINT_FOLDER").trimmed();
    if (destino.pasta.isEmpty())
        destino.pasta = ini.value(QStringLiteral("IMPRESSAO"), QStringLiteral("PASTA"));
    // A relative folder is taken beside the programs, like every other file of CONFIG.ini.
    if (!destino.pasta.isEmpty())
        destino.pasta = QDir(programFolder).absoluteFilePath(destino.pasta);
    // The line-printer setting is read from the ini only; no environment variable overrides it.
    destino.matricial = ini.value(QStringLiteral("IMPRESSAO"), QStringLiteral("MATRICIAL"));
    return destino;
}
