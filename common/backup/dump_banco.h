#pragma once

#include "common/connection_settings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <chrono>

// One run of mariadb-dump over the suite's database: a single consistent snapshot
// (--single-transaction, so the desks' tables are not locked while it runs) streamed row by
// row (--quick) straight into a file. Without --databases the dump names no database, so it
// loads into whichever database the restore gives it.
class DumpBanco
{
    Q_DECLARE_TR_FUNCTIONS(DumpBanco)

public:
    explicit DumpBanco(const ConnectionSettings &conexao);
    // The server the dump reads: one host (of a list, the dump would take the first entry).
    void setConexao(const ConnectionSettings &conexao) { m_conexao = conexao; }

    // The dump tool: mariadb-dump found in PATH by default; empty when it is not installed.
    QString programa() const { return m_programa; }
    void setPrograma(const QString &caminho) { m_programa = caminho; }
    bool programaDisponivel() const;
    // Where the option file with the credentials is written (the system's temporary folder).
    void setPastaTemporaria(const QString &pasta) { m_pastaTemporaria = pasta; }

    // A dump whose file stops growing this long is stuck (a lock it waits for, a server that
    // hangs): the tool is killed and the dump fails.
    void setLimiteSemCrescer(std::chrono::milliseconds limite) { m_limiteSemCrescer = limite; }

    // Writes the dump into `destino` (replaced). True only when the tool exited with 0 and the
    // dump ends with the tool's completion line; otherwise `erro` says what went wrong.
    bool gera(const QString &destino, QString *erro) const;

    // True when the file's last line is the completion line the dump tool writes after the
    // last table: a dump cut short by a crash, a full disk or a kill lacks it.
    static bool completo(const QString &arquivo);

private:
    // Waits for the tool to end; false when its file stopped growing for too long and it was
    // killed.
    bool aguardaCrescendo(QProcess &processo, const QString &destino) const;

    ConnectionSettings m_conexao;
    QString m_programa;
    QString m_pastaTemporaria;
    std::chrono::milliseconds m_limiteSemCrescer = std::chrono::minutes(15);
};
