#pragma once

#include <QDateTime>
#include <QHash>
#include <QVariant>

#include <limits>

// The server's DATETIME values of a long list as local date-times. A column read as
// "TO_SECONDS(column)" is a plain count of seconds from the server's year zero, with no time
// zone; building a local QDateTime from it the usual way asks the system's time zone rules for
// every value, which on a year of stays costs more than reading them. Here the rules are asked
// once per day: a day whose offset from UTC does not change gives its moments that fixed offset
// (the same instant and the same wall-clock reading as the local value), and only a day with a
// change of offset builds each moment the usual way.
class MomentosLocais
{
public:
    // A null value (an empty column, or a zero date the server cannot count) gives a null
    // date-time.
    QDateTime momento(const QVariant &segundosDesdeAnoZero);

private:
    static constexpr int DiaMisto = std::numeric_limits<int>::min();
    int deslocamentoDoDia(qint64 diaJuliano);

    qint64 m_ultimoDia = -1;
    int m_ultimoDeslocamento = 0;
    QHash<qint64, int> m_deslocamentos;
};
