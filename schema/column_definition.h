#pragma once

#include <QString>

// One column as the server stores it. The fields use the spelling of MariaDB's
// information_schema.COLUMNS, so that a definition can be compared with a live table
// (SchemaInspector) and turned into a column declaration (declaration()).
struct ColumnDefinition
{
    enum class Default {
        None,             // NOT NULL without a default: the inserting statement must give a value
        Null,             // DEFAULT NULL (every nullable column without another default)
        Value,            // DEFAULT <defaultValue>
        CurrentTimestamp, // DEFAULT CURRENT_TIMESTAMP
    };

    QString name;
    // COLUMN_TYPE, lower case with single-quoted enum members: "int(11)", "double(19,2)",
    // "enum('Y','N')", "varchar(8)", "timestamp".
    QString type;
    bool nullable = true;
    Default defaultKind = Default::Null;
    // For Default::Value, the literal as information_schema shows it: strings quoted with
    // single quotes ("'Y'", "''", "'00:00'"), numbers bare ("0", "0.00", "1").
    QString defaultValue;
    bool autoIncrement = false;
    bool onUpdateCurrentTimestamp = false;

    // "`Name` type [NOT] NULL [DEFAULT ...] [ON UPDATE CURRENT_TIMESTAMP] [AUTO_INCREMENT]"
    QString declaration() const;
    // A one-line description for difference reports: "int(11) NOT NULL DEFAULT 0".
    QString describe() const;

    bool operator==(const ColumnDefinition &other) const = default;
};
