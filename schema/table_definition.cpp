/*
 * Turns a table definition into MySQL CREATE statements and looks columns up by name. Identifiers
 * go inside backticks and are joined as they stand.
 */
#include "schema/table_definition.h"

const ColumnDefinition *TableDefinition::column(const QString &columnName) const
{
    // The pointer refers into `columns`, so it holds only while that list is left unchanged.
    const int index = columnIndex(columnName);
    return index < 0 ? nullptr : &columns[index];
}

int TableDefinition::columnIndex(const QString &columnName) const
{
    // Exact, case-sensitive comparison; the first match wins.
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].name == columnName)
            return i;
    }
    return -1;
}

QStringList TableDefinition::columnNames() const
{
    QStringList names;
    for (const ColumnDefinition &c : columns)
        names << c.name;
    return names;
}

QString TableDefinition::createStatement() const
{
    QStringList parts;
    for (const ColumnDefinition &c : columns)
        parts << "  " + c.declaration();
    if (!primaryKey.isEmpty())
        parts << "  PRIMARY KEY (`" + primaryKey.join("`, `") + "`)";
    for (const IndexDefinition &index : indexes)
        parts << "  KEY `" + index.name + "` " + index.columnList();
    QString sql = "CREATE TABLE IF NOT EXISTS `" + name + "` (\n" + parts.join(",\n") + "\n) ENGINE=" + engine;
    // The charset is the collation up to its first underscore: latin1_swedish_ci gives DEFAULT
    // CHARSET=latin1 COLLATE=latin1_swedish_ci.
    if (!collation.isEmpty())
        sql += " DEFAULT CHARSET=" + collation.section('_', 0, 0) + " COLLATE=" + collation;
    return sql;
}

QStringList TableDefinition::indexStatements() const
{
    QStringList statements;
    for (const IndexDefinition &index : indexes)
        statements << "CREATE INDEX IF NOT EXISTS `" + index.name + "` ON `" + name + "` " + index.columnList();
    return statements;
}
