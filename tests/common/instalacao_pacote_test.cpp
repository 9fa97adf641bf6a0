/*
 * Checks how the program folder is chosen and which service unit belongs to it, given an optional
 * file beside the programs. Each case first removes that file or writes it with new content. It
 * then asks pastaDoPrograma for the folder, given a named folder and the programs' folder, and
 * asks the file's reading for the unit of the folder chosen.
 */
#include "common/platform/instalacao_pacote.h"
#include "tests/support/arquivos_teste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Where the programs find their program folder and whether the package's unit runs its server.
TEST(InstalacaoPacote, ProgramFolderAndUnitFromTheFileBesideThePrograms)
{
    QTemporaryDir programas;
    QTemporaryDir outra;
    // The package folder sits inside the temporary programs folder, so its path is absolute.
    const QString pacote = programas.path() + "/var-lib-torvane";
    ASSERT_TRUE(QDir().mkpath(pacote));
    const QString arquivo = QDir(programas.path()).filePath(QString::fromLatin1(InstalacaoPacote::NomeArquivo));

    struct Caso
    {
        const char *nome;
        QByteArray conteudo; // empty: no file
        QString variavel;
        QString pastaEsperada;
        QString unidadeEsperada;
    };
    const QString unidade = QStringLiteral("torvane-db.service");
    // The installed file uses CRLF line ends and a trailing slash on the folder, yet the expected
    // folder has no slash.
    const QByteArray instalado = "[Pacote]\r\nPastaPrograma=" + pacote.toUtf8() + "/\r\nUnidade=torvane-db.service\r\n";
    // With no file, the named folder or else the programs' folder is used, and there is no unit.
    // With the file, its folder and unit are used. A named folder that resolves to the package
    // folder keeps the unit but is returned as written, and any other named folder loses the unit.
    // A relative PastaPrograma is ignored.
    const Caso casos[] = {
        {"build tree", "", QString(), programas.path(), QString()},
        {"build tree, folder named", "", outra.path(), outra.path(), QString()},
        {"package", instalado, QString(), pacote, unidade},
        {"package, the same folder named", instalado, pacote + "/../var-lib-torvane", pacote + "/../var-lib-torvane", unidade},
        {"package, another folder named", instalado, outra.path(), outra.path(), QString()},
        {"relative folder ignored", "[Pacote]\nPastaPrograma=var\nUnidade=torvane-db.service\n", QString(),
         programas.path(), QString()},
    };
    for (const Caso &caso : casos) {
        // Removing the file first means a case without content never sees the file left by the
        // case before it.
        QFile::remove(arquivo);
        if (!caso.conteudo.isEmpty())
            gravaArquivo(arquivo, caso.conteudo);
        const QString pasta = InstalacaoPacote::pastaDoPrograma(caso.variavel, programas.path());
        EXPECT_EQ(pasta, caso.pastaEsperada) << caso.nome;
        EXPECT_EQ(InstalacaoPacote::daPastaDosProgramas(programas.path()).unidadeDaPasta(pasta), caso.unidadeEsperada)
            << caso.nome;
    }
}
