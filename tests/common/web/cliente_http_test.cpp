// The HTTP client against the fake web service: what goes on the wire, TLS, large files.
#include "common/executa_em_fundo.h"
#include "common/web/cliente_http.h"
#include "tests/support/arquivos_teste.h"
#include "tests/support/servico_web_falso.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <gtest/gtest.h>

namespace {

// Bytes the process has allocated and not freed (heap and mapped blocks): unlike the resident
// size this does not count the allocator's fragmentation, only what is really held.
qint64 memoriaEmUso()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

} // namespace

// The request line, the headers the service relies on and the body exactly as the form built it.
TEST(ClienteHttp, TheFormGoesOutByteForByteWithItsHeaders)
{
    ServicoWebFalso servico;
    QTemporaryDir pasta;
    gravaArquivo(pasta.filePath("X.bkp"), QByteArray("\0\r\n--", 5));
    FormularioMultipart formulario;
    formulario.adicionaCampo("chave", "abc");
    QString erro;
    ASSERT_TRUE(formulario.adicionaArquivo("arquivo", pasta.filePath("X.bkp"), &erro));

    const RespostaHttp resposta = ClienteHttp().enviaMultipart(QUrl(servico.enderecoBase() + "api/backup.json"), formulario);
    ASSERT_TRUE(resposta.respondida) << resposta.erro.toStdString();
    EXPECT_EQ(resposta.codigo, 200);
    EXPECT_EQ(resposta.corpo, R"({"ok":true})");

    ASSERT_EQ(servico.requisicoes().size(), 1);
    const ServicoWebFalso::Requisicao pedido = servico.requisicoes().at(0);
    const QByteArray b = formulario.fronteira();
    EXPECT_EQ(pedido.linha, "POST /api/backup.json HTTP/1.1");
    EXPECT_EQ(pedido.cabecalho("User-Agent"), "Mozilla/5.0 (Windows NT 6.1; TORVANE)");
    EXPECT_EQ(pedido.cabecalho("Content-Type"), "multipart/form-data; boundary=\"" + b + "\"");
    EXPECT_EQ(pedido.cabecalho("Accept-Encoding"), "identity");
    EXPECT_EQ(pedido.quantos("Accept-Encoding"), 1);
    EXPECT_EQ(pedido.cabecalho("Content-Length").toLongLong(), pedido.corpo.size());
    EXPECT_EQ(pedido.corpo, "--" + b + "\r\nContent-Disposition: form-data; name=\"chave\"\r\nContent-Length: 3\r\n\r\nabc\r\n"
                            "--" + b + "\r\nContent-Disposition: form-data; name=\"arquivo\"; filename=\"X.bkp\"\r\n"
                            "Content-Length: 5\r\n\r\n" + QByteArray("\0\r\n--", 5) + "\r\n--" + b + "--\r\n");
}

// Certificates are checked: the fake's certificate is accepted only when its CA is given.
// The client runs on a worker thread, as the desk's copy and the background program use it.
TEST(ClienteHttp, TlsWorksWithTheGivenCaAndFailsWithoutIt)
{
    ServicoWebFalso servico(ServicoWebFalso::Modo::Https);
    for (const bool comCa : {true, false}) {
        SCOPED_TRACE(comCa ? "with the CA file" : "without it");
        ClienteHttp cliente;
        if (comCa)
            cliente.setArquivoCa(ServicoWebFalso::arquivoCa());
        FormularioMultipart formulario;
        formulario.adicionaCampo("chave", "abc");
        RespostaHttp resposta;
        ExecutaEmFundo([&] { resposta = cliente.enviaMultipart(QUrl(servico.enderecoBase() + "api/backup.json"), formulario); });
        EXPECT_EQ(resposta.respondida, comCa) << resposta.erro.toStdString();
        EXPECT_EQ(resposta.codigo, comCa ? 200 : 0);
        EXPECT_EQ(resposta.erro.isEmpty(), comCa) << resposta.erro.toStdString();
    }
    EXPECT_EQ(servico.requisicoes().size(), 1);
}

// A 64 MB archive (sparse) travels whole while the client's memory does not grow with it.
TEST(ClienteHttp, ALargeFileIsStreamedFromDiskNotHeldInMemory)
{
    ServicoWebFalso servico;
    servico.setLimiteGravacao(0);
    QTemporaryDir pasta;
    const qint64 tamanho = 64 * 1024 * 1024;
    {
        QFile arquivo(pasta.filePath("grande.bkp"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("inicio");
        ASSERT_TRUE(arquivo.resize(tamanho - 3));
        arquivo.seek(tamanho - 3);
        arquivo.write("fim");
    }
    FormularioMultipart formulario;
    QString erro;
    ASSERT_TRUE(formulario.adicionaArquivo("arquivo", pasta.filePath("grande.bkp"), &erro));
    formulario.finaliza();
    QCryptographicHash esperado(QCryptographicHash::Sha256);
    {
        const auto corpo = formulario.abreCorpo();
        ASSERT_TRUE(esperado.addData(corpo.get()));
    }

    // A first small request sets up the network layer's threads and buffers, which are not
    // the subject here.
    FormularioMultipart pequeno;
    pequeno.adicionaCampo("chave", "abc");
    ASSERT_EQ(ClienteHttp().enviaMultipart(QUrl(servico.enderecoBase() + "api/backup.json"), pequeno).codigo, 200);

    // The client's own event loop runs this thread's timers while the body goes out.
    const qint64 antes = memoriaEmUso();
    qint64 pico = antes;
    QTimer amostra;
    QObject::connect(&amostra, &QTimer::timeout, [&] { pico = qMax(pico, memoriaEmUso()); });
    amostra.start(5);
    const RespostaHttp resposta = ClienteHttp().enviaMultipart(QUrl(servico.enderecoBase() + "api/backup.json"), formulario);
    amostra.stop();
    ASSERT_EQ(resposta.codigo, 200) << resposta.erro.toStdString();
    ASSERT_EQ(servico.requisicoes().size(), 2);
    EXPECT_EQ(servico.requisicoes().at(1).tamanhoCorpo, formulario.tamanho());
    EXPECT_EQ(servico.requisicoes().at(1).sha256Corpo, esperado.result());
    EXPECT_LT(pico - antes, tamanho / 4) << "in use before " << antes << ", at most " << pico;
}
