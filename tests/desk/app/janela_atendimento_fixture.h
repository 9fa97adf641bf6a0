// Shared by the attendance window's tests: the window on a new installation's database,
// brought to the current version, with a background program in its folder that starts and
// ends at once. Its dialogs are answered by the test: questions get `resposta`, messages
// are noted in `mostradas`; print jobs go to a folder.
#pragma once

#include "common/database_connection.h"
#include "desk/app/frm_atendimento.h"
#include "desk/upgrade/adapta_db.h"
#include "schema/database_schema.h"
#include "schema/sql_statement.h"
#include "tests/support/impressao_teste.h"
#include "tests/support/test_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A new installation's database brought to the current version, and a program folder whose
// background program starts and ends at once: what the attendance window needs to start.
inline void instalaBancoEPrograma(TestDatabase &database, const QString &pasta)
{
    QString erro;
    ASSERT_TRUE(SqlStatement::executeAll(DatabaseSchema::installationStatements(), database.connection(), &erro))
        << erro.toStdString();
    TAdaptaDB upgrade(database.connection(), pasta);
    upgrade.Execute();
    ASSERT_EQ(upgrade.errorCode(), 0) << upgrade.errorDetail().toStdString();
    QFile fundo(QDir(pasta).filePath(QStringLiteral("tvs32")));
    ASSERT_TRUE(fundo.open(QIODevice::WriteOnly));
    fundo.write("#!/bin/sh\nexit 0\n");
    fundo.close();
    fundo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

struct Mostrada
{
    int tipo;
    QString titulo;
    QString texto;
};

class JanelaAtendimentoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        instalaBancoEPrograma(database, pasta.path());
        if (HasFatalFailure())
            return;
        preparaBanco();

        janela = std::make_unique<TFrmAtendimento>(pasta.path(), &conexao);
        TFrmAtendimento::Ambiente &a = janela->ambiente();
        a.mensagem = [this](int tipo, const QString &titulo, const QString &texto) { mostradas.push_back({tipo, titulo, texto}); };
        a.pergunta = [this](const QString &titulo, const QString &texto) {
            mostradas.push_back({-1, titulo, texto});
            return resposta;
        };
        a.encerra = [] {};
        a.verificarSenha = [](const QString &) { return 10; };
        a.verificarPermissao = [](const QString &, int *) { return 6; };
        a.login = [this](int *idUsuario) {
            conexao.setSettings(database.connectionSettings());
            conexao.open();
            QSqlQuery query(conexao.database());
            query.prepare("SELECT id FROM usuarios WHERE Usuario=?");
            query.addBindValue(usuario);
            query.exec();
            if (!query.next())
                return false;
            *idUsuario = query.value(0).toInt();
            return true;
        };
        ASSERT_TRUE(janela->FormCreate());
        janela->show();
        ASSERT_TRUE(janela->FormShow());
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
    }

    // Rows the test needs before the window starts.
    virtual void preparaBanco() {}

    // Runs a statement with bound values; the insert id when it inserted.
    int executa(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery query(database.connection());
        EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
        for (const QVariant &v : valores)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << " in " << sql.toStdString();
        return query.lastInsertId().toInt();
    }

    // The first column of the first row, or an invalid value when there is none.
    QVariant valor(const QString &sql)
    {
        QSqlQuery query(conexao.database());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    TestDatabase database;
    QTemporaryDir pasta;
    PastaImpressao impressos;
    DatabaseConnection conexao{QStringLiteral("janela_atendimento")};
    std::unique_ptr<TFrmAtendimento> janela;
    std::vector<Mostrada> mostradas;
    int resposta = 6;
    QString usuario = QStringLiteral("ATENDENTE");
};
