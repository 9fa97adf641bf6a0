/*
 * Lists the mounted volumes a local backup can be written to: only mount points under the
 * removable-media paths that are valid, ready, writable, not read-only and not the root, each
 * paired with a display name.
 */
#include "desk/settings/volumes_gravaveis.h"

#include <QFileInfo>
#include <QStorageInfo>

QList<VolumeGravavel> VolumesGravaveis::lista()
{
    QList<VolumeGravavel> volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString raiz = volume.rootPath();
        const bool montagemRemovivel = raiz.startsWith(QStringLiteral("/media/"))
                                       || raiz.startsWith(QStringLiteral("/run/media/"))
                                       || raiz == QStringLiteral("/mnt") || raiz.startsWith(QStringLiteral("/mnt/"));
        if (!montagemRemovivel || !volume.isValid() || !volume.isReady() || volume.isReadOnly() || volume.isRoot()
            || !QFileInfo(raiz).isWritable())
            continue;
        const QString nome = volume.displayName();
        // An empty label falls back to the mount path, so /media/usb would be listed by that path.
        volumes << VolumeGravavel{raiz, nome.isEmpty() ? raiz : nome};
    }
    return volumes;
}
