#pragma once

#include <QString>

// Where a program finds its database, as read from CONFIG.ini for the whole run.
struct ConnectionSettings
{
    QString host;
    QString databaseName;
    QString port; // kept as written; converted when the connection is opened
    QString user;
    QString password;
    QString onlineHost; // the remote server's address: kept and edited, used by nothing

    // The port as a number; false in *ok when the text is not a TCP port.
    int portNumber(bool *ok) const;
};
