// torvane-relatorio on a database of the test server: every report written as the document its
// window shows; the movement report as HTML (the viewer's very bytes), as a spreadsheet (money
// as numbers) and as a PDF (the viewer's own pages); the closed cash boxes of a range of days;
// the empty result; the names the filters must find; the failures outside the options; and the
// built program run as a scheduled job would run it.
#include "common/platform/mariadb_server.h"
#include "desk/reports/documento_convenios.h"
#include "desk/reports/documento_mensalistas.h"
#include "desk/reports/documento_movimento.h"
#include "desk/reports/documento_movimento_por_dia.h"
#include "desk/reports/documento_ocorrencias.h"
#include "desk/reports/documento_pagamentos_mensalistas.h"
#include "desk/reports/documento_servicos.h"
#include "desk/reports/documento_situacao_geral.h"
#include "desk/reports/t_visualizador.h"
#include "tests/desk/reports/relatorio_caixa_fixture.h"
#include "tools/relatorio/comando_relatorio.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

namespace {

// executaPrograma runs an outside tool, such as unzip or pdftotext, and waits up to 60 seconds for
// it. It returns only the tool's standard output, decoded as UTF-8, so a tool that cannot start
// yields an empty string.
QString executaPrograma(const QString &programa, const QStringList &argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    processo.waitForFinished(60000);
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// conteudo returns a file's bytes, or an empty array when the file cannot be opened. A missing
// file therefore compares equal to an empty one, so the tests check existence with QFile::exists
// instead.
QByteArray conteudo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

struct Execucao
{
    int status = -1;
    QString saida, erros;
};

// Three stays that left on 5 March 2024 with money in cents, and a closed cash box of that day
// with a supply and a withdrawal.
class RelatorioComandoTest : public ::testing::Test, public RelatorioCaixaFixture
{
protected:
    // The three values add up to 11.50 + 7.25 + 1000.10 = 1018.85, the total that the HTML,
    // spreadsheet and PDF checks look for. All three cash-box steps are done by the administrator,
    // and config points at the test server's port with an empty password.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        executa(QStringLiteral(
                    "INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Placa, Descricao, Entrada, Saida, Tempo, ValorPago, "
                    "MinutosUsoMensalista, Convenio) VALUES "
                    "(7, ?, 'ABC1234', 'PRATA', '2024-03-05 08:00:00', '2024-03-05 09:30:00', '01:30:00', 11.50, 0, 0),"
                    "(8, ?, 'DEF5678', 'AZUL', '2024-03-05 10:00:00', '2024-03-05 10:40:00', '00:40:00', 7.25, 0, 0),"
                    "(9, ?, 'JKL3456', 'PRETO', '2024-03-05 12:00:00', '2024-03-05 23:59:59', '11:59:59', 1000.10, 0, 0)"),
                {idCarro, idCarro, idCarro});
        suprimento(administrador, QStringLiteral("TROCO"), QStringLiteral("100,00"), QStringLiteral("2024-03-05 08:00:00"));
        sangria(administrador, QStringLiteral("COFRE"), QStringLiteral("40,25"), QStringLiteral("2024-03-05 11:00:00"));
        encerra(administrador, QStringLiteral("2024-03-05 18:30:00"));
        config = escreveConfig(QString::number(db.port()), QString());
    }

    // A settings file as TVMAN writes one, pointing at the test server.
    QString escreveConfig(const QString &porta, const QString &senha, const QString &nome = QStringLiteral("CONFIG.ini"))
    {
        // The file has only a [DB] section. Port and password come from the arguments, so a test
        // can aim it at a closed port or give a wrong password, and the file name lets several
        // settings files live side by side in pasta.
        const QString caminho = pasta.filePath(nome);
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QStringLiteral("[DB]\nHOST=%1\nPORT=%2\nNAME=%3\nUSER=%4\nPASS=%5\n")
                          .arg(db.host(), porta, db.name(), db.user(), senha)
                          .toUtf8());
        return caminho;
    }

    QString arquivo(const QString &nome) const { return pasta.filePath(nome); }

    // roda runs the command in-process with pasta as its directory. It always appends --config,
    // using the fixture's file unless the test names another one.
    Execucao roda(const QStringList &argumentos, const QString &arquivoConfig = QString())
    {
        Execucao e;
        QTextStream saida(&e.saida), erros(&e.erros);
        e.status = ComandoRelatorio::executa(QStringList{QStringLiteral("torvane-relatorio")} + argumentos
                                                 + QStringList{QStringLiteral("--config"),
                                                               arquivoConfig.isEmpty() ? config : arquivoConfig},
                                             pasta.path(), saida, erros);
        return e;
    }

    // The movement report of 5 March by exit, as the filter window hands it to the viewer.
    void movimentoDoDia5(QString *titulo, QStringList *corpo)
    {
        // The filter is set up as the window would set it for exits on 5 March. The title and body
        // built here are what the command's HTML and PDF output is compared against.
        FiltroMovimento filtro;
        filtro.referencia = FiltroMovimento::Saida;
        filtro.de = filtro.ate = QDate(2024, 3, 5);
        const ResultadoMovimento resultado = RelatorioMovimento::consulta(conexao(), filtro);
        *titulo = DocumentoMovimento::titulo(filtro, QString());
        *corpo = DocumentoMovimento::corpo(*titulo, EmpresaRelatorio::carrega(conexao()), filtro, resultado);
    }

    // dia5 gives the option words that limit a report to 5 March 2024.
    static QStringList dia5() { return {"--de", "05/03/2024", "--ate", "05/03/2024"}; }

    // pasta holds the settings files and every output file, and it is removed together with the
    // fixture.
    QTemporaryDir pasta;
    QString config;
};

} // namespace

// The old file is 200000 bytes, far longer than the report. The exact byte comparison below passes
// only if the new file replaced it whole, with no leftover tail.
TEST_F(RelatorioComandoTest, MovementsAsHtmlAreTheBytesTheViewerSavesAndReplaceAnOldFileWhole)
{
    const QString caminho = arquivo(QStringLiteral("movimento.html"));
    {
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write(QByteArray(200000, 'x'));
    }
    const Execucao e = roda(QStringList{"movimentacao", "--referencia", "saida"} + dia5()
                            + QStringList{"--formato", "html", "--saida", caminho});
    // A successful run gives status 0 and writes nothing on either stream.
    ASSERT_EQ(e.status, 0) << e.erros.toStdString();
    EXPECT_TRUE(e.saida.isEmpty());
    EXPECT_TRUE(e.erros.isEmpty()) << e.erros.toStdString();

    QString titulo;
    QStringList corpo;
    movimentoDoDia5(&titulo, &corpo);
    EXPECT_EQ(titulo, "RELATÓRIO DE SAÍDAS DE 05/03/2024 À 05/03/2024");
    const QByteArray bytes = conteudo(caminho);
    // The command's file must equal, byte for byte, what DocumentoRelatorio::bytes makes of the
    // document the viewer loads.
    EXPECT_EQ(bytes, DocumentoRelatorio::bytes(DocumentoRelatorio::CarregarHTML(titulo, corpo)));
    // 11,50 + 7,25 + 1.000,10 = 1.018,85, written with a dot between thousands and a comma before
    // the decimals.
    EXPECT_TRUE(bytes.contains("<b>Total: 1.018,85</b>"));
    EXPECT_TRUE(bytes.contains("JKL3456"));
}

TEST_F(RelatorioComandoTest, MovementsAsASpreadsheetHoldMoneyAsNumbersAndTheTotal)
{
    // The text placed there first is not a workbook. A successful run must replace it with one
    // that unzip can read.
    const QString caminho = arquivo(QStringLiteral("movimento.xlsx"));
    {
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("not a workbook");
    }
    const Execucao e = roda(QStringList{"movimentacao"} + dia5() + QStringList{"--formato", "xlsx", "--saida", caminho});
    ASSERT_EQ(e.status, 0) << e.erros.toStdString();
    // An xlsx file is a zip archive, and unzip -p prints the first sheet's XML so the cells can be
    // matched.
    const QString folha = executaPrograma(QStringLiteral("unzip"), {"-p", caminho, "xl/worksheets/sheet1.xml"});
    // Title, blank, header, then the three stays in order of entry; the money in the 9th column.
    EXPECT_TRUE(folha.contains(QRegularExpression(R"(<c r="I4" s="\d+"><v>11.5</v></c>)"))) << folha.toStdString();
    // Row 6 is the third stay, with 1000.1 stored as a number. The total sits in some row of
    // column B as the number 1018.85, next to a "Total" text cell, rather than as formatted text.
    EXPECT_TRUE(folha.contains(QRegularExpression(R"(<c r="I6" s="\d+"><v>1000.1</v></c>)"))) << folha.toStdString();
    EXPECT_TRUE(folha.contains(QRegularExpression(R"(<c r="B\d+" s="\d+"><v>1018.85</v></c>)"))) << folha.toStdString();
    EXPECT_TRUE(folha.contains("<t>Total</t>")) << folha.toStdString();
}

TEST_F(RelatorioComandoTest, MovementsAsAPdfAreTheViewersOwnPages)
{
    const QString caminho = arquivo(QStringLiteral("movimento.pdf"));
    const Execucao e = roda(QStringList{"movimentacao", "--referencia", "saida"} + dia5()
                            + QStringList{"--formato", "pdf", "--saida", caminho});
    ASSERT_EQ(e.status, 0) << e.erros.toStdString();
    // pdftotext -layout turns the pages into text that keeps the column order. This lets a regular
    // expression find plate, description and value on one line.
    const QString texto = executaPrograma(QStringLiteral("pdftotext"), {"-layout", caminho, "-"});
    EXPECT_TRUE(texto.contains("RELATÓRIO DE SAÍDAS DE 05/03/2024")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("JKL3456.*PRETO.*1.000,10"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Total: 1.018,85")) << texto.toStdString();

    // The viewer's "Salvar PDF" of the same report lays out the same pages.
    QString titulo;
    QStringList corpo;
    movimentoDoDia5(&titulo, &corpo);
    const QString doVisualizador = arquivo(QStringLiteral("visualizador.pdf"));
    // The viewer's file prompt is replaced so that SalvarPdf writes to doVisualizador without
    // asking. If the two layouts give identical text, the command and the viewer produce the same
    // pages.
    T_Visualizador visualizador;
    visualizador.ambiente().escolheArquivo = [&](const QString &, const QString &) { return doVisualizador; };
    ASSERT_TRUE(visualizador.CarregarHTML(titulo, corpo));
    visualizador.SalvarPdf();
    EXPECT_EQ(executaPrograma(QStringLiteral("pdftotext"), {"-layout", doVisualizador, "-"}), texto);
}

TEST_F(RelatorioComandoTest, EveryReportWritesTheDocumentItsWindowShowsTitledWithTheNamesOfItsFilters)
{
    // A subscriber of the plan LIVRE with the first stay's plate and a fee paid in March, the
    // second stay charged to an agreement, and a service order for the subscriber's plate.
    const int idMensalista = mensalista({QStringLiteral("ABC1234")});
    const int idPlano = valor(QStringLiteral("SELECT IdPlano FROM mensalistas WHERE id=?"), {idMensalista}).toInt();
    executa(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, DataPagamento, "
                           "ValorTotal, ValorPago) VALUES (?, 'MARÇO', '2024-03-10', '2024-03-08', 150.00, 149.90)"),
            {idMensalista});
    // The result of executa is used here as the code of the new agreement and, below, of the new
    // service order.
    const int idConvenio = executa(QStringLiteral("INSERT INTO convenios (Descricao) VALUES ('FARMACIA')"));
    executa(QStringLiteral("UPDATE movimentos SET Convenio=?, ValorConvenio=3.35, ConvenioPagoCliente='N' "
                           "WHERE Placa='DEF5678'"),
            {idConvenio});
    const int idOs = executa(QStringLiteral("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, DataHora, Placa, ValorPago) "
                                            "VALUES (12, 'MARIA', '2024-03-05 09:00:00', 'ABC1234', 35.50)"));
    executa(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, Descricao, ValorTotal) VALUES (?, 'LAVAGEM', 35.50)"),
            {idOs});
    const EmpresaRelatorio empresa = EmpresaRelatorio::carrega(conexao());
    const QDate dia(2024, 3, 5);

    // Each case holds a line without format or output options, and a function that builds the
    // expected title and body the way the report's window does. That function is only called after
    // the command has run.
    struct Caso
    {
        QStringList argumentos;
        std::function<QPair<QString, QStringList>()> documento; // title and body as the window builds them
        QString trecho;                                           // a line of the report's own
    };
    const Caso casos[] = {
        {{"movimentacao", "--mensalista", QString::number(idMensalista), "--anotacoes", "--etiquetas"},
         [&] {
             FiltroMovimento f;
             f.idMensalista = idMensalista;
             f.mostrarAnotacoes = f.mostrarEtiquetas = true;
             const QString t = DocumentoMovimento::titulo(f, "MARIA DAS DORES");
             return qMakePair(t, DocumentoMovimento::corpo(t, empresa, f, RelatorioMovimento::consulta(conexao(), f)));
         },
         "MARIA DAS DORES"},
        {{"movimento-por-dia", "--de", "01/03/2024", "--ate", "31/03/2024", "--incluir-mensalistas"},
         [&] {
             FiltroMovimentoPorDia f{QDate(2024, 3, 1), QDate(2024, 3, 31), true};
             const QString t = DocumentoMovimentoPorDia::titulo(f);
             return qMakePair(t, DocumentoMovimentoPorDia::corpo(t, empresa, RelatorioMovimentoPorDia::consulta(conexao(), f)));
         },
         "(COM MENSALISTAS)"},
        {{"convenios", "--nao-faturados", "--convenio", QString::number(idConvenio), "--placa", "def5678"},
         [&] {
             // "--placa def5678" is expected to reach the filter upper-cased, as "DEF5678",
             // together with the agreement's code.
             RelatorioConvenios::Filtro f{true, {}, {}, QStringLiteral("DEF5678"), idConvenio};
             const QString t = DocumentoConvenios::titulo(f, "FARMACIA");
             return qMakePair(t, DocumentoConvenios::corpo(t, empresa, RelatorioConvenios(conexao()).consulta(f)));
         },
         "(CONVÊNIO: FARMACIA)"},
        {{"mensalistas", "--plano", QString::number(idPlano), "--pagamentos", "--veiculos", "--ordem", "nome"},
         [&] {
             RelatorioMensalistas::Filtros f;
             f.idPlano = idPlano;
             f.mostrarPagamentos = f.mostrarVeiculos = true;
             f.ordem = RelatorioMensalistas::Ordem::Nome;
             const QString t = DocumentoMensalistas::titulo(f, "LIVRE");
             return qMakePair(t, DocumentoMensalistas::corpo(t, empresa, f, RelatorioMensalistas::gera(conexao(), f)));
         },
         "(PLANO: LIVRE)"},
        {{"pagamentos", "--mes", "03/2024", "--plano", QString::number(idPlano)},
         [&] {
             // "--mes 03/2024" is expected to produce the same document as a filter holding 5
             // March 2024.
             RelatorioPagamentosMensalistas::Filtro f{dia, idPlano};
             const QString t = DocumentoPagamentosMensalistas::titulo(f, "LIVRE");
             return qMakePair(t, DocumentoPagamentosMensalistas::corpo(
                                     t, empresa, RelatorioPagamentosMensalistas(conexao()).consulta(f)));
         },
         "149,90"},
        {{"servicos", "--de", "05/03/2024", "--ate", "05/03/2024", "--mensalista", QString::number(idMensalista)},
         [&] {
             RelatorioServicos::Filtro f{dia, dia, {}, idMensalista};
             const QString t = DocumentoServicos::titulo(f, "MARIA DAS DORES");
             return qMakePair(t, DocumentoServicos::corpo(t, empresa, RelatorioServicos(conexao()).consulta(f)));
         },
         "LAVAGEM"},
        {{"visao-geral", "--sem-mensalistas"},
         [&] {
             // These two flags match what the option test expects from --sem-mensalistas:
             // movimentacao set, mensalistas cleared.
             SituacaoGeral::Filtros f{true, false};
             return qMakePair(DocumentoSituacaoGeral::titulo(),
                              DocumentoSituacaoGeral::corpo(f, SituacaoGeral::gera(conexao(), f)));
         },
         "Faturamento"},
        // The supply, the withdrawal and the closing of the fixture were sealed today.
        {{"ocorrencias"},
         [&] {
             const RelatorioOcorrencias::Filtro f{QDate::currentDate(), QDate::currentDate()};
             const QString t = DocumentoOcorrencias::titulo(f);
             return qMakePair(t, DocumentoOcorrencias::corpo(t, empresa, RelatorioOcorrencias(conexao()).consulta(f)));
         },
         "Encerramento de caixa"},
    };
    // Each report writes to a file named after its first word, for example "movimentacao.html".
    // The file must equal the expected document exactly and must contain the case's own snippet.
    for (const Caso &c : casos) {
        const QString caminho = arquivo(c.argumentos.first() + QStringLiteral(".html"));
        const Execucao e = roda(c.argumentos + QStringList{"--formato", "html", "--saida", caminho});
        ASSERT_EQ(e.status, 0) << c.argumentos.join(' ').toStdString() << '\n' << e.erros.toStdString();
        const auto [titulo, corpo] = c.documento();
        const QByteArray bytes = conteudo(caminho);
        EXPECT_EQ(bytes, DocumentoRelatorio::bytes(DocumentoRelatorio::CarregarHTML(titulo, corpo)))
            << c.argumentos.join(' ').toStdString();
        EXPECT_TRUE(QString::fromLatin1(bytes).contains(c.trecho)) << c.argumentos.join(' ').toStdString();
    }
}

TEST_F(RelatorioComandoTest, ClosedCashBoxesOfARangeOfDaysAndOfOneUser)
{
    // encerrados() comes from the fixture. With the range narrowed to 5 March, exactly one closed
    // box is found, the one SetUp closed.
    RelatorioCaixa::Filtro filtro = encerrados();
    filtro.de = filtro.ate = QDate(2024, 3, 5);
    const RelatorioCaixa::Resultado resultado = consulta(filtro);
    ASSERT_EQ(resultado.caixas.size(), 1);
    const EmpresaRelatorio empresa = EmpresaRelatorio::carrega(conexao());

    const QString todos = arquivo(QStringLiteral("caixa.html"));
    Execucao e = roda(QStringList{"caixa", "--encerrados"} + dia5() + QStringList{"--formato", "html", "--saida", todos});
    ASSERT_EQ(e.status, 0) << e.erros.toStdString();
    QString titulo = DocumentoCaixa::titulo(filtro, QString());
    EXPECT_EQ(conteudo(todos),
              DocumentoRelatorio::bytes(DocumentoRelatorio::CarregarHTML(
                  titulo, DocumentoCaixa::corpo(titulo, empresa, resultado, false))));
    EXPECT_TRUE(conteudo(todos).contains("59,75")) << conteudo(todos).toStdString(); // 100,00 supplied, 40,25 withdrawn

    // The user by login; the title names him as the window's list does.
    const QString nome = valor(QStringLiteral("SELECT Nome FROM usuarios WHERE Usuario='ADMINISTRADOR'")).toString();
    // The user is given in lower case as "administrador" and is still found by the login
    // ADMINISTRADOR. The expected title uses the Nome column and the analytic body, the last
    // argument being true.
    const QString dele = arquivo(QStringLiteral("caixa-admin.html"));
    e = roda(QStringList{"caixa", "--encerrados", "--analitico", "--usuario", "administrador"} + dia5()
             + QStringList{"--formato", "html", "--saida", dele});
    ASSERT_EQ(e.status, 0) << e.erros.toStdString();
    filtro.analitico = true;
    filtro.idUsuario = administrador.id;
    titulo = DocumentoCaixa::titulo(filtro, nome);
    EXPECT_TRUE(titulo.contains(nome)) << titulo.toStdString();
    EXPECT_EQ(conteudo(dele), DocumentoRelatorio::bytes(DocumentoRelatorio::CarregarHTML(
                                  titulo, DocumentoCaixa::corpo(titulo, empresa, consulta(filtro), true))));
}

TEST_F(RelatorioComandoTest, NothingToReportSaysSoExitsThreeAndLeavesTheFileAlone)
{
    // Both plates contain quote marks and must match no stay. This shows they are compared as
    // plain text and do not widen the query. Neither 6 March case has any exits or closed boxes,
    // and no stay is charged to an agreement yet.
    const QStringList casos[] = {
        {"movimentacao", "--placa", R"(X" OR "1"="1)"},
        {"movimentacao", "--placa", "X' OR '1'='1"},
        {"movimentacao", "--de", "06/03/2024", "--ate", "06/03/2024", "--referencia", "saida"},
        {"caixa", "--encerrados", "--de", "06/03/2024", "--ate", "06/03/2024"},
        {"convenios"},
    };
    const QString caminho = arquivo(QStringLiteral("anterior.html"));
    {
        QFile anterior(caminho);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("de ontem");
    }
    // An empty result gives status 3 and exactly one message line in both formats, and no new file
    // is created. The same run aimed at an existing file must leave its old contents in place.
    for (const QStringList &caso : casos) {
        for (const char *formato : {"html", "xlsx"}) {
            const QString novo = arquivo(QStringLiteral("novo.") + QLatin1String(formato));
            Execucao e = roda(caso + QStringList{"--formato", formato, "--saida", novo});
            EXPECT_EQ(e.status, 3) << caso.join(' ').toStdString() << ' ' << formato;
            EXPECT_EQ(e.erros, "Sem registros para exibir.\n") << caso.join(' ').toStdString();
            EXPECT_FALSE(QFile::exists(novo)) << caso.join(' ').toStdString();
        }
        EXPECT_EQ(roda(caso + QStringList{"--formato", "html", "--saida", caminho}).status, 3);
        EXPECT_EQ(conteudo(caminho), "de ontem");
    }
}

// These names and codes are checked against the database and refused with status 2 before anything
// is written. x.html must not exist after any of the cases.
TEST_F(RelatorioComandoTest, NamesAndCodesTheFiltersGiveMustExist)
{
    struct Caso
    {
        QStringList argumentos;
        QString motivo;
    };
    const Caso casos[] = {
        {{"caixa", "--usuario", "NINGUEM"}, "Não existe o usuário NINGUEM."},
        {{"movimentacao", "--mensalista", "99"}, "Não existe registro de código 99 para --mensalista."},
        {{"servicos", "--mensalista", "99"}, "Não existe registro de código 99 para --mensalista."},
        {{"convenios", "--convenio", "99"}, "Não existe registro de código 99 para --convenio."},
        {{"pagamentos", "--plano", "99"}, "Não existe registro de código 99 para --plano."},
    };
    for (const Caso &c : casos) {
        const Execucao e = roda(c.argumentos + QStringList{"--formato", "html", "--saida", arquivo("x.html")});
        EXPECT_EQ(e.status, 2) << c.argumentos.join(' ').toStdString();
        EXPECT_TRUE(e.erros.contains(c.motivo)) << e.erros.toStdString();
        EXPECT_FALSE(QFile::exists(arquivo("x.html")));
    }
}

TEST_F(RelatorioComandoTest, FailuresBeyondTheOptionsExitOneWithAClearMessageAndNeverThePassword)
{
    // Port 1 stands for a server that cannot be reached. The second file has the live port but a
    // wrong password, and that password must never show up in any message.
    const QString semServidor = escreveConfig(QStringLiteral("1"), QString(), QStringLiteral("sem-servidor.ini"));
    const QString senhaErrada = escreveConfig(QString::number(db.port()), QStringLiteral("segredo-7Qx"),
                                              QStringLiteral("senha-errada.ini"));
    struct Caso
    {
        QString config;
        QString saida;
        QString motivo;
    };
    // The four failures are: a missing settings file, no server, a refused login, and an output
    // path inside a directory that does not exist. Each must give status 1 and a message starting
    // with "torvane-relatorio: ", and must create no output file.
    const Caso casos[] = {
        {arquivo("falta.ini"), arquivo("r.html"), "O arquivo de configuração " + arquivo("falta.ini") + " não existe."},
        {semServidor, arquivo("r.html"), "Não foi possível conectar ao banco de dados"},
        {senhaErrada, arquivo("r.html"), "Não foi possível conectar ao banco de dados"},
        {config, arquivo("falta/r.html"), "Não foi possível gravar " + arquivo("falta/r.html")},
    };
    for (const Caso &c : casos) {
        const Execucao e = roda({"movimentacao", "--formato", "html", "--saida", c.saida}, c.config);
        EXPECT_EQ(e.status, 1) << c.config.toStdString();
        EXPECT_TRUE(e.erros.startsWith("torvane-relatorio: " + c.motivo)) << e.erros.toStdString();
        EXPECT_FALSE(e.erros.contains("segredo-7Qx")) << e.erros.toStdString();
        EXPECT_FALSE(QFile::exists(c.saida));
    }
}

// With [RELATORIOS] the report reads on that server, even while the desks' node is down; a
// reports' server that does not answer leaves the report to the desks' node, with a note.
TEST_F(RelatorioComandoTest, TheReportsSectionPointsTheRunAtAnotherServer)
{
    // servidor is the live test server. fechada is a port that MariaDbServer::freePort reports as
    // free, so nothing answers on it.
    const QString servidor = QString::number(db.port());
    const QString fechada = QString::number(MariaDbServer::freePort());
    struct Caso
    {
        QString portaDb;
        QString secao;
        bool nota;
    };
    // In the first case [DB] is closed and [RELATORIOS] is live, so the report works without a
    // note. In the second case HOST lists a closed address and then a live one, the live one is
    // used, and no note is printed. In the third case [RELATORIOS] is closed, so the run falls
    // back to [DB], prints the note and still exits 0.
    const Caso casos[] = {
        {fechada, "[RELATORIOS]\nHOST=localhost\nPORT=" + servidor + "\n", false},
        {servidor, "[RELATORIOS]\nHOST=127.0.0.1:" + fechada + ",localhost:" + servidor + "\n", false},
        {servidor, "[RELATORIOS]\nHOST=localhost\nPORT=" + fechada + "\n", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.secao.toStdString());
        // escreveConfig writes the [DB] part, and the case's section is appended after it. The
        // same file name is rewritten in every case.
        const QString arquivoConfig = escreveConfig(c.portaDb, QString(), QStringLiteral("relatorios.ini"));
        {
            QFile config(arquivoConfig);
            ASSERT_TRUE(config.open(QIODevice::Append));
            config.write(c.secao.toUtf8());
        }
        const QString saida = arquivo(QStringLiteral("movimento.html"));
        const Execucao e = roda(QStringList{"movimentacao", "--referencia", "saida"} + dia5()
                                    + QStringList{"--formato", "html", "--saida", saida},
                                arquivoConfig);
        ASSERT_EQ(e.status, 0) << e.erros.toStdString();
        EXPECT_TRUE(conteudo(saida).contains("JKL3456"));
        EXPECT_EQ(e.erros.startsWith("torvane-relatorio: O servidor dos relatórios (localhost) não respondeu"), c.nota)
            << e.erros.toStdString();
    }
}

// The built program runs as a separate process with every display variable removed. A run that
// needed a display would therefore fail here instead of passing.
TEST_F(RelatorioComandoTest, TheProgramRunsWithoutADisplayAsAScheduledJobWould)
{
    // Copied beside nothing: the settings come from --config, the display from nowhere.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char *variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QLatin1String(variavel));
    const auto programa = [&](const QStringList &argumentos, QString *erros) {
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(TORVANE_RELATORIO_BIN), argumentos + QStringList{"--config", config});
        EXPECT_TRUE(processo.waitForFinished(60000));
        *erros = QString::fromUtf8(processo.readAllStandardError());
        // A crash is reported as -1, so it cannot be confused with the exit codes 0, 2 and 3 that
        // are checked below.
        return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    };
    QString erros;
    const QString pdf = arquivo(QStringLiteral("mes.pdf"));
    EXPECT_EQ(programa(QStringList{"movimentacao"} + dia5() + QStringList{"--formato", "pdf", "--saida", pdf}, &erros), 0)
        << erros.toStdString();
    // A PDF file begins with the "%PDF" header, and its text must still carry the 1.018,85 total.
    EXPECT_TRUE(conteudo(pdf).startsWith("%PDF"));
    EXPECT_TRUE(executaPrograma(QStringLiteral("pdftotext"), {pdf, "-"}).contains("Total: 1.018,85"));

    const QString vazio = arquivo(QStringLiteral("vazio.html"));
    // The check expects no open cash box after SetUp has closed its box, so the run exits 3 and
    // creates no file.
    EXPECT_EQ(programa({"caixa", "--abertos", "--formato", "html", "--saida", vazio}, &erros), 3);
    EXPECT_TRUE(erros.contains("Sem registros para exibir.")) << erros.toStdString();
    EXPECT_FALSE(QFile::exists(vazio));

    // --mes is not valid for caixa, so the process exits 2 and prints caixa's own usage line.
    EXPECT_EQ(programa({"caixa", "--mes", "03/2024", "--formato", "html", "--saida", vazio}, &erros), 2);
    EXPECT_TRUE(erros.contains("Uso: torvane-relatorio caixa")) << erros.toStdString();

    // The desk's language argument, first.
    EXPECT_EQ(programa({"/LANG=en_US", "caixa", "--abertos", "--formato", "html", "--saida", vazio}, &erros), 3);
    EXPECT_EQ(erros, "No records to show.\n");
}
