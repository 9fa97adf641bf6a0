#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// A backup archive (.BKP): a ZIP archive holding one file, the database dump. The desk, the
// command line and the background program write and read the same form.
class ArquivoBkp
{
    Q_DECLARE_TR_FUNCTIONS(ArquivoBkp)

public:
    // Progress of a compression, 0 to 100.
    using Progresso = std::function<void(int)>;

    // Packs `dump` into the archive `destino` under the name `nomeInterno`. The archive is
    // written to a temporary file beside `destino`, flushed to disk and renamed over it only
    // when complete: an archive already there stays intact until then, and nothing of a failed
    // attempt is left behind. libzip streams the dump from its file and switches to ZIP64 by
    // itself past 4 GB.
    static bool compacta(const QString &dump, const QString &nomeInterno, const QString &destino, QString *erro,
                         const Progresso &progresso = {});

    // The size of the dump inside an archive; -1 (with `erro`) when the file is not an archive
    // holding exactly one file.
    static qint64 tamanhoDump(const QString &arquivo, QString *erro);
    // Unpacks the archive's one file into `destino`, checking its CRC on the way.
    static bool extrai(const QString &arquivo, const QString &destino, QString *erro);
};
