// Shared by the tests that talk to the web service: a small HTTP/HTTPS server on 127.0.0.1 that
// records every request as it came and answers the way the test asks.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class ServidorFalso;

class ServicoWebFalso
{
public:
    enum class Modo { Http, Https };
    enum class Resposta {
        JsonOk,       // 200 {"ok":true}
        JsonErro,     // 200 {"erro":"Chave desconhecida"}
        NaoJson,      // 200 with an HTML page
        Erro500,      // 500 with a JSON object
        Redireciona,  // 302 to <base>destino
        Trava,        // never answers
        Derruba,      // resets the connection
    };

    struct Requisicao
    {
        QByteArray linha;  // "POST /api/backup.json HTTP/1.1"
        QByteArray caminho;
        QList<QPair<QByteArray, QByteArray>> cabecalhos;
        QByteArray corpo;   // the body as received, up to the recording limit
        qint64 tamanhoCorpo = 0;
        QByteArray sha256Corpo; // of the whole body

        // The value of a header (the first of that name, compared without regard to case).
        QByteArray cabecalho(const QByteArray &nome) const;
        int quantos(const QByteArray &nome) const;
        // The names of the multipart form's fields, in order, and the text of one of them.
        QStringList campos() const;
        QString campo(const QString &nome) const;
    };

    explicit ServicoWebFalso(Modo modo = Modo::Http);
    ~ServicoWebFalso();

    // "http://127.0.0.1:<port>/" or "https://…/".
    QString enderecoBase() const;
    // The test CA that signed the server's certificate (tests/data/web/ca.pem).
    static QString arquivoCa();

    void setResposta(Resposta resposta);
    // Bodies longer than this are only counted and hashed (a large upload stays out of memory).
    void setLimiteGravacao(qint64 bytes);
    // While held, complete requests are recorded but not answered until libera().
    void retem();
    void libera();

    QList<Requisicao> requisicoes() const;
    // Requests whose path is `caminho` (e.g. "/destino").
    int contagem(const QByteArray &caminho) const;

private:
    friend class ServidorFalso;
    std::unique_ptr<QThread> m_linha;
    std::unique_ptr<QObject> m_contexto; // lives on m_linha: the server is made and destroyed there
    ServidorFalso *m_servidor = nullptr;
    Modo m_modo;
    quint16 m_porta = 0;
    mutable QMutex m_trava;
    QList<Requisicao> m_requisicoes;
};
