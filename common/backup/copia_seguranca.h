#pragma once

#include "common/audit/evento_auditoria.h"
#include "common/backup/dump_banco.h"
#include "common/backup/espaco_disco.h"
#include "common/connection_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>

// A backup of the suite's database into a .BKP archive: the dump into a private temporary
// file, then the archive beside its destination, renamed over the old one only when complete.
// A failure at any step leaves the previous archive byte for byte as it was and no temporary
// file behind. The desk, TVMAN's command line and the background program all back up with it.
class CopiaSeguranca
{
    Q_DECLARE_TR_FUNCTIONS(CopiaSeguranca)

public:
    // One line for the user per step.
    using Progresso = std::function<void(const QString &)>;

    explicit CopiaSeguranca(const ConnectionSettings &conexao);

    DumpBanco &dump() { return m_dump; }
    // Where the dump and the credentials are written while the backup runs.
    void setPastaTemporaria(const QString &pasta);
    void setProgresso(const Progresso &progresso) { m_progresso = progresso; }
    // What the file systems report free (their own answer by default).
    void setEspacoLivre(const EspacoDisco::Livre &livre) { m_espacoLivre = livre; }

    // Writes the archive `destino`, then the audit trail's line of it; false with `erro` when
    // anything failed.
    bool gera(const QString &destino, QString *erro);

    // Writes the audit trail's line of a backup made or restored into the database the
    // settings name, in a connection and a transaction of its own; false with `erro` when it
    // could not be written.
    static bool registraNaTrilha(const ConnectionSettings &conexao, const EventoAuditoria &evento, QString *erro);

    // The command line's archive: backups/TORVANE<yyyymmdd-hhnnss>.BKP in the program folder.
    static QString arquivoPadrao(const QString &pastaPrograma, const QDateTime &momento);

private:
    void informa(const QString &texto) const;
    // Room for the dump (by the size of the database's tables) in the temporary folder and for
    // an archive as large as the dump beside the destination; the old archive is not counted as
    // free, since it stays until the new one is complete.
    // `emUso` gets the host of the list that answered, which the dump then reads.
    bool verificaEspaco(const QString &destino, ConnectionSettings *emUso, QString *erro) const;

    ConnectionSettings m_conexao;
    DumpBanco m_dump;
    QString m_pastaTemporaria;
    Progresso m_progresso;
    EspacoDisco::Livre m_espacoLivre;
};
