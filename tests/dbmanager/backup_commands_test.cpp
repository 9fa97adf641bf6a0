// tvman backup and tvman restore, run as the real program on an installation of the test's
// own, and the manager window's "Restaurar" over the same restore.
#include "common/config_ini.h"
#include "common/platform/service_control.h"
#include "dbmanager/frm_manager.h"
#include "tests/dbmanager/tvman_runner.h"
#include "tests/support/arquivos_teste.h"
#include "tests/support/retrato_banco.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stops the service when the test ends, even after an ASSERT returns early, so no server is left
// on the port.
struct StopOnExit
{
    ServiceControl service;
    ~StopOnExit() { service.stop(nullptr); }
};

// Runs one statement on db and records a test failure showing the driver's error and the SQL. It
// returns whether the statement ran.
bool executa(QSqlDatabase db, const QString &sql)
{
    QSqlQuery consulta(db);
    const bool ok = consulta.exec(sql);
    EXPECT_TRUE(ok) << consulta.lastError().text().toStdString() << " in " << sql.toStdString();
    return ok;
}

// The plates of the named database's anotacoes table, sorted and joined by spaces. An empty string
// comes back when the query fails, for example when the database no longer exists.
QString placas(QSqlDatabase db, const QString &banco)
{
    QSqlQuery consulta(db);
    QStringList lista;
    if (consulta.exec("SELECT Placa FROM `" + banco + "`.anotacoes ORDER BY Placa"))
        while (consulta.next())
            lista << consulta.value(0).toString();
    return lista.join(' ');
}

// The audit lines of a database as "TIPO|Usuario", separated by ';'.
QString linhaTrilha(QSqlDatabase db, const QString &banco)
{
    QSqlQuery consulta(db);
    // On failure it returns the error text instead, so the comparison that uses it fails and shows
    // why.
    if (!consulta.exec("SELECT GROUP_CONCAT(CONCAT_WS('|', Tipo, Usuario) ORDER BY id SEPARATOR ';') FROM `" + banco
                       + "`.auditoria")
        || !consulta.next())
        return consulta.lastError().text();
    return consulta.value(0).toString();
}

} // namespace

// Backup, changes, a refused and a corrupt restore (nothing changes), then the restore that
// brings the backed-up rows back and keeps the replaced ones; then the same from the window.
TEST(TvmanBackup, BackupAndRestoreRoundTripAndACorruptArchiveChangesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ServiceControl::Location location;
    location.programFolder = folder.path();
    location.port = MariaDbServer::freePort();
    StopOnExit guard{ServiceControl(location)};
    // install creates the server in the folder on the free port, plus a CONFIG.ini holding the
    // root password.
    auto [code, output] = runTvman({"install"}, folder.path(), location.port);
    ASSERT_EQ(code, 0) << output.toStdString();
    // The password is read back so the test can log in as root and check that it appears nowhere
    // else.
    const QString password = ConfigIni(folder.path()).configuredPassword();

    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "backup");
    db.setHostName("127.0.0.1");
    db.setPort(location.port);
    db.setUserName("root");
    db.setPassword(password);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    executa(db, "INSERT INTO torvane.anotacoes (Placa, Mensagem) VALUES ('ANTES01', 'before the backup')");
    // A snapshot of the database as it was backed up, compared after the restore.
    const QMap<QString, QString> copiado = retratoBanco(db, "torvane");

    TvmanRun run = runTvmanFully({"backup"}, folder.path(), location.port);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QStringList arquivos = QDir(folder.filePath("backups")).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1);
    // The file name is TORVANE, then 8 digits, a dash, 6 digits and .BKP.
    EXPECT_TRUE(QRegularExpression("^TORVANE\\d{8}-\\d{6}\\.BKP$").match(arquivos[0]).hasMatch())
        << arquivos[0].toStdString();
    const QString arquivo = folder.filePath("backups/" + arquivos[0]);
    EXPECT_TRUE(run.out.contains("Copiando o banco de dados torvane...")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(arquivo)) << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(password));
    // Only CONFIG.ini holds the password; neither the archive nor any other file in the folder
    // does.
    EXPECT_EQ(filesContaining(folder.path(), password.toUtf8()), QStringList{"CONFIG.ini"});

    executa(db, "DELETE FROM torvane.anotacoes WHERE Placa = 'ANTES01'");
    executa(db, "INSERT INTO torvane.anotacoes (Placa, Mensagem) VALUES ('DEPOIS1', 'after the backup')");
    const QMap<QString, QString> atual = retratoBanco(db, "torvane");

    // Refused: no file, no terminal to ask on, a damaged archive. Nothing changes.
    const QByteArray bytes = leArquivo(arquivo);
    // Cutting the last 200 bytes yields a damaged archive that the restore must refuse.
    gravaArquivo(folder.filePath("corrompido.BKP"), bytes.left(bytes.size() - 200));
    const struct
    {
        const char *nome;
        QStringList argumentos;
        int codigo;
    } recusas[] = {
        {"no file", {"restore"}, 2},
        {"no terminal and no --yes", {"restore", arquivo}, 2},
        {"a corrupt archive", {"restore", folder.filePath("corrompido.BKP"), "--yes"}, 1},
    };
    for (const auto &recusa : recusas) {
        SCOPED_TRACE(recusa.nome);
        run = runTvmanFully(recusa.argumentos, folder.path(), location.port);
        EXPECT_EQ(run.code, recusa.codigo) << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_EQ(retratoBanco(db, "torvane"), atual);
        // No copy was made of the current database, so the refused runs left nothing behind.
        EXPECT_EQ(bancosComPrefixo(db, "torvane"), QStringList{"torvane"});
    }

    run = runTvmanFully({"restore", arquivo, "--yes"}, folder.path(), location.port);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // A successful restore keeps the replaced database under a torvane_antes_ name, and exactly
    // one such copy exists.
    const QStringList guardados = bancosComPrefixo(db, "torvane_antes_");
    ASSERT_EQ(guardados.size(), 1);
    EXPECT_TRUE(run.out.contains(guardados[0])) << run.out.toStdString();
    // The audit trail is left out of the comparison, since the restore writes a line of its own
    // into it.
    EXPECT_EQ(semTrilha(retratoBanco(db, "torvane")), semTrilha(copiado));
    EXPECT_EQ(placas(db, "torvane"), "ANTES01");
    EXPECT_EQ(placas(db, guardados[0]), "DEPOIS1");
    // The backup's line went to the database copied after the dump; the restored one has the
    // restore's, by tvman.
    EXPECT_EQ(linhaTrilha(db, guardados[0]), "BACKUP_GERADO|tvman");
    EXPECT_EQ(linhaTrilha(db, "torvane"), "BACKUP_RESTAURADO|tvman");

    // The window's "Restaurar": the file and the question answered, the result in a message.
    executa(db, "DROP DATABASE `" + guardados[0] + "`");
    executa(db, "INSERT INTO torvane.anotacoes (Placa, Mensagem) VALUES ('JANELA1', 'before the window')");
    QStringList mensagens, perguntas;
    {
        TFrmManager janela(location, TFrmManager::Modo::Normal);
        janela.setMessageSink([&](int tipo, const QString &texto) { mensagens << QString::number(tipo) + " " + texto; });
        // The dialogs are replaced: the file chooser returns the archive, the question is answered
        // yes, and messages are collected as "type text".
        janela.setEscolheArquivo([&] { return arquivo; });
        janela.setPergunta([&](const QString &texto) {
            perguntas << texto;
            return true;
        });
        janela.show();
        // Waits up to 10 s for the status check to enable Restaurar before pressing it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return janela.btnRestaurar()->isEnabled(); }, 10000));
        QTest::keyClick(janela.btnRestaurar(), Qt::Key_Space);
    }
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains(arquivo)) << perguntas[0].toStdString();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("2 O banco de dados torvane foi restaurado")) << mensagens[0].toStdString();
    EXPECT_EQ(placas(db, "torvane"), "ANTES01");
    ASSERT_EQ(bancosComPrefixo(db, "torvane_antes_").size(), 1);
    // The copy made by the window holds the rows from just before it: ANTES01 from the first
    // restore, plus JANELA1.
    EXPECT_EQ(placas(db, bancosComPrefixo(db, "torvane_antes_")[0]), "ANTES01 JANELA1");
    db.close();
}
