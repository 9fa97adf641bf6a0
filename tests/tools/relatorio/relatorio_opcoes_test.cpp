// torvane-relatorio's command line without a server: what is refused (status 2, the reason and
// the usage on standard error), the help, and the filters a good line hands to the operations.
#include "tools/relatorio/comando_relatorio.h"
#include "tools/relatorio/pedido_relatorio.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Execucao holds what one run of the command gives back: the exit status and all text written to
// standard output and to standard error. The status starts at -1, a value none of the checked runs
// expects.
struct Execucao
{
    int status = -1;
    QString saida, erros;
};

// executa puts the program name in front as argument zero, as a real process receives it, and
// passes "/nonexistent", a path that does not exist, where the other tests pass their temporary
// directory. Both streams write into the strings of the returned Execucao.
Execucao executa(const QStringList &argumentos)
{
    Execucao e;
    QTextStream saida(&e.saida), erros(&e.erros);
    e.status = ComandoRelatorio::executa(QStringList{QStringLiteral("torvane-relatorio")} + argumentos,
                                         QStringLiteral("/nonexistent"), saida, erros);
    return e;
}

// html holds the format and output options a line needs to pass those checks. Most refusal cases
// append it so that each line fails only for the reason its case names.
const QStringList html{QStringLiteral("--formato"), QStringLiteral("html"), QStringLiteral("--saida"),
                       QStringLiteral("r.html")};

} // namespace

TEST(RelatorioOpcoes, BadLinesAreRefusedWithTheReasonAndTheUsage)
{
    struct Caso
    {
        QStringList argumentos;
        QString motivo;
    };
    // Each case pairs a refused line with text that must appear on standard error, and the text
    // may be only part of the message. For example, "31/02/2024" has the right shape but is
    // refused as a date, while for "--ate 3/2024" only the "DADOS INCORRETOS" prefix is checked.
    const Caso casos[] = {
        {{}, "Falta o relatório."},
        {QStringList{"relatorios"} + html, "Relatório desconhecido: relatorios"},
        {QStringList{"movimentacao", "--cor", "azul"} + html, "Unknown option 'cor'"},
        {{"movimentacao", "--formato", "html"}, "Falta --saida ARQUIVO."},
        {{"movimentacao", "--saida", "r.html"}, "Falta --formato html|pdf|xlsx."},
        {{"movimentacao", "--formato", "doc", "--saida", "r.doc"}, "--formato aceita html, pdf ou xlsx: doc"},
        {QStringList{"movimentacao", "--de", "31/02/2024", "--ate", "05/03/2024"} + html,
         "DADOS INCORRETOS: Digite corretamente a DATA (dia/mês/ano). (--de 31/02/2024)"},
        {QStringList{"servicos", "--de", "01/03/2024", "--ate", "3/2024"} + html, "DADOS INCORRETOS"},
        {QStringList{"convenios", "--de", "01/03/2024"} + html, "--de e --ate vão juntos"},
        {QStringList{"movimentacao", "--mes", "03/2024"} + html, "A opção --mes não vale para o relatório movimentacao."},
        {QStringList{"caixa", "--placa", "ABC1234"} + html, "A opção --placa não vale para o relatório caixa."},
        {QStringList{"pagamentos", "--mes", "13/2024"} + html, "Digite corretamente o MÊS (mês/ano)."},
        {QStringList{"caixa", "--de", "01/03/2024", "--ate", "05/03/2024"} + html,
         "O intervalo de datas vale somente com --encerrados."},
        {QStringList{"caixa", "--abertos", "--encerrados"} + html, "Escolha --abertos ou --encerrados"},
        {QStringList{"mensalistas", "--ordem", "idade"} + html, "--ordem aceita codigo, nome ou plano: idade"},
        {QStringList{"movimentacao", "--referencia", "meio"} + html, "--referencia aceita entrada ou saida: meio"},
        {QStringList{"movimentacao", "--mensalista", "ANA"} + html, "--mensalista pede o código"},
        {QStringList{"convenios", "--convenio", "0"} + html, "--convenio pede o código"},
        {QStringList{"movimentacao", "caixa"} + html, "Argumento inesperado: caixa"},
    };
    // Every refused line must give status 2, carry both the reason and the usage on standard
    // error, and leave standard output empty. The joined line labels each failed expectation, so
    // the case that broke can be found.
    for (const Caso &c : casos) {
        const Execucao e = executa(c.argumentos);
        const std::string linha = c.argumentos.join(' ').toStdString();
        EXPECT_EQ(e.status, 2) << linha;
        EXPECT_TRUE(e.erros.contains(c.motivo)) << linha << '\n' << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains("Uso: torvane-relatorio")) << linha;
        EXPECT_TRUE(e.saida.isEmpty()) << linha;
    }
}

// The general help goes to standard output with status 0. Each name from
// LeituraPedido::nomesRelatorios must appear with two spaces before it and one after, as an entry
// of the list and not just inside some other word.
TEST(RelatorioOpcoes, TheHelpListsTheReportsAndEachReportItsOwnFilters)
{
    const Execucao geral = executa({"--help"});
    EXPECT_EQ(geral.status, 0);
    EXPECT_TRUE(geral.erros.isEmpty());
    for (const QString &nome : LeituraPedido::nomesRelatorios())
        EXPECT_TRUE(geral.saida.contains("  " + nome + ' ')) << nome.toStdString();
    EXPECT_TRUE(geral.saida.contains("\"Sem registros para exibir.\" na saída de erros"));

    // A report's own help lists only the options that report accepts. caixa names --encerrados,
    // --analitico and the others, and must not mention --mes, --placa or --senha; the refusal
    // cases show that --mes and --placa are refused for caixa.
    const Execucao caixa = executa({"caixa", "--help"});
    EXPECT_EQ(caixa.status, 0);
    for (const char *opcao : {"--encerrados", "--analitico", "--usuario <NOME>", "--de <dd/mm/aaaa>", "--saida"})
        EXPECT_TRUE(caixa.saida.contains(opcao)) << opcao;
    for (const char *opcao : {"--mes", "--placa", "--senha"})
        EXPECT_FALSE(caixa.saida.contains(opcao)) << opcao;
}

TEST(RelatorioOpcoes, AGoodLineHandsTheWindowsFiltersToTheOperation)
{
    // LeituraPedido::ler is called directly, without ComandoRelatorio. The plate " abc% " is
    // expected back trimmed and upper-cased as "ABC%", and "--mensalista 7" as the number 7.
    auto lido = LeituraPedido::ler({"torvane-relatorio", "movimentacao", "--referencia", "saida", "--de", "01/03/2024",
                                    "--ate", "05/03/2024", "--placa", " abc% ", "--mensalista", "7",
                                    "--somente-patio", "--etiquetas", "--formato", "xlsx", "--saida", "m.xlsx"});
    ASSERT_TRUE(std::holds_alternative<PedidoRelatorio>(lido));
    const PedidoRelatorio &movimento = std::get<PedidoRelatorio>(lido);
    EXPECT_EQ(movimento.relatorio, PedidoRelatorio::Movimentacao);
    EXPECT_EQ(movimento.formato, ArquivoRelatorio::Planilha);
    EXPECT_EQ(movimento.saida, "m.xlsx");
    EXPECT_EQ(movimento.movimento.referencia, FiltroMovimento::Saida);
    EXPECT_EQ(movimento.movimento.de, QDate(2024, 3, 1));
    EXPECT_EQ(movimento.movimento.ate, QDate(2024, 3, 5));
    EXPECT_EQ(movimento.movimento.placa, "ABC%");
    EXPECT_EQ(movimento.movimento.idMensalista, 7);
    EXPECT_TRUE(movimento.movimento.somentePatio);
    EXPECT_TRUE(movimento.movimento.mostrarEtiquetas);
    // Flags that are not on the line stay false.
    EXPECT_FALSE(movimento.movimento.somenteConvenios);
    EXPECT_FALSE(movimento.movimento.mostrarAnotacoes);

    // The --name=value form is accepted as well as two separate words, and the user " ANA " is
    // trimmed to "ANA".
    lido = LeituraPedido::ler({"torvane-relatorio", "caixa", "--encerrados", "--de", "01/03/2024", "--ate",
                               "05/03/2024", "--analitico", "--usuario", " ANA ", "--formato=pdf", "--saida=c.pdf"});
    ASSERT_TRUE(std::holds_alternative<PedidoRelatorio>(lido));
    const PedidoRelatorio &caixa = std::get<PedidoRelatorio>(lido);
    EXPECT_EQ(caixa.formato, ArquivoRelatorio::Pdf);
    EXPECT_TRUE(caixa.caixa.encerrados);
    EXPECT_TRUE(caixa.caixa.analitico);
    EXPECT_EQ(caixa.caixa.de, QDate(2024, 3, 1));
    EXPECT_EQ(caixa.caixa.ate, QDate(2024, 3, 5));
    EXPECT_EQ(caixa.usuario, "ANA");

    lido = LeituraPedido::ler({"torvane-relatorio", "visao-geral", "--sem-mensalistas", "--formato", "html", "--saida",
                               "v.html"});
    ASSERT_TRUE(std::holds_alternative<PedidoRelatorio>(lido));
    // --sem-mensalistas clears only the mensalistas part of visaoGeral; movimentacao stays set.
    EXPECT_TRUE(std::get<PedidoRelatorio>(lido).visaoGeral.movimentacao);
    EXPECT_FALSE(std::get<PedidoRelatorio>(lido).visaoGeral.mensalistas);
}
