/*
 * The what() text is the message converted to UTF-8 once and stored next to the QString.
 */
#include "common/tv_exception.h"

TVException::TVException(const QString &message, const QString &className)
    : m_message(message), m_className(className), m_what(message.toUtf8())
{
}

// The class name is fixed here, so the log shows DatabaseException.
DatabaseException::DatabaseException(const QString &serverText, int nativeCode, const QString &statement)
    : TVException(QStringLiteral("SQL Error: ") + serverText, QStringLiteral("DatabaseException")),
      m_nativeCode(nativeCode), m_statement(statement)
{
}
