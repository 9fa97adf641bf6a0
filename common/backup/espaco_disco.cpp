#include "common/backup/espaco_disco.h"

#include <QDir>
#include <QLocale>
#include <QMap>
#include <QStorageInfo>

namespace {

QString megabytes(qint64 bytes)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}

} // namespace

bool EspacoDisco::suficiente(const QList<Necessidade> &necessidades, QString *erro, const Livre &livre)
{
    // Needs add up per file system; a folder whose file system cannot be told (no mount table
    // to read) stands for itself.
    struct Sistema
    {
        QStorageInfo info;
        qint64 bytes = 0;
    };
    QMap<QString, Sistema> porSistema;
    for (const Necessidade &n : necessidades) {
        const QString pasta = QDir(n.pasta).absolutePath();
        const QStorageInfo info(pasta);
        Sistema &sistema = porSistema[info.isValid() ? info.rootPath() : pasta];
        sistema.info = info;
        sistema.bytes += n.bytes;
    }
    for (auto it = porSistema.cbegin(); it != porSistema.cend(); ++it) {
        const qint64 bytesLivres = livre ? livre(it.key()) : (it->info.isValid() ? it->info.bytesAvailable() : -1);
        // -1: the file system cannot tell; the work is not stopped on a guess.
        if (bytesLivres >= 0 && bytesLivres < it->bytes) {
            *erro = tr("Não há espaço em disco suficiente em %1: são necessários %2 MB e há %3 MB livres.")
                        .arg(it.key(), megabytes(it->bytes), megabytes(bytesLivres));
            return false;
        }
    }
    return true;
}
