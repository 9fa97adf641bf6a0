/*
 * Runs ServiceControl's operations on the MariaDbServer of <program folder>/database. Each
 * operation builds that server afresh through server(), whose port comes from port() and so
 * prefers the one written in an installed option file. state() derives its number from the folder,
 * the definition file, the data directory, the pid file and a greeting on the port, and start()
 * chooses what to do from that number. install() writes the definition last, after the option file
 * and the data directory, so a failed install leaves the folder not installed.
 */
#include "common/platform/service_control.h"

#include "common/connection_defaults.h"
#include "common/ini_file.h"
#include "common/platform/instalacao_pacote.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

QString absoluteFolder(const QString &folder)
{
    return QDir(folder).absolutePath();
}

// systemctl ACTION UNIT, waiting for the unit to get there. Standard input stays the caller's,
// so that on a terminal systemctl can ask for the password itself; a desktop session's
// authentication agent asks otherwise.
bool systemctl(const QString &action, const QString &unit, QString *error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (program.isEmpty()) {
        if (error)
            *error = QStringLiteral("systemctl was not found: the unit %1 cannot be managed here.").arg(unit);
        return false;
    }
    QProcess process;
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(program, {action, unit});
    // The wait has no time limit because systemctl may be waiting for a password; on failure, at
    // most 500 characters of its error output are kept.
    if (!process.waitForStarted() || !process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("systemctl %1 %2: %3")
                         .arg(action, unit,
                              QString::fromLocal8Bit(process.readAllStandardError()).trimmed().left(500));
        return false;
    }
    return true;
}

} // namespace

ServiceControl::Location ServiceControl::Location::fromEnvironment()
{
    Location location;
    location.programFolder = InstalacaoPacote::pastaDoPrograma();
    location.systemUnit = InstalacaoPacote::doPrograma().unidadeDaPasta(location.programFolder);
    bool ok = false;
    const int port = qEnvironmentVariable("TORVANE_DB_PORT").toInt(&ok);
    // A value that is not a number, or lies outside 1..65535, falls back to the default: "70000"
    // gives ConnectionDefaults::Port.
    location.port = ok && port > 0 && port < 65536 ? port : ConnectionDefaults::Port;
    return location;
}

ServiceControl::ServiceControl(const Location &location) : m_location(location)
{
    // The folder is made absolute once, so later changes of the working directory do not move it.
    m_location.programFolder = absoluteFolder(location.programFolder);
}

int ServiceControl::port() const
{
    if (!QFileInfo::exists(definitionFile()))
        return m_location.port;
    // Once installed, the port in the option file wins: a location naming 7000 with a file saying
    // 6400 gives 6400.
    const MariaDbServer db(databaseFolder(), m_location.port);
    bool ok = false;
    const int installed = IniFile(db.optionFile()).value(QStringLiteral("mysqld"), QStringLiteral("port")).toInt(&ok);
    return ok && installed > 0 && installed < 65536 ? installed : m_location.port;
}

MariaDbServer ServiceControl::server() const
{
    MariaDbServer server(databaseFolder(), port());
    if (!m_location.serverProgram.isEmpty())
        server.setServerProgram(m_location.serverProgram);
    if (!m_location.installProgram.isEmpty())
        server.setInstallProgram(m_location.installProgram);
    return server;
}

QString ServiceControl::databaseFolder() const
{
    return m_location.programFolder + "/database";
}

QString ServiceControl::definitionFile() const
{
    return databaseFolder() + "/" + m_location.serviceName + ".service";
}

int ServiceControl::state() const
{
    // The checks run from the outside in; a folder that cannot be listed leaves nothing else to
    // ask.
    const QFileInfo folder(m_location.programFolder);
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return Unreachable;
    if (!QFileInfo::exists(definitionFile()))
        return NotInstalled;
    const MariaDbServer db = server();
    // A data directory closed to this user belongs to the server's own account (the package
    // runs it as torvane): the server's answer then tells its state.
    if (!QFileInfo(definitionFile()).isReadable() || (!db.isInitialized() && !db.dataDirectoryClosed()))
        return QueryFailed;
    // A live pid without a greeting means the server is still coming up.
    if (db.runningPid() > 0)
        return db.answers() ? Running : StartPending;
    return Stopped;
}

QString ServiceControl::install()
{
    if (QFileInfo::exists(definitionFile()))
        return QString::fromLatin1(ExistsText);
    MariaDbServer db = server();
    const QString serverProgram = db.serverProgram();
    if (serverProgram.isEmpty() || !QFileInfo(serverProgram).isExecutable())
        return QStringLiteral("The database server program (mariadbd) was not found. Install the mariadb-server package.");
    // The port is tested only when no server of this folder runs, since a running one holds the
    // port itself.
    if (db.runningPid() <= 0 && MariaDbServer::portInUse(m_location.port))
        return QStringLiteral("Port %1 is already in use by another program.").arg(m_location.port);
    if (!QDir().mkpath(databaseFolder()))
        return QStringLiteral("Cannot create the folder %1.").arg(databaseFolder());

    QString error;
    if (!db.writeOptionFile(&error))
        return error;
    if (!db.isInitialized()) {
        QDir data(db.dataDirectory());
        if (data.exists() && !data.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            // Left by a creation that was cut short: kept aside, never deleted.
            const QString aside = db.dataDirectory() + ".incomplete-"
                                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
            if (!QDir().rename(db.dataDirectory(), aside))
                return QStringLiteral("Cannot move the incomplete data directory %1 aside.").arg(db.dataDirectory());
        }
        // Tested after any move aside, so a failed creation removes only a directory it made
        // itself.
        const bool existedBefore = QFileInfo::exists(db.dataDirectory());
        if (!db.initialize(&error)) {
            if (!existedBefore)
                QDir(db.dataDirectory()).removeRecursively();
            return error;
        }
    }

    // The definition is written only after everything else succeeded, because its existence alone
    // makes state() leave NotInstalled.
    QSettings definition(definitionFile(), QSettings::IniFormat);
    definition.beginGroup(QStringLiteral("Service"));
    definition.setValue(QStringLiteral("Name"), m_location.serviceName);
    definition.setValue(QStringLiteral("Program"), serverProgram);
    definition.setValue(QStringLiteral("OptionFile"), db.optionFile());
    definition.endGroup();
    definition.sync();
    if (definition.status() != QSettings::NoError)
        return QStringLiteral("Cannot write the service definition %1.").arg(definitionFile());
    return QString::fromLatin1(InstalledText);
}

QString ServiceControl::remove()
{
    if (!QFileInfo::exists(definitionFile()))
        return QString::fromLatin1(MissingText);
    // A live pid refuses the removal; the data directory is never touched here.
    if (server().runningPid() > 0)
        return QString::fromLatin1(RunningText);
    if (!QFile::remove(definitionFile()))
        return QStringLiteral("Cannot delete the service definition %1.").arg(definitionFile());
    return QString::fromLatin1(RemovedText);
}

bool ServiceControl::start(QString *error)
{
    // The state is read once; every later decision uses this value.
    const int current = state();
    if (current == Running)
        return true;
    if (current == NotInstalled || current == Unreachable || current == QueryFailed) {
        if (error)
            *error = current == NotInstalled ? QString::fromLatin1(MissingText)
                                             : QStringLiteral("The database server is not installed correctly in %1.")
                                                   .arg(databaseFolder());
        return false;
    }
    const MariaDbServer db = server();
    if (current == StartPending) {
        // Already starting: wait for it rather than start a second process.
        QDeadlineTimer deadline(30000);
        // The wait ends early when the pending process dies; without an answer by then, the port
        // check and a fresh start follow.
        while (!deadline.hasExpired() && db.runningPid() > 0) {
            if (db.answers(500))
                return true;
            QThread::msleep(100);
        }
    }
    if (db.runningPid() <= 0 && MariaDbServer::portInUse(db.port())) {
        if (error)
            *error = QStringLiteral("Port %1 is already in use by another program.").arg(db.port());
        return false;
    }
    return db.start(error);
}

bool ServiceControl::stop(QString *error)
{
    // No state check: stopping relies entirely on the server's pid file.
    return server().stop(error);
}

bool ServiceControl::startAsInstalled(QString *error)
{
    if (!runsThroughSystemUnit())
        return start(error);
    if (!systemctl(QStringLiteral("start"), m_location.systemUnit, error))
        return false;
    // The unit is ready once the server says so; its port may still take a moment.
    const MariaDbServer db = server();
    // Polls up to 30 s, each round a 500 ms greeting attempt plus a 100 ms pause.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (db.answers(500))
            return true;
        QThread::msleep(100);
    }
    if (error)
        *error = QStringLiteral("The database server did not answer on port %1.").arg(db.port());
    return false;
}

bool ServiceControl::stopAsInstalled(QString *error)
{
    if (!runsThroughSystemUnit())
        return stop(error);
    // Stopping returns as soon as systemctl does, without waiting for the port to close.
    return systemctl(QStringLiteral("stop"), m_location.systemUnit, error);
}
