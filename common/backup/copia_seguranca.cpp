/*
 * Makes a backup in a fixed order. verificaEspaco connects, learns which host answered and sizes
 * the tables. DumpBanco then writes the dump into a QTemporaryFile. The space is checked again
 * against the dump's real size, ArquivoBkp packs the dump beside the destination, and
 * registraNaTrilha writes the audit line through a separate connection. Each step returns false
 * with erro set, so a later step runs only when every earlier one succeeded.
 */
#include "common/backup/copia_seguranca.h"

#include "common/audit/autor_auditoria.h"
#include "common/audit/trilha_auditoria.h"
#include "common/backup/arquivo_bkp.h"
#include "common/backup/espaco_disco.h"
#include "common/database_connection.h"
#include "common/tv_exception.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>

CopiaSeguranca::CopiaSeguranca(const ConnectionSettings &conexao)
    : m_conexao(conexao), m_dump(conexao), m_pastaTemporaria(QDir::tempPath())
{
}

void CopiaSeguranca::setPastaTemporaria(const QString &pasta)
{
    m_pastaTemporaria = pasta;
    // The option file with the credentials goes to the same folder as the dump.
    m_dump.setPastaTemporaria(pasta);
}

void CopiaSeguranca::informa(const QString &texto) const
{
    if (m_progresso)
        m_progresso(texto);
}

QString CopiaSeguranca::arquivoPadrao(const QString &pastaPrograma, const QDateTime &momento)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("backups/TORVANE")
                                        + momento.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".BKP"));
}

bool CopiaSeguranca::verificaEspaco(const QString &destino, ConnectionSettings *emUso, QString *erro) const
{
    qint64 tamanhoBanco = 0;
    {
        // A UUID gives this connection a name of its own, distinct from any other connection
        // opened by name.
        const QString nome = QStringLiteral("copia-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const auto conexao = DatabaseConnection::create(m_conexao, false, nome);
        try {
            conexao->open();
        } catch (const std::exception &) {
            *erro = tr("Não foi possível conectar ao banco de dados %1.").arg(m_conexao.databaseName);
            return false;
        }
        *emUso = conexao->settingsEmUso();
        QSqlQuery consulta(conexao->database());
        consulta.prepare(QStringLiteral("SELECT COALESCE(SUM(DATA_LENGTH), 0) FROM information_schema.TABLES "
                                        "WHERE TABLE_SCHEMA = ?"));
        consulta.addBindValue(m_conexao.databaseName);
        // If the query fails, tamanhoBanco stays 0 and the check asks for no room at all.
        if (consulta.exec() && consulta.next())
            tamanhoBanco = consulta.value(0).toLongLong();
    }
    // Both needs use the same size, so when the temporary folder and the destination share a file
    // system, a 2 GB database asks for 4 GB free there.
    return EspacoDisco::suficiente({{m_pastaTemporaria, tamanhoBanco}, {QFileInfo(destino).absolutePath(), tamanhoBanco}},
                                   erro, m_espacoLivre);
}

bool CopiaSeguranca::gera(const QString &destino, QString *erro)
{
    ConnectionSettings emUso;
    if (!verificaEspaco(destino, &emUso, erro))
        return false;
    // The dump and the trail's line go to the node that answered, not to a list.
    m_dump.setConexao(emUso);

    // Private to its owner and removed when this scope ends, whatever happens.
    QTemporaryFile dump(QDir(m_pastaTemporaria).filePath(QStringLiteral("torvane-dump-XXXXXX.sql")));
    if (!dump.open()) {
        *erro = tr("Não foi possível criar o arquivo temporário da cópia: %1").arg(dump.errorString());
        return false;
    }
    // The file is closed but kept: its name stays reserved and is still removed when dump goes out
    // of scope, while the tool writes to it on its own.
    dump.close();

    informa(tr("Copiando o banco de dados %1...").arg(m_conexao.databaseName));
    if (!m_dump.gera(dump.fileName(), erro))
        return false;
    const qint64 tamanho = QFileInfo(dump.fileName()).size();
    // The destination is checked again with the dump's actual size, which can differ from the
    // table estimate.
    if (!EspacoDisco::suficiente({{QFileInfo(destino).absolutePath(), tamanho}}, erro, m_espacoLivre))
        return false;

    informa(tr("Compactando a cópia em %1...").arg(QDir::toNativeSeparators(destino)));
    // completeBaseName drops only the last suffix, so "a.b.BKP" gives "a.b.sql".
    const QString nomeInterno = QFileInfo(destino).completeBaseName() + QStringLiteral(".sql");
    if (!ArquivoBkp::compacta(dump.fileName(), nomeInterno, destino, erro))
        return false;
    EventoAuditoria evento = AutorAuditoria::evento(TipoAuditoria::BackupGerado);
    evento.descricao = QDir::toNativeSeparators(QFileInfo(destino).absoluteFilePath());
    // On this path the archive is already in place; the message says so, so the user knows the
    // backup exists.
    if (!registraNaTrilha(emUso, evento, erro)) {
        *erro = tr("A cópia foi gravada em %1, mas a trilha de auditoria não pôde registrá-la: %2")
                    .arg(evento.descricao, *erro);
        return false;
    }
    return true;
}

bool CopiaSeguranca::registraNaTrilha(const ConnectionSettings &conexao, const EventoAuditoria &evento, QString *erro)
{
    const auto banco = DatabaseConnection::create(conexao, false,
                                                  QStringLiteral("trilha-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    try {
        banco->open();
        TrilhaAuditoria::registraSozinho(banco->database(), evento);
    } catch (const TVException &e) {
        *erro = e.message();
        // The connection is closed on both the failure path and the success path.
        banco->close();
        return false;
    }
    banco->close();
    return true;
}
