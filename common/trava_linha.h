#pragma once

#include <QSqlDatabase>
#include <QString>

// A register's guard row, held until the caller's transaction ends: writers of the same register
// wait for each other, so that a uniqueness check and the write that follows it cannot
// interleave with another desk's. The row is written, not only read: on a cluster, two nodes'
// writers then conflict at commit and the loser's transaction is run again (Sql::repete), where
// a lock on a row merely read would hold on its own node only.
namespace TravaLinha {

// Takes the guard named `nome` (its row is made on first use). Must run inside a transaction.
void toma(const QSqlDatabase &db, const QString &nome);

} // namespace TravaLinha
