#include "common/config_ini.h"
#include "common/connection_defaults.h"
#include "common/database_connection.h"
#include "common/platform/service_control.h"
#include "dbmanager/frm_manager.h"
#include "tests/dbmanager/tvman_runner.h"
#include "schema/database_schema.h"
#include "schema/schema_inspector.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Opens a connection as the given account; empty string when it worked, else the error.
QString login(const QString &name, int port, const QString &password, const QString &database = QString())
{
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", name);
        db.setHostName("127.0.0.1");
        db.setPort(port);
        db.setUserName("root");
        db.setPassword(password);
        db.setDatabaseName(database);
        if (!db.open())
            error = db.lastError().text().isEmpty() ? QStringLiteral("refused") : db.lastError().text();
    }
    if (!error.isEmpty())
        QSqlDatabase::removeDatabase(name);
    return error;
}

void closeConnection(const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

int countRows(const QString &connection, const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(connection));
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The processes whose command line contains the text.
QStringList commandLinesContaining(const QByteArray &text)
{
    QStringList found;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text))
            found << pid;
    }
    return found;
}

// A program folder of the test's own on a free port.
ServiceControl::Location temporaryLocation(const QTemporaryDir &folder)
{
    ServiceControl::Location location;
    location.programFolder = folder.path();
    location.port = MariaDbServer::freePort();
    return location;
}

// Stops the server of a folder whatever happens in the test.
struct StopOnExit
{
    ServiceControl service;
    ~StopOnExit() { service.stop(nullptr); }
};

} // namespace

// One full installation, then the whole life of the server through the window and the command
// line: the states of the status table, reinstalling over kept data, uninstalling.
TEST(Tvman, InstallCreatesTheDatabaseAndTheServerMovesThroughItsStates)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ServiceControl::Location location = temporaryLocation(folder);
    const int port = location.port;
    StopOnExit guard{ServiceControl(location)};
    ServiceControl &service = guard.service;

    // A data directory left half-made by an installation that was killed.
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/database/data/mysql"));
    QFile leftover(folder.path() + "/database/data/ibdata1");
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("half");
    leftover.close();

    auto [code, output] = runTvman({"install"}, folder.path(), port);
    ASSERT_EQ(code, 0) << output.toStdString();

    // The installation's own password: drawn for it, kept in CONFIG.ini for its owner only,
    // and nowhere else to be read.
    const QString password = ConfigIni(folder.path()).configuredPassword();
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{20,}$").match(password).hasMatch()) << password.toStdString();
    EXPECT_NE(password, QString::fromLatin1(ConnectionDefaults::Password));
    struct stat config{};
    ASSERT_EQ(stat(QFile::encodeName(folder.path() + "/CONFIG.ini").constData(), &config), 0);
    EXPECT_EQ(config.st_mode & 07777, 0600u);
    EXPECT_FALSE(output.contains(password)) << "the password was shown";
    EXPECT_EQ(filesContaining(folder.path(), password.toUtf8()), QStringList{"CONFIG.ini"});
    EXPECT_EQ(commandLinesContaining(password.toUtf8()), QStringList());
    EXPECT_EQ(service.state(), ServiceControl::Running);
    const QStringList aside = QDir(folder.path() + "/database").entryList({"data.incomplete-*"}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QFile::exists(folder.path() + "/database/" + aside[0] + "/ibdata1"));

    // The option file: readable by its owner only, its client section emptied.
    QFile options(folder.path() + "/database/my.ini");
    EXPECT_EQ(options.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    ASSERT_TRUE(options.open(QIODevice::ReadOnly));
    const QString optionText = QString::fromUtf8(options.readAll());
    options.close();
    EXPECT_TRUE(optionText.contains("port=" + QString::number(port)));
    EXPECT_TRUE(optionText.contains("[client]\nuser=\nhost=\npassword=\nport=\n"));
    EXPECT_FALSE(optionText.contains(password));

    // Accounts: only 'root'@'%' with the installation's password logs in.
    EXPECT_NE(login("empty", port, QString()).toStdString(), "");
    EXPECT_NE(login("wrong", port, "x" + password).toStdString(), "");
    EXPECT_NE(login("default", port, QString::fromLatin1(ConnectionDefaults::Password)).toStdString(), "");
    ASSERT_EQ(login("suite", port, password, "torvane").toStdString(), "");
    {
        QSqlQuery query(QSqlDatabase::database("suite"));
        ASSERT_TRUE(query.exec("SELECT User, Host, JSON_VALUE(Priv, '$.account_locked') FROM mysql.global_priv "
                               "ORDER BY User, Host"));
        QStringList accounts;
        while (query.next())
            accounts << query.value(0).toString() + "@" + query.value(1).toString() + " "
                            + query.value(2).toString();
        // mariadb.sys is the server's locked owner of its system views; nobody can log in as it.
        EXPECT_EQ(accounts.join(", ").toStdString(), "mariadb.sys@localhost 1, root@% ");
        ASSERT_TRUE(query.exec("SHOW GRANTS FOR 'root'@'%'"));
        ASSERT_TRUE(query.next());
        EXPECT_TRUE(query.value(0).toString().contains("WITH GRANT OPTION"));
    }

    // The database: exactly the installed form with its first rows.
    EXPECT_EQ(SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::InstalledVersion),
                                           SchemaInspector::read(QSqlDatabase::database("suite")))
                  .join('\n')
                  .toStdString(),
              "");
    EXPECT_EQ(countRows("suite", "SELECT VersaoBanco FROM configuracoes"), 143);
    EXPECT_EQ(countRows("suite", "SELECT COUNT(*) FROM configuracoes"), 1);
    EXPECT_EQ(countRows("suite", "SELECT COUNT(*) FROM tipos_veiculos"), 4);
    EXPECT_EQ(countRows("suite", "SELECT COUNT(*) FROM usuarios WHERE Senha = PASSWORD('KVORT')"), 1);
    {
        QSqlQuery query(QSqlDatabase::database("suite"));
        ASSERT_TRUE(query.exec("INSERT INTO anotacoes (Placa, Mensagem) VALUES ('ABC1234', 'kept')"));
    }
    closeConnection("suite");

    // A second installation on the installed folder: the service's own message, data untouched.
    std::tie(code, output) = runTvman({"install"}, folder.path(), port);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(output.contains(ServiceControl::ExistsText)) << output.toStdString();
    EXPECT_EQ(service.state(), ServiceControl::Running);

    // The window follows the server through Stop, Start and Reinstall.
    TFrmManager window(location, TFrmManager::Modo::Normal);
    QStringList messages;
    window.setMessageSink([&](int tipo, const QString &texto) { messages << QString::number(tipo) + " " + texto; });
    window.show();
    window.tmrStatusTimer();
    EXPECT_EQ(window.lblStatus()->text().toStdString(), "RODANDO / RUNNING");
    EXPECT_EQ(window.lblStatus()->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(enabledButtons(window), "btnParar");

    QTest::mouseClick(window.btnParar(), Qt::LeftButton);
    EXPECT_EQ(service.state(), ServiceControl::Stopped);
    window.tmrStatusTimer();
    EXPECT_EQ(window.lblStatus()->text().toStdString(), "PARADO / STOPPED");
    EXPECT_EQ(enabledButtons(window), "btnIniciar btnReinstalar btnRemover");

    QTest::mouseClick(window.btnIniciar(), Qt::LeftButton);
    EXPECT_EQ(service.state(), ServiceControl::Running);
    EXPECT_EQ(runTvman({"start"}, folder.path(), port).first, 0) << "start on a running server";
    window.tmrStatusTimer();
    EXPECT_EQ(window.lblStatus()->text().toStdString(), "RODANDO / RUNNING");

    // Reinstall from the stopped state (the window offers it only there): stopped again
    // afterwards, data kept.
    QTest::mouseClick(window.btnParar(), Qt::LeftButton);
    window.tmrStatusTimer();
    QTest::mouseClick(window.btnReinstalar(), Qt::LeftButton);
    EXPECT_EQ(messages.join(QChar(10)).toStdString(), "2 Serviço re-instalado com sucesso (Service successfully reinstalled).");
    messages.clear();
    window.tmrStatusTimer();
    EXPECT_EQ(window.lblStatus()->text().toStdString(), "PARADO / STOPPED");
    EXPECT_EQ(runTvman({"start"}, folder.path(), port).first, 0);
    EXPECT_EQ(service.state(), ServiceControl::Running);
    ASSERT_EQ(login("again", port, password, "torvane").toStdString(), "");
    EXPECT_EQ(countRows("again", "SELECT COUNT(*) FROM anotacoes WHERE Mensagem = 'kept'"), 1);
    closeConnection("again");

    // A running server is not removed from under its users.
    EXPECT_EQ(service.remove(), ServiceControl::RunningText);

    // uninstall: stopped and removed, no dialog, the program ends; the data stay.
    std::tie(code, output) = runTvman({"uninstall"}, folder.path(), port);
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_FALSE(output.contains("tvman:")) << output.toStdString();
    EXPECT_EQ(service.state(), ServiceControl::NotInstalled);
    EXPECT_TRUE(service.server().isInitialized());
    window.tmrStatusTimer();
    EXPECT_EQ(window.lblStatus()->text().toStdString(), "NÃO INSTALADO / NOT INSTALLED");
    EXPECT_EQ(enabledButtons(window), "btnInstalar");

    // Removing it again: nothing to remove, no error anywhere.
    std::tie(code, output) = runTvman({"uninstall"}, folder.path(), port);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(output.contains("tvman:")) << output.toStdString();
    window.btnRemoverClick();
    EXPECT_EQ(messages.join(QChar(10)).toStdString(), "");
    EXPECT_EQ(runTvman({"start"}, folder.path(), port).first, 2) << "start without a service";

    // Install from the window: the service comes back over the kept data and runs; the
    // database is left as it was.
    window.tmrStatusTimer();
    ASSERT_EQ(enabledButtons(window), "btnInstalar");
    QTest::mouseClick(window.btnInstalar(), Qt::LeftButton);
    EXPECT_EQ(messages.join(QChar(10)).toStdString(), "2 Serviço instalado com sucesso (Service successfully installed).");
    EXPECT_EQ(service.state(), ServiceControl::Running);
    EXPECT_TRUE(window.tmrStatus()->isActive());
    ASSERT_EQ(login("last", port, password, "torvane").toStdString(), "");
    EXPECT_EQ(countRows("last", "SELECT COUNT(*) FROM anotacoes WHERE Mensagem = 'kept'"), 1);
    EXPECT_EQ(countRows("last", "SELECT COUNT(*) FROM configuracoes"), 1);
    closeConnection("last");

    std::tie(code, output) = runTvman({"uninstall", "/LANG=en_US"}, folder.path(), port);
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(service.state(), ServiceControl::NotInstalled);

    // A database creation that was cut short is reported and its data left alone.
    QFile creating(folder.path() + "/database/torvane.creating");
    ASSERT_TRUE(creating.open(QIODevice::WriteOnly));
    creating.close();
    std::tie(code, output) = runTvman({"install"}, folder.path(), port);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(output.contains("interrompida")) << output.toStdString();
    EXPECT_EQ(service.state(), ServiceControl::NotInstalled);
    EXPECT_TRUE(QFile::exists(creating.fileName()));
    // The data are still there: started by hand, the server has them.
    ASSERT_TRUE(service.server().start(nullptr));
    ASSERT_EQ(login("interrupted", port, password, "torvane").toStdString(), "");
    EXPECT_EQ(countRows("interrupted", "SELECT COUNT(*) FROM anotacoes WHERE Mensagem = 'kept'"), 1);
    EXPECT_EQ(countRows("interrupted", "SELECT COUNT(*) FROM usuarios"), 2);
    closeConnection("interrupted");
}

// A CONFIG.ini that already names a password keeps it; one that cannot be written stops the
// installation before any account is changed and takes the new service back.
TEST(Tvman, InstallKeepsAConfiguredPasswordAndUndoesItselfWhenItCannotWriteOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ServiceControl::Location location = temporaryLocation(folder);
    const int port = location.port;
    StopOnExit guard{ServiceControl(location)};
    const QString configPath = folder.path() + "/CONFIG.ini";

    // A folder in the file's place cannot be written, even by root.
    ASSERT_TRUE(QDir().mkpath(configPath));
    auto [code, output] = runTvman({"install"}, folder.path(), port);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(output.contains("CONFIG.ini") && output.contains("desfeita")) << output.toStdString();
    EXPECT_EQ(guard.service.state(), ServiceControl::NotInstalled);

    ASSERT_TRUE(QDir().rmdir(configPath));
    {
        QFile config(configPath);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[DB]\r\nHOST=localhost\r\nPORT=6306\r\nPASS=Kept4Password\r\n");
    }
    std::tie(code, output) = runTvman({"install"}, folder.path(), port);
    ASSERT_EQ(code, 0) << output.toStdString();
    // Every line stays as it was but the port, which becomes the installed server's.
    QFile config(configPath);
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_EQ(config.readAll().toStdString(),
              QStringLiteral("[DB]\r\nHOST=localhost\r\nPORT=%1\r\nPASS=Kept4Password\r\n").arg(port).toStdString());
    EXPECT_EQ(login("kept", port, "Kept4Password", "torvane").toStdString(), "");
    closeConnection("kept");
}

namespace {

// VersaoBanco read the way a desk of the folder connects: with the settings of its CONFIG.ini.
// An empty string when the desk cannot connect.
QString versionForTheDesk(const QString &folder)
{
    const auto desk = DatabaseConnection::create(ConfigIni(folder).read(), false, QStringLiteral("desk"));
    try {
        desk->open();
    } catch (const std::exception &) {
        return QString();
    }
    QSqlQuery query(desk->database());
    return query.exec(QStringLiteral("SELECT VersaoBanco FROM configuracoes")) && query.next()
               ? query.value(0).toString()
               : QString();
}

} // namespace

// Whatever port a server is installed on, CONFIG.ini names it, so that the desk reaches the
// server it was given; start, stop and status find the installed server on it even when the
// environment names another port.
TEST(Tvman, DesksAreGivenThePortTheServerIsInstalledOn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int first = MariaDbServer::freePort();
    int second = MariaDbServer::freePort();
    while (second == first)
        second = MariaDbServer::freePort();
    StopOnExit guard{ServiceControl(temporaryLocation(folder))};

    auto [code, output] = runTvman({"install"}, folder.path(), first);
    ASSERT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(ConfigIni(folder.path()).read().port.toStdString(), std::to_string(first));
    EXPECT_EQ(versionForTheDesk(folder.path()).toStdString(), "143");

    // Asked with another port in the environment, the commands act on the installed server.
    TvmanRun run = runTvmanFully({"status"}, folder.path(), second);
    EXPECT_EQ(run.code, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("porta %1").arg(first))) << run.out.toStdString();
    run = runTvmanFully({"start"}, folder.path(), second);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();

    // Installed again on another port over the kept data: the desk follows it there.
    std::tie(code, output) = runTvman({"uninstall"}, folder.path(), second);
    ASSERT_EQ(code, 0) << output.toStdString();
    const QString password = ConfigIni(folder.path()).configuredPassword();
    std::tie(code, output) = runTvman({"install"}, folder.path(), second);
    ASSERT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains("foi mantido")) << output.toStdString();
    EXPECT_EQ(ConfigIni(folder.path()).read().port.toStdString(), std::to_string(second));
    EXPECT_EQ(ConfigIni(folder.path()).configuredPassword(), password);
    EXPECT_EQ(versionForTheDesk(folder.path()).toStdString(), "143");

    run = runTvmanFully({"stop"}, folder.path(), first);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    run = runTvmanFully({"status"}, folder.path(), first);
    EXPECT_EQ(run.code, 3) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("porta %1").arg(second))) << run.out.toStdString();

    // Reinstalled from a window that names a third port: CONFIG.ini follows again.
    ServiceControl::Location third = temporaryLocation(folder);
    while (third.port == first || third.port == second)
        third.port = MariaDbServer::freePort();
    {
        TFrmManager window(third, TFrmManager::Modo::Normal);
        QStringList messages;
        window.setMessageSink([&](int tipo, const QString &texto) { messages << QString::number(tipo) + " " + texto; });
        window.btnReinstalarClick();
        EXPECT_EQ(messages.join(QChar(10)).toStdString(),
                  "2 Serviço re-instalado com sucesso (Service successfully reinstalled).");
    }
    EXPECT_EQ(ConfigIni(folder.path()).read().port.toStdString(), std::to_string(third.port));
    run = runTvmanFully({"start"}, folder.path(), first);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(versionForTheDesk(folder.path()).toStdString(), "143");
}
