// The subscribers' e-mail notices against a real database and a local fake web service.
#include "service/registro_servico.h"
#include "service/tarefa_agendada.h"
#include "service/tarefa_avisos_mensalistas.h"
#include "schema/database_schema.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"
#include "tests/support/servico_web_falso.h"
#include "tests/support/test_server.h"

#include <QMutex>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Resposta = ServicoWebFalso::Resposta;

const QString Chave = "chave-da-instalacao-42";
const QString Etiqueta = " (EMAIL-AVISO-MENSALISTAS)";

// The message's frame around the body, as the service receives it.
const QString Inicio =
    "<table style=\"display:block;width:100%;min-width:580px;margin:0;auto;text-align:left;\">   <tr>     "
    "<td style=\"margin-bottom:20px;height:30px;font-size:14px;font-weight:bold;\">      <h3 style=\"float:left;\">"
    "ESTACIONAMENTO CENTRAL</h3>     </td>   </tr>   <tr>     <td style=\"margin-bottom:20px;font:13px tahoma;\">       ";
const QString Fim = "     </td>   </tr></table><center> <p>   <span style=\"font-size:0.8em\">Este e-mail é enviado "
                    "automaticamente pelo sistema.</span><br>   <span style=\"font-size:1.2em\"><b>NÃO RESPONDA ESTE "
                    "E-MAIL</b></span><br>   <span style=\"font-size:0.8em\">Em caso de dúvidas, procure o "
                    "estacionamento contratado.</span> </p></center>";

// A connection of the calling thread (another computer's, in effect), removed at the end.
struct ConexaoDaLinha
{
    QString nome;
    QSqlDatabase db;
    ConexaoDaLinha(const TestDatabase &banco, const QString &nome) : nome(nome), db(banco.threadConnection(nome)) {}
    ~ConexaoDaLinha()
    {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
    }
};

// One subscriber, MARIA SOUZA, on a plan of R$ 1.180,50, with both kinds of notice on and the
// use history off; the clock stands still at `agora`.
struct AvisosFixture
{
    TestDatabase banco;
    ServicoWebFalso servico;
    QTemporaryDir pasta;
    RegistroServico registro{pasta.path()};
    QDateTime agora{QDate(2026, 3, 10), QTime(9, 30)};
    QMutex travaLog;
    QStringList log; // the lines without their time stamps

    AvisosFixture()
    {
        for (const TableDefinition &tabela : DatabaseSchema::tables(DatabaseSchema::CurrentVersion))
            banco.exec(tabela.createStatement());
        QString erro;
        EXPECT_TRUE(SqlStatement::executeAll(FirstRows::forTable("configuracoes"), banco.connection(), &erro))
            << erro.toStdString();
        banco.exec("UPDATE configuracoes SET RazaoSocial='ESTACIONAMENTO CENTRAL', MensalistaEmailVencimento='Y', "
                   "MensalistaEmailVencido='Y', MensalistaEmailVencimentoHistorico='N'");
        banco.exec("INSERT INTO planos (id, Descricao, ValorMensal) VALUES (1, 'MENSAL CARRO', 1180.50)");
        banco.exec("INSERT INTO mensalistas (id, NomeCliente, Email, IdPlano) VALUES (1, 'MARIA SOUZA', "
                   "'maria@example.com', 1)");
        registro.setRelogio([this] { return agora; });
        QObject::connect(&registro, &RegistroServico::linhasRegistradas, [this](const QStringList &linhas) {
            QMutexLocker trava(&travaLog);
            for (const QString &linha : linhas)
                log << linha.mid(linha.indexOf("] ") + 2);
        });
    }

    WebServiceSettings settings() const { return {servico.enderecoBase(), Chave, QString()}; }

    // A fee posting of R$ 180,00 due on `vencimento`, with `pago` paid.
    void lanca(const QDate &vencimento, const char *pago, const QString &historico = "MENSALIDADE MARCO")
    {
        QSqlQuery query(banco.connection());
        query.prepare("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal, "
                      "ValorPago, ValorAcrescimo, ValorDesconto) VALUES (1, ?, ?, 180.00, ?, 0, 0)");
        query.addBindValue(historico);
        query.addBindValue(vencimento);
        query.addBindValue(QString::fromLatin1(pago));
        ASSERT_TRUE(query.exec());
    }

    bool executa(const QSqlDatabase &db, QString *erro = nullptr)
    {
        TarefaAvisosMensalistas tarefa(db, settings(), registro);
        tarefa.setRelogio([this] { return agora; });
        QString motivo;
        const bool enviados = tarefa.executa(&motivo);
        if (erro)
            *erro = motivo;
        return enviados;
    }
    bool executa() { return executa(banco.connection()); }

    QStringList linhas()
    {
        QMutexLocker trava(&travaLog);
        return log;
    }

    // "IdMensalista:Mes/Ano" of every row of a control table.
    QStringList controle(const char *tabela)
    {
        QSqlQuery query(banco.connection());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT IdMensalista, Mes, Ano FROM %1").arg(QLatin1String(tabela))));
        QStringList linhas;
        while (query.next())
            linhas << query.value(0).toString() + ":" + query.value(1).toString() + "/" + query.value(2).toString();
        return linhas;
    }

    QString textoEnviado(int indice = 0) { return servico.requisicoes().at(indice).campo("emailTexto"); }
};

} // namespace

// Each of the four notices, its exact HTML, its log lines and its control row; the next run
// sends nothing more. The latest posting is R$ 180,00; the plan's fee R$ 1.180,50.
TEST(TarefaAvisosMensalistas, EachCaseSendsItsExactMessageOnceAndRecordsIt)
{
    const struct
    {
        const char *nome;
        QDate vencimento;
        const char *pago;
        const char *assunto;
        const char *linhaLog;
        QString corpo;
        const char *tabela;
    } casos[] = {
        {"overdue, posted and open", {2026, 3, 5}, "179.99", "Aviso de mensalidade vencida",
         " informado de mensalidade (já lançada) vencida.",
         "Olá <b>MARIA SOUZA</b>,<br><br>Não identificamos o pagamento da seguinte mensalidade:<br><br>"
         "<b>Vencimento:</b> 05/03/2026<br><b>Valor:</b> R$ 180,00<br><b>Plano:</b> MENSAL CARRO<br>"
         "<b>Histórico:</b> MENSALIDADE MARCO<br>",
         "controle_emails_mensalistas_vencidos"},
        // Paid, and due more than an average month ago: the next month's fee, the plan's value.
        {"overdue, not yet posted", {2026, 2, 1}, "180.00", "Aviso de mensalidade vencida",
         " informado de mensalidade (não lançada) vencida.",
         "Olá <b>MARIA SOUZA</b>,<br><br>Não identificamos o pagamento da seguinte mensalidade:<br><br>"
         "<b>Vencimento:</b> 01/03/2026<br><b>Valor:</b> R$ 1.180,50<br><b>Plano:</b> MENSAL CARRO<br>",
         "controle_emails_mensalistas_vencidos"},
        {"upcoming, posted and open", {2026, 3, 15}, "0", "Aviso de vencimento",
         " informado de mensalidade à vencer (já lançada).",
         "Olá <b>MARIA SOUZA</b>,<br><br>Este é um aviso que sua mensalidade vence em alguns dias, veja as "
         "informações:<br><br><b>Vencimento:</b> 15/03/2026<br><b>Valor:</b> R$ 180,00<br><b>Plano:</b> MENSAL "
         "CARRO<br><b>Histórico:</b> MENSALIDADE MARCO<br>",
         "controle_emails_mensalistas_aviso_vencimento"},
        {"upcoming, not yet posted", {2026, 2, 15}, "180.00", "Aviso de vencimento",
         " informado de mensalidade à vencer (não lançada).",
         "Olá <b>MARIA SOUZA</b>,<br><br>Este é um aviso que sua mensalidade vence em alguns dias, veja as "
         "informações:<br><br><b>Vencimento:</b> 15/03/2026<br><b>Valor:</b> R$ 1.180,50<br><b>Plano:</b> MENSAL "
         "CARRO<br>",
         "controle_emails_mensalistas_aviso_vencimento"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        AvisosFixture f;
        f.lanca(caso.vencimento, caso.pago);
        EXPECT_TRUE(f.executa());
        ASSERT_EQ(f.servico.requisicoes().size(), 1);
        EXPECT_EQ(f.servico.requisicoes().at(0).campo("emailAssunto"), QString::fromUtf8(caso.assunto));
        EXPECT_EQ(f.textoEnviado(), Inicio + caso.corpo + Fim);
        EXPECT_EQ(f.controle(caso.tabela), QStringList{"1:3/2026"});
        EXPECT_EQ(f.linhas(), (QStringList{"INFO: Verificando mensalistas." + Etiqueta,
                                           "INFO: Mensalista MARIA SOUZA" + QString::fromUtf8(caso.linhaLog) + Etiqueta,
                                           "INFO: Enviando e-mail." + Etiqueta,
                                           "INFO: Adicionado à tabela de controle." + Etiqueta}));

        f.agora = f.agora.addSecs(93 * 60);
        EXPECT_TRUE(f.executa());
        EXPECT_EQ(f.servico.requisicoes().size(), 1);
        EXPECT_EQ(f.controle(caso.tabela).size(), 1);
    }
}

// The request carries the six fields in order: the key, the operator's and the subscriber's
// names as stored (only the HTML escapes them), the subject and the body.
TEST(TarefaAvisosMensalistas, TheRequestCarriesTheSixFieldsInOrder)
{
    AvisosFixture f;
    f.lanca({2026, 3, 5}, "0");
    ASSERT_TRUE(f.executa());
    ASSERT_EQ(f.servico.requisicoes().size(), 1);
    const ServicoWebFalso::Requisicao pedido = f.servico.requisicoes().at(0);
    EXPECT_EQ(pedido.caminho, "/api/add-email-fila.json");
    EXPECT_EQ(pedido.campos(), QStringList({"chave", "estacionamentoNomeRazao", "emailAssunto",
                                                          "emailTexto", "clienteNome", "clienteEmail"}));
    const QStringList valores{pedido.campo("chave"), pedido.campo("estacionamentoNomeRazao"), pedido.campo("clienteNome"),
                              pedido.campo("clienteEmail")};
    EXPECT_EQ(valores, QStringList({Chave, "ESTACIONAMENTO CENTRAL", "MARIA SOUZA", "maria@example.com"}));
}

// Upcoming notices go out when 2 to 7 whole days remain until the due date (the date's start).
TEST(TarefaAvisosMensalistas, UpcomingNoticesOnlyTwoToSevenWholeDaysAhead)
{
    const QDateTime meiaNoite(QDate(2026, 3, 10), QTime(0, 0));
    const struct
    {
        QDateTime agora;
        QDate vencimento;
        bool avisa;
    } casos[] = {
        {meiaNoite, {2026, 3, 11}, false}, // 1 day
        {meiaNoite, {2026, 3, 12}, true},  // 2 days
        {meiaNoite, {2026, 3, 17}, true},  // 7 days
        {meiaNoite, {2026, 3, 18}, false}, // 8 days
        // Two dates ahead but, at 09:30, one whole day and 14 and a half hours.
        {meiaNoite.addSecs(9 * 3600 + 1800), {2026, 3, 12}, false},
        {meiaNoite.addSecs(9 * 3600 + 1800), {2026, 3, 18}, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.vencimento.toString().toStdString() + " at " + caso.agora.toString().toStdString());
        AvisosFixture f;
        f.agora = caso.agora;
        f.lanca(caso.vencimento, "0");
        EXPECT_TRUE(f.executa());
        EXPECT_EQ(f.servico.requisicoes().size(), caso.avisa ? 1 : 0);
        EXPECT_EQ(f.controle("controle_emails_mensalistas_aviso_vencimento").size(), caso.avisa ? 1 : 0);
    }
}

// A fee one month after a December due date belongs to January of the next year.
TEST(TarefaAvisosMensalistas, TheFeeAfterDecemberIsRecordedAsJanuaryOfTheNextYear)
{
    const struct
    {
        QDateTime agora;
        QDate vencimento;
        const char *tabela;
        const char *vencimentoMostrado;
    } casos[] = {
        {{{2026, 1, 8}, {9, 30}}, {2025, 12, 5}, "controle_emails_mensalistas_vencidos", "05/01/2026"},
        {{{2026, 1, 15}, {9, 30}}, {2025, 12, 20}, "controle_emails_mensalistas_aviso_vencimento", "20/01/2026"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tabela);
        AvisosFixture f;
        f.agora = caso.agora;
        f.lanca(caso.vencimento, "180.00");
        EXPECT_TRUE(f.executa());
        EXPECT_EQ(f.controle(caso.tabela), QStringList{"1:1/2026"});
        ASSERT_EQ(f.servico.requisicoes().size(), 1);
        EXPECT_TRUE(f.textoEnviado().contains(QStringLiteral("<b>Vencimento:</b> ") + caso.vencimentoMostrado));
    }
}

// With the use history on and no stays in the month before the due date, one row says so.
TEST(TarefaAvisosMensalistas, HistoryWithoutStaysHoldsTheSingleNoMovementRow)
{
    AvisosFixture f;
    f.banco.exec("UPDATE configuracoes SET MensalistaEmailVencimentoHistorico='Y'");
    f.banco.exec("INSERT INTO mensalistas_veiculos (IdMensalista, Placa) VALUES (1, 'ABC1D23')");
    // Before the month, without use minutes, and another plate's stay.
    f.banco.exec("INSERT INTO movimentos (Placa, Entrada, Saida, MinutosUsoMensalista) VALUES "
                 "('ABC1D23', '2026-01-20 08:00', '2026-01-20 18:00', 600), "
                 "('ABC1D23', '2026-02-20 08:00', '2026-02-20 18:00', 0), "
                 "('XYZ9K87', '2026-02-20 08:00', '2026-02-20 18:00', 600)");
    f.lanca({2026, 3, 5}, "0");
    ASSERT_TRUE(f.executa());
    ASSERT_EQ(f.servico.requisicoes().size(), 1);
    EXPECT_TRUE(f.textoEnviado().endsWith(
        "<b>Histórico:</b> MENSALIDADE MARCO<br><br><br><h4>Seu histórico de uso no último mês</h4><table> <tr>   "
        "<td colspan=\"5\" align=\"center\">Nenhum movimento foi registrado neste período</td></tr></table><br><br>" + Fim))
        << f.textoEnviado().toStdString();
}

// Stored texts reach the subscriber as written: names, plan, history, plates and descriptions
// are escaped, and the history's line breaks become <br>.
TEST(TarefaAvisosMensalistas, StoredTextsAreEscapedInTheBody)
{
    AvisosFixture f;
    f.banco.exec("UPDATE configuracoes SET RazaoSocial='A&B <Estac>', MensalistaEmailVencimentoHistorico='Y'");
    f.banco.exec("UPDATE mensalistas SET NomeCliente='<b>&\"'");
    f.banco.exec("UPDATE planos SET Descricao='PLANO <i>'");
    f.banco.exec("INSERT INTO mensalistas_veiculos (IdMensalista, Placa) VALUES (1, 'ABC<1>')");
    f.banco.exec("INSERT INTO movimentos (Placa, Descricao, Entrada, Saida, MinutosUsoMensalista, Tempo) VALUES "
                 "('ABC<1>', 'GOL & \"UP\"', '2026-02-20 08:00:05', '2026-02-20 18:10:00', 610, '010:09')");
    f.lanca({2026, 3, 5}, "0", "LINHA 1\r\n<script>");
    ASSERT_TRUE(f.executa());
    ASSERT_EQ(f.servico.requisicoes().size(), 1);
    const QString texto = f.textoEnviado();
    EXPECT_TRUE(texto.contains("<h3 style=\"float:left;\">A&amp;B &lt;Estac&gt;</h3>")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(
        "Olá <b>&lt;b&gt;&amp;&quot;</b>,<br><br>Não identificamos o pagamento da seguinte mensalidade:<br><br>"
        "<b>Vencimento:</b> 05/03/2026<br><b>Valor:</b> R$ 180,00<br><b>Plano:</b> PLANO &lt;i&gt;<br>"
        "<b>Histórico:</b> LINHA 1<br>&lt;script&gt;<br><br><br><h4>Seu histórico de uso no último mês</h4><table>"
        " <tr>   <th>Placa</th>   <th>Descrição</th>   <th>Entrada</th>   <th>Saída</th>   <th>Tempo</th> </tr>"
        " <tr>   <td>ABC&lt;1&gt;</td>   <td>GOL &amp; &quot;UP&quot;</td>   <td>20/02/2026 08:00:05</td>"
        "   <td>20/02/2026 18:10:00</td>   <td>010:09</td> </tr></table><br><br>"))
        << texto.toStdString();
    // The form's name fields are the stored texts themselves.
    EXPECT_EQ(f.servico.requisicoes().at(0).campo("clienteNome"), "<b>&\"");
}

// A refused, unreadable or failed answer records nothing and is logged; the next run sends the
// notice again and records it once accepted.
TEST(TarefaAvisosMensalistas, AFailedRequestLeavesNoControlRowAndIsRetriedNextRun)
{
    for (Resposta resposta : {Resposta::JsonErro, Resposta::NaoJson, Resposta::Erro500}) {
        SCOPED_TRACE(int(resposta));
        AvisosFixture f;
        f.lanca({2026, 3, 5}, "0");
        f.servico.setResposta(resposta);
        QString erro;
        EXPECT_FALSE(f.executa(f.banco.connection(), &erro));
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_TRUE(f.controle("controle_emails_mensalistas_vencidos").isEmpty());
        EXPECT_EQ(f.linhas().last(), "ERROR: " + erro + Etiqueta);
        EXPECT_FALSE(f.linhas().join('\n').contains(Chave));

        f.servico.setResposta(Resposta::JsonOk);
        EXPECT_TRUE(f.executa());
        EXPECT_EQ(f.servico.requisicoes().size(), 2);
        EXPECT_EQ(f.controle("controle_emails_mensalistas_vencidos"), QStringList{"1:3/2026"});
    }
}

// Two computers checking at the same moment: while one waits for the service's answer the
// other finds the lease held and sends nothing. A lease left by a computer that stopped
// mid-run expires and is taken; every run leaves the lease free.
TEST(TarefaAvisosMensalistas, OnlyOneComputerSendsAtATime)
{
    AvisosFixture f;
    f.lanca({2026, 3, 5}, "0");
    f.servico.retem();
    bool primeiroEnviou = false;
    QThread *primeiro = QThread::create([&] {
        ConexaoDaLinha conexao(f.banco, "primeiro_computador");
        primeiroEnviou = f.executa(conexao.db);
    });
    primeiro->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.servico.requisicoes().size() == 1; }, 20000));

    EXPECT_TRUE(f.executa());
    EXPECT_TRUE(f.linhas().contains("INFO: Outro computador está verificando os mensalistas." + Etiqueta));
    f.servico.libera();
    ASSERT_TRUE(primeiro->wait(30000));
    delete primeiro;
    EXPECT_TRUE(primeiroEnviou);
    EXPECT_EQ(f.servico.requisicoes().size(), 1);
    EXPECT_EQ(f.controle("controle_emails_mensalistas_vencidos"), QStringList{"1:3/2026"});

    const auto livre = [&] {
        QSqlQuery query(f.banco.connection());
        EXPECT_TRUE(query.exec("SELECT Dono IS NULL AND Validade IS NULL FROM tarefas_servico"));
        return query.next() && query.value(0).toBool();
    };
    EXPECT_TRUE(livre());

    f.banco.exec("DELETE FROM controle_emails_mensalistas_vencidos");
    f.banco.exec("UPDATE tarefas_servico SET Dono='OUTRO abc', Validade=NOW() - INTERVAL 1 MINUTE");
    EXPECT_TRUE(f.executa());
    EXPECT_EQ(f.servico.requisicoes().size(), 2);
    EXPECT_TRUE(livre());
}

// A run that fails on the database is reported, leaves the lease free and runs again at its
// next time.
TEST(TarefaAvisosMensalistas, ARunThatThrowsIsReportedAndRetriedAtItsNextTime)
{
    AvisosFixture f;
    f.lanca({2026, 3, 5}, "0");
    f.banco.exec("RENAME TABLE controle_emails_mensalistas_vencidos TO guardada");
    TarefaAgendada agendada(TarefaAvisosMensalistas::Etiqueta, 92, TarefaAgendada::Registro::NoFim, [&] {
        ConexaoDaLinha conexao(f.banco, "tarefa_agendada");
        f.executa(conexao.db);
    });
    agendada.setRelogio([&] { return f.agora; });
    int falhas = 0;
    QObject::connect(&agendada, &TarefaAgendada::falhou, [&] { ++falhas; });
    agendada.inicia(60 * 60 * 1000);
    f.agora = f.agora.addSecs(33 * 60);
    EXPECT_TRUE(agendada.verifica());
    EXPECT_EQ(falhas, 1);
    EXPECT_TRUE(f.servico.requisicoes().isEmpty());

    f.banco.exec("RENAME TABLE guardada TO controle_emails_mensalistas_vencidos");
    f.agora = f.agora.addSecs(93 * 60);
    EXPECT_TRUE(agendada.verifica());
    EXPECT_EQ(falhas, 1);
    EXPECT_EQ(f.servico.requisicoes().size(), 1);
    EXPECT_EQ(f.controle("controle_emails_mensalistas_vencidos"), QStringList{"1:3/2026"});
}

// Without the web service's address and key nothing is read or sent, and the log says why.
TEST(TarefaAvisosMensalistas, WithoutWebSettingsItSaysSoAndSendsNothing)
{
    AvisosFixture f;
    f.lanca({2026, 3, 5}, "0");
    TarefaAvisosMensalistas tarefa(f.banco.connection(), WebServiceSettings{}, f.registro);
    QString erro;
    EXPECT_TRUE(tarefa.executa(&erro));
    EXPECT_EQ(f.linhas(), (QStringList{"INFO: Verificando mensalistas." + Etiqueta,
                                       "INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); "
                                       "nenhum aviso foi enviado." + Etiqueta}));
    EXPECT_TRUE(f.servico.requisicoes().isEmpty());
}
