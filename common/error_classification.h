#pragma once

#include <QString>

// What the desk's exception handler does with an exception it receives, decided from the
// message (the texts the database layer and the field checks use) and, for database errors,
// from the client's error number, since MariaDB's client words its errors differently.
class ErrorClassification
{
public:
    enum Reaction {
        InvalidDate,       // dialog "FALTA DADOS" / "DATA inválida."
        InvalidTime,       // dialog "FALTA DADOS" / "Digite a DATA/HORA corretamente."
        RequiredField,     // dialog "FALTA DADOS" / "O campo X é obrigatório."
        CannotConnect,     // dialog "ERRO DE CONEXÃO", then the program ends
        LostConnection,    // error log, waiting window, reconnect
        SystemError,       // error log, dialog "ERRO NO SISTEMA - SYSTEM ERROR"
    };

    static ErrorClassification classify(const QString &message, int nativeCode = 0);

    Reaction reaction() const { return m_reaction; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    bool writesLog() const { return m_reaction == LostConnection || m_reaction == SystemError; }

    // Client error numbers of a server that cannot be reached at all.
    static bool isCannotConnectCode(int nativeCode);
    // Client and server error numbers of a connection lost or cut during a statement.
    static bool isLostConnectionCode(int nativeCode);
    // A host that did not serve a new connection: it cannot be reached, or it dropped the
    // connection during the greeting (a node going down or not yet up). Another host of a list
    // may serve it.
    static bool isUnreachableHostCode(int nativeCode)
    {
        return isCannotConnectCode(nativeCode) || isLostConnectionCode(nativeCode);
    }

private:
    ErrorClassification(Reaction reaction, const QString &title, const QString &text);

    Reaction m_reaction;
    QString m_title;
    QString m_text;
};
