// The parts of torvane-carga that decide what its run proves, without a server: the tariff
// tables it installs, its own reckoning of a percentage discount, the compass that makes the
// faults come within the run however slowly the machine goes, and its book.
#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/tarifacao.h"
#include "tools/carga/banco_carga.h"
#include "tools/carga/compasso_falhas.h"
#include "tools/carga/guiche_simulado.h"
#include "tools/carga/razao_carga.h"
#include "tools/carga/tabelas_carga.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The price of a stay of `minutos` from `entrada`; nothing when the engine refuses it.
std::optional<Money> preco(const TTarifacaoDados &dados, TDataHora entrada, int minutos)
{
    TTarifacaoResultado resultado;
    try {
        TTarifacao().Calcular(resultado, dados, entrada + minutos * tarifa::kMsPorMinuto, entrada);
    } catch (const TErroTarifacao &) {
        return std::nullopt;
    }
    return Money::fromTenThousandths(resultado.ValorTotal);
}

} // namespace

TEST(CargaTabelas, TheFullTablesPriceEveryStayTheRunMakesWithAndWithoutEachAgreement)
{
    QList<TTarifacaoDados> acordos{TTarifacaoDados()};
    for (const TConvenio &convenio : BancoCarga::modelosConvenio())
        acordos << convenio.dadosTarifacao();
    // Entries at night, in the morning and in the evening, so that overnight and shift windows
    // fall in every part of a stay; stays up to the longest entry moved back, and two days more
    // for the run itself.
    const TDataHora segunda = *tarifa::CodificarDataHora(2026, 1, 5, 0, 0);
    const TDataHora entradas[] = {segunda + 5 * tarifa::kMsPorMinuto, segunda + (7 * 60 + 45) * tarifa::kMsPorMinuto,
                                  segunda + (19 * 60 + 10) * tarifa::kMsPorMinuto};
    for (int indice = 0; indice < TabelasCarga::quantas(); ++indice) {
        TTipoVeiculo tipo;
        tipo.Descricao = QStringLiteral("CARRO");
        TabelasCarga::preenche(tipo, indice);
        ASSERT_FALSE(tipo.valida()) << indice;
        for (const TTarifacaoDados &acordo : acordos) {
            const TTarifacaoDados dados = tipo.dadosTarifacao(acordo);
            for (const TDataHora entrada : entradas) {
                for (int minutos = 0; minutos <= GuicheSimulado::RecuoMaximoMinutos + 2 * 1440; ++minutos)
                    ASSERT_TRUE(preco(dados, entrada, minutos)) << "table " << indice << ", agreement "
                                                                << acordo.ConvenioDescricao << ", " << minutos << " min";
            }
        }
    }
}

TEST(CargaTabelas, TheTypeLeftIncompletePricesItsFirstHourOnly)
{
    TTipoVeiculo tipo = TabelasCarga::soPrimeiraHora();
    ASSERT_FALSE(tipo.valida());
    const TTarifacaoDados dados = tipo.dadosTarifacao();
    const TDataHora entrada = *tarifa::CodificarDataHora(2026, 1, 5, 8, 0);
    EXPECT_EQ(preco(dados, entrada, 45), tipo.ValorHora);
    EXPECT_FALSE(preco(dados, entrada, 61));
    EXPECT_FALSE(preco(dados, entrada, 8 * 60));
}

TEST(CargaDesconto, APercentageOffIsWorkedOutExactlyAndRoundedOnceHalfACentUp)
{
    struct Caso
    {
        qint64 preco;      // cents
        int percentual;
        qint64 devido;     // cents
        bool fracao;
    };
    const Caso casos[] = {
        {1005, 15, 854, true},   // 8,5425
        {1010, 15, 859, true},   // 8,585: the half cent goes up
        {8270, 15, 7030, true},  // 70,295
        {1000, 15, 850, false},
        {1005, 0, 1005, false},
        {1005, 100, 0, false},
        {0, 15, 0, false},
    };
    for (const Caso &caso : casos) {
        bool fracao = !caso.fracao;
        EXPECT_EQ(GuicheSimulado::comDesconto(Money::fromCents(caso.preco), Money::fromUnits(caso.percentual), &fracao),
                  Money::fromCents(caso.devido))
            << caso.preco << " less " << caso.percentual << " %";
        EXPECT_EQ(fracao, caso.fracao) << caso.preco << " less " << caso.percentual << " %";
    }
}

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

// An exit a desk only read after a commit in doubt gives way to what another desk saw commit,
// a closing or a cancellation, whichever came first into the book; what that desk saw is
// counted once.
TEST(CargaRazao, AnExitOnlyReadGivesWayToAClosingOrCancellationSeenCommitted)
{
    const RazaoCarga::Saida lida{Money(), Money::fromUnits(5), 3, 2};
    for (const bool cancelada : {false, true}) {
        RazaoCarga razao;
        razao.saidaLida(7, lida);
        if (cancelada)
            razao.cancelamento(7);
        else
            razao.saida(7, RazaoCarga::Saida{Money::fromUnits(9), Money(), 0, 1}, 1.0);
        const RazaoCarga::Retrato r = razao.retrato();
        EXPECT_EQ(r.saidasRepetidas, 0) << cancelada;
        EXPECT_EQ(r.cancelados.contains(7), cancelada);
        EXPECT_EQ(r.saidasPorMovimento.contains(7), !cancelada);
        EXPECT_EQ(r.saidas, cancelada ? 0 : 1);
        EXPECT_EQ(r.debitosPorVoucher.value(3), Money()) << cancelada;
    }
}
