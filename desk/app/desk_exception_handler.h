#pragma once

#include "common/exception_handler.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

class DatabaseConnection;

// The desk's answer to an exception nobody handled: a friendly dialog for missing or bad
// input, the end of the program when the server cannot be reached, and an error log for the
// rest. A connection lost during a statement is reopened behind a waiting window, for as long
// as the server takes to come back (on the next database computer of the list, when there are
// several) or until the operator gives up. A transaction cut off before its commit is then run
// again by itself (installed as Sql's reconnection); otherwise the operator is told that what
// was being done was not recorded (or may have been, when the loss came while it was being
// kept).
class DeskExceptionHandler : public ExceptionHandler
{
public:
    DeskExceptionHandler(DatabaseConnection *connection, const QString &programFolder);

    void handle(const Failure &failure) override;

    // Sql's reconnection for a transaction whose connection (the desk's) was lost before its
    // commit: the error log, the waiting window until the connection is open again, and true so
    // that the transaction runs again. False for another connection, or when the operator gave
    // up (the program then ends).
    bool reopenForRepeat(const QSqlDatabase &db);

    // The logged-in user's full name; unset while nobody has logged in.
    std::function<QString()> currentUserName;
    // Shows a message dialog (kind, title, text); the message dialog of the desk by default.
    std::function<void(int kind, const QString &title, const QString &text)> showMessage;
    // Ends the program; leaves the event loops with exit code 1 by default.
    std::function<void()> endProgram;
    // How long the waiting window stays after a reconnect, in steps of 100 ms.
    int reconnectWaitSteps = 101;
    // The pause between two tries while the server does not answer, in steps of 100 ms.
    int retryPauseSteps = 10;

    // Called once the lost connection is open again (other connections of the desk drop theirs).
    std::function<void()> reconnected;

    // The file the last logged exception went to.
    QString lastLogPath() const { return m_lastLogPath; }
    // Writes the desk's error log of a failure (also of a note that needs no dialog).
    bool writeLog(const Failure &failure);

private:
    void reconnect(const Failure &failure);
    // Reopens the connection behind the waiting window, then keeps the window `waitSteps` more;
    // false, with the program ended, when the operator gave up.
    bool reopen(int waitSteps);
    // Pauses `steps` times 100 ms while events run; false when the operator gave up meanwhile.
    bool pause(int steps, const bool &gaveUp);

    DatabaseConnection *m_connection;
    QString m_programFolder;
    QString m_lastLogPath;
    bool m_reconnecting = false;
    bool m_gaveUp = false; // the operator left the waiting window: the program is ending
};
