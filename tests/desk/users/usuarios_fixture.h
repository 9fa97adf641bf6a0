// Shared by the tests of the login, the authorisation prompt and the user rules: a database
// with the current `usuarios` and `configuracoes` tables and their first rows, a program
// folder with its CONFIG.ini, and a helper that answers the message dialogs a test opens.
#pragma once

#include "common/connection_settings.h"
#include "desk/users/permissao.h"
#include "schema/database_schema.h"
#include "schema/first_rows.h"
#include "tests/support/responde_dialogos.h"
#include "tests/support/test_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

class UsuariosFixture
{
public:
    explicit UsuariosFixture(int versao = DatabaseSchema::CurrentVersion)
    {
        // With the audit trail, which a change of a user or a setting writes to.
        for (const QString &tabela : {QStringLiteral("configuracoes"), QStringLiteral("usuarios"), QStringLiteral("auditoria"),
                                     QStringLiteral("auditoria_cadeia"), QStringLiteral("travas")}) {
            db.exec(DatabaseSchema::table(DatabaseSchema::CurrentVersion, tabela).createStatement());
            QString erro;
            EXPECT_TRUE(SqlStatement::executeAll(FirstRows::forTable(tabela), db.connection(), &erro))
                << erro.toStdString();
        }
        defineVersao(versao);
    }

    // A database as TVMAN installs it (schema version 143, every table and first row).
    struct Instalado
    {
    };
    explicit UsuariosFixture(Instalado)
    {
        QString erro;
        EXPECT_TRUE(SqlStatement::executeAll(DatabaseSchema::installationStatements(), db.connection(), &erro))
            << erro.toStdString();
    }

    void defineVersao(int versao) { db.exec(QStringLiteral("UPDATE configuracoes SET VersaoBanco=%1").arg(versao)); }

    // A user with the given password (stored hashed, as the suite stores it) and permissions.
    int adicionaUsuario(const QString &usuario, const QString &senha, const QList<Permissao> &permissoes = {},
                        bool ativo = true, const QString &nome = QString())
    {
        QStringList colunas{"Usuario", "Nome", "Senha", "_active"};
        QStringList valores{"?", "?", "PASSWORD(?)", "?"};
        for (const Permissao p : Permissoes::todas()) {
            colunas << Permissoes::coluna(p);
            valores << (permissoes.contains(p) ? "'Y'" : "'N'");
        }
        QSqlQuery query(db.connection());
        query.prepare(QStringLiteral("INSERT INTO usuarios (%1) VALUES (%2)").arg(colunas.join(','), valores.join(',')));
        query.addBindValue(usuario);
        query.addBindValue(nome.isEmpty() ? usuario + QStringLiteral(" DA SILVA") : nome);
        query.addBindValue(senha);
        query.addBindValue(ativo ? "Y" : "N");
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        return query.lastInsertId().toInt();
    }

    int id(const QString &usuario)
    {
        QSqlQuery query(db.connection());
        query.prepare(QStringLiteral("SELECT id FROM usuarios WHERE Usuario=? ORDER BY id DESC LIMIT 1"));
        query.addBindValue(usuario);
        query.exec();
        return query.next() ? query.value(0).toInt() : 0;
    }

    QString valor(const QString &sql)
    {
        QSqlQuery query(db.connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        return query.next() ? query.value(0).toString() : QString();
    }

    // CONFIG.ini of the program folder pointing at this database (the host can be replaced to
    // make the connection fail) and remembering `lembrado` when given.
    void escreveConfig(const QString &lembrado = QString(), const QString &host = QString())
    {
        QFile arquivo(QDir(pasta.path()).filePath("CONFIG.ini"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const ConnectionSettings s = db.connectionSettings();
        QString texto = QStringLiteral("[DB]\r\nHOST=%1\r\nPORT=%2\r\nNAME=%3\r\nUSER=%4\r\nPASS=%5\r\n")
                            .arg(host.isEmpty() ? s.host : host, s.port, s.databaseName, s.user, s.password);
        if (!lembrado.isEmpty())
            texto += QStringLiteral("[REMEMBER]\r\nUSERNAME=%1\r\n").arg(lembrado);
        arquivo.write(texto.toUtf8());
    }

    TestDatabase db;
    QTemporaryDir pasta;
};

// Runs `acao` once on the first visible modal window of type T (polled every 10 ms), for
// driving dialogs that block in exec().
template <typename T>
void quandoAbrir(std::function<void(T *)> acao)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, acao] {
        auto *janela = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!janela || !janela->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        acao(janela);
    });
    timer->start();
}

// The widget with the keyboard focus inside `janela`.
inline QWidget *foco(QWidget *janela)
{
    return janela->focusWidget();
}
