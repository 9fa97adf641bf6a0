#pragma once

#include "dbmanager/server_commands.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// TVMAN's "audit verify [--head HASH]": walks the audit trail of the database that CONFIG.ini
// of the program folder names and tells whether it is whole.
class AuditCommands
{
    Q_DECLARE_TR_FUNCTIONS(AuditCommands)

public:
    explicit AuditCommands(const QString &programFolder);

    // Success only when the chain is whole and, when a head is given, that head lies in it;
    // BadUsage for a head that is not a SHA-256 in hexadecimal.
    ServerCommands::Outcome verify(const std::optional<QString> &head);

private:
    QString m_programFolder;
};
