/*
 * Packs a dump file into a single-member ZIP archive and reads it back, using libzip. Every
 * archive handle lives in a Zip unique_ptr whose deleter discards it, so an early return closes
 * the archive without writing anything. compacta writes under a temporary name that RemoveAoSair
 * deletes on every failure path. tamanhoDump and extrai both open through abreParaLeitura first,
 * so both reject any archive that does not hold exactly one entry.
 */
#include "common/backup/arquivo_bkp.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <zip.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

struct FechaZip
{
    // zip_discard frees the handle without writing pending changes, so an archive dropped on an
    // error path is never written out.
    void operator()(zip_t *arquivo) const { zip_discard(arquivo); }
};
using Zip = std::unique_ptr<zip_t, FechaZip>;

// Removes a file when the scope ends, unless it was let go.
struct RemoveAoSair
{
    QString caminho;
    // An empty path means nothing is removed; clearing caminho is how the file is let go.
    ~RemoveAoSair()
    {
        if (!caminho.isEmpty())
            QFile::remove(caminho);
    }
};

QString textoErroZip(int codigo)
{
    zip_error_t erro;
    // zip_open reports failure only as an int code, so the code is wrapped in a zip_error_t to get
    // its text, which is then freed.
    zip_error_init_with_code(&erro, codigo);
    const QString texto = QString::fromLocal8Bit(zip_error_strerror(&erro));
    zip_error_fini(&erro);
    return texto;
}

// Opens an archive for reading, checking its central directory against the entries.
Zip abreParaLeitura(const QString &arquivo, QString *erro)
{
    int codigo = 0;
    Zip zip(zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
    if (!zip)
        *erro = ArquivoBkp::tr("O arquivo %1 não é um arquivo de cópia de segurança válido: %2")
                    .arg(arquivo, textoErroZip(codigo));
    else if (zip_get_num_entries(zip.get(), 0) != 1) {
        *erro = ArquivoBkp::tr("O arquivo %1 não é um arquivo de cópia de segurança válido: ele deve conter um só "
                               "arquivo.")
                    .arg(arquivo);
        // Resetting discards the handle, so callers see an empty Zip exactly as for a failed open
        // and only need to test for that.
        zip.reset();
    }
    return zip;
}

bool gravaEmDisco(const QString &caminho)
{
    QFile file(caminho);
    // fsync works on a read-only descriptor too; a failed open or fsync makes compacta fail before
    // the rename.
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

} // namespace

bool ArquivoBkp::compacta(const QString &dump, const QString &nomeInterno, const QString &destino, QString *erro,
                          const Progresso &progresso)
{
    // A random base-36 suffix after ".tmp-"; with ZIP_EXCL below, a clash with an existing file
    // fails the call instead of reusing that file.
    const QString temporario = destino + QStringLiteral(".tmp-")
                               + QString::number(QRandomGenerator::global()->generate64(), 36);
    RemoveAoSair limpeza{temporario};
    int codigo = 0;
    Zip zip(zip_open(QFile::encodeName(temporario).constData(), ZIP_CREATE | ZIP_EXCL, &codigo));
    if (!zip) {
        *erro = tr("Não foi possível criar o arquivo %1: %2").arg(temporario, textoErroZip(codigo));
        return false;
    }
    // Start 0 and length -1 take the whole file; libzip reads it only when zip_close writes the
    // archive.
    zip_source_t *fonte = zip_source_file(zip.get(), QFile::encodeName(dump).constData(), 0, -1);
    if (!fonte || zip_file_add(zip.get(), nomeInterno.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
        // zip_file_add takes ownership of the source only when it succeeds, so the source is freed
        // here only when it exists and the add failed.
        if (fonte)
            zip_source_free(fonte);
        *erro = tr("Não foi possível compactar %1: %2").arg(dump, QString::fromLocal8Bit(zip_strerror(zip.get())));
        return false;
    }
    // 0.01 asks libzip for a callback at each change of at least one percent.
    if (progresso) {
        // libzip calls back with the share done; the state is the caller's function.
        zip_register_progress_callback_with_state(
            zip.get(), 0.01,
            [](zip_t *, double parte, void *estado) { (*static_cast<Progresso *>(estado))(int(parte * 100)); },
            nullptr, const_cast<Progresso *>(&progresso));
    }
    // The archive is written only now, by zip_close; its result is the one that counts.
    if (zip_close(zip.get()) != 0) {
        *erro = tr("Não foi possível compactar %1: %2").arg(dump, QString::fromLocal8Bit(zip_strerror(zip.get())));
        return false;
    }
    // A successful zip_close has already freed the handle, so it is released to keep the deleter
    // from discarding it a second time.
    zip.release();
    // The data is synced before the rename, so the new name never points at an archive whose
    // contents are not yet on disk.
    if (!gravaEmDisco(temporario) || std::rename(QFile::encodeName(temporario).constData(),
                                                 QFile::encodeName(destino).constData())
                                         != 0) {
        *erro = tr("Não foi possível gravar o arquivo %1.").arg(destino);
        return false;
    }
    // The temporary file is now destino, so it must not be removed.
    limpeza.caminho.clear();
    return true;
}

qint64 ArquivoBkp::tamanhoDump(const QString &arquivo, QString *erro)
{
    const Zip zip = abreParaLeitura(arquivo, erro);
    if (!zip)
        return -1;
    zip_stat_t estado;
    // Without ZIP_STAT_SIZE in valid, the size field holds no known value.
    if (zip_stat_index(zip.get(), 0, 0, &estado) != 0 || !(estado.valid & ZIP_STAT_SIZE)) {
        *erro = tr("O arquivo %1 não é um arquivo de cópia de segurança válido: %2")
                    .arg(arquivo, QString::fromLocal8Bit(zip_strerror(zip.get())));
        return -1;
    }
    // This is the member's uncompressed size, the bytes that extrai will write.
    return qint64(estado.size);
}

bool ArquivoBkp::extrai(const QString &arquivo, const QString &destino, QString *erro)
{
    const Zip zip = abreParaLeitura(arquivo, erro);
    if (!zip)
        return false;
    const auto invalido = [&](const QString &motivo) {
        *erro = tr("O arquivo %1 não é um arquivo de cópia de segurança válido: %2").arg(arquivo, motivo);
        return false;
    };
    // zip_fclose closes the member on every return path, before the archive it belongs to, which
    // was declared earlier.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> membro(zip_fopen_index(zip.get(), 0, 0), zip_fclose);
    if (!membro)
        return invalido(QString::fromLocal8Bit(zip_strerror(zip.get())));
    QFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *erro = tr("Não foi possível gravar o arquivo %1: %2").arg(destino, saida.errorString());
        return false;
    }
    // 1 << 16 gives a 64 KiB buffer; it is left uninitialized because each read overwrites the
    // bytes that are used.
    QByteArray bloco(1 << 16, Qt::Uninitialized);
    for (;;) {
        // A damaged member fails here, at the latest on its last block (CRC).
        const zip_int64_t lidos = zip_fread(membro.get(), bloco.data(), zip_uint64_t(bloco.size()));
        if (lidos < 0)
            return invalido(QString::fromLocal8Bit(zip_file_strerror(membro.get())));
        // zip_fread returns 0 at the end of the member.
        if (lidos == 0)
            break;
        if (saida.write(bloco.constData(), lidos) != lidos) {
            *erro = tr("Não foi possível gravar o arquivo %1: %2").arg(destino, saida.errorString());
            return false;
        }
    }
    // Write errors still held in QFile's buffer surface here rather than being lost.
    if (!saida.flush()) {
        *erro = tr("Não foi possível gravar o arquivo %1: %2").arg(destino, saida.errorString());
        return false;
    }
    return true;
}
