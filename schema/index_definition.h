#pragma once

#include <QString>
#include <QStringList>

// A secondary index of a table: its name and its columns in key order.
struct IndexDefinition
{
    QString name;
    QStringList columns;

    // "(`a`, `b`)", the column list of a KEY clause and of CREATE INDEX.
    QString columnList() const { return "(`" + columns.join("`, `") + "`)"; }
    // "name (a, b)", for reports.
    QString describe() const { return name + " (" + columns.join(", ") + ')'; }

    bool operator==(const IndexDefinition &other) const = default;
};
