/*
 * Builds a multipart body as a list of pieces. Consecutive text is merged into one in-memory
 * piece, and each file becomes its own piece that holds only its path and size. Parts are added
 * with adicionaCampo and adicionaArquivo, and finaliza appends the closing boundary.
 * ClienteHttp::enviaMultipart calls finaliza before it reads tamanho and opens the body, so the
 * length includes that boundary.
 */
#include "common/web/formulario_multipart.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QByteArray Crlf = QByteArrayLiteral("\r\n");
}

FormularioMultipart::FormularioMultipart() : FormularioMultipart(QDateTime::currentDateTime()) {}

FormularioMultipart::FormularioMultipart(const QDateTime &momento) : m_fronteira(fronteiraDe(momento)) {}

QByteArray FormularioMultipart::fronteiraDe(const QDateTime &momento)
{
    // The 17 digits are read as one decimal number, which fits in a qint64.
    const qint64 numero = momento.toString(QStringLiteral("ddMMyyyyHHmmsszzz")).toLongLong();
    return QByteArray::number(numero, 16).toUpper().rightJustified(8, '0');
}

void FormularioMultipart::acrescenta(const QByteArray &bytes)
{
    Q_ASSERT(!m_finalizado);
    // Text following text joins the same piece; after a file piece, a new bytes piece is started.
    if (!m_pecas.isEmpty() && m_pecas.last().arquivo.isEmpty())
        m_pecas.last().bytes += bytes;
    else
        m_pecas.append(CorpoMultipart::Peca{bytes, QString(), 0});
}

QByteArray FormularioMultipart::cabecalhoParte(const QByteArray &disposicao, qint64 tamanho) const
{
    // The part header is the boundary line, then Content-Disposition, then Content-Length, then an
    // empty line.
    return "--" + m_fronteira + Crlf + "Content-Disposition: form-data; name=" + disposicao + Crlf
         + "Content-Length: " + QByteArray::number(tamanho) + Crlf + Crlf;
}

void FormularioMultipart::adicionaCampo(const QString &nome, const QString &valor)
{
    const QByteArray bytes = valor.toUtf8();
    // The length is that of the UTF-8 bytes, not of the characters, so "ç" counts 2.
    acrescenta(cabecalhoParte('"' + nome.toUtf8() + '"', bytes.size()) + bytes + Crlf);
}

bool FormularioMultipart::adicionaArquivo(const QString &nome, const QString &caminho, QString *erro)
{
    const QFileInfo info(caminho);
    QFile arquivo(caminho);
    // isFile() refuses directories and missing paths before the open is tried.
    if (!info.isFile() || !arquivo.open(QIODevice::ReadOnly)) {
        *erro = tr("Não foi possível ler o arquivo %1.").arg(QDir::toNativeSeparators(caminho));
        return false;
    }
    const qint64 tamanho = arquivo.size();
    acrescenta(cabecalhoParte('"' + nome.toUtf8() + "\"; filename=\"" + info.fileName().toUtf8() + '"', tamanho));
    // Appended directly so it is never merged; the CRLF after it then starts a fresh bytes piece.
    m_pecas.append(CorpoMultipart::Peca{QByteArray(), info.absoluteFilePath(), tamanho});
    acrescenta(Crlf);
    return true;
}

void FormularioMultipart::finaliza()
{
    // A second call returns at once, so the closing boundary is never appended twice.
    if (m_finalizado)
        return;
    acrescenta("--" + m_fronteira + "--" + Crlf);
    m_finalizado = true;
}

QByteArray FormularioMultipart::tipoConteudo() const
{
    return "multipart/form-data; boundary=\"" + m_fronteira + '"';
}

qint64 FormularioMultipart::tamanho() const
{
    qint64 total = 0;
    for (const CorpoMultipart::Peca &peca : m_pecas)
        total += peca.tamanho();
    return total;
}

std::unique_ptr<CorpoMultipart> FormularioMultipart::abreCorpo() const
{
    auto corpo = std::make_unique<CorpoMultipart>(m_pecas);
    // The device is opened here, so callers receive it ready to read from the first byte.
    corpo->open(QIODevice::ReadOnly);
    return corpo;
}
