/*
 * Checks that each handled exception is written to one file in the folder's logs directory, and
 * that once a log-window callback is set the handler also passes it the message lines between a
 * start banner and an end banner.
 */
#include "common/error_log.h"
#include "service/service_exception_handler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ServiceExceptionHandler, LogsEveryExceptionAndCopiesItToTheOpenLogWindow)
{
    QTemporaryDir folder;
    ServiceExceptionHandler handler(folder.path(), "dbhost");
    handler.handle({"DatabaseException", "SQL Error: Server has gone away", 2006});
    const QStringList files = QDir(folder.filePath("logs")).entryList(QDir::Files);
    // Exactly one file must exist, so the single handle call must have written exactly one log
    // file.
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith("TVS32-")) << files.first().toStdString();
    QFile file(folder.filePath("logs/" + files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Lines end in CRLF, and a rule of 52 dashes separates the server line from the class line.
    EXPECT_TRUE(text.contains("Servidor: dbhost\r\n" + QString(52, '-') + "\r\nClasse: DatabaseException\r\n"));
    EXPECT_FALSE(text.contains(QStringLiteral("Formulário")));
    EXPECT_FALSE(text.contains(QStringLiteral("Usuário")));

    QStringList window;
    // The callback is assigned only after the first exception, so the window collects lines from
    // the second call alone.
    handler.appendToLogWindow = [&](const QStringList &lines) { window << lines; };
    handler.handle({"std::runtime_error", "boom", 0});
    ASSERT_GE(window.size(), 3);
    EXPECT_TRUE(window.first().endsWith(" ---------------- INICIO DA MENSAGEM DE ERRO ---------------- "));
    EXPECT_TRUE(window.contains("boom"));
    EXPECT_TRUE(window.last().endsWith(" +------------------- FINAL DA MENSAGEM --------------------+ "));
}
