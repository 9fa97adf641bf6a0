#include "tools/carga/injetor_falhas.h"

#include "common/database_connection.h"
#include "common/tv_exception.h"
#include "tools/carga/cluster_carga.h"
#include "tools/carga/compasso_falhas.h"
#include "tools/carga/servidor_carga.h"

#include <QSqlQuery>
#include <QThread>

namespace {
// A connection kill that finds nothing to kill is tried again this often, this many times,
// before the injection counts as failed: the desks hold their connections open all the run.
constexpr int EsperaNovaTentativaMs = 10;
constexpr int TentativasConexao = 3000;
} // namespace

InjetorFalhas::InjetorFalhas(OpcoesCarga::Falhas tipo, const ConnectionSettings &conexao, ServidorCarga *servidor,
                             ClusterCarga *cluster, CompassoFalhas *compasso, quint32 semente)
    : m_tipo(tipo), m_conexao(conexao), m_servidor(servidor), m_cluster(cluster), m_compasso(compasso),
      m_sorteio(semente ^ 0x5eedfa11u)
{
}

InjetorFalhas::~InjetorFalhas() { para(); }

void InjetorFalhas::inicia()
{
    if (m_tipo == OpcoesCarga::Nenhuma || m_thread.joinable())
        return;
    m_thread = std::thread([this] {
        if (m_tipo == OpcoesCarga::MataConexoes)
            mataConexoes();
        else if (m_tipo == OpcoesCarga::MataNo)
            mataNos();
        else
            mataServidor();
        // Whatever ended the injection, no desk waits for a fault any more.
        m_compasso->libera();
    });
}

void InjetorFalhas::para()
{
    m_fim = true;
    m_compasso->libera();
    if (m_thread.joinable())
        m_thread.join();
}

void InjetorFalhas::mataConexoes()
{
    const auto conexao = DatabaseConnection::create(m_conexao, false, QStringLiteral("carga_injetor"));
    while (m_compasso->esperaProxima()) {
        int tentativas = 0;
        while (!m_fim && !mataUmaConexao(*conexao)) {
            if (++tentativas == TentativasConexao) {
                m_erro = QStringLiteral("no connection of the run could be killed");
                conexao->close();
                return;
            }
            QThread::msleep(EsperaNovaTentativaMs);
        }
        m_compasso->feita();
    }
    conexao->close();
}

bool InjetorFalhas::mataUmaConexao(DatabaseConnection &conexao)
{
    try {
        if (!conexao.isOpen())
            conexao.open();
        QSqlQuery lista(conexao.database());
        lista.prepare(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST"
                                     " WHERE DB = ? AND ID <> CONNECTION_ID() AND COMMAND <> 'Daemon'"));
        lista.addBindValue(m_conexao.databaseName);
        if (!lista.exec())
            return false;
        QList<qlonglong> ids;
        while (lista.next())
            ids.append(lista.value(0).toLongLong());
        if (ids.isEmpty())
            return false;
        const qlonglong alvo = ids.at(std::uniform_int_distribution<int>(0, int(ids.size()) - 1)(m_sorteio));
        // KILL takes no parameter marker; the id is a number the server itself gave.
        QSqlQuery kill(conexao.database());
        if (!kill.exec(QStringLiteral("KILL CONNECTION %1").arg(alvo)))
            return false;
        ++m_conexoesMortas;
        return true;
    } catch (const DatabaseException &) {
        // The injector's own connection went (the server is busy or restarting): try again.
        conexao.close();
        return false;
    }
}

void InjetorFalhas::mataServidor()
{
    while (m_compasso->esperaProxima()) {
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
        m_compasso->feita();
    }
}

void InjetorFalhas::mataNos()
{
    int anterior = -1;
    while (m_compasso->esperaProxima()) {
        int no = std::uniform_int_distribution<int>(0, m_cluster->nos() - 1)(m_sorteio);
        if (no == anterior)
            no = (no + 1) % m_cluster->nos();
        QString erro;
        if (!m_cluster->mata(no, &erro)) {
            m_erro = erro;
            return;
        }
        ++m_nosMortos;
        // The desks work on while the node comes back and catches up, as a lot's would; the
        // next kill waits for it all the same.
        m_compasso->feita();
        QThread::msleep(300);
        if (!m_cluster->reinicia(no, &erro)) {
            m_erro = QStringLiteral("node %1 did not come back: %2").arg(no + 1).arg(erro);
            return;
        }
        anterior = no;
    }
}
