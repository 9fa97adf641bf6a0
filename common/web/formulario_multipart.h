#pragma once

#include "common/web/corpo_multipart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>

#include <memory>

// A multipart/form-data body in the exact layout the web service reads: each part is the
// boundary line, its Content-Disposition line, a Content-Length line, an empty line, the bytes
// and CRLF; no part carries a Content-Type. The boundary comes from the clock when the form
// is made, so two forms made in the same millisecond share it. A file part is not read here:
// the body device streams it from the file when the request is sent, so an archive of
// gigabytes never sits in memory.
class FormularioMultipart
{
    Q_DECLARE_TR_FUNCTIONS(FormularioMultipart)

public:
    FormularioMultipart();
    explicit FormularioMultipart(const QDateTime &momento);

    // "ddMMyyyyHHmmsszzz" of the moment read as a decimal number, in upper-case hexadecimal.
    static QByteArray fronteiraDe(const QDateTime &momento);

    QByteArray fronteira() const { return m_fronteira; }

    void adicionaCampo(const QString &nome, const QString &valor);
    // A file part named after the file-name part of `caminho`, sized as the file is now.
    // False, with the reason in `erro`, when the file cannot be read.
    bool adicionaArquivo(const QString &nome, const QString &caminho, QString *erro);
    // The closing boundary; nothing may be added afterwards. Calling it again does nothing.
    void finaliza();
    bool finalizado() const { return m_finalizado; }

    // multipart/form-data; boundary="<boundary>" (with the quotes).
    QByteArray tipoConteudo() const;
    // Bytes of the whole body, files included.
    qint64 tamanho() const;

    // A sequential device, open for reading, that yields the body from its start. A file that
    // no longer has the size it had when added makes the device fail rather than send a body
    // that disagrees with its lengths.
    std::unique_ptr<CorpoMultipart> abreCorpo() const;

private:
    void acrescenta(const QByteArray &bytes);
    QByteArray cabecalhoParte(const QByteArray &disposicao, qint64 tamanho) const;

    QByteArray m_fronteira;
    QList<CorpoMultipart::Peca> m_pecas;
    bool m_finalizado = false;
};
