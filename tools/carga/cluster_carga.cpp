#include "tools/carga/cluster_carga.h"

#include "common/database_connection.h"
#include "common/tv_exception.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

// How long a node that answers may take to catch up with the others.
constexpr int EsperaSintoniaMs = 180000;
constexpr int EstadoSincronizado = 4; // wsrep_local_state: Synced

QString bibliotecaReplicacao()
{
    for (const char *caminho : {"/usr/lib/galera/libgalera_smm.so", "/usr/lib/galera-4/libgalera_smm.so",
                                "/usr/lib64/galera-4/libgalera_smm.so", "/usr/lib/libgalera_smm.so"}) {
        if (QFileInfo::exists(QLatin1String(caminho)))
            return QLatin1String(caminho);
    }
    return QString();
}

// The account the nodes run as when root starts them: rsync's state transfer refuses to copy
// files of root's.
QString contaDosNos() { return ::geteuid() == 0 ? QStringLiteral("mysql") : QString(); }

} // namespace

ClusterCarga::ClusterCarga(int nos) : m_pasta(QDir::tempPath() + QStringLiteral("/torvane-cluster-XXXXXX"))
{
    QSet<int> usadas;
    const auto livre = [&usadas] {
        for (;;) {
            const int porta = MariaDbServer::freePort();
            if (porta == 0 || !usadas.contains(porta)) {
                usadas.insert(porta);
                return porta;
            }
        }
    };
    for (int n = 0; n < nos; ++n)
        m_portas.append(Portas{livre(), livre(), livre(), livre()});
    // The nodes' account must reach its folders inside the run's.
    QFile::setPermissions(m_pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    for (int n = 0; n < nos; ++n) {
        m_nos.push_back(std::make_unique<ServidorCarga>(m_pasta.filePath(QStringLiteral("no%1").arg(n + 1)),
                                                        m_portas.at(n).cliente));
        m_nos.back()->defineUsuario(contaDosNos());
    }
}

ClusterCarga::~ClusterCarga() { para(nullptr); }

QString ClusterCarga::falta()
{
    QStringList faltam;
    if (bibliotecaReplicacao().isEmpty())
        faltam << QStringLiteral("the galera-4 package");
    if (QStandardPaths::findExecutable(QStringLiteral("rsync")).isEmpty())
        faltam << QStringLiteral("rsync");
    if (faltam.isEmpty())
        return QString();
    return QStringLiteral("A private cluster needs %1 (scripts/torvane.sh installs them).").arg(faltam.join(" and "));
}

QStringList ClusterCarga::linhas(int no, bool iniciaCluster) const
{
    QStringList enderecos;
    for (const Portas &portas : m_portas)
        enderecos << QStringLiteral("127.0.0.1:%1").arg(portas.grupo);
    const Portas &portas = m_portas.at(no);
    // Every address on the loopback, or the node would announce the computer's own. A node
    // killed by the run is dropped by the others after three seconds of silence instead of five:
    // on one computer a silent node is a dead one.
    return {QStringLiteral("binlog_format=ROW"),
            QStringLiteral("default_storage_engine=InnoDB"),
            QStringLiteral("innodb_autoinc_lock_mode=2"),
            QStringLiteral("wsrep_on=ON"),
            QStringLiteral("wsrep_provider=%1").arg(bibliotecaReplicacao()),
            QStringLiteral("wsrep_cluster_name=torvane_carga"),
            QStringLiteral("wsrep_cluster_address=gcomm://%1").arg(iniciaCluster ? QString() : enderecos.join(',')),
            QStringLiteral("wsrep_node_name=no%1").arg(no + 1),
            QStringLiteral("wsrep_node_address=127.0.0.1"),
            QStringLiteral("wsrep_node_incoming_address=127.0.0.1:%1").arg(portas.cliente),
            QStringLiteral("wsrep_provider_options=\"gmcast.listen_addr=tcp://127.0.0.1:%1;ist.recv_addr=127.0.0.1:%2;"
                           "evs.suspect_timeout=PT3S;evs.inactive_timeout=PT6S\"")
                .arg(portas.grupo)
                .arg(portas.ist),
            QStringLiteral("wsrep_sst_method=rsync"),
            QStringLiteral("wsrep_sst_receive_address=127.0.0.1:%1").arg(portas.transferencia)};
}

ConnectionSettings ClusterCarga::conexao(int no) const
{
    ConnectionSettings conexao;
    conexao.host = QStringLiteral("127.0.0.1");
    conexao.port = QString::number(porta(no));
    conexao.user = QStringLiteral("root");
    return conexao;
}

bool ClusterCarga::inicia(QString *erro, const std::function<void(const QString &)> &progresso)
{
    const QString ausente = falta();
    if (!ausente.isEmpty()) {
        *erro = ausente;
        return false;
    }
    if (!m_pasta.isValid()) {
        *erro = QStringLiteral("cannot create a temporary folder: %1").arg(m_pasta.errorString());
        return false;
    }
    for (int n = 0; n < nos(); ++n) {
        ServidorCarga &no = *m_nos.at(n);
        // The first node starts a cluster of its own and gets the system tables; the others
        // receive all of its files when they join. Once the cluster runs, the first node's
        // options name the others too, so that it rejoins them after a kill.
        const bool primeiro = n == 0;
        if (!no.escreveOpcoes(linhas(n, primeiro), erro) || (primeiro && !no.criaTabelasSistema(erro))
            || !no.reinicia(erro) || !esperaEmSintonia(n, erro)
            || (primeiro && !no.escreveOpcoes(linhas(n, false), erro))) {
            *erro = QStringLiteral("node %1: %2").arg(n + 1).arg(*erro);
            return false;
        }
        if (progresso)
            progresso(QStringLiteral("cluster node %1 on port %2").arg(n + 1).arg(porta(n)));
    }
    return true;
}

bool ClusterCarga::esperaEmSintonia(int no, QString *erro) const
{
    static QAtomicInt contador;
    const auto conexao = DatabaseConnection::create(
        ClusterCarga::conexao(no), false, QStringLiteral("carga_sintonia_%1").arg(contador.fetchAndAddRelaxed(1)));
    QDeadlineTimer prazo(EsperaSintoniaMs);
    QString visto;
    while (!prazo.hasExpired()) {
        try {
            if (!conexao->isOpen())
                conexao->open();
            QSqlQuery estado(conexao->database());
            if (estado.exec(QStringLiteral("SHOW STATUS LIKE 'wsrep_local_state'")) && estado.next()) {
                visto = estado.value(1).toString();
                if (estado.value(1).toInt() == EstadoSincronizado) {
                    conexao->close();
                    return true;
                }
            }
        } catch (const DatabaseException &e) {
            visto = e.message();
            conexao->close();
        }
        QThread::msleep(100);
    }
    conexao->close();
    *erro = QStringLiteral("did not catch up with the cluster (last seen: %1)").arg(visto);
    return false;
}

bool ClusterCarga::mata(int no, QString *erro) { return m_nos.at(no)->mata(erro); }

bool ClusterCarga::reinicia(int no, QString *erro)
{
    return m_nos.at(no)->reinicia(erro) && esperaEmSintonia(no, erro);
}

bool ClusterCarga::para(QString *erro)
{
    // The last one stopped would be the one to start the cluster again; the run never does.
    bool ok = true;
    for (auto &no : m_nos) {
        QString motivo;
        if (!no->para(&motivo)) {
            ok = false;
            if (erro && erro->isEmpty())
                *erro = motivo;
        }
    }
    return ok;
}
