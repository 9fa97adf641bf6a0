/*
 * Restores a .BKP archive without touching the server until the archive has been unpacked to a
 * temporary file and found to be a complete dump. It then opens its own uniquely named connection
 * with no default database and checks room on the server's data folder when that is local. Next it
 * creates a provisional database with the current one's character set and loads the dump into it
 * with the client program. troca swaps the tables in, and the provisional database is dropped on
 * both outcomes. After a success the audit tables are ensured and the restore is logged on the
 * trail; a trail failure only extends the message.
 */
#include "common/backup/restauracao_banco.h"

#include "common/audit/autor_auditoria.h"
#include "common/backup/arquivo_bkp.h"
#include "common/backup/arquivo_opcoes_cliente.h"
#include "common/backup/copia_seguranca.h"
#include "common/backup/dump_banco.h"
#include "common/backup/espaco_disco.h"
#include "common/database_connection.h"
#include "common/platform/mariadb_server.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryFile>
#include <QUuid>

namespace {

// A database name as an identifier in SQL text (names come from CONFIG.ini, never from data).
QString identificador(const QString &nome)
{
    // Backticks inside the name are doubled so the whole name stays one quoted identifier: a`b
    // becomes `a``b`.
    QString citado = nome;
    citado.replace('`', QStringLiteral("``"));
    return '`' + citado + '`';
}

// Names come back sorted; the list is empty when the schema has no tables, does not exist or the
// query fails, and callers cannot tell these apart.
QStringList tabelas(QSqlDatabase &db, const QString &banco)
{
    QSqlQuery consulta(db);
    consulta.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                    "ORDER BY TABLE_NAME"));
    consulta.addBindValue(banco);
    QStringList nomes;
    if (consulta.exec())
        while (consulta.next())
            nomes << consulta.value(0).toString();
    return nomes;
}

// The character set clause that creates a database like `banco` (empty when it does not exist:
// the server's default), so that the restored and the kept tables read back the same.
QString conjuntoDe(QSqlDatabase &db, const QString &banco)
{
    QSqlQuery consulta(db);
    consulta.prepare(QStringLiteral("SELECT DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME "
                                    "FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"));
    consulta.addBindValue(banco);
    // An empty clause lets CREATE DATABASE fall back to the server's default character set.
    if (!consulta.exec() || !consulta.next())
        return QString();
    // Yields a clause such as " CHARACTER SET latin1 COLLATE latin1_swedish_ci", appended straight
    // after the quoted database name.
    return QStringLiteral(" CHARACTER SET ") + consulta.value(0).toString() + QStringLiteral(" COLLATE ")
           + consulta.value(1).toString();
}

// The server's data folder when the server runs on this computer, else an empty string. A
// restored copy is loaded beside the live tables, and a server whose disk fills up stops every
// desk's writes, so its room is checked before the load.
QString pastaDadosLocal(QSqlDatabase &db, const ConnectionSettings &conexao)
{
    // The caller passes settings narrowed to the node that answered, so this asks whether that one
    // node is a loopback address.
    if (!conexao.servidorNesteComputador())
        return QString();
    QSqlQuery consulta(db);
    if (!consulta.exec(QStringLiteral("SELECT @@datadir")) || !consulta.next())
        return QString();
    const QString pasta = consulta.value(0).toString();
    // A reported path that is not a folder on this computer gives an empty string, and the caller
    // then skips the room check.
    return QFileInfo(pasta).isDir() ? pasta : QString();
}

// Each statement runs on a fresh query. `erro` must not be null; callers that ignore the error
// pass a throwaway string.
bool executa(QSqlDatabase &db, const QString &sql, QString *erro)
{
    QSqlQuery consulta(db);
    if (consulta.exec(sql))
        return true;
    *erro = consulta.lastError().text();
    return false;
}

} // namespace

// The client program is looked up once, here; setPrograma and setPastaTemporaria can replace it
// and the system temp folder before restaura is called.
RestauracaoBanco::RestauracaoBanco(const ConnectionSettings &conexao)
    : m_conexao(conexao), m_programa(MariaDbServer::findProgram(QStringLiteral("mariadb"))),
      m_pastaTemporaria(QDir::tempPath())
{
}

void RestauracaoBanco::informa(const QString &texto) const
{
    // The progress callback is optional; with none set, messages are dropped.
    if (m_progresso)
        m_progresso(texto);
}

RestauracaoBanco::Resultado RestauracaoBanco::restaura(const QString &arquivo, const QDateTime &momento)
{
    // Every failure message ends with this sentence, since each failure path returns before the
    // current database's tables are moved.
    const QString intacto = tr("O banco de dados %1 não foi alterado.").arg(m_conexao.databaseName);
    // A failure has ok false, the reason plus the sentence above, and no previous-copy name.
    const auto falha = [&](const QString &motivo) { return Resultado{false, motivo + ' ' + intacto, QString()}; };

    // Checked first, so a missing client is reported before the possibly large archive is
    // unpacked.
    if (m_programa.isEmpty() || !QFileInfo(m_programa).isExecutable())
        return falha(tr("O programa cliente do banco de dados (mariadb) não está instalado."));

    informa(tr("Verificando %1...").arg(QDir::toNativeSeparators(arquivo)));
    QString erro;
    // A negative size means the archive could not be read, with the reason in erro. The size is
    // then used as the room the dump needs.
    const qint64 tamanho = ArquivoBkp::tamanhoDump(arquivo, &erro);
    if (tamanho < 0)
        return falha(erro);
    // Room for the unpacked dump in the temporary folder.
    if (!EspacoDisco::suficiente({{m_pastaTemporaria, tamanho}}, &erro))
        return falha(erro);
    // Opening reserves a unique name, with the XXXXXX filled in. Closing lets extrai write to that
    // path, and the file is deleted when `dump` goes out of scope at the end of restaura.
    QTemporaryFile dump(QDir(m_pastaTemporaria).filePath(QStringLiteral("torvane-restauro-XXXXXX.sql")));
    if (!dump.open())
        return falha(tr("Não foi possível criar o arquivo temporário: %1").arg(dump.errorString()));
    dump.close();
    if (!ArquivoBkp::extrai(arquivo, dump.fileName(), &erro))
        return falha(erro);
    // Completeness is checked before any connection is made, so a truncated archive never reaches
    // the server.
    if (!DumpBanco::completo(dump.fileName()))
        return falha(tr("O arquivo %1 não contém uma cópia completa do banco de dados.")
                         .arg(QDir::toNativeSeparators(arquivo)));

    // A unique connection name keeps this connection apart from the desk's own.
    // DatabaseConnection's destructor removes it when `conexao` goes out of scope.
    const QString nomeConexao = QStringLiteral("restauro-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    ConnectionSettings semBanco = m_conexao;
    // No default database: the provisional one does not exist yet, and the current one may not
    // exist either, because troca creates it if needed.
    semBanco.databaseName.clear();
    const auto conexao = DatabaseConnection::create(semBanco, false, nomeConexao);
    try {
        // Any std::exception from open, such as a bad port or an unreachable list, becomes an
        // ordinary failure.
        conexao->open();
    } catch (const std::exception &) {
        return falha(tr("Não foi possível conectar ao servidor do banco de dados."));
    }
    QSqlDatabase db = conexao->database();
    // Of a host list, the node that answered: the client program loads into that one.
    ConnectionSettings servidor = conexao->settingsEmUso();
    // The database name is put back because it was cleared for the connection, while the client
    // load and the trail need it.
    servidor.databaseName = m_conexao.databaseName;
    // The unpacked dump already takes its room; the loaded copy takes about as much again.
    const QString pastaDados = pastaDadosLocal(db, servidor);
    // The dump's size is taken as the room the loaded copy needs on the server's disk.
    if (!pastaDados.isEmpty() && !EspacoDisco::suficiente({{pastaDados, tamanho}}, &erro))
        return falha(erro);

    // The suffix has 14 digits, from year to second. Two restores with the same moment collide on
    // CREATE DATABASE, and the second stops before loading.
    const QString sufixo = momento.toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString provisorio = m_conexao.databaseName + QStringLiteral("_restauro_") + sufixo;
    const QString anterior = m_conexao.databaseName + QStringLiteral("_antes_") + sufixo;

    // Plain CREATE DATABASE, without IF NOT EXISTS, so an existing provisional database is an
    // error rather than a reuse.
    if (!executa(db, QStringLiteral("CREATE DATABASE ") + identificador(provisorio) + conjuntoDe(db, m_conexao.databaseName),
                 &erro))
        return falha(tr("Não foi possível criar o banco de dados %1: %2").arg(provisorio, erro));

    informa(tr("Carregando a cópia em %1...").arg(provisorio));
    bool guardouAnterior = false;
    // troca runs only when the load succeeded, through the short-circuit on the next line.
    const bool carregou = carrega(dump.fileName(), provisorio, servidor, &erro);
    const bool trocou = carregou && troca(db, provisorio, anterior, &guardouAnterior, &erro);
    QString descarte;
    // Dropped on both paths: after a swap it is empty, and after a failure it holds a partial
    // load.
    executa(db, QStringLiteral("DROP DATABASE IF EXISTS ") + identificador(provisorio), &descarte);
    if (!trocou) {
        // When troca created the previous-copy database but the RENAME failed, that empty database
        // is dropped here.
        if (!guardouAnterior)
            executa(db, QStringLiteral("DROP DATABASE IF EXISTS ") + identificador(anterior), &descarte);
        return falha(carregou ? tr("Não foi possível trocar as tabelas: %1").arg(erro)
                              : tr("Não foi possível carregar a cópia: %1").arg(erro));
    }
    // The restored database records its own restore. A copy older than the trail has no
    // trail's tables: they are made as the previous database had them, to be filled from here.
    if (guardouAnterior) {
        // IF NOT EXISTS keeps the restored copy's own audit tables. Missing ones take the previous
        // database's structure, and errors are ignored.
        for (const char *tabela : {"auditoria", "auditoria_cadeia"})
            executa(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 LIKE %3.%2")
                            .arg(identificador(m_conexao.databaseName), QLatin1String(tabela), identificador(anterior)),
                    &descarte);
    }
    // The description is the archive's absolute path, and `antes` names the database holding the
    // previous tables, if any.
    EventoAuditoria evento = AutorAuditoria::evento(TipoAuditoria::BackupRestaurado);
    evento.descricao = QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath());
    evento.antes = guardouAnterior ? anterior : QString();
    QString falhaTrilha;
    const bool registrada = CopiaSeguranca::registraNaTrilha(servidor, evento, &falhaTrilha);

    // copiaAnterior stays empty when the current database had no tables to keep.
    Resultado resultado{true, QString(), guardouAnterior ? anterior : QString()};
    resultado.mensagem = guardouAnterior
                             ? tr("O banco de dados %1 foi restaurado de %2. Os dados anteriores foram guardados no "
                                  "banco de dados %3.")
                                   .arg(m_conexao.databaseName, QDir::toNativeSeparators(arquivo), anterior)
                             : tr("O banco de dados %1 foi restaurado de %2.")
                                   .arg(m_conexao.databaseName, QDir::toNativeSeparators(arquivo));
    // A failure to log on the trail does not undo the restore; it only adds a sentence to the
    // message.
    if (!registrada)
        resultado.mensagem += QLatin1Char(' ') + tr("A trilha de auditoria não pôde registrar a restauração: %1").arg(falhaTrilha);
    return resultado;
}

bool RestauracaoBanco::carrega(const QString &dump, const QString &banco, const ConnectionSettings &servidor,
                               QString *erro) const
{
    // The client receives the host, port and credentials through an options-file argument built
    // from `servidor` in the temporary folder.
    const ArquivoOpcoesCliente opcoes(servidor, m_pastaTemporaria);
    if (!opcoes.valido()) {
        *erro = opcoes.erro();
        return false;
    }
    QProcess processo;
    // The dump feeds the client's standard input, and its output is discarded; only the exit
    // status and standard error matter.
    processo.setStandardInputFile(dump);
    processo.setStandardOutputFile(QProcess::nullDevice());
    processo.start(m_programa, {opcoes.argumento(), QStringLiteral("--batch"), QStringLiteral("--database=") + banco});
    // A timeout of -1 waits without limit, both to start and for a load that may take long.
    if (!processo.waitForStarted(-1)) {
        *erro = processo.errorString();
        return false;
    }
    processo.waitForFinished(-1);
    // A crash or any nonzero exit code is a failure. The reason is the tail of standard error, at
    // most 2000 characters, or the exit code when standard error is empty.
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        *erro = QString::fromLocal8Bit(processo.readAllStandardError()).trimmed().right(2000);
        if (erro->isEmpty())
            *erro = tr("o programa cliente terminou com o código %1.").arg(processo.exitCode());
        return false;
    }
    return true;
}

bool RestauracaoBanco::troca(QSqlDatabase &db, const QString &provisorio, const QString &anterior,
                             bool *guardouAnterior, QString *erro) const
{
    const QString banco = m_conexao.databaseName;
    // Both lists are taken before anything changes, so the RENAME below names exactly the tables
    // present now.
    const QStringList atuais = tabelas(db, banco);
    const QStringList restauradas = tabelas(db, provisorio);
    // An empty copy is refused before any database is created.
    if (restauradas.isEmpty()) {
        *erro = tr("a cópia não contém tabelas.");
        return false;
    }
    // On a server without the current database, it is created with the server's default character
    // set so the restored tables have somewhere to go.
    if (!executa(db, QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + identificador(banco), erro))
        return false;
    if (!atuais.isEmpty()) {
        // The previous-copy database is made only when there are tables to keep, with the current
        // database's character set.
        if (!executa(db, QStringLiteral("CREATE DATABASE ") + identificador(anterior) + conjuntoDe(db, banco), erro))
            return false;
    }
    // The current tables' moves come first in the statement, freeing their names before the
    // restored tables take them. With current a,b and restored a,c: db.a and db.b go to the
    // previous copy, then prov.a and prov.c go to db. Thus b leaves db.
    QStringList movimentos;
    for (const QString &tabela : atuais)
        movimentos << identificador(banco) + '.' + identificador(tabela) + QStringLiteral(" TO ")
                          + identificador(anterior) + '.' + identificador(tabela);
    for (const QString &tabela : restauradas)
        movimentos << identificador(provisorio) + '.' + identificador(tabela) + QStringLiteral(" TO ")
                          + identificador(banco) + '.' + identificador(tabela);
    informa(tr("Trocando as tabelas de %1...").arg(banco));
    if (!executa(db, QStringLiteral("RENAME TABLE ") + movimentos.join(QStringLiteral(", ")), erro))
        return false;
    *guardouAnterior = !atuais.isEmpty();
    return true;
}
