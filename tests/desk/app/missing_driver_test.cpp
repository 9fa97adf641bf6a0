#include "common/database_connection.h"
#include "desk/app/frm_atendimento.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Without the MariaDB driver plugin the desk says so and ends before anything else runs.
TEST(MissingDriver, DeskShowsFaltaBibliotecaAndEnds)
{
    QTemporaryDir emptyPluginFolder;
    const QStringList saved = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({emptyPluginFolder.path()});
    ASSERT_FALSE(DatabaseConnection::driverAvailable());

    QTemporaryDir folder;
    TFrmAtendimento window(folder.path(), nullptr);
    QStringList shown;
    int ended = 0;
    window.ambiente().mensagem = [&](int kind, const QString &title, const QString &text) {
        shown << QString::number(kind) << title << text;
    };
    window.ambiente().encerra = [&] { ++ended; };
    EXPECT_FALSE(window.FormCreate());
    EXPECT_EQ(shown, QStringList({"0", "FALTA BIBLIOTECA", "A biblioteca de acesso ao banco de dados não foi encontrada."}));
    EXPECT_EQ(ended, 1);
    // Nothing else ran: not even CONFIG.ini was created.
    EXPECT_FALSE(QFile::exists(folder.filePath("CONFIG.ini")));

    QCoreApplication::setLibraryPaths(saved);
}
