#include "common/backup/espaco_disco.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(EspacoDisco, NeedsOnOneFileSystemAddUpAndTheRefusalSaysWhatIsMissing)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const qint64 mega = 1024 * 1024;

    struct Caso
    {
        const char *nome;
        QList<EspacoDisco::Necessidade> necessidades;
        qint64 livre; // what the file system answers; -1: it cannot tell
        bool cabe;
    } casos[] = {
        {"one need that fits", {{pasta.path(), 50 * mega}}, 100 * mega, true},
        {"one need larger than the free room", {{pasta.path(), 150 * mega}}, 100 * mega, false},
        // Two needs of one file system (the dump and the archive): each fits alone, together
        // they do not.
        {"two needs that fit only alone", {{pasta.path(), 60 * mega}, {pasta.path(), 60 * mega}}, 100 * mega, false},
        {"nothing needed", {}, 0, true},
        // A file system that cannot tell its free room does not stop the work.
        {"free room unknown", {{pasta.path(), 150 * mega}}, -1, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QString erro;
        const bool cabe = EspacoDisco::suficiente(caso.necessidades, &erro, [&](const QString &) { return caso.livre; });
        EXPECT_EQ(cabe, caso.cabe);
        if (caso.cabe)
            EXPECT_TRUE(erro.isEmpty());
        else
            EXPECT_TRUE(erro.startsWith(QStringLiteral("Não há espaço em disco suficiente em ")) && erro.contains(" MB"))
                << erro.toStdString();
    }
}
