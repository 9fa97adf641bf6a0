#pragma once

#include "common/backup/copia_seguranca.h"
#include "common/web/servico_web.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// The cloud copy: the database dumped and packed by CopiaSeguranca into an archive of a
// private temporary folder, the archive posted to the web service, and the folder removed
// whatever happened, since the archive holds the whole database.
class CopiaRemota
{
    Q_DECLARE_TR_FUNCTIONS(CopiaRemota)

public:
    enum class Etapa { GerandoBackup, EnviandoBackup };
    enum class Resultado { Enviada, FalhaNaCopia, FalhaNoEnvio };
    // Told of each step as it starts (on the thread that runs executa()).
    using AvisoEtapa = std::function<void(Etapa)>;

    CopiaRemota(const ConnectionSettings &conexao, const WebServiceSettings &servico);

    CopiaSeguranca &copia() { return m_copia; }
    ServicoWeb &servico() { return m_servico; }
    // Where the private folder of the archive is made (the system's temporary folder by default).
    void setPastaTemporaria(const QString &pasta);
    void setAvisoEtapa(const AvisoEtapa &aviso) { m_aviso = aviso; }

    Resultado executa(QString *erro);

    // Six characters of [0-9A-Z] and ".bkp": the name the service sees.
    static QString nomeArquivo();

private:
    void avisa(Etapa etapa) const;

    CopiaSeguranca m_copia;
    ServicoWeb m_servico;
    QString m_pastaTemporaria;
    AvisoEtapa m_aviso;
};
