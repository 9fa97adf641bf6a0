// Moments built once per day must be the local moments the usual construction gives, on the
// days the clocks change too.
#include "common/momentos_locais.h"

#include <QDateTime>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// What the server's TO_SECONDS gives for a wall-clock reading.
qint64 toSeconds(const QDate &data, const QTime &hora)
{
    return (data.toJulianDay() - 1721060) * 86400 + hora.msecsSinceStartOfDay() / 1000;
}

TEST(MomentosLocais, EachMomentIsTheLocalOneInWallClockAndInstantAcrossAChangeOfOffset)
{
    const QByteArray antes = qgetenv("TZ");
    // Lisbon moves its clocks on the last Sunday of March (01:00 → 02:00) and of October.
    qputenv("TZ", QByteArrayLiteral("Europe/Lisbon"));
    if (QDateTime(QDate(2025, 1, 15), QTime(12, 0)).offsetFromUtc() == QDateTime(QDate(2025, 7, 15), QTime(12, 0)).offsetFromUtc())
        GTEST_SKIP() << "the system has no rules for Europe/Lisbon";

    const QList<QPair<QDate, QTime>> leituras = {
        {QDate(2025, 3, 29), QTime(23, 59, 59)}, {QDate(2025, 3, 30), QTime(0, 30)},
        {QDate(2025, 3, 30), QTime(2, 30)},      {QDate(2025, 3, 30), QTime(23, 0)},
        {QDate(2025, 7, 15), QTime(12, 0, 1)},   {QDate(2025, 10, 26), QTime(1, 30)},
        {QDate(2025, 10, 26), QTime(3, 0)},      {QDate(2025, 12, 31), QTime(0, 0)},
        {QDate(2025, 7, 15), QTime(8, 0)}, // back to a day already seen
    };
    MomentosLocais momentos;
    for (const auto &[data, hora] : leituras) {
        const QDateTime lido = momentos.momento(QVariant(toSeconds(data, hora)));
        const QDateTime esperado(data, hora);
        EXPECT_EQ(lido.date(), data) << data.toString().toStdString();
        EXPECT_EQ(lido.time(), hora) << data.toString().toStdString();
        EXPECT_EQ(lido.toMSecsSinceEpoch(), esperado.toMSecsSinceEpoch()) << data.toString().toStdString();
        EXPECT_EQ(lido.offsetFromUtc(), esperado.offsetFromUtc()) << data.toString().toStdString();
    }
    EXPECT_TRUE(momentos.momento(QVariant()).isNull());
    EXPECT_TRUE(momentos.momento(QVariant(QMetaType::fromType<qlonglong>())).isNull());

    if (antes.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", antes);
}

} // namespace
