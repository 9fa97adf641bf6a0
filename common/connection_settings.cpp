/*
 * Splits the comma-separated host list into entries, and each entry into an address and an
 * optional port. paraHost, porHost, tcpHost and servidorNesteComputador all build on hostList and
 * separa.
 */
#include "common/connection_settings.h"

namespace {

struct Endereco
{
    QString host;
    QString port;
    bool temPorta = false; // the entry names a port of its own
};

// "host", "host:port", "[v6]:port" or a bare IPv6 address (several colons, no port).
Endereco separa(const QString &entrada)
{
    // Without a closing bracket, the entry falls through to the colon rules below.
    if (entrada.startsWith(QLatin1Char('['))) {
        const qsizetype fecha = entrada.indexOf(QLatin1Char(']'));
        if (fecha > 0) {
            const QString resto = entrada.mid(fecha + 1).trimmed();
            const bool temPorta = resto.startsWith(QLatin1Char(':'));
            // "[::1]:3307" gives host "::1" and port "3307"; "[::1]" gives host "::1" with no port
            // of its own.
            return {entrada.mid(1, fecha - 1).trimmed(), temPorta ? resto.mid(1).trimmed() : QString(), temPorta};
        }
    }
    const qsizetype doisPontos = entrada.indexOf(QLatin1Char(':'));
    // "fe80::1" has several colons, so the whole text is the host; "db1" has none.
    if (doisPontos < 0 || entrada.count(QLatin1Char(':')) > 1)
        return {entrada, QString(), false};
    // A colon with nothing after it is a port written empty, so an invalid one.
    return {entrada.left(doisPontos).trimmed(), entrada.mid(doisPontos + 1).trimmed(), true};
}

bool ehLocalhost(const QString &endereco) { return endereco.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0; }

} // namespace

int ConnectionSettings::portFromText(const QString &text, bool *ok)
{
    bool converted = false;
    // " 3307 " gives 3307, while "0", "70000" or "" give 0 with *ok false.
    const int number = text.trimmed().toInt(&converted);
    const bool valid = converted && number > 0 && number <= 65535;
    if (ok)
        *ok = valid;
    return valid ? number : 0;
}

QStringList ConnectionSettings::hostList() const
{
    QStringList entradas;
    for (const QString &parte : host.split(QLatin1Char(','))) {
        const QString entrada = parte.trimmed();
        if (!entrada.isEmpty())
            entradas << entrada;
    }
    // This guarantees at least one entry, so constFirst in tcpHost and the connection loop always
    // have a host.
    if (entradas.isEmpty())
        entradas << QString();
    return entradas;
}

ConnectionSettings ConnectionSettings::paraHost(const QString &entrada) const
{
    const Endereco endereco = separa(entrada.trimmed());
    ConnectionSettings umHost = *this;
    umHost.host = endereco.host;
    if (endereco.temPorta)
        umHost.port = endereco.port;
    return umHost;
}

QList<ConnectionSettings> ConnectionSettings::porHost() const
{
    QList<ConnectionSettings> hosts;
    for (const QString &entrada : hostList())
        hosts << paraHost(entrada);
    return hosts;
}

QString ConnectionSettings::tcpHost() const
{
    const QString endereco = separa(hostList().constFirst()).host;
    // Only the first entry counts. "LOCALHOST" in any case becomes 127.0.0.1.
    return ehLocalhost(endereco) ? QStringLiteral("127.0.0.1") : endereco;
}

bool ConnectionSettings::servidorNesteComputador() const
{
    for (const QString &entrada : hostList()) {
        const QString endereco = separa(entrada).host;
        // Only these literal forms count as local; any other address of this computer is treated
        // as remote.
        if (ehLocalhost(endereco) || endereco == QLatin1String("127.0.0.1") || endereco == QLatin1String("::1"))
            return true;
    }
    return false;
}
