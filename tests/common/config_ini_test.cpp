/*
 * Tests ConfigIni against files in a temporary folder. The checks cover the three-line file it
 * creates, how it reads sections and keys case-insensitively with defaults for what is missing,
 * and how writing one key keeps every other line. They also cover the messages naming CONFIG.ini
 * when the file cannot be written, and how the file stays owner-only once a password is in it.
 * readAll and writeAll read and replace the raw bytes, so the tests compare exact contents, CRLF
 * endings included.
 */
#include "common/config_ini.h"
#include "common/connection_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, so the comparison fails instead of the
    // test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT inside a void helper only returns from the helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(ConfigIni, MissingFileIsCreatedWithExactlyThreeLinesAndTheRestTakesDefaults)
{
    QTemporaryDir folder;
    ConfigIni config(folder.path());
    QString error;
    ASSERT_TRUE(config.createIfMissing(&error)) << error.toStdString();
    // Only HOST and PORT are written. The database name, user and password that read returns come
    // from the defaults, not from the file.
    EXPECT_EQ(readAll(config.path()), QByteArray("[DB]\r\nHOST=localhost\r\nPORT=6306\r\n"));

    const ConnectionSettings settings = config.read();
    EXPECT_EQ(settings.host, "localhost");
    EXPECT_EQ(settings.databaseName, "torvane");
    EXPECT_EQ(settings.port, "6306");
    EXPECT_EQ(settings.user, "root");
    EXPECT_EQ(settings.password, ConnectionDefaults::Password);
    EXPECT_EQ(settings.onlineHost, "");
    EXPECT_EQ(config.rememberedUser(), "");

    // An existing file is left alone.
    writeAll(config.path(), "[DB]\nHOST=server7\n");
    ASSERT_TRUE(config.createIfMissing(&error));
    EXPECT_EQ(config.read().host, "server7");
}

TEST(ConfigIni, ValuesAreTrimmedKeysIgnoreCaseJunkAndBadPortsFallBack)
{
    QTemporaryDir folder;
    ConfigIni config(folder.path());
    // Lines before any section, lines without "=" and lines with an empty key are skipped. Section
    // and key names match in any case, and of the two NAME lines only the first counts.
    writeAll(config.path(),
             "garbage before any section\r\n"
             "[db]\r\n"
             "  host =   10.0.0.5  \r\n"
             "this line has no equals sign\r\n"
             "=no key\r\n"
             "Port=abc\r\n"
             "NAME=lot2\r\n"
             "NAME=ignored second\r\n"
             "[ONLINE]\r\n"
             "HOST= remote.example \r\n"
             "[REMEMBER]\r\n"
             "USERNAME=MARIA\r\n");
    const ConnectionSettings settings = config.read();
    EXPECT_EQ(settings.host, "10.0.0.5");
    EXPECT_EQ(settings.databaseName, "lot2");
    EXPECT_EQ(settings.user, "root");
    EXPECT_EQ(settings.onlineHost, "remote.example");
    EXPECT_EQ(config.rememberedUser(), "MARIA");

    bool ok = true;
    // PORT is kept exactly as written, and portNumber judges it. Each listed value (empty, zero,
    // above 65535, negative, or with an inner space) fails with ok set to false.
    EXPECT_EQ(settings.port, "abc");
    EXPECT_EQ(settings.portNumber(&ok), 0);
    EXPECT_FALSE(ok);
    for (const char *bad : {"", "0", "70000", "-1", "63 06"}) {
        ConnectionSettings other;
        other.port = bad;
        other.portNumber(&ok);
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(ConfigIni, WritingKeysKeepsTheOtherLines)
{
    QTemporaryDir folder;
    ConfigIni config(folder.path());
    writeAll(config.path(), "[DB]\r\nHOST=old\r\nPORT=6306\r\nPASS=secret\r\n; a comment\r\n");
    QString error;
    // The host is trimmed before it is written. Missing sections are appended in the order
    // written, the second remembered user replaces the first, and the comment line survives.
    ASSERT_TRUE(config.writeServers(" newhost ", "remote", &error)) << error.toStdString();
    ASSERT_TRUE(config.writeRememberedUser("ATENDENTE", &error));
    ASSERT_TRUE(config.writeRememberedUser("ADMINISTRADOR", &error));
    EXPECT_EQ(readAll(config.path()), QByteArray("[DB]\r\nHOST=newhost\r\nPORT=6306\r\nPASS=secret\r\n; a comment\r\n"
                                                 "[ONLINE]\r\nHOST=remote\r\n"
                                                 "[REMEMBER]\r\nUSERNAME=ADMINISTRADOR\r\n"));
    EXPECT_EQ(config.read().password, "secret");
}

TEST(ConfigIni, UnwritableFolderGivesAMessage)
{
    QTemporaryDir folder;
    const QString readOnly = folder.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // The folder is made read-only for its owner so the subfolder the config asks for cannot be
    // created.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permissions are not enforced for root, so the check inside the read-only folder itself runs
    // only where they are.
    const bool canStillWrite = QFileInfo(readOnly).isWritable(); // root ignores permissions
    ConfigIni config(readOnly + "/missing-subfolder");
    QString error;
    EXPECT_FALSE(config.createIfMissing(&error));
    EXPECT_TRUE(error.contains("CONFIG.ini")) << error.toStdString();
    if (!canStillWrite) {
        ConfigIni inReadOnly(readOnly);
        EXPECT_FALSE(inReadOnly.createIfMissing(&error));
    }
    // Write permission is restored so QTemporaryDir can delete the folder.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ConfigIni, PasswordIsWrittenForItsOwnerOnlyAndStaysSo)
{
    QTemporaryDir folder;
    ConfigIni config(folder.path());
    EXPECT_EQ(config.configuredPassword(), "");
    // Returns the file's permission bits, or 0 when stat fails, so a missing file also fails the
    // 0600 checks.
    const auto mode = [&] {
        struct stat info{};
        return stat(QFile::encodeName(config.path()).constData(), &info) == 0 ? info.st_mode & 07777 : 0u;
    };

    QString error;
    ASSERT_TRUE(config.writePassword("Abc123", &error)) << error.toStdString();
    // With no file yet, writing the password creates the default lines and appends PASS to [DB].
    EXPECT_EQ(readAll(config.path()), QByteArray("[DB]\r\nHOST=localhost\r\nPORT=6306\r\nPASS=Abc123\r\n"));
    EXPECT_EQ(mode(), 0600u);
    EXPECT_EQ(config.configuredPassword(), "Abc123");

    // The desk's own later writes keep the file as private as it is.
    ASSERT_TRUE(ConfigIni(folder.path()).writeRememberedUser("ATENDENTE", &error));
    // A separate ConfigIni writing another key keeps mode 0600 rather than widening it.
    EXPECT_EQ(mode(), 0600u);

    // An empty PASS names no password.
    writeAll(config.path(), "[DB]\r\nPASS=\r\n");
    EXPECT_EQ(config.configuredPassword(), "");

    // A folder where the file should be: a message naming the file, nothing written.
    QTemporaryDir other;
    // A directory named CONFIG.ini cannot be opened as a file, so the write must fail and name the
    // file.
    ASSERT_TRUE(QDir().mkpath(other.filePath("CONFIG.ini")));
    EXPECT_FALSE(ConfigIni(other.path()).writePassword("Abc123", &error));
    EXPECT_TRUE(error.contains("CONFIG.ini")) << error.toStdString();
}

TEST(ConfigIni, PortIsWrittenInItsSectionAndKeepsTheFileAsPrivateAsItWas)
{
    QTemporaryDir folder;
    ConfigIni config(folder.path());
    QString error;
    ASSERT_TRUE(config.writePort(7001, &error)) << error.toStdString();
    EXPECT_EQ(readAll(config.path()), QByteArray("[DB]\r\nHOST=localhost\r\nPORT=7001\r\n"));

    ASSERT_TRUE(config.writePassword("Abc123", &error)) << error.toStdString();
    // A second instance writing the port after the password keeps both the PASS line and mode
    // 0600.
    ASSERT_TRUE(ConfigIni(folder.path()).writePort(7002, &error)) << error.toStdString();
    EXPECT_EQ(readAll(config.path()), QByteArray("[DB]\r\nHOST=localhost\r\nPORT=7002\r\nPASS=Abc123\r\n"));
    struct stat info{};
    ASSERT_EQ(stat(QFile::encodeName(config.path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // A file without the key gets it at the end of its section.
    writeAll(config.path(), "[DB]\r\nHOST=server7\r\n[ONLINE]\r\nHOST=remote\r\n");
    // The missing PORT goes at the end of [DB], before [ONLINE], not at the end of the file.
    ASSERT_TRUE(config.writePort(3306, &error)) << error.toStdString();
    EXPECT_EQ(readAll(config.path()), QByteArray("[DB]\r\nHOST=server7\r\nPORT=3306\r\n[ONLINE]\r\nHOST=remote\r\n"));

    // A folder where the file should be: a message naming the file.
    QTemporaryDir other;
    ASSERT_TRUE(QDir().mkpath(other.filePath("CONFIG.ini")));
    EXPECT_FALSE(ConfigIni(other.path()).writePort(3306, &error));
    EXPECT_TRUE(error.contains("CONFIG.ini")) << error.toStdString();
}

// The web service's section: its three keys, and "not set up" while the address or the key
// is missing.
TEST(ConfigIni, WebServiceSettingsComeFromTheWebSection)
{
    QTemporaryDir folder;
    ConfigIni config(folder.path());
    EXPECT_FALSE(config.readWebService().complete());

    // The section is written in lowercase, and the url value is trimmed while the space inside the
    // key's value is kept.
    writeAll(config.path(), "[DB]\r\nHOST=localhost\r\n[web]\r\nurl = https://servico.example/ \r\nCHAVE=k 1\r\n"
                            "CAFILE=/etc/torvane/ca.pem\r\n");
    const WebServiceSettings web = config.readWebService();
    EXPECT_EQ(web.url, "https://servico.example/");
    EXPECT_EQ(web.key, "k 1");
    EXPECT_EQ(web.caFile, "/etc/torvane/ca.pem");
    EXPECT_TRUE(web.complete());
    // complete needs both the url and the key; the CA file may stay empty.
    EXPECT_FALSE((WebServiceSettings{"https://servico.example/", "", ""}.complete()));
}

// [RELATORIOS] names the reports' server: its host (a list, as in [DB]) and port, [DB]'s port
// when it has none; the database, user and password are always [DB]'s. No host, no server of
// their own. A bad port is kept as written, for the connection to say.
TEST(ConfigIni, TheReportsSectionNamesAServerOfTheirOwn)
{
    struct Caso
    {
        const char *secao;
        const char *host; // nullptr: no server of their own
        const char *port;
    };
    // A missing section, a port without a host, or a blank host all give no server. A comma list
    // is kept whole, a missing port falls back to [DB]'s 6306, and a bad port stays as written.
    const Caso casos[] = {
        {"", nullptr, nullptr},
        {"[RELATORIOS]\r\nPORT=3307\r\n", nullptr, nullptr},
        {"[RELATORIOS]\r\nHOST=  \r\n", nullptr, nullptr},
        {"[RELATORIOS]\r\nHOST= 10.0.0.9 \r\nPORT=3307\r\n", "10.0.0.9", "3307"},
        {"[relatorios]\r\nhost=10.0.0.8,10.0.0.9:3308\r\n", "10.0.0.8,10.0.0.9:3308", "6306"},
        {"[RELATORIOS]\r\nHOST=10.0.0.9\r\nPORT=abc\r\n", "10.0.0.9", "abc"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.secao);
        QTemporaryDir folder;
        ConfigIni config(folder.path());
        writeAll(config.path(), QByteArray("[DB]\r\nHOST=10.0.0.5\r\nPORT=6306\r\nNAME=lot2\r\nUSER=desk\r\nPASS=pw\r\n")
                                    + caso.secao);
        const std::optional<ConnectionSettings> relatorios = config.readRelatorios();
        ASSERT_EQ(relatorios.has_value(), caso.host != nullptr);
        if (!relatorios)
            continue;
        EXPECT_EQ(relatorios->host, caso.host);
        EXPECT_EQ(relatorios->port, caso.port);
        EXPECT_EQ(relatorios->databaseName, "lot2");
        EXPECT_EQ(relatorios->user, "desk");
        EXPECT_EQ(relatorios->password, "pw");
        // Reading [RELATORIOS] leaves the main connection's [DB] host unchanged.
        EXPECT_EQ(config.read().host, "10.0.0.5");
    }
}
