#pragma once

#include "schema/table_definition.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Reads the tables of a live database into TableDefinitions and compares them with the schema
// definition, column order included.
class SchemaInspector
{
public:
    // The tables of the connection's current database (information_schema), sorted by name,
    // each with its columns in stored order, primary key, engine and collation. Throws
    // std::runtime_error with the server's text when information_schema cannot be read.
    static QList<TableDefinition> read(const QSqlDatabase &database);

    // Every difference between the expected and the actual tables as readable lines
    // ("caixa: column 11 is `IdMovimento`, expected `Convenio`"); empty when they agree.
    // The collation of a table is compared only when the expected table names one.
    static QStringList differences(const QList<TableDefinition> &expected, const QList<TableDefinition> &actual);
};
