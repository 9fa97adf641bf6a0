// The system's zone read once must be the zone the program would have used anyway.
#include "common/platform/fuso_horario.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// A winter and a summer moment of either hemisphere, as local times, with their offsets.
QList<int> offsets()
{
    QList<int> list;
    for (const QDateTime &moment : {QDateTime(QDate(2026, 1, 15), QTime(12, 0)), QDateTime(QDate(2026, 7, 15), QTime(12, 0))})
        list << moment.offsetFromUtc();
    return list;
}

TEST(FusoHorario, TheSystemsZoneReadOnceGivesTheSameLocalTimesAndLeavesAChosenZoneAlone)
{
    const QByteArray antes = qgetenv("TZ");
    qunsetenv("TZ");
    const QList<int> semTz = offsets();
    const QByteArray zona = QTimeZone::systemTimeZoneId();

    FusoHorario::fixaDoSistema();
    EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");
    EXPECT_EQ(offsets(), semTz);
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), zona);

    // A zone the user chose stays the program's.
    qputenv("TZ", QByteArrayLiteral("America/Sao_Paulo"));
    FusoHorario::fixaDoSistema();
    EXPECT_EQ(qgetenv("TZ"), "America/Sao_Paulo");
    EXPECT_EQ(QDateTime(QDate(2026, 7, 15), QTime(12, 0)).offsetFromUtc(), -3 * 3600);

    if (antes.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", antes);
}

} // namespace
