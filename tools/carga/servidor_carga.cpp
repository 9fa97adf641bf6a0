/*
 * Wraps a MariaDbServer for a load run. The default constructor owns a temporary folder, which is
 * removed with the object; the other constructor works in a folder and on a port that the caller
 * gives. inicia() runs escreveOpcoes, criaTabelasSistema and reinicia in that order and stops at
 * the first failure. The MariaDbServer is created by the first escreveOpcoes: before that,
 * criaTabelasSistema, reinicia and mata fail, while para succeeds. When the process runs as root
 * and an account is set, the whole data folder is handed to that account. mata() sends SIGKILL and
 * polls until the process is gone.
 */
#include "tools/carga/servidor_carga.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

ServidorCarga::ServidorCarga()
{
    // The Xs are replaced by QTemporaryDir with a unique name. A failure here can only be reported
    // later, by escreveOpcoes.
    m_pastaPropria.emplace(QDir::tempPath() + QStringLiteral("/torvane-carga-XXXXXX"));
    m_pasta = m_pastaPropria->path();
}

ServidorCarga::ServidorCarga(const QString &pasta, int porta) : m_pasta(pasta), m_portaPedida(porta) {}

ServidorCarga::~ServidorCarga()
{
    // Only a running server is stopped, and its stop error is discarded.
    if (m_servidor && m_servidor->runningPid() > 0)
        m_servidor->stop(nullptr);
}

bool ServidorCarga::inicia(QString *erro)
{
    // The && chain stops at the first step that fails, leaving its reason in *erro.
    return escreveOpcoes({}, erro) && criaTabelasSistema(erro) && reinicia(erro);
}

bool ServidorCarga::escreveOpcoes(const QStringList &linhasExtras, QString *erro)
{
    // The validity check applies only to the owned temporary folder; a folder given by the caller
    // is not checked here.
    if (m_pastaPropria && !m_pastaPropria->isValid()) {
        *erro = QStringLiteral("cannot create a temporary folder: %1").arg(m_pastaPropria->errorString());
        return false;
    }
    // The server is created only once: later calls reuse it and only write the option file again.
    // Its port is the requested one when above 0, otherwise a free one.
    if (!m_servidor) {
        m_servidor = std::make_unique<MariaDbServer>(m_pasta, m_portaPedida > 0 ? m_portaPedida : MariaDbServer::freePort());
        m_servidor->setRunAsUser(m_usuario);
    }
    // Commits are flushed at every transaction, so that a killed server keeps what it answered
    // as committed: that is what the verdict checks.
    const QStringList linhas = QStringList{QStringLiteral("bind-address=127.0.0.1"), QStringLiteral("innodb_buffer_pool_size=256M"),
                                           QStringLiteral("innodb_flush_log_at_trx_commit=1"), QStringLiteral("skip-log-bin"),
                                           QStringLiteral("max_connections=500")}
                               + linhasExtras;
    // A cluster's node that joins by a copy of another's files starts from an empty folder.
    if (!QDir().mkpath(m_servidor->dataDirectory())) {
        *erro = QStringLiteral("cannot create %1").arg(m_servidor->dataDirectory());
        return false;
    }
    // The option file is written before the folder is handed over, so the new file is handed to
    // the account as well.
    return m_servidor->writeOptionFile(erro, linhas) && entregaPasta(erro);
}

bool ServidorCarga::criaTabelasSistema(QString *erro) { return m_servidor && m_servidor->initialize(erro); }

bool ServidorCarga::entregaPasta(QString *erro) const
{
    // With no account set, or when not running as root (effective uid other than 0), nothing is
    // handed over and this counts as success.
    if (m_usuario.isEmpty() || ::geteuid() != 0)
        return true;
    const passwd *conta = ::getpwnam(m_usuario.toLocal8Bit().constData());
    if (!conta) {
        *erro = QStringLiteral("there is no account %1 to run the server as").arg(m_usuario);
        return false;
    }
    // The server writes its log itself once it runs as that account: the file must be its own.
    QFile log(m_servidor->logFile());
    // Opening for Append creates the log when it is missing, so the file exists and is handed to
    // the account together with the rest of the folder.
    if (!log.open(QIODevice::Append)) {
        *erro = QStringLiteral("cannot write %1: %2").arg(log.fileName(), log.errorString());
        return false;
    }
    log.close();
    QStringList caminhos{m_pasta};
    // The listing is recursive and includes hidden and system entries. Because lchown is used,
    // symbolic links are changed themselves and their targets are left alone.
    for (QDirIterator it(m_pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        caminhos << it.next();
    for (const QString &caminho : caminhos) {
        if (::lchown(QFile::encodeName(caminho).constData(), conta->pw_uid, conta->pw_gid) != 0) {
            *erro = QStringLiteral("cannot hand %1 to %2").arg(caminho, m_usuario);
            return false;
        }
    }
    return true;
}

bool ServidorCarga::mata(QString *erro)
{
    const qint64 pid = m_servidor ? m_servidor->runningPid() : 0;
    if (pid <= 0) {
        *erro = QStringLiteral("the private server is not running");
        return false;
    }
    ::kill(pid_t(pid), SIGKILL);
    // Polls every 20 ms for up to 30 s. A server still running after that is reported as an error.
    QDeadlineTimer prazo(30000);
    while (m_servidor->runningPid() > 0 && !prazo.hasExpired())
        QThread::msleep(20);
    if (m_servidor->runningPid() > 0) {
        *erro = QStringLiteral("the private server did not end after SIGKILL");
        return false;
    }
    return true;
}

// Allows up to 120 s for the start, which covers the crash recovery after a kill; para() allows 60
// s for the stop.
bool ServidorCarga::reinicia(QString *erro) { return m_servidor && m_servidor->start(erro, 120000); }

bool ServidorCarga::para(QString *erro) { return !m_servidor || m_servidor->stop(erro, 60000); }
