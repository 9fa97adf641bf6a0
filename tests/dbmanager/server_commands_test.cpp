/*
 * Checks how the command-line program reads its arguments and how it reports on a server folder in
 * each state. Argument parsing is tested in process through ServerCommands. The other tests launch
 * the real program with runTvmanFully on a temporary folder and a free port, then compare the exit
 * status and which stream each message went to. The last test installs and starts a server through
 * ServiceControl. It then follows that server through running, stopped, not answering yet and
 * started again, with a guard stopping the server when the test ends.
 */
#include "common/platform/service_control.h"
#include "dbmanager/server_commands.h"
#include "tests/dbmanager/tvman_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Command = ServerCommands::Command;

// Sets only the folder and the port; every other Location field keeps its default.
ServiceControl::Location locationIn(const QString &folder, int port)
{
    ServiceControl::Location location;
    location.programFolder = folder;
    location.port = port;
    return location;
}

// Gathers a whole run into one string for failure messages: the exit code, then both output
// streams.
std::string describe(const TvmanRun &run)
{
    return QStringLiteral("exit %1\nout: %2\nerr: %3").arg(run.code).arg(run.out, run.err).toStdString();
}

} // namespace

// /LANG= may come before or after the command and is read without regard to case. An unknown
// language such as xx_XX falls back to pt_BR.
TEST(ServerCommands, ArgumentsSelectTheCommandAndTheLanguage)
{
    struct Case
    {
        QStringList arguments;
        Command command;
        const char *language;
    };
    // No arguments, a lone empty string, or only a /LANG argument all open the window. Command
    // names match only in lower case and without dashes, so STOP, --stop and restart are Unknown,
    // and so is a bare language name.
    const Case cases[] = {
        {{}, Command::Window, "pt_BR"},
        {{""}, Command::Window, "pt_BR"},
        {{"/LANG=en_US"}, Command::Window, "en_US"},
        {{"/lang=pt_ao"}, Command::Window, "pt_AO"},
        {{"install"}, Command::Install, "pt_BR"},
        {{"install", "/LANG=en_US"}, Command::Install, "en_US"},
        {{"uninstall", "/LANG=pt_AO"}, Command::Uninstall, "pt_AO"},
        {{"start"}, Command::Start, "pt_BR"},
        {{"stop", "/LANG=en_US"}, Command::Stop, "en_US"},
        {{"status", "/LANG=xx_XX"}, Command::Status, "pt_BR"},
        {{"--help"}, Command::Help, "pt_BR"},
        {{"-h"}, Command::Help, "pt_BR"},
        {{"backup"}, Command::Backup, "pt_BR"},
        {{"backup", "/tmp/a.BKP", "/LANG=en_US"}, Command::Backup, "en_US"},
        {{"restore", "/LANG=pt_AO", "/tmp/a.BKP", "--yes"}, Command::Restore, "pt_AO"},
        {{"restart"}, Command::Unknown, "pt_BR"},
        {{"STOP"}, Command::Unknown, "pt_BR"},
        {{"--stop"}, Command::Unknown, "pt_BR"},
        {{"en_US"}, Command::Unknown, "pt_BR"},
    };
    for (const Case &c : cases) {
        const std::string name = c.arguments.join(' ').toStdString();
        EXPECT_EQ(ServerCommands::parse(c.arguments), c.command) << name;
        // The language is compared as std::string so a failure prints both values readably.
        EXPECT_EQ(ServerCommands::language(c.arguments).toStdString(), c.language) << name;
    }
}

// The commands that need no running server, on folders in each state: the exit status, and
// the line on the stream it belongs to. None of them may open the window (it would never end).
TEST(Tvman, CommandLineWithoutARunningServer)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int port = MariaDbServer::freePort();
    const QString empty = folder.filePath("empty");
    const QString damaged = folder.filePath("damaged");
    const QString gone = folder.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(empty));
    // A service definition whose data directory was never made.
    ASSERT_TRUE(QDir().mkpath(damaged + "/database"));
    QFile definition(ServiceControl(locationIn(damaged, port)).definitionFile());
    ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
    definition.close();

    struct Case
    {
        QString folder;
        QStringList arguments;
        int code;
        const char *out; // expected in standard output; "" for an empty output
        const char *err; // expected in standard error; "" for an empty output
    };
    // Exit 2 here marks a folder with no installation or an argument list that was not understood.
    // Exit 1 marks a folder that cannot be reached or a definition that cannot be used. Stopping
    // the damaged installation counts as success, with exit 0.
    const Case cases[] = {
        {empty, {"status"}, 2, "O servidor do banco de dados não está instalado em", ""},
        {empty, {"status", "/LANG=en_US"}, 2, "The database server is not installed in", ""},
        {empty, {"stop"}, 2, "", "tvman: O servidor do banco de dados não está instalado em"},
        {empty, {"start"}, 2, "", "tvman: O servidor do banco de dados não está instalado em"},
        {gone, {"status"}, 1, "não está acessível", ""},
        {gone, {"stop"}, 1, "", "não está acessível"},
        {gone, {"start"}, 1, "", "não está acessível"},
        {damaged, {"status"}, 1, "está instalado, mas sua pasta de dados não pode ser usada", ""},
        {damaged, {"stop"}, 0, "não estava rodando", ""},
        {empty, {"restart"}, 2, "", "usage: tvman"},
        {empty, {"STOP"}, 2, "", "exit status:"},
        {empty, {"--help"}, 0, "usage: tvman", ""},
    };
    for (const Case &c : cases) {
        const TvmanRun run = runTvmanFully(c.arguments, c.folder, port);
        const std::string name = (QDir(folder.path()).relativeFilePath(c.folder) + " " + c.arguments.join(' ')).toStdString();
        // A code of -1 is treated as a run that never finished, such as one that opened the
        // window, so the remaining checks are skipped.
        ASSERT_NE(run.code, -1) << name << ": " << run.err.toStdString();
        EXPECT_EQ(run.code, c.code) << name << "\n" << describe(run);
        // Each expectation is checked on its own stream. An empty one requires that stream to be
        // empty, so a message printed on the wrong stream fails on both sides.
        for (const auto &[text, stream] : {std::pair{c.out, run.out}, std::pair{c.err, run.err}}) {
            if (*text)
                EXPECT_TRUE(stream.contains(QString::fromUtf8(text))) << name << "\n" << describe(run);
            else
                EXPECT_EQ(stream.toStdString(), "") << name;
        }
    }
    // Inspecting, stopping or starting must not create the folder it was pointed at, nor a
    // database folder inside an empty one.
    EXPECT_FALSE(QFileInfo::exists(gone)) << "a command made the folder it was pointed at";
    EXPECT_FALSE(QFileInfo::exists(empty + "/database")) << "a command made the database folder";
}

// stop and status follow an installed server through its states, each with its exit status.
TEST(Tvman, StopAndStatusFollowTheInstalledServer)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int port = MariaDbServer::freePort();
    ServiceControl service(locationIn(folder.path(), port));
    // Stops the server when the test ends, even when an ASSERT returns early, so no server stays
    // on the port.
    struct Stop
    {
        ServiceControl &service;
        ~Stop() { service.stop(nullptr); }
    } stop{service};
    // install() reports success by returning InstalledText; any other text is a failure.
    ASSERT_EQ(service.install(), ServiceControl::InstalledText);
    QString error;
    ASSERT_TRUE(service.start(&error)) << error.toStdString();
    const QString portText = QString::number(port);

    TvmanRun run = runTvmanFully({"status"}, folder.path(), port);
    ASSERT_NE(run.code, -1) << "status opened a window";
    EXPECT_EQ(run.code, 0) << describe(run);
    EXPECT_TRUE(run.out.contains("está rodando na porta " + portText)) << describe(run);

    run = runTvmanFully({"stop"}, folder.path(), port);
    ASSERT_NE(run.code, -1) << "stop opened a window";
    EXPECT_EQ(run.code, 0) << describe(run);
    EXPECT_TRUE(run.out.contains("foi parado")) << describe(run);
    EXPECT_EQ(run.err.toStdString(), "");
    // Checked before going on: a pid file is replaced below, and the server must not be
    // left running without one.
    ASSERT_EQ(service.state(), ServiceControl::Stopped);
    // The port being free confirms that the process really ended, not only that the state reads
    // Stopped.
    EXPECT_FALSE(MariaDbServer::portInUse(port));

    run = runTvmanFully({"status"}, folder.path(), port);
    // A stopped installation answers status with exit 3 and still names its port.
    EXPECT_EQ(run.code, 3) << describe(run);
    EXPECT_TRUE(run.out.contains("está parado (porta " + portText + ")")) << describe(run);

    // Stopping a stopped server is no failure; it says so.
    run = runTvmanFully({"stop"}, folder.path(), port);
    EXPECT_EQ(run.code, 0) << describe(run);
    EXPECT_TRUE(run.out.contains("não estava rodando")) << describe(run);

    // A live process named by the pid file that does not answer on the port: not running yet.
    // (The pid is this test's own; the file goes before anything could stop that process.)
    {
        // The file is closed when the block ends, so the program reads the complete pid.
        QFile pid(service.server().pidFile());
        ASSERT_TRUE(pid.open(QIODevice::WriteOnly));
        pid.write(QByteArray::number(QCoreApplication::applicationPid()));
    }
    run = runTvmanFully({"status", "/LANG=en_US"}, folder.path(), port);
    // The file goes right after the run, before stop or start could act on the process it names.
    ASSERT_TRUE(QFile::remove(service.server().pidFile()));
    // A live pid that does not answer on the port gives exit 4, and the English text still names
    // the port.
    EXPECT_EQ(run.code, 4) << describe(run);
    EXPECT_TRUE(run.out.contains("port " + portText)) << describe(run);

    // Starting from that state reports the port, and ServiceControl, checking on its own, agrees
    // that the server is Running.
    run = runTvmanFully({"start"}, folder.path(), port);
    EXPECT_EQ(run.code, 0) << describe(run);
    EXPECT_TRUE(run.out.contains("está rodando na porta " + portText)) << describe(run);
    EXPECT_EQ(service.state(), ServiceControl::Running);

    run = runTvmanFully({"status", "/LANG=en_US"}, folder.path(), port);
    EXPECT_EQ(run.code, 0) << describe(run);
    EXPECT_TRUE(run.out.contains("running on port " + portText)) << describe(run);
}
