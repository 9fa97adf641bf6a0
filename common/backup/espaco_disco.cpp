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
    QMap<QString, std::pair<QStorageInfo, qint64>> porSistema;
    for (const Necessidade &n : necessidades) {
        const QStorageInfo sistema(QDir(n.pasta).absolutePath());
        if (!sistema.isValid())
            continue;
        auto &entrada = porSistema[sistema.rootPath()];
        entrada.first = sistema;
        entrada.second += n.bytes;
    }
    for (auto it = porSistema.cbegin(); it != porSistema.cend(); ++it) {
        const qint64 bytesLivres = livre ? livre(it.key()) : it->first.bytesAvailable();
        if (bytesLivres >= 0 && bytesLivres < it->second) {
            *erro = tr("Não há espaço em disco suficiente em %1: são necessários %2 MB e há %3 MB livres.")
                        .arg(it.key(), megabytes(it->second), megabytes(bytesLivres));
            return false;
        }
    }
    return true;
}
