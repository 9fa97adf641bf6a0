#include "common/connection_settings.h"

#include <gtest/gtest.h>

// How a [DB] HOST line splits into the hosts tried in order, each with its own port or PORT.
TEST(ConnectionSettings, AHostListSplitsIntoHostsEachWithItsPort)
{
    struct Caso
    {
        const char *host;
        QStringList esperado; // "address port" per host, in order
    };
    const Caso casos[] = {
        {"10.0.0.5", {"10.0.0.5 6306"}},
        {" 10.0.0.5 , 10.0.0.6:3307 ,10.0.0.7 ", {"10.0.0.5 6306", "10.0.0.6 3307", "10.0.0.7 6306"}},
        {"127.0.0.1:3307,127.0.0.1:3308", {"127.0.0.1 3307", "127.0.0.1 3308"}},
        {"a,, b,", {"a 6306", "b 6306"}},
        {"", {" 6306"}},
        {" , ", {" 6306"}},
        {"[::1]:3307, ::1", {"::1 3307", "::1 6306"}},
        {"db1 : 3307", {"db1 3307"}},
        {"db1:", {"db1 "}}, // a port written empty stays, to be refused as a bad port
        {"db1:abc", {"db1 abc"}},
    };
    for (const Caso &caso : casos) {
        ConnectionSettings settings;
        settings.host = caso.host;
        settings.port = "6306";
        settings.databaseName = "torvane";
        QStringList obtido;
        for (const ConnectionSettings &umHost : settings.porHost()) {
            obtido << umHost.host + ' ' + umHost.port;
            EXPECT_EQ(umHost.databaseName, "torvane");
        }
        EXPECT_EQ(obtido, caso.esperado) << caso.host;
    }
}

TEST(ConnectionSettings, TheClientAddressAndWhetherTheServerIsOnThisComputer)
{
    struct Caso
    {
        const char *host;
        const char *tcpHost;
        bool nesteComputador;
    };
    const Caso casos[] = {
        {" localhost ", "127.0.0.1", true},
        {"LOCALHOST:3307", "127.0.0.1", true},
        {"10.0.0.5", "10.0.0.5", false},
        {"10.0.0.5:3307, 10.0.0.6", "10.0.0.5", false},
        {"10.0.0.5, localhost:3307", "10.0.0.5", true}, // a node of the list runs here
        {"[::1]:3307", "::1", true},
        {"", "", false},
    };
    for (const Caso &caso : casos) {
        ConnectionSettings settings;
        settings.host = caso.host;
        EXPECT_EQ(settings.tcpHost(), caso.tcpHost) << caso.host;
        EXPECT_EQ(settings.servidorNesteComputador(), caso.nesteComputador) << caso.host;
    }
}
