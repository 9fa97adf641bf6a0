// The price simulator: reading a stay from a JSON line, writing its result, refusing bad lines.

#include "desk/tariff/tarifacao.h"
#include "tools/simulador_tarifa.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

nlohmann::json Saida(const std::string& linha, bool valida = true)
{
    const TSimuladorTarifa::TLinha saida = TSimuladorTarifa::Processar(linha);
    EXPECT_EQ(saida.valida, valida) << linha << " -> " << saida.texto;
    return nlohmann::json::parse(saida.texto);
}

const std::string kEstadia = R"("Entrada":"2026-01-05 08:00:00","Saida":"2026-01-05 10:40:00")";

TEST(SimuladorTarifa, PricesTheExampleOfItsHelp)
{
    const std::string linha = R"({"Tolerancia":5,"ValorHora":"10","ValorHoraAdicional":"5","ValorDiaria":"40","HorasDiaria":24,)"
                              + kEstadia + "}";
    const TSimuladorTarifa::TLinha saida = TSimuladorTarifa::Processar(linha);
    EXPECT_NE(saida.texto.find(R"("ValorTotal":"20.0000")"), std::string::npos) << saida.texto;
    EXPECT_NE(saida.texto.find(R"("Horas":3)"), std::string::npos);
    EXPECT_NE(saida.texto.find(R"("Permanencia":"02:40")"), std::string::npos);
    EXPECT_EQ(saida.texto.find('\n'), std::string::npos);
    const nlohmann::json j = nlohmann::json::parse(saida.texto);
    EXPECT_EQ(j["Entrada"], "2026-01-05 08:00:00");
    EXPECT_EQ(j["UltimoMinutoMensalista"], "");
    EXPECT_FALSE(j.contains("Erro"));
    EXPECT_NE(TSimuladorTarifa::Ajuda().find(R"("ValorTotal":"20.0000")"), std::string::npos);
}

TEST(SimuladorTarifa, ReadsEveryKindOfMember)
{
    // Every input kind at once: the output must equal the engine's result on the same record.
    const std::string linha =
        R"({"Tolerancia":5,"CortesiaMinutos":3,"ConvenioDescricao":"LOJA","ConvenioMinutos":30,"ConvenioClientePaga":true,)"
        R"("ConvenioPrePago":false,"ConvenioValor":2.5,"ConvenioIdTabela":4,"VoucherCodigo":"V9","VoucherSaldo":"1.2345",)"
        R"("ConvenioDescontoPercentual":"0","ConvenioDescontoValor":0,"PrimeiraHoraMinutos":30,"PrimeiraHoraValor":"1",)"
        R"("PrimeiraHoraImperativo":true,"Valor15min":"1","Valor15minAdicional":"0.75","Valor30min":"1.8","Valor30minAdicional":"1.5",)"
        R"("ValorHora":"4","ValorHoraAdicional":"3","HorasDiaria":24,"ValorDiaria":"30","PernoiteEntrada":"20:00","PernoiteSaida":"06:00",)"
        R"("HorasPernoite":0,"ValorPernoite":"12","IdMensalista":8,)"
        R"("RegraPlano":"{\"TIPO\":\"DIAS_DA_SEMANA\",\"CONFIGURACAO\":[{\"D\":\"1\",\"E\":\"09:00\",\"S\":\"09:30\"}]}",)"
        R"("TarifarMensalistaInadimplente":false,"MensalistaAposPagamento":false,"TarifarMensalistaInadimplenteDias":3,)"
        R"("MensalistaDescontoExcedente":10,"UltimoUsoMensalista":"2026-01-01 10:00:00","UltimoVencimento":"",)"
        R"("MinutosUsoMes":12,"ValorPago":"0","TurnoManhaEntrada":"06:00","TurnoManhaSaida":"12:00","TurnoManhaValor":"9",)"
        R"("TurnoTardeEntrada":-1,"TurnoTardeSaida":-1,"TurnoTardeValor":"5","InicioCobertura":"2026-01-05 09:10:00",)"
        R"("Entrada":"2026-01-05 07:00:30","Saida":"2026-01-06 09:15:00"})";
    const nlohmann::json j = Saida(linha);

    TTarifacaoDados d;
    d.Tolerancia = 5;
    d.CortesiaMinutos = 3;
    d.ConvenioDescricao = "LOJA";
    d.ConvenioMinutos = 30;
    d.ConvenioClientePaga = true;
    d.ConvenioValor = 25000;
    d.ConvenioIdTabela = 4;
    d.VoucherCodigo = "V9";
    d.VoucherSaldo = 12345;
    d.PrimeiraHoraMinutos = 30;
    d.PrimeiraHoraValor = 10000;
    d.PrimeiraHoraImperativo = true;
    d.Valor15min = 10000;
    d.Valor15minAdicional = 7500;
    d.Valor30min = 18000;
    d.Valor30minAdicional = 15000;
    d.ValorHora = 40000;
    d.ValorHoraAdicional = 30000;
    d.HorasDiaria = 24;
    d.ValorDiaria = 300000;
    d.PernoiteEntrada = tarifa::CodificarHora(20, 0);
    d.PernoiteSaida = tarifa::CodificarHora(6, 0);
    d.ValorPernoite = 120000;
    d.IdMensalista = 8;
    d.RegraPlano = R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"09:00","S":"09:30"}]})";
    d.MensalistaAposPagamento = false;
    d.TarifarMensalistaInadimplenteDias = 3;
    d.MensalistaDescontoExcedente = 10;
    d.UltimoUsoMensalista = *tarifa::LerDataHora("2026-01-01 10:00:00");
    d.MinutosUsoMes = 12;
    d.TurnoManhaEntrada = tarifa::CodificarHora(6, 0);
    d.TurnoManhaSaida = tarifa::CodificarHora(12, 0);
    d.TurnoManhaValor = 90000;
    d.TurnoTardeEntrada = -1;
    d.TurnoTardeSaida = -1;
    d.TurnoTardeValor = 50000;
    TTarifacaoResultado r;
    TTarifacao().Calcular(r, d, *tarifa::LerDataHora("2026-01-06 09:15:00"), *tarifa::LerDataHora("2026-01-05 07:00:30"),
                          *tarifa::LerDataHora("2026-01-05 09:10:00"));

    EXPECT_EQ(j["ValorTotal"], tarifa::FormatarMoeda(r.ValorTotal));
    EXPECT_EQ(j["ValorTarifa"], tarifa::FormatarMoeda(r.ValorTarifa));
    EXPECT_EQ(j["ValorVoucher"], tarifa::FormatarMoeda(r.ValorVoucher));
    EXPECT_EQ(j["MinutosMensalista"], r.MinutosMensalista);
    EXPECT_EQ(j["MinutosMensalista"], 20); // 09:11 to 09:30
    EXPECT_EQ(j["UltimoMinutoMensalista"], "2026-01-05 09:30:00");
    EXPECT_EQ(j["Pernoites"], r.Pernoites);
    EXPECT_EQ(j["Diarias"], r.Diarias);
    EXPECT_EQ(j["TurnosManha"], r.TurnosManha);
    EXPECT_EQ(j["Horas"], r.Horas);
    EXPECT_EQ(j["DescontoMensalista"], 10);
    EXPECT_EQ(j["VoucherCodigo"], "V9");
    EXPECT_EQ(j["Entrada"], "2026-01-05 07:00:00");
    EXPECT_EQ(j["Permanencia"], r.Permanencia);
}

// A window the plans register wrote to run through midnight covers the evening up to 23:59.
TEST(SimuladorTarifa, WindowEndingAtMidnightCoversTheEvening)
{
    const nlohmann::json j = Saida(
        R"({"ValorHora":"10","ValorHoraAdicional":"5","IdMensalista":8,)"
        R"("RegraPlano":"{\"TIPO\":\"DIAS_ALTERNADOS\",\"CONFIGURACAO\":[{\"E\":\"22:00\",\"S\":\"00:00\"}]}",)"
        R"("Entrada":"2026-01-05 22:00:00","Saida":"2026-01-05 23:59:00"})");
    EXPECT_EQ(j["MinutosMensalista"], 119);
    EXPECT_EQ(j["ValorTotal"], "0.0000");
}

TEST(SimuladorTarifa, FailedCalculationKeepsTheResultBesideTheError)
{
    const nlohmann::json j = Saida(R"({"ValorHora":"5","PrimeiraHoraMinutos":20,"PrimeiraHoraValor":"1.5","PrimeiraHoraImperativo":true,)"
                                   + kEstadia + "}");
    EXPECT_EQ(j["Erro"], "TOO MANY LOOPS");
    EXPECT_EQ(j["ValorTarifa"], "1.5000");
    EXPECT_EQ(j["ValorTotal"], "0.0000");
    EXPECT_EQ(j["Saida"], "2026-01-05 10:40:00");
}

TEST(SimuladorTarifa, RefusesBadLinesNamingTheMember)
{
    struct Caso { std::string linha; std::string trecho; };
    const Caso casos[] = {
        {"not json", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {"42", "not a JSON object"},
        {R"({"Tolerancia":"5",)" + kEstadia + "}", "\"Tolerancia\""},
        {R"({"Tolerancia":-1,)" + kEstadia + "}", "\"Tolerancia\": a count cannot be negative"},
        {R"({"HorasDiaria":2.5,)" + kEstadia + "}", "\"HorasDiaria\""},
        {R"({"Tolerancia":99999999999,)" + kEstadia + "}", "\"Tolerancia\""},
        {R"({"ValorHora":true,)" + kEstadia + "}", "\"ValorHora\""},
        {R"({"ValorHora":"12,50",)" + kEstadia + "}", "\"ValorHora\""},
        {R"({"ValorHora":"0.00001",)" + kEstadia + "}", "\"ValorHora\""},
        {R"({"ValorHora":[1],)" + kEstadia + "}", "\"ValorHora\""},
        {R"({"ConvenioPrePago":1,)" + kEstadia + "}", "\"ConvenioPrePago\""},
        {R"({"RegraPlano":{"TIPO":"DIAS_ALTERNADOS"},)" + kEstadia + "}", "\"RegraPlano\""},
        {R"({"PernoiteEntrada":"25:00",)" + kEstadia + "}", "\"PernoiteEntrada\""},
        {R"({"PernoiteEntrada":-2,)" + kEstadia + "}", "\"PernoiteEntrada\""},
        {R"({"Valorhora":"1",)" + kEstadia + "}", "unknown member \"Valorhora\""},
        {R"({"Entrada":"2026-02-30 10:00:00","Saida":"2026-03-01 10:00:00"})", "\"Entrada\""},
        {R"({"Entrada":"2026-01-05 10:00","Saida":"2026-03-01 10:00:00"})", "\"Entrada\""},
        {R"({"Entrada":"2026-01-05 10:00:00"})", "\"Saida\" is required"},
        {R"({"Saida":"2026-01-05 10:00:00"})", "\"Entrada\" is required"},
        {R"({"Entrada":"","Saida":"2026-01-05 10:00:00"})", "\"Entrada\""},
        {R"({"UltimoVencimento":"2026-13-01 00:00:00",)" + kEstadia + "}", "\"UltimoVencimento\""},
        {R"({"InicioCobertura":5,)" + kEstadia + "}", "\"InicioCobertura\""},
        {R"({"Tolerancia":1,"Tolerancia":2,)" + kEstadia + "}", "\"Tolerancia\" appears twice"},
    };
    for (const Caso& c : casos) {
        const nlohmann::json j = Saida(c.linha, false);
        ASSERT_TRUE(j.is_object() && j.size() == 1 && j.contains("Erro")) << c.linha;
        EXPECT_NE(j["Erro"].get<std::string>().find(c.trecho), std::string::npos) << c.linha << " -> " << j["Erro"];
    }
}

TEST(SimuladorTarifa, ProgramAnswersEveryLineInOrderAndFailsAtTheEnd)
{
    const std::string arquivo = ::testing::TempDir() + "torvane_tarifa_entrada.jsonl";
    {
        std::ofstream entrada(arquivo, std::ios::binary);
        entrada << R"({"ValorHora":"3","Entrada":"2026-01-05 08:00:00","Saida":"2026-01-05 08:40:00"})" << "\r\n"
                << "\n"
                << R"({"ValorHora":"3","Entrada":"2026-02-30 00:00:00","Saida":"2026-03-01 00:00:00"})" << "\n"
                << R"({"ValorHora":"3","ValorHoraAdicional":"1",)" << kEstadia << "}";
    }
    const std::string comando = std::string("'") + TORVANE_TARIFA_BIN + "' < '" + arquivo + "'";
    FILE* processo = popen(comando.c_str(), "r");
    ASSERT_NE(processo, nullptr);
    std::string saida;
    char bloco[4096];
    for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, processo)) > 0;)
        saida.append(bloco, n);
    const int estado = pclose(processo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 1);

    std::vector<nlohmann::json> linhas;
    for (std::size_t inicio = 0, fim; (fim = saida.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
        linhas.push_back(nlohmann::json::parse(saida.substr(inicio, fim - inicio)));
    ASSERT_EQ(linhas.size(), 3u) << saida;
    EXPECT_EQ(linhas[0]["ValorTotal"], "3.0000");
    EXPECT_NE(linhas[1]["Erro"].get<std::string>().find("Entrada"), std::string::npos);
    EXPECT_EQ(linhas[2]["ValorTotal"], "5.0000");
    EXPECT_FALSE(linhas[2].contains("Erro"));

    FILE* ajuda = popen((std::string("'") + TORVANE_TARIFA_BIN + "' --help").c_str(), "r");
    ASSERT_NE(ajuda, nullptr);
    std::string texto;
    for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, ajuda)) > 0;)
        texto.append(bloco, n);
    EXPECT_EQ(pclose(ajuda), 0);
    EXPECT_NE(texto.find("Example"), std::string::npos);
}

} // namespace
