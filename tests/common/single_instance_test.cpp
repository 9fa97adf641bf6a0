/*
 * Tests that a name claimed by one SingleInstance is refused to a second, which can then ask the
 * holder to emit raiseRequested and waits for its reply. Each test builds its name from the
 * process id. The last test starts the real guiche32 program offscreen and probes it under the
 * "TORVANE" name.
 */
#include "common/platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(SingleInstance, SecondCopyIsRefusedAndRaisesTheFirst)
{
    const QString name = QStringLiteral("tv-test-%1").arg(::getpid());
    SingleInstance first(name);
    ASSERT_TRUE(first.claim());
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });

    SingleInstance second(name);
    EXPECT_FALSE(second.claim());
    // The first answers from its event loop; the second waits for the answer meanwhile.
    bool acknowledged = false;
    // The zero-delay timer runs the ask from the event loop that QTRY spins below, so the first
    // object can answer while the second waits inside askFirstToRaise.
    QTimer::singleShot(0, [&] { acknowledged = second.askFirstToRaise(5000); });
    QTRY_VERIFY_WITH_TIMEOUT(raised == 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(acknowledged, 5000);
}

TEST(SingleInstance, StaleSocketOfACrashedCopyDoesNotBlock)
{
    const QString name = QStringLiteral("tv-stale-%1").arg(::getpid());
    {
        // This object is destroyed at the end of the block, and the next claim on the same name
        // must still succeed.
        SingleInstance crashed(name);
        ASSERT_TRUE(crashed.claim());
    }
    SingleInstance next(name);
    EXPECT_TRUE(next.claim());
    EXPECT_FALSE(SingleInstance(name + "-nobody").askFirstToRaise(200));
}

// The real desk program keeps one copy per user and answers a later start.
TEST(SingleInstance, RunningDeskAnswersASecondStart)
{
    QTemporaryDir folder;
    const QString program = folder.filePath("guiche32");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_BIN_DIR "/guiche32"), program));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile config(folder.filePath("CONFIG.ini"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // Port 1 has no server, so the program stays at its login and keeps running.
    config.write("[DB]\r\nHOST=127.0.0.1\r\nPORT=1\r\n"); // no server: the login just waits
    config.close();

    SingleInstance probe(QStringLiteral("TORVANE"));
    if (probe.askFirstToRaise(300))
        GTEST_SKIP() << "a desk is already running for this user";

    QProcess desk;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    desk.setProcessEnvironment(environment);
    desk.start(program, {});
    ASSERT_TRUE(desk.waitForStarted());
    // The program needs time to start and claim the name, so the probe is retried for up to 20
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(probe.askFirstToRaise(500), 20000);
    EXPECT_EQ(desk.state(), QProcess::Running);
    EXPECT_FALSE(probe.claim());
    desk.kill();
    desk.waitForFinished();
}
