/*
 * Reads and writes CONFIG.ini through IniFile. read turns [DB] and [ONLINE] into
 * ConnectionSettings, filling absent keys from ConnectionDefaults, and readRelatorios builds on
 * that result. The write methods each set keys in one section, and writePort and writePassword
 * create the file first.
 */
#include "common/config_ini.h"

#include "common/connection_defaults.h"
#include "common/platform/instalacao_pacote.h"

#include <QCoreApplication>
#include <QDir>

ConfigIni::ConfigIni(const QString &programFolder) : m_file(QDir(programFolder).filePath("CONFIG.ini")) {}

// The FilePath wrapper selects the private constructor that takes a full path, instead of the
// public one that takes a folder.
ConfigIni ConfigIni::fromFile(const QString &filePath) { return ConfigIni(FilePath{filePath}); }

QString ConfigIni::defaultProgramFolder() { return InstalacaoPacote::pastaDoPrograma(); }

bool ConfigIni::createIfMissing(QString *error)
{
    if (m_file.exists())
        return true;
    QString reason;
    // Only the section header, HOST and PORT are written; NAME, USER and PASS then fall back to
    // their defaults on read.
    if (m_file.create({"[DB]", QStringLiteral("HOST=%1").arg(ConnectionDefaults::Host),
                       QStringLiteral("PORT=%1").arg(ConnectionDefaults::Port)},
                      &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("ConfigIni", "Não foi possível criar o arquivo %1: %2")
                     .arg(QDir::toNativeSeparators(m_file.path()), reason);
    return false;
}

ConnectionSettings ConfigIni::read() const
{
    ConnectionSettings settings;
    settings.host = m_file.value("DB", "HOST", ConnectionDefaults::Host);
    settings.databaseName = m_file.value("DB", "NAME", ConnectionDefaults::Name);
    // The port stays text here; it is validated only when a connection is opened.
    settings.port = m_file.value("DB", "PORT", QString::number(ConnectionDefaults::Port));
    settings.user = m_file.value("DB", "USER", ConnectionDefaults::User);
    settings.password = m_file.value("DB", "PASS", ConnectionDefaults::Password);
    // No default: empty when absent.
    settings.onlineHost = m_file.value("ONLINE", "HOST");
    return settings;
}

std::optional<ConnectionSettings> ConfigIni::readRelatorios() const
{
    ConnectionSettings settings = read();
    // Trimmed, so a HOST of blanks counts as absent.
    settings.host = m_file.value("RELATORIOS", "HOST").trimmed();
    if (settings.host.isEmpty())
        return std::nullopt;
    // When absent, PORT falls back to the [DB] port that read already resolved.
    settings.port = m_file.value("RELATORIOS", "PORT", settings.port);
    return settings;
}

WebServiceSettings ConfigIni::readWebService() const
{
    WebServiceSettings settings;
    settings.url = m_file.value("WEB", "URL");
    settings.key = m_file.value("WEB", "CHAVE");
    settings.caFile = m_file.value("WEB", "CAFILE");
    return settings;
}

bool ConfigIni::writeServers(const QString &localHost, const QString &onlineHost, QString *error)
{
    // [ONLINE] is written first; if that fails, the [DB] host is left unwritten.
    return m_file.setValue("ONLINE", "HOST", onlineHost.trimmed(), error)
        && m_file.setValue("DB", "HOST", localHost.trimmed(), error);
}

// Unlike read, no default is applied, so an absent PASS gives an empty string.
QString ConfigIni::configuredPassword() const { return m_file.value("DB", "PASS"); }

bool ConfigIni::writePort(int port, QString *error)
{
    // Checked only in debug builds; a release build writes whatever number it gets.
    Q_ASSERT(port > 0 && port <= 65535);
    return createIfMissing(error) && writeDbKey(QStringLiteral("PORT"), QString::number(port), error);
}

bool ConfigIni::writePassword(const QString &password, QString *error)
{
    if (!createIfMissing(error))
        return false;
    // Access is narrowed before PASS is written.
    m_file.restrictToOwner();
    return writeDbKey(QStringLiteral("PASS"), password, error);
}

// The error pointer is optional; the user-facing message names the file in native separators.
bool ConfigIni::writeDbKey(const QString &key, const QString &value, QString *error)
{
    QString reason;
    if (m_file.setValue("DB", key, value, &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("ConfigIni", "Não foi possível gravar o arquivo %1: %2")
                     .arg(QDir::toNativeSeparators(m_file.path()), reason);
    return false;
}

QString ConfigIni::rememberedUser() const { return m_file.value("REMEMBER", "USERNAME"); }

bool ConfigIni::writeRememberedUser(const QString &userName, QString *error)
{
    // Unlike writePort and writePassword, this does not call createIfMissing first.
    return m_file.setValue("REMEMBER", "USERNAME", userName, error);
}
