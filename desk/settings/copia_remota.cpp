/*
 * Runs one cloud copy. Each step is announced through the optional callback, and a fresh folder is
 * made under the chosen temporary path. CopiaSeguranca writes the archive there and ServicoWeb
 * posts it. Each failure maps to its Resultado, with its message in *erro.
 */
#include "desk/settings/copia_remota.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

CopiaRemota::CopiaRemota(const ConnectionSettings &conexao, const WebServiceSettings &servico)
    : m_copia(conexao), m_servico(servico), m_pastaTemporaria(QDir::tempPath())
{
}

void CopiaRemota::setPastaTemporaria(const QString &pasta)
{
    m_pastaTemporaria = pasta;
    // The archive's folder and CopiaSeguranca's own work files go to the same place.
    m_copia.setPastaTemporaria(pasta);
}

void CopiaRemota::avisa(Etapa etapa) const
{
    if (m_aviso)
        m_aviso(etapa);
}

QString CopiaRemota::nomeArquivo()
{
    static const QString alfabeto = QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString nome;
    // Six draws from 36 characters, each from the process-wide generator.
    for (int i = 0; i < 6; ++i)
        nome += alfabeto.at(QRandomGenerator::global()->bounded(int(alfabeto.size())));
    return nome + QStringLiteral(".bkp");
}

CopiaRemota::Resultado CopiaRemota::executa(QString *erro)
{
    avisa(Etapa::GerandoBackup);
    // Readable by its owner only and removed with everything in it when this scope ends.
    QTemporaryDir pasta(QDir(m_pastaTemporaria).filePath(QStringLiteral("torvane-nuvem-XXXXXX")));
    // erro must point to a string: every failure writes its message there.
    if (!pasta.isValid()) {
        *erro = tr("Não foi possível criar a pasta temporária da cópia: %1").arg(pasta.errorString());
        return Resultado::FalhaNaCopia;
    }
    const QString arquivo = pasta.filePath(nomeArquivo());
    if (!m_copia.gera(arquivo, erro))
        return Resultado::FalhaNaCopia;

    avisa(Etapa::EnviandoBackup);
    // The folder still exists while the upload runs and is removed only as executa returns.
    return m_servico.enviaBackup(arquivo, erro) ? Resultado::Enviada : Resultado::FalhaNoEnvio;
}
