/*
 * Keeps one running copy of a program per user. The server name joins the given name and the user
 * id. claim() connects to that name first, and it listens there only when nothing answers. A later
 * copy, whose claim() returned false, calls askFirstToRaise(). That sends the raise line and waits
 * for the ok line. On the listening side, answerConnection() reads one line per connection, emits
 * raiseRequested on a match, replies and disconnects.
 */
#include "common/platform/single_instance.h"

#include <QLocalSocket>

#include <unistd.h>

namespace {
const QByteArray RaiseRequest = "raise\n";
const QByteArray Acknowledged = "ok\n";
} // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent), m_serverName(QStringLiteral("%1-%2").arg(name).arg(::getuid()))
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answerConnection);
}

SingleInstance::~SingleInstance() { m_server.close(); }

bool SingleInstance::claim()
{
    {
        // The inner scope destroys the probe before removeServer and listen run.
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        if (probe.waitForConnected(1000))
            return false;
    }
    // Nobody answers: a socket file left by a copy that crashed is stale.
    QLocalServer::removeServer(m_serverName);
    // UserAccessOption restricts the socket to the same user, so other users' copies cannot
    // connect to it.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(m_serverName);
}

bool SingleInstance::askFirstToRaise(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(RaiseRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    // The reply may arrive in pieces, so reading goes on until a line feed. Each wait gets the
    // full timeout, so the total can exceed timeoutMs.
    while (!answer.endsWith('\n')) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
        answer += socket.readAll();
    }
    return answer == Acknowledged;
}

void SingleInstance::answerConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A partial line returns here, and a later readyRead calls this again.
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == RaiseRequest) {
                emit raiseRequested();
                socket->write(Acknowledged);
                socket->flush();
            }
            // Any complete line ends the connection; disconnected then deletes the socket.
            socket->disconnectFromServer();
        });
    }
}
