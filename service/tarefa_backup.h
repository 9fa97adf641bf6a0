#pragma once

#include "common/backup/copia_seguranca.h"
#include "common/connection_settings.h"
#include "common/web_service_settings.h"
#include "service/registro_servico.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

// The hourly backup of the computer that hosts the database: the whole database into
// backups/<weekday>.BKP beside the program (seven archives, one per weekday, each run replacing
// its day's archive only once the new one is complete), then the archive sent to the web
// service. Every step is reported in the log.
class TarefaBackup
{
    Q_DECLARE_TR_FUNCTIONS(TarefaBackup)

public:
    static const QString Etiqueta; // "(BACKUP-NUVEM)"

    // How the archive is sent; unset when no web service is configured.
    struct RespostaEnvio
    {
        bool aceita = false; // a 2xx answer holding a JSON object without "erro"
        int status = 0;      // the HTTP status, 0 when no answer came
        QString resposta;    // the answer's text
        QString erro;        // why it failed: the connection, TLS, or the answer
    };
    using Envio = std::function<RespostaEnvio(const QString &arquivo)>;

    // The archive posted to the web service of these settings (one request per run).
    static Envio envioPara(const WebServiceSettings &servico);

    TarefaBackup(const ConnectionSettings &conexao, const QString &pastaPrograma, RegistroServico &registro);

    CopiaSeguranca &copia() { return m_copia; }
    void setEnvio(const Envio &envio) { m_envio = envio; }

    // One run on the day `hoje`. False, with the reason in `erro`, when the archive could not be
    // made or sent; the previous archive of the day is then kept as it was.
    bool executa(const QDate &hoje, QString *erro);

    // backups/DOM.BKP … backups/SAB.BKP: fixed names, whatever the computer's language.
    static QString arquivoDoDia(const QString &pastaPrograma, const QDate &dia);

private:
    void registra(const QString &texto) const;

    CopiaSeguranca m_copia;
    QString m_pastaPrograma;
    RegistroServico &m_registro;
    Envio m_envio;
};
