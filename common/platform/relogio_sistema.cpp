/*
 * Sets the system clock through clock_settime and turns a failure into a readable reason, with its
 * own sentence for a missing privilege.
 */
#include "common/platform/relogio_sistema.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <ctime>

bool RelogioSistema::acerta(const QDateTime &instante, QString *erro)
{
    const qint64 ms = instante.toMSecsSinceEpoch();
    timespec valor{};
    valor.tv_sec = time_t(ms / 1000);
    // The milliseconds split into seconds and nanoseconds: 1500 ms gives tv_sec 1 and tv_nsec
    // 500000000.
    valor.tv_nsec = long(ms % 1000) * 1000000L;
    if (clock_settime(CLOCK_REALTIME, &valor) == 0)
        return true;
    const int codigo = errno;
    *erro = codigo == EPERM ? QCoreApplication::translate("RelogioSistema",
                                                          "este usuário não tem permissão para acertar o relógio")
                            : QString::fromLocal8Bit(std::strerror(codigo));
    return false;
}
