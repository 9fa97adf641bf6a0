/*
 * Makes the day's backup archive and, when a sender is set, passes it to the web service, logging
 * each step with the task's tag. executa takes the archive path from the weekday, creates the
 * backups folder, lets CopiaSeguranca write the archive, then calls the Envio function that
 * envioPara builds around a ServicoWeb. A run stops at the first failure and leaves that failure's
 * reason in erro.
 */
#include "service/tarefa_backup.h"

#include "common/web/servico_web.h"

#include <QDir>

const QString TarefaBackup::Etiqueta = QStringLiteral("(BACKUP-NUVEM)");

TarefaBackup::TarefaBackup(const ConnectionSettings &conexao, const QString &pastaPrograma, RegistroServico &registro)
    : m_copia(conexao), m_pastaPrograma(pastaPrograma), m_registro(registro)
{
}

QString TarefaBackup::arquivoDoDia(const QString &pastaPrograma, const QDate &dia)
{
    // Indexed by QDate::dayOfWeek() - 1 (Monday first).
    static const char *const nomes[] = {"SEG", "TER", "QUA", "QUI", "SEX", "SAB", "DOM"};
    // QDate::dayOfWeek gives 1 for Monday through 7 for Sunday, so Monday maps to "SEG" and Sunday
    // to "DOM". A Wednesday, for example, gives backups/QUA.BKP inside the program folder, so each
    // weekday's archive is overwritten a week later.
    return QDir(pastaPrograma).filePath(QStringLiteral("backups/") + QLatin1String(nomes[dia.dayOfWeek() - 1])
                                        + QStringLiteral(".BKP"));
}

TarefaBackup::Envio TarefaBackup::envioPara(const WebServiceSettings &servico)
{
    // The settings are captured by value, so the function can still be used after envioPara
    // returns. Each call builds its own ServicoWeb.
    return [servico](const QString &arquivo) {
        ServicoWeb web(servico);
        RespostaEnvio envio;
        envio.aceita = web.enviaBackup(arquivo, &envio.erro);
        const RespostaHttp &resposta = web.ultimaResposta();
        // The status and body are copied only when the server answered. For a connection or TLS
        // failure the status stays 0, and executa then logs no response lines.
        if (resposta.respondida) {
            envio.status = resposta.codigo;
            envio.resposta = QString::fromUtf8(resposta.corpo);
        }
        return envio;
    };
}

void TarefaBackup::registra(const QString &texto) const { m_registro.registra(texto + QLatin1Char(' ') + Etiqueta); }

bool TarefaBackup::executa(const QDate &hoje, QString *erro)
{
    registra(QStringLiteral("GERANDO ARQUIVO"));
    const QString arquivo = arquivoDoDia(m_pastaPrograma, hoje);
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be created
    // ends the run here.
    if (!QDir().mkpath(QFileInfo(arquivo).absolutePath())) {
        *erro = tr("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()));
        registra(QStringLiteral("ERROR: ") + *erro);
        return false;
    }
    if (!m_copia.gera(arquivo, erro)) {
        registra(QStringLiteral("ERROR: ") + *erro);
        return false;
    }
    registra(tr("CÓPIA GRAVADA EM %1").arg(QDir::toNativeSeparators(arquivo)));
    // With no sender set, the run counts as done once the archive is written.
    if (!m_envio)
        return true;

    const RespostaEnvio envio = m_envio(arquivo);
    // The answer is logged whether or not it was accepted, so a refusal can be read together with
    // its body.
    if (envio.status != 0) {
        registra(QStringLiteral("RESPONSE CODE: ") + QString::number(envio.status));
        registra(QStringLiteral("IN: ") + envio.resposta);
    }
    if (!envio.aceita) {
        *erro = envio.erro;
        registra(QStringLiteral("ERROR: ") + envio.erro);
        return false;
    }
    return true;
}
