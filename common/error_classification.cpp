#include "common/error_classification.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ExceptionHandler", text); }

bool contains(const QString &upperMessage, const char *text)
{
    return upperMessage.contains(QString::fromUtf8(text).toUpper());
}

// The field named by a "must have a value" message: the text between its first two quotes.
QString quotedFieldName(const QString &message)
{
    const qsizetype first = message.indexOf('\'');
    if (first < 0)
        return QString();
    const qsizetype second = message.indexOf('\'', first + 1);
    if (second < 0)
        return QString();
    return message.mid(first + 1, second - first - 1).toUpper();
}

} // namespace

ErrorClassification::ErrorClassification(Reaction reaction, const QString &title, const QString &text)
    : m_reaction(reaction), m_title(title), m_text(text)
{
}

bool ErrorClassification::isCannotConnectCode(int nativeCode)
{
    // CR_CONNECTION_ERROR, CR_CONN_HOST_ERROR, CR_UNKNOWN_HOST
    return nativeCode == 2002 || nativeCode == 2003 || nativeCode == 2005;
}

bool ErrorClassification::isLostConnectionCode(int nativeCode)
{
    // CR_SERVER_GONE_ERROR, CR_SERVER_LOST, ER_QUERY_INTERRUPTED, ER_CONNECTION_KILLED,
    // CR_SERVER_LOST_EXTENDED, and ER_UNKNOWN_COM_ERROR, with which a cluster node cut off from
    // the others ("WSREP has not yet prepared node for application use") refuses every statement
    // it did not run: the connection is as good as lost, and another node of the list serves.
    return nativeCode == 2006 || nativeCode == 2013 || nativeCode == 1317 || nativeCode == 1927
        || nativeCode == 2055 || nativeCode == 1047;
}

ErrorClassification ErrorClassification::classify(const QString &message, int nativeCode)
{
    const QString upper = message.toUpper();
    if (contains(upper, "is not a valid date"))
        return {InvalidDate, tr("FALTA DADOS"), tr("DATA inválida.")};
    if (contains(upper, "is not a valid time"))
        return {InvalidTime, tr("FALTA DADOS"), tr("Digite a DATA/HORA corretamente.")};
    if (contains(upper, "must have a value"))
        return {RequiredField, tr("FALTA DADOS"),
                tr("O campo") + ' ' + quotedFieldName(message) + ' ' + tr("é obrigatório") + '.'};
    if (contains(upper, "Can't connect to MySQL server") || contains(upper, "Can't connect to server")
        || isCannotConnectCode(nativeCode))
        return {CannotConnect, tr("ERRO DE CONEXÃO"), tr("Não foi possível conectar no banco de dados.")};
    if (contains(upper, "SQL Error: Query execution was interrupted")
        || contains(upper, "SQL Error: Lost connection to MySQL server during query") || isLostConnectionCode(nativeCode))
        return {LostConnection, QString(), QString()};
    return {SystemError, tr("ERRO NO SISTEMA - SYSTEM ERROR"), message};
}
