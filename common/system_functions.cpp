#include "common/system_functions.h"

#include "common/platform/processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QVersionNumber>

QString PastaTemporaria()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString PastaWindows()
{
    return QStringLiteral("/etc");
}

QString NomeComputador()
{
    return QSysInfo::machineHostName().left(15);
}

QString VersaoAplicativo()
{
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    if (version.isNull())
        return QString();
    return QStringLiteral("%1.%2").arg(version.majorVersion()).arg(version.minorVersion());
}

bool ExecutaEEspera(const QString &arquivo, const QStringList &parametros,
                    const QString &arquivoSaida, int *codigoSaida)
{
    if (codigoSaida)
        *codigoSaida = -1;
    QProcess process;
    // Nothing is read from the program: its input is empty and its messages go where ours go.
    process.setStandardInputFile(QProcess::nullDevice());
    if (arquivoSaida.isEmpty()) {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(arquivoSaida);
    }
    process.start(arquivo, parametros);
    if (!process.waitForStarted(-1))
        return false;
    // The end may also be noticed while events are processed; the state tells either way.
    while (process.state() != QProcess::NotRunning) {
        if (process.waitForFinished(100))
            break;
        QCoreApplication::processEvents();
    }
    if (codigoSaida && process.exitStatus() == QProcess::NormalExit)
        *codigoSaida = process.exitCode();
    return true;
}

bool ProcessoAtivo(const QString &nomeArquivo)
{
    return !Processes::findByExecutable(nomeArquivo).isEmpty();
}

int EncerraProcessos(const QString &nomeArquivo)
{
    int ended = 0;
    for (const Processes::Process &process : Processes::findByExecutable(nomeArquivo)) {
        if (Processes::terminate(process.pid))
            ++ended;
    }
    return ended;
}

void Pausa(int n)
{
    // n tenths of a millisecond, i.e. n * 100 microseconds.
    const qint64 totalNs = qint64(n) * 100000;
    QElapsedTimer elapsed;
    elapsed.start();
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 remainingNs = totalNs - elapsed.nsecsElapsed();
        if (remainingNs <= 0)
            break;
        // Sleep in short slices so that events keep being processed.
        QThread::usleep(quint64(qMin<qint64>(remainingNs / 1000, 10000)) + 1);
    }
}
