/*
 * Defines the application object, which installs the character guard as a filter on every event it
 * delivers. It also wraps each delivery in a catch-all: a caught exception is described and passed
 * to the installed handler, or printed to stderr before the program aborts.
 */
#include "common/widgets/tv_application.h"

#include "common/widgets/guarda_caracteres.h"

#include <cstdio>
#include <cstdlib>

TVApplication::TVApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    installEventFilter(new TGuardaCaracteres(this));
}

bool TVApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleCurrentException();
        // False reports the event as unhandled once the handler has taken the exception.
        return false;
    }
}

void TVApplication::handleCurrentException()
{
    const ExceptionHandler::Failure failure = ExceptionHandler::describe(std::current_exception());
    // The method is static, so it finds the handler through the running application, which is null
    // when that is not a TVApplication.
    auto *application = qobject_cast<TVApplication *>(QCoreApplication::instance());
    if (application && application->m_handler) {
        application->m_handler->handle(failure);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(failure.className), qPrintable(failure.message));
    std::abort();
}
