#pragma once

#include "common/platform/mariadb_server.h"

#include <QString>

// The embedded database server of a program folder, handled as a named service the way the
// database manager (TVMAN) expects one: it can be installed, removed, started, stopped and
// asked for its state, and it answers with the same texts and state numbers.
//
// Everything lives in <program folder>/database: the data directory (data/), the option file
// (my.ini), the pid file, the socket, the server's message log (mariadbd.err) and the service
// definition (<name>.service). "Installed" means that the definition exists and the data
// directory is initialized; "running" means that the server process is alive and answers.
class ServiceControl
{
public:
    // State numbers as the database manager reads them.
    enum State {
        Unreachable = -2,  // the program folder cannot be reached
        NotInstalled = -1, // no service definition
        QueryFailed = 0,   // a definition, but no usable data directory
        Stopped = 1,
        StartPending = 2,  // the server process is alive but does not answer yet
        Running = 4,
    };

    static constexpr char DefaultServiceName[] = "TVSQL";
    static constexpr char InstalledText[] = "Service successfully installed.";
    static constexpr char RemovedText[] = "Service successfully removed.";
    static constexpr char MissingText[] = "The service doesn't exist!";
    static constexpr char ExistsText[] = "The service already exists!";
    static constexpr char RunningText[] =
        "Failed to remove the service because the service is running\nStop the service and try again";

    struct Location
    {
        QString programFolder;
        int port = 0;
        QString serviceName = QString::fromLatin1(DefaultServiceName);
        // The server programs; empty: found in PATH and the sbin folders.
        QString serverProgram;
        QString installProgram;
        // The system unit that runs this folder's server (the installed package's); empty: the
        // server is run directly by whoever manages it.
        QString systemUnit;

        // The folder of the running executable (the package's program folder when the suite is
        // installed as a package, with its unit) and port 6306, unless the environment names
        // others: TORVANE_PROGRAM_FOLDER and TORVANE_DB_PORT (used by the tests to run against
        // a temporary folder and a free port).
        static Location fromEnvironment();
    };

    explicit ServiceControl(const Location &location);

    const Location &location() const { return m_location; }
    // The port of the server: once installed, the one its option file gives it, whatever port
    // the location names now; before, the location's.
    int port() const;
    // The server of the folder on that port, with its programs as the location names them.
    MariaDbServer server() const;
    QString databaseFolder() const;
    QString definitionFile() const;

    int state() const;

    // Like "mysqld --install NAME": writes the option file (the server on the location's port),
    // initializes the data directory when it holds none (an existing one and its data are
    // kept; one left half-made by an interrupted creation is moved aside to
    // data.incomplete-<time>) and writes the service definition. Returns InstalledText, ExistsText or a sentence saying what failed.
    QString install();
    // Like "mysqld --remove NAME": deletes the service definition (never the data). Returns
    // RemovedText, MissingText, RunningText or a sentence saying what failed.
    QString remove();
    // Starts the installed server and waits until it answers; true when it runs.
    bool start(QString *error = nullptr);
    // Stops the server and waits until it is gone; true when it is stopped.
    bool stop(QString *error = nullptr);

    // Start and stop as the installation runs its server: through the system unit when the
    // location has one (systemctl, which asks for an administrator's authentication when the
    // user lacks the right), else directly as start() and stop() do.
    bool startAsInstalled(QString *error = nullptr);
    bool stopAsInstalled(QString *error = nullptr);
    bool runsThroughSystemUnit() const { return !m_location.systemUnit.isEmpty(); }

private:
    Location m_location;
};
