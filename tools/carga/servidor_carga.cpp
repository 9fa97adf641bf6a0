#include "tools/carga/servidor_carga.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <sys/types.h>

ServidorCarga::ServidorCarga() : m_pasta(QDir::tempPath() + QStringLiteral("/torvane-carga-XXXXXX")) {}

ServidorCarga::~ServidorCarga()
{
    if (m_servidor && m_servidor->runningPid() > 0)
        m_servidor->stop(nullptr);
}

bool ServidorCarga::inicia(QString *erro)
{
    if (!m_pasta.isValid()) {
        *erro = QStringLiteral("cannot create a temporary folder: %1").arg(m_pasta.errorString());
        return false;
    }
    m_servidor = std::make_unique<MariaDbServer>(m_pasta.path(), MariaDbServer::freePort());
    // Commits are flushed at every transaction, so that a killed server keeps what it answered
    // as committed: that is what the verdict checks.
    const QStringList linhas{QStringLiteral("bind-address=127.0.0.1"), QStringLiteral("innodb_buffer_pool_size=256M"),
                             QStringLiteral("innodb_flush_log_at_trx_commit=1"), QStringLiteral("skip-log-bin"),
                             QStringLiteral("max_connections=500")};
    return m_servidor->writeOptionFile(erro, linhas) && m_servidor->initialize(erro) && m_servidor->start(erro, 120000);
}

bool ServidorCarga::mata(QString *erro)
{
    const qint64 pid = m_servidor ? m_servidor->runningPid() : 0;
    if (pid <= 0) {
        *erro = QStringLiteral("the private server is not running");
        return false;
    }
    ::kill(pid_t(pid), SIGKILL);
    QDeadlineTimer prazo(30000);
    while (m_servidor->runningPid() > 0 && !prazo.hasExpired())
        QThread::msleep(20);
    if (m_servidor->runningPid() > 0) {
        *erro = QStringLiteral("the private server did not end after SIGKILL");
        return false;
    }
    return true;
}

bool ServidorCarga::reinicia(QString *erro) { return m_servidor && m_servidor->start(erro, 120000); }
