#pragma once

#include <QDateTime>
#include <QString>

// The computer's clock.
namespace RelogioSistema {

// Sets the system clock to an instant. Needs the privilege to set the time (root or
// CAP_SYS_TIME); without it, false and the reason in `erro`.
bool acerta(const QDateTime &instante, QString *erro);

} // namespace RelogioSistema
