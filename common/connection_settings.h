#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where a program finds its database, as read from CONFIG.ini for the whole run.
struct ConnectionSettings
{
    // One database computer, or several separated by commas (the nodes of a cluster), tried in
    // order. An entry may carry its own port: "127.0.0.1:3307", "[::1]:3307".
    QString host;
    QString databaseName;
    QString port; // kept as written; converted when the connection is opened
    QString user;
    QString password;
    QString onlineHost; // the remote server's address: kept and edited, used by nothing

    // The entries of the host list in order, blanks around each removed and empty ones skipped;
    // an empty host still gives one empty entry (the client library's default).
    QStringList hostList() const;
    // These settings narrowed to one entry of the host list: `host` becomes the entry's address
    // and `port` the entry's own port, or PORT when it has none.
    ConnectionSettings paraHost(const QString &entrada) const;
    // Every entry of the host list narrowed, in order.
    QList<ConnectionSettings> porHost() const;

    // The address the client library is given (of the first entry of a list). The programs reach
    // even a server on their own computer over TCP, as they always have: the library would read
    // "localhost" as its default Unix socket, which is not where the embedded server of the
    // program folder listens.
    QString tcpHost() const;
    // True when an entry of the host list is this computer's own loopback address (the computer
    // that hosts the database: only there are its files and the dumps' disk at hand).
    bool servidorNesteComputador() const;
    // The port as a number; false in *ok when the text is not a TCP port.
    int portNumber(bool *ok) const { return portFromText(port, ok); }
    // A TCP port written as a whole number from 1 to 65535 (blanks around it allowed); 0, with
    // false in *ok, for any other text.
    static int portFromText(const QString &text, bool *ok);
};
