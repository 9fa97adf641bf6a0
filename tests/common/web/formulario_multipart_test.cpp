// The multipart body byte for byte, read through the device the network layer pulls from.
#include "common/web/formulario_multipart.h"
#include "tests/support/arquivos_teste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray leCorpo(const FormularioMultipart &formulario)
{
    const auto corpo = formulario.abreCorpo();
    QByteArray bytes;
    char pedaco[7]; // small reads cross every piece's edge
    for (qint64 n; (n = corpo->read(pedaco, sizeof pedaco)) > 0;)
        bytes.append(pedaco, n);
    return bytes;
}

const QDateTime Momento(QDate(2026, 12, 13), QTime(9, 4, 7, 58));

} // namespace

// "13122026090407058" read as a number, in hexadecimal; the same millisecond gives the same
// boundary, the next one another.
TEST(FormularioMultipart, TheBoundaryIsTheClockToTheMillisecondInHexadecimal)
{
    EXPECT_EQ(FormularioMultipart::fronteiraDe(Momento), QByteArray::number(13122026090407058LL, 16).toUpper());
    EXPECT_EQ(FormularioMultipart::fronteiraDe(Momento), "2E9E69C7DA2492");
    EXPECT_EQ(FormularioMultipart(Momento).fronteira(), FormularioMultipart(Momento).fronteira());
    EXPECT_NE(FormularioMultipart(Momento).fronteira(), FormularioMultipart(Momento.addMSecs(1)).fronteira());
    // Early in a month the number is short: at least 8 digits all the same.
    EXPECT_EQ(FormularioMultipart::fronteiraDe(QDateTime(QDate(2001, 1, 1), QTime(0, 0))).size(), 13);
}

// Fields (one empty, one not ASCII) and a file: each part's lines, lengths in bytes, no
// Content-Type, the closing line; the size announced equals the bytes read.
TEST(FormularioMultipart, FieldsAndAFileGiveTheExactBody)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("A1B2C3.bkp");
    gravaArquivo(arquivo, QByteArray("PK\x03\x04\r\n\0zip", 10));

    FormularioMultipart formulario(Momento);
    formulario.adicionaCampo("chave", "k-123");
    formulario.adicionaCampo("vazio", "");
    QString erro;
    ASSERT_TRUE(formulario.adicionaArquivo("arquivo", arquivo, &erro)) << erro.toStdString();
    formulario.adicionaCampo("nome", "João");
    formulario.finaliza();
    formulario.finaliza();

    const QByteArray esperado = "--2E9E69C7DA2492\r\n"
                                "Content-Disposition: form-data; name=\"chave\"\r\n"
                                "Content-Length: 5\r\n"
                                "\r\n"
                                "k-123\r\n"
                                "--2E9E69C7DA2492\r\n"
                                "Content-Disposition: form-data; name=\"vazio\"\r\n"
                                "Content-Length: 0\r\n"
                                "\r\n"
                                "\r\n"
                                "--2E9E69C7DA2492\r\n"
                                "Content-Disposition: form-data; name=\"arquivo\"; filename=\"A1B2C3.bkp\"\r\n"
                                "Content-Length: 10\r\n"
                                "\r\n"
                                + QByteArray("PK\x03\x04\r\n\0zip", 10) + "\r\n"
                                "--2E9E69C7DA2492\r\n"
                                "Content-Disposition: form-data; name=\"nome\"\r\n"
                                "Content-Length: 5\r\n"
                                "\r\n"
                                "Jo\xC3\xA3o\r\n"
                                "--2E9E69C7DA2492--\r\n";
    EXPECT_EQ(leCorpo(formulario), esperado);
    EXPECT_EQ(formulario.tamanho(), esperado.size());
    EXPECT_EQ(formulario.tipoConteudo(), "multipart/form-data; boundary=\"2E9E69C7DA2492\"");
    EXPECT_TRUE(formulario.abreCorpo()->isSequential());
}

// A file that cannot be read is refused when added; one that changed size afterwards fails
// the body instead of sending lengths that lie.
TEST(FormularioMultipart, AMissingOrChangedFileFailsInsteadOfSendingAWrongBody)
{
    QTemporaryDir pasta;
    FormularioMultipart formulario(Momento);
    QString erro;
    EXPECT_FALSE(formulario.adicionaArquivo("arquivo", pasta.filePath("nenhum.bkp"), &erro));
    EXPECT_TRUE(erro.contains("nenhum.bkp"));

    const QString arquivo = pasta.filePath("dump.bkp");
    gravaArquivo(arquivo, QByteArray(1000, 'x'));
    ASSERT_TRUE(formulario.adicionaArquivo("arquivo", arquivo, &erro));
    formulario.finaliza();
    gravaArquivo(arquivo, QByteArray(10, 'x'));
    const auto corpo = formulario.abreCorpo();
    qint64 n = 0;
    char pedaco[4096];
    while ((n = corpo->read(pedaco, sizeof pedaco)) > 0) {
    }
    EXPECT_EQ(n, -1);
    EXPECT_TRUE(corpo->falha().contains("dump.bkp"));
}
