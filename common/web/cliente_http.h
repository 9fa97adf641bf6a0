#pragma once

#include "common/web/formulario_multipart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>

// What came back from one request.
struct RespostaHttp
{
    bool respondida = false; // an HTTP answer arrived (of any status)
    int codigo = 0;          // its status
    QByteArray corpo;        // its body, as sent (never decoded)
    QString redirecionamento; // the trimmed Location of a 302, which is not followed
    QString erro;            // why no answer arrived: connection, TLS, time-out, the body's file

    bool sucessoHttp() const { return respondida && codigo >= 200 && codigo < 300; }
};

// Posts multipart forms to the web service: HTTP/1.1, a fixed User-Agent, the exact body of
// FormularioMultipart streamed from its device with its Content-Length, answers taken as
// sent (Accept-Encoding: identity), redirects not followed. TLS certificates are verified,
// against the system's authorities and an optional CA file. A transfer that goes silent for
// longer than the wait ends as a failure.
//
// The call blocks and runs its own event loop on the calling thread, so it works the same on
// a worker thread of the desk and on the background program's thread.
class ClienteHttp
{
    Q_DECLARE_TR_FUNCTIONS(ClienteHttp)

public:
    static constexpr int EsperaPadraoMs = 60000;
    static const QByteArray AgenteUsuario;

    // A PEM file of certificate authorities trusted besides the system's (none when empty).
    void setArquivoCa(const QString &caminho) { m_arquivoCa = caminho; }
    // The longest time without a byte going either way before the request is given up.
    void setEsperaMaxima(int ms) { m_esperaMs = ms; }

    // Finishes the form and posts it to `url`.
    RespostaHttp enviaMultipart(const QUrl &url, FormularioMultipart &formulario) const;

private:
    QString m_arquivoCa;
    int m_esperaMs = EsperaPadraoMs;
};
