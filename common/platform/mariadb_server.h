#pragma once

#include <QString>
#include <QStringList>

// A MariaDB server (Debian's mariadbd) that belongs to one folder: the data directory, the
// option file, the pid file and the socket all live inside it. The embedded server of the
// program folder and the private servers of the test runs are both run through this class.
class MariaDbServer
{
public:
    MariaDbServer(const QString &folder, int port);

    QString folder() const { return m_folder; }
    int port() const { return m_port; }
    QString dataDirectory() const;
    QString optionFile() const;
    QString pidFile() const;
    QString socketFile() const;

    // Locations of the server programs; empty when the package is not installed.
    static QString serverProgram();
    static QString installProgram();

    // Writes the option file; `extraServerLines` go to the [mysqld] section after ours.
    bool writeOptionFile(QString *error, const QStringList &extraServerLines = {}) const;
    // True when the data directory holds an initialized system database.
    bool isInitialized() const;
    // Creates the system tables; root@localhost gets an empty password reachable over TCP.
    bool initialize(QString *error) const;
    // Starts the server detached and waits until it answers on its port.
    bool start(QString *error, int timeoutMs = 30000) const;
    // Ends the server process named by the pid file and waits for it to go.
    bool stop(QString *error, int timeoutMs = 30000) const;

    // Pid of the running server, or 0 when its pid file names no live process.
    qint64 runningPid() const;
    // True when something on the port answers with a MariaDB/MySQL greeting.
    bool answers(int timeoutMs = 1000) const;

    // A TCP port nobody listens on now (never 6306, the product's port).
    static int freePort();

private:
    QString m_folder;
    int m_port;
};
