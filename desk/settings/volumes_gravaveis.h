#pragma once

#include <QList>
#include <QString>

// A mounted volume a backup can be written to: its mount point and the name the operator
// knows it by (the volume's label, or the mount point).
struct VolumeGravavel
{
    QString raiz;
    QString nome;
};

// The volumes for a local backup: mounted under /media, /run/media or /mnt (where USB disks
// and other removable drives are mounted), ready, writable by this user, and not the system's
// root.
class VolumesGravaveis
{
public:
    static QList<VolumeGravavel> lista();
};
