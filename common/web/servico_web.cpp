/*
 * Turns the service's two calls into forms and judges their answers. enviaBackup and
 * enfileiraEmail each build a FormularioMultipart that starts with the key field and hand it to
 * envia. envia checks the settings, joins the base address and the path, posts through m_cliente
 * and keeps the answer in m_ultima. motivoDaFalha reduces that answer to an empty string on
 * success or to a reason. semChave then masks the key in the reason before it reaches the caller.
 */
#include "common/web/servico_web.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

const QString ServicoWeb::CaminhoBackup = QStringLiteral("api/backup.json");
const QString ServicoWeb::CaminhoEmail = QStringLiteral("api/add-email-fila.json");

ServicoWeb::ServicoWeb(const WebServiceSettings &settings) : m_settings(settings)
{
    // The CA file is passed to the client once, here; later calls to cliente() can still change
    // it.
    m_cliente.setArquivoCa(settings.caFile);
}

QString ServicoWeb::faltaConfiguracao() const
{
    if (m_settings.complete())
        return QString();
    return tr("O envio ao servidor não está configurado: informe o endereço (URL) e a chave da instalação (CHAVE) "
              "na seção [WEB] do arquivo CONFIG.ini.");
}

bool ServicoWeb::enviaBackup(const QString &arquivo, QString *erro)
{
    FormularioMultipart formulario;
    formulario.adicionaCampo(QStringLiteral("chave"), m_settings.key);
    // A file that cannot be read fails here, with erro set by adicionaArquivo, before any request
    // is made.
    if (!formulario.adicionaArquivo(QStringLiteral("arquivo"), arquivo, erro))
        return false;
    return envia(CaminhoBackup, formulario, erro);
}

bool ServicoWeb::enfileiraEmail(const EmailFila &email, QString *erro)
{
    FormularioMultipart formulario;
    formulario.adicionaCampo(QStringLiteral("chave"), m_settings.key);
    formulario.adicionaCampo(QStringLiteral("estacionamentoNomeRazao"), email.razaoSocial);
    formulario.adicionaCampo(QStringLiteral("emailAssunto"), email.assunto);
    formulario.adicionaCampo(QStringLiteral("emailTexto"), email.textoHtml);
    formulario.adicionaCampo(QStringLiteral("clienteNome"), email.clienteNome);
    formulario.adicionaCampo(QStringLiteral("clienteEmail"), email.clienteEmail);
    return envia(CaminhoEmail, formulario, erro);
}

bool ServicoWeb::envia(const QString &caminho, FormularioMultipart &formulario, QString *erro)
{
    // Cleared first, so after a configuration failure ultimaResposta() shows an empty answer, not
    // the previous request's.
    m_ultima = RespostaHttp();
    if (const QString falta = faltaConfiguracao(); !falta.isEmpty()) {
        *erro = falta;
        return false;
    }
    QString base = m_settings.url.trimmed();
    // A base of ".../srv" and of ".../srv/" both give ".../srv/api/backup.json", never a doubled
    // or missing slash.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    m_ultima = m_cliente.enviaMultipart(QUrl(base + caminho), formulario);
    const QString motivo = motivoDaFalha(m_ultima);
    if (motivo.isEmpty())
        return true;
    *erro = semChave(motivo);
    return false;
}

QString ServicoWeb::motivoDaFalha(const RespostaHttp &resposta) const
{
    if (!resposta.respondida)
        return tr("Falha na comunicação com o servidor: %1").arg(resposta.erro);
    // Tested before sucessoHttp(): a 302 is not 2xx, and this gives the operator the target
    // address instead of a bare code.
    if (resposta.codigo == 302)
        return tr("O servidor redirecionou o envio para %1.").arg(resposta.redirecionamento);
    if (!resposta.sucessoHttp())
        return tr("O servidor respondeu com o código HTTP %1.").arg(resposta.codigo);
    QJsonParseError falha;
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.corpo, &falha);
    // Text that is not JSON, and JSON that is an array or a plain value, are both refused.
    if (falha.error != QJsonParseError::NoError || !documento.isObject())
        return tr("A resposta do servidor não é um objeto JSON.");
    const QJsonObject objeto = documento.object();
    // Only the presence of "erro" counts: even an empty or false value refuses. A non-string value
    // is reported by quoting the whole object in compact form.
    if (objeto.contains(QStringLiteral("erro"))) {
        const QJsonValue motivo = objeto.value(QStringLiteral("erro"));
        return tr("O servidor recusou o envio: %1")
            .arg(motivo.isString() ? motivo.toString() : QString::fromUtf8(QJsonDocument(objeto).toJson(QJsonDocument::Compact)));
    }
    return QString();
}

QString ServicoWeb::semChave(QString texto) const
{
    // With an empty key there is nothing to mask, and the text is returned as it is.
    if (!m_settings.key.isEmpty())
        texto.replace(m_settings.key, QStringLiteral("***"));
    return texto;
}
