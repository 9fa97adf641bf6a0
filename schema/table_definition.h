#pragma once

#include "schema/column_definition.h"

#include <QList>
#include <QString>
#include <QStringList>

// One table: its columns in stored order, its primary key, engine and collation.
struct TableDefinition
{
    QString name;
    QList<ColumnDefinition> columns;
    QStringList primaryKey; // in key order; empty for tables without a key
    QStringList otherIndexes; // names of the indexes besides the primary key (none are defined)
    QString engine = QStringLiteral("InnoDB");
    // Table collation; empty means the server's default (the declaration gives no charset).
    QString collation = QStringLiteral("latin1_swedish_ci");

    // The column of that name, or nullptr.
    const ColumnDefinition *column(const QString &columnName) const;
    int columnIndex(const QString &columnName) const;
    QStringList columnNames() const;

    // CREATE TABLE IF NOT EXISTS `name` (...) ENGINE=... [DEFAULT CHARSET=latin1]
    QString createStatement() const;

    bool operator==(const TableDefinition &other) const = default;
};
