#pragma once

#include "common/exception_handler.h"

#include <QApplication>

// The application object of the suite's programs: every exception that escapes an event
// handler is given to the program's exception handler instead of ending the program, and
// every text field takes only what the database can keep (TGuardaCaracteres).
class TVApplication : public QApplication
{
    Q_OBJECT
public:
    TVApplication(int &argc, char **argv);

    // The handler stays owned by the caller; without one, exceptions end the program.
    void setExceptionHandler(ExceptionHandler *handler) { m_handler = handler; }
    ExceptionHandler *exceptionHandler() const { return m_handler; }

    bool notify(QObject *receiver, QEvent *event) override;

    // Gives the exception in flight to the running application's handler; for catch blocks
    // outside the event loop (start-up code, for one).
    static void handleCurrentException();

private:
    ExceptionHandler *m_handler = nullptr;
};
