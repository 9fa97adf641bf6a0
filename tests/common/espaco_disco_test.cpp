#include "common/backup/espaco_disco.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStorageInfo>
#include <QTemporaryDir>

TEST(EspacoDisco, NeedsOnOneFileSystemAddUpAndTheRefusalSaysWhatIsMissing)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const qint64 livre = QStorageInfo(pasta.path()).bytesAvailable();
    ASSERT_GT(livre, 1024 * 1024);
    const QString outra = pasta.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(outra));

    struct Caso
    {
        const char *nome;
        QList<EspacoDisco::Necessidade> necessidades;
        bool cabe;
    } casos[] = {
        {"one need that fits", {{pasta.path(), livre / 2}}, true},
        {"one need larger than the free room", {{pasta.path(), livre + 1024 * 1024 * 1024LL}}, false},
        // Two folders of one file system: each fits alone, together they do not.
        {"two needs that fit only alone", {{pasta.path(), livre * 2 / 3}, {outra, livre * 2 / 3}}, false},
        {"nothing needed", {}, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QString erro;
        EXPECT_EQ(EspacoDisco::suficiente(caso.necessidades, &erro), caso.cabe);
        if (caso.cabe)
            EXPECT_TRUE(erro.isEmpty());
        else
            EXPECT_TRUE(erro.startsWith(QStringLiteral("Não há espaço em disco suficiente em ")) && erro.contains(" MB"))
                << erro.toStdString();
    }
}
