#pragma once

#include "schema/column_definition.h"
#include "schema/index_definition.h"

#include <QList>
#include <QString>
#include <QStringList>

// One table: its columns in stored order, its primary key, engine and collation.
struct TableDefinition
{
    QString name;
    QList<ColumnDefinition> columns;
    QStringList primaryKey; // in key order; empty for tables without a key
    QList<IndexDefinition> indexes; // the secondary indexes, in order of their names
    QString engine = QStringLiteral("InnoDB");
    // Table collation; empty means the server's default (the declaration gives no charset).
    QString collation = QStringLiteral("latin1_swedish_ci");

    // The column of that name, or nullptr.
    const ColumnDefinition *column(const QString &columnName) const;
    int columnIndex(const QString &columnName) const;
    QStringList columnNames() const;

    // CREATE TABLE IF NOT EXISTS `name` (...) ENGINE=... [DEFAULT CHARSET=latin1], with the
    // secondary indexes as KEY clauses.
    QString createStatement() const;
    // CREATE INDEX IF NOT EXISTS for each secondary index: brings an existing table's indexes
    // in line without touching its rows or columns.
    QStringList indexStatements() const;

    bool operator==(const TableDefinition &other) const = default;
};
