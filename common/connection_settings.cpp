#include "common/connection_settings.h"

int ConnectionSettings::portNumber(bool *ok) const
{
    bool converted = false;
    const int number = port.trimmed().toInt(&converted);
    const bool valid = converted && number > 0 && number <= 65535;
    if (ok)
        *ok = valid;
    return valid ? number : 0;
}
