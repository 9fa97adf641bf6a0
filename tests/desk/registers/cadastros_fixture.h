// Shared by the register tests: a database with every table as the desk's upgrade leaves it,
// and a short helper to read it.
#pragma once

#include "common/database_connection.h"
#include "schema/database_schema.h"
#include "tests/support/test_server.h"

#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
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

// A register window of type T on its own connection to the fixture's database; `extra` are the
// window's further arguments (the user).
template <typename T>
struct JanelaCadastro
{
    template <typename... Extra>
    explicit JanelaCadastro(CadastrosFixture &f, Extra... extra)
        : conexao(QStringLiteral("janela_") + f.db.name()), janela(&conexao, extra...)
    {
        conexao.setSettings(f.db.connectionSettings());
        conexao.open();
    }

    void abre()
    {
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    // Replaces the text of a field by typing, as an operator does.
    void digita(const QString &coluna, const QString &texto)
    {
        auto *campo = static_cast<QLineEdit *>(janela.campo(coluna));
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Backspace);
        QTest::keyClick(campo, Qt::Key_Home);
        QTest::keyClicks(campo, texto);
    }

    DatabaseConnection conexao;
    T janela;
};
