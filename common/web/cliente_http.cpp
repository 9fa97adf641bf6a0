/*
 * Posts a finished FormularioMultipart in one blocking call. It builds the request from the form's
 * content type and length and sets up certificate checks for https addresses. It then streams the
 * body from the device the form opens and waits in a local event loop until the reply finishes.
 * The reply is reduced to a RespostaHttp: a status and body when any HTTP answer came, otherwise a
 * reason taken from the time-out, from the body device's failure or from the network layer.
 */
#include "common/web/cliente_http.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

const QByteArray ClienteHttp::AgenteUsuario = QByteArrayLiteral("Mozilla/5.0 (Windows NT 6.1; TORVANE)");

RespostaHttp ClienteHttp::enviaMultipart(const QUrl &url, FormularioMultipart &formulario) const
{
    RespostaHttp resposta;
    // The closing boundary must be in place before the length is read below, or Content-Length
    // would fall short of the body sent.
    formulario.finaliza();

    QNetworkRequest pedido(url);
    pedido.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Redirects are reported, not followed: a 302 reaches the caller with its Location.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // With the length known the body is pulled from its device as it goes out; without this
    // attribute the network layer would first copy a sequential device whole into memory.
    pedido.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    pedido.setRawHeader("User-Agent", AgenteUsuario);
    // Asking for no compression keeps corpo exactly the bytes the server sent.
    pedido.setRawHeader("Accept-Encoding", "identity");
    pedido.setRawHeader("Content-Type", formulario.tipoConteudo());
    pedido.setHeader(QNetworkRequest::ContentLengthHeader, formulario.tamanho());
    // This limit counts time without traffic, not the whole transfer, so a large archive that
    // keeps moving is not cut off.
    pedido.setTransferTimeout(m_esperaMs);

    if (url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!m_arquivoCa.isEmpty()) {
            const QList<QSslCertificate> autoridades = QSslCertificate::fromPath(m_arquivoCa, QSsl::Pem);
            // A CA file that yields no certificates ends the call before anything is sent.
            if (autoridades.isEmpty()) {
                resposta.erro = tr("Não foi possível ler os certificados de %1.").arg(QDir::toNativeSeparators(m_arquivoCa));
                return resposta;
            }
            tls.addCaCertificates(autoridades);
        }
        pedido.setSslConfiguration(tls);
    } else if (url.scheme().compare(QStringLiteral("http"), Qt::CaseInsensitive) != 0) {
        resposta.erro = tr("O endereço %1 não é um endereço HTTP ou HTTPS.").arg(url.toDisplayString(QUrl::RemoveUserInfo));
        return resposta;
    }

    // Declared before rede, so the device is destroyed after the manager that reads from it.
    const std::unique_ptr<CorpoMultipart> corpo = formulario.abreCorpo();
    QNetworkAccessManager rede;
    rede.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = rede.post(pedido, corpo.get());
    QEventLoop espera;
    QObject::connect(reply, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    // The reply may already be finished, and then finished was emitted before the connect; running
    // the loop would wait for a signal that will not come.
    if (!reply->isFinished())
        espera.exec();

    const QVariant codigo = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status attribute means an HTTP answer arrived, whatever its code, so a 500 still counts as
    // respondida.
    if (codigo.isValid()) {
        resposta.respondida = true;
        resposta.codigo = codigo.toInt();
        resposta.corpo = reply->readAll();
        if (resposta.codigo == 302)
            resposta.redirecionamento = QString::fromUtf8(reply->rawHeader("Location").trimmed());
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Only the transfer time-out cancels a request here.
        resposta.erro = tr("O servidor não respondeu em %1 segundos.").arg(m_esperaMs / 1000.0, 0, 'f', m_esperaMs % 1000 ? 1 : 0);
    } else if (!corpo->falha().isEmpty()) {
        resposta.erro = corpo->falha();
    } else {
        resposta.erro = reply->errorString();
    }
    // The reply is deleted here, while rede and the body device still exist.
    delete reply;
    return resposta;
}
