/*
 * Finds and ends processes of the current user through /proc. findByExecutable walks the numeric
 * /proc entries, keeps those whose entry belongs to this program's real user id, reads each exe
 * link and compares its full path or file name upper-cased. terminate sends SIGTERM, polls every
 * 20 ms through the grace period, then sends SIGKILL and polls for one more second. Both rely on
 * isAlive, which counts a process that exists but cannot be signalled as alive and a zombie as
 * gone.
 */
#include "common/platform/processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace Processes {

namespace {

bool isAlive(qint64 pid)
{
    // Signal 0 delivers nothing; failing with EPERM still means the process exists under another
    // account, while any other error means it is gone.
    if (::kill(pid_t(pid), 0) != 0)
        return errno == EPERM;
    // A zombie has ended already; it only waits for its parent to collect it.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        // The stat line reads "pid (name) state ...", and the name may itself hold ')', so the
        // state letter is taken two characters after the last ')'.
        if (close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z')
            return false;
    }
    return true;
}

} // namespace

QList<Process> findByExecutable(const QString &name)
{
    QList<Process> found;
    const QString wanted = name.toUpper();
    if (wanted.isEmpty())
        return found;
    const qint64 self = QCoreApplication::applicationPid();
    const uid_t user = ::getuid();
    // Entries that are not numbers fail the conversion below and are skipped.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == self)
            continue;
        const QByteArray folder = QByteArrayLiteral("/proc/") + entry.toLatin1();
        struct stat info;
        if (::stat(folder.constData(), &info) != 0 || info.st_uid != user)
            continue;
        QString executable = QFile::symLinkTarget(QString::fromLatin1(folder) + "/exe");
        // An exe link that cannot be read gives an empty path, and that process is skipped.
        if (executable.isEmpty())
            continue;
        // An executable replaced on disk while it runs keeps running under its old name.
        executable.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
        if (executable.toUpper() == wanted || QFileInfo(executable).fileName().toUpper() == wanted)
            found.append({pid, executable});
    }
    return found;
}

bool terminate(qint64 pid, int graceMs)
{
    // A pid of zero or below, or one already gone, counts as ended.
    if (pid <= 0 || !isAlive(pid))
        return true;
    // When SIGTERM cannot be sent, the answer is simply whether the process has gone anyway.
    if (::kill(pid_t(pid), SIGTERM) != 0)
        return !isAlive(pid);
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < graceMs) {
        if (!isAlive(pid))
            return true;
        QThread::msleep(20);
    }
    ::kill(pid_t(pid), SIGKILL);
    elapsed.restart();
    while (elapsed.elapsed() < 1000) {
        if (!isAlive(pid))
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace Processes
