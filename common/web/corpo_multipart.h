#pragma once

#include <QFile>
#include <QIODevice>
#include <QList>
#include <QString>

#include <memory>

// Reads a form's pieces one after the other: bytes from memory, files from disk as they are
// reached. Sequential, so the network layer pulls it in chunks and never needs it all at once.
class CorpoMultipart : public QIODevice
{
public:
    // Bytes from memory, or the contents of a file of a given size.
    struct Peca
    {
        QByteArray bytes;
        QString arquivo;
        qint64 tamanhoArquivo = 0;

        qint64 tamanho() const { return arquivo.isEmpty() ? bytes.size() : tamanhoArquivo; }
    };

    explicit CorpoMultipart(const QList<Peca> &pecas, QObject *parent = nullptr);

    // Why a read failed (a file that changed after it was added); empty while none did.
    QString falha() const { return m_falha; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // A body that went out in part is never sent again from its start: a retry on another
    // connection would post the archive twice.
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 restante() const;
    qint64 falhaArquivo(const QString &caminho);

    QList<Peca> m_pecas;
    QString m_falha;
    int m_indice = 0;          // the piece being read
    qint64 m_lidoNaPeca = 0;   // bytes of it already given out
    std::unique_ptr<QFile> m_arquivo;
    qint64 m_total = 0;
    qint64 m_entregue = 0;
};
