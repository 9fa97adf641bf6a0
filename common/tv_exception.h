#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error that no caller handled, on its way to the program's exception handler. It carries
// the class name written to the error log and the message the handler classifies.
class TVException : public std::exception
{
public:
    explicit TVException(const QString &message, const QString &className = QStringLiteral("TVException"));

    QString message() const { return m_message; }
    QString className() const { return m_className; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QString m_className;
    QByteArray m_what;
};

// A statement or connection the database refused. The message reads "SQL Error: " and the
// server's or client's text; `nativeCode` is the client's error number (2013, 1317, ...).
class DatabaseException : public TVException
{
public:
    DatabaseException(const QString &serverText, int nativeCode, const QString &statement = QString());

    int nativeCode() const { return m_nativeCode; }
    QString statement() const { return m_statement; }

    // True when the connection was lost while a write was on its way to being kept (a COMMIT,
    // or a write outside a transaction): the server may or may not have kept it.
    bool writeInDoubt() const { return m_writeInDoubt; }
    void setWriteInDoubt(bool inDoubt) { m_writeInDoubt = inDoubt; }

private:
    int m_nativeCode;
    QString m_statement;
    bool m_writeInDoubt = false;
};
