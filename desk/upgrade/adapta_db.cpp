#include "desk/upgrade/adapta_db.h"

#include "common/guarda_tarefa.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "desk/upgrade/upgrade_steps.h"
#include "schema/database_schema.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <stdexcept>

// How long a desk's turn at the upgrade lasts without a step finished: longer than any one step.
static constexpr int MinutosDaVez = 30;

VersaoBancoInfo VersaoBancoInfo::ler(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    Sql::exec(query, QStringLiteral("SELECT VersaoBanco FROM configuracoes LIMIT 1"));
    VersaoBancoInfo info;
    if (query.next())
        info.versao = query.value(0).toInt();
    return info;
}

bool VersaoBancoInfo::maisRecente() const
{
    return versao >= TAdaptaDB::VersaoRecusada;
}

bool VersaoBancoInfo::usuariosTemAtivo() const
{
    return versao >= 138;
}

bool VersaoBancoInfo::senhaComPassword() const
{
    return versao > 140;
}

TAdaptaDB::TAdaptaDB(const QSqlDatabase &conexao, const QString &pastaPrograma)
    : m_programFolder(pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma)
{
    static QAtomicInt counter;
    m_connectionName = QStringLiteral("TAdaptaDB-%1").arg(counter.fetchAndAddRelaxed(1));
    QSqlDatabase::cloneDatabase(conexao, m_connectionName);
}

TAdaptaDB::~TAdaptaDB()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void TAdaptaDB::Execute()
{
    m_finished = false;
    m_errorCode = SemErro;
    m_failedStep = 0;
    m_errorDetail.clear();
    m_municipiosFileMissing = false;
    m_stepsRun.clear();
    run();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    if (m_errorCode != SemErro)
        qWarning("Schema upgrade failed (code %d, step %d): %s", m_errorCode, m_failedStep, qPrintable(m_errorDetail));
    m_finished = true;
}

void TAdaptaDB::run()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isValid() || !db.open()) {
        m_errorCode = ErroConexao;
        m_errorDetail = db.lastError().text();
        return;
    }
    UpgradeSession session(db, m_programFolder);
    int v = 0;
    int step = 0;
    try {
        // The steps were written for a server that truncates and converts values with a
        // warning when a column shrinks or becomes NOT NULL; MariaDB's default strict mode
        // would refuse those statements instead.
        session.exec(QStringLiteral("SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'"));

        // Desks that log in at the same moment take turns: the second one waits here and
        // then finds the version the first one left. The turn is a lease row of the database
        // itself (a named lock would not hold across a cluster's nodes), renewed after each step
        // and released at the end; a desk that dies mid-upgrade leaves a lease that expires.
        session.exec(DatabaseSchema::table(DatabaseSchema::CurrentVersion, QStringLiteral("tarefas_servico")).createStatement());
        GuardaTarefa vez(db, QStringLiteral("TAdaptaDB"));
        const auto tomaVez = [&vez] {
            try {
                return vez.toma(MinutosDaVez);
            } catch (const DatabaseException &e) {
                throw UpgradeError(e.message().toStdString());
            }
        };
        QElapsedTimer espera;
        espera.start();
        while (!tomaVez()) {
            if (espera.elapsed() >= qint64(m_lockWaitSeconds) * 1000)
                throw UpgradeError(QStringLiteral("Another desk is still upgrading the database (its turn not given in %1 s)")
                                       .arg(m_lockWaitSeconds)
                                       .toStdString());
            QThread::msleep(250);
        }

        QSqlQuery version = session.select(QStringLiteral("SELECT VersaoBanco FROM configuracoes LIMIT 1"));
        if (version.next())
            v = version.value(0).toInt();
        m_startVersion = v;
        m_finalVersion = v;

        const QString writeVersion = QStringLiteral("UPDATE configuracoes SET VersaoBanco=?");
        for (const UpgradeStep &upgradeStep : UpgradeSteps::all()) {
            if (v != upgradeStep.version || v >= m_stopVersion)
                continue;
            step = upgradeStep.version;
            UpgradeSteps::run(upgradeStep, session);
            v = upgradeStep.version + 1;
            m_stepsRun.append(upgradeStep.version);
            // Each finished step is recorded at once, so that a later failure leaves the
            // database at the version it really has and the next login resumes from there.
            session.exec(writeVersion, {v});
            m_finalVersion = v;
            try {
                vez.renova(MinutosDaVez);
            } catch (const DatabaseException &e) {
                throw UpgradeError(e.message().toStdString());
            }
        }
        step = 0;
        session.exec(writeVersion, {v});
        m_finalVersion = v;
        // The lookups' indexes come with the current form, whichever version this database
        // started from; they leave the version number alone. Creating tables and columns is
        // not the upgrade's business, so an index goes only where its table has all its
        // columns.
        if (v == VersaoAtual) {
            // The suite's own tables come the same way, with no version of their own.
            for (const SqlStatement &create : DatabaseSchema::ownTableStatements())
                session.exec(create.sql);
            QSet<QString> present; // "table.column", in lower case
            QSqlQuery columns = session.select(QStringLiteral(
                "SELECT LOWER(CONCAT(TABLE_NAME, '.', COLUMN_NAME)) FROM information_schema.COLUMNS "
                "WHERE TABLE_SCHEMA = DATABASE()"));
            while (columns.next())
                present.insert(columns.value(0).toString());
            for (const TableDefinition &table : DatabaseSchema::tables(DatabaseSchema::CurrentVersion)) {
                const QStringList statements = table.indexStatements();
                for (qsizetype i = 0; i < table.indexes.size(); ++i) {
                    const QStringList &indexed = table.indexes.at(i).columns;
                    if (std::all_of(indexed.begin(), indexed.end(), [&](const QString &column) {
                            return present.contains((table.name + u'.' + column).toLower());
                        }))
                        session.exec(statements.at(i));
                }
            }
        }
    } catch (const MissingMunicipiosFile &error) {
        m_errorCode = ErroPasso;
        m_failedStep = step;
        m_municipiosFileMissing = true;
        m_errorDetail = QString::fromStdString(error.what());
    } catch (const UpgradeError &error) {
        m_errorCode = ErroPasso;
        m_failedStep = step;
        m_errorDetail = QString::fromStdString(error.what());
    }
}

QString TAdaptaDB::errorTitle() const
{
    if (m_municipiosFileMissing)
        return QCoreApplication::translate("TAdaptaDB", "ERRO NA ATUALIZAÇÃO");
    return QCoreApplication::translate("TAdaptaDB", "ERRO DE ADAPTAÇÃO");
}

QString TAdaptaDB::errorText() const
{
    if (m_municipiosFileMissing)
        return QCoreApplication::translate("TAdaptaDB", "Arquivo de municipios (versão 132) não encontrado.");
    return QCoreApplication::translate("TAdaptaDB", "Ocorreu um erro ao adaptar a base de dados para a nova versão:") +
           QStringLiteral(" ") + QString::number(m_errorCode);
}
