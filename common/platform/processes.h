#pragma once

#include <QList>
#include <QString>

// Processes of the current user, found through /proc.
namespace Processes {

struct Process
{
    qint64 pid = 0;
    QString executable; // full path of the executable
};

// Every process of the current user except this one whose executable's file name or full path
// equals `name` compared upper-cased ("tvs32" matches /opt/torvane/bin/tvs32).
QList<Process> findByExecutable(const QString &name);
// Asks the process to end (SIGTERM) and, when it is still there after `graceMs`, kills it.
// True when the process is gone.
bool terminate(qint64 pid, int graceMs = 2000);

} // namespace Processes
