/*
 * Yields a form's pieces in order as a read-only sequential device. In-memory bytes are copied
 * straight out. A file piece is opened when its first byte is needed and released when its last
 * byte is given. m_indice and m_lidoNaPeca carry each read on from where the last one stopped, and
 * m_entregue against m_total gives what remains.
 */
#include "common/web/corpo_multipart.h"

#include "common/web/formulario_multipart.h"

#include <QDir>

CorpoMultipart::CorpoMultipart(const QList<Peca> &pecas, QObject *parent)
    : QIODevice(parent), m_pecas(pecas)
{
    for (const Peca &peca : pecas)
        m_total += peca.tamanho();
}

qint64 CorpoMultipart::restante() const { return m_total - m_entregue; }

// What remains of the pieces, plus whatever QIODevice itself still holds buffered.
qint64 CorpoMultipart::bytesAvailable() const { return restante() + QIODevice::bytesAvailable(); }

qint64 CorpoMultipart::readData(char *data, qint64 maxSize)
{
    qint64 lidos = 0;
    while (lidos < maxSize && m_indice < m_pecas.size()) {
        const Peca &peca = m_pecas.at(m_indice);
        const qint64 tamanhoPeca = peca.tamanho();
        // With maxSize 16384 and a 100-byte piece of which 40 bytes are out, 60 bytes are copied
        // and the loop moves on to the next piece.
        const qint64 quantos = qMin(maxSize - lidos, tamanhoPeca - m_lidoNaPeca);
        if (quantos > 0) {
            if (peca.arquivo.isEmpty()) {
                memcpy(data + lidos, peca.bytes.constData() + m_lidoNaPeca, size_t(quantos));
            } else {
                if (!m_arquivo) {
                    m_arquivo = std::make_unique<QFile>(peca.arquivo);
                    // The size recorded when the file was added is checked again, so a file that
                    // grew or shrank fails instead of breaking the declared lengths.
                    if (!m_arquivo->open(QIODevice::ReadOnly) || m_arquivo->size() != tamanhoPeca)
                        return falhaArquivo(peca.arquivo);
                }
                // A file cut short while it is sent must fail the body, never shorten it.
                if (m_arquivo->read(data + lidos, quantos) != quantos)
                    return falhaArquivo(peca.arquivo);
            }
            lidos += quantos;
            m_lidoNaPeca += quantos;
        }
        // Also true for an empty piece, since both are zero, so zero-size pieces are skipped
        // without a copy.
        if (m_lidoNaPeca == tamanhoPeca) {
            m_arquivo.reset();
            ++m_indice;
            m_lidoNaPeca = 0;
        }
    }
    m_entregue += lidos;
    return lidos;
}

qint64 CorpoMultipart::falhaArquivo(const QString &caminho)
{
    m_falha = FormularioMultipart::tr("O arquivo %1 mudou depois de entrar no formulário.").arg(QDir::toNativeSeparators(caminho));
    // Returning -1 with the error string set makes the network layer end the upload; falha() keeps
    // the reason for ClienteHttp.
    setErrorString(m_falha);
    return -1;
}
