#include "common/executa_em_fundo.h"

#include <QThread>

#include <memory>

void ExecutaEmFundo(const std::function<void()> &trabalho, QEventLoop::ProcessEventsFlags flags)
{
    QEventLoop espera;
    const std::unique_ptr<QThread> linha(QThread::create(trabalho));
    QObject::connect(linha.get(), &QThread::finished, &espera, &QEventLoop::quit);
    linha->start();
    // The thread may have ended before the loop starts; then its signal is already queued.
    espera.exec(flags);
    linha->wait();
}
