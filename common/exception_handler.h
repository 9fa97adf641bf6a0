#pragma once

#include <QString>

#include <exception>

// What a program does with an exception that reached its event loop unhandled.
class ExceptionHandler
{
public:
    struct Failure
    {
        QString className;
        QString message;
        int nativeCode = 0; // the database client's error number, 0 for other errors
        bool writeInDoubt = false; // the connection was lost while a write was being kept
    };

    virtual ~ExceptionHandler() = default;
    virtual void handle(const Failure &failure) = 0;

    // The class name, message and error number of an exception in flight.
    static Failure describe(std::exception_ptr exception);
};
