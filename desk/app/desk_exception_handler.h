#pragma once

#include "common/exception_handler.h"

#include <QString>

#include <functional>

class DatabaseConnection;

// The desk's answer to an exception nobody handled: a friendly dialog for missing or bad
// input, the end of the program when the server cannot be reached, and an error log for the
// rest; a connection lost during a statement is reopened while a waiting window shows.
class DeskExceptionHandler : public ExceptionHandler
{
public:
    DeskExceptionHandler(DatabaseConnection *connection, const QString &programFolder);

    void handle(const Failure &failure) override;

    // The logged-in user's full name; unset while nobody has logged in.
    std::function<QString()> currentUserName;
    // Shows a message dialog (kind, title, text); the message dialog of the desk by default.
    std::function<void(int kind, const QString &title, const QString &text)> showMessage;
    // Ends the program; leaves the event loops with exit code 1 by default.
    std::function<void()> endProgram;
    // How long the waiting window stays after a reconnect, in steps of 100 ms.
    int reconnectWaitSteps = 101;

    // The file the last logged exception went to.
    QString lastLogPath() const { return m_lastLogPath; }

private:
    bool writeLog(const Failure &failure);
    void reconnect();

    DatabaseConnection *m_connection;
    QString m_programFolder;
    QString m_lastLogPath;
};
