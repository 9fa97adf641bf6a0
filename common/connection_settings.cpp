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

QString ConnectionSettings::tcpHost() const
{
    const QString trimmed = host.trimmed();
    return trimmed.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ? QStringLiteral("127.0.0.1") : trimmed;
}

bool ConnectionSettings::servidorNesteComputador() const
{
    const QString endereco = tcpHost();
    return endereco == QLatin1String("127.0.0.1") || endereco == QLatin1String("::1");
}
