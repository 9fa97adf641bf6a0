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

    // The address the client library is given. The programs reach even a server on their own
    // computer over TCP, as they always have: the library would read "localhost" as its
    // default Unix socket, which is not where the embedded server of the program folder listens.
    QString tcpHost() const;
    // True when the server is reached on this computer's own loopback address (the computer
    // that hosts the database: only there are its files and the dumps' disk at hand).
    bool servidorNesteComputador() const;
    // The port as a number; false in *ok when the text is not a TCP port.
    int portNumber(bool *ok) const { return portFromText(port, ok); }
    // A TCP port written as a whole number from 1 to 65535 (blanks around it allowed); 0, with
    // false in *ok, for any other text.
    static int portFromText(const QString &text, bool *ok);
};
