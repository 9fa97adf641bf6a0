// The parts of torvane-carga that decide what its run proves, without a server: the compass
// that makes the faults come within the run however slowly the machine goes.
#include "tools/carga/compasso_falhas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(CargaCompasso, ASlowInjectorStillStrikesBeforeTheDesksFinish)
{
    // One desk of 300 cycles and a server kill that takes long: the desk keeps working past
    // the kill's moment, then waits for it before its deadline.
    constexpr int Ciclos = 300;
    CompassoFalhas compasso(OpcoesCarga::MataServidor, Ciclos, 1);
    ASSERT_EQ(compasso.previstas(), 1);
    std::atomic<int> feitos{0};
    std::thread guiche([&] {
        for (int n = 0; n < Ciclos; ++n) {
            compasso.antesDoCiclo();
            feitos = n + 1;
            compasso.cicloFeito();
        }
    });
    ASSERT_TRUE(compasso.esperaProxima());
    const int aoGolpe = feitos;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int depoisDoGolpe = feitos;
    compasso.feita();
    EXPECT_FALSE(compasso.esperaProxima());
    guiche.join();
    EXPECT_GE(aoGolpe, Ciclos / 2);
    EXPECT_LT(depoisDoGolpe, Ciclos);
    EXPECT_EQ(feitos, Ciclos);
}

TEST(CargaCompasso, NoDeskWaitsForAFaultOnceTheInjectionGaveUp)
{
    CompassoFalhas compasso(OpcoesCarga::MataConexoes, 200, 3);
    ASSERT_GT(compasso.previstas(), 1);
    std::thread guiche([&] {
        for (int n = 0; n < 200; ++n) {
            compasso.antesDoCiclo();
            compasso.cicloFeito();
        }
    });
    ASSERT_TRUE(compasso.esperaProxima());
    compasso.libera();
    guiche.join();
    EXPECT_FALSE(compasso.esperaProxima());
}
