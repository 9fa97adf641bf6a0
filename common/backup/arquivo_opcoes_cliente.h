#pragma once

#include "common/connection_settings.h"

#include <QString>
#include <QTemporaryFile>

// The credentials of one run of a MariaDB client program (mariadb-dump, mariadb), in an option
// file of its own: created readable by its owner only in the temporary folder, handed to the
// program as --defaults-file, and deleted when this object goes, whatever path the run took.
// The password is thus never on a command line, in the environment or in the server's my.ini.
class ArquivoOpcoesCliente
{
public:
    ArquivoOpcoesCliente(const ConnectionSettings &servidor, const QString &pastaTemporaria);
    ArquivoOpcoesCliente(const ArquivoOpcoesCliente &) = delete;
    ArquivoOpcoesCliente &operator=(const ArquivoOpcoesCliente &) = delete;

    // False when the file could not be written; erro() says why.
    bool valido() const { return m_erro.isEmpty(); }
    QString erro() const { return m_erro; }
    QString caminho() const { return m_arquivo.fileName(); }
    // The first argument of the program: it reads this file and no other option file, so that
    // a ~/.my.cnf cannot put other credentials over ours.
    QString argumento() const { return QStringLiteral("--defaults-file=") + caminho(); }

    // A value as an option file reads it back unchanged: in double quotes, with backslashes
    // and control characters escaped.
    static QString valorCitado(const QString &valor);

private:
    QTemporaryFile m_arquivo;
    QString m_erro;
};
