#pragma once

#include <QString>

// Where the print jobs go: to a folder of files (one file per job and copy) when one is set,
// otherwise to the printers. The folder comes from the environment (TORVANE_PRINT_FOLDER) or from
// CONFIG.ini ([IMPRESSAO] PASTA=); the line-mode printer from CONFIG.ini ([IMPRESSAO]
// MATRICIAL=): a device file ("/dev/usb/lp0") or the name of a CUPS queue; empty means the
// default CUPS queue. Page mode always goes to the default CUPS printer.
struct DestinoImpressao
{
    QString pasta;
    QString matricial;

    bool paraPasta() const { return !pasta.isEmpty(); }

    // The destination of the program folder's CONFIG.ini, the environment taking precedence.
    static DestinoImpressao doPrograma();
    // The same from the CONFIG.ini of `programFolder`.
    static DestinoImpressao daPasta(const QString &programFolder);
};
