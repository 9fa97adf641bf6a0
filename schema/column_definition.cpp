/*
 * Renders a ColumnDefinition as SQL text. describe() joins the type, the nullability, the default
 * clause and the ON UPDATE and AUTO_INCREMENT flags, and declaration() puts the backquoted column
 * name in front.
 */
#include "schema/column_definition.h"

namespace {

// For Default::None this returns no clause, leaving a column with no default. Value appends
// defaultValue as stored, already quoted, so "'Y'" gives " DEFAULT 'Y'".
QString defaultClause(const ColumnDefinition &column)
{
    switch (column.defaultKind) {
    case ColumnDefinition::Default::None:
        return {};
    case ColumnDefinition::Default::Null:
        return QStringLiteral(" DEFAULT NULL");
    case ColumnDefinition::Default::Value:
        return " DEFAULT " + column.defaultValue;
    case ColumnDefinition::Default::CurrentTimestamp:
        return QStringLiteral(" DEFAULT CURRENT_TIMESTAMP");
    }
    // Reached only for a value outside the four listed enumerators.
    return {};
}

} // namespace

QString ColumnDefinition::declaration() const
{
    return "`" + name + "` " + describe();
}

QString ColumnDefinition::describe() const
{
    // Example: type "int(11)", nullable false, Default::Value "0" gives "int(11) NOT NULL DEFAULT
    // 0". The key columns have Default::None and the autoIncrement flag set, so they give "int(11)
    // NOT NULL AUTO_INCREMENT".
    QString text = type + (nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL")) + defaultClause(*this);
    if (onUpdateCurrentTimestamp)
        text += QStringLiteral(" ON UPDATE CURRENT_TIMESTAMP");
    if (autoIncrement)
        text += QStringLiteral(" AUTO_INCREMENT");
    return text;
}
