/*
 * Tests of the shared system helpers: temporary and system folders, the computer name, the
 * major.minor version, SeSenao, running a program and waiting for it, a pause in tenths of a
 * millisecond, and finding and ending processes by executable name. The run and pause tests also
 * check that Qt events keep being delivered during the wait. The process tests work on copies
 * under pid-based names, so that they match no other process.
 */
#include "common/system_functions.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(SystemFunctions, FoldersAndComputerName)
{
    const QString temporary = PastaTemporaria();
    EXPECT_TRUE(temporary.endsWith('/'));
    EXPECT_TRUE(QFileInfo(temporary).isDir());
    EXPECT_TRUE(QFileInfo(PastaWindows()).isDir());
    const QString name = NomeComputador();
    EXPECT_LE(name.size(), 15);
    // A 20-character host name, for example, gives its first 15 characters.
    EXPECT_EQ(name, QSysInfo::machineHostName().left(15));
}

TEST(SystemFunctions, VersionIsMajorAndMinor)
{
    // The application version is global state, so it is saved here and restored at the end for
    // later tests.
    const QString saved = QCoreApplication::applicationVersion();
    const struct {
        const char *version;
        const char *expected;
    } cases[] = {{"1.0", "1.0"}, {"2.3.4", "2.3"}, {"7", "7.0"}, {"", ""}, {"abc", ""}};
    for (const auto &c : cases) {
        QCoreApplication::setApplicationVersion(QString::fromUtf8(c.version));
        EXPECT_EQ(VersaoAplicativo(), QString::fromUtf8(c.expected)) << c.version;
    }
    QCoreApplication::setApplicationVersion(saved);
}

TEST(SystemFunctions, SeSenaoPicksByCondition)
{
    EXPECT_EQ(SeSenao(true, 1, 2), 1);
    EXPECT_EQ(SeSenao(false, QStringLiteral("a"), QStringLiteral("b")), "b");
}

TEST(SystemFunctions, RunAndWaitGivesExitCodeAndKeepsEventsFlowing)
{
    bool timerFired = false;
    // A zero-delay timer fires only if the event loop runs, so timerFired shows that
    // ExecutaEEspera processes events while it waits.
    QTimer::singleShot(0, [&timerFired] { timerFired = true; });
    int code = 0;
    EXPECT_TRUE(ExecutaEEspera(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"), QStringLiteral("sleep 0.3; exit 3")}, QString(),
                               &code));
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(timerFired);

    // A program that cannot start makes the call return false and sets the exit code to -1.
    EXPECT_FALSE(ExecutaEEspera(QStringLiteral("/nonexistent/program"), {}, QString(), &code));
    EXPECT_EQ(code, -1);
}

// The program may end while the events are processed (here inside a nested wait); the wait
// still returns.
TEST(SystemFunctions, RunAndWaitReturnsWhenTheEndIsSeenBetweenSteps)
{
    // The nested qWait spins the event loop for 400 ms, and the 150 ms child ends inside it, so
    // the outer wait must notice the end afterwards rather than block.
    QTimer::singleShot(20, [] { QTest::qWait(400); });
    int code = -1;
    EXPECT_TRUE(ExecutaEEspera(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"), QStringLiteral("sleep 0.15; exit 4")}, QString(),
                               &code));
    EXPECT_EQ(code, 4);
}

// Arguments reach the program as they are: nothing in them is read by a shell.
TEST(SystemFunctions, RunAndWaitPassesArgumentsLiterallyAndRedirectsOutput)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("dump.sql"));
    const QString marker = folder.filePath(QStringLiteral("marker"));
    const QString argument = QStringLiteral("a b; touch ") + marker + QStringLiteral(" > $HOME");
    // The third argument names the file that receives the program's standard output, here the line
    // echo prints.
    ASSERT_TRUE(ExecutaEEspera(QStringLiteral("/bin/echo"), {argument}, output));
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), argument + '\n');
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(SystemFunctions, PauseWaitsTenthsOfMillisecondsProcessingEvents)
{
    bool timerFired = false;
    QTimer::singleShot(10, [&timerFired] { timerFired = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    Pausa(5000);
    EXPECT_GE(elapsed.elapsed(), 500);
    EXPECT_TRUE(timerFired);
    elapsed.restart();
    Pausa(100);
    // The unit is a tenth of a millisecond: 5000 waits at least 500 ms and 100 at least 10 ms,
    // which is 10,000,000 ns; zero and negative values must simply return.
    EXPECT_GE(elapsed.nsecsElapsed(), 10 * 1000 * 1000);
    Pausa(0);
    Pausa(-5);
}

// A copy of a harmless program under a name nobody else runs, so that ending "its" processes
// cannot touch anyone else's.
TEST(SystemFunctions, FindsAndEndsProcessesByExecutableName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = QStringLiteral("tvsleep%1").arg(QCoreApplication::applicationPid());
    const QString program = folder.filePath(name);
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), program));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);

    EXPECT_FALSE(ProcessoAtivo(name));
    QProcess first;
    QProcess second;
    first.start(program, {QStringLiteral("30")});
    second.start(program, {QStringLiteral("30")});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(second.waitForStarted());

    EXPECT_TRUE(ProcessoAtivo(name));
    // Matching ignores case and accepts the bare file name or the full path, but it needs the
    // whole name: an extra letter or a five-character prefix does not match, and an empty name
    // matches nothing.
    EXPECT_TRUE(ProcessoAtivo(name.toUpper()));
    EXPECT_TRUE(ProcessoAtivo(program));
    EXPECT_TRUE(ProcessoAtivo(program.toLower()));
    EXPECT_FALSE(ProcessoAtivo(name + QStringLiteral("x")));
    EXPECT_FALSE(ProcessoAtivo(name.left(5)));
    EXPECT_FALSE(ProcessoAtivo(QString()));

    // EncerraProcessos returns how many processes it ended, 2 here; once they have exited, a
    // second call finds none and returns 0.
    EXPECT_EQ(EncerraProcessos(name.toLower()), 2);
    EXPECT_TRUE(first.waitForFinished(5000));
    EXPECT_TRUE(second.waitForFinished(5000));
    EXPECT_FALSE(ProcessoAtivo(name));
    EXPECT_EQ(EncerraProcessos(name), 0);
}

// The running program never counts as "another" process with its own name.
TEST(SystemFunctions, OwnProcessIsNotCounted)
{
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // When started as the child below, the test exits at once with 3 if its own process was
    // counted, or 0 otherwise; std::_Exit skips the test framework's teardown.
    if (qEnvironmentVariableIsSet("TV_OWN_PROCESS_CHECK"))
        std::_Exit(ProcessoAtivo(own) ? 3 : 0);

    // Other tests of this very program may run at the same time, so the check runs in a copy
    // under a name nobody else has.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("tvown%1").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TV_OWN_PROCESS_CHECK"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // The filter runs only this test in the child, which takes the early branch above because
    // TV_OWN_PROCESS_CHECK is set.
    child.start(copy, {QStringLiteral("--gtest_filter=SystemFunctions.OwnProcessIsNotCounted")});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}
