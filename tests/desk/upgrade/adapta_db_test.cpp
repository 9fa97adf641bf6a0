// The schema upgrade against a real server: whole runs, failures, and each step that converts
// data on a small database built at that step's older version.
#include "common/guarda_tarefa.h"
#include "common/tv_exception.h"
#include "desk/upgrade/adapta_db.h"
#include "desk/upgrade/municipios_file.h"
#include "desk/upgrade/upgrade_steps.h"
#include "schema/database_schema.h"
#include "schema/schema_inspector.h"
#include "tests/support/test_server.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

// Gives googletest a printer for QString inside Qt's own namespace, where argument-dependent
// lookup finds it. Failed comparisons of QString values and lists then show the text in quotes
// instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Fixture folder resolved at compile time from the source tree. It holds the municipality files
// and the downgrade script, and it is the program folder every upgrade gets unless a test passes a
// temporary one.
const QString kFixtures = QStringLiteral(TORVANE_SOURCE_DIR "/tests/desk/upgrade/fixtures");

// Returns the first column of the first row, or an invalid QVariant when the query yields no row.
// A failing statement is recorded as a non-fatal test failure and also gives an invalid QVariant,
// so the caller's own check then fails on a value such as 0 or empty text instead of crashing.
QVariant scalar(TestDatabase &db, const QString &sql)
{
    QSqlQuery query(db.connection());
    if (!query.exec(sql)) {
        ADD_FAILURE() << "SQL failed: " << sql.toStdString() << "\n  " << query.lastError().text().toStdString();
        return {};
    }
    return query.next() ? query.value(0) : QVariant();
}

// Every row of a query, each row's fields as text joined by "|" (NULL as "NULL").
QStringList rows(TestDatabase &db, const QString &sql)
{
    // A failed statement yields an empty list after the non-fatal failure, so any ElementsAre
    // check that follows reports the empty list as well.
    QSqlQuery query(db.connection());
    if (!query.exec(sql)) {
        ADD_FAILURE() << "SQL failed: " << sql.toStdString() << "\n  " << query.lastError().text().toStdString();
        return {};
    }
    QStringList result;
    while (query.next()) {
        QStringList fields;
        // The column count is read from the record of each row. The NULL marker keeps a SQL NULL
        // apart from an empty string, so a row of two NULLs reads "NULL|NULL" while two empty
        // strings read "|".
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        result << fields.join(u'|');
    }
    return result;
}

// Column names in table order, so ElementsAre checks both which columns a step left and where it
// placed each one. The table name is pasted into the query text, so it must be a plain identifier;
// an unknown table gives an empty list.
std::vector<std::string> columns(TestDatabase &db, const QString &table)
{
    std::vector<std::string> names;
    for (const QString &name :
         rows(db, QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() "
                                 "AND TABLE_NAME='%1' ORDER BY ORDINAL_POSITION")
                      .arg(table)))
        names.push_back(name.toStdString());
    return names;
}

// Column type plus nullability as one string, such as "varchar(10) NULL" or "enum('E','P') NOT
// NULL". A column that does not exist gives an empty string, because the invalid QVariant from
// scalar converts to empty text.
std::string columnType(TestDatabase &db, const QString &table, const QString &column)
{
    return scalar(db, QStringLiteral("SELECT CONCAT(COLUMN_TYPE, IF(IS_NULLABLE='YES', ' NULL', ' NOT NULL')) "
                                     "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() "
                                     "AND TABLE_NAME='%1' AND COLUMN_NAME='%2'")
                                  .arg(table, column))
        .toString()
        .toStdString();
}

// Primary key columns in key order, for example {"id", "IdOS"} for a composite key; a table
// without a primary key gives an empty list.
std::vector<std::string> primaryKey(TestDatabase &db, const QString &table)
{
    std::vector<std::string> names;
    for (const QString &name :
         rows(db, QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA=DATABASE() "
                                 "AND TABLE_NAME='%1' AND INDEX_NAME='PRIMARY' ORDER BY SEQ_IN_INDEX")
                      .arg(table)))
        names.push_back(name.toStdString());
    return names;
}

// Reads the version of the first configuracoes row. A missing row or a NULL version both give 0
// through QVariant::toInt.
int storedVersion(TestDatabase &db)
{
    return scalar(db, QStringLiteral("SELECT VersaoBanco FROM configuracoes LIMIT 1")).toInt();
}

// Puts a municipality file fixture in a program folder under its real name.
QString copyFixture(const QTemporaryDir &folder, const QString &fixture)
{
    // The copy always lands under MunicipiosFile::fileName(), the name the upgrade looks for,
    // whatever the fixture is called, so a well-formed and a malformed fixture are found the same
    // way.
    const QString target = QDir(folder.path()).filePath(MunicipiosFile::fileName());
    // QFile::copy does not overwrite, so a folder that already holds the file makes this
    // expectation fail; each test copies into a fresh temporary folder at most once.
    EXPECT_TRUE(QFile::copy(kFixtures + u'/' + fixture, target));
    return target;
}

// What a database made before the lookups had indexes looks like.
void dropSecondaryIndexes(TestDatabase &db)
{
    // Walks every table of the installed-version schema and drops each index it lists. IF EXISTS
    // keeps the loop going for an index this database never had.
    for (const TableDefinition &table : DatabaseSchema::tables(DatabaseSchema::InstalledVersion))
        for (const IndexDefinition &index : table.indexes)
            db.exec("DROP INDEX IF EXISTS `" + index.name + "` ON `" + table.name + "`");
}

// Everything a test reads from a finished TAdaptaDB, copied out so the object can be destroyed
// before the checks. errorCode is 0 on success, steps lists the versions whose steps ran in order,
// failedStep and detail describe the step that stopped the run, and title and text are the
// messages meant for the user.
struct RunResult
{
    int errorCode;
    bool finished;
    QList<int> steps;
    int failedStep;
    QString detail;
    bool municipiosMissing;
    QString title;
    QString text;
};

// Runs one upgrade on the test connection from the stored version up to stopVersion. The default
// stop, TAdaptaDB::VersaoAtual, runs every remaining step, and the default folder is the fixture
// folder.
RunResult upgrade(TestDatabase &db, int stopVersion = TAdaptaDB::VersaoAtual, const QString &folder = kFixtures)
{
    TAdaptaDB adapta(db.connection(), folder);
    // The stop version is exclusive. From a database at 148, stopping at 149 runs step 148 alone
    // and records 149; stopping at 150 would run 148 and 149 and record 150.
    adapta.setStopVersion(stopVersion);
    adapta.Execute();
    return {adapta.errorCode(),  adapta.isFinished(), adapta.stepsRun(),   adapta.failedStep(),
            adapta.errorDetail(), adapta.municipiosFileMissing(), adapta.errorTitle(), adapta.errorText()};
}

// Runs exactly one step on a database built at that step's version.
void runOneStep(TestDatabase &db, int step, const QString &folder = kFixtures)
{
    // Stopping at step + 1 runs only this step: for step 132 the run must list exactly {132} and
    // leave the stored version at 133. On failure these ASSERTs end only this helper, so the
    // calling test still runs its later checks against whatever state the database is in.
    const RunResult result = upgrade(db, step + 1, folder);
    ASSERT_EQ(result.errorCode, 0) << result.detail.toStdString();
    ASSERT_EQ(result.steps, QList<int>{step});
    EXPECT_EQ(storedVersion(db), step + 1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Version bookkeeping and whole runs.

TEST(AdaptaDbVersion, LoginChecksFollowTheStoredVersion)
{
    // One stored version with the three answers expected of VersaoBancoInfo for it.
    struct Case {
        int version;
        bool tooNew, activeFilter, hashedPasswords;
    };
    // The cases sit on each side of every boundary. The active-user filter starts at 138, hashed
    // passwords start at 141, and a version counts as too new from 156, one past the 155 that a
    // complete run stores.
    const Case cases[] = {
        {0, false, false, false},   {137, false, false, false}, {138, false, true, false},
        {140, false, true, false},  {141, false, true, true},   {155, false, true, true},
        {156, true, true, true},    {200, true, true, true},
    };
    for (const Case &c : cases) {
        const VersaoBancoInfo info{c.version};
        EXPECT_EQ(info.maisRecente(), c.tooNew) << c.version;
        EXPECT_EQ(info.usuariosTemAtivo(), c.activeFilter) << c.version;
        EXPECT_EQ(info.senhaComPassword(), c.hashedPasswords) << c.version;
    }

    // The same reader against a real table, first empty, then with a row, then gone.
    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL)");
    // With the table present but empty, ler reports version 0 instead of failing.
    EXPECT_EQ(VersaoBancoInfo::ler(db.connection()).versao, 0); // no row yet
    db.exec("INSERT INTO configuracoes VALUES (156)");
    EXPECT_TRUE(VersaoBancoInfo::ler(db.connection()).maisRecente());
    db.exec("DROP TABLE configuracoes");
    // Without the configuracoes table, reading the version throws DatabaseException.
    EXPECT_THROW(VersaoBancoInfo::ler(db.connection()), DatabaseException);
}

TEST(AdaptaDbRun, VersionOutsideTheStepsRunsNothingAndKeepsIt)
{
    // Versions below the first step (0, 99), equal to the current one (155) and newer (156, 300)
    // must all finish with code 0, run no step and keep the stored number unchanged.
    for (int version : {0, 99, 155, 156, 300}) {
        TestDatabase db;
        db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL)");
        db.exec(QStringLiteral("INSERT INTO configuracoes VALUES (%1)").arg(version));
        const RunResult result = upgrade(db);
        EXPECT_EQ(result.errorCode, 0) << version << result.detail.toStdString();
        EXPECT_TRUE(result.finished);
        EXPECT_TRUE(result.steps.isEmpty()) << version;
        EXPECT_EQ(storedVersion(db), version);
    }
}

TEST(AdaptaDbRun, ConnectionThatCannotOpenGivesCodeTwo)
{
    // A connection the server refuses because the user and password are wrong. Its name must be
    // unique among the process's Qt connections, and it is removed at the end of the test.
    QSqlDatabase unreachable = QSqlDatabase::addDatabase("QMYSQL", "adapta-unreachable");
    unreachable.setHostName(TestServer::instance().host());
    unreachable.setPort(TestServer::instance().port());
    unreachable.setUserName("nobody_here");
    unreachable.setPassword("wrong");
    unreachable.setDatabaseName("torvane");
    {
        TAdaptaDB adapta(unreachable, kFixtures);
        adapta.Execute();
        EXPECT_EQ(adapta.errorCode(), TAdaptaDB::ErroConexao);
        // A refused connection still leaves the run marked finished, and it uses the same generic
        // adaptation title as a failed step.
        EXPECT_TRUE(adapta.isFinished());
        EXPECT_EQ(adapta.errorTitle(), QStringLiteral("ERRO DE ADAPTAÇÃO"));
        // The user text ends with the error code, 2 for a connection that cannot open.
        EXPECT_EQ(adapta.errorText(),
                  QStringLiteral("Ocorreu um erro ao adaptar a base de dados para a nova versão: 2"));
    }
    // Dropping this last handle first means QSqlDatabase::removeDatabase does not find the
    // connection still in use.
    unreachable = QSqlDatabase();
    QSqlDatabase::removeDatabase("adapta-unreachable");
}

TEST(AdaptaDbRun, WaitsForAnotherDeskUpgradingTheSameDatabaseAndTakesOverATurnLeftToExpire)
{
    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL)");
    db.exec("INSERT INTO configuracoes VALUES (148)");
    // The upgrade's turn lives in tarefas_servico, so the table is created from its current
    // definition before another desk can hold a turn in it.
    db.exec(DatabaseSchema::table(DatabaseSchema::CurrentVersion, "tarefas_servico").createStatement());
    // A second connection acts as the other desk, so the turn has an owner other than the
    // upgrade's own connection.
    QSqlDatabase otherDesk = db.connection("adapta-other-desk");
    auto outra = std::make_unique<GuardaTarefa>(otherDesk, QStringLiteral("TAdaptaDB"));
    // The other desk takes the "TAdaptaDB" turn with a validity of 30, far longer than the
    // one-second wait given below. The upgrade therefore gives up while the turn is still held.
    ASSERT_TRUE(outra->toma(30));
    {
        TAdaptaDB adapta(db.connection(), kFixtures);
        adapta.setLockWaitSeconds(1);
        adapta.Execute();
        // Not getting the turn is reported as a failed step, with no step run and the stored
        // version left at 148.
        EXPECT_EQ(adapta.errorCode(), TAdaptaDB::ErroPasso);
        EXPECT_TRUE(adapta.stepsRun().isEmpty());
    }
    EXPECT_EQ(storedVersion(db), 148);

    outra->libera();
    {
        TAdaptaDB adapta(db.connection(), kFixtures);
        // Once the other desk has released the turn, stopping at 149 runs step 148 alone.
        adapta.setStopVersion(149);
        adapta.Execute();
        EXPECT_EQ(adapta.errorCode(), 0) << adapta.errorDetail().toStdString();
        EXPECT_EQ(storedVersion(db), 149);
    }
    // Released at the end: nobody holds the turn.
    QSqlQuery turno(db.connection());
    // The turn row stays in the table after release; only its owner is cleared to NULL.
    ASSERT_TRUE(turno.exec("SELECT Dono FROM tarefas_servico WHERE Tarefa='TAdaptaDB'") && turno.next());
    EXPECT_TRUE(turno.value(0).isNull());

    // A desk that died mid-upgrade left its turn behind; once it has expired the next desk goes on.
    db.exec("UPDATE tarefas_servico SET Dono='MORTO 1', Validade=NOW() - INTERVAL 1 MINUTE WHERE Tarefa='TAdaptaDB'");
    // This run finds the version already at its stop of 149, so it runs no step. It still gets
    // past the expired turn within its one-second wait, and it leaves the owner NULL afterwards.
    TAdaptaDB adapta(db.connection(), kFixtures);
    adapta.setLockWaitSeconds(1);
    adapta.setStopVersion(149);
    adapta.Execute();
    EXPECT_EQ(adapta.errorCode(), 0) << adapta.errorDetail().toStdString();
    ASSERT_TRUE(turno.exec("SELECT Dono FROM tarefas_servico WHERE Tarefa='TAdaptaDB'") && turno.next());
    EXPECT_TRUE(turno.value(0).isNull());
}

namespace {

// The tables that steps 150 to 154 touch, as they stand at version 150.
void buildAtVersion150(TestDatabase &db)
{
    // Columns are kept in this order so the checks after the run show where each step inserted its
    // new columns. For example, the three MensalistaEmail columns must land between
    // MensalistaDescontoExcedente and PermanenciaOrdem.
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL, MensalistaNaoImprimirTicket enum('Y','N') NULL,"
            " MensalistaDescontoExcedente int(3) NOT NULL DEFAULT 0, PermanenciaOrdem enum('Y','N') NULL)");
    db.exec("INSERT INTO configuracoes (VersaoBanco) VALUES (150)");
    db.exec("CREATE TABLE tipos_veiculos (id int(11) NOT NULL AUTO_INCREMENT, PrimeiraHoraMinutos int(11) NULL,"
            " Valor15minAdicional double(19,2) NULL, PRIMARY KEY (id))");
    db.exec("CREATE TABLE mensalistas (id int(11) NOT NULL AUTO_INCREMENT, CpfCnpj varchar(18) NULL,"
            " EnderecoCEP varchar(10) NULL, PRIMARY KEY (id))");
    db.exec("CREATE TABLE recibos (id int(11) NOT NULL AUTO_INCREMENT, DataEmissao datetime NULL, CpfCnpj varchar(20) NULL,"
            " EnderecoCEP varchar(10) NULL, PRIMARY KEY (id))");
    db.exec("CREATE TABLE caixa (id int(11) NOT NULL AUTO_INCREMENT, Fechamento datetime NULL, IdUsuario int(11) NOT NULL"
            " DEFAULT 0, DataHora datetime NULL, Tipo int(1) NOT NULL, FormaPgto int(2) NOT NULL DEFAULT 1,"
            " IdMovimento int(11) NOT NULL DEFAULT 0, PRIMARY KEY (id))");
    db.exec("CREATE TABLE fiscal (Id int(11) NOT NULL AUTO_INCREMENT, TipoPessoa enum('E','P') NULL,"
            " CpfCnpj varchar(18) NULL, NomeRazao varchar(100) NULL, PRIMARY KEY (Id))");
    // The second mensalista is all NULL, to show that the cleanup of CPF and CEP leaves NULL
    // values as NULL.
    db.exec("INSERT INTO mensalistas (CpfCnpj, EnderecoCEP) VALUES ('123.456.789-09', '01310-100'), (NULL, NULL)");
    // A formatted CNPJ and a CEP written with a dot test the same cleanup on recibos.
    db.exec("INSERT INTO recibos (CpfCnpj, EnderecoCEP) VALUES ('12.345.678/0001-90', '13.010-001')");
}

} // namespace

TEST(AdaptaDbRun, RunsTheRemainingStepsOnceAndRecordsEachVersion)
{
    TestDatabase db;
    buildAtVersion150(db);

    // From 150 the run covers steps 150 to 154 and records 155.
    const RunResult first = upgrade(db);
    ASSERT_EQ(first.errorCode, 0) << first.detail.toStdString();
    EXPECT_EQ(first.steps, (QList<int>{150, 151, 152, 153, 154}));
    EXPECT_EQ(storedVersion(db), 155);

    EXPECT_THAT(columns(db, "tipos_veiculos"),
                ElementsAre("id", "PrimeiraHoraMinutos", "PrimeiraHoraImperativo", "Valor15minAdicional"));
    // Dots and hyphens are removed: '123.456.789-09' becomes '12345678909' and '01310-100' becomes
    // '01310100'. The all-NULL row stays NULL|NULL.
    EXPECT_THAT(rows(db, "SELECT CpfCnpj, EnderecoCEP FROM mensalistas ORDER BY id"),
                ElementsAre("12345678909|01310100", "NULL|NULL"));
    // In the CNPJ only the dots and the hyphen go and the slash stays: '12.345.678/0001-90'
    // becomes '12345678/000190', and '13.010-001' becomes '13010001'.
    EXPECT_THAT(rows(db, "SELECT CpfCnpj, EnderecoCEP FROM recibos"), ElementsAre("12345678/000190|13010001"));
    EXPECT_THAT(columns(db, "controle_emails_mensalistas_vencidos"), ElementsAre("IdMensalista", "Mes", "Ano", "dataHora"));
    EXPECT_THAT(columns(db, "configuracoes"),
                ElementsAre("VersaoBanco", "MensalistaNaoImprimirTicket", "MensalistaDescontoExcedente",
                            "MensalistaEmailVencimento", "MensalistaEmailVencimentoHistorico",
                            "MensalistaEmailVencido", "PermanenciaOrdem"));
    EXPECT_THAT(columns(db, "caixa"),
                ElementsAre("id", "Fechamento", "IdUsuario", "DataHora", "Tipo", "FormaPgto", "Convenio", "IdMovimento"));
    EXPECT_THAT(columns(db, "fiscal"), ElementsAre("Id", "TipoPessoa", "CpfCnpj", "InscricaoMunicipal", "NomeRazao"));

    // A second run on the upgraded database finds nothing to do and leaves 155.
    const RunResult second = upgrade(db);
    EXPECT_EQ(second.errorCode, 0);
    EXPECT_TRUE(second.steps.isEmpty());
    EXPECT_EQ(storedVersion(db), 155);
}

TEST(AdaptaDbRun, FailingStepKeepsEarlierStepsAndStopsAtItsVersion)
{
    TestDatabase db;
    buildAtVersion150(db);
    // Step 152 creates this table; finding it already there makes the step fail.
    db.exec("CREATE TABLE controle_emails_mensalistas_vencidos (x int)");

    const RunResult result = upgrade(db);
    EXPECT_EQ(result.errorCode, TAdaptaDB::ErroPasso);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.failedStep, 152);
    // Steps 150 and 151 ran and were recorded before 152 failed, so their changes stay. The stored
    // version reads 152 and PrimeiraHoraImperativo remains, while Convenio in caixa, added by a
    // later step, is absent.
    EXPECT_EQ(result.steps, (QList<int>{150, 151}));
    EXPECT_THAT(result.detail.toStdString(), ::testing::HasSubstr("controle_emails_mensalistas_vencidos"));
    EXPECT_EQ(result.title, QStringLiteral("ERRO DE ADAPTAÇÃO"));
    // The user text ends with code 4 for a failed step, where a connection that cannot open gives
    // 2.
    EXPECT_EQ(result.text, QStringLiteral("Ocorreu um erro ao adaptar a base de dados para a nova versão: 4"));
    EXPECT_EQ(storedVersion(db), 152);
    EXPECT_THAT(columns(db, "tipos_veiculos"), ::testing::Contains("PrimeiraHoraImperativo"));
    EXPECT_THAT(columns(db, "caixa"), ::testing::Not(::testing::Contains("Convenio")));

    // The next login starts again at the failed step, not at the start of the earlier run.
    const RunResult again = upgrade(db);
    // The retry starts at the recorded 152 and fails there again. It lists no step, because a step
    // that fails does not join stepsRun.
    EXPECT_EQ(again.errorCode, TAdaptaDB::ErroPasso);
    EXPECT_EQ(again.failedStep, 152);
    EXPECT_TRUE(again.steps.isEmpty());

    db.exec("DROP TABLE controle_emails_mensalistas_vencidos");
    // With the conflicting table gone, the same database finishes steps 152 to 154 and records
    // 155.
    const RunResult repaired = upgrade(db);
    EXPECT_EQ(repaired.errorCode, 0) << repaired.detail.toStdString();
    EXPECT_EQ(repaired.steps, (QList<int>{152, 153, 154}));
    EXPECT_EQ(storedVersion(db), 155);
}

// ---------------------------------------------------------------------------------------------
// A new installation: the tables TVMAN creates at version 143, upgraded to the current schema.

namespace {

// Builds a fresh database with the statements a new installation runs, and requires that it
// records DatabaseSchema::InstalledVersion. On failure the ASSERTs end only this helper, so the
// caller would go on with a partial database.
void install(TestDatabase &db)
{
    QString error;
    ASSERT_TRUE(SqlStatement::executeAll(DatabaseSchema::installationStatements(), db.connection(), &error))
        << error.toStdString();
    ASSERT_EQ(storedVersion(db), DatabaseSchema::InstalledVersion);
}

} // namespace

TEST(AdaptaDbInstallation, NewDatabaseEndsExactlyAtTheCurrentSchema)
{
    TestDatabase db;
    install(db);
    // Dropping the indexes makes the installed database look like one built before they existed.
    // The run must then create them for the schema comparison below to come out empty.
    dropSecondaryIndexes(db);
    // The steps renumber the payment forms 5, 6 and 2 in caixa, and 5 and 6 in recibos: 5 becomes
    // 3, 6 becomes 4, and 2 stays 2. The new Convenio and IdMovimento columns read 0.
    db.exec("INSERT INTO caixa (Descricao, Valor, IdUsuario, DataHora, Tipo, FormaPgto) VALUES"
            " ('PGTO ESTAC', 5, 1, NOW(), 1, 5), ('PGTO ESTAC', 6, 1, NOW(), 1, 6), ('PGTO ESTAC', 2, 1, NOW(), 1, 2)");
    db.exec("INSERT INTO recibos (Descricao, FormaPgto, CpfCnpj, EnderecoCEP) VALUES"
            " ('PGTO ESTAC', 5, '123.456.789-09', '01310-100'), ('PGTO ESTAC', 6, NULL, NULL)");
    // One service order with two items of 10 and 15.5, neither delivered, should end with two
    // undelivered items and 25.5 in services.
    db.exec("INSERT INTO ordens_servicos (NumeroOS, Placa) VALUES (1, 'AAA1111')");
    db.exec("INSERT INTO ordens_servicos_itens (IdOS, ValorUnitario, ValorTotal) VALUES (1, 10, 10), (1, 15.5, 15.5)");
    // An inactive vehicle must keep its plate and its 'N' flag through every step.
    db.exec("INSERT INTO mensalistas_veiculos (IdMensalista, Placa, _active) VALUES (1, 'BBB2222', 'N')");

    const RunResult first = upgrade(db);
    ASSERT_EQ(first.errorCode, 0) << first.detail.toStdString();
    QList<int> expectedSteps;
    // From the installed version 143 the run covers each step from 143 to 154, twelve in all, and
    // records VersaoAtual.
    for (int step = 143; step <= 154; ++step)
        expectedSteps << step;
    EXPECT_EQ(first.steps, expectedSteps);
    EXPECT_EQ(storedVersion(db), TAdaptaDB::VersaoAtual);
    // One of the steps from 143 to 148 sets FISC32_CodigoItemListaServico to "1101" on the
    // installed configuration row; the failure test below sees it already after 148.
    EXPECT_EQ(scalar(db, "SELECT FISC32_CodigoItemListaServico FROM configuracoes").toString(), "1101");

    // SchemaInspector reads the live tables and lists, as text, each difference from the current
    // schema definition. An empty list means the upgraded database matches that definition.
    const QStringList differences = SchemaInspector::differences(
        DatabaseSchema::tables(DatabaseSchema::CurrentVersion), SchemaInspector::read(db.connection()));
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();

    EXPECT_THAT(rows(db, "SELECT FormaPgto, Convenio, IdMovimento FROM caixa ORDER BY id"),
                ElementsAre("3|0|0", "4|0|0", "2|0|0"));
    EXPECT_THAT(rows(db, "SELECT FormaPgto, CpfCnpj, EnderecoCEP FROM recibos ORDER BY id"),
                ElementsAre("3|12345678909|01310100", "4|NULL|NULL"));
    EXPECT_THAT(rows(db, "SELECT ItensNaoEntregues, ValorServicos FROM ordens_servicos"), ElementsAre("2|25.5"));
    EXPECT_THAT(rows(db, "SELECT Placa, _active FROM mensalistas_veiculos"), ElementsAre("BBB2222|N"));

    // The first users can still log in with the hashed passwords of the installation.
    EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM usuarios WHERE Usuario='ADMINISTRADOR' AND Senha=PASSWORD('KVORT')")
                  .toInt(),
              1);

    // A login on a current database runs no step but still brings back an index and the
    // suite's own table that went missing, and leaves the version alone.
    db.exec("DROP INDEX ix_movimentos_Placa_Saida_Entrada ON movimentos");
    // tarefas_servico holds the upgrade's own turn. Removing it checks that a login recreates the
    // table as well as the dropped index.
    db.exec("DROP TABLE tarefas_servico");
    // The login runs no step and keeps VersaoAtual, yet the comparison afterwards must again come
    // out empty.
    const RunResult second = upgrade(db);
    EXPECT_EQ(second.errorCode, 0);
    EXPECT_TRUE(second.steps.isEmpty());
    EXPECT_EQ(storedVersion(db), TAdaptaDB::VersaoAtual);
    EXPECT_EQ(SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::CurrentVersion),
                                           SchemaInspector::read(db.connection()))
                  .join(u'\n')
                  .toStdString(),
              "");
}

// A current database from before the reports had their indexes: its history stays where it is
// and the next login builds them, leaving the version alone.
TEST(AdaptaDbInstallation, LoginAddsTheReportsIndexesToACurrentDatabaseThatLacksThem)
{
    TestDatabase db;
    install(db);
    // A full run first brings the installed database to the current schema with all its indexes.
    ASSERT_EQ(upgrade(db).errorCode, 0);
    // These rows exist before the indexes are dropped and must all still be there after the login
    // rebuilds them; the count of two movimentos is checked at the end.
    db.exec("INSERT INTO movimentos (TipoVeiculo, Placa, Entrada, Saida, Convenio) VALUES"
            " (2, 'AAA1111', '2026-03-01 08:00', '2026-03-01 09:00', 1), (2, 'BBB2222', '2026-03-02 10:00', NULL, 0)");
    db.exec("INSERT INTO caixa (Descricao, Valor, IdUsuario, DataHora, Tipo, Fechamento) VALUES"
            " ('PGTO ESTAC', 5, 1, '2026-03-01 09:00', 1, '2026-03-02 00:00')");
    // Each report index with its table and its columns in key order, as GROUP_CONCAT returns them
    // below.
    const struct
    {
        const char *table;
        const char *index;
        const char *columns;
    } reportIndexes[] = {
        {"movimentos", "ix_movimentos_Entrada", "Entrada"},
        {"movimentos", "ix_movimentos_Convenio_Saida", "Convenio,Saida"},
        {"caixa", "ix_caixa_Fechamento_IdUsuario", "Fechamento,IdUsuario"},
        {"mensalistas_pagamentos", "ix_mensalistas_pagamentos_DataPagamento", "DataPagamento"},
        {"ordens_servicos", "ix_ordens_servicos_DataHora", "DataHora"},
        {"fiscal", "ix_fiscal_Referencia_Origem", "Referencia,Origem"},
    };
    for (const auto &index : reportIndexes)
        db.exec(QStringLiteral("DROP INDEX %1 ON %2").arg(QLatin1String(index.index), QLatin1String(index.table)));

    const RunResult login = upgrade(db);
    EXPECT_EQ(login.errorCode, 0) << login.detail.toStdString();
    EXPECT_TRUE(login.steps.isEmpty());
    EXPECT_EQ(storedVersion(db), TAdaptaDB::VersaoAtual);
    for (const auto &index : reportIndexes) {
        // GROUP_CONCAT folds the index columns into one row in key order, for example
        // "Convenio,Saida". An index that was not rebuilt gives NULL, which rows turns into
        // "NULL", so the comparison fails with the index name attached.
        EXPECT_EQ(rows(db, QStringLiteral("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM "
                                          "information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                                          "AND TABLE_NAME = '%1' AND INDEX_NAME = '%2'")
                               .arg(QLatin1String(index.table), QLatin1String(index.index))),
                  QStringList{QLatin1String(index.columns)})
            << index.index;
    }
    EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM movimentos").toInt(), 2);
    EXPECT_EQ(SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::CurrentVersion),
                                           SchemaInspector::read(db.connection()))
                  .join(u'\n')
                  .toStdString(),
              "");
}

TEST(AdaptaDbInstallation, FailureInStep149LeavesTheVersionAt149)
{
    TestDatabase db;
    install(db);
    // Adding this column before the run makes step 149 fail.
    db.exec("ALTER TABLE usuarios ADD PermissaoEditarOS enum('Y','N') NOT NULL DEFAULT 'N'");

    const RunResult result = upgrade(db);
    EXPECT_EQ(result.errorCode, TAdaptaDB::ErroPasso);
    EXPECT_EQ(result.failedStep, 149);
    // Steps 143 to 148 ran and stay recorded, so the version reads 149. Their changes also remain,
    // such as the code "1101" and the PermissaoCancelarMovimentos column.
    EXPECT_EQ(result.steps, (QList<int>{143, 144, 145, 146, 147, 148}));
    EXPECT_EQ(storedVersion(db), 149);
    EXPECT_EQ(scalar(db, "SELECT FISC32_CodigoItemListaServico FROM configuracoes").toString(), "1101");
    EXPECT_THAT(columns(db, "usuarios"), ::testing::Contains("PermissaoCancelarMovimentos"));
}

TEST(AdaptaDbInstallation, DatabaseFromVersion100GoesThroughEveryStepToTheCurrentSchema)
{
    TestDatabase db;
    install(db);
    dropSecondaryIndexes(db);
    // The script takes the installed database back to version 100.
    QFile script(kFixtures + "/downgrade_143_to_100.sql");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
    // Lines that start with "--" are dropped as comments before the text is split into statements.
    QStringList lines;
    for (const QString &line : QString::fromUtf8(script.readAll()).split(u'\n'))
        if (!line.startsWith(QStringLiteral("--")))
            lines << line;
    // Statements are split on a semicolon that ends a line, so a semicolon inside a line does not
    // split a statement. Empty and blank pieces are skipped.
    for (const QString &statement : lines.join(u'\n').split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
        if (!statement.trimmed().isEmpty())
            db.exec(statement);
    // Stops the test if anything so far has failed, such as a statement of the script, so the
    // upgrade never starts from a half-built database.
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_EQ(storedVersion(db), 100);
    // Old-format data for the steps to convert follows. There is a plan with entry and exit hours
    // and two plates that become equal once the hyphen is stripped. There is also a stay with a
    // vehicle index, and cash entries told apart only by their descriptions.
    db.exec("INSERT INTO planos (Descricao, ValorMensal, Vagas, HoraEntrada, HoraSaida) VALUES ('NOITE', 100, 1, '22:00', '06:00')");
    db.exec("INSERT INTO mensalistas_veiculos (IdMensalista, Placa) VALUES (1, 'ABC-1234'), (2, 'ABC1234')");
    db.exec("INSERT INTO movimentos (TipoVeiculo, Placa, IndiceVeiculo, Entrada) VALUES (2, 'XYZ-9876', 7, NOW())");
    db.exec("INSERT INTO caixa (Valor, IdUsuario, DataHora, Tipo, Descricao) VALUES (10, 1, NOW(), 1, 'PGTO MENSAL 03/2014'),"
            " (20, 1, NOW(), 1, 'PGTO SERV 12'), (30, 1, NOW(), 1, 'PGTO ESTAC')");
    QSqlQuery user(db.connection());
    // The user name is bound rather than written into the SQL text, so its surrounding spaces and
    // accented letter reach the table as given.
    user.prepare("INSERT INTO usuarios (Usuario, Nome, Senha) VALUES (?, 'JOSÉ', 'abc')");
    user.addBindValue(QStringLiteral(" JOSÉ DA SILVA "));
    ASSERT_TRUE(user.exec()) << user.lastError().text().toStdString();

    // Step 132 needs the municipality file, so the run gets a temporary program folder holding a
    // copy of it. The step takes the file out from under its name when it succeeds, as the step
    // 132 test shows, so the shared fixture folder is not used here.
    QTemporaryDir folder;
    copyFixture(folder, "municipios.pss");
    const RunResult result = upgrade(db, TAdaptaDB::VersaoAtual, folder.path());
    ASSERT_EQ(result.errorCode, 0) << result.detail.toStdString();
    // From 100 to 154 inclusive is 55 steps.
    EXPECT_EQ(result.steps.size(), 55);
    EXPECT_EQ(storedVersion(db), TAdaptaDB::VersaoAtual);

    const QStringList differences = SchemaInspector::differences(
        DatabaseSchema::tables(DatabaseSchema::CurrentVersion), SchemaInspector::read(db.connection()));
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();

    EXPECT_THAT(rows(db, "SELECT TipoPessoa, HabilitarFiscal, DescricaoOpcional, MensalistaCorPatio,"
                         " FISC32_CodigoItemListaServico FROM configuracoes"),
                ElementsAre("E|Y|N|2960829|1101"));
    EXPECT_THAT(rows(db, "SELECT id, Cor, Tolerancia, PernoiteLimitar, PernoiteEntrada, HorasPernoite, HorasDiaria"
                         " FROM tipos_veiculos WHERE id IN (1, 2) ORDER BY id"),
                ElementsAre("1|2272170|15|Y|20:00|12|24", "2|5421664|15|Y|20:00|12|24"));
    EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM usuarios WHERE Usuario='ADMINISTRADOR' AND Senha=PASSWORD('KVORT')").toInt(), 1);
    // The plates 'ABC-1234' and 'ABC1234' collide once the hyphen is stripped, and only the
    // vehicle of mensalista 2, inserted last, remains.
    EXPECT_THAT(rows(db, "SELECT IdMensalista, Placa FROM mensalistas_veiculos"), ElementsAre("2|ABC1234"));
    // The vehicle index 7 becomes the coupon number, the vehicle type 2 becomes the table number,
    // and the plate loses its hyphen.
    EXPECT_THAT(rows(db, "SELECT NumeroCupom, Tabela, Placa FROM movimentos"), ElementsAre("7|2|XYZ9876"));
    // The cash type is read from each description: 'PGTO MENSAL' gives 2, 'PGTO SERV' gives 5 and
    // 'PGTO ESTAC' gives 1, all with payment form 1.
    EXPECT_THAT(rows(db, "SELECT Tipo, FormaPgto FROM caixa ORDER BY id"), ElementsAre("2|1", "5|1", "1|1"));
    // The user name loses its spaces and its accent, and the password is uppercased before
    // hashing. So ' JOSÉ DA SILVA ' becomes 'JOSEDASILVA', and 'abc' matches PASSWORD('ABC').
    EXPECT_THAT(rows(db, "SELECT Usuario, Senha = PASSWORD('ABC') FROM usuarios WHERE Nome = 'JOSÉ'"),
                ElementsAre("JOSEDASILVA|1"));
    // The plan's 22:00 to 06:00 hours must end as the week schedule built from them and then given
    // its type, the two conversions exercised separately in the tests below.
    EXPECT_EQ(UpgradeSteps::typedPlanRule(UpgradeSteps::planScheduleJson("22:00", "06:00")),
              scalar(db, "SELECT Configuracao FROM planos").toString());
}

// ---------------------------------------------------------------------------------------------
// Steps that convert data, each on a database at its older version.

TEST(AdaptaDbSteps, Step123MovesFiscalRecordsOutOfTheStays)
{
    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL)");
    db.exec("INSERT INTO configuracoes VALUES (123)");
    db.exec("CREATE TABLE municipios_ibge (codigo varchar(10) NULL, municipio varchar(50) NULL, uf varchar(2) NULL)");
    // The code 3550308 appears twice with different names, yet the stay that refers to it must
    // still give exactly one fiscal record, named from the first entry.
    db.exec("INSERT INTO municipios_ibge VALUES ('3550308', 'São Paulo', 'SP'), ('3550308', 'Duplicada', 'SP')");
    db.exec("CREATE TABLE movimentos (id int(11) NOT NULL AUTO_INCREMENT, Placa varchar(8) NOT NULL,"
            " Entrada datetime NULL, Saida datetime NULL, NumeroRPS varchar(15) NULL, EnvioLoteRPS datetime NULL,"
            " RPSTipoPessoa varchar(1) NULL, RPSCpfCnpj varchar(20) NULL, RPSNomeRazao varchar(50) NULL,"
            " RPSCep varchar(10) NULL, RPSEndereco varchar(50) NULL, RPSNumero varchar(10) NULL,"
            " RPSComplemento varchar(10) NULL, RPSBairro varchar(30) NULL, RPSCidade varchar(100) NULL,"
            " RPSCidadeIBGE varchar(30) NULL, RPSUF varchar(2) NULL, ValorPago double(19,2) NULL DEFAULT 0.00,"
            " Extrato text NULL, PRIMARY KEY (id))");
    // Four stays: two with RPS numbers, one with an empty number and one with none. Only the first
    // two may become fiscal records. The first holds an IBGE code in its city field and a name
    // with double quotes.
    db.exec("INSERT INTO movimentos (Placa, Entrada, Saida, NumeroRPS, EnvioLoteRPS, RPSTipoPessoa, RPSCpfCnpj,"
            " RPSNomeRazao, RPSCep, RPSEndereco, RPSNumero, RPSComplemento, RPSBairro, RPSCidade, RPSCidadeIBGE, RPSUF,"
            " ValorPago, Extrato) VALUES"
            " ('AAA1111', '2014-03-05 08:07:00', '2014-03-05 17:30:00', '15', '2014-03-06 10:00:00', 'J',"
            "  '12.345.678/0001-90', 'LOJA \"X\"', '01310-100', 'AV PAULISTA', '1000', 'SALA 1', 'BELA VISTA',"
            "  '3550308', NULL, 'SP', 12.5, 'TOTAL 12,50'),"
            " ('BBB2222', '2014-03-07 22:00:00', '2014-03-08 09:05:00', '16', NULL, 'F', '123.456.789-09',"
            "  'FULANO', NULL, NULL, NULL, NULL, NULL, 'Campinas', '3509502', 'SP', 7, NULL),"
            " ('CCC3333', '2014-03-07 22:00:00', '2014-03-08 09:05:00', '', NULL, NULL, NULL, NULL, NULL, NULL,"
            "  NULL, NULL, NULL, NULL, NULL, NULL, 3, 'SEM RPS'),"
            " ('DDD4444', '2014-03-07 22:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
            "  NULL, NULL, NULL, 0, NULL)");

    runOneStep(db, 123);

    // Each record takes the origin table, the stay id as reference, and the stay's exit as
    // emission date. The first stay's city field held a code, so the name is looked up and
    // uppercased to 'SÃO PAULO' and the code moves to CidadeIBGE. The second stay's name and code
    // are copied as they were.
    EXPECT_THAT(
        rows(db, "SELECT Origem, Referencia, NumeroRPS, DataEmissao, EnvioLoteRPS, TipoPessoa, CpfCnpj, NomeRazao,"
                 " Cep, Endereco, Numero, Complemento, Bairro, Cidade, CidadeIBGE, UF, ValorPago FROM fiscal"
                 " ORDER BY Referencia"),
        ElementsAre("movimentos|1|15|2014-03-05T17:30:00.000|2014-03-06T10:00:00.000|J|12.345.678/0001-90|LOJA \"X\"|"
                    "01310-100|AV PAULISTA|1000|SALA 1|BELA VISTA|SÃO PAULO|3550308|SP|12.5",
                    "movimentos|2|16|2014-03-08T09:05:00.000|NULL|F|123.456.789-09|FULANO|NULL|NULL|NULL|NULL|NULL|"
                    "Campinas|3509502|SP|7"));
    // The extract starts with entry and exit as day/month/year and hour:minutes, with no leading
    // zero on the hour, so 08:07 prints as 8:07. A blank line and the stay's old extract follow.
    EXPECT_EQ(scalar(db, "SELECT Extrato FROM fiscal WHERE Referencia=1").toString(),
              QStringLiteral("ENTRADA: 05/03/2014 - 8:07\nSAIDA: 05/03/2014 - 17:30\n\nTOTAL 12,50"));
    // A NULL old extract leaves the text ending in the blank line.
    EXPECT_EQ(scalar(db, "SELECT Extrato FROM fiscal WHERE Referencia=2").toString(),
              QStringLiteral("ENTRADA: 07/03/2014 - 22:00\nSAIDA: 08/03/2014 - 9:05\n\n"));
    // Every RPS column leaves movimentos, and only the stay's own columns remain.
    EXPECT_THAT(columns(db, "movimentos"), ElementsAre("id", "Placa", "Entrada", "Saida", "ValorPago", "Extrato"));
}

TEST(AdaptaDbSteps, Step129GivesServiceOrdersTheirOwnTables)
{
    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL, IndiceVeiculos int(4) NULL,"
            " UltimoFechamentoCaixa datetime NULL, PermanenciaOrdem enum('Y','N') NULL DEFAULT 'N',"
            " InscricaoMunicipal varchar(20) NULL)");
    // The vehicle index counter 41 should become the coupon counter.
    db.exec("INSERT INTO configuracoes (VersaoBanco, IndiceVeiculos) VALUES (129, 41)");
    db.exec("CREATE TABLE caixa (id int(11) NOT NULL AUTO_INCREMENT, Descricao varchar(250) NOT NULL,"
            " Tipo int(1) NOT NULL, IdUsuario int(11) NOT NULL, PRIMARY KEY (id))");
    db.exec("CREATE TABLE movimentos (id int(11) NOT NULL AUTO_INCREMENT, TipoVeiculo int(11) NOT NULL DEFAULT 0,"
            " IndiceVeiculo int(11) NOT NULL DEFAULT 0, Placa varchar(8) NOT NULL, TipoServico int(11) NULL,"
            " ValorServico double(19,2) NULL, PrevisaoServico datetime NULL, FinalServico datetime NULL,"
            " UsuarioServico varchar(30) NULL, ObservacaoServico text NULL, PRIMARY KEY (id))");
    // One plate with a hyphen and one without; both should end without it.
    db.exec("INSERT INTO movimentos (TipoVeiculo, IndiceVeiculo, Placa, TipoServico) VALUES (2, 40, 'ABC-1234', 1),"
            " (1, 41, 'XYZ9876', NULL)");
    db.exec("CREATE TABLE tipos_servicos (id int(11) NOT NULL AUTO_INCREMENT, Descricao varchar(60) NULL,"
            " Valor double(19,2) NULL DEFAULT 0.00, PRIMARY KEY (id))");
    // The same plate cleanup applies to three more tables, each with one hyphenated plate and one
    // NULL.
    for (const char *table : {"anotacoes", "mensalistas_veiculos", "vouchers"}) {
        db.exec(QStringLiteral("CREATE TABLE %1 (id int(11) NOT NULL AUTO_INCREMENT, Placa varchar(8) NULL,"
                               " PRIMARY KEY (id))")
                    .arg(table));
        db.exec(QStringLiteral("INSERT INTO %1 (Placa) VALUES ('DEF-5678'), (NULL)").arg(table));
    }

    runOneStep(db, 129);

    // IndiceVeiculos is renamed NumeroCupom in place and keeps 41. NumeroOS follows it and starts
    // NULL. DescricaoOpcional is added after PermanenciaOrdem as a NOT NULL enum reading 'N'.
    EXPECT_THAT(columns(db, "configuracoes"),
                ElementsAre("VersaoBanco", "NumeroCupom", "NumeroOS", "UltimoFechamentoCaixa", "PermanenciaOrdem",
                            "DescricaoOpcional", "InscricaoMunicipal"));
    EXPECT_THAT(rows(db, "SELECT NumeroCupom, NumeroOS, DescricaoOpcional FROM configuracoes"), ElementsAre("41|NULL|N"));
    EXPECT_EQ(columnType(db, "configuracoes", "DescricaoOpcional"), "enum('Y','N') NOT NULL");
    // caixa gains FormaPgto between Tipo and IdUsuario.
    EXPECT_THAT(columns(db, "caixa"), ElementsAre("id", "Descricao", "Tipo", "FormaPgto", "IdUsuario"));
    // The service columns leave movimentos. IndiceVeiculo becomes NumeroCupom ahead of TipoVeiculo
    // and keeps the values 40 and 41.
    EXPECT_THAT(columns(db, "movimentos"), ElementsAre("id", "NumeroCupom", "TipoVeiculo", "Placa"));
    EXPECT_THAT(rows(db, "SELECT NumeroCupom, Placa FROM movimentos ORDER BY id"), ElementsAre("40|ABC1234", "41|XYZ9876"));
    EXPECT_THAT(columns(db, "tipos_servicos"), ElementsAre("id", "Descricao", "Valor", "PorTamanho"));
    for (const char *table : {"anotacoes", "mensalistas_veiculos", "vouchers"})
        EXPECT_THAT(rows(db, QStringLiteral("SELECT Placa FROM %1 ORDER BY id").arg(table)),
                    ElementsAre("DEF5678", "NULL"))
            << table;
    // The new service order tables. Items are keyed by id and IdOS together, as the primary key
    // check shows.
    EXPECT_THAT(columns(db, "ordens_servicos"),
                ElementsAre("id", "NumeroOS", "NomeCliente", "Telefone", "DataEntrega", "HoraEntrega",
                            "AnexarMovimento", "Placa", "IdMensalistaDebito", "ValorPago"));
    EXPECT_THAT(columns(db, "ordens_servicos_itens"),
                ElementsAre("id", "IdOS", "IdTipoServico", "Descricao", "Tamanho", "DataHora", "Finalizacao",
                            "Entregue", "Responsavel", "ValorUnitario", "ValorTotal", "Observacoes"));
    EXPECT_THAT(primaryKey(db, "ordens_servicos_itens"), ElementsAre("id", "IdOS"));
}

namespace {

// The tables step 132 works on, as they stand at version 132: municipalities without a SIAFI
// column, and fiscal records with a city name and an IBGE code.
void buildAtVersion132(TestDatabase &db)
{
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL)");
    db.exec("INSERT INTO configuracoes VALUES (132)");
    db.exec("CREATE TABLE municipios_ibge (codigo varchar(10) NULL, municipio varchar(50) NULL, uf varchar(2) NULL)");
    // Besides the two SP cities there are two PB rows and a Campinas in GO, which shares its name
    // with the SP one.
    db.exec("INSERT INTO municipios_ibge VALUES ('3550308', 'São Paulo', 'SP'), ('3509502', 'Campinas', 'SP'),"
            " ('2513653', 'São Domingos de Pombal', 'PB'), ('2516409', 'Dona Inês', 'PB'),"
            " ('9999999', 'Campinas', 'GO')");
    db.exec("CREATE TABLE fiscal (NumeroRPS varchar(15) NULL, Cidade varchar(100) NULL, CidadeIBGE varchar(30) NULL,"
            " UF varchar(2) NULL)");
}

} // namespace

TEST(AdaptaDbSteps, Step132FillsSiafiCodesFromTheMunicipalityFile)
{
    TestDatabase db;
    buildAtVersion132(db);
    QTemporaryDir folder;
    // Keeps the copied path so the test can check afterwards that the file is no longer under its
    // name.
    const QString file = copyFixture(folder, "municipios.pss");

    runOneStep(db, 132, folder.path());

    // Names and SIAFI codes come from the file. Both PB cities take the names it gives, and the SP
    // cities get 6291 and 7107. The GO Campinas gets no code and keeps its name, even though an SP
    // city shares that name.
    EXPECT_THAT(rows(db, "SELECT codigo, siafi, municipio, uf FROM municipios_ibge ORDER BY codigo"),
                ElementsAre("2513653|0513|Joca Claudino|PB", "2516409|2101|Tacima|PB", "3509502|6291|Campinas|SP",
                            "3550308|7107|São Paulo|SP", "9999999|NULL|Campinas|GO"));
    EXPECT_THAT(columns(db, "municipios_ibge"), ElementsAre("codigo", "siafi", "municipio", "uf"));
    EXPECT_THAT(columns(db, "fiscal"), ElementsAre("NumeroRPS", "Cidade", "CidadeIBGE", "CidadeSIAFI", "UF"));
    // CidadeIBGE in fiscal narrows from varchar(30) to varchar(10), and CidadeSIAFI is added right
    // after it.
    EXPECT_EQ(columnType(db, "fiscal", "CidadeIBGE"), "varchar(10) NULL");
    // After success the original file name is gone and a municipios.pso is in the folder.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("municipios.pso")));
}

TEST(AdaptaDbSteps, Step132WithoutItsFileStopsBeforeChangingAnything)
{
    TestDatabase db;
    buildAtVersion132(db);
    QTemporaryDir folder;

    // The empty temporary folder holds no municipality file.
    const RunResult result = upgrade(db, TAdaptaDB::VersaoAtual, folder.path());
    EXPECT_EQ(result.errorCode, TAdaptaDB::ErroPasso);
    EXPECT_EQ(result.failedStep, 132);
    // A missing file is flagged separately, with its own title and a text naming version 132.
    // Nothing in municipios_ibge changes and the version stays at 132.
    EXPECT_TRUE(result.municipiosMissing);
    EXPECT_EQ(result.title, QStringLiteral("ERRO NA ATUALIZAÇÃO"));
    EXPECT_EQ(result.text, QStringLiteral("Arquivo de municipios (versão 132) não encontrado."));
    EXPECT_EQ(storedVersion(db), 132);
    EXPECT_THAT(columns(db, "municipios_ibge"), ElementsAre("codigo", "municipio", "uf"));

    // Once the file is in place the same database goes through.
    copyFixture(folder, "municipios.pss");
    // Once the file is copied in, the same database, still at 132, runs the step on its own.
    runOneStep(db, 132, folder.path());
}

TEST(AdaptaDbSteps, Step132WithAMalformedFileFailsWithoutWritingCodes)
{
    TestDatabase db;
    buildAtVersion132(db);
    QTemporaryDir folder;
    // The malformed fixture is copied under the real file name, so the step reads it like a valid
    // one.
    const QString file = copyFixture(folder, "municipios_malformed.pss");

    const RunResult result = upgrade(db, TAdaptaDB::VersaoAtual, folder.path());
    EXPECT_EQ(result.errorCode, TAdaptaDB::ErroPasso);
    EXPECT_EQ(result.failedStep, 132);
    EXPECT_FALSE(result.municipiosMissing);
    // The error detail names the bad line. The run stops before any column is added, and the file
    // stays under its name.
    EXPECT_THAT(result.detail.toStdString(), ::testing::HasSubstr("linha 2"));
    EXPECT_EQ(storedVersion(db), 132);
    EXPECT_THAT(columns(db, "municipios_ibge"), ElementsAre("codigo", "municipio", "uf"));
    EXPECT_TRUE(QFile::exists(file));
}

TEST(AdaptaDbSteps, Step135MovesTariffSettingsToTheVehicleTypes)
{
    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL, TipoPessoa varchar(10) NULL,"
            " Tolerancia int(11) NULL, PernoiteLimitar enum('Y','N') NULL, PernoiteEntrada varchar(5) NULL,"
            " PernoiteSaida varchar(5) NULL, HorasPernoite int(11) NULL, HorasDiaria int(11) NULL,"
            " MensalistaAcrescimoPercentual double(19,2) NULL)");
    // Tariff settings held in configuracoes, with HorasDiaria NULL, and the person type spelled
    // out as 'JURIDICA'.
    db.exec("INSERT INTO configuracoes VALUES (135, 'JURIDICA', 10, 'Y', '20:00', '07:00', 12, NULL, 0)");
    db.exec("CREATE TABLE tipos_veiculos (id int(11) NOT NULL AUTO_INCREMENT, Descricao varchar(50) NULL,"
            " Cor int(11) NOT NULL DEFAULT 0, Lotacao int(11) NULL DEFAULT 0, PRIMARY KEY (id))");
    db.exec("INSERT INTO tipos_veiculos (Descricao) VALUES ('CARRO'), ('MOTO')");
    db.exec("CREATE TABLE convenios (id int(11) NOT NULL AUTO_INCREMENT, Valor double(19,2) NULL,"
            " CobrarCliente enum('Y','N') NULL, PrePago enum('Y','N') NULL, DescontoPercentual int(3) NULL,"
            " DescontoValor double(19,2) NULL, PRIMARY KEY (id))");
    // CobrarCliente values 'Y', 'N' and NULL, one per agreement.
    db.exec("INSERT INTO convenios (CobrarCliente) VALUES ('Y'), ('N'), (NULL)");
    db.exec("CREATE TABLE movimentos (id int(11) NOT NULL AUTO_INCREMENT, TipoVeiculo int(11) NOT NULL DEFAULT 0,"
            " Placa varchar(8) NOT NULL, PRIMARY KEY (id))");
    db.exec("INSERT INTO movimentos (TipoVeiculo, Placa) VALUES (2, 'AAA1111'), (1, 'BBB2222')");
    for (const char *table : {"fiscal", "mensalistas", "recibos"}) {
        db.exec(QStringLiteral("CREATE TABLE %1 (id int(11) NOT NULL AUTO_INCREMENT, TipoPessoa varchar(10) NULL,"
                               " PRIMARY KEY (id))")
                    .arg(table));
        // Person type codes J, C and F, a lowercase word and a NULL, in each of three tables.
        db.exec(QStringLiteral("INSERT INTO %1 (TipoPessoa) VALUES ('J'), ('C'), ('F'), ('juridica'), (NULL)").arg(table));
    }

    runOneStep(db, 135);

    // The tariff settings are copied to every vehicle type, beside the new Tipo and Aplicacao
    // columns, and both types read the same values.
    EXPECT_THAT(columns(db, "tipos_veiculos"),
                ElementsAre("id", "Descricao", "Cor", "Tolerancia", "Tipo", "Aplicacao", "Lotacao", "PernoiteLimitar",
                            "PernoiteEntrada", "PernoiteSaida", "HorasPernoite", "HorasDiaria"));
    // HorasDiaria NULL becomes 0, and the other settings are copied unchanged: tolerance 10,
    // overnight 'Y', 20:00 to 07:00, 12 hours.
    EXPECT_THAT(rows(db, "SELECT Tolerancia, Tipo, Aplicacao, PernoiteLimitar, PernoiteEntrada, PernoiteSaida,"
                         " HorasPernoite, HorasDiaria FROM tipos_veiculos ORDER BY id"),
                ElementsAre("10|CLASSICA|N|Y|20:00|07:00|12|0", "10|CLASSICA|N|Y|20:00|07:00|12|0"));
    EXPECT_THAT(columns(db, "configuracoes"),
                ElementsAre("VersaoBanco", "TipoPessoa", "MensalistaAcrescimoPercentual",
                            "FISC32_CertificadoDigitalArquivo", "FISC32_CertificadoDigitalSenha"));
    EXPECT_THAT(columns(db, "convenios"),
                ElementsAre("id", "Valor", "Cobranca", "PrePago", "DescontoPercentual", "DescontoValor", "IdTabela"));
    // 'Y' becomes CLIENTE, 'N' becomes CONVENIADO, and NULL also becomes CLIENTE.
    EXPECT_THAT(rows(db, "SELECT Cobranca FROM convenios ORDER BY id"), ElementsAre("CLIENTE", "CONVENIADO", "CLIENTE"));
    EXPECT_THAT(columns(db, "movimentos"), ElementsAre("id", "TipoVeiculo", "Tabela", "Placa"));
    // Each stay's table number starts equal to its vehicle type, 2 and 1 here.
    EXPECT_THAT(rows(db, "SELECT Tabela FROM movimentos ORDER BY id"), ElementsAre("2", "1"));

    // 'JURIDICA' becomes E, and the column turns into a NOT NULL enum of E and P.
    EXPECT_THAT(rows(db, "SELECT TipoPessoa FROM configuracoes"), ElementsAre("E"));
    EXPECT_EQ(columnType(db, "configuracoes", "TipoPessoa"), "enum('E','P') NOT NULL");
    // J, C and the lowercase word become E, and F becomes P. In mensalistas, whose column becomes
    // NOT NULL, NULL becomes P, while in fiscal and recibos NULL stays NULL.
    EXPECT_THAT(rows(db, "SELECT TipoPessoa FROM mensalistas ORDER BY id"), ElementsAre("E", "E", "P", "E", "P"));
    EXPECT_EQ(columnType(db, "mensalistas", "TipoPessoa"), "enum('E','P') NOT NULL");
    for (const char *table : {"fiscal", "recibos"}) {
        EXPECT_THAT(rows(db, QStringLiteral("SELECT TipoPessoa FROM %1 ORDER BY id").arg(table)),
                    ElementsAre("E", "E", "P", "E", "NULL"))
            << table;
        EXPECT_EQ(columnType(db, table, "TipoPessoa"), "enum('E','P') NULL") << table;
    }
}

TEST(AdaptaDbSteps, Step137KeysVehiclesByPlateAndTurnsPlanHoursIntoSchedules)
{
    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL, MensalistaNaoImprimirTicket enum('Y','N') NULL,"
            " HabilitarCobrancaMensalistas enum('Y','N') NULL, AliquotaISS double(19,2) NULL,"
            " CodigoMunicipio varchar(10) NULL)");
    db.exec("INSERT INTO configuracoes VALUES (137, 'N', 'Y', 2.5, '3550308')");
    db.exec("CREATE TABLE mensalistas_veiculos (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP,"
            " _active enum('Y','N') NOT NULL DEFAULT 'Y', _webId int(11) NULL, id int(11) NOT NULL AUTO_INCREMENT,"
            " IdMensalista int(11) NULL, Placa varchar(10) NULL, IdTipoVeiculo int(11) NULL, Descricao varchar(50) NULL,"
            " PRIMARY KEY (id))");
    // Five vehicles: AAA1111 twice, the same plate in lowercase, a NULL plate, and one unique
    // plate.
    db.exec("INSERT INTO mensalistas_veiculos (IdMensalista, Placa, Descricao) VALUES (1, 'AAA1111', 'old'),"
            " (2, 'BBB2222', 'only'), (3, 'AAA1111', 'new'), (4, NULL, 'none'), (5, 'aaa1111', 'newest')");
    db.exec("CREATE TABLE planos (id int(11) NOT NULL AUTO_INCREMENT, Descricao varchar(60) NOT NULL,"
            " HoraEntrada time NULL, HoraSaida time NULL, ValorMensal double(19,2) NOT NULL DEFAULT 0, PRIMARY KEY (id))");
    // A day plan, a plan across midnight, a whole-day plan written as 00:00 to 00:00, and one
    // whose minutes fall off the half hour.
    db.exec("INSERT INTO planos (Descricao, HoraEntrada, HoraSaida) VALUES ('DIA', '08:00', '18:00'),"
            " ('NOITE', '22:00', '06:00'), ('INTEGRAL', '00:00', '00:00'), ('QUEBRADO', '08:45', '17:10')");
    db.exec("CREATE TABLE movimentos (id int(11) NOT NULL AUTO_INCREMENT, Saida datetime NULL, Tempo varchar(10) NULL,"
            " PRIMARY KEY (id))");
    db.exec("CREATE TABLE tipos_veiculos (id int(11) NOT NULL AUTO_INCREMENT, HorasDiaria int(11) NOT NULL DEFAULT 0,"
            " Lotacao int(11) NULL, PRIMARY KEY (id))");
    db.exec("INSERT INTO tipos_veiculos (HorasDiaria) VALUES (24)");

    runOneStep(db, 137);

    EXPECT_THAT(columns(db, "mensalistas_veiculos"),
                ElementsAre("_update", "_active", "_webId", "IdMensalista", "IdTipoVeiculo", "Placa", "Descricao"));
    // The plate becomes the primary key, so one vehicle per plate survives. Of AAA1111, AAA1111
    // and aaa1111 only the last, mensalista 5 stored as 'aaa1111', remains. The NULL plate is
    // gone, BBB2222 stays, and the id column is dropped.
    EXPECT_THAT(primaryKey(db, "mensalistas_veiculos"), ElementsAre("Placa"));
    EXPECT_EQ(columnType(db, "mensalistas_veiculos", "Placa"), "varchar(8) NOT NULL");
    EXPECT_THAT(rows(db, "SELECT IdMensalista, Placa, Descricao FROM mensalistas_veiculos ORDER BY IdMensalista"),
                ElementsAre("2|BBB2222|only", "5|aaa1111|newest"));

    EXPECT_THAT(columns(db, "planos"), ElementsAre("id", "Descricao", "Configuracao", "ValorMensal"));
    // Builds the expected rule: the same window list under each day key from "0" to "6".
    const auto week = [](const QString &windows) {
        QStringList days;
        for (int day = 0; day <= 6; ++day)
            days << QStringLiteral("\"%1\":[%2]").arg(day).arg(windows);
        return u'{' + days.join(u',') + u'}';
    };
    // 08:00 to 18:00 stays one window. 22:00 to 06:00 crosses midnight and splits into 00:00–06:00
    // and 22:00–23:59. 00:00 to 00:00 becomes the whole day 00:00–23:59. 08:45 to 17:10 rounds
    // down to the half hour, 08:30 to 17:00.
    EXPECT_THAT(rows(db, "SELECT Configuracao FROM planos ORDER BY id"),
                ElementsAre(week(R"({"E":"08:00","S":"18:00"})"),
                            week(R"({"E":"00:00","S":"06:00"},{"E":"22:00","S":"23:59"})"),
                            week(R"({"E":"00:00","S":"23:59"})"), week(R"({"E":"08:30","S":"17:00"})")));

    EXPECT_THAT(columns(db, "movimentos"), ElementsAre("id", "Saida", "UltimoUsoMensalista", "Tempo"));
    EXPECT_THAT(columns(db, "tipos_veiculos"),
                ElementsAre("id", "HorasDiaria", "TurnoManhaEntrada", "TurnoManhaSaida", "TurnoManhaValor",
                            "TurnoTardeEntrada", "TurnoTardeSaida", "TurnoTardeValor", "Lotacao"));
    // The new turn columns start at 00:00 with the value 0.
    EXPECT_THAT(rows(db, "SELECT TurnoManhaEntrada, TurnoManhaSaida, TurnoTardeEntrada, TurnoTardeSaida, TurnoManhaValor"
                         " FROM tipos_veiculos"),
                ElementsAre("00:00|00:00|00:00|00:00|0"));
    // HabilitarCobrancaMensalistas is gone, and MensalistaDescontoExcedente is added after
    // MensalistaNaoImprimirTicket.
    EXPECT_THAT(columns(db, "configuracoes"),
                ElementsAre("VersaoBanco", "MensalistaNaoImprimirTicket", "MensalistaDescontoExcedente", "AliquotaISS",
                            "CodigoMunicipio"));
    // The ISS rate is multiplied by ten: 2.5 becomes 25.
    EXPECT_EQ(scalar(db, "SELECT AliquotaISS FROM configuracoes").toDouble(), 25.0);
}

TEST(AdaptaDbSteps, PlanHoursBecomeOneOrTwoWindowsPerDay)
{
    struct Case {
        const char *entry, *exit, *windows;
    };
    // Seconds are dropped, and equal hours other than midnight give the one window 08:00–08:00. An
    // exit of 00:00 after a 13:00 entry splits into 00:00–00:00 and 13:00–23:59. 07:59 rounds down
    // to 07:30, and empty hours give the whole day.
    const Case cases[] = {
        {"08:00", "18:00", R"({"E":"08:00","S":"18:00"})"},
        {"08:00:00", "08:00:00", R"({"E":"08:00","S":"08:00"})"},
        {"00:00", "12:00", R"({"E":"00:00","S":"12:00"})"},
        {"13:00", "00:00", R"({"E":"00:00","S":"00:00"},{"E":"13:00","S":"23:59"})"},
        {"19:30", "07:59", R"({"E":"00:00","S":"07:30"},{"E":"19:30","S":"23:59"})"},
        {"", "", R"({"E":"00:00","S":"23:59"})"},
    };
    for (const Case &c : cases) {
        // planScheduleJson returns the week as JSON text. Parsing it checks that it is an object
        // with seven keys.
        const QJsonObject week = QJsonDocument::fromJson(UpgradeSteps::planScheduleJson(c.entry, c.exit).toUtf8()).object();
        ASSERT_EQ(week.size(), 7) << c.entry;
        // Day "1" is serialised again in compact form so it can be compared as text with the
        // expected window list.
        const QString monday = QString::fromUtf8(QJsonDocument(week.value("1").toArray()).toJson(QJsonDocument::Compact));
        EXPECT_EQ(monday, QStringLiteral("[%1]").arg(c.windows)) << c.entry << " " << c.exit;
        // The first and last day keys, "0" and "6", must hold the same windows.
        EXPECT_EQ(week.value("0"), week.value("6"));
    }
}

TEST(AdaptaDbSteps, Step140RenamesAddressesHashesPasswordsAndTypesAgreements)
{
    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP, VersaoBanco int(11) NULL,"
            " ImprimirLPT1 enum('Y','N') NULL, RazaoSocial varchar(100) NULL, CpfCnpj varchar(20) NULL,"
            " EnderecoLogradouro varchar(100) NULL, EnderecoNumero varchar(6) NULL, EnderecoComplemento varchar(100) NULL,"
            " EnderecoBairro varchar(100) NULL, EnderecoCidade varchar(60) NULL, EnderecoCidadeIBGE varchar(6) NULL,"
            " EnderecoUF varchar(2) NULL, EnderecoCEP varchar(12) NULL, LimparSpooler enum('Y','N') NOT NULL DEFAULT 'N',"
            " PortariaDestinos text NULL, MensalistaDescontoDias int(11) NULL)");
    // A complement of 40 characters and a district of 45, both longer than the 30 the step keeps.
    db.exec("INSERT INTO configuracoes (VersaoBanco, EnderecoComplemento, EnderecoBairro) VALUES"
            " (140, REPEAT('C', 40), REPEAT('B', 45))");
    db.exec("CREATE TABLE convenios (id int(11) NOT NULL AUTO_INCREMENT, DescontoPercentual int(3) NULL,"
            " DescontoValor double(19,2) NULL, IdTabela int(11) NULL, PRIMARY KEY (id))");
    // Discount percent, discount value and table id in each combination that decides the agreement
    // type.
    db.exec("INSERT INTO convenios (DescontoPercentual, DescontoValor, IdTabela) VALUES (0, 0, 0), (0, 5, 0),"
            " (10, 5, 0), (10, 5, 3), (0, 0, 2)");
    db.exec("CREATE TABLE recibos (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP, id int(11) NOT NULL AUTO_INCREMENT,"
            " NomeRazao varchar(50) NULL, Cep varchar(10) NULL, Endereco varchar(50) NULL, Numero varchar(10) NULL,"
            " Complemento varchar(10) NULL, Bairro varchar(40) NULL, Cidade varchar(120) NULL, UF varchar(2) NULL,"
            " ValorPago double(19,2) NULL, PRIMARY KEY (id))");
    // A district of 35 characters, to be cut to 30.
    db.exec("INSERT INTO recibos (Cep, Endereco, Bairro, Cidade, UF) VALUES ('01310100', 'AV PAULISTA',"
            " REPEAT('B', 35), 'SAO PAULO', 'SP')");
    db.exec("CREATE TABLE mensalistas (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP, id int(11) NOT NULL AUTO_INCREMENT,"
            " NomeCliente varchar(100) NULL, TipoPessoa enum('E','P') NOT NULL DEFAULT 'P', Telefone varchar(15) NULL,"
            " Cep varchar(10) NULL, Endereco varchar(100) NULL, Bairro varchar(60) NULL, Cidade varchar(60) NULL,"
            " Uf varchar(2) NULL, Email varchar(200) NULL, PRIMARY KEY (id))");
    db.exec("INSERT INTO mensalistas (NomeCliente, Cep, Endereco, Bairro, Cidade, Uf) VALUES ('ANA', '13010001',"
            " 'RUA A', 'CENTRO', 'CAMPINAS', 'SP')");
    db.exec("CREATE TABLE fiscal (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP, TipoPessoa enum('E','P') NULL,"
            " CpfCnpj varchar(20) NULL, NomeRazao varchar(50) NULL, Cep varchar(10) NULL, Endereco varchar(50) NULL,"
            " Numero varchar(10) NULL, Complemento varchar(10) NULL, Bairro varchar(30) NULL, Cidade varchar(100) NULL,"
            " CidadeIBGE varchar(10) NULL, CidadeSIAFI varchar(10) NULL, UF varchar(2) NULL, ValorBruto double(19,2) NULL)");
    db.exec("INSERT INTO fiscal (CpfCnpj, Cidade, CidadeIBGE, CidadeSIAFI) VALUES ('12.345.678/0001-90', 'CAMPINAS',"
            " '3509502', '6291')");
    db.exec("CREATE TABLE usuarios (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP, id int(11) NOT NULL AUTO_INCREMENT,"
            " Usuario varchar(30) NOT NULL, Senha varchar(20) NULL, PermissaoTiposVeiculos enum('Y','N') NOT NULL DEFAULT 'N',"
            " Nome varchar(200) NULL, PRIMARY KEY (id))");
    // A plain-text password in lowercase, to be hashed.
    db.exec("INSERT INTO usuarios (Usuario, Senha, Nome) VALUES ('ADMIN', 'segredo', 'ADMINISTRADOR')");
    db.exec("CREATE TABLE mensalistas_veiculos (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP,"
            " _active enum('Y','N') NOT NULL DEFAULT 'Y', IdMensalista int(11) NULL, _webId int(11) NULL,"
            " Placa varchar(8) NOT NULL, PRIMARY KEY (Placa))");
    db.exec("CREATE TABLE caixa (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP, id int(11) NOT NULL AUTO_INCREMENT,"
            " PRIMARY KEY (id))");
    db.exec("CREATE TABLE movimentos (_update timestamp NULL DEFAULT CURRENT_TIMESTAMP, id int(11) NOT NULL AUTO_INCREMENT,"
            " PRIMARY KEY (id))");

    runOneStep(db, 140);

    // A table id wins over both discounts, and a percentage wins over a value. A value alone gives
    // DESCONTO_VALOR, and none of the three gives MINUTOS.
    EXPECT_THAT(rows(db, "SELECT Tipo FROM convenios ORDER BY id"),
                ElementsAre("MINUTOS", "DESCONTO_VALOR", "DESCONTO_PERCENTUAL", "TABELA", "TABELA"));
    // The address columns take the Endereco prefix and move together after NomeRazao, while Numero
    // and Complemento keep their old names after them.
    EXPECT_THAT(columns(db, "recibos"),
                ElementsAre("_update", "id", "NomeRazao", "EnderecoCEP", "EnderecoLogradouro", "EnderecoNumero",
                            "EnderecoComplemento", "EnderecoBairro", "EnderecoCidade", "EnderecoUF", "Numero",
                            "Complemento", "ValorPago"));
    // The 35-character district is cut to 30, and the other address values are kept as they were.
    EXPECT_THAT(rows(db, "SELECT EnderecoCEP, EnderecoLogradouro, LENGTH(EnderecoBairro), EnderecoCidade, EnderecoUF"
                         " FROM recibos"),
                ElementsAre("01310100|AV PAULISTA|30|SAO PAULO|SP"));
    EXPECT_EQ(columnType(db, "recibos", "EnderecoLogradouro"), "varchar(200) NULL");
    EXPECT_THAT(columns(db, "mensalistas"),
                ElementsAre("_update", "id", "NomeCliente", "TipoPessoa", "EnderecoCEP", "EnderecoLogradouro",
                            "EnderecoNumero", "EnderecoComplemento", "EnderecoBairro", "EnderecoCidade", "EnderecoUF",
                            "Telefone", "Email"));
    EXPECT_THAT(rows(db, "SELECT EnderecoCEP, EnderecoLogradouro, EnderecoBairro, EnderecoCidade, EnderecoUF FROM mensalistas"),
                ElementsAre("13010001|RUA A|CENTRO|CAMPINAS|SP"));
    EXPECT_THAT(columns(db, "fiscal"),
                ElementsAre("_update", "TipoPessoa", "CpfCnpj", "NomeRazao", "EnderecoCEP", "EnderecoLogradouro",
                            "EnderecoNumero", "EnderecoComplemento", "EnderecoBairro", "EnderecoCidade",
                            "EnderecoCidadeIBGE", "EnderecoCidadeSIAFI", "EnderecoUF", "ValorBruto"));
    EXPECT_THAT(rows(db, "SELECT CpfCnpj, EnderecoCidade, EnderecoCidadeIBGE, EnderecoCidadeSIAFI FROM fiscal"),
                ElementsAre("12.345.678/0001-90|CAMPINAS|3509502|6291"));
    // In fiscal the CNPJ keeps its punctuation while the column narrows from 20 to 18, and
    // NomeRazao widens from 50 to 100.
    EXPECT_EQ(columnType(db, "fiscal", "CpfCnpj"), "varchar(18) NULL");
    EXPECT_EQ(columnType(db, "fiscal", "NomeRazao"), "varchar(100) NULL");
    // The configuration loses EnderecoCidadeIBGE, LimparSpooler and PortariaDestinos, and it gains
    // InternetAtiva after ImprimirLPT1.
    EXPECT_THAT(columns(db, "configuracoes"),
                ElementsAre("_update", "VersaoBanco", "ImprimirLPT1", "InternetAtiva", "RazaoSocial", "CpfCnpj",
                            "EnderecoLogradouro", "EnderecoNumero", "EnderecoComplemento", "EnderecoBairro",
                            "EnderecoCidade", "EnderecoUF", "EnderecoCEP", "MensalistaDescontoDias"));
    // Complement and district are both cut to 30 characters.
    EXPECT_THAT(rows(db, "SELECT EnderecoComplemento, EnderecoBairro FROM configuracoes"),
                ElementsAre(QString(30, u'C') + u'|' + QString(30, u'B')));
    EXPECT_EQ(columnType(db, "configuracoes", "EnderecoNumero"), "varchar(10) NULL");
    EXPECT_THAT(columns(db, "usuarios"),
                ElementsAre("_update", "id", "Usuario", "Nome", "Senha", "PermissaoTiposVeiculos"));
    // The password column widens to 250 and becomes NOT NULL, and Nome moves before it.
    EXPECT_EQ(columnType(db, "usuarios", "Senha"), "varchar(250) NOT NULL");
    // The stored password is uppercased before hashing, so 'segredo' now matches
    // PASSWORD('SEGREDO').
    EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM usuarios WHERE Usuario='ADMIN' AND Senha=PASSWORD('SEGREDO')").toInt(), 1);
    EXPECT_THAT(columns(db, "mensalistas_veiculos"), ElementsAre("_update", "_active", "_webId", "IdMensalista", "Placa"));
    // _webId becomes a varchar(8) that allows NULL and moves right after _active.
    EXPECT_EQ(columnType(db, "mensalistas_veiculos", "_webId"), "varchar(8) NULL");
    // caixa and movimentos gain _webId right after _update.
    EXPECT_THAT(columns(db, "caixa"), ElementsAre("_update", "_webId", "id"));
    EXPECT_THAT(columns(db, "movimentos"), ElementsAre("_update", "_webId", "id"));
}

TEST(AdaptaDbSteps, PlanRulesGetTheirType)
{
    struct Case {
        const char *before, *after;
    };
    // Weekday keys become DIAS_DA_SEMANA, with one entry per window tagged with its day and empty
    // days left out. Key "S" becomes DIAS_ALTERNADOS, and key "C" with its "C:MINUTOS" count
    // becomes CREDITOS_MENSAIS with MINUTOS. A rule with only two empty days, an unknown key, an
    // array, non-JSON text and the empty string all come back unchanged.
    const Case cases[] = {
        {R"({"0":[{"E":"08:00","S":"12:00"}],"1":[],"2":[{"E":"08:00","S":"09:00"},{"E":"14:00","S":"18:00"}],"3":[],"4":[],"5":[],"6":[]})",
         R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"0","E":"08:00","S":"12:00"},{"D":"2","E":"08:00","S":"09:00"},{"D":"2","E":"14:00","S":"18:00"}]})"},
        {R"({"0":[],"1":[],"2":[],"3":[],"4":[],"5":[],"6":[{"E":"00:00","S":"23:59"}]})",
         R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"6","E":"00:00","S":"23:59"}]})"},
        {R"({"S":[{"E":"08:00","S":"18:00"}]})",
         R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[{"E":"08:00","S":"18:00"}]})"},
        {R"({"C":[{"E":"06:00","S":"22:00"}],"C:MINUTOS":600})",
         R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"06:00","S":"22:00"}],"MINUTOS":600})"},
        {R"({"0":[],"1":[]})", R"({"0":[],"1":[]})"},
        {R"({"X":[1]})", R"({"X":[1]})"},
        {R"([{"E":"08:00"}])", R"([{"E":"08:00"}])"},
        {"not json", "not json"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpgradeSteps::typedPlanRule(c.before), QString::fromUtf8(c.after)) << c.before;

    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL)");
    db.exec("INSERT INTO configuracoes VALUES (141)");
    db.exec("CREATE TABLE planos (id int(11) NOT NULL AUTO_INCREMENT, Descricao varchar(60) NOT NULL,"
            " Configuracao text NULL, PRIMARY KEY (id))");
    QSqlQuery insert(db.connection());
    insert.prepare("INSERT INTO planos (Descricao, Configuracao) VALUES ('P', ?)");
    // Three stored rules: one that converts, non-JSON text, and a NULL bound from a null QString
    // variant.
    for (const QVariant &value : {QVariant(QString::fromUtf8(cases[2].before)), QVariant(QStringLiteral("not json")),
                                  QVariant(QMetaType(QMetaType::QString))}) {
        insert.addBindValue(value);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    runOneStep(db, 141);
    // Step 141 converts the first rule and leaves the text and the NULL as they were.
    EXPECT_THAT(rows(db, "SELECT Configuracao FROM planos ORDER BY id"),
                ElementsAre(QString::fromUtf8(cases[2].after), "not json", "NULL"));
}

TEST(AdaptaDbSteps, Step143TotalsServiceOrdersAndStripsAccentsFromUserNames)
{
    TestDatabase db;
    db.exec("CREATE TABLE configuracoes (VersaoBanco int(11) NULL)");
    db.exec("INSERT INTO configuracoes VALUES (143)");
    db.exec("CREATE TABLE ordens_servicos (id int(11) NOT NULL AUTO_INCREMENT, Placa varchar(8) NULL,"
            " ValorPago double(19,2) NOT NULL DEFAULT 0.00, PRIMARY KEY (id))");
    db.exec("INSERT INTO ordens_servicos (Placa) VALUES ('AAA1111'), ('BBB2222')");
    db.exec("CREATE TABLE ordens_servicos_itens (id int(11) NOT NULL AUTO_INCREMENT, IdOS int(11) NOT NULL,"
            " Entregue datetime NULL, ValorTotal double(19,2) NOT NULL DEFAULT 0.00, PRIMARY KEY (id, IdOS))");
    // Three items of order 1: 30.5 and 9.25 not delivered, 20 delivered. Order 2 has no items.
    db.exec("INSERT INTO ordens_servicos_itens (IdOS, Entregue, ValorTotal) VALUES (1, NULL, 30.5),"
            " (1, '2020-01-01 10:00:00', 20), (1, NULL, 9.25)");
    db.exec("CREATE TABLE usuarios (id int(11) NOT NULL AUTO_INCREMENT, Usuario varchar(30) NOT NULL, PRIMARY KEY (id))");
    QSqlQuery insert(db.connection());
    insert.prepare("INSERT INTO usuarios (Usuario) VALUES (?)");
    // Uppercase names with accents and a cedilla, and a lowercase name with an accent.
    const QStringList names{QStringLiteral("JOÃO"), QStringLiteral("CONCEIÇÃO"),
                            QStringLiteral("ÁÄÀÃÂÉËÈÊÍÏÌÎÓÖÒÕÔÚÜÙÛÇ"), QStringLiteral("josé")};
    for (const QString &name : names) {
        insert.addBindValue(name);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }

    runOneStep(db, 143);

    EXPECT_THAT(columns(db, "ordens_servicos"), ElementsAre("id", "Placa", "ValorPago", "ItensNaoEntregues", "ValorServicos"));
    // ItensNaoEntregues counts the two items with no delivery date, while ValorServicos adds all
    // three: 30.5 + 20 + 9.25 = 59.75. The order with no items gets 0 and 0.
    EXPECT_THAT(rows(db, "SELECT ItensNaoEntregues, ValorServicos FROM ordens_servicos ORDER BY id"),
                ElementsAre("2|59.75", "0|0"));
    // Accents and the cedilla are removed from uppercase letters only, and 'josé' is left as it
    // was.
    EXPECT_THAT(rows(db, "SELECT Usuario FROM usuarios ORDER BY id"),
                ElementsAre("JOAO", "CONCEICAO", "AAAAAEEEEIIIIOOOOOUUUUC", QStringLiteral("josé")));
}

TEST(MunicipiosFileTest, ReadsFixedColumnsInEitherEncoding)
{
    // A record is a two-letter state, six more characters, the name padded to 55 columns, and a
    // four-character SIAFI code. This line is single-byte encoded, not UTF-8, and must still
    // decode to São Paulo.
    const QByteArray line = QByteArray("SP355030") + QByteArray("S\xe3o Paulo").leftJustified(55, ' ') + "7107";
    QList<MunicipioSiafi> rows;
    QString error;
    // A CRLF line ending and a trailing blank line are accepted.
    ASSERT_TRUE(MunicipiosFile::parse(line + "\r\n\r\n", &rows, &error)) << error.toStdString();
    // Each record comes back trimmed, as state, name and code.
    EXPECT_EQ(rows, (QList<MunicipioSiafi>{{"SP", QStringLiteral("São Paulo"), "7107"}}));

    // Here the name is padded to 55 characters before UTF-8 encoding, so it takes 56 bytes, and a
    // trailing space follows the code. It must still parse to the same record.
    const QByteArray utf8 = QByteArray("SP355030") + QStringLiteral("São Paulo").leftJustified(55).toUtf8() + "7107 \n";
    ASSERT_TRUE(MunicipiosFile::parse(utf8, &rows, &error)) << error.toStdString();
    EXPECT_EQ(rows, (QList<MunicipioSiafi>{{"SP", QStringLiteral("São Paulo"), "7107"}}));

    // Empty content parses with no rows, and the list left by the previous call is replaced rather
    // than appended to.
    EXPECT_TRUE(MunicipiosFile::parse("", &rows, &error));
    EXPECT_TRUE(rows.isEmpty());

    // Each bad record follows one good line, so parsing fails on the second line of the content.
    const QByteArray malformed[] = {
        "SP355030Campinas",                                                    // no code column
        QByteArray("  355030") + QByteArray("Campinas").leftJustified(55, ' ') + "6291", // no state
        QByteArray("SP355030") + QByteArray(55, ' ') + "6291",                 // no name
        QByteArray("SP355030") + QByteArray("Campinas").leftJustified(55, ' ') + "62X1", // not a code
    };
    // Fails for each case: a line too short to hold the code, a blank state, a blank name, and a
    // code containing a letter.
    for (const QByteArray &content : malformed)
        EXPECT_FALSE(MunicipiosFile::parse(line + "\n" + content + "\n", &rows, &error)) << content.constData();
}
