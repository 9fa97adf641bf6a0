/*
 * Tests the layer that installs, starts, stops and inspects a database server kept inside a
 * program folder, and the manager window built on top of it. ServiceControl works out a state from
 * what it finds on disk and on the port: the definition file, the data directory, a system table
 * inside it, an initializing marker and a pid file. These tests create each of those files by hand
 * to reach each state. The window is driven by calling its status timer slot and button handlers
 * directly, with a message sink in place of dialogs, so each message comes back as "type text".
 * Tests that start a real server stop it through a guard object when they end, even after a failed
 * ASSERT.
 */
#include "common/platform/service_control.h"
#include "common/config_ini.h"
#include "common/connection_defaults.h"
#include "dbmanager/database_installer.h"
#include "dbmanager/frm_manager.h"
#include "dbmanager/server_commands.h"
#include "tests/dbmanager/tvman_runner.h"
#include "tests/support/arquivos_teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTcpServer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Sets only the program folder and the port; every other Location field keeps its default,
// including the server program path.
ServiceControl::Location locationIn(const QString &folder, int port)
{
    ServiceControl::Location location;
    location.programFolder = folder;
    location.port = port;
    return location;
}

} // namespace

// Both refusals happen before anything is written: no database/data folder appears and the state
// stays NotInstalled.
TEST(ServiceControl, RefusesToInstallWhenThePortIsTakenOrTheServerIsMissing)
{
    QTemporaryDir folder;
    QTcpServer holder;
    // Port 0 lets the system pick a free port, and the listener then keeps it busy on every
    // address for the whole test.
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    const int taken = holder.serverPort();

    // Through the real program the occupied port gives exit 1 and the port-in-use text in English;
    // the run is not given /LANG.
    const auto [code, output] = runTvman({"install"}, folder.path(), taken);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(output.contains(QStringLiteral("Port %1 is already in use by another program.").arg(taken)))
        << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/database/data"));
    EXPECT_EQ(ServiceControl(locationIn(folder.path(), taken)).state(), ServiceControl::NotInstalled);

    ServiceControl::Location missing = locationIn(folder.path(), MariaDbServer::freePort());
    // A server program path that does not exist makes install() return text naming the missing
    // program instead of creating a data directory.
    missing.serverProgram = folder.path() + "/no-such-mariadbd";
    ServiceControl service(missing);
    EXPECT_TRUE(service.install().contains("mariadbd) was not found"));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/database/data"));
    EXPECT_EQ(service.state(), ServiceControl::NotInstalled);
}

TEST(ServiceControl, StatesWithoutAServer)
{
    QTemporaryDir folder;
    const int port = MariaDbServer::freePort();
    ServiceControl service(locationIn(folder.path(), port));
    // A folder that does not exist is Unreachable, while an existing empty folder is NotInstalled;
    // remove() and start() on the empty one both answer MissingText.
    EXPECT_EQ(ServiceControl(locationIn(folder.path() + "/gone", port)).state(), ServiceControl::Unreachable);
    EXPECT_EQ(service.state(), ServiceControl::NotInstalled);
    EXPECT_EQ(service.remove(), ServiceControl::MissingText);
    QString error;
    EXPECT_FALSE(service.start(&error));
    EXPECT_EQ(error, ServiceControl::MissingText);

    // A definition whose data directory was never completed.
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/database/data/mysql"));
    QFile definition(service.definitionFile());
    ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
    definition.close();
    // The definition file plus a data/mysql folder is still QueryFailed. Creating the empty
    // global_priv.frm file in that folder is enough to turn the state into Stopped.
    EXPECT_EQ(service.state(), ServiceControl::QueryFailed);
    QFile systemTable(folder.path() + "/database/data/mysql/global_priv.frm");
    ASSERT_TRUE(systemTable.open(QIODevice::WriteOnly));
    systemTable.close();
    EXPECT_EQ(service.state(), ServiceControl::Stopped);
    {
        // Another program on the server's port: no server is started over it.
        QTcpServer holder;
        // The holder binds the server's own port, so start() fails with the exact port-in-use text
        // both in process and through the program (exit 1). The port is released when the block
        // closes.
        ASSERT_TRUE(holder.listen(QHostAddress::Any, static_cast<quint16>(port)));
        EXPECT_FALSE(service.start(&error));
        EXPECT_EQ(error.toStdString(), QStringLiteral("Port %1 is already in use by another program.").arg(port).toStdString());
        const auto [code, output] = runTvman({"start"}, folder.path(), port);
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(output.contains("already in use")) << output.toStdString();
    }
    // A data.initializing marker beside the data folder outweighs the system table:
    // isInitialized() turns false and the state goes back to QueryFailed.
    QFile marker(folder.path() + "/database/data.initializing");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_FALSE(service.server().isInitialized());
    EXPECT_EQ(service.state(), ServiceControl::QueryFailed);
    // A definition that already exists is never installed over.
    EXPECT_EQ(service.install(), ServiceControl::ExistsText);
}

// The option file first gets its [mysqld] options, then a [client] section with credentials.
TEST(ServiceControl, ClientSectionIsForTheOwnerOnlyAndEmptiedAfterwards)
{
    QTemporaryDir folder;
    const MariaDbServer server(folder.path() + "/database", 6306);
    QString error;
    ASSERT_TRUE(server.writeOptionFile(&error)) << error.toStdString();
    ASSERT_TRUE(server.writeClientSection(&error, "root", "localhost", "s3cret", "6306")) << error.toStdString();
    QFile file(server.optionFile());
    // The mask clears the owner and user read and write bits. Any permission left over, such as
    // group, other or execute, makes the result non-empty and fails the check.
    EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                      | QFileDevice::WriteUser),
              QFileDevice::Permissions());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString filled = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(filled.contains("[mysqld]\ndatadir="));
    EXPECT_TRUE(filled.contains("[client]\nuser=root\nhost=localhost\npassword=s3cret\nport=6306\nsocket="));
    // Rewriting with empty values replaces the section in place rather than appending a new one.
    // The password goes, exactly one [client] remains, and the [mysqld] options such as sql_mode
    // survive.
    ASSERT_TRUE(server.writeClientSection(&error, {}, {}, {}, {}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString emptied = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(emptied.contains("s3cret"));
    EXPECT_TRUE(emptied.contains("[client]\nuser=\nhost=\npassword=\nport=\n"));
    EXPECT_EQ(emptied.count("[client]"), 1);
    EXPECT_TRUE(emptied.contains("sql_mode=NO_ENGINE_SUBSTITUTION"));
}

// Before its first check the window shows the searching label in gray, with every button disabled
// and a 1 ms timer so that the first check runs almost at once.
TEST(FrmManager, WindowAtStartAndStatesWithoutAServer)
{
    QTemporaryDir folder;
    TFrmManager window(locationIn(folder.path(), MariaDbServer::freePort()), TFrmManager::Modo::Normal);
    QStringList messages;
    window.setMessageSink([&](int tipo, const QString &texto) { messages << QString::number(tipo) + " " + texto; });

    EXPECT_EQ(window.windowTitle(), "TORVANE - DB Manager");
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.lblSituacao()->text().toStdString(), "Situação/Status:");
    EXPECT_EQ(window.lblStatus()->text().toStdString(), "BUSCANDO / SEARCHING");
    EXPECT_TRUE(window.lblStatus()->font().bold());
    EXPECT_EQ(window.lblStatus()->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    QStringList captions;
    // The captions are collected in findChildren order and joined with the separator seen in the
    // expected text, so a renamed, missing or reordered button fails this one comparison.
    for (const QPushButton *b : window.findChildren<QPushButton *>())
        captions << b->text();
    EXPECT_EQ(captions.join(QChar(124)).toStdString(), "&Iniciar BD / Start DB|&Parar BD / Stop DB|&Reinstalar serviço / Reinstall service|"
                                  "I&nstalar serviço / Install service|R&emover serviço / Remove service|"
                                  "Res&taurar cópia / Restore backup");
    EXPECT_EQ(enabledButtons(window), "");
    EXPECT_TRUE(window.tmrStatus()->isActive());
    EXPECT_EQ(window.tmrStatus()->interval(), 1);

    // Calling the timer slot directly performs one status check. It slows the timer to 1000 ms,
    // shows not installed in red and enables only the install button.
    window.tmrStatusTimer();
    EXPECT_EQ(window.tmrStatus()->interval(), 1000);
    EXPECT_EQ(window.lblStatus()->text().toStdString(), "NÃO INSTALADO / NOT INSTALLED");
    EXPECT_EQ(window.lblStatus()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(enabledButtons(window), "btnInstalar");

    // Removing a service that does not exist shows nothing.
    window.btnRemoverClick();
    EXPECT_EQ(messages.join(QChar(10)).toStdString(), "");

    // A definition without its data directory: an error state with every button.
    QDir().mkpath(folder.path() + "/database");
    QFile definition(folder.path() + "/database/TVSQL.service");
    ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
    definition.close();
    window.tmrStatusTimer();
    EXPECT_EQ(window.lblStatus()->text().toStdString(), "COM ERRO / WITH ERROR");
    EXPECT_EQ(enabledButtons(window), "btnIniciar btnParar btnReinstalar btnInstalar btnRemover");
    EXPECT_FALSE(window.tmrStatus()->isActive());

    // A program folder that does not exist produces one type 0 message and stops the timer. The
    // label keeps its searching text.
    TFrmManager lost(locationIn(folder.path() + "/gone", MariaDbServer::freePort()), TFrmManager::Modo::Normal);
    QStringList lostMessages;
    lost.setMessageSink([&](int tipo, const QString &texto) { lostMessages << QString::number(tipo) + " " + texto; });
    lost.tmrStatusTimer();
    EXPECT_EQ(lostMessages.join(QChar(10)).toStdString(), "0 Computador não localizado (computer not found)");
    EXPECT_FALSE(lost.tmrStatus()->isActive());
    EXPECT_EQ(lost.lblStatus()->text().toStdString(), "BUSCANDO / SEARCHING");
}

// Where the installed package's unit runs the server, start and stop go to systemctl (here a
// stand-in on the PATH that records its arguments, refuses to start and agrees to stop), and
// the window leaves installing and removing to the package.
TEST(FrmManager, ThePackagesUnitStartsAndStopsTheServer)
{
    QTemporaryDir folder;
    const QString log = folder.path() + "/systemctl.log";
    const QString tools = folder.path() + "/bin";
    ASSERT_TRUE(QDir().mkpath(tools));
    // The script appends its arguments to the log and exits 0 for stop. For any other first
    // argument it prints an access-denied line naming its second argument on standard error and
    // exits 1.
    scriptExecutavel(tools, QStringLiteral("systemctl"),
                     "echo \"$@\" >>'" + log + "'\n[ \"$1\" = stop ] && exit 0\n"
                     "echo \"Failed to start $2: Access denied\" >&2\nexit 1");
    const QByteArray path = qgetenv("PATH");
    // The guard restores PATH when the test ends, even after a failed ASSERT, so later tests find
    // the real tools again.
    const auto restoresPath = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", tools.toUtf8() + ":" + path);

    // A definition without a data directory: start and stop are offered.
    const QString programFolder = folder.path() + "/lib";
    QDir().mkpath(programFolder + "/database");
    gravaArquivo(programFolder + "/database/TVSQL.service", {});
    ServiceControl::Location location = locationIn(programFolder, MariaDbServer::freePort());
    // With a systemUnit set, the window offers only Iniciar and Parar and sends both to systemctl
    // with this unit name.
    location.systemUnit = QStringLiteral("torvane-db.service");

    TFrmManager window(location, TFrmManager::Modo::Normal);
    QStringList messages;
    window.setMessageSink([&](int tipo, const QString &texto) { messages << QString::number(tipo) + " " + texto; });
    window.tmrStatusTimer();
    EXPECT_EQ(enabledButtons(window), "btnIniciar btnParar");
    // The failed start yields the single type 0 message, carrying the text systemctl printed on
    // standard error. The timer call refreshes the buttons before stop, which succeeds silently.
    QTest::keyClick(window.btnIniciar(), Qt::Key_Space);
    window.tmrStatusTimer();
    QTest::keyClick(window.btnParar(), Qt::Key_Space);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("0 systemctl start torvane-db.service: Failed to start torvane-db.service"))
        << messages.first().toStdString();

    // ServerCommands on the same location goes the same way: start maps systemctl's exit 1 to
    // Failure with its error text, and stop maps exit 0 to Success.
    ServerCommands commands(location);
    const ServerCommands::Outcome started = commands.start();
    EXPECT_EQ(started.exitCode, ServerCommands::Failure);
    EXPECT_TRUE(started.text.contains("Access denied")) << started.text.toStdString();
    EXPECT_EQ(commands.stop().exitCode, ServerCommands::Success);

    // Four calls in order, two from the window and then two from ServerCommands; no install or
    // remove call ever reaches systemctl.
    EXPECT_EQ(leArquivo(log).toStdString(),
              "start torvane-db.service\nstop torvane-db.service\nstart torvane-db.service\nstop torvane-db.service\n");
}

TEST(DatabaseInstaller, NewPasswordsAreLongAndNeverRepeat)
{
    QSet<QString> drawn;
    // 200 draws, each one 24 ASCII letters or digits. The set's size equals 200 only if no
    // password came out twice.
    for (int i = 0; i < 200; ++i) {
        const QString password = DatabaseInstaller::novaSenha();
        EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{24}$").match(password).hasMatch()) << password.toStdString();
        drawn.insert(password);
    }
    EXPECT_EQ(drawn.size(), 200);
}

TEST(FrmManager, InstallButtonInstallsAndStartsButCreatesNoDatabase)
{
    QTemporaryDir folder;
    const ServiceControl::Location location = locationIn(folder.path(), MariaDbServer::freePort());
    ServiceControl service(location);
    struct Stop
    {
        ServiceControl &service;
        ~Stop() { service.stop(nullptr); }
    } stop{service};

    TFrmManager window(location, TFrmManager::Modo::Normal);
    QStringList messages;
    window.setMessageSink([&](int tipo, const QString &texto) { messages << QString::number(tipo) + " " + texto; });
    window.show();
    window.tmrStatusTimer();
    // A real click on the install button after one status check installs the server and starts it,
    // and reports a single type 2 message.
    QTest::mouseClick(window.btnInstalar(), Qt::LeftButton);
    EXPECT_EQ(messages.join(QChar(10)).toStdString(), "2 Serviço instalado com sucesso (Service successfully installed).");
    EXPECT_EQ(service.state(), ServiceControl::Running);
    // The desks of the folder are told where it listens.
    EXPECT_EQ(ConfigIni(folder.path()).read().port.toStdString(), std::to_string(location.port));

    // The server's own accounts are untouched and there is no suite database.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "fresh");
        db.setHostName("127.0.0.1");
        db.setPort(location.port);
        db.setUserName("root");
        // Root logs in with no password, so installing left the server's own accounts as it made
        // them.
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // No schema named torvane exists after installing; the button never creates the suite's
        // database.
        ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = 'torvane'"));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 0);
    }
    // The connection is removed only after the block ends and its QSqlDatabase and QSqlQuery are
    // gone, so it is no longer in use.
    QSqlDatabase::removeDatabase("fresh");
}
