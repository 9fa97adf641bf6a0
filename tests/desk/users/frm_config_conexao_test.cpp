/*
 * Drives the connection-settings dialog over a temporary folder whose CONFIG.ini holds a [DB] host
 * and port and an [ONLINE] host, then reads the outcome back through ConfigIni and as raw bytes.
 * The first three tests run the dialog with exec() and do their typing in a zero-delay timer,
 * which fires only once exec's event loop is running. The validation tests use DialogoAberto
 * instead: it shows the dialog without a loop of its own and checks the outcome right after the
 * click. A refusal is proved by comparing the file's bytes with those read before the dialog
 * opened, and RespondeDialogos records every message box.
 */
#include "common/config_ini.h"
#include "desk/users/frm_config_conexao.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Writes CRLF line endings, and the port defaults to "6306". A failed ASSERT returns from this
// helper only, and the calling test carries on.
void writeConfig(const QString &folder, const QByteArray &port = "6306")
{
    QFile file(folder + "/CONFIG.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[DB]\r\nHOST=server1\r\nPORT=" + port + "\r\n[ONLINE]\r\nHOST=remote1\r\n");
}

QByteArray readConfig(const QString &folder)
{
    QFile file(folder + "/CONFIG.ini");
    // A file that cannot be opened reads as an empty array, which never equals a written file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dialog shown over a folder whose CONFIG.ini names server1, its dialogs answered.
struct DialogoAberto
{
    // Declared first so the folder exists before the dialog reads it and, since members are
    // destroyed in reverse order, outlives the dialog.
    QTemporaryDir folder;
    QByteArray before;
    RespondeDialogos dialogs;
    // Held by pointer so the dialog is built in the constructor body, after CONFIG.ini has been
    // written.
    std::unique_ptr<TFrmConfigConexao> dialog;

    DialogoAberto()
    {
        writeConfig(folder.path());
        // The bytes as written, compared later to show that a refused save left the file
        // untouched.
        before = readConfig(folder.path());
        dialog = std::make_unique<TFrmConfigConexao>(folder.path());
        dialog->show();
        // Makes the dialog the active window so focus checks and key clicks reach its widgets.
        QApplication::setActiveWindow(dialog.get());
    }
};

} // namespace

TEST(FrmConfigConexao, EnterWalksTheFieldsAndOkSavesBothServers)
{
    QTemporaryDir folder;
    writeConfig(folder.path());
    TFrmConfigConexao dialog(folder.path());
    int result = -1;
    // exec() blocks, so the typing is queued to run once its event loop starts.
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(dialog.txtServidorRemoto()->text(), "remote1");
        EXPECT_EQ(dialog.txtServidorLocal()->text(), "server1");
        EXPECT_TRUE(dialog.txtServidorRemoto()->hasFocus());
        // Selecting all first makes the typed text replace "remote1" instead of being added to it.
        dialog.txtServidorRemoto()->selectAll();
        QTest::keyClicks(dialog.txtServidorRemoto(), "cloud.example");
        QTest::keyClick(dialog.txtServidorRemoto(), Qt::Key_Return);
        EXPECT_TRUE(dialog.txtServidorLocal()->hasFocus());
        dialog.txtServidorLocal()->selectAll();
        QTest::keyClicks(dialog.txtServidorLocal(), " 192.168.0.10 ");
        QTest::keyClick(dialog.txtServidorLocal(), Qt::Key_Return);
        EXPECT_TRUE(dialog.txtPorta()->hasFocus());
        // The port is left as it is, so "6306" is saved again.
        QTest::keyClick(dialog.txtPorta(), Qt::Key_Return);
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
        // Nothing is selected, so "changed" is added to "remote1". Esc then rejects the dialog and
        // the file still says "remote1".
        QTest::keyClicks(dialog.txtServidorRemoto(), "changed");
        QTest::keyClick(dialog.txtServidorRemoto(), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(ConfigIni(folder.path()).read().onlineHost, "remote1");
}

TEST(FrmConfigConexao, PortIsShownAndSavedWithTheServers)
{
    QTemporaryDir folder;
    writeConfig(folder.path(), "3307");
    TFrmConfigConexao dialog(folder.path());
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(dialog.txtPorta()->text(), "3307");
        dialog.txtPorta()->setFocus();
        dialog.txtPorta()->selectAll();
        QTest::keyClicks(dialog.txtPorta(), "3310");
        QTest::keyClick(dialog.txtPorta(), Qt::Key_Return);
        QTest::keyClick(dialog.btnOk(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // Comparing raw bytes shows that only the PORT value changes, while section order, the other
    // keys and the CRLF endings stay as written.
    EXPECT_EQ(readConfig(folder.path()), QByteArray("[DB]\r\nHOST=server1\r\nPORT=3310\r\n[ONLINE]\r\nHOST=remote1\r\n"));
}

// OK takes a port from 1 to 65535, written as a plain number; anything else is refused with a
// message, nothing is saved and the port field takes the focus again.
TEST(FrmConfigConexao, PortMustBeAWholeNumberFrom1To65535)
{
    struct Case
    {
        const char *typed;
        const char *saved; // nullptr: refused
    };
    // Blanks around the number are trimmed and a leading zero is dropped, so " 3307 " and "03307"
    // both save "3307". A blank inside the number, a decimal point, a sign, 0, and anything above
    // 65535 are refused.
    const Case cases[] = {
        {"1", "1"},         {"65535", "65535"}, {" 3307 ", "3307"}, {"03307", "3307"},
        {"", nullptr},      {"0", nullptr},     {"65536", nullptr}, {"-1", nullptr},
        {"abc", nullptr},   {"33 07", nullptr}, {"3307.0", nullptr}, {"99999999999", nullptr},
    };
    for (const Case &c : cases) {
        // A fresh folder, dialog and message recorder for each case, so one case's result cannot
        // carry over into the next.
        DialogoAberto aberto;
        const QTemporaryDir &folder = aberto.folder;
        const QByteArray &before = aberto.before;
        const RespondeDialogos &dialogs = aberto.dialogs;
        TFrmConfigConexao &dialog = *aberto.dialog;
        dialog.txtServidorLocal()->setText("server2");
        dialog.txtPorta()->setText(c.typed);
        dialog.btnOk()->click();
        if (c.saved) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
            EXPECT_TRUE(dialogs.vistos.isEmpty()) << c.typed;
            const ConnectionSettings settings = ConfigIni(folder.path()).read();
            // Converted to std::string so it compares with the case's char pointer.
            EXPECT_EQ(settings.port.toStdString(), c.saved) << c.typed;
            EXPECT_EQ(settings.host, "server2") << c.typed;
        } else {
            ASSERT_EQ(dialogs.vistos.size(), 1) << c.typed;
            EXPECT_EQ(dialogs.vistos[0].titulo, "CONFIGURAÇÕES DE CONEXÃO");
            EXPECT_EQ(dialogs.vistos[0].texto, "A porta deve ser um número inteiro de 1 a 65535.");
            EXPECT_TRUE(dialog.isVisible()) << c.typed;
            EXPECT_EQ(dialog.focusWidget(), dialog.txtPorta()) << c.typed;
            EXPECT_EQ(readConfig(folder.path()), before) << c.typed;
        }
    }
}

// A host list's entry that names its own port is held to the same rule; the host field then
// takes the focus again.
TEST(FrmConfigConexao, APortInAHostListEntryMustBeAPortToo)
{
    struct Case
    {
        const char *typed;
        bool saved;
    };
    // Entries are split at the commas, and a bracketed IPv6 address may carry a port. An empty
    // port after ":" and port 0 are refused, as are letters.
    const Case cases[] = {
        {"server2:3307, server3", true}, {"[::1]:3307", true}, {"server2:abc,server3", false},
        {"server2,server3:", false},     {"server2:0", false},
    };
    for (const Case &c : cases) {
        DialogoAberto aberto;
        TFrmConfigConexao &dialog = *aberto.dialog;
        dialog.txtServidorLocal()->clear();
        // Typed key by key, so the field's own editing handles the text.
        QTest::keyClicks(dialog.txtServidorLocal(), c.typed);
        dialog.txtPorta()->clear();
        QTest::keyClicks(dialog.txtPorta(), "3306");
        QTest::keyClick(dialog.btnOk(), Qt::Key_Return);
        if (c.saved) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
            // The host text is saved exactly as typed, including the blank after the comma.
            EXPECT_EQ(ConfigIni(aberto.folder.path()).read().host, c.typed);
        } else {
            ASSERT_EQ(aberto.dialogs.vistos.size(), 1) << c.typed;
            EXPECT_EQ(aberto.dialogs.vistos[0].texto, "A porta deve ser um número inteiro de 1 a 65535.");
            // When the error comes from the host list, the focus goes to the host field instead of
            // the port field.
            EXPECT_EQ(dialog.focusWidget(), dialog.txtServidorLocal()) << c.typed;
            EXPECT_EQ(readConfig(aberto.folder.path()), aberto.before) << c.typed;
        }
    }
}
