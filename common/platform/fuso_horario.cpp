/*
 * Points TZ at the system zone file when it is unset, then has the C library read it once.
 */
#include "common/platform/fuso_horario.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

void FusoHorario::fixaDoSistema()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}
