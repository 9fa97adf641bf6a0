// torvane-carga: several simulated desks at once on one database, optionally under faults, and
// a verdict on what they left behind. See --help.
#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/tv_exception.h"
#include "desk/entry/entrada_veiculo.h"
#include "tools/carga/banco_carga.h"
#include "tools/carga/cluster_carga.h"
#include "tools/carga/compasso_falhas.h"
#include "tools/carga/guiche_simulado.h"
#include "tools/carga/injetor_falhas.h"
#include "tools/carga/opcoes_carga.h"
#include "tools/carga/razao_carga.h"
#include "tools/carga/servidor_carga.h"
#include "tools/carga/verificacao_carga.h"
#include "tools/carga/verificacao_nos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Progress and errors go to stderr, so stdout carries only the final JSON line.
void diz(const QString &linha)
{
    std::fprintf(stderr, "torvane-carga: %s\n", qPrintable(linha));
}

// Looks at the yard now and then while the desks run; a look cut by a fault is skipped.
class Vigia
{
public:
    // The settings are copied. The thread opens its own connection from them, since a Qt SQL
    // connection is used only from the thread that created it.
    explicit Vigia(const ConnectionSettings &conexao) : m_conexao(conexao) {}
    ~Vigia() { para(); }

    void inicia()
    {
        m_thread = std::thread([this] {
            const auto conexao = DatabaseConnection::create(m_conexao, false, QStringLiteral("carga_vigia"));
            while (!m_fim) {
                try {
                    // A connection closed after a failed look is opened again on the next round.
                    if (!conexao->isOpen())
                        conexao->open();
                    const VerificacaoCarga::Amostra amostra = VerificacaoCarga::amostra(conexao->database());
                    // The worst count seen across all looks is kept. m_pior is written only by the
                    // thread and read through pior() after para() has joined it.
                    m_pior.cuponsDuplicados = std::max(m_pior.cuponsDuplicados, amostra.cuponsDuplicados);
                    m_pior.placasDuplicadas = std::max(m_pior.placasDuplicadas, amostra.placasDuplicadas);
                } catch (const DatabaseException &) {
                    // Only DatabaseException is caught: the connection is closed and the look is
                    // skipped. Any other exception leaves the thread.
                    conexao->close();
                }
                // About 250 ms between looks, slept in 10 ms steps so that para() is noticed
                // quickly.
                for (int n = 0; n < 25 && !m_fim; ++n)
                    QThread::msleep(10);
            }
            conexao->close();
        });
    }
    void para()
    {
        // Calling para() again after the join does nothing, since the thread is no longer
        // joinable; the destructor relies on this.
        m_fim = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    VerificacaoCarga::Amostra pior() const { return m_pior; }

private:
    ConnectionSettings m_conexao;
    std::atomic<bool> m_fim{false};
    std::thread m_thread;
    VerificacaoCarga::Amostra m_pior;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString saida;
    int status = 0;
    const auto opcoes = OpcoesCarga::ler(app.arguments(), ConfigIni::defaultProgramFolder(), &saida, &status);
    if (!opcoes) {
        // The help goes to stdout with status 0; a usage error goes to stderr with status 2.
        std::fprintf(status == 0 ? stdout : stderr, "%s", qPrintable(saida));
        return status;
    }
    if (!DatabaseConnection::driverAvailable()) {
        diz(QStringLiteral("Qt's MariaDB driver (libqt6sql6-mysql) is not installed."));
        return 2;
    }
    // A seed of 0 means one is taken from the clock, as the milliseconds cut to 32 bits. The seed
    // used is reported under "seed".
    const quint32 semente = opcoes->semente ? opcoes->semente : quint32(QDateTime::currentMSecsSinceEpoch());

    // Built in every mode, with its temporary folder, because the injector takes its address; it
    // is started only with --own-server.
    ServidorCarga servidorProprio;
    std::unique_ptr<ClusterCarga> cluster;
    ConnectionSettings servidor;
    // A cluster takes precedence over --own-server, and --own-server over the config file.
    if (opcoes->nosCluster > 0) {
        cluster = std::make_unique<ClusterCarga>(opcoes->nosCluster);
        QString erro;
        if (!cluster->inicia(&erro, diz)) {
            diz(QStringLiteral("cannot start the private cluster: %1").arg(erro));
            return 2;
        }
        // The desks' base settings come from node 0.
        servidor = cluster->conexao(0);
    } else if (opcoes->servidorProprio) {
        QString erro;
        if (!servidorProprio.inicia(&erro)) {
            diz(QStringLiteral("cannot start the private server: %1").arg(erro));
            return 2;
        }
        servidor.host = QStringLiteral("127.0.0.1");
        servidor.port = QString::number(servidorProprio.porta());
        servidor.user = QStringLiteral("root");
        diz(QStringLiteral("private server on port %1").arg(servidorProprio.porta()));
    } else {
        if (!QFileInfo::exists(opcoes->arquivoConfig)) {
            diz(QStringLiteral("%1 does not exist; give --config FILE or --own-server.").arg(opcoes->arquivoConfig));
            return 2;
        }
        servidor = ConfigIni::fromFile(opcoes->arquivoConfig).read();
    }

    // Prepares the run's database, with the given history and desk count, on the chosen server.
    BancoCarga banco(servidor, opcoes->banco, opcoes->historico, opcoes->guiches, semente);
    QString erro;
    if (!banco.cria(&erro, diz)) {
        diz(QStringLiteral("cannot prepare the database: %1").arg(erro));
        return 2;
    }
    const ConnectionSettings conexao = banco.conexao();
    // The run's database on every node (one, without a cluster).
    QList<ConnectionSettings> nos{conexao};
    // Each further node gets the same settings with its own port, so nos[n] is node n and nos[0]
    // is node 0.
    for (int n = 1; cluster && n < cluster->nos(); ++n) {
        nos.append(conexao);
        nos.last().port = QString::number(cluster->porta(n));
    }
    RazaoCarga razao;
    VerificacaoCarga::Marcas marcas;
    {
        // The marks are taken before any desk starts, so the verdict reads only rows with ids
        // above them, plus the fee postings and voucher balances recorded here.
        const auto leitura = DatabaseConnection::create(conexao, true, QStringLiteral("carga_marcas"));
        marcas = VerificacaoCarga::marca(leitura->database());
        leitura->close();
    }

    // Must be set before the desk threads start, because they read it.
    EntradaVeiculo::defineSorteioSemTrava(opcoes->quebraTravaCupom);
    // The total cycle count is desks times cycles, for example 4 × 500 = 2000.
    CompassoFalhas compasso(opcoes->falhas, qint64(opcoes->guiches) * opcoes->ciclos, semente);
    InjetorFalhas injetor(opcoes->falhas, conexao, &servidorProprio, cluster.get(), &compasso, semente);
    Vigia vigia(conexao);
    QElapsedTimer relogio;
    relogio.start();
    // The watcher and the injector start before the desks and are stopped only after every desk
    // thread has ended.
    vigia.inicia();
    injetor.inicia();
    std::vector<std::thread> threads;
    // One slot per desk. Each thread writes only its own index, so no lock is needed; an empty
    // slot means that desk reported no failure.
    QStringList falhas(opcoes->guiches);
    for (int n = 0; n < opcoes->guiches; ++n) {
        threads.emplace_back([&, n] {
            // Desk n works on node n mod N and, when that one is gone, on the next ones in turn.
            ConnectionSettings doGuiche = conexao;
            // The host list is rotated per desk: with 3 nodes, desk 4 gets the ports of nodes 1, 2
            // and 0 in that order.
            if (nos.size() > 1) {
                QStringList hosts;
                for (int k = 0; k < nos.size(); ++k)
                    hosts << QStringLiteral("127.0.0.1:%1").arg(nos.at((n + k) % nos.size()).port);
                doGuiche.host = hosts.join(QLatin1Char(','));
            }
            // The book, the fault pacing and the registers are shared by pointer with every desk
            // thread.
            GuicheSimulado::Contexto contexto{doGuiche, &banco.cadastros(), &razao, &compasso, opcoes->ciclos, semente};
            try {
                falhas[n] = GuicheSimulado(contexto, n).executa();
            } catch (const TVException &e) {
                // Only TVException is caught here; its message becomes the desk's failure.
                falhas[n] = e.message();
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    injetor.para();
    vigia.para();
    const qint64 duracao = relogio.elapsed();

    QJsonObject execucao{{QStringLiteral("desks"), opcoes->guiches},
                         {QStringLiteral("cycles"), opcoes->ciclos},
                         {QStringLiteral("history"), opcoes->historico},
                         {QStringLiteral("seed"), qint64(semente)},
                         {QStringLiteral("faults"), OpcoesCarga::nomeFalhas(opcoes->falhas)},
                         {QStringLiteral("connections_killed"), injetor.conexoesMortas()},
                         {QStringLiteral("server_kills"), injetor.servidorMorto()},
                         {QStringLiteral("node_kills"), injetor.nosMortos()},
                         {QStringLiteral("seconds"), double(duracao) / 1000.0}};
    // Only the first desk failure is reported, and it adds one unexpected failure, which makes
    // "ok" false.
    for (const QString &falha : falhas) {
        if (!falha.isEmpty()) {
            execucao.insert(QStringLiteral("desk_failure"), falha);
            razao.falhaInesperada();
            break;
        }
    }
    // The injector's error is added to the JSON.
    if (!injetor.erro().isEmpty())
        execucao.insert(QStringLiteral("fault_injection_failure"), injetor.erro());

    // On a cluster every node is read (the first one last: it gives the counts of the verdict,
    // and then has surely applied everything) and all must agree.
    bool nosOk = true;
    QJsonObject porNo;
    if (cluster) {
        execucao.insert(QStringLiteral("cluster_nodes"), cluster->nos());
        // Each node is checked against the same book snapshot and the same worst sample; nosOk is
        // cleared when the nodes disagree.
        porNo = VerificacaoNos::verifica(nos, marcas, razao.retrato(), vigia.pior(), &nosOk);
    }
    QJsonObject resultado;
    try {
        const auto leitura = DatabaseConnection::create(conexao, true, QStringLiteral("carga_veredito"));
        const VerificacaoCarga::Veredito veredito =
            VerificacaoCarga::verifica(leitura->database(), marcas, razao.retrato(), vigia.pior());
        resultado = VerificacaoCarga::json(veredito, razao.retrato(), execucao);
        leitura->close();
        // The per-node keys are merged into the result and replace any key of the same name.
        for (auto it = porNo.constBegin(); it != porNo.constEnd(); ++it)
            resultado.insert(it.key(), it.value());
        // "ok" holds only when both the single-database verdict and the node check pass.
        resultado.insert(QStringLiteral("ok"), resultado.value(QStringLiteral("ok")).toBool() && nosOk);
    } catch (const TVException &e) {
        // When the verdict cannot be read, the program exits with 2 and prints no JSON.
        diz(QStringLiteral("cannot read the verdict: %1").arg(e.message()));
        return 2;
    }
    if (cluster) {
        QString erroParada;
        // A node that fails to stop is only reported; it does not change the result.
        if (!cluster->para(&erroParada))
            diz(QStringLiteral("a node did not stop cleanly: %1").arg(erroParada));
    }
    std::printf("%s\n", QJsonDocument(resultado).toJson(QJsonDocument::Compact).constData());
    // Exit status 0 when the verdict is ok, 1 when it fails; setup errors return 2 earlier.
    return resultado.value(QStringLiteral("ok")).toBool() ? 0 : 1;
}
