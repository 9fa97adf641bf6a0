/*
 * Checks the lines an error report is built from, in separate forms for desk programs and for
 * services. It also checks the log-window copy framed by start and end banners and the log file
 * name made from the host and the second of the error. Writing is checked too: UTF-8 with CRLF
 * line ends, replacement of a file of the same name, and a reported failure when the logs folder
 * cannot be made. The last test checks how ErrorClassification maps a message and a client error
 * number to a reaction, a title, a text and whether a log is written.
 */
#include "common/error_classification.h"
#include "common/error_log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every field is filled except the user fields, so the sample has no logged-in user. The two-line
// message shows that each line of the message becomes a line of its own in the report.
ErrorLog::Context sampleContext()
{
    ErrorLog::Context context;
    context.hostName = "DESK01";
    context.applicationVersion = "1.0";
    context.programFolder = "/opt/torvane/bin";
    context.systemFolder = "/etc";
    context.formName = "FrmAtendimento";
    context.controlName = "txtPlaca";
    context.now = QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7));
    context.server = "localhost";
    context.exceptionClass = "DatabaseException";
    context.message = "SQL Error: Table 'x' doesn't exist\nsecond line";
    return context;
}

} // namespace

TEST(ErrorLog, DeskLinesInOrderWithAndWithoutAUser)
{
    ErrorLog::Context context = sampleContext();
    // A run of 52 dashes separates the blocks of the report.
    const QString sep(52, '-');
    // The program folder gains a trailing slash, and the time appears as dd/MM/yyyy HH:mm:ss. The
    // message is split at its newline, and it is followed by a "Servidor: " line with nothing
    // after the colon.
    const QStringList expected{"Hostname: DESK01",
                               "Versão do aplicativo: 1.0",
                               "Diretório: /opt/torvane/bin/",
                               sep,
                               "Windows: /etc",
                               "Formulário: FrmAtendimento",
                               "Controle: txtPlaca",
                               sep,
                               "Versão: 1.0",
                               "Data/Hora: 05/03/2026 09:04:07",
                               "Servidor: localhost",
                               sep,
                               "Classe: DatabaseException",
                               sep,
                               "SQL Error: Table 'x' doesn't exist",
                               "second line",
                               "Servidor: ",
                               sep};
    EXPECT_EQ(ErrorLog::deskLines(context), expected);

    context.userLoggedIn = true;
    context.userName = "Maria da Silva";
    QStringList withUser = expected;
    // With a user logged in, the only change is a "Usuário:" line at index 8. That places it after
    // the second separator and before "Versão: 1.0".
    withUser.insert(8, "Usuário: Maria da Silva");
    EXPECT_EQ(ErrorLog::deskLines(context), withUser);
}

TEST(ErrorLog, ServiceLinesHaveNoFormControlOrUser)
{
    ErrorLog::Context context = sampleContext();
    // The user fields are set here only to show that service lines ignore them. Service lines also
    // leave out the form and control lines.
    context.userLoggedIn = true;
    context.userName = "ignored";
    context.message = "boom";
    const QString sep(52, '-');
    const QStringList expected{"Hostname: DESK01", "Versão do aplicativo: 1.0", "Diretório: /opt/torvane/bin/", sep,
                               "Windows: /etc",    sep,
                               "Versão: 1.0",      "Data/Hora: 05/03/2026 09:04:07",
                               "Servidor: localhost", sep,
                               "Classe: DatabaseException", sep,
                               "boom",             "Servidor: ", sep};
    EXPECT_EQ(ErrorLog::serviceLines(context), expected);

    // Two lines come back as four, framed by a start banner and an end banner. Each line is
    // stamped with the moment as [yyyy-MM-dd HH:mm:ss].
    const QStringList copy = ErrorLog::logWindowCopy(context.now, {"a", "b"});
    ASSERT_EQ(copy.size(), 4);
    EXPECT_EQ(copy.first(), "[2026-03-05 09:04:07]  ---------------- INICIO DA MENSAGEM DE ERRO ---------------- ");
    EXPECT_EQ(copy.last(), "[2026-03-05 09:04:07]  +------------------- FINAL DA MENSAGEM --------------------+ ");
}

TEST(ErrorLog, FileNamedBySecondWithCrLfAndTheSecondOfTheSameSecondWins)
{
    QTemporaryDir folder;
    const QDateTime now(QDate(2026, 12, 1), QTime(23, 5, 9));
    // The file goes under a logs subfolder and is named host-yyyyMMdd-HHmmss.log. Two errors in
    // the same second therefore get the same name.
    const QString path = ErrorLog::filePath(folder.path(), "GUICHE32", now);
    EXPECT_EQ(path, folder.path() + "/logs/GUICHE32-20261201-230509.log");
    QString error;
    // The error text is passed out so that a failed write can print why.
    ASSERT_TRUE(ErrorLog::write(path, {"first"}, &error)) << error.toStdString();
    // The second write to the same path replaces the first. Its bytes are UTF-8, so "é" is C3 A9,
    // and every line ends in CRLF, the last one included.
    ASSERT_TRUE(ErrorLog::write(path, {"second", "é"}, &error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("second\r\n\xC3\xA9\r\n"));
    // Only one file may exist in the logs folder after both writes.
    EXPECT_EQ(QDir(folder.path() + "/logs").entryList(QDir::Files).size(), 1);

    // A logs folder that cannot be made is reported, not ignored.
    QFile blocker(folder.filePath("blocked"));
    // A plain file named "blocked" makes the folder "blocked/logs" impossible to create, so the
    // write must fail and fill in the error.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(ErrorLog::write(folder.filePath("blocked/logs/x.log"), {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ErrorClassification, MessagesAndClientErrorNumbers)
{
    // The code is the client error number, with 0 meaning none. The title and text are what the
    // user would be shown.
    struct Case
    {
        QString message;
        int code;
        ErrorClassification::Reaction reaction;
        QString title;
        QString text;
    };
    // Matching ignores case, and a required field's name is shown in capitals; with no name, a
    // double space is left behind. Numbers 2002 and 2005 appear with connect messages worded
    // differently from the first case. Lost-connection cases have empty title and text. An
    // unrecognised message is a system error whose text is the message itself.
    const QList<Case> cases{
        {"'31/02/2025' is not a valid date", 0, ErrorClassification::InvalidDate, "FALTA DADOS", "DATA inválida."},
        {"'25:00' IS NOT A VALID TIME", 0, ErrorClassification::InvalidTime, "FALTA DADOS",
         "Digite a DATA/HORA corretamente."},
        {"Field 'Placa' must have a value", 0, ErrorClassification::RequiredField, "FALTA DADOS",
         "O campo PLACA é obrigatório."},
        {"Field must have a value", 0, ErrorClassification::RequiredField, "FALTA DADOS", "O campo  é obrigatório."},
        {"SQL Error: Can't connect to MySQL server on 'x' (10061)", 0, ErrorClassification::CannotConnect,
         "ERRO DE CONEXÃO", "Não foi possível conectar no banco de dados."},
        {"SQL Error: Can't connect to server on '127.0.0.1' (115)", 2002, ErrorClassification::CannotConnect,
         "ERRO DE CONEXÃO", "Não foi possível conectar no banco de dados."},
        {"SQL Error: Unknown server host 'nohost' (-2)", 2005, ErrorClassification::CannotConnect, "ERRO DE CONEXÃO",
         "Não foi possível conectar no banco de dados."},
        {"SQL Error: Query execution was interrupted", 0, ErrorClassification::LostConnection, "", ""},
        {"SQL Error: Lost connection to MySQL server during query", 0, ErrorClassification::LostConnection, "", ""},
        {"SQL Error: Server has gone away", 2006, ErrorClassification::LostConnection, "", ""},
        {"SQL Error: Lost connection to server during query", 2013, ErrorClassification::LostConnection, "", ""},
        {"SQL Error: Connection was killed", 1927, ErrorClassification::LostConnection, "", ""},
        {"WSREP has not yet prepared node for application use", 1047, ErrorClassification::LostConnection, "", ""},
        {"SQL Error: Duplicate entry '1' for key 'PRIMARY'", 1062, ErrorClassification::SystemError,
         "ERRO NO SISTEMA - SYSTEM ERROR", "SQL Error: Duplicate entry '1' for key 'PRIMARY'"},
        // The first matching text wins, whatever follows it.
        {"'x' is not a valid date; Can't connect to MySQL server", 2003, ErrorClassification::InvalidDate,
         "FALTA DADOS", "DATA inválida."},
    };
    for (const Case &c : cases) {
        const ErrorClassification result = ErrorClassification::classify(c.message, c.code);
        EXPECT_EQ(result.reaction(), c.reaction) << c.message.toStdString();
        EXPECT_EQ(result.title(), c.title) << c.message.toStdString();
        EXPECT_EQ(result.text(), c.text) << c.message.toStdString();
        // Only LostConnection and SystemError reactions write a log.
        EXPECT_EQ(result.writesLog(), c.reaction == ErrorClassification::LostConnection
                                          || c.reaction == ErrorClassification::SystemError);
    }
}
