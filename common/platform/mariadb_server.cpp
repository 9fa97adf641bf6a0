/*
 * Runs a MariaDB server that belongs to one folder, which holds its option file, data directory,
 * pid file, socket, log and temporary folder. The order the calls need is writeOptionFile, then
 * initialize when isInitialized is false, then start. writeClientSection rewrites the same option
 * file afterwards, and stop signals the pid that runningPid reads from the pid file. The server is
 * started detached, and it counts as ready only when its port gives a protocol greeting and its
 * pid file names a live process.
 */
#include "common/platform/mariadb_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool processAlive(qint64 pid)
{
    // Signal 0 only probes; EPERM means the process exists but belongs to another user, so it
    // still counts as alive.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

QStringList runAsArguments(const QString &user)
{
    // mariadbd refuses to run as root unless told to.
    if (::geteuid() == 0)
        return {"--user=" + (user.isEmpty() ? QStringLiteral("root") : user)};
    return {};
}

QString initializingMarker(const QString &folder)
{
    // The marker exists from before mariadb-install-db runs until it succeeds, so a data directory
    // left half written is not taken as initialized.
    return folder + "/data.initializing";
}

// Writes the whole file through a temporary file; only the owner may read it, since the
// option file holds the root password while a [client] section is filled.
bool writeOwnerOnly(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    // Any failing step skips the rest and reports file.errorString(). Permissions go onto the
    // temporary file before the content is written and committed in place of the old file.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(content) != content.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The lines of an option file without the named section (header through the next header).
QStringList withoutSection(const QStringList &lines, const QString &header)
{
    QStringList kept;
    bool inSection = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        // A header line switches the state, so the named section is dropped from its header up to
        // the next header; lines before any header are kept.
        if (trimmed.startsWith('['))
            inSection = trimmed.compare(header, Qt::CaseInsensitive) == 0;
        if (!inSection)
            kept << line;
    }
    return kept;
}

} // namespace

// The program paths are looked up once here; an empty path makes initialize or start fail with an
// installation hint.
MariaDbServer::MariaDbServer(const QString &folder, int port)
    : m_folder(QDir(folder).absolutePath()), m_port(port), m_serverProgram(findServerProgram()),
      m_installProgram(findInstallProgram())
{
}

QString MariaDbServer::dataDirectory() const { return m_folder + "/data"; }
QString MariaDbServer::optionFile() const { return m_folder + "/my.ini"; }
QString MariaDbServer::pidFile() const { return m_folder + "/mariadbd.pid"; }
QString MariaDbServer::socketFile() const { return m_folder + "/mariadbd.sock"; }
QString MariaDbServer::logFile() const { return m_folder + "/mariadbd.err"; }
QString MariaDbServer::temporaryDirectory() const { return m_folder + "/tmp"; }

QString MariaDbServer::findProgram(const QString &name)
{
    const QString inPath = QStandardPaths::findExecutable(name);
    if (!inPath.isEmpty())
        return inPath;
    // The usual system folders are searched only when PATH has no such program.
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/usr/local/bin"});
}

QString MariaDbServer::findServerProgram() { return findProgram("mariadbd"); }
QString MariaDbServer::findInstallProgram() { return findProgram("mariadb-install-db"); }

bool MariaDbServer::writeOptionFile(QString *error, const QStringList &extraServerLines) const
{
    if (!QDir().mkpath(m_folder) || !QDir().mkpath(temporaryDirectory())) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1").arg(temporaryDirectory());
        return false;
    }
    QStringList lines{
        "[mysqld]",
        "datadir=" + dataDirectory(),
        "port=" + QString::number(m_port),
        "socket=" + socketFile(),
        "pid-file=" + pidFile(),
        "log-error=" + logFile(),
        // A server removes every "#sql" file of its temporary folder when it starts; a folder of
        // its own keeps it from deleting the temporary tables of another server at work.
        "tmpdir=" + temporaryDirectory(),
        // The suite's data and statements were written for a latin1 server in MySQL 5's
        // permissive mode (silent truncation, zero dates, implicit defaults).
        "character-set-server=latin1",
        "collation-server=latin1_swedish_ci",
        "sql_mode=NO_ENGINE_SUBSTITUTION",
        // Table names compared without regard to case, as on the Windows servers the suite's
        // statements were written for ("FROM Planos" reads the table planos).
        "lower_case_table_names=1",
        "skip-name-resolve",
    };
    // The extra lines end up inside [mysqld], the only section written here; writeClientSection
    // later appends [client] after them.
    lines += extraServerLines;
    return writeOwnerOnly(optionFile(), (lines.join('\n') + '\n').toUtf8(), error);
}

bool MariaDbServer::writeClientSection(QString *error, const QString &user, const QString &host,
                                       const QString &password, const QString &port) const
{
    QFile file(optionFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("Cannot read %1: %2").arg(optionFile(), file.errorString());
        return false;
    }
    // Every earlier [client] section is cut out and a new one appended, so repeated calls leave
    // exactly one.
    const QStringList kept = withoutSection(QString::fromUtf8(file.readAll()).split('\n'), QStringLiteral("[client]"));
    file.close();
    QStringList lines = kept;
    // Trailing blank lines are trimmed so each rewrite puts just one blank line before [client]
    // instead of piling them up.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const bool filled = !user.isEmpty() || !host.isEmpty() || !password.isEmpty() || !port.isEmpty();
    lines << QString() << "[client]" << "user=" + user << "host=" + host << "password=" + password << "port=" + port;
    // When every field is empty, the section is still written with blank values but without a
    // socket line.
    if (filled)
        lines << "socket=" + socketFile();
    return writeOwnerOnly(optionFile(), (lines.join('\n') + '\n').toUtf8(), error);
}

bool MariaDbServer::isInitialized() const
{
    // Either system table file is enough, but an initialization that never finished overrides
    // both.
    return !initializationInterrupted()
        && (QFileInfo::exists(dataDirectory() + "/mysql/user.frm")
            || QFileInfo::exists(dataDirectory() + "/mysql/global_priv.frm"));
}

bool MariaDbServer::dataDirectoryClosed() const
{
    const QFileInfo data(dataDirectory());
    const QFileInfo system(dataDirectory() + "/mysql");
    // True when the data folder exists but this process cannot enter it or its mysql subfolder;
    // the existence checks of isInitialized cannot see inside such a folder.
    return data.exists() && (!data.isExecutable() || (system.exists() && !system.isExecutable()));
}

bool MariaDbServer::initializationInterrupted() const
{
    return QFileInfo::exists(initializingMarker(m_folder));
}

bool MariaDbServer::initialize(QString *error) const
{
    const QString program = m_installProgram;
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        if (error)
            *error = QStringLiteral("mariadb-install-db was not found; install the mariadb-server package.");
        return false;
    }
    // The marker is removed only on success; a failure or time-out leaves it, so
    // initializationInterrupted stays true.
    QFile marker(initializingMarker(m_folder));
    if (!marker.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(marker.fileName(), marker.errorString());
        return false;
    }
    marker.close();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, QStringList{"--defaults-file=" + optionFile(), "--auth-root-authentication-method=normal",
                                       "--skip-test-db"} + runAsArguments(m_runAsUser));
    // Two minutes are allowed; a time-out, a crash or a nonzero exit code all count as failure.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error) {
            // The server's own log says why; the installer's output only says that it failed.
            QFile log(m_folder + "/mariadbd.err");
            QString reason;
            // The error keeps the last 1500 characters of the log, after the first 300 of the
            // installer's output.
            if (log.open(QIODevice::ReadOnly))
                reason = QString::fromLocal8Bit(log.readAll()).right(1500);
            *error = QStringLiteral("mariadb-install-db failed: %1\n%2")
                         .arg(QString::fromLocal8Bit(process.readAll()).left(300), reason);
        }
        return false;
    }
    marker.remove();
    return true;
}

bool MariaDbServer::start(QString *error, int timeoutMs) const
{
    const QString program = m_serverProgram;
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        if (error)
            *error = QStringLiteral("mariadbd was not found; install the mariadb-server package.");
        return false;
    }
    qint64 pid = 0;
    // The server outlives the program that starts it: it keeps none of its terminal or pipes;
    // what it says before its log is open goes to that log.
    QProcess launcher;
    launcher.setProgram(program);
    launcher.setArguments(QStringList{"--defaults-file=" + optionFile()} + runAsArguments(m_runAsUser));
    launcher.setWorkingDirectory(m_folder);
    launcher.setStandardInputFile(QProcess::nullDevice());
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.setStandardErrorFile(logFile(), QIODevice::Append);
    // startDetached returns the server's pid, which is watched below to tell a crash from a slow
    // start.
    if (!launcher.startDetached(&pid)) {
        if (error)
            *error = QStringLiteral("Cannot start %1").arg(program);
        return false;
    }
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Each probe waits at most 500 ms; a greeting alone is not enough, since the pid file must
        // also name a live process.
        if (answers(500) && runningPid() > 0)
            return true;
        // A launched process that has exited cannot become ready, so the wait ends early with the
        // log's last 2000 characters.
        if (!processAlive(pid)) {
            if (error) {
                QFile log(logFile());
                QString tail;
                if (log.open(QIODevice::ReadOnly))
                    tail = QString::fromLocal8Bit(log.readAll()).right(2000);
                *error = QStringLiteral("The database server stopped while starting. %1").arg(tail);
            }
            return false;
        }
        QThread::msleep(100);
    }
    if (error)
        *error = QStringLiteral("The database server did not answer on port %1.").arg(m_port);
    return false;
}

bool MariaDbServer::stop(QString *error, int timeoutMs) const
{
    const qint64 pid = runningPid();
    // No pid file, or a pid that is not alive, counts as already stopped.
    if (pid <= 0)
        return true;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QDeadlineTimer deadline(timeoutMs);
    // SIGTERM asks for a clean shutdown; once timeoutMs has passed, the server gets SIGKILL and
    // false is returned.
    while (processAlive(pid)) {
        if (deadline.hasExpired()) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            if (error)
                *error = QStringLiteral("The database server did not stop in time and was killed.");
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

qint64 MariaDbServer::runningPid() const
{
    QFile file(pidFile());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = QString::fromLatin1(file.readAll()).trimmed().toLongLong(&ok);
    // A pid file left by a server that died gives 0, as does a file that cannot be read or is not
    // a number.
    return ok && processAlive(pid) ? pid : 0;
}

bool MariaDbServer::answers(int timeoutMs) const
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(m_port));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // The server speaks first: a packet header of 4 bytes, then protocol version 10.
    while (socket.bytesAvailable() < 5) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    const QByteArray greeting = socket.read(5);
    return greeting.size() == 5 && static_cast<unsigned char>(greeting[4]) == 10;
}

bool MariaDbServer::portInUse(int port)
{
    QTcpServer probe;
    // A failed listen on any address is taken to mean the port is held; the probe closes when it
    // goes out of scope.
    return !probe.listen(QHostAddress::Any, static_cast<quint16>(port));
}

int MariaDbServer::freePort()
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTcpServer probe;
        // Port 0 asks the system for a free loopback port; the probe is destroyed at the end of
        // each attempt, which releases the port.
        if (probe.listen(QHostAddress::LocalHost, 0)) {
            const int port = probe.serverPort();
            if (port != 6306)
                return port;
        }
    }
    // Reached after 20 attempts that each failed to listen or got 6306; 0 means no port was found.
    return 0;
}
