/*
 * Reads a live database's structure from information_schema into TableDefinitions and reports how
 * it differs from a definition. read runs three queries in turn (base tables, then columns, then
 * index statistics), all limited to DATABASE(). The first query builds a name-to-position hash,
 * and the later two use it to attach their rows to the right table. Rows for names missing from
 * the hash, such as the columns of views, are skipped. differences matches tables by name and
 * leaves each table's detail to compareTables, which appends readable lines to one shared list.
 * Any failed query throws std::runtime_error.
 */
#include "schema/schema_inspector.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace {

// Forward-only because each result is read once, front to back; a failed query becomes an
// exception carrying the server's error text.
QSqlQuery run(const QSqlDatabase &database, const QString &sql)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw std::runtime_error(("Cannot read information_schema: " + query.lastError().text()).toStdString());
    return query;
}

// Expects the column order of read's COLUMNS query: 1 name, 2 COLUMN_TYPE, 3 IS_NULLABLE, 4
// COLUMN_DEFAULT, 5 EXTRA. A SQL NULL default means no default at all, while the text "NULL" means
// an explicit NULL default.
ColumnDefinition columnFromServer(const QSqlQuery &query)
{
    ColumnDefinition column;
    column.name = query.value(1).toString();
    column.type = query.value(2).toString();
    column.nullable = query.value(3).toString() == "YES";
    const QVariant defaultValue = query.value(4);
    const QString extra = query.value(5).toString().toLower();
    if (defaultValue.isNull()) {
        column.defaultKind = ColumnDefinition::Default::None;
    } else {
        const QString text = defaultValue.toString();
        if (text == "NULL") {
            column.defaultKind = ColumnDefinition::Default::Null;
        } else if (text.toLower().startsWith("current_timestamp")) {
            column.defaultKind = ColumnDefinition::Default::CurrentTimestamp;
        } else {
            column.defaultKind = ColumnDefinition::Default::Value;
            column.defaultValue = text;
        }
    }
    // EXTRA is lowercased first, so "on update CURRENT_TIMESTAMP" and "on update
    // current_timestamp()" both set the flag.
    column.autoIncrement = extra.contains("auto_increment");
    column.onUpdateCurrentTimestamp = extra.contains("on update current_timestamp");
    return column;
}

void compareTables(const TableDefinition &expected, const TableDefinition &actual, QStringList &out)
{
    const QString t = expected.name + ": ";
    const QStringList expectedNames = expected.columnNames();
    const QStringList actualNames = actual.columnNames();
    for (const QString &name : expectedNames) {
        if (!actualNames.contains(name))
            out << t + "column `" + name + "` is missing";
    }
    for (const QString &name : actualNames) {
        if (!expectedNames.contains(name))
            out << t + "unexpected column `" + name + "`";
    }
    // Order is checked only when both tables have exactly the same names; otherwise a missing
    // column would shift every later position. Only the first misplaced position is reported.
    // Example: expected a, b, c and live a, c, b give "column 2 is `c`, expected `b` (order: a, c,
    // b)".
    if (QSet<QString>(expectedNames.begin(), expectedNames.end()) == QSet<QString>(actualNames.begin(), actualNames.end())) {
        for (int i = 0; i < expectedNames.size(); ++i) {
            if (expectedNames[i] != actualNames[i]) {
                out << t + QStringLiteral("column %1 is `%2`, expected `%3` (order: %4)")
                               .arg(i + 1)
                               .arg(actualNames[i], expectedNames[i], actualNames.join(", "));
                break;
            }
        }
    }
    for (const ColumnDefinition &e : expected.columns) {
        // A null pointer here means the column is missing, which was already reported above, so it
        // is skipped.
        const ColumnDefinition *a = actual.column(e.name);
        if (a && !(*a == e))
            out << t + "column `" + e.name + "` is " + a->describe() + ", expected " + e.describe();
    }
    // Key columns are compared as ordered lists, so the same columns in another order are a
    // difference.
    if (expected.primaryKey != actual.primaryKey)
        out << t + "primary key is (" + actual.primaryKey.join(", ") + "), expected (" + expected.primaryKey.join(", ")
                   + ")";
    // Compared as whole ordered lists and reported in one line; read sorts the live indexes by
    // name.
    if (expected.indexes != actual.indexes) {
        const auto describe = [](const QList<IndexDefinition> &indexes) {
            QStringList texts;
            for (const IndexDefinition &index : indexes)
                texts << index.describe();
            return texts.join(", ");
        };
        out << t + "indexes are [" + describe(actual.indexes) + "], expected [" + describe(expected.indexes) + "]";
    }
    // Engine names differing only in case are treated as equal.
    if (expected.engine.compare(actual.engine, Qt::CaseInsensitive) != 0)
        out << t + "engine is " + actual.engine + ", expected " + expected.engine;
    if (!expected.collation.isEmpty() && expected.collation != actual.collation)
        out << t + "collation is " + actual.collation + ", expected " + expected.collation;
}

} // namespace

QList<TableDefinition> SchemaInspector::read(const QSqlDatabase &database)
{
    QList<TableDefinition> tables;
    // Maps each base table's name to its position in tables, for the column and index rows that
    // follow.
    QHash<QString, int> indexOf;
    {
        QSqlQuery query = run(database, "SELECT TABLE_NAME, ENGINE, TABLE_COLLATION FROM information_schema.TABLES "
                                        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE' "
                                        "ORDER BY TABLE_NAME");
        while (query.next()) {
            TableDefinition table;
            table.name = query.value(0).toString();
            table.engine = query.value(1).toString();
            table.collation = query.value(2).toString();
            indexOf.insert(table.name, tables.size());
            tables << table;
        }
    }
    {
        QSqlQuery query = run(database, "SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA "
                                        "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                        "ORDER BY TABLE_NAME, ORDINAL_POSITION");
        while (query.next()) {
            const auto it = indexOf.constFind(query.value(0).toString());
            // Columns whose table is not in the hash, such as those of views, are dropped.
            if (it != indexOf.constEnd())
                tables[*it].columns << columnFromServer(query);
        }
    }
    {
        QSqlQuery query = run(database, "SELECT TABLE_NAME, INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS "
                                        "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX");
        while (query.next()) {
            const auto it = indexOf.constFind(query.value(0).toString());
            if (it == indexOf.constEnd())
                continue;
            TableDefinition &table = tables[*it];
            const QString index = query.value(1).toString();
            // PRIMARY rows arrive in SEQ_IN_INDEX order and form the key. Every other index,
            // unique or not, goes into indexes.
            if (index == "PRIMARY")
                table.primaryKey << query.value(2).toString();
            else if (table.indexes.isEmpty() || table.indexes.last().name != index)
                table.indexes.append({index, {query.value(2).toString()}});
            else
                table.indexes.last().columns << query.value(2).toString();
        }
    }
    // The server orders index names without regard to case; the definition orders them as text.
    for (TableDefinition &table : tables)
        std::sort(table.indexes.begin(), table.indexes.end(),
                  [](const IndexDefinition &a, const IndexDefinition &b) { return a.name < b.name; });
    return tables;
}

QStringList SchemaInspector::differences(const QList<TableDefinition> &expected, const QList<TableDefinition> &actual)
{
    QStringList out;
    // Holds pointers into actual, so actual must outlive this call.
    QHash<QString, const TableDefinition *> actualByName;
    for (const TableDefinition &table : actual)
        actualByName.insert(table.name, &table);
    QSet<QString> expectedNames;
    for (const TableDefinition &table : expected) {
        expectedNames.insert(table.name);
        const TableDefinition *live = actualByName.value(table.name);
        if (!live)
            out << "table `" + table.name + "` is missing";
        else
            compareTables(table, *live, out);
    }
    // Missing tables are reported in expected order, then tables the definition lacks in live
    // order.
    for (const TableDefinition &table : actual) {
        if (!expectedNames.contains(table.name))
            out << "unexpected table `" + table.name + "`";
    }
    return out;
}
