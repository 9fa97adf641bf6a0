#include "common/config_ini.h"
#include "desk/users/frm_config_conexao.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void writeConfig(const QString &folder)
{
    QFile file(folder + "/CONFIG.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[DB]\r\nHOST=server1\r\nPORT=6306\r\n[ONLINE]\r\nHOST=remote1\r\n");
}

} // namespace

TEST(FrmConfigConexao, EnterWalksTheFieldsAndOkSavesBothServers)
{
    QTemporaryDir folder;
    writeConfig(folder.path());
    TFrmConfigConexao dialog(folder.path());
    int result = -1;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(dialog.txtServidorRemoto()->text(), "remote1");
        EXPECT_EQ(dialog.txtServidorLocal()->text(), "server1");
        EXPECT_TRUE(dialog.txtServidorRemoto()->hasFocus());
        dialog.txtServidorRemoto()->selectAll();
        QTest::keyClicks(dialog.txtServidorRemoto(), "cloud.example");
        QTest::keyClick(dialog.txtServidorRemoto(), Qt::Key_Return);
        EXPECT_TRUE(dialog.txtServidorLocal()->hasFocus());
        dialog.txtServidorLocal()->selectAll();
        QTest::keyClicks(dialog.txtServidorLocal(), " 192.168.0.10 ");
        QTest::keyClick(dialog.txtServidorLocal(), Qt::Key_Return);
        EXPECT_TRUE(dialog.btnOk()->hasFocus());
        QTest::keyClick(dialog.btnOk(), Qt::Key_Return);
    });
    result = dialog.exec();
    EXPECT_EQ(result, QDialog::Accepted);
    const ConnectionSettings settings = ConfigIni(folder.path()).read();
    EXPECT_EQ(settings.host, "192.168.0.10");
    EXPECT_EQ(settings.onlineHost, "cloud.example");
    EXPECT_EQ(settings.port, "6306");
}

TEST(FrmConfigConexao, EscapeClosesWithoutSaving)
{
    QTemporaryDir folder;
    writeConfig(folder.path());
    TFrmConfigConexao dialog(folder.path());
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(&dialog);
        QTest::keyClicks(dialog.txtServidorRemoto(), "changed");
        QTest::keyClick(dialog.txtServidorRemoto(), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(ConfigIni(folder.path()).read().onlineHost, "remote1");
}
