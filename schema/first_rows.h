#pragma once

#include "schema/sql_statement.h"

#include <QList>
#include <QString>

// The rows a new database receives: one `configuracoes` row at the installed schema version,
// four vehicle types and two users. Texts shown to users are translated (context "FirstRows")
// when the statements are built.
class FirstRows
{
public:
    // Initial passwords of the two users of a new database; the administrator changes them in
    // the users' register. Stored only as the server's PASSWORD() hash.
    static constexpr char AdministratorPassword[] = "KVORT";
    static constexpr char AttendantPassword[] = "BLUMS";

    // The last cash closing a new database records, before any cash was ever closed.
    static constexpr char NoCashClosingYet[] = "2014-01-01 00:00:00";

    // The INSERT statements of one table, in order; empty for tables without first rows.
    static QList<SqlStatement> forTable(const QString &table);

    // The default ticket header: web address, a rule of 40 "-", a contact line.
    static QString ticketHeader();
};
