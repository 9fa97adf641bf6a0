#pragma once

#include "common/audit/evento_auditoria.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The audit trail: lines only ever added, each sealed with the SHA-256 of the line before's
// seal and its own fields, so that a line changed, removed or slipped in afterwards breaks
// the chain from there on. The chain's head row (auditoria_cadeia) is locked by every writer
// in its own transaction, so two desks writing at once wait for each other instead of both
// sealing onto the same line; its id and seal also tell where the chain must end.
class TrilhaAuditoria
{
public:
    // What the first line's seal chains from.
    static const QString Semente;

    // Adds the event inside the caller's open transaction, so the action and its line are kept
    // or lost together. Throws DatabaseException when the line cannot be written: the caller's
    // transaction then rolls back with it.
    static LinhaAuditoria registra(const QSqlDatabase &db, const EventoAuditoria &evento);
    // The lines of one action, in order, under one lock of the head and in one insert.
    static QList<LinhaAuditoria> registra(const QSqlDatabase &db, const QList<EventoAuditoria> &eventos);
    // The same in a transaction of its own, for an action that is not a write of this database
    // (a reprint, a backup file).
    static LinhaAuditoria registraSozinho(const QSqlDatabase &db, const EventoAuditoria &evento);

    // A line's seal from the previous seal and the line's fields.
    static QString selo(const QString &anterior, const LinhaAuditoria &linha);
    // The fields as the columns keep them (texts cut to their columns, the amount to cents),
    // so that a line read back seals to what it was sealed with.
    static EventoAuditoria comoGuardado(const EventoAuditoria &evento);
};
