#pragma once

#include <QString>

// The suite as installed by its Debian package: the programs in a folder of their own
// (/usr/lib/torvane) with a file "instalacao.ini" beside them that names the program folder of
// the computer (/var/lib/torvane: CONFIG.ini, database/, logs/, backups/) and the system unit
// that runs its database server. A build tree has no such file: there the program folder is
// the folder of the executables and the manager runs the server itself.
class InstalacaoPacote
{
public:
    static constexpr char NomeArquivo[] = "instalacao.ini";

    // Reads the file beside the programs in `pastaDosProgramas`; absent, nothing is installed.
    static InstalacaoPacote daPastaDosProgramas(const QString &pastaDosProgramas);
    // The same for the running program.
    static InstalacaoPacote doPrograma();

    bool existe() const { return !m_pastaPrograma.isEmpty(); }
    QString pastaPrograma() const { return m_pastaPrograma; }
    QString unidade() const { return m_unidade; }

    // The program folder the programs use: the one TORVANE_PROGRAM_FOLDER names, else the
    // package's, else the folder of the executables.
    static QString pastaDoPrograma(const QString &variavel, const QString &pastaDosProgramas);
    static QString pastaDoPrograma();

    // The unit that runs the database server of `pastaPrograma`: the package's unit when the
    // folder is the package's own, else none (a test's or a copy's folder is run directly).
    QString unidadeDaPasta(const QString &pastaPrograma) const;

private:
    QString m_pastaPrograma;
    QString m_unidade;
};
