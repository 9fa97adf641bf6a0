#pragma once

#include "common/exception_handler.h"

#include <QString>
#include <QStringList>

#include <functional>

// The background program never shows an error: each exception goes to an error log file and,
// while the log window is open, to the window between two marker lines.
class ServiceExceptionHandler : public ExceptionHandler
{
public:
    // `serverHost` is the [DB] host of CONFIG.ini, written to the log.
    ServiceExceptionHandler(const QString &programFolder, const QString &serverHost);

    void handle(const Failure &failure) override;

    // Appends lines to the log window; unset while the window is closed.
    std::function<void(const QStringList &lines)> appendToLogWindow;

    QString lastLogPath() const { return m_lastLogPath; }

private:
    QString m_programFolder;
    QString m_serverHost;
    QString m_lastLogPath;
};
