/*
 * Runs mariadb-dump and judges the result three ways. Credentials go through a temporary option
 * file, stdin comes from the null device and stdout goes straight into destino. aguardaCrescendo
 * kills the tool when its output stalls, the exit must be normal with code 0, and completo must
 * find the completion line at the end. The ArquivoOpcoesCliente lives on gera's stack, so its file
 * exists for the whole run and goes when gera returns.
 */
#include "common/backup/dump_banco.h"

#include "common/backup/arquivo_opcoes_cliente.h"
#include "common/platform/mariadb_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

DumpBanco::DumpBanco(const ConnectionSettings &conexao)
    : m_conexao(conexao), m_programa(MariaDbServer::findProgram(QStringLiteral("mariadb-dump"))),
      m_pastaTemporaria(QDir::tempPath())
{
}

bool DumpBanco::programaDisponivel() const
{
    // An empty path, or a file that is not executable, counts as not installed.
    return !m_programa.isEmpty() && QFileInfo(m_programa).isExecutable();
}

bool DumpBanco::gera(const QString &destino, QString *erro) const
{
    if (!programaDisponivel()) {
        *erro = tr("A ferramenta de cópia do banco de dados (mariadb-dump) não está instalada.");
        return false;
    }
    const ArquivoOpcoesCliente opcoes(m_conexao, m_pastaTemporaria);
    if (!opcoes.valido()) {
        *erro = tr("Não foi possível gravar o arquivo temporário de opções: %1").arg(opcoes.erro());
        return false;
    }
    QProcess processo;
    // A null stdin keeps the tool from ever waiting on input.
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.setStandardOutputFile(destino, QIODevice::Truncate);
    // "--" ends the options, so the database name is read as a name even if it begins with '-'.
    processo.start(m_programa, {opcoes.argumento(), QStringLiteral("--single-transaction"), QStringLiteral("--quick"),
                                QStringLiteral("--hex-blob"), QStringLiteral("--"), m_conexao.databaseName});
    if (!processo.waitForStarted(-1)) {
        *erro = tr("Não foi possível executar %1: %2").arg(m_programa, processo.errorString());
        return false;
    }
    if (!aguardaCrescendo(processo, destino)) {
        *erro = tr("A cópia do banco de dados parou de crescer por %n minuto(s) e foi interrompida.", nullptr,
                   int(std::chrono::duration_cast<std::chrono::minutes>(m_limiteSemCrescer).count()));
        return false;
    }
    // Only the last 2000 characters of stderr are kept, so long tool output cannot flood the
    // message.
    const QString mensagens = QString::fromLocal8Bit(processo.readAllStandardError()).trimmed().right(2000);
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        *erro = processo.exitStatus() != QProcess::NormalExit
                    ? tr("A ferramenta de cópia foi interrompida. %1").arg(mensagens)
                    : tr("A ferramenta de cópia terminou com o código %1. %2").arg(processo.exitCode()).arg(mensagens);
        return false;
    }
    if (!completo(destino)) {
        *erro = tr("A cópia do banco de dados terminou incompleta. %1").arg(mensagens);
        return false;
    }
    return true;
}

bool DumpBanco::aguardaCrescendo(QProcess &processo, const QString &destino) const
{
    const auto limite = m_limiteSemCrescer.count();
    // The poll interval is a tenth of the limit, kept between 50 ms and 5 s: the default 15
    // minutes (900000 ms) gives 90000, which is clamped to 5000.
    const int intervalo = int(std::clamp<qint64>(limite / 10, 50, 5000));
    QElapsedTimer parado;
    parado.start();
    qint64 tamanho = -1;
    // waitForFinished returns false both on a timeout and when the process is not running; the
    // state check tells the two apart, so a tool that has already ended does not loop.
    while (!processo.waitForFinished(intervalo)) {
        if (processo.state() == QProcess::NotRunning)
            break;
        // tamanho starts at -1, so the first reading always restarts the timer; each change of
        // size restarts it again.
        const qint64 agora = QFileInfo(destino).size();
        if (agora != tamanho) {
            tamanho = agora;
            parado.restart();
        } else if (parado.elapsed() >= limite) {
            processo.kill();
            processo.waitForFinished(-1);
            return false;
        }
    }
    return true;
}

bool DumpBanco::completo(const QString &arquivo)
{
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the tail is read: a dump can be gigabytes long.
    const qint64 tamanhoFinal = 512;
    // For a file shorter than 512 bytes, this seeks to 0 and the whole file is read.
    file.seek(qMax<qint64>(0, file.size() - tamanhoFinal));
    QByteArray fim = file.read(tamanhoFinal);
    // Trailing line breaks are stripped, so the last line is real text.
    while (fim.endsWith('\n') || fim.endsWith('\r'))
        fim.chop(1);
    // lastIndexOf gives -1 when there is no newline, so the start is 0 and the whole tail counts
    // as the line.
    const qsizetype inicioLinha = fim.lastIndexOf('\n') + 1;
    return fim.mid(inicioLinha).startsWith("-- Dump completed");
}
