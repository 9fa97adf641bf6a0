#pragma once

#include "common/web/cliente_http.h"
#include "common/web_service_settings.h"

#include <QCoreApplication>
#include <QString>

// An e-mail for the service to queue and send to a monthly subscriber.
struct EmailFila
{
    QString razaoSocial; // the parking operator, as the settings row names it
    QString assunto;
    QString textoHtml;
    QString clienteNome;
    QString clienteEmail;
};

// The web service's two requests, each a multipart form whose first field "chave" identifies
// the installation: a backup archive to keep, and an e-mail to queue. A request counts as
// accepted only when a 2xx answer arrived whose body is a JSON object without a member
// "erro"; anything else, the transport's failures included, is a failure with a reason for
// the operator. The reasons never hold the account key.
class ServicoWeb
{
    Q_DECLARE_TR_FUNCTIONS(ServicoWeb)

public:
    static const QString CaminhoBackup;
    static const QString CaminhoEmail;

    explicit ServicoWeb(const WebServiceSettings &settings);

    ClienteHttp &cliente() { return m_cliente; }

    // A message for the operator when CONFIG.ini lacks the address or the key; empty when
    // the service can be reached.
    QString faltaConfiguracao() const;

    // Posts the archive (fields "chave", "arquivo").
    bool enviaBackup(const QString &arquivo, QString *erro);
    // Posts the e-mail (fields "chave", "estacionamentoNomeRazao", "emailAssunto", "emailTexto",
    // "clienteNome", "clienteEmail").
    bool enfileiraEmail(const EmailFila &email, QString *erro);

    // The last request's answer, for a log: its status and its body.
    const RespostaHttp &ultimaResposta() const { return m_ultima; }

private:
    bool envia(const QString &caminho, FormularioMultipart &formulario, QString *erro);
    // The answer as a success, or the reason it is not one.
    QString motivoDaFalha(const RespostaHttp &resposta) const;
    // The text with every occurrence of the account key masked.
    QString semChave(QString texto) const;

    WebServiceSettings m_settings;
    ClienteHttp m_cliente;
    RespostaHttp m_ultima;
};
