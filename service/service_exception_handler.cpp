/*
 * Writes each failure to a dated error log file and hands a copy of its lines to appendToLogWindow
 * when that is set.
 */
#include "service/service_exception_handler.h"

#include "common/error_log.h"

#include <QDateTime>

#include <cstdio>

ServiceExceptionHandler::ServiceExceptionHandler(const QString &programFolder, const QString &serverHost)
    : m_programFolder(programFolder), m_serverHost(serverHost)
{
}

void ServiceExceptionHandler::handle(const Failure &failure)
{
    const ErrorLog::Context context =
        ErrorLog::contextNow(m_programFolder, m_serverHost, failure.className, failure.message);
    const QStringList lines = ErrorLog::serviceLines(context);
    const QString path = ErrorLog::filePath(m_programFolder, QStringLiteral("TVS32"), context.now);
    QString error;
    if (ErrorLog::write(path, lines, &error)) {
        // Recorded only on success, so lastLogPath names the last file actually written.
        m_lastLogPath = path;
    } else {
        // Nothing is shown by this program; the reason still reaches the window or the terminal.
        if (appendToLogWindow)
            appendToLogWindow({error});
        std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    // The copy goes out even when writing failed, right after the reason.
    if (appendToLogWindow)
        appendToLogWindow(ErrorLog::logWindowCopy(context.now, lines));
}
