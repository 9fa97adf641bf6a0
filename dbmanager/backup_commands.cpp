/*
 * Carries out backup and restore against the database that CONFIG.ini in the program folder names.
 * Each call reads the settings anew, hands them to CopiaSeguranca or RestauracaoBanco with the
 * caller's progress callback, and turns the result into a ServerCommands::Outcome with a
 * translated message. Failures return early with Failure and the reason, and nothing but the
 * folder is kept between calls.
 */
#include "dbmanager/backup_commands.h"

#include "common/backup/copia_seguranca.h"
#include "common/backup/restauracao_banco.h"
#include "common/config_ini.h"

#include <QDir>
#include <QFileInfo>

BackupCommands::BackupCommands(const QString &programFolder) : m_programFolder(programFolder) {}

ServerCommands::Outcome BackupCommands::backup(const QString &arquivo, const Linha &progresso,
                                               const QDateTime &momento)
{
    // An empty name picks the dated default archive. A given name is made absolute, so the folder
    // created and the path reported are the same whatever the working directory.
    const QString destino = arquivo.isEmpty() ? CopiaSeguranca::arquivoPadrao(m_programFolder, momento)
                                              : QFileInfo(arquivo).absoluteFilePath();
    // mkpath also succeeds when the folder already exists, so the backup stops here only when the
    // folder cannot be created.
    if (!QDir().mkpath(QFileInfo(destino).absolutePath()))
        return {ServerCommands::Failure,
                tr("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(QFileInfo(destino).absolutePath())),
                true};
    CopiaSeguranca copia(ConfigIni(m_programFolder).read());
    copia.setProgresso(progresso);
    QString erro;
    if (!copia.gera(destino, &erro))
        return {ServerCommands::Failure, tr("A cópia de segurança falhou: %1").arg(erro), true};
    return {ServerCommands::Success, tr("Cópia de segurança gravada em %1.").arg(QDir::toNativeSeparators(destino))};
}

QString BackupCommands::perguntaRestauracao(const QString &arquivo) const
{
    return tr("Restaurar %1 sobre o banco de dados %2? Os dados atuais serão guardados em outro banco de dados.")
        .arg(QDir::toNativeSeparators(arquivo), ConfigIni(m_programFolder).read().databaseName);
}

ServerCommands::Outcome BackupCommands::restore(const QString &arquivo, bool confirmado, const Pergunta &pergunta,
                                                const Linha &progresso)
{
    const ConnectionSettings conexao = ConfigIni(m_programFolder).read();
    // The file is checked before the question, so nobody is asked to confirm a restore of a file
    // that is not there.
    if (!QFileInfo(arquivo).isFile())
        return {ServerCommands::Failure, tr("O arquivo %1 não existe.").arg(QDir::toNativeSeparators(arquivo)), true};
    // With confirmado true the && stops before pergunta is called, so a caller that already asked
    // may pass an empty Pergunta.
    if (!confirmado && !pergunta(perguntaRestauracao(arquivo)))
        return {ServerCommands::Failure, tr("Restauração cancelada; nada foi alterado."), true};
    RestauracaoBanco restauracao(conexao);
    restauracao.setProgresso(progresso);
    const RestauracaoBanco::Resultado resultado = restauracao.restaura(QFileInfo(arquivo).absoluteFilePath());
    if (!resultado.ok)
        return {ServerCommands::Failure, tr("A restauração falhou: %1").arg(resultado.mensagem), true};
    return {ServerCommands::Success, resultado.mensagem};
}
