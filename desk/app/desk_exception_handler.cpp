#include "desk/app/desk_exception_handler.h"

#include "common/database_connection.h"
#include "common/error_classification.h"
#include "common/error_log.h"
#include "common/system_functions.h"
#include "common/tv_exception.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/server_wait_window.h"

#include <QApplication>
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
    const ErrorClassification classification = ErrorClassification::classify(failure.message, failure.nativeCode);
    switch (classification.reaction()) {
    case ErrorClassification::InvalidDate:
    case ErrorClassification::InvalidTime:
    case ErrorClassification::RequiredField:
        showMessage(2, classification.title(), classification.text());
        return;
    case ErrorClassification::CannotConnect:
        showMessage(0, classification.title(), classification.text());
        endProgram();
        return;
    case ErrorClassification::LostConnection:
        writeLog(failure);
        reconnect();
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
        m_programFolder, m_connection ? m_connection->settings().host : QString(), failure.className, failure.message);
    if (QWidget *form = QApplication::activeWindow())
        context.formName = form->objectName();
    if (QWidget *control = QApplication::focusWidget())
        context.controlName = control->objectName();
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
    m_lastLogPath = path;
    return true;
}

void DeskExceptionHandler::reconnect()
{
    ServerWaitWindow window;
    window.show();
    window.raise();
    QCoreApplication::processEvents();
    try {
        if (!m_connection)
            throw TVException(QStringLiteral("No connection"));
        m_connection->reconnect();
    } catch (...) {
        window.close();
        showMessage(0, QCoreApplication::translate("ExceptionHandler", "ERRO DE CONEXÃO"),
                    QCoreApplication::translate("ExceptionHandler", "O cliente perdeu a conexão com o servidor."));
        endProgram();
        return;
    }
    for (int step = 0; step < reconnectWaitSteps; ++step)
        Pausa(1000);
    window.close();
}
