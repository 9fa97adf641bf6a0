/*
 * Routes each unhandled failure by ErrorClassification's reaction: bad input gets a warning
 * dialog, an unreachable server gets a dialog and the program's end, a lost connection is logged
 * and reopened, and other errors are logged and shown. reopen is shared with reopenForRepeat:
 * behind a ServerWaitWindow it retries DatabaseConnection::reconnect with pauses until it succeeds
 * or the operator quits, and in that case it ends the program. m_reconnecting and m_gaveUp make
 * handle ignore failures that arrive meanwhile or afterwards. showMessage and endProgram are
 * function members, so the dialog and the exit can be replaced.
 */
#include "desk/app/desk_exception_handler.h"

#include "common/database_connection.h"
#include "common/error_classification.h"
#include "common/error_log.h"
#include "common/system_functions.h"
#include "common/tv_exception.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/server_wait_window.h"

#include <QApplication>
#include <QScopeGuard>
#include <QCoreApplication>
#include <QWidget>

DeskExceptionHandler::DeskExceptionHandler(DatabaseConnection *connection, const QString &programFolder)
    : m_connection(connection), m_programFolder(programFolder)
{
    showMessage = [](int kind, const QString &title, const QString &text) { T_Mensagem::exibir(kind, title, text); };
    endProgram = [] { QCoreApplication::exit(1); };
}

void DeskExceptionHandler::handle(const Failure &failure)
{
    // While the connection is being reopened, the desk's timers keep running and fail on the
    // closed connection: the same outage, already in hand.
    if (m_reconnecting || m_gaveUp)
        return;
    const ErrorClassification classification = ErrorClassification::classify(failure.message, failure.nativeCode);
    // A reaction not listed falls out of the switch with nothing done.
    switch (classification.reaction()) {
    case ErrorClassification::InvalidDate:
    case ErrorClassification::InvalidTime:
    case ErrorClassification::RequiredField:
        showMessage(2, classification.title(), classification.text());
        return;
    case ErrorClassification::CannotConnect:
        showMessage(0, classification.title(), classification.text());
        // The default endProgram only asks the event loop to exit with 1, so handle still returns
        // normally.
        endProgram();
        return;
    case ErrorClassification::LostConnection:
        writeLog(failure);
        reconnect(failure);
        return;
    case ErrorClassification::SystemError:
        writeLog(failure);
        showMessage(0, classification.title(), classification.text());
        return;
    }
}

bool DeskExceptionHandler::writeLog(const Failure &failure)
{
    ErrorLog::Context context = ErrorLog::contextNow(
        m_programFolder, m_connection ? m_connection->hostEmUso() : QString(), failure.className, failure.message);
    if (QWidget *form = QApplication::activeWindow())
        context.formName = form->objectName();
    if (QWidget *control = QApplication::focusWidget())
        context.controlName = control->objectName();
    // Converting the std::function to bool tests whether one was set, not whether it returns a
    // name.
    context.userLoggedIn = static_cast<bool>(currentUserName);
    if (context.userLoggedIn)
        context.userName = currentUserName();

    const QString path = ErrorLog::filePath(m_programFolder, QStringLiteral("GUICHE32"), context.now);
    QString error;
    if (!ErrorLog::write(path, ErrorLog::deskLines(context), &error)) {
        showMessage(2, QCoreApplication::translate("ExceptionHandler", "REGISTRO DE ERRO"),
                    QCoreApplication::translate("ExceptionHandler", "O registro do erro não pôde ser gravado. %1")
                        .arg(error));
        return false;
    }
    // Updated only after a successful write; a failed write leaves the previous path.
    m_lastLogPath = path;
    return true;
}

void DeskExceptionHandler::reconnect(const Failure &failure)
{
    // No message when the operator gave up, since reopen has already ended the program.
    if (!reopen(reconnectWaitSteps))
        return;
    const QString title = QCoreApplication::translate("ExceptionHandler", "CONEXÃO RESTABELECIDA");
    if (failure.writeInDoubt)
        showMessage(2, title,
                    QCoreApplication::translate(
                        "ExceptionHandler",
                        "A conexão com o servidor caiu enquanto a última operação era gravada: ela pode ter sido "
                        "gravada ou não. Confira antes de repeti-la."));
    else
        showMessage(2, title,
                    QCoreApplication::translate("ExceptionHandler",
                                                "A conexão com o servidor caiu e a última operação não foi gravada. "
                                                "Repita a operação."));
}

bool DeskExceptionHandler::reopenForRepeat(const QSqlDatabase &db)
{
    // Refused during a reopen already under way, without a connection, or for a connection other
    // than the desk's, compared by connection name.
    if (m_reconnecting || !m_connection || db.connectionName() != m_connection->connectionName())
        return false;
    // Reads std::current_exception(), so this is to be called while the exception that cut the
    // transaction off is being handled.
    writeLog(describe(std::current_exception()));
    // Nothing to read on the window: the operator sees the step finish as soon as it is back.
    return reopen(0);
}

bool DeskExceptionHandler::reopen(int waitSteps)
{
    m_reconnecting = true;
    // Clears m_reconnecting on every return, including the give-up paths.
    const auto done = qScopeGuard([this] { m_reconnecting = false; });
    ServerWaitWindow window;
    bool gaveUp = false;
    // The window and gaveUp both live in this function, so the lambda's reference never outlives
    // gaveUp.
    QObject::connect(&window, &ServerWaitWindow::quitRequested, [&gaveUp] { gaveUp = true; });
    window.show();
    window.raise();
    window.activateWindow();
    // Lets the window paint before the first reconnect attempt.
    QCoreApplication::processEvents();

    // A server that is restarting refuses connections for a while; the desk keeps trying
    // rather than ending while the customer waits at the counter.
    for (int attempt = 1;; ++attempt) {
        try {
            if (!m_connection)
                throw TVException(QStringLiteral("No connection"));
            m_connection->reconnect();
            break;
        } catch (...) {
            // The attempt count starts at 1; with no connection object each attempt fails the same
            // way until the operator quits.
            window.showAttempt(attempt, describe(std::current_exception()).message);
        }
        // pause runs Pausa(1000) retryPauseSteps times (10 by default), stopping early once gaveUp
        // is set.
        if (!pause(retryPauseSteps, gaveUp)) {
            window.close();
            m_gaveUp = true;
            endProgram();
            return false;
        }
    }
    // After success the window stays waitSteps more: reconnectWaitSteps (101 by default) from
    // handle, none from reopenForRepeat; quitting then still ends the program.
    if (!pause(waitSteps, gaveUp)) {
        window.close();
        m_gaveUp = true;
        endProgram();
        return false;
    }
    window.close();
    // Optional; called only when set.
    if (reconnected)
        reconnected();
    return true;
}

bool DeskExceptionHandler::pause(int steps, const bool &gaveUp)
{
    // gaveUp is read by reference on each step, so a quit recorded by the window's signal between
    // steps ends the loop; with zero steps it only reports gaveUp.
    for (int step = 0; step < steps && !gaveUp; ++step)
        Pausa(1000);
    return !gaveUp;
}
