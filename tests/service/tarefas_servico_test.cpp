/*
 * Tests the background service's parts: the day-file log and its thirty-day pruning, the log
 * window, the minute-based scheduler, the weekday backup task with its dump, disk checks and
 * upload, and which computer schedules the backup. Clocks are injected as lambdas that capture a
 * local QDateTime by reference, so changing that variable moves time for the object under test.
 * The backup tests share one installed test database through BancoComTabelas and write into
 * temporary program and temporary folders. Uploads are either a lambda returning a canned
 * RespostaEnvio or a real POST to ServicoWebFalso.
 */
#include "service/frm_log.h"
#include "service/frm_servico.h"
#include "service/registro_servico.h"
#include "service/tarefa_agendada.h"
#include "service/tarefa_backup.h"
#include "schema/database_schema.h"
#include "schema/sql_statement.h"
#include "tests/support/arquivos_teste.h"
#include "tests/support/servico_web_falso.h"
#include "tests/support/test_server.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Reads the whole file as UTF-8 and splits it on newlines, dropping empty pieces, so a trailing
// newline adds no line and a file that cannot be opened gives an empty list.
QStringList linhasDoArquivo(const QString &caminho)
{
    return QString::fromUtf8(leArquivo(caminho)).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(RegistroServico, EveryLineGoesToTheDaysFileAndOnlyThirtyDaysAreKept)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QDir().mkpath(pasta.filePath("logs"));
    // Older day files, an error log and another file of the folder.
    const QDate hoje(2026, 12, 13);
    // Files 1 and 30 days old are within the thirty days and must survive; those 31 and 45 days
    // old must be gone by the check below.
    for (int dias : {1, 30, 31, 45})
        gravaArquivo(RegistroServico::arquivoDoDia(pasta.path(), hoje.addDays(-dias)), "antigo\n");
    // Names outside the daily pattern, like this stamped error log and a non-log file, must be
    // left alone by the pruning.
    gravaArquivo(pasta.filePath("logs/TVS32-20261001-101010.log"), "erro\n");
    gravaArquivo(pasta.filePath("logs/outro.txt"), "x\n");

    RegistroServico registro(pasta.path());
    QDateTime agora(hoje, QTime(9, 5, 7));
    // The lambda reads agora by reference, so the later agora.addDays(1) moves this same object
    // into the next day.
    registro.setRelogio([&] { return agora; });
    QSignalSpy linhas(&registro, &RegistroServico::linhasRegistradas);
    registro.registra("GERANDO ARQUIVO (BACKUP-NUVEM)");
    // Lines given together are written as they are, without the time stamp, after the stamped
    // line.
    registro.registraLinhas({"-- copied error --", "line"});

    EXPECT_EQ(linhasDoArquivo(RegistroServico::arquivoDoDia(pasta.path(), hoje)),
              (QStringList{"[2026-12-13 09:05:07] GERANDO ARQUIVO (BACKUP-NUVEM)", "-- copied error --", "line"}));
    // One emission per call, not per line: registra and registraLinhas give two in total, and the
    // first carries the stamped line as a one-item list.
    ASSERT_EQ(linhas.count(), 2);
    EXPECT_EQ(linhas.at(0).at(0).toStringList(), QStringList{"[2026-12-13 09:05:07] GERANDO ARQUIVO (BACKUP-NUVEM)"});
    // Another user's background program on the same day appends to the file.
    EXPECT_TRUE(QFile::permissions(RegistroServico::arquivoDoDia(pasta.path(), hoje)) & QFileDevice::WriteGroup);

    // Sorted by name, the files kept are the one thirty days back, yesterday's and today's, plus
    // the two foreign files.
    const QStringList restantes = QDir(pasta.filePath("logs")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(restantes, (QStringList{"TVS32-2026-11-13.log", "TVS32-2026-12-12.log", "TVS32-2026-12-13.log",
                                      "TVS32-20261001-101010.log", "outro.txt"}));

    // The next day starts its own file.
    agora = agora.addDays(1);
    // Writing after the clock has crossed midnight must create the next day's file rather than
    // append to today's.
    registro.registra("x");
    EXPECT_TRUE(QFile::exists(RegistroServico::arquivoDoDia(pasta.path(), hoje.addDays(1))));
}

TEST(TFrmLog, ShowsOnlyWhatIsReportedWhileItIsOpenAndStartsEmpty)
{
    TFrmLog janela;
    // Lines sent before the window is first shown are dropped, not kept for later.
    janela.acrescenta({"hidden"});
    janela.show();
    EXPECT_TRUE(janela.txtLog()->toPlainText().isEmpty());
    janela.acrescenta({"one", "two"});
    EXPECT_EQ(janela.txtLog()->toPlainText(), "one\ntwo");
    EXPECT_TRUE(janela.txtLog()->isReadOnly());
    // After hiding and showing again the view is empty, so lines reported while hidden never
    // appear and the earlier ones are gone too.
    janela.hide();
    janela.acrescenta({"while hidden"});
    janela.show();
    EXPECT_TRUE(janela.txtLog()->toPlainText().isEmpty());
}

// The backup runs at the first tick and then every hour; the notices 33 minutes after the start
// and then after more than 92 minutes from the end of their last run.
TEST(TarefaAgendada, RunsWhenMoreWholeMinutesThanItsPeriodHavePassed)
{
    const QDateTime inicio(QDate(2026, 12, 13), QTime(8, 0));
    struct Caso
    {
        const char *nome;
        int periodo;
        TarefaAgendada::Registro registro;
        QList<std::pair<int, bool>> minutosERoda; // minutes after the start, and whether a tick runs
    } casos[] = {
        {"backup", 59, TarefaAgendada::Registro::NoInicio, {{0, true}, {1, false}, {59, false}, {60, true}, {119, false}, {120, true}}},
        {"notices", 92, TarefaAgendada::Registro::NoFim, {{0, false}, {32, false}, {33, true}, {125, false}, {126, true}}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QDateTime agora = inicio;
        int execucoes = 0;
        TarefaAgendada tarefa("(T)", caso.periodo, caso.registro, [&] { ++execucoes; });
        tarefa.setRelogio([&] { return agora; });
        // Each tick below is driven by calling verifica directly, so only the injected clock
        // decides whether the work runs.
        tarefa.inicia(60 * 60 * 1000);
        for (const auto &[minutos, roda] : caso.minutosERoda) {
            SCOPED_TRACE(minutos);
            agora = inicio.addSecs(minutos * 60);
            const int antes = execucoes;
            // Backup counts from the start of its last run: it runs at 0, then 60−0=60 is more
            // than 59 so it runs, while 119−60=59 is not. Notices count from the end: a run at 33
            // means 125−33=92 is not more than 92, but 126−33=93 is.
            EXPECT_EQ(tarefa.verifica(), roda);
            EXPECT_EQ(execucoes, antes + (roda ? 1 : 0));
            // A tick that does not run leaves the task active; nothing in this loop stops it.
            EXPECT_TRUE(tarefa.ativa());
        }
    }
}

TEST(TarefaAgendada, AWorkThatThrowsIsReportedAndTriedAgainAtItsNextTime)
{
    QDateTime agora(QDate(2026, 12, 13), QTime(8, 0));
    int execucoes = 0;
    TarefaAgendada tarefa("(BACKUP-NUVEM)", 59, TarefaAgendada::Registro::NoInicio, [&] {
        // Only the first call throws, so the later run shows that the task recovered.
        if (++execucoes == 1)
            throw std::runtime_error("disco cheio");
    });
    tarefa.setRelogio([&] { return agora; });
    QSignalSpy falhas(&tarefa, &TarefaAgendada::falhou);
    tarefa.inicia(60 * 60 * 1000);

    // verifica still reports true for a run whose work threw; the exception does not escape, and
    // the failure goes out through the falhou signal.
    EXPECT_TRUE(tarefa.verifica());
    ASSERT_EQ(falhas.count(), 1);
    // Argument 0 of falhou is the task's name and argument 2 holds the exception's message.
    EXPECT_EQ(falhas.at(0).at(0).toString(), "(BACKUP-NUVEM)");
    EXPECT_TRUE(falhas.at(0).at(2).toString().contains("disco cheio"));
    EXPECT_TRUE(tarefa.ativa());

    // An hour later, 60 minutes past the failed run's start exceed the period of 59, so the
    // failure did not push the schedule back.
    agora = agora.addSecs(60 * 60);
    EXPECT_TRUE(tarefa.verifica());
    EXPECT_EQ(execucoes, 2);
    // The successful retry emits no further failure.
    EXPECT_EQ(falhas.count(), 1);
}

namespace {

// Installs the full schema into a fresh test database; a failure is reported with the SQL error
// text, but the test goes on.
struct BancoComTabelas
{
    TestDatabase banco;
    BancoComTabelas()
    {
        QString erro;
        EXPECT_TRUE(SqlStatement::executeAll(DatabaseSchema::installationStatements(), banco.connection(), &erro))
            << erro.toStdString();
    }
};

// Lines of the given day's log with everything up to and including the first "] " removed, which
// leaves only the message of a stamped line.
QStringList linhasSemData(const QString &pasta, const QDate &dia)
{
    QStringList linhas;
    for (const QString &linha : linhasDoArquivo(RegistroServico::arquivoDoDia(pasta, dia)))
        linhas << linha.mid(linha.indexOf("] ") + 2);
    return linhas;
}

} // namespace

// Eight daily runs leave one archive per weekday, under fixed names, each replaced by its day's
// next run; a dump that fails keeps the day's previous archive and says why.
TEST(TarefaBackup, OneArchivePerWeekdayAndAFailedDumpKeepsTheDaysArchive)
{
    BancoComTabelas fixture;
    QTemporaryDir programa, temporaria;
    ASSERT_TRUE(programa.isValid() && temporaria.isValid());
    RegistroServico registro(programa.path());
    const QDate domingo(2026, 12, 13);
    // Eight days in a row from a Sunday cover each weekday once and Sunday twice; each run uses a
    // new task object but the same log.
    for (int dia = 0; dia < 8; ++dia) {
        TarefaBackup tarefa(fixture.banco.connectionSettings(), programa.path(), registro);
        tarefa.copia().setPastaTemporaria(temporaria.path());
        QString erro;
        EXPECT_TRUE(tarefa.executa(domingo.addDays(dia), &erro)) << erro.toStdString();
    }
    // Seven files, not eight: the second Sunday replaced DOM.BKP under the same name.
    EXPECT_EQ(QDir(programa.filePath("backups")).entryList(QDir::Files, QDir::Name),
              (QStringList{"DOM.BKP", "QUA.BKP", "QUI.BKP", "SAB.BKP", "SEG.BKP", "SEX.BKP", "TER.BKP"}));
    EXPECT_EQ(TarefaBackup::arquivoDoDia(programa.path(), domingo), programa.filePath("backups/DOM.BKP"));

    // Kept to prove that the failing run below leaves the previous Sunday archive unchanged byte
    // for byte.
    const QByteArray domingoAnterior = leArquivo(programa.filePath("backups/DOM.BKP"));
    TarefaBackup falha(fixture.banco.connectionSettings(), programa.path(), registro);
    falha.copia().setPastaTemporaria(temporaria.path());
    falha.copia().dump().setPrograma(scriptExecutavel(temporaria.path(), "dump", "head -c 1024 /dev/zero\nexit 2"));
    QString erro;
    // Fourteen days on is again a Sunday, so the failing run targets DOM.BKP.
    EXPECT_FALSE(falha.executa(domingo.addDays(14), &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(leArquivo(programa.filePath("backups/DOM.BKP")), domingoAnterior);
    // Nothing but the script itself is left in the temporary folder after the failure.
    EXPECT_EQ(arquivosAbaixo(temporaria.path()), QStringList{"dump"});
    // This registro keeps its real clock, so its lines are in today's file, not in the file of the
    // backup's date.
    const QStringList log = linhasSemData(programa.path(), QDate::currentDate());
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.at(log.size() - 2), "GERANDO ARQUIVO (BACKUP-NUVEM)");
    EXPECT_TRUE(log.last().startsWith("ERROR: ") && log.last().endsWith(" (BACKUP-NUVEM)")) << log.last().toStdString();
}

// The web service's answer is logged; a refused answer fails the run, the archive stays.
TEST(TarefaBackup, TheUploadsAnswerIsLoggedAndOnlyAnAcceptedOneSucceeds)
{
    BancoComTabelas fixture;
    QTemporaryDir programa, temporaria;
    ASSERT_TRUE(programa.isValid() && temporaria.isValid());
    struct Caso
    {
        const char *nome;
        TarefaBackup::RespostaEnvio resposta;
        QStringList linhas;
    } casos[] = {
        {"accepted", {true, 200, R"({"ok":true})", {}}, {"RESPONSE CODE: 200 (BACKUP-NUVEM)", R"(IN: {"ok":true} (BACKUP-NUVEM))"}},
        {"refused", {false, 200, R"({"erro":"chave"})", "o serviço recusou a cópia"},
         {"RESPONSE CODE: 200 (BACKUP-NUVEM)", R"(IN: {"erro":"chave"} (BACKUP-NUVEM))",
          "ERROR: o serviço recusou a cópia (BACKUP-NUVEM)"}},
        {"no answer", {false, 0, {}, "Connection refused"}, {"ERROR: Connection refused (BACKUP-NUVEM)"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts with no log folder and a new RegistroServico, so lines from earlier
        // cases cannot match the tail compared below.
        QDir(programa.filePath("logs")).removeRecursively();
        RegistroServico registro(programa.path());
        TarefaBackup tarefa(fixture.banco.connectionSettings(), programa.path(), registro);
        tarefa.copia().setPastaTemporaria(temporaria.path());
        QString enviado;
        tarefa.setEnvio([&](const QString &arquivo) {
            enviado = arquivo;
            return caso.resposta;
        });
        QString erro;
        // The run's result is exactly the answer's acceptance flag; a code of 200 alone is not
        // enough, as the refused case shows.
        EXPECT_EQ(tarefa.executa(QDate(2026, 12, 14), &erro), caso.resposta.aceita);
        // The day is a Monday, so the file uploaded is the weekday archive SEG.BKP itself.
        EXPECT_EQ(enviado, programa.filePath("backups/SEG.BKP"));
        // The archive stays on disk whether the answer is accepted, refused or missing.
        EXPECT_TRUE(QFile::exists(enviado));
        const QStringList log = linhasSemData(programa.path(), QDate::currentDate());
        // With no answer (code 0) only the error line is logged, with no RESPONSE CODE or IN line.
        EXPECT_EQ(log.mid(log.size() - caso.linhas.size()), caso.linhas);
    }
}

// The hourly archive goes to the web service as the backup request; the answer reaches the log,
// and only an accepted one makes the run a success (a redirect is not followed).
TEST(TarefaBackup, TheArchiveIsPostedToTheWebServiceAndItsAnswerLogged)
{
    BancoComTabelas fixture;
    QTemporaryDir programa, temporaria;
    ASSERT_TRUE(programa.isValid() && temporaria.isValid());
    struct Caso
    {
        ServicoWebFalso::Resposta resposta;
        bool aceita;
        QString primeiraLinha;
    } casos[] = {
        {ServicoWebFalso::Resposta::JsonOk, true, "RESPONSE CODE: 200 (BACKUP-NUVEM)"},
        {ServicoWebFalso::Resposta::Redireciona, false, "RESPONSE CODE: 302 (BACKUP-NUVEM)"},
        {ServicoWebFalso::Resposta::Derruba, false, "ERROR: "},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.primeiraLinha.toStdString());
        // A new fake for each case, so its request list holds only this run's requests.
        ServicoWebFalso servico;
        servico.setResposta(caso.resposta);
        QDir(programa.filePath("logs")).removeRecursively();
        RegistroServico registro(programa.path());
        TarefaBackup tarefa(fixture.banco.connectionSettings(), programa.path(), registro);
        tarefa.copia().setPastaTemporaria(temporaria.path());
        // envioPara builds the real upload from the fake's base address and a key; the third
        // setting is left empty.
        tarefa.setEnvio(TarefaBackup::envioPara({servico.enderecoBase(), "chave-secreta", QString()}));
        QString erro;
        EXPECT_EQ(tarefa.executa(QDate(2026, 12, 15), &erro), caso.aceita) << erro.toStdString();

        const QList<ServicoWebFalso::Requisicao> requisicoes = servico.requisicoes();
        // Exactly one request even for the 302 answer, so the redirect was not followed.
        ASSERT_EQ(requisicoes.size(), 1);
        EXPECT_EQ(requisicoes.first().caminho, "/api/backup.json");
        // The request body must be larger than the archive file, TER.BKP being the Tuesday
        // archive.
        EXPECT_EQ(requisicoes.first().tamanhoCorpo > QFileInfo(programa.filePath("backups/TER.BKP")).size(), true);
        const QStringList log = linhasSemData(programa.path(), QDate::currentDate());
        // Finds the first line about the answer, whichever form it takes, and skips the lines
        // logged before it.
        const auto inicio = std::find_if(log.begin(), log.end(), [](const QString &l) {
            return l.startsWith("RESPONSE CODE") || l.startsWith("ERROR");
        });
        ASSERT_NE(inicio, log.end());
        EXPECT_TRUE(inicio->startsWith(caso.primeiraLinha)) << inicio->toStdString();
        // The key given to envioPara must not appear in any log line.
        for (const QString &linha : log)
            EXPECT_FALSE(linha.contains("chave-secreta")) << linha.toStdString();
    }
}

// A disk without room for the dump or for the new archive: the day's archive stays as it was,
// nothing is left in the temporary folder, and the log says why.
TEST(TarefaBackup, AFullDiskKeepsTheDaysArchiveAndIsLogged)
{
    BancoComTabelas fixture;
    QTemporaryDir programa, temporaria;
    ASSERT_TRUE(programa.isValid() && temporaria.isValid());
    const QDate terca(2026, 12, 15);
    QDir().mkpath(programa.filePath("backups"));
    // A previous archive for the day must survive both failures unchanged.
    gravaArquivo(TarefaBackup::arquivoDoDia(programa.path(), terca), "the previous archive");
    struct Caso
    {
        const char *nome;
        int consultasComEspaco; // the free-space answers that still find room
    } casos[] = {{"no room for the dump", 0}, {"no room for the archive once dumped", 1}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QDir(programa.filePath("logs")).removeRecursively();
        RegistroServico registro(programa.path());
        TarefaBackup tarefa(fixture.banco.connectionSettings(), programa.path(), registro);
        tarefa.copia().setPastaTemporaria(temporaria.path());
        int consultas = 0;
        // Answers a huge free space for the first consultasComEspaco queries and 10 bytes after
        // that: with 0 the first query already fails, with 1 the first passes and the second
        // fails.
        tarefa.copia().setEspacoLivre([&](const QString &) -> qint64 {
            return consultas++ < caso.consultasComEspaco ? 1LL << 40 : 10;
        });
        QString erro;
        EXPECT_FALSE(tarefa.executa(terca, &erro));
        EXPECT_TRUE(erro.startsWith("Não há espaço em disco suficiente")) << erro.toStdString();
        EXPECT_EQ(leArquivo(TarefaBackup::arquivoDoDia(programa.path(), terca)), "the previous archive");
        // Both failure points must leave the temporary folder empty, including the second case,
        // where the dump had already been made.
        EXPECT_TRUE(arquivosAbaixo(temporaria.path()).isEmpty());
        const QStringList log = linhasSemData(programa.path(), QDate::currentDate());
        ASSERT_FALSE(log.isEmpty());
        // The last log line wraps the very error text that was returned to the caller.
        EXPECT_EQ(log.last(), "ERROR: " + erro + " (BACKUP-NUVEM)");
    }
}

// Without a database host nothing is scheduled; a computer that reaches the server elsewhere
// leaves the hourly backup to the server's computer and says so.
TEST(TFrmServico, OnlyTheServersComputerSchedulesTheBackupAndNoHostMeansIdle)
{
    struct Caso
    {
        const char *host;
        bool backup;
        const char *linha;
    } casos[] = {
        {"", false, nullptr},
        {"10.0.0.5", false, "INFO: A cópia de segurança é feita pelo computador do servidor do banco de dados. (BACKUP-NUVEM)"},
        {"localhost", true, "INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); as cópias ficam só "
                            "na pasta backups. (BACKUP-NUVEM)"},
        {" , ", false, nullptr},
        {"node-a:3307, node-b", false, "INFO: A cópia de segurança é feita pelo computador do servidor do banco de dados. (BACKUP-NUVEM)"},
        // A node of the list runs on this computer.
        {"node-a, 127.0.0.1:3307", true, "INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); as "
                                           "cópias ficam só na pasta backups. (BACKUP-NUVEM)"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.host);
        QTemporaryDir programa;
        ASSERT_TRUE(programa.isValid());
        // Only the host differs between cases; the web settings are empty, so a computer that does
        // schedule the backup logs that copies stay local.
        ConnectionSettings conexao;
        conexao.host = caso.host;
        TFrmServico servico(programa.path(), conexao, WebServiceSettings{}, nullptr);
        servico.inicia();
        // tarefaBackup() is null unless the backup was scheduled.
        EXPECT_EQ(servico.tarefaBackup() != nullptr, caso.backup);
        if (caso.backup)
            EXPECT_TRUE(servico.tarefaBackup()->ativa());
        const QStringList log = linhasSemData(programa.path(), QDate::currentDate());
        // A null linha means no line with the backup tag at all, as with an empty host or one made
        // only of blanks and commas.
        if (caso.linha)
            EXPECT_TRUE(log.contains(caso.linha)) << log.join('\n').toStdString();
        else
            EXPECT_FALSE(log.join('\n').contains("BACKUP-NUVEM"));
    }
}
