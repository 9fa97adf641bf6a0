#include "common/connection_settings.h"

int ConnectionSettings::portFromText(const QString &text, bool *ok)
{
    bool converted = false;
    const int number = text.trimmed().toInt(&converted);
    const bool valid = converted && number > 0 && number <= 65535;
    if (ok)
        *ok = valid;
    return valid ? number : 0;
}
