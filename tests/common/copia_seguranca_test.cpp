// The backup (dump and archive) and the restore, against the run's database server and a
// fresh server of their own.
#include "common/audit/verificacao_auditoria.h"
#include "common/backup/arquivo_bkp.h"
#include "common/backup/copia_seguranca.h"
#include "common/backup/restauracao_banco.h"
#include "common/platform/mariadb_server.h"
#include "schema/database_schema.h"
#include "schema/sql_statement.h"
#include "tests/support/arquivos_teste.h"
#include "tests/support/retrato_banco.h"
#include "tests/support/test_server.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

int conta(QSqlDatabase db, const QString &sql)
{
    QSqlQuery consulta(db);
    if (!consulta.exec(sql) || !consulta.next())
        return -1;
    return consulta.value(0).toInt();
}

// A database with the installed schema and rows that a dump must carry exactly: accents,
// quotes, backslashes, NULLs and money values.
void preencheBanco(TestDatabase &banco)
{
    QString erro;
    ASSERT_TRUE(SqlStatement::executeAll(DatabaseSchema::installationStatements(), banco.connection(), &erro))
        << erro.toStdString();
    banco.exec("INSERT INTO anotacoes (Placa, Mensagem) VALUES ('ÁÇÃ1234', 'aspas \" e \\' e \\\\ barra'), "
               "('NUL0000', NULL)");
    banco.exec("INSERT INTO movimentos (NumeroCupom, Entrada, Placa, Descricao, TipoVeiculo) VALUES "
               "(1, '2026-12-01 08:00:00', 'ABC1234', 'Fusca azul', 1), (2, '2026-12-01 09:30:00', 'XYZ9876', '', 2)");
    banco.exec("INSERT INTO caixa (Descricao, Valor, DataHora, IdUsuario, Tipo) VALUES "
               "('Entrada 1', 12.35, '2026-12-01 10:00:00', 1, 1)");
}

// The account a backup logs in with: a password that an option file must quote right.
struct ContaTeste
{
    QString usuario;
    QString senha = QStringLiteral("a\"b\\c#d 'e;f");
    ContaTeste(const QString &banco) : usuario("copia_" + banco.right(12))
    {
        QSqlQuery consulta(TestServer::instance().adminConnection());
        EXPECT_TRUE(consulta.exec(QString("CREATE USER '%1'@'%' IDENTIFIED BY 'a\"b\\\\c#d \\'e;f'").arg(usuario)))
            << consulta.lastError().text().toStdString();
        EXPECT_TRUE(consulta.exec(QString("GRANT ALL ON `%1`.* TO '%2'@'%'").arg(banco, usuario)));
    }
    ~ContaTeste() { QSqlQuery(TestServer::instance().adminConnection()).exec("DROP USER '" + usuario + "'@'%'"); }
};

// A server of the test's own, with no database of the suite yet.
struct ServidorNovo
{
    QTemporaryDir pasta;
    MariaDbServer servidor{pasta.path(), MariaDbServer::freePort()};
    QString erro;
    bool iniciado = false;

    ServidorNovo()
    {
        iniciado = servidor.writeOptionFile(&erro) && servidor.initialize(&erro) && servidor.start(&erro);
    }
    ~ServidorNovo() { servidor.stop(nullptr); }

    ConnectionSettings conexao(const QString &banco) const
    {
        return {QStringLiteral("127.0.0.1"), banco, QString::number(servidor.port()), QStringLiteral("root"),
                QString(), QString()};
    }
    QSqlDatabase abre(const QString &nome)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", nome);
        db.setHostName("127.0.0.1");
        db.setPort(servidor.port());
        db.setUserName("root");
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        return db;
    }
};

// The audit lines of a database as "TIPO|Descricao|Antes".
QStringList linhasTrilha(QSqlDatabase db, const QString &banco)
{
    QSqlQuery consulta(db);
    EXPECT_TRUE(consulta.exec(QString("SELECT CONCAT_WS('|', Tipo, Descricao, IFNULL(Antes, '')) FROM `%1`.auditoria ORDER BY id")
                                  .arg(banco)));
    QStringList linhas;
    while (consulta.next())
        linhas << consulta.value(0).toString();
    return linhas;
}

} // namespace

// A backup restored into a fresh server gives the same tables, rows and checksums; restored a
// second time over the first, the previous tables are kept aside under the name given. The
// password never shows on the dump tool's command line or in its environment, and its option
// file is gone afterwards.
TEST(CopiaSeguranca, RestoredIntoAFreshServerGivesTheSameTablesRowsAndChecksums)
{
    TestDatabase origem;
    preencheBanco(origem);
    const ContaTeste conta(origem.name());
    QTemporaryDir pasta, temporaria;
    ASSERT_TRUE(pasta.isValid() && temporaria.isValid());

    // The dump tool as the backup runs it, noting its arguments and environment.
    const QString registro = pasta.filePath("chamada.txt");
    const QString ferramenta = scriptExecutavel(pasta.path(), "dump",
                                      QString("{ printf '%s\\n' \"$@\"; env; } > '%1'\nexec '%2' \"$@\"")
                                          .arg(registro, MariaDbServer::findProgram("mariadb-dump")));
    ConnectionSettings conexao = origem.connectionSettings();
    conexao.user = conta.usuario;
    conexao.password = conta.senha;
    CopiaSeguranca copia(conexao);
    copia.dump().setPrograma(ferramenta);
    copia.setPastaTemporaria(temporaria.path());
    const QString arquivo = pasta.filePath("TORVANE.BKP");
    QString erro;
    ASSERT_TRUE(copia.gera(arquivo, &erro)) << erro.toStdString();

    const QString chamada = QString::fromUtf8(leArquivo(registro));
    EXPECT_TRUE(chamada.contains("--single-transaction\n--quick\n")) << chamada.toStdString();
    EXPECT_FALSE(chamada.contains("b\\c#d")) << "the password was passed to the dump tool";
    EXPECT_EQ(arquivosAbaixo(temporaria.path()), QStringList());

    ServidorNovo novo;
    ASSERT_TRUE(novo.iniciado) << novo.erro.toStdString();
    RestauracaoBanco restauracao(novo.conexao("torvane"));
    restauracao.setPastaTemporaria(temporaria.path());
    const QDateTime primeira(QDate(2026, 12, 13), QTime(10, 0, 0));
    RestauracaoBanco::Resultado resultado = restauracao.restaura(arquivo, primeira);
    ASSERT_TRUE(resultado.ok) << resultado.mensagem.toStdString();
    EXPECT_EQ(resultado.copiaAnterior, QString());

    QSqlDatabase db = novo.abre("fresh");
    const QMap<QString, QString> esperado = retratoBanco(origem.connection(), origem.name());
    EXPECT_EQ(esperado.size(), DatabaseSchema::tables(DatabaseSchema::InstalledVersion).size());
    EXPECT_EQ(semTrilha(retratoBanco(db, "torvane")), semTrilha(esperado));
    EXPECT_EQ(arquivosAbaixo(temporaria.path()), QStringList());
    // The backup's line in the database it copied, after the file was complete; the restore's
    // in the database restored.
    EXPECT_EQ(linhasTrilha(origem.connection(), origem.name()),
              QStringList{"BACKUP_GERADO|" + QDir::toNativeSeparators(arquivo) + "|"});
    EXPECT_EQ(linhasTrilha(db, "torvane"), QStringList{"BACKUP_RESTAURADO|" + QDir::toNativeSeparators(arquivo) + "|"});

    // Again over the restored database: its tables move aside whole, nothing is dropped.
    db.exec("INSERT INTO torvane.anotacoes (Placa, Mensagem) VALUES ('DEPOIS00', 'after the first restore')");
    const QMap<QString, QString> antes = retratoBanco(db, "torvane");
    resultado = restauracao.restaura(arquivo, primeira.addSecs(60));
    ASSERT_TRUE(resultado.ok) << resultado.mensagem.toStdString();
    EXPECT_EQ(resultado.copiaAnterior.toStdString(), "torvane_antes_20261213100100");
    EXPECT_TRUE(resultado.mensagem.contains("torvane_antes_20261213100100")) << resultado.mensagem.toStdString();
    EXPECT_EQ(semTrilha(retratoBanco(db, "torvane")), semTrilha(esperado));
    EXPECT_EQ(linhasTrilha(db, "torvane"), QStringList{"BACKUP_RESTAURADO|" + QDir::toNativeSeparators(arquivo)
                                                       + "|torvane_antes_20261213100100"});
    db.exec("USE torvane");
    EXPECT_TRUE(VerificacaoAuditoria::verifica(db).intacta);
    EXPECT_EQ(retratoBanco(db, resultado.copiaAnterior), antes);
    EXPECT_EQ(bancosComPrefixo(db, "torvane"), QStringList({"torvane", "torvane_antes_20261213100100"}));
    db.close();
}

// Over a host list whose first host cannot be reached, the dump, the restore and their audit
// lines go to the host that answered: the client programs are given that one host alone.
TEST(CopiaSeguranca, OverAHostListTheClientProgramsReachTheHostThatAnswered)
{
    TestDatabase origem;
    preencheBanco(origem);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString registro = pasta.filePath("opcoes.txt");
    const QString ferramenta = scriptExecutavel(pasta.path(), "dump",
                                                QString("grep -E '^(host|port)=' \"${1#--defaults-file=}\" > '%1'\n"
                                                        "exec '%2' \"$@\"")
                                                    .arg(registro, MariaDbServer::findProgram("mariadb-dump")));
    const QString lista = QString("127.0.0.1:%1, 127.0.0.1:%2").arg(MariaDbServer::freePort()).arg(origem.port());
    ConnectionSettings conexao = origem.connectionSettings();
    conexao.host = lista;
    CopiaSeguranca copia(conexao);
    copia.dump().setPrograma(ferramenta);
    const QString arquivo = pasta.filePath("TORVANE.BKP");
    QString erro;
    ASSERT_TRUE(copia.gera(arquivo, &erro)) << erro.toStdString();
    EXPECT_EQ(leArquivo(registro).toStdString(), QString("host=\"127.0.0.1\"\nport=%1\n").arg(origem.port()).toStdString());
    EXPECT_EQ(linhasTrilha(origem.connection(), origem.name()).size(), 1);

    TestDatabase destino;
    ConnectionSettings paraDestino = destino.connectionSettings();
    paraDestino.host = lista;
    const RestauracaoBanco::Resultado resultado = RestauracaoBanco(paraDestino).restaura(arquivo);
    ASSERT_TRUE(resultado.ok) << resultado.mensagem.toStdString();
    EXPECT_EQ(conta(destino.connection(), "SELECT COUNT(*) FROM movimentos"), 2);
    EXPECT_EQ(linhasTrilha(destino.connection(), destino.name()).size(), 1);
}

// A stay and its cash entry committed in one transaction while the dump runs are restored
// together or not at all. The dump is held inside a table that sorts between caixa (already
// dumped) and movimentos (not yet): a dump without one snapshot would keep the cash entry's
// absence but the stay's presence.
TEST(CopiaSeguranca, AStayAndItsCashEntryCommittedDuringTheDumpAreRestoredTogether)
{
    TestDatabase origem;
    preencheBanco(origem);
    origem.exec("CREATE TABLE lastro (id INT PRIMARY KEY AUTO_INCREMENT, texto TEXT)");
    origem.exec("INSERT INTO lastro (texto) SELECT REPEAT('x', 4000) FROM seq_1_to_2000");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());

    // Passes the dump on up to the first rows of lastro, then holds it until told to go on:
    // the tool blocks on its full pipe in the middle of that table.
    const QString parado = pasta.filePath("parado"), siga = pasta.filePath("siga");
    const QString ferramenta = scriptExecutavel(
        pasta.path(), "dump",
        QString("set -o pipefail\n'%1' \"$@\" | {\n"
                "  while IFS= read -r linha; do printf '%s\\n' \"$linha\"; case \"$linha\" in 'INSERT INTO `lastro`'*) "
                "break;; esac; done\n"
                "  touch '%2'; while [ ! -e '%3' ]; do sleep 0.05; done; cat; }")
            .arg(MariaDbServer::findProgram("mariadb-dump"), parado, siga));
    CopiaSeguranca copia(origem.connectionSettings());
    copia.dump().setPrograma(ferramenta);
    const QString arquivo = pasta.filePath("TORVANE.BKP");
    bool copiou = false;
    QString erro;
    std::thread fundo([&] { copiou = copia.gera(arquivo, &erro); });

    for (int i = 0; i < 1200 && !QFile::exists(parado); ++i)
        QThread::msleep(50);
    bool gravou = false;
    if (QFile::exists(parado)) {
        QSqlDatabase db = origem.connection();
        QSqlQuery consulta(db);
        consulta.exec("SET SESSION lock_wait_timeout = 10, SESSION innodb_lock_wait_timeout = 10");
        gravou = db.transaction()
                 && consulta.exec("INSERT INTO movimentos (NumeroCupom, Entrada, Saida, Placa, TipoVeiculo) VALUES "
                                  "(77, NOW(), NOW(), 'TRX7777', 1)")
                 && consulta.exec("INSERT INTO caixa (Descricao, Valor, DataHora, IdUsuario, Tipo) VALUES "
                                  "('TRX7777', 5, NOW(), 1, 1)")
                 && db.commit();
        EXPECT_TRUE(gravou) << consulta.lastError().text().toStdString();
        if (!gravou)
            db.rollback();
    }
    gravaArquivo(siga, "");
    fundo.join();
    ASSERT_TRUE(gravou) << "the dump was not held in lastro";
    ASSERT_TRUE(copiou) << erro.toStdString();

    TestDatabase destino;
    const RestauracaoBanco::Resultado resultado = RestauracaoBanco(destino.connectionSettings()).restaura(arquivo);
    ASSERT_TRUE(resultado.ok) << resultado.mensagem.toStdString();
    QSqlDatabase db = destino.connection();
    const int estadias = conta(db, "SELECT COUNT(*) FROM movimentos WHERE Placa = 'TRX7777'");
    const int lancamentos = conta(db, "SELECT COUNT(*) FROM caixa WHERE Descricao = 'TRX7777'");
    EXPECT_EQ(estadias, lancamentos);
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM lastro"), 2000);
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM movimentos"), 2 + estadias);
}

// A dump that does not end well leaves the previous archive byte for byte, says why, and leaves
// neither the dump nor the option file behind; one that ends well replaces the archive.
TEST(CopiaSeguranca, OnlyACompleteDumpReplacesThePreviousArchive)
{
    struct Caso
    {
        const char *nome;
        const char *corpo;
        bool substitui;
    };
    const Caso casos[] = {
        {"writes 1 KB and exits 2", "head -c 1024 /dev/zero | tr '\\0' x\nexit 2", false},
        {"exits 0 without the completion line", "head -c 1024 /dev/zero | tr '\\0' x\nexit 0", false},
        {"completion line, exit 1", "echo 'CREATE TABLE t (i INT);'\necho '-- Dump completed on 2026-12-13'\nexit 1",
         false},
        {"killed", "echo 'CREATE TABLE t (i INT);'\nkill -9 $$", false},
        {"stops growing", "head -c 1024 /dev/zero | tr '\\0' x\nexec sleep 600", false},
        {"completion line, exit 0", "echo 'CREATE TABLE t (i INT);'\necho '-- Dump completed on 2026-12-13'", true},
    };
    TestDatabase banco;
    QString criacao;
    ASSERT_TRUE(SqlStatement::executeAll(DatabaseSchema::ownTableStatements(), banco.connection(), &criacao))
        << criacao.toStdString();
    for (const Caso &caso : casos) {
        banco.exec("DELETE FROM auditoria");
        banco.exec("UPDATE auditoria_cadeia SET UltimoId=0, Hash=REPEAT('0', 64)");
        SCOPED_TRACE(caso.nome);
        QTemporaryDir pasta, temporaria;
        ASSERT_TRUE(pasta.isValid() && temporaria.isValid());
        const QString arquivo = pasta.filePath("TORVANE20261213.BKP");
        const QByteArray anterior = "the previous archive";
        gravaArquivo(arquivo, anterior);
        CopiaSeguranca copia(banco.connectionSettings());
        copia.dump().setPrograma(scriptExecutavel(temporaria.path(), "dump", caso.corpo));
        copia.dump().setLimiteSemCrescer(std::chrono::seconds(1));
        copia.setPastaTemporaria(temporaria.path());
        QString erro;
        EXPECT_EQ(copia.gera(arquivo, &erro), caso.substitui) << erro.toStdString();
        if (std::string_view(caso.nome) == "stops growing")
            EXPECT_TRUE(erro.contains(QStringLiteral("parou de crescer"))) << erro.toStdString();
        EXPECT_EQ(arquivosAbaixo(temporaria.path()), QStringList{"dump"});
        EXPECT_EQ(arquivosAbaixo(pasta.path()), QStringList{"TORVANE20261213.BKP"});
        // Only a complete archive has its audit line.
        EXPECT_EQ(linhasTrilha(banco.connection(), banco.name()).size(), caso.substitui ? 1 : 0);
        if (caso.substitui) {
            const QString extraido = temporaria.filePath("extraido.sql");
            ASSERT_TRUE(ArquivoBkp::extrai(arquivo, extraido, &erro)) << erro.toStdString();
            EXPECT_EQ(leArquivo(extraido).toStdString(), "CREATE TABLE t (i INT);\n-- Dump completed on 2026-12-13\n");
        } else {
            EXPECT_FALSE(erro.isEmpty());
            EXPECT_EQ(leArquivo(arquivo), anterior);
        }
    }
}

// An archive that is damaged, holds an incomplete dump or a dump the server refuses changes
// nothing: the database keeps its tables and rows, and no database is left beside it.
TEST(CopiaSeguranca, ARestoreThatCannotCompleteLeavesTheDatabaseAsItWas)
{
    TestDatabase origem;
    preencheBanco(origem);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString bom = pasta.filePath("bom.BKP");
    QString erro;
    ASSERT_TRUE(CopiaSeguranca(origem.connectionSettings()).gera(bom, &erro)) << erro.toStdString();
    const QByteArray bytes = leArquivo(bom);

    const auto compactado = [&](const QString &nome, const QByteArray &dump) {
        const QString sql = pasta.filePath(nome + ".sql");
        gravaArquivo(sql, dump);
        QString falha;
        EXPECT_TRUE(ArquivoBkp::compacta(sql, nome + ".sql", pasta.filePath(nome), &falha)) << falha.toStdString();
        return leArquivo(pasta.filePath(nome));
    };
    QByteArray trocado = bytes;
    trocado[bytes.size() / 2] = char(trocado[bytes.size() / 2] ^ 0x55);
    const struct
    {
        const char *nome;
        QByteArray conteudo;
    } casos[] = {
        {"cut in half", bytes.left(bytes.size() / 2)},
        {"a byte changed in the compressed dump", trocado},
        {"not an archive", "-- Dump completed on 2026-12-13\n"},
        {"a dump without its completion line", compactado("incompleto", "CREATE TABLE t (i INT);\n")},
        {"a complete dump the server refuses",
         compactado("recusado", "CREATE TABLE t (i INT);\nINSERT INTO nenhuma VALUES (1);\n-- Dump completed on x\n")},
    };

    TestDatabase destino;
    preencheBanco(destino);
    destino.exec("INSERT INTO anotacoes (Placa, Mensagem) VALUES ('ATUAL00', 'the current data')");
    const QMap<QString, QString> atual = retratoBanco(destino.connection(), destino.name());
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString arquivo = pasta.filePath("caso.BKP");
        gravaArquivo(arquivo, caso.conteudo);
        const RestauracaoBanco::Resultado resultado = RestauracaoBanco(destino.connectionSettings()).restaura(arquivo);
        EXPECT_FALSE(resultado.ok);
        EXPECT_TRUE(resultado.mensagem.contains("não foi alterado")) << resultado.mensagem.toStdString();
        EXPECT_EQ(retratoBanco(destino.connection(), destino.name()), atual);
        EXPECT_EQ(bancosComPrefixo(destino.connection(), destino.name()), QStringList{destino.name()});
    }
}
