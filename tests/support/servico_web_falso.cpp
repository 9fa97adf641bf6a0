/*
 * Runs a fake HTTP or HTTPS web service on loopback, on a thread of its own. ServidorFalso lives
 * on that thread: it parses each request's head, streams the body through a SHA-256 hash while
 * keeping at most limite bytes of it, appends the finished Requisicao to the owner's list under
 * m_trava, and then answers as the current Resposta says, or holds the socket while retendo is
 * set. The test thread reads copies of that list through requisicoes() and changes the server
 * either through atomics or through blocking calls run on the server's thread.
 */
#include "tests/support/servico_web_falso.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <atomic>

// Lives on the fake's own thread: accepts, reads each request whole, records it and answers.
class ServidorFalso : public QTcpServer
{
public:
    ServidorFalso(ServicoWebFalso *dono, ServicoWebFalso::Modo modo) : m_dono(dono), m_modo(modo)
    {
        if (modo == ServicoWebFalso::Modo::Https) {
            const QString pasta = QStringLiteral(TORVANE_SOURCE_DIR "/tests/data/web/");
            m_certificado = QSslCertificate::fromPath(pasta + "servidor.pem").value(0);
            QFile chave(pasta + "servidor.key");
            chave.open(QIODevice::ReadOnly);
            m_chave = QSslKey(&chave, QSsl::Rsa);
        }
    }

    // Atomic because setResposta and setLimiteGravacao write these straight from the test's thread
    // while the server thread reads them.
    std::atomic<ServicoWebFalso::Resposta> resposta{ServicoWebFalso::Resposta::JsonOk};
    std::atomic<qint64> limite{16 * 1024 * 1024};
    // Changed only by calls run on the server's thread, so it needs no atomic.
    bool retendo = false;

    void libera()
    {
        retendo = false;
        // The list is copied and cleared first; QPointer skips sockets already deleted after their
        // client disconnected.
        const auto esperando = m_retidas;
        m_retidas.clear();
        for (const QPointer<QSslSocket> &socket : esperando)
            if (socket)
                responde(socket);
    }

protected:
    void incomingConnection(qintptr descritor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descritor);
        // Small reads: a large upload passes through in pieces and is never held here.
        socket->setReadBufferSize(64 * 1024);
        // Per-connection parse state, held by the readyRead lambda's shared_ptr so it lives as
        // long as that connection.
        auto estado = std::make_shared<Leitura>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, estado] { le(socket, *estado); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        if (m_modo == ServicoWebFalso::Modo::Https) {
            socket->setLocalCertificate(m_certificado);
            socket->setPrivateKey(m_chave);
            // A client that refuses the certificate just goes away.
            connect(socket, &QSslSocket::errorOccurred, socket, &QObject::deleteLater);
            socket->startServerEncryption();
        }
    }

private:
    struct Leitura
    {
        QByteArray buffer;
        bool cabecalhoLido = false;
        // Body bytes still expected, taken from Content-Length.
        qint64 faltam = 0;
        ServicoWebFalso::Requisicao requisicao;
        // Hashes the whole body, including any part beyond limite that is not kept.
        QCryptographicHash hash{QCryptographicHash::Sha256};

        // Readies the state for another request on the same connection; buffer is kept because it
        // may already hold that request's first bytes.
        void recomeca()
        {
            cabecalhoLido = false;
            faltam = 0;
            requisicao = ServicoWebFalso::Requisicao();
            hash.reset();
        }
    };

    void le(QSslSocket *socket, Leitura &estado)
    {
        estado.buffer += socket->readAll();
        if (!estado.cabecalhoLido) {
            // Waits, across readyRead calls, until the blank line that ends the head has arrived.
            const qsizetype fim = estado.buffer.indexOf("\r\n\r\n");
            if (fim < 0)
                return;
            // Splitting on LF and trimming drops each CR; the path is the second word of the
            // request line.
            const QList<QByteArray> linhas = estado.buffer.left(fim).split('\n');
            estado.requisicao.linha = linhas.value(0).trimmed();
            estado.requisicao.caminho = estado.requisicao.linha.split(' ').value(1);
            for (qsizetype i = 1; i < linhas.size(); ++i) {
                const QByteArray linha = linhas.at(i).trimmed();
                const qsizetype doisPontos = linha.indexOf(':');
                estado.requisicao.cabecalhos.append({linha.left(doisPontos), linha.mid(doisPontos + 1).trimmed()});
            }
            // A missing Content-Length reads as 0, so the request is recorded at once with an
            // empty body.
            estado.faltam = estado.requisicao.cabecalho("Content-Length").toLongLong();
            estado.buffer.remove(0, fim + 4);
            estado.cabecalhoLido = true;
        }
        // Takes no more than the bytes still owed, so any data after this body stays in buffer.
        const QByteArray parte = estado.buffer.left(estado.faltam);
        estado.buffer.remove(0, parte.size());
        estado.faltam -= parte.size();
        estado.requisicao.tamanhoCorpo += parte.size();
        estado.hash.addData(parte);
        // With limite 10 and a 25-byte body, tamanhoCorpo ends at 25 and the hash covers all 25
        // bytes, but corpo keeps only the first 10.
        const qint64 espaco = limite - estado.requisicao.corpo.size();
        if (espaco > 0)
            estado.requisicao.corpo += parte.left(espaco);
        if (estado.faltam > 0)
            return;

        estado.requisicao.sha256Corpo = estado.hash.result();
        {
            QMutexLocker trava(&m_dono->m_trava);
            m_dono->m_requisicoes.append(estado.requisicao);
        }
        estado.recomeca();
        // While retendo is set, the finished request is recorded but its answer waits for
        // libera().
        if (retendo)
            m_retidas.append(socket);
        else
            responde(socket);
    }

    void responde(QSslSocket *socket)
    {
        // The default answer is 200 OK with an empty body; the cases below change the status, the
        // body or the extra headers.
        QByteArray status = "200 OK", corpo, extra;
        switch (resposta.load()) {
        case ServicoWebFalso::Resposta::JsonOk: corpo = R"({"ok":true})"; break;
        case ServicoWebFalso::Resposta::JsonErro: corpo = R"({"erro":"Chave desconhecida"})"; break;
        case ServicoWebFalso::Resposta::NaoJson: corpo = "<html><body>ok</body></html>"; break;
        case ServicoWebFalso::Resposta::Erro500:
            status = "500 Internal Server Error";
            corpo = R"({"ok":false})";
            break;
        case ServicoWebFalso::Resposta::Redireciona:
            status = "302 Found";
            extra = "Location: " + m_dono->enderecoBase().toUtf8() + "destino \r\n";
            break;
        // Trava never answers and leaves the connection open; Derruba drops it with no reply.
        case ServicoWebFalso::Resposta::Trava: return;
        case ServicoWebFalso::Resposta::Derruba: socket->abort(); return;
        }
        // Every answer, the 302 included, is labelled JSON and closes the connection after the
        // body.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\n" + extra
                      + "Content-Length: " + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo);
        socket->disconnectFromHost();
    }

    ServicoWebFalso *m_dono;
    ServicoWebFalso::Modo m_modo;
    QSslCertificate m_certificado;
    QSslKey m_chave;
    QList<QPointer<QSslSocket>> m_retidas;
};

// Returns the first header whose name matches without regard to case, or an empty array when none
// does.
QByteArray ServicoWebFalso::Requisicao::cabecalho(const QByteArray &nome) const
{
    for (const auto &[chave, valor] : cabecalhos)
        if (chave.compare(nome, Qt::CaseInsensitive) == 0)
            return valor;
    return QByteArray();
}

// Lists the form-data field names in order, searching only the stored body, so fields past limite
// are missed.
QStringList ServicoWebFalso::Requisicao::campos() const
{
    QStringList nomes;
    const QRegularExpression nome(QStringLiteral("Content-Disposition: form-data; name=\"([^\"]*)\""));
    for (auto it = nome.globalMatch(QString::fromUtf8(corpo)); it.hasNext();)
        nomes << it.next().captured(1);
    return nomes;
}

QString ServicoWebFalso::Requisicao::campo(const QString &nome) const
{
    // A part's value runs from the blank line after its header lines up to the next CRLF followed
    // by a dash; the result is empty when the field is absent.
    const QRegularExpression parte(QStringLiteral("name=\"") + QRegularExpression::escape(nome)
                                       + QStringLiteral("\"\r\n(?:[^\r\n]+\r\n)*\r\n(.*?)\r\n--"),
                                   QRegularExpression::DotMatchesEverythingOption);
    return parte.match(QString::fromUtf8(corpo)).captured(1);
}

// Counts headers with the name, so a duplicated header shows as more than one.
int ServicoWebFalso::Requisicao::quantos(const QByteArray &nome) const
{
    int n = 0;
    for (const auto &par : cabecalhos)
        n += par.first.compare(nome, Qt::CaseInsensitive) == 0;
    return n;
}

ServicoWebFalso::ServicoWebFalso(Modo modo)
    : m_linha(std::make_unique<QThread>()), m_contexto(std::make_unique<QObject>()), m_modo(modo)
{
    // Moving the context object makes the queued call below create the server on the new thread,
    // which then owns it.
    m_contexto->moveToThread(m_linha.get());
    m_linha->start();
    // Blocking until the server listens means m_porta is set before the constructor returns; port
    // 0 lets the system pick a free port.
    QMetaObject::invokeMethod(
        m_contexto.get(),
        [this] {
            m_servidor = new ServidorFalso(this, m_modo);
            m_servidor->listen(QHostAddress::LocalHost, 0);
            m_porta = m_servidor->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

ServicoWebFalso::~ServicoWebFalso()
{
    // The server is deleted on its own thread before that thread stops.
    QMetaObject::invokeMethod(m_contexto.get(), [this] { delete m_servidor; }, Qt::BlockingQueuedConnection);
    m_linha->quit();
    m_linha->wait();
}

QString ServicoWebFalso::enderecoBase() const
{
    // Loopback base address with the chosen port and a trailing slash, so callers append paths
    // without a leading one.
    return QStringLiteral("%1://127.0.0.1:%2/").arg(m_modo == Modo::Https ? "https" : "http").arg(m_porta);
}

QString ServicoWebFalso::arquivoCa() { return QStringLiteral(TORVANE_SOURCE_DIR "/tests/data/web/ca.pem"); }

void ServicoWebFalso::setResposta(Resposta resposta) { m_servidor->resposta = resposta; }

void ServicoWebFalso::setLimiteGravacao(qint64 bytes) { m_servidor->limite = bytes; }

void ServicoWebFalso::retem()
{
    // Blocking, so any request that finishes after retem returns is held.
    QMetaObject::invokeMethod(m_servidor, [this] { m_servidor->retendo = true; }, Qt::BlockingQueuedConnection);
}

void ServicoWebFalso::libera()
{
    QMetaObject::invokeMethod(m_servidor, [this] { m_servidor->libera(); }, Qt::BlockingQueuedConnection);
}

QList<ServicoWebFalso::Requisicao> ServicoWebFalso::requisicoes() const
{
    // Returns a copy taken under the lock, so callers can use it while the server keeps appending.
    QMutexLocker trava(&m_trava);
    return m_requisicoes;
}

int ServicoWebFalso::contagem(const QByteArray &caminho) const
{
    int n = 0;
    for (const Requisicao &requisicao : requisicoes())
        n += requisicao.caminho == caminho;
    return n;
}
