#include "common/momentos_locais.h"

#include <QDate>
#include <QTime>

namespace {

// TO_DAYS('1970-01-01') on the server against QDate's Julian day of the same date.
constexpr qint64 DiasAteJuliano = 2440588 - 719528;
constexpr qint64 SegundosPorDia = 86400;

} // namespace

QDateTime MomentosLocais::momento(const QVariant &segundosDesdeAnoZero)
{
    if (segundosDesdeAnoZero.isNull())
        return {};
    bool ok = false;
    const qint64 segundos = segundosDesdeAnoZero.toLongLong(&ok);
    if (!ok || segundos < 0)
        return {};
    const qint64 dia = segundos / SegundosPorDia + DiasAteJuliano;
    const QDate data = QDate::fromJulianDay(dia);
    const QTime hora = QTime::fromMSecsSinceStartOfDay(int(segundos % SegundosPorDia) * 1000);
    const int deslocamento = deslocamentoDoDia(dia);
    if (deslocamento == DiaMisto)
        return QDateTime(data, hora);
    return QDateTime(data, hora, Qt::OffsetFromUTC, deslocamento);
}

int MomentosLocais::deslocamentoDoDia(qint64 diaJuliano)
{
    // The moments of a list come mostly in order: the day of the last one is usually the next's.
    if (diaJuliano == m_ultimoDia)
        return m_ultimoDeslocamento;
    auto conhecido = m_deslocamentos.constFind(diaJuliano);
    if (conhecido == m_deslocamentos.cend()) {
        const QDate data = QDate::fromJulianDay(diaJuliano);
        const int inicio = data.startOfDay().offsetFromUtc();
        const int fim = data.endOfDay().offsetFromUtc();
        conhecido = m_deslocamentos.insert(diaJuliano, inicio == fim ? inicio : DiaMisto);
    }
    m_ultimoDia = diaJuliano;
    m_ultimoDeslocamento = *conhecido;
    return m_ultimoDeslocamento;
}
