#pragma once

#include <QString>
#include <QStringList>

// A MariaDB server (Debian's mariadbd) that belongs to one folder: the data directory, the
// option file, the pid file, the socket and the server's message log all live inside it. The
// embedded server of the program folder (folder = <program folder>/database) and the private
// servers of the test runs are both run through this class.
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
    QString logFile() const;
    // The server's own folder for temporary tables.
    QString temporaryDirectory() const;

    // The server programs this object runs; found in PATH and the sbin folders by default,
    // empty when the package is not installed. Tests point them elsewhere.
    QString serverProgram() const { return m_serverProgram; }
    QString installProgram() const { return m_installProgram; }
    void setServerProgram(const QString &path) { m_serverProgram = path; }
    // The account the server runs as when root starts it (root itself by default). A server
    // that hands its files to another program of its own account (a cluster node's state
    // transfer) must run as an ordinary one that owns the folder.
    void setRunAsUser(const QString &user) { m_runAsUser = user; }
    void setInstallProgram(const QString &path) { m_installProgram = path; }
    static QString findServerProgram();
    static QString findInstallProgram();
    // A MariaDB program by name (mariadb, mariadb-dump...) in PATH or the sbin folders; empty
    // when it is not installed.
    static QString findProgram(const QString &name);

    // Writes the option file (readable by its owner only) with the [mysqld] section;
    // `extraServerLines` go to that section after ours. A [client] section already in the
    // file is dropped.
    bool writeOptionFile(QString *error, const QStringList &extraServerLines = {}) const;
    // Replaces the [client] section of the option file with the keys user, host, password and
    // port (and the folder's socket, so that "localhost" reaches this server). Empty values
    // write the keys empty and leave no secret in the file. The file stays readable by its
    // owner only.
    bool writeClientSection(QString *error, const QString &user, const QString &host, const QString &password,
                            const QString &port) const;

    // True when the data directory holds a system database whose creation finished.
    bool isInitialized() const;
    // Creates the system tables; root gets an empty password reachable over TCP. A marker file
    // stands in the folder while this runs, so that a creation cut short is recognised.
    bool initialize(QString *error) const;
    // True when this user may not look into the data directory (it belongs to another
    // account), so that isInitialized() cannot tell.
    bool dataDirectoryClosed() const;
    // True when a creation of the system tables was cut short (its marker is still there).
    bool initializationInterrupted() const;
    // Starts the server detached and waits until it answers on its port.
    bool start(QString *error, int timeoutMs = 30000) const;
    // Ends the server process named by the pid file and waits for it to go.
    bool stop(QString *error, int timeoutMs = 30000) const;

    // Pid of the running server, or 0 when its pid file names no live process.
    qint64 runningPid() const;
    // True when something on the port answers with a MariaDB/MySQL greeting.
    bool answers(int timeoutMs = 1000) const;

    // True when a TCP listener can not be opened on the port (someone else holds it).
    static bool portInUse(int port);
    // A TCP port nobody listens on now (never 6306, the product's port).
    static int freePort();

private:
    QString m_folder;
    int m_port;
    QString m_serverProgram;
    QString m_installProgram;
    QString m_runAsUser;
};
