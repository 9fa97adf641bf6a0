// Shared by the register tests: a database with every table as the desk's upgrade leaves it,
// and a short helper to read it.
#pragma once

#include "schema/database_schema.h"
#include "tests/support/test_server.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

class CadastrosFixture
{
public:
    CadastrosFixture()
    {
        for (const TableDefinition &tabela : DatabaseSchema::tables(DatabaseSchema::CurrentVersion))
            db.exec(tabela.createStatement());
    }

    QSqlDatabase conexao() { return db.connection(); }

    // The first column of the first row of a query, or an invalid value when there is none.
    QVariant valor(const QString &sql, const QVariantList &parametros = {})
    {
        QSqlQuery query(db.connection());
        query.prepare(sql);
        for (const QVariant &p : parametros)
            query.addBindValue(p);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << " in " << sql.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    TestDatabase db;
};
