#pragma once

#include "common/connection_settings.h"
#include "common/ini_file.h"
#include "common/web_service_settings.h"

#include <optional>

// CONFIG.ini beside the programs: where the database is, the remote server's address, the web
// service and the last user who logged in. Absent keys take the defaults of common/connection_defaults.h.
class ConfigIni
{
public:
    // The file in `programFolder` (by default the one TORVANE_PROGRAM_FOLDER names, else the
    // installed package's, else the folder of the running executable).
    explicit ConfigIni(const QString &programFolder);

    // A settings file of another name or place (the load tool's --config).
    static ConfigIni fromFile(const QString &filePath);

    static QString defaultProgramFolder();

    QString path() const { return m_file.path(); }
    bool exists() const { return m_file.exists(); }

    // Creates the file with its three first lines when it is missing. Returns false, with a
    // message for the user in `error`, when the folder cannot be written.
    bool createIfMissing(QString *error);

    ConnectionSettings read() const;
    // [RELATORIOS]: another node of the cluster, or a replica, for the reports and charts, so
    // that a long report never slows an entry. HOST (one host or a list, as in [DB]) and PORT
    // ([DB]'s when absent); the database, user and password are [DB]'s. Nothing when the section
    // names no host: the reports then use the desk's own connection.
    std::optional<ConnectionSettings> readRelatorios() const;
    // [WEB]: URL (the service's base address), CHAVE (the account key) and CAFILE (optional).
    WebServiceSettings readWebService() const;

    // The connection dialog's two addresses.
    bool writeServers(const QString &localHost, const QString &onlineHost, QString *error);
    // Writes PORT of [DB] (a TCP port, 1 to 65535), creating the file with its first lines when
    // missing. Returns false, with a message for the user, when it cannot.
    bool writePort(int port, QString *error);

    // PASS of [DB] when the file sets it to something, else an empty string (then the desks
    // use the built-in default).
    QString configuredPassword() const;
    // Writes PASS (creating the file with its first lines when missing) and leaves the file
    // readable by its owner only. Returns false, with a message for the user, when it cannot.
    bool writePassword(const QString &password, QString *error);

    QString rememberedUser() const;
    bool writeRememberedUser(const QString &userName, QString *error);

private:
    struct FilePath
    {
        QString path;
    };
    explicit ConfigIni(const FilePath &file) : m_file(file.path) {}
    // Writes one key of [DB]; the message names the file when it cannot.
    bool writeDbKey(const QString &key, const QString &value, QString *error);

    IniFile m_file;
};
