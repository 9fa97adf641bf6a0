#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// The cancellation of a stay entered in error: the chosen stay is closed, with a statement
// naming who cancelled it, and a cash entry of value 0 with the method "Cancelamento" records
// it, and a line of the audit trail names the stay and what it had been paid. When the stay held a spot of a subscriber's plan, the subscriber's vehicle waiting for one
// takes it over from then on, as at an exit. All is written in one transaction, and only when the
// stay was still open: a stay that another desk closed meanwhile is left alone. Values are bound;
// database errors are thrown as DatabaseException.
class CancelamentoMovimento
{
    Q_DECLARE_TR_FUNCTIONS(CancelamentoMovimento)

public:
    explicit CancelamentoMovimento(const QSqlDatabase &db) : m_db(db) {}

    // Closes stay `idMovimento` for the user; false, with nothing written, when the stay is
    // not open (any more).
    bool cancelar(int idMovimento, int idUsuario, const QString &usuario) const;

    // The statement the cancelled stay keeps.
    static QString extrato(int idUsuario, const QString &usuario);

private:
    QSqlDatabase m_db;
};
