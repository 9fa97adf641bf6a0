#include "common/database_connection.h"
#include "common/platform/mariadb_server.h"
#include "common/tv_exception.h"
#include "desk/reports/conexao_relatorios.h"
#include "desk/reports/documento_relatorio.h"
#include "tests/desk/reports/relatorios_fixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>

namespace {

int idDaConexao(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT CONNECTION_ID()")));
    return query.next() ? query.value(0).toInt() : -1;
}

// The desk's connection on 127.0.0.1, and the reports' server as [RELATORIOS] would name it.
struct Guiche : RelatoriosFixture
{
    DatabaseConnection desk{QStringLiteral("guiche_relatorios")};
    Guiche()
    {
        desk.setSettings(db.connectionSettings());
        desk.open();
    }
    std::optional<ConnectionSettings> servidorDosRelatorios(const QString &host, const QString &port) const
    {
        ConnectionSettings settings = db.connectionSettings();
        settings.host = host;
        settings.port = port;
        return settings;
    }
};

} // namespace

// Where a report reads: on the desk's connection without a server of its own; on a connection
// of its own, opened at the first report, when one is named (here the same server under another
// name, so that the host in use tells the two apart); on the desks' hosts, under the reports'
// connection and with a note, when the reports' server does not answer.
TEST(ConexaoRelatorios, AReportReadsOnTheReportsServerWhenOneIsNamedAndAnswers)
{
    Guiche f;
    const QString porta = QString::number(f.db.port());
    struct Caso
    {
        const char *nome;
        std::optional<ConnectionSettings> servidor;
        bool conexaoPropria;
        QString hostEmUso;
        bool avisa;
    };
    const Caso casos[] = {
        {"no [RELATORIOS]", std::nullopt, false, f.desk.hostEmUso(), false},
        {"another node", f.servidorDosRelatorios(QStringLiteral("localhost"), porta), true, QStringLiteral("localhost"), false},
        {"a list, its first host down",
         f.servidorDosRelatorios(QStringLiteral("127.0.0.1:%1, localhost").arg(MariaDbServer::freePort()), porta), true,
         QStringLiteral("localhost"), false},
        {"a server that does not answer",
         f.servidorDosRelatorios(QStringLiteral("localhost"), QString::number(MariaDbServer::freePort())), true,
         f.desk.hostEmUso(), true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QStringList avisos;
        ConexaoRelatorios conexao(&f.desk, caso.servidor, QStringLiteral("relatorios_teste"));
        conexao.avisa = [&avisos](const QString &texto) { avisos << texto; };
        EXPECT_FALSE(QSqlDatabase::database(QStringLiteral("relatorios_teste"), false).isOpen()); // not before a report

        const QSqlDatabase db = conexao.database();
        EXPECT_EQ(EmpresaRelatorio::carrega(db).razaoSocial, QStringLiteral("ESTACIONAMENTO CENTRAL"));
        EXPECT_EQ(db.connectionName(), caso.conexaoPropria ? QStringLiteral("relatorios_teste") : f.desk.connectionName());
        EXPECT_EQ(idDaConexao(db) != idDaConexao(f.desk.database()), caso.conexaoPropria);
        EXPECT_EQ(conexao.hostEmUso(), caso.hostEmUso);
        EXPECT_EQ(avisos.size(), caso.avisa ? 1 : 0);
        if (caso.avisa)
            EXPECT_TRUE(avisos.value(0).contains(QStringLiteral("localhost"))) << avisos.value(0).toStdString();

        // Kept for the run; dropped after a lost connection and opened again at the next report.
        const int id = idDaConexao(db);
        EXPECT_EQ(idDaConexao(conexao.database()), id);
        if (caso.conexaoPropria) {
            conexao.fecha();
            EXPECT_NE(idDaConexao(conexao.database()), id);
        }
    }
}

// A reports' server set wrong (a port that is no port, a refused login) is a setting to mend:
// said, not passed over for the desks' hosts.
TEST(ConexaoRelatorios, AReportsServerSetWrongIsSaid)
{
    Guiche f;
    std::optional<ConnectionSettings> portaRuim = f.servidorDosRelatorios(QStringLiteral("localhost"), QStringLiteral("abc"));
    std::optional<ConnectionSettings> loginRecusado =
        f.servidorDosRelatorios(QStringLiteral("localhost"), QString::number(f.db.port()));
    loginRecusado->user = QStringLiteral("nobody_here");
    for (const auto &[servidor, codigo] : {std::pair{portaRuim, 0}, std::pair{loginRecusado, 1045}}) {
        ConexaoRelatorios conexao(&f.desk, servidor, QStringLiteral("relatorios_errados"));
        bool avisou = false;
        conexao.avisa = [&avisou](const QString &) { avisou = true; };
        try {
            conexao.database();
            ADD_FAILURE() << "the reports read elsewhere";
        } catch (const DatabaseException &erro) {
            EXPECT_EQ(erro.nativeCode(), codigo) << erro.message().toStdString();
        }
        EXPECT_FALSE(avisou);
    }
}
