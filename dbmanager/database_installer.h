#pragma once

#include "common/platform/service_control.h"

#include <QSqlDatabase>
#include <QString>

// Creates the database of a freshly installed server: the database `torvane`, one account
// 'root'@'%' with the installation's password in place of the server's default accounts, every
// table of the installed schema form with its first rows, and the [client] section of the
// option file around the installation. Runs on the server of a ServiceControl location, which
// must be running with the empty root password that a new data directory has.
class DatabaseInstaller
{
public:
    explicit DatabaseInstaller(const ServiceControl::Location &location);

    // The whole creation; on failure returns false with the server's text in *error (never the
    // password). A marker file stands in the database folder while it runs.
    bool criaBanco(QString *error);

    // True when the server still lets root in over TCP with an empty password: its default
    // accounts were never replaced, so it has no suite database yet.
    bool servidorNovo() const;

    // True when a creation was cut short (its marker is still there): the data directory holds
    // a database of unknown completeness, which is kept as it is.
    bool criacaoInterrompida() const;

    // Chooses the password the root account gets, before criaBanco: PASS of the program
    // folder's CONFIG.ini when it sets one, so that the desks and the server agree; otherwise a
    // new random password, written as PASS to CONFIG.ini (readable by its owner only) before
    // any account has it. False, with a message for the user, when CONFIG.ini cannot be
    // written: then no account may be given a password that nobody could read back.
    bool preparaSenha(QString *error);

    // 24 letters and digits from the system's cryptographic random source.
    static QString novaSenha();

    // Accounts that are kept besides 'root'@'%': the server's own locked system account
    // (it owns the system views and cannot log in).
    static bool contaDoSistema(const QString &user, const QString &host);

private:
    bool criaContas(const QSqlDatabase &db, QString *error);
    QString markerFile() const;
    // The installed server's port.
    int port() const;

    ServiceControl::Location m_location;
    QString m_senha;
};
