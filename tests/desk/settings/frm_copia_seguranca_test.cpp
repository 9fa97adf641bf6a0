// The backup window of the desk's menu, driven by keys, with volumes of the test's own.
#include "common/backup/arquivo_bkp.h"
#include "common/backup/dump_banco.h"
#include "desk/settings/frm_copia_seguranca.h"
#include "tests/support/arquivos_teste.h"
#include "tests/support/responde_dialogos.h"
#include "tests/support/test_server.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString nomeDoDia() { return "TORVANE" + QDate::currentDate().toString("yyyyMMdd") + ".BKP"; }

// A database with one table, two volumes and the window over them, shown.
struct Cenario
{
    TestDatabase banco;
    QTemporaryDir pendrive, disco, ferramentas;
    TFrmCopiaSeguranca janela{banco.connectionSettings()};

    Cenario()
    {
        banco.exec("CREATE TABLE anotacoes (Placa VARCHAR(8), Mensagem TEXT)");
        banco.exec("INSERT INTO anotacoes VALUES ('ABC1234', 'uma anotação')");
        janela.setVolumes({{pendrive.path(), "PENDRIVE"}, {disco.path(), disco.path()}});
        janela.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
        QApplication::setActiveWindow(&janela);
    }

    // Picks the second volume and copies, by keys.
    void copiaNoSegundoVolume()
    {
        QTest::keyClick(janela.cboDispositivo(), Qt::Key_Down);
        QTest::keyClick(janela.cboDispositivo(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), janela.btnCopiar());
        QTest::keyClick(janela.btnCopiar(), Qt::Key_Space);
    }
};

} // namespace

// What the operator sees for each way a copy can end, and what it leaves on the volume: a
// failed dump never replaces the day's archive and never says "CÓPIA COMPLETA".
TEST(FrmCopiaSeguranca, EachEndOfACopyHasItsMessageAndOnlyASuccessWritesTheArchive)
{
    enum Ferramenta { Real, Falha, Ausente };
    const struct
    {
        const char *nome;
        Ferramenta ferramenta;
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
        if (caso.ferramenta == Falha)
            cenario.janela.setProgramaDump(scriptExecutavel(cenario.ferramentas.path(), "dump",
                                                            "head -c 1024 /dev/zero | tr '\\0' x\nexit 2"));
        else if (caso.ferramenta == Ausente)
            cenario.janela.setProgramaDump(cenario.ferramentas.filePath("mariadb-dump"));
        RespondeDialogos dialogos;
        cenario.copiaNoSegundoVolume();

        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos[0].titulo.toStdString(), caso.titulo);
        EXPECT_TRUE(dialogos.vistos[0].texto.startsWith(caso.textoInicial)) << dialogos.vistos[0].texto.toStdString();
        EXPECT_EQ(arquivosAbaixo(cenario.pendrive.path()), QStringList());
        EXPECT_EQ(arquivosAbaixo(cenario.disco.path()), QStringList{nomeDoDia()});
        if (caso.ferramenta == Real) {
            EXPECT_EQ(dialogos.vistos[0].texto, QString("Sua CÓPIA de SEGURANÇA foi gerada com sucesso no DISCO \"%1\".")
                                                    .arg(cenario.disco.path()));
            const QString dump = cenario.ferramentas.filePath("dump.sql");
            QString erro;
            ASSERT_TRUE(ArquivoBkp::extrai(arquivo, dump, &erro)) << erro.toStdString();
            EXPECT_TRUE(DumpBanco::completo(dump));
            EXPECT_TRUE(leArquivo(dump).contains("'ABC1234','uma anotação'"));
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
    EXPECT_EQ(dialogos.titulos(), QStringList({"CÓPIA COMPLETA", "CÓPIA DE SEGURANÇA"}));
    EXPECT_EQ(arquivosAbaixo(cenario.disco.path()), QStringList());

    QTest::keyClick(&cenario.janela, Qt::Key_Escape);
    EXPECT_FALSE(cenario.janela.isVisible());
}
