#include "tools/carga/injetor_falhas.h"

#include "common/database_connection.h"
#include "tools/carga/servidor_carga.h"

#include <QSqlQuery>
#include <QThread>

#include <chrono>

namespace {
// A server killed this many times shows the recovery of every kind of step without making the
// run mostly downtime.
constexpr int MortesServidor = 3;
} // namespace

InjetorFalhas::InjetorFalhas(OpcoesCarga::Falhas tipo, const ConnectionSettings &conexao, ServidorCarga *servidor,
                             quint32 semente)
    : m_tipo(tipo), m_conexao(conexao), m_servidor(servidor), m_sorteio(semente ^ 0x5eedfa11u)
{
}

InjetorFalhas::~InjetorFalhas() { para(); }

void InjetorFalhas::inicia()
{
    if (m_tipo == OpcoesCarga::Nenhuma || m_thread.joinable())
        return;
    m_thread = std::thread([this] { m_tipo == OpcoesCarga::MataConexoes ? mataConexoes() : mataServidor(); });
}

void InjetorFalhas::para()
{
    m_fim = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool InjetorFalhas::esperaOuFim(int milissegundos)
{
    for (int passado = 0; passado < milissegundos && !m_fim; passado += 10)
        QThread::msleep(10);
    return !m_fim;
}

void InjetorFalhas::mataConexoes()
{
    const auto conexao = DatabaseConnection::create(m_conexao, false, QStringLiteral("carga_injetor"));
    // The first kill comes early, so that even a short run meets one.
    std::uniform_int_distribution<int> intervalo(150, 450);
    int espera = 60;
    while (esperaOuFim(espera)) {
        espera = intervalo(m_sorteio);
        try {
            if (!conexao->isOpen())
                conexao->open();
            QSqlQuery lista(conexao->database());
            lista.prepare(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST"
                                         " WHERE DB = ? AND ID <> CONNECTION_ID() AND COMMAND <> 'Daemon'"));
            lista.addBindValue(m_conexao.databaseName);
            if (!lista.exec())
                continue;
            QList<qlonglong> ids;
            while (lista.next())
                ids.append(lista.value(0).toLongLong());
            if (ids.isEmpty())
                continue;
            const qlonglong alvo = ids.at(std::uniform_int_distribution<int>(0, int(ids.size()) - 1)(m_sorteio));
            // KILL takes no parameter marker; the id is a number the server itself gave.
            QSqlQuery kill(conexao->database());
            if (kill.exec(QStringLiteral("KILL CONNECTION %1").arg(alvo)))
                ++m_conexoesMortas;
        } catch (...) {
            conexao->close();
        }
    }
    conexao->close();
}

void InjetorFalhas::mataServidor()
{
    // The first kill comes early, so that even a short run meets one.
    std::uniform_int_distribution<int> intervalo(1500, 3500);
    int espera = 200;
    while (m_servidorMorto < MortesServidor && esperaOuFim(espera)) {
        espera = intervalo(m_sorteio);
        QString erro;
        if (!m_servidor->mata(&erro)) {
            m_erro = erro;
            return;
        }
        ++m_servidorMorto;
        // The desks see the server gone for a moment, as after a power cut of the server alone.
        QThread::msleep(300);
        if (!m_servidor->reinicia(&erro)) {
            m_erro = erro;
            return;
        }
    }
}
