/*
 * Reads instalacao.ini beside the executables to find the program folder and database unit, and
 * picks the program folder the suite uses. Only an absolute PastaPrograma is accepted, so a
 * missing file, key or relative path yields an instance whose existe() is false. In
 * pastaDoPrograma, an explicit variable wins over the package, and the executables' folder comes
 * last.
 */
#include "common/platform/instalacao_pacote.h"

#include "common/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The same folder however it is written (trailing separators, "..", symbolic links).
QString comparavel(const QString &pasta)
{
    // canonicalFilePath is empty for a folder that does not exist; the cleaned absolute path is
    // used then, so such a folder still matches its own spelling.
    const QFileInfo info(pasta);
    const QString canonica = info.canonicalFilePath();
    return canonica.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonica;
}

} // namespace

InstalacaoPacote InstalacaoPacote::daPastaDosProgramas(const QString &pastaDosProgramas)
{
    const IniFile arquivo(QDir(pastaDosProgramas).filePath(QString::fromLatin1(NomeArquivo)));
    InstalacaoPacote instalacao;
    const QString pasta = arquivo.value(QStringLiteral("Pacote"), QStringLiteral("PastaPrograma"));
    if (pasta.isEmpty() || QDir::isRelativePath(pasta))
        return instalacao;
    instalacao.m_pastaPrograma = QDir::cleanPath(pasta);
    instalacao.m_unidade = arquivo.value(QStringLiteral("Pacote"), QStringLiteral("Unidade"));
    return instalacao;
}

InstalacaoPacote InstalacaoPacote::doPrograma()
{
    return daPastaDosProgramas(QCoreApplication::applicationDirPath());
}

QString InstalacaoPacote::pastaDoPrograma(const QString &variavel, const QString &pastaDosProgramas)
{
    if (!variavel.isEmpty())
        return variavel;
    const InstalacaoPacote instalacao = daPastaDosProgramas(pastaDosProgramas);
    return instalacao.existe() ? instalacao.pastaPrograma() : pastaDosProgramas;
}

QString InstalacaoPacote::pastaDoPrograma()
{
    return pastaDoPrograma(qEnvironmentVariable("TORVANE_PROGRAM_FOLDER"), QCoreApplication::applicationDirPath());
}

QString InstalacaoPacote::unidadeDaPasta(const QString &pastaPrograma) const
{
    // Comparing both folders in canonical form lets "/var/lib/torvane/" or a symbolic link to it
    // still select the package's unit.
    if (!existe() || m_unidade.isEmpty() || comparavel(pastaPrograma) != comparavel(m_pastaPrograma))
        return QString();
    return m_unidade;
}
