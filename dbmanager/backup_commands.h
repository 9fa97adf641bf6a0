#pragma once

#include "dbmanager/server_commands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>

// TVMAN's "backup" and "restore": the installation's database (as CONFIG.ini of the program
// folder names it) into a .BKP archive and back, with the operations the desk and the
// background program use. Each reports its steps as lines and ends with an outcome.
class BackupCommands
{
    Q_DECLARE_TR_FUNCTIONS(BackupCommands)

public:
    using Linha = std::function<void(const QString &)>;
    // Asked before a restore replaces the database; true to go on.
    using Pergunta = std::function<bool(const QString &)>;

    explicit BackupCommands(const QString &programFolder);

    // tvman backup [FILE]: without a file, backups/TORVANE<yyyymmdd-hhnnss>.BKP in the folder.
    ServerCommands::Outcome backup(const QString &arquivo, const Linha &progresso,
                                   const QDateTime &momento = QDateTime::currentDateTime());
    // tvman restore FILE: asks `pergunta` first unless `confirmado`.
    ServerCommands::Outcome restore(const QString &arquivo, bool confirmado, const Pergunta &pergunta,
                                    const Linha &progresso);

    // The question asked before a restore.
    QString perguntaRestauracao(const QString &arquivo) const;

private:
    QString m_programFolder;
};
