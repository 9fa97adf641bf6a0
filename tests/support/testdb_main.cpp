// Starts and stops the private database server that a ctest run shares between its tests.
//   tv_testdb start FOLDER   initializes a server in FOLDER on a free port and starts it
//   tv_testdb stop FOLDER    stops it and removes FOLDER
#include "common/platform/mariadb_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != "start" && args[1] != "stop")) {
        std::fprintf(stderr, "usage: tv_testdb start|stop FOLDER\n");
        return 2;
    }
    const QString folder = QDir(args[2]).absolutePath();
    QString error;
    if (args[1] == "stop") {
        QFile portFile(folder + "/port");
        int port = 0;
        if (portFile.open(QIODevice::ReadOnly))
            port = QString::fromLatin1(portFile.readAll()).trimmed().toInt();
        const bool stopped = MariaDbServer(folder, port).stop(&error);
        QDir(folder).removeRecursively();
        if (!stopped)
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return stopped ? 0 : 1;
    }

    // A server left over from an interrupted run is stopped before a new one is made.
    {
        QFile portFile(folder + "/port");
        if (portFile.open(QIODevice::ReadOnly))
            MariaDbServer(folder, QString::fromLatin1(portFile.readAll()).trimmed().toInt()).stop(nullptr);
    }
    QDir(folder).removeRecursively();
    const int port = MariaDbServer::freePort();
    MariaDbServer server(folder, port);
    const QStringList testLines{"bind-address=127.0.0.1", "innodb_buffer_pool_size=64M",
                                "innodb_flush_log_at_trx_commit=2", "skip-log-bin", "max_connections=500"};
    if (!server.writeOptionFile(&error, testLines) || !server.initialize(&error) || !server.start(&error, 120000)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QFile portFile(folder + "/port");
    if (!portFile.open(QIODevice::WriteOnly) || portFile.write(QByteArray::number(port)) <= 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(portFile.fileName()));
        server.stop(nullptr);
        return 1;
    }
    std::printf("test database server on port %d\n", port);
    return 0;
}
