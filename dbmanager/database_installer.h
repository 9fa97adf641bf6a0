#pragma once

#include "common/platform/service_control.h"

#include <QSqlDatabase>
#include <QString>

// Creates the database of a freshly installed server: the database `torvane`, one account
// 'root'@'%' with the suite's password in place of the server's default accounts, every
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

    // The password the root account gets: PASS of the program folder's CONFIG.ini, so that the
    // desks and the server agree, or the suite's default password when the file gives none.
    static QString senhaRoot(const QString &programFolder);

    // Accounts that are kept besides 'root'@'%': the server's own locked system account
    // (it owns the system views and cannot log in).
    static bool contaDoSistema(const QString &user, const QString &host);

private:
    bool criaContas(const QSqlDatabase &db, QString *error);
    QString markerFile() const;

    ServiceControl::Location m_location;
    QString m_senha;
};
