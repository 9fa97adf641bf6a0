// The backup window of the desk's menu, driven by keys, with volumes of the test's own.
#include "common/backup/arquivo_bkp.h"
#include "common/backup/dump_banco.h"
#include "desk/settings/frm_copia_seguranca.h"
#include "tests/support/arquivos_teste.h"
#include "tests/support/responde_dialogos.h"
#include "tests/support/servico_web_falso.h"
#include "tests/support/test_server.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "schema/database_schema.h"
#include "schema/sql_statement.h"

#include <gtest/gtest.h>

namespace {

QString nomeDoDia() { return "TORVANE" + QDate::currentDate().toString("yyyyMMdd") + ".BKP"; }

// A database with one table, two volumes and the window over them, shown.
struct Cenario
{
    TestDatabase banco;
    QTemporaryDir pendrive, disco, ferramentas, temporaria;
    TFrmCopiaSeguranca janela{banco.connectionSettings()};

    Cenario()
    {
        janela.setServicoWeb({});
        janela.setPastaTemporaria(temporaria.path());
        banco.exec("CREATE TABLE anotacoes (Placa VARCHAR(8), Mensagem TEXT)");
        // The audit trail, which records each backup made.
        QString erro;
        EXPECT_TRUE(SqlStatement::executeAll(DatabaseSchema::ownTableStatements(), banco.connection(), &erro))
            << erro.toStdString();
        banco.exec("INSERT INTO anotacoes VALUES ('ABC1234', 'uma anotação')");
        janela.setVolumes({{pendrive.path(), "PENDRIVE"}, {disco.path(), disco.path()}});
        janela.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
        QApplication::setActiveWindow(&janela);
    }

    enum Ferramenta { Real, Falha, Ausente };
    // The dump tool: the real one, one that fails after writing a kilobyte, or none at all.
    void usaFerramenta(Ferramenta ferramenta)
    {
        if (ferramenta == Falha)
            janela.setProgramaDump(scriptExecutavel(ferramentas.path(), "dump", "head -c 1024 /dev/zero | tr '\\0' x\nexit 2"));
        else if (ferramenta == Ausente)
            janela.setProgramaDump(ferramentas.filePath("mariadb-dump"));
    }

    // The archive holds a complete dump of the scenario's database.
    void confereArquivo(const QString &arquivo)
    {
        const QString dump = ferramentas.filePath("dump.sql");
        QString erro;
        ASSERT_TRUE(ArquivoBkp::extrai(arquivo, dump, &erro)) << erro.toStdString();
        EXPECT_TRUE(DumpBanco::completo(dump));
        EXPECT_TRUE(leArquivo(dump).contains("'ABC1234','uma anotação'"));
    }

    // Picks the second volume and copies, by keys.
    void copiaNoSegundoVolume()
    {
        QTest::keyClick(janela.cboDispositivo(), Qt::Key_Down);
        QTest::keyClick(janela.cboDispositivo(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), janela.btnCopiar());
        QTest::keyClick(janela.btnCopiar(), Qt::Key_Space);
    }

    // Ticks "Backup na nuvem " and copies, by keys.
    void copiaNaNuvem()
    {
        QTest::keyClick(janela.cboDispositivo(), Qt::Key_Return);
        QTest::keyClick(janela.chkNuvem(), Qt::Key_Space);
        QTest::keyClick(janela.btnCopiar(), Qt::Key_Space);
    }
};

const QString Chave = "chave-da-instalacao-42";

// Exactly one message was shown, with this title and a text that starts so; returns its text.
QString unicaMensagem(const RespondeDialogos &dialogos, const char *titulo, const char *textoInicial)
{
    EXPECT_EQ(dialogos.vistos.size(), 1);
    if (dialogos.vistos.size() != 1)
        return QString();
    EXPECT_EQ(dialogos.vistos[0].titulo.toStdString(), titulo);
    EXPECT_TRUE(dialogos.vistos[0].texto.startsWith(QString::fromUtf8(textoInicial))) << dialogos.vistos[0].texto.toStdString();
    return dialogos.vistos[0].texto;
}

// The upload's body must be exactly the key's part, the archive's part and the closing line;
// returns the archive's bytes.
QByteArray arquivoEnviado(const ServicoWebFalso::Requisicao &pedido)
{
    const QByteArray tipo = pedido.cabecalho("Content-Type");
    const QByteArray b = tipo.mid(tipo.indexOf("boundary=\"") + 10).chopped(1);
    const QRegularExpressionMatch parte = QRegularExpression(R"re(filename="([0-9A-Z]{6}\.bkp)"\r\nContent-Length: (\d+)\r\n\r\n)re")
                                              .match(QString::fromLatin1(pedido.corpo));
    EXPECT_TRUE(parte.hasMatch()) << pedido.corpo.left(400).toStdString();
    const QByteArray cabecalhos = "--" + b + "\r\nContent-Disposition: form-data; name=\"chave\"\r\nContent-Length: "
                                + QByteArray::number(Chave.size()) + "\r\n\r\n" + Chave.toUtf8() + "\r\n"
                                + "--" + b + "\r\nContent-Disposition: form-data; name=\"arquivo\"; filename=\""
                                + parte.captured(1).toLatin1() + "\"\r\nContent-Length: " + parte.captured(2).toLatin1()
                                + "\r\n\r\n";
    const QByteArray arquivo = pedido.corpo.mid(cabecalhos.size(), parte.captured(2).toLongLong());
    EXPECT_EQ(pedido.corpo, cabecalhos + arquivo + "\r\n--" + b + "--\r\n");
    return arquivo;
}

} // namespace

// What the operator sees for each way a copy can end, and what it leaves on the volume: a
// failed dump never replaces the day's archive and never says "CÓPIA COMPLETA".
TEST(FrmCopiaSeguranca, EachEndOfACopyHasItsMessageAndOnlyASuccessWritesTheArchive)
{
    using enum Cenario::Ferramenta;
    const struct
    {
        const char *nome;
        Cenario::Ferramenta ferramenta;
        const char *titulo;
        const char *textoInicial;
    } casos[] = {
        {"a good dump", Real, "CÓPIA COMPLETA", "Sua CÓPIA de SEGURANÇA foi gerada com sucesso no DISCO \""},
        {"a dump tool that fails", Falha, "ERRO NA CÓPIA", "Ocorreu uma falha ao gerar sua CÓPIA de SEGURANÇA."},
        {"no dump tool", Ausente, "SEM ACESSO", "Esta operação deverá ser executada no SERVIDOR."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Cenario cenario;
        const QString arquivo = QDir(cenario.disco.path()).filePath(nomeDoDia());
        gravaArquivo(arquivo, "yesterday's copy of today");
        cenario.usaFerramenta(caso.ferramenta);
        RespondeDialogos dialogos;
        cenario.copiaNoSegundoVolume();

        const QString texto = unicaMensagem(dialogos, caso.titulo, caso.textoInicial);
        EXPECT_EQ(arquivosAbaixo(cenario.pendrive.path()), QStringList());
        EXPECT_EQ(arquivosAbaixo(cenario.disco.path()), QStringList{nomeDoDia()});
        if (caso.ferramenta == Real) {
            EXPECT_EQ(texto, QString("Sua CÓPIA de SEGURANÇA foi gerada com sucesso no DISCO \"%1\".")
                             .arg(cenario.disco.path()));
            cenario.confereArquivo(arquivo);
        } else {
            EXPECT_EQ(leArquivo(arquivo), QByteArray("yesterday's copy of today"));
        }
        EXPECT_TRUE(cenario.janela.btnCopiar()->isEnabled());
        EXPECT_EQ(cenario.janela.btnCopiar()->text().toStdString(), "&Copiar");
    }
}

// While a copy runs the window refuses Esc and its controls are locked; afterwards Esc closes
// it. With the cloud option ticked the volume list is locked and no local copy is made.
TEST(FrmCopiaSeguranca, TheWindowCannotBeClosedWhileCopyingAndTheCloudOptionLocksTheVolumes)
{
    Cenario cenario;
    const QString siga = cenario.ferramentas.filePath("siga");
    cenario.janela.setProgramaDump(scriptExecutavel(
        cenario.ferramentas.path(), "dump",
        QString("while [ ! -e '%1' ]; do sleep 0.05; done\necho '-- Dump completed on 2026-12-13'").arg(siga)));
    bool visivelDepoisDoEsc = false, travada = false;
    QString textoBotao;
    QTimer::singleShot(300, [&] {
        QTest::keyClick(&cenario.janela, Qt::Key_Escape);
        visivelDepoisDoEsc = cenario.janela.isVisible();
        travada = !cenario.janela.btnCopiar()->isEnabled() && !cenario.janela.cboDispositivo()->isEnabled();
        textoBotao = cenario.janela.btnCopiar()->text();
        gravaArquivo(siga, "");
    });
    RespondeDialogos dialogos;
    cenario.copiaNoSegundoVolume();
    EXPECT_TRUE(visivelDepoisDoEsc);
    EXPECT_TRUE(travada);
    EXPECT_EQ(textoBotao.toStdString(), "Copiando..");
    EXPECT_EQ(dialogos.titulos(), QStringList{"CÓPIA COMPLETA"});

    QTest::keyClick(cenario.janela.chkNuvem(), Qt::Key_Space);
    EXPECT_TRUE(cenario.janela.chkNuvem()->isChecked());
    EXPECT_FALSE(cenario.janela.cboDispositivo()->isEnabled());
    QFile::remove(QDir(cenario.disco.path()).filePath(nomeDoDia()));
    QTest::keyClick(cenario.janela.btnCopiar(), Qt::Key_Space);
    // No web service is set up in this scenario: the operator is told so.
    EXPECT_EQ(dialogos.titulos(), QStringList({"CÓPIA COMPLETA", "CÓPIA DE SEGURANÇA"}));
    EXPECT_TRUE(dialogos.vistos.last().texto.contains("[WEB]"));
    EXPECT_EQ(arquivosAbaixo(cenario.disco.path()), QStringList());

    QTest::keyClick(&cenario.janela, Qt::Key_Escape);
    EXPECT_FALSE(cenario.janela.isVisible());
}

// Each end of a cloud copy and what the operator reads: the archive of a good dump reaches the
// service byte for byte and no temporary file stays behind, whatever happened.
TEST(FrmCopiaSeguranca, TheCloudCopySendsTheArchiveAndSaysHowItEnded)
{
    using R = ServicoWebFalso::Resposta;
    using enum Cenario::Ferramenta;
    const struct
    {
        const char *nome;
        R resposta;
        Cenario::Ferramenta ferramenta;
        bool configurado;
        const char *titulo;
        const char *textoInicial;
        int requisicoes;
    } casos[] = {
        {"accepted", R::JsonOk, Real, true, "CÓPIA COMPLETA", "Sua CÓPIA de SEGURANÇA foi enviada ao servidor.", 1},
        {"refused with \"erro\"", R::JsonErro, Real, true, "CÓPIA",
         "Não foi possível enviar uma cópia de segurança para o servidor.\n\nO servidor recusou o envio: Chave desconhecida", 1},
        {"a dump tool that fails", R::JsonOk, Falha, true, "ERRO NA CÓPIA", "Ocorreu uma falha ao gerar sua CÓPIA de SEGURANÇA.", 0},
        {"no dump tool", R::JsonOk, Ausente, true, "SEM ACESSO", "Esta operação deverá ser executada no SERVIDOR.", 0},
        {"no [WEB] settings", R::JsonOk, Real, false, "CÓPIA DE SEGURANÇA", "O envio ao servidor não está configurado", 0},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Cenario cenario;
        ServicoWebFalso servico;
        servico.setResposta(caso.resposta);
        if (caso.configurado)
            cenario.janela.setServicoWeb({servico.enderecoBase(), Chave, QString()});
        cenario.usaFerramenta(caso.ferramenta);
        RespondeDialogos dialogos;
        cenario.copiaNaNuvem();

        EXPECT_FALSE(unicaMensagem(dialogos, caso.titulo, caso.textoInicial).contains(Chave));
        ASSERT_EQ(servico.requisicoes().size(), caso.requisicoes);
        if (caso.requisicoes) {
            EXPECT_EQ(servico.requisicoes().at(0).caminho, "/api/backup.json");
            const QString recebido = cenario.ferramentas.filePath("recebido.bkp");
            gravaArquivo(recebido, arquivoEnviado(servico.requisicoes().at(0)));
            cenario.confereArquivo(recebido);
        }
        EXPECT_EQ(arquivosAbaixo(cenario.temporaria.path()), QStringList());
        EXPECT_EQ(arquivosAbaixo(cenario.disco.path()), QStringList());
        EXPECT_TRUE(cenario.janela.btnCopiar()->isEnabled());
        EXPECT_EQ(cenario.janela.btnCopiar()->text().toStdString(), "&Copiar");
    }
}

// While the archive is on its way the waiting window shows the step, refuses Esc and the copy
// window's button reads "Copiando..".
TEST(FrmCopiaSeguranca, TheWaitingWindowFollowsTheStepsAndCannotBeClosedWhileSending)
{
    Cenario cenario;
    ServicoWebFalso servico;
    servico.retem();
    cenario.janela.setServicoWeb({servico.enderecoBase(), Chave, QString()});
    const QStringList etapas{" VERIFICANDO...", " GERANDO BACKUP...", " ENVIANDO BACKUP..."};
    QStringList vistas;
    bool visivelDepoisDoEsc = false;
    QString textoBotao;
    QTimer olhar;
    QObject::connect(&olhar, &QTimer::timeout, [&] {
        QWidget *espera = QApplication::activeModalWidget();
        if (!espera || espera->objectName() != "CopiaRemota")
            return;
        const QString status = espera->findChild<QLabel *>("Status")->text();
        if (vistas.isEmpty() || vistas.last() != status)
            vistas << status;
        if (status == etapas.last() && servico.requisicoes().size() == 1) {
            olhar.stop();
            QTest::keyClick(espera, Qt::Key_Escape);
            visivelDepoisDoEsc = espera->isVisible();
            textoBotao = cenario.janela.btnCopiar()->text();
            servico.libera();
        }
    });
    olhar.start(10);
    RespondeDialogos dialogos;
    cenario.copiaNaNuvem();

    EXPECT_TRUE(visivelDepoisDoEsc);
    EXPECT_EQ(textoBotao.toStdString(), "Copiando..");
    ASSERT_FALSE(vistas.isEmpty());
    EXPECT_EQ(vistas.last(), etapas.last());
    for (qsizetype i = 1; i < vistas.size(); ++i)
        EXPECT_LT(etapas.indexOf(vistas[i - 1]), etapas.indexOf(vistas[i])) << vistas.join('|').toStdString();
    EXPECT_EQ(dialogos.titulos(), QStringList{"CÓPIA COMPLETA"});
}
