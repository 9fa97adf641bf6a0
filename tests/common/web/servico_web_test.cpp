// The web service's two requests and what each answer of the service means for the caller.
#include "common/web/servico_web.h"
#include "tests/support/arquivos_teste.h"
#include "tests/support/servico_web_falso.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Chave = "chave-secreta-7f3a";

WebServiceSettings settingsDe(const ServicoWebFalso &servico)
{
    return WebServiceSettings{servico.enderecoBase(), Chave, QString()};
}

} // namespace

// Only a 2xx answer holding a JSON object without "erro" is a success; every other answer,
// a silent server and a reset included, is a failure with a reason that never shows the key.
// A 302 is not followed.
TEST(ServicoWeb, EachAnswerOfTheServiceIsASuccessOrAFailureWithItsReason)
{
    using R = ServicoWebFalso::Resposta;
    const struct
    {
        R resposta;
        bool aceito;
        const char *motivo;
    } casos[] = {
        {R::JsonOk, true, ""},
        {R::JsonErro, false, "O servidor recusou o envio: Chave desconhecida"},
        {R::NaoJson, false, "A resposta do servidor não é um objeto JSON."},
        {R::Erro500, false, "O servidor respondeu com o código HTTP 500."},
        {R::Redireciona, false, "O servidor redirecionou o envio para http://127.0.0.1:"},
        {R::Trava, false, "Falha na comunicação com o servidor: O servidor não respondeu em 1 segundos."},
        {R::Derruba, false, "Falha na comunicação com o servidor: "},
    };
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("ABC123.bkp");
    gravaArquivo(arquivo, "PK zip");
    for (const auto &caso : casos) {
        SCOPED_TRACE(int(caso.resposta));
        ServicoWebFalso servico;
        servico.setResposta(caso.resposta);
        ServicoWeb web(settingsDe(servico));
        web.cliente().setEsperaMaxima(1000);
        QString erro;
        EXPECT_EQ(web.enviaBackup(arquivo, &erro), caso.aceito) << erro.toStdString();
        if (caso.aceito)
            EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        else
            EXPECT_TRUE(erro.startsWith(QString::fromUtf8(caso.motivo))) << erro.toStdString();
        EXPECT_FALSE(erro.contains(Chave));
        ASSERT_EQ(servico.requisicoes().size(), 1);
        EXPECT_EQ(servico.requisicoes().at(0).caminho, "/api/backup.json");
        EXPECT_EQ(servico.requisicoes().at(0).campos(), QStringList({"chave", "arquivo"}));
        if (caso.resposta == R::Redireciona) {
            EXPECT_EQ(web.ultimaResposta().redirecionamento, servico.enderecoBase() + "destino");
            EXPECT_EQ(servico.contagem("/destino"), 0);
        }

        EmailFila email{"Estacionamento Central", "Aviso de vencimento", "<b>Olá</b>", "Maria", "maria@example.com"};
        EXPECT_EQ(web.enfileiraEmail(email, &erro), caso.aceito) << erro.toStdString();
        EXPECT_FALSE(erro.contains(Chave));
    }
}

// The e-mail queue's six fields in their order, with the key first; the service's base
// address works with or without its closing slash.
TEST(ServicoWeb, TheEmailQueueSendsItsSixFieldsInOrder)
{
    ServicoWebFalso servico;
    WebServiceSettings settings = settingsDe(servico);
    settings.url.chop(1);
    ServicoWeb web(settings);
    QString erro;
    ASSERT_TRUE(web.enfileiraEmail({"Estacionamento Central", "Aviso", "<p>texto</p>", "Maria", "maria@example.com"}, &erro))
        << erro.toStdString();
    ASSERT_EQ(servico.requisicoes().size(), 1);
    const ServicoWebFalso::Requisicao pedido = servico.requisicoes().at(0);
    EXPECT_EQ(pedido.caminho, "/api/add-email-fila.json");
    EXPECT_EQ(pedido.campos(), QStringList({"chave", "estacionamentoNomeRazao", "emailAssunto", "emailTexto",
                                                         "clienteNome", "clienteEmail"}));
    EXPECT_TRUE(pedido.corpo.contains("\r\n\r\n" + Chave.toUtf8() + "\r\n"));
    EXPECT_TRUE(pedido.corpo.contains("\r\n\r\n<p>texto</p>\r\n"));
}

// Without the address or the key nothing is sent, and the operator is told what to set.
TEST(ServicoWeb, WithoutAddressOrKeyNothingIsSent)
{
    ServicoWebFalso servico;
    for (const WebServiceSettings &settings : {WebServiceSettings{"", Chave, ""}, WebServiceSettings{servico.enderecoBase(), "", ""}}) {
        ServicoWeb web(settings);
        QString erro;
        EXPECT_FALSE(web.enfileiraEmail({}, &erro));
        EXPECT_EQ(erro, web.faltaConfiguracao());
        EXPECT_TRUE(erro.contains("[WEB]"));
        EXPECT_FALSE(erro.contains(Chave));
    }
    EXPECT_EQ(servico.requisicoes().size(), 0);
}
