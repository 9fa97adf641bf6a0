// tvman audit verify, run as the real program on the database a CONFIG.ini names.
#include "common/audit/trilha_auditoria.h"
#include "schema/database_schema.h"
#include "schema/sql_statement.h"
#include "tests/dbmanager/tvman_runner.h"
#include "tests/support/test_server.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TvmanAudit, VerifySaysOkOrWhereTheChainBreaksAndChecksAPrintedHead)
{
    // Creates the program's own tables, including auditoria, which registraSozinho writes to
    // below.
    TestDatabase banco;
    QString erro;
    ASSERT_TRUE(SqlStatement::executeAll(DatabaseSchema::ownTableStatements(), banco.connection(), &erro))
        << erro.toStdString();
    QTemporaryDir pasta;
    QFile config(QDir(pasta.path()).filePath("CONFIG.ini"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    const ConnectionSettings s = banco.connectionSettings();
    // The program finds its database through the [DB] section of this CONFIG.ini, in the folder it
    // is run from.
    config.write(QStringLiteral("[DB]\r\nHOST=%1\r\nPORT=%2\r\nNAME=%3\r\nUSER=%4\r\nPASS=%5\r\n")
                     .arg(s.host, s.port, s.databaseName, s.user, s.password)
                     .toUtf8());
    config.close();
    QStringList selos;
    for (int i = 1; i <= 3; ++i) {
        EventoAuditoria evento;
        evento.tipo = QString::fromLatin1(TipoAuditoria::Retirada);
        evento.descricao = QStringLiteral("RETIRADA %1").arg(i);
        evento.valor = Money::fromUnits(10 * i);
        // Each call returns the stored row's seal. selos[0] is row 1 and selos[2] is the last row,
        // which is the head that verify prints.
        selos << TrilhaAuditoria::registraSozinho(banco.connection(), evento).hash;
    }

    struct Caso
    {
        QStringList argumentos;
        int codigo;
        QString inicio; // of standard output, or of standard error when the code is not 0
    };
    // 64 hex digits that belong to no row, so the chain verifies but the head is not in it: exit
    // 1, with the ok line on standard error.
    const QString estranha(64, 'c');
    const Caso antes[] = {
        {{"audit", "verify"}, 0, "ok: 3 linhas, cabeça " + selos[2]},
        {{"audit", "verify", "--head", selos[1]}, 0, "ok: 3 linhas, cabeça " + selos[2] + "\nA cabeça " + selos[1] + " está na cadeia (linha 2)."},
        {{"audit", "verify", "--head", estranha}, 1, "tvman: ok: 3 linhas"},
        {{"audit", "verify", "--head", "xyz"}, 2, "tvman: A cabeça deve ter 64 dígitos hexadecimais."},
        {{"audit"}, 2, "usage: tvman"},
        {{"audit", "check"}, 2, "usage: tvman"},
    };
    const auto confere = [&](const Caso &c) {
        // /LANG=pt_AO pins the messages to the Portuguese texts expected above.
        const TvmanRun r = runTvmanFully(c.argumentos + QStringList{"/LANG=pt_AO"}, pasta.path(), s.port.toInt());
        EXPECT_EQ(r.code, c.codigo) << c.argumentos.join(' ').toStdString() << r.out.toStdString() << r.err.toStdString();
        const QString saida = c.codigo == 0 ? r.out : r.err;
        EXPECT_TRUE(saida.startsWith(c.inicio)) << c.argumentos.join(' ').toStdString() << ": " << saida.toStdString();
    };
    for (const Caso &c : antes)
        confere(c);

    // Changes row 2's value without resealing it. Verify must then report the break at row 2, and
    // a head taken from row 1 still fails because the chain breaks after it.
    banco.exec("UPDATE auditoria SET Valor=5 WHERE id=2");
    confere({{"audit", "verify"}, 1, "tvman: QUEBRA na linha 2: o selo da linha 2 não confere"});
    confere({{"audit", "verify", "--head", selos[0]}, 1, "tvman: QUEBRA na linha 2"});
}
