/*
 * Checks the schema definitions against a live database server: the installation script must build
 * exactly the installed form, the upgrade statements below must turn it into the current form, and
 * the current form created from its own definitions must read back unchanged. Other tests pin down
 * the first rows of a new database, the columns by which the two forms differ, case-insensitive
 * table names and the index set. SchemaInspector::read turns the live database into table
 * definitions and SchemaInspector::differences lists how they depart from the expected ones, so an
 * empty list means a match. One test plants a single change per case to show differences catches
 * each kind. Every test opens its own TestDatabase, and run stops at the first statement that
 * fails.
 */
#include "schema/database_schema.h"
#include "schema/first_rows.h"
#include "schema/schema_inspector.h"
#include "schema/sql_statement.h"
#include "tests/support/test_server.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// The fatal assertion returns only from this helper; googletest still records the failure and
// prints the error text executeAll filled in.
void run(TestDatabase &db, const QList<SqlStatement> &statements)
{
    QString error;
    ASSERT_TRUE(SqlStatement::executeAll(statements, db.connection(), &error)) << error.toStdString();
}

// Wraps bare SQL texts as SqlStatement values with an empty second field.
QList<SqlStatement> plain(const QStringList &sql)
{
    QList<SqlStatement> statements;
    for (const QString &s : sql)
        statements << SqlStatement{s, {}};
    return statements;
}

// The schema changes of upgrade steps 143 to 154, written from their descriptions alone, so
// that the installed form and the current form are checked against each other.
QStringList upgradeSteps143To154()
{
    // The column type shared by the flag columns the steps add or change: 'Y' or 'N', never null,
    // 'N' by default.
    const QString yn = "ENUM('Y','N') NOT NULL DEFAULT 'N'";
    // The statements run in this order on the installed form. The two primary-key statements leave
    // mensalistas_vegiculos keyed on Placa alone, and the UPDATE fills the column added just
    // before it.
    return {
        // 143
        "ALTER TABLE ordens_servicos ADD COLUMN ItensNaoEntregues INT(11) NULL DEFAULT 0 AFTER ValorPago, "
        "ADD COLUMN ValorServicos DOUBLE(19,2) NULL DEFAULT 0.00 AFTER ItensNaoEntregues",
        // 144
        "ALTER TABLE configuracoes ADD COLUMN FISC32_CodigoItemListaServico VARCHAR(5) NULL "
        "AFTER FISC32_CertificadoDigitalSenha",
        "UPDATE configuracoes SET FISC32_CodigoItemListaServico = '1101'",
        // 145, 146
        "ALTER TABLE mensalistas_veiculos DROP PRIMARY KEY, ADD PRIMARY KEY (Placa, _active)",
        "ALTER TABLE mensalistas_veiculos DROP PRIMARY KEY, ADD PRIMARY KEY (Placa)",
        // 147
        "ALTER TABLE usuarios CHANGE PermissaoApagarVeiculos PermissaoCancelarMovimentos " + yn + " AFTER PermissaoConvenios",
        "ALTER TABLE caixa ADD COLUMN IdMovimento INT(11) NOT NULL DEFAULT 0 AFTER FormaPgto",
        "ALTER TABLE configuracoes MODIFY MensalistaExcedenteFatura " + yn + " AFTER MensalistaAcrescimoPercentual, "
        "ADD COLUMN MensalistaAposPagamento " + yn + " AFTER MensalistaExcedenteFatura",
        // 149
        "ALTER TABLE usuarios ADD COLUMN PermissaoEditarOS " + yn + " AFTER PermissaoGraficoHorario, "
        "ADD COLUMN PermissaoExcluirOS " + yn + " AFTER PermissaoEditarOS, "
        "ADD COLUMN PermissaoGraficoPermanencia " + yn + " AFTER PermissaoExcluirOS, "
        "ADD COLUMN PermissaoRelatorioPagamentos " + yn + " AFTER PermissaoGraficoPermanencia, "
        "ADD COLUMN PermissaoCadastrarMensalista " + yn + " AFTER PermissaoRelatorioPagamentos, "
        "ADD COLUMN PermissaoGraficoFaturamento " + yn + " AFTER PermissaoCadastrarMensalista, "
        "MODIFY PermissaoAcessoCaixa ENUM('Y','N') NOT NULL DEFAULT 'Y' AFTER PermissaoGraficoFaturamento, "
        "DROP COLUMN PermissaoGerarRPS, DROP COLUMN PermissaoTransmissaoArquivo",
        // 150
        "ALTER TABLE tipos_veiculos ADD COLUMN PrimeiraHoraImperativo " + yn + " AFTER PrimeiraHoraMinutos",
        // 152
        "CREATE TABLE controle_emails_mensalistas_vencidos (IdMensalista INT(11) NOT NULL, Mes INT(11) NOT NULL, "
        "Ano INT(11) NOT NULL, dataHora DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP) ENGINE=InnoDB",
        "CREATE TABLE controle_emails_mensalistas_aviso_vencimento (IdMensalista INT(11) NOT NULL, "
        "Mes INT(11) NOT NULL, Ano INT(11) NOT NULL, dataHora DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP) ENGINE=InnoDB",
        "ALTER TABLE configuracoes ADD COLUMN MensalistaEmailVencimento ENUM('Y','N') NULL DEFAULT 'N' "
        "AFTER MensalistaDescontoExcedente, ADD COLUMN MensalistaEmailVencimentoHistorico ENUM('Y','N') NULL "
        "DEFAULT 'N' AFTER MensalistaEmailVencimento, ADD COLUMN MensalistaEmailVencido ENUM('Y','N') NULL "
        "DEFAULT 'N' AFTER MensalistaEmailVencimentoHistorico",
        // 153
        "ALTER TABLE caixa ADD COLUMN Convenio INT(11) NOT NULL DEFAULT 0 AFTER FormaPgto",
        // 154
        "ALTER TABLE fiscal ADD COLUMN InscricaoMunicipal VARCHAR(18) NULL AFTER CpfCnpj",
    };
}

// Joins with newlines so a failed EXPECT_EQ shows one difference per line, and an empty list
// compares equal to "".
std::string joined(const QStringList &lines)
{
    return lines.join('\n').toStdString();
}

} // namespace

TEST(DatabaseSchema, InstallationCreatesExactlyTheInstalledForm)
{
    TestDatabase db;
    run(db, DatabaseSchema::installationStatements());
    // The installed definitions are compared with what the script actually left on the server.
    const QList<TableDefinition> live = SchemaInspector::read(db.connection());
    EXPECT_EQ(joined(SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::InstalledVersion), live)), "");
    // Running the script's CREATE statements again changes nothing (IF NOT EXISTS).
    QList<SqlStatement> creates;
    for (const TableDefinition &table : DatabaseSchema::tables(DatabaseSchema::InstalledVersion))
        creates << SqlStatement{table.createStatement(), {}};
    run(db, creates);
    EXPECT_EQ(joined(SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::InstalledVersion),
                                                  SchemaInspector::read(db.connection()))),
              "");
}

// Every upgrade statement must succeed before the comparison with the current form. The query then
// expects the UPDATE to have set '1101' in the row the installation put into configuracoes;
// without that row query.next() fails.
TEST(DatabaseSchema, UpgradeStepsTurnTheInstalledFormIntoTheCurrentForm)
{
    TestDatabase db;
    run(db, DatabaseSchema::installationStatements());
    run(db, plain(upgradeSteps143To154()));
    EXPECT_EQ(joined(SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::CurrentVersion),
                                                  SchemaInspector::read(db.connection()))),
              "");
    QSqlQuery query(db.connection());
    ASSERT_TRUE(query.exec("SELECT FISC32_CodigoItemListaServico, VersaoBanco FROM configuracoes"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), "1101");
}

// Creates the current form directly, without installation or upgrade, so any mismatch lies in the
// definitions and createStatement rather than in the steps.
TEST(DatabaseSchema, CurrentFormCreatedFromItsDefinitionReadsBackTheSame)
{
    TestDatabase db;
    QList<SqlStatement> creates;
    for (const TableDefinition &table : DatabaseSchema::tables(DatabaseSchema::CurrentVersion))
        creates << SqlStatement{table.createStatement(), {}};
    run(db, creates);
    const QList<TableDefinition> live = SchemaInspector::read(db.connection());
    EXPECT_EQ(joined(SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::CurrentVersion), live)), "");
    // Read back, a table equals its definition field by field (collation aside for the two
    // tables on the server default).
    for (TableDefinition table : live) {
        // Each table read back is matched with its current definition by name.
        TableDefinition expected = DatabaseSchema::table(DatabaseSchema::CurrentVersion, table.name);
        // An empty expected collation means the table takes the server default, so the collation
        // read back is cleared before the whole definition is compared with ==.
        if (expected.collation.isEmpty())
            table.collation.clear();
        EXPECT_TRUE(table == expected) << table.name.toStdString();
    }
}

// Compares the two sets of definitions without a database: every column or table found in only one
// form must be one that an upgrade step adds, drops or renames.
TEST(DatabaseSchema, FormsDifferOnlyInTheColumnsOfTheUpgradeSteps)
{
    QStringList onlyCurrent;
    QStringList onlyInstalled;
    for (const TableDefinition &current : DatabaseSchema::tables(DatabaseSchema::CurrentVersion)) {
        const TableDefinition installed = DatabaseSchema::table(DatabaseSchema::InstalledVersion, current.name);
        // An empty name from DatabaseSchema::table is taken as the table not existing in the
        // installed form, so the whole table is listed and its columns are not.
        if (installed.name.isEmpty()) {
            onlyCurrent << current.name;
            continue;
        }
        for (const QString &c : current.columnNames())
            if (!installed.column(c))
                onlyCurrent << current.name + "." + c;
        for (const QString &c : installed.columnNames())
            if (!current.column(c))
                onlyInstalled << installed.name + "." + c;
    }
    // Sorting makes both lists independent of the order of tables and columns in the definitions.
    onlyCurrent.sort();
    onlyInstalled.sort();
    // A rename shows up on both sides: step 147 turns usuarios.PermissaoApagarVeiculos into
    // PermissaoCancelarMovimentos, so the old name is listed only in the installed form and the
    // new one only in the current form.
    EXPECT_EQ(joined(onlyCurrent),
              joined({"caixa.Convenio", "caixa.IdMovimento", "configuracoes.FISC32_CodigoItemListaServico",
                      "configuracoes.MensalistaAposPagamento", "configuracoes.MensalistaEmailVencido",
                      "configuracoes.MensalistaEmailVencimento", "configuracoes.MensalistaEmailVencimentoHistorico",
                      "controle_emails_mensalistas_aviso_vencimento", "controle_emails_mensalistas_vencidos",
                      "fiscal.InscricaoMunicipal", "ordens_servicos.ItensNaoEntregues",
                      "ordens_servicos.ValorServicos", "tipos_veiculos.PrimeiraHoraImperativo",
                      "usuarios.PermissaoCadastrarMensalista", "usuarios.PermissaoCancelarMovimentos",
                      "usuarios.PermissaoEditarOS", "usuarios.PermissaoExcluirOS", "usuarios.PermissaoGraficoFaturamento",
                      "usuarios.PermissaoGraficoPermanencia", "usuarios.PermissaoRelatorioPagamentos"}));
    EXPECT_EQ(joined(onlyInstalled), joined({"usuarios.PermissaoApagarVeiculos", "usuarios.PermissaoGerarRPS",
                                             "usuarios.PermissaoTransmissaoArquivo"}));
    // Asking for the tables of version 154 must give an empty list.
    EXPECT_TRUE(DatabaseSchema::tables(154).isEmpty());
}

TEST(DatabaseSchema, TableNamesAreReadWithoutRegardToCase)
{
    // The suite's statements name some tables with a capital ("FROM Planos").
    TestDatabase db;
    // The insert uses lower case and the select uses "Planos", so the server must compare table
    // names without regard to case. The select relies on the first row of the empty table getting
    // id 1.
    run(db, DatabaseSchema::installationStatements());
    QSqlQuery query(db.connection());
    ASSERT_TRUE(query.exec("INSERT INTO planos (Descricao, ValorMensal) VALUES ('MENSAL', 100)"));
    ASSERT_TRUE(query.exec("SELECT ValorMensal FROM Planos WHERE id=1 LIMIT 1")) << query.lastError().text().toStdString();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 100);
}

TEST(DatabaseSchema, FirstRowsOfANewDatabase)
{
    TestDatabase db;
    run(db, DatabaseSchema::installationStatements());
    QSqlQuery query(db.connection());

    // A new database holds exactly one configuracoes row, read in full below.
    ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM configuracoes"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
    ASSERT_TRUE(query.exec("SELECT * FROM configuracoes"));
    ASSERT_TRUE(query.next());
    const QSqlRecord row = query.record();
    const QList<std::pair<QString, QString>> expected{
        {"_webId", "1"},
        {"VersaoBanco", "143"},
        {"NumeroCupom", "0"},
        {"NumeroOS", "0"},
        {"UltimoFechamentoCaixa", "2014-01-01 00:00:00"},
        {"SempreImprimirSaida", "N"},
        {"MensagemInadimplente", "EXISTE UM DEBITO NA SUA CONTA"},
        {"UltimoFechamentoIndice", "0"},
        {"LinhasExtrasCupom", "0"},
        {"ImprimirLPT1", "N"},
        {"InternetAtiva", "N"},
        {"RazaoSocial", "DIGITE SUA RAZAO SOCIAL"},
        {"ImprimirCodigoBarrasTicket", "Y"},
        {"MensalistaAvisarEntrada", "Y"},
        {"MensalistaCorPatio", "0"},
        {"MensalistaNaoImprimirTicket", "N"},
        {"MensalistaDescontoExcedente", "0"},
        {"PermanenciaOrdem", "Y"},
        {"DescricaoOpcional", "Y"},
        {"InscricaoMunicipal", ""},
        {"OptanteSimples", "N"},
        {"IncentivadorCultural", "N"},
        {"AliquotaISS", "0"},
        {"CodigoMunicipalTributacao", ""},
        {"CodigoMunicipio", ""},
        {"IndiceLote", "0"},
        {"IndiceRPS", "0"},
        {"HabilitarFiscal", "N"},
        {"NFSRPS", "RPS"},
        {"ImprimirValoresTicket", "Y"},
        {"TipoPessoa", "E"},
        {"CpfCnpj", "00.000.000/0000-00"},
        {"TarifarMensalistaInadimplente", "N"},
        {"TarifarMensalistaInadimplenteDias", "10"},
        {"DadosTomadorOpcionais", "N"},
        {"SincronizarHorarioServidor", "N"},
        {"ImprimirCupomDuasVias", "N"},
        {"CodigoCCMOB", ""},
        {"MensalistaDescontoDias", "0"},
        {"MensalistaAcrescimoDias", "0"},
        {"MensalistaDescontoPercentual", "0"},
        {"MensalistaAcrescimoPercentual", "0"},
        {"MensalistaExcedenteFatura", "N"},
    };
    for (const auto &[column, value] : expected) {
        const QVariant actual = row.value(column);
        // DATETIME values arrive as QDateTime and are written in the same form as the expected
        // text; every other value is compared through toString.
        const QString text = actual.typeId() == QMetaType::QDateTime
                                 ? actual.toDateTime().toString("yyyy-MM-dd HH:mm:ss")
                                 : actual.toString();
        EXPECT_EQ(text.toStdString(), value.toStdString()) << column.toStdString();
        // The null check is needed as well, because a null value also prints as "", so expecting
        // "" for InscricaoMunicipal means empty text and not NULL.
        EXPECT_FALSE(actual.isNull()) << column.toStdString();
    }
    // The receipt header is three lines, the middle one forty dashes.
    const QStringList header = row.value("CabecalhoCupom").toString().split('\n');
    ASSERT_EQ(header.size(), 3);
    EXPECT_EQ(header[1], QString(40, '-'));
    // These columns have no value at installation and must stay NULL rather than empty text.
    for (const char *column : {"EnderecoLogradouro", "EnderecoNumero", "EnderecoComplemento", "EnderecoBairro",
                               "EnderecoCidade", "EnderecoUF", "EnderecoCEP", "FISC32_CertificadoDigitalArquivo",
                               "FISC32_CertificadoDigitalSenha"})
        EXPECT_TRUE(row.value(column).isNull()) << column;

    ASSERT_TRUE(query.exec("SELECT id, Descricao, ValorHora, ValorDiaria, HorasDiaria, Cor, Tolerancia, Tipo, "
                           "Aplicacao, TurnoManhaEntrada, _active FROM tipos_veiculos ORDER BY id"));
    // Each vehicle type is its eleven selected columns joined by spaces; for example "3 MOTO 2.5
    // 10 24 0 0 CLASSICA N 00:00 Y" is id 3 with an hourly rate of 2.5, a daily rate of 10 and 24
    // hours per day, in the order of the SELECT.
    const QStringList types{"1 BICICLETA 1 5 24 0 0 CLASSICA N 00:00 Y", "2 CARRO 5 20 24 0 0 CLASSICA N 00:00 Y",
                            "3 MOTO 2.5 10 24 0 0 CLASSICA N 00:00 Y", "4 CAMIONETE 7 35 24 0 0 CLASSICA N 00:00 Y"};
    QStringList actualTypes;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 11; ++i)
            fields << query.value(i).toString();
        actualTypes << fields.join(' ');
    }
    EXPECT_EQ(joined(actualTypes), joined(types));

    // The password column is only compared against two PASSWORD() expressions, giving 1 or 0.
    // ADMINISTRADOR matches the first and ATENDENTE the second.
    ASSERT_TRUE(query.exec("SELECT id, Usuario, Nome, Senha = PASSWORD('KVORT'), Senha = PASSWORD('BLUMS'), "
                           "PermissaoAdministrador, PermissaoAcessoCaixa, PermissaoApagarVeiculos, _active "
                           "FROM usuarios ORDER BY id"));
    QStringList users;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 9; ++i)
            fields << query.value(i).toString();
        users << fields.join(' ');
    }
    EXPECT_EQ(joined(users), joined({"1 ADMINISTRADOR ADMINISTRADOR 1 0 Y Y N Y", "2 ATENDENTE ATENDENTE 0 1 N Y N Y"}));

    // All the other tables start empty. `bloqueio-datahora` keeps its backquotes because the
    // hyphen would not parse in a bare name.
    for (const char *table : {"anotacoes", "`bloqueio-datahora`", "caixa", "convenios", "etiquetas", "fiscal",
                              "mensalistas", "mensalistas_pagamentos", "mensalistas_veiculos", "movimentos",
                              "municipios_ibge", "ordens_servicos", "ordens_servicos_itens", "planos", "recibos",
                              "tipos_servicos", "vouchers"}) {
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 0) << table;
    }
}

// Each case starts from etiquetas as installed, checks that no difference is reported, applies one
// change, and expects the report to contain the given text.
TEST(SchemaInspector, ReportsEveryKindOfDifference)
{
    TestDatabase db;
    const TableDefinition expected = DatabaseSchema::table(DatabaseSchema::InstalledVersion, "etiquetas");
    struct Case
    {
        const char *change;
        const char *reported;
    };
    const Case cases[] = {
        {"ALTER TABLE etiquetas MODIFY Cor INT(11) NULL DEFAULT 0 AFTER _update", "column 2 is `Cor`, expected `_active`"},
        {"ALTER TABLE etiquetas MODIFY Cor INT(10) NULL DEFAULT 0", "column `Cor` is int(10) NULL DEFAULT 0"},
        {"ALTER TABLE etiquetas MODIFY Cor INT(11) NOT NULL DEFAULT 0", "column `Cor` is int(11) NOT NULL DEFAULT 0"},
        {"ALTER TABLE etiquetas MODIFY Cor INT(11) NULL DEFAULT 1", "column `Cor` is int(11) NULL DEFAULT 1"},
        {"ALTER TABLE etiquetas MODIFY Descricao VARCHAR(20) NOT NULL DEFAULT ''", "NOT NULL DEFAULT '', expected"},
        {"ALTER TABLE etiquetas MODIFY _update TIMESTAMP NULL DEFAULT CURRENT_TIMESTAMP", "column `_update` is timestamp"},
        {"ALTER TABLE etiquetas DROP COLUMN Cor", "column `Cor` is missing"},
        {"ALTER TABLE etiquetas ADD COLUMN Extra INT", "unexpected column `Extra`"},
        {"ALTER TABLE etiquetas DROP PRIMARY KEY, MODIFY id INT(11) NOT NULL, ADD INDEX (id)", "primary key is ()"},
        {"ALTER TABLE etiquetas ADD INDEX porDescricao (Descricao)", "indexes are [porDescricao (Descricao)], expected []"},
        {"ALTER TABLE etiquetas ENGINE=MyISAM", "engine is MyISAM"},
        {"ALTER TABLE etiquetas CONVERT TO CHARACTER SET utf8mb4", "collation is utf8mb4"},
        {"RENAME TABLE etiquetas TO etiquetas2", "table `etiquetas` is missing"},
    };
    for (const Case &c : cases) {
        // etiquetas2 is dropped too, because the rename case leaves it behind and the next case
        // must start from a single clean table.
        db.exec("DROP TABLE IF EXISTS etiquetas");
        db.exec("DROP TABLE IF EXISTS etiquetas2");
        db.exec(expected.createStatement());
        ASSERT_TRUE(SchemaInspector::differences({expected}, SchemaInspector::read(db.connection())).isEmpty());
        db.exec(c.change);
        // All differences are joined, so the expected text may come from any line of the report.
        const QString report = SchemaInspector::differences({expected}, SchemaInspector::read(db.connection())).join('\n');
        EXPECT_TRUE(report.contains(c.reported)) << c.change << "\n  reported: " << report.toStdString();
    }
}

// Each index is listed as its table and its columns joined by commas, for example "caixa
// IdUsuario,Fechamento", so the checks below depend on column order.
TEST(DatabaseSchema, NewDatabaseHasTheIndexesOfTheDesksLookups)
{
    TestDatabase db;
    run(db, DatabaseSchema::installationStatements());
    QStringList live;
    for (const TableDefinition &table : SchemaInspector::read(db.connection()))
        for (const IndexDefinition &index : table.indexes)
            live << table.name + " " + index.columns.join(',');
    // The lookups by plate and open stay (with the entry, for the estimated stay), a subscriber's
    // last use, ticket numbers in use, the yard by type, a user's open cash entries, dates of
    // the reports and the owners of vehicles, fees, items and notes; the reports' periods (stays
    // by entry, agreement stays by exit, boxes by closing, fees by payment, orders by opening)
    // and a stay's fiscal row.
    for (const char *lookup : {"movimentos Placa,Saida,Entrada", "movimentos Placa,UltimoUsoMensalista", "movimentos Saida,NumeroCupom", "movimentos Saida,TipoVeiculo",
                               "caixa IdUsuario,Fechamento", "caixa DataHora", "recibos DataEmissao",
                               "mensalistas_pagamentos IdMensalista,DataVencimento", "mensalistas_veiculos IdMensalista",
                               "ordens_servicos Placa", "ordens_servicos NumeroOS", "ordens_servicos_itens IdOS",
                               "vouchers Codigo", "vouchers Placa", "anotacoes Placa",
                               "movimentos Entrada", "movimentos Convenio,Saida", "caixa Fechamento,IdUsuario",
                               "mensalistas_pagamentos DataPagamento", "ordens_servicos DataHora", "fiscal Referencia,Origem"})
        EXPECT_TRUE(live.contains(QString::fromLatin1(lookup))) << lookup;

    // Ensuring them again on a database that has them changes nothing.
    run(db, DatabaseSchema::indexStatements());
    // After indexStatements runs again, the tables must still match the installed form exactly: no
    // duplicate index and no changed key.
    EXPECT_EQ(joined(SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::InstalledVersion),
                                                  SchemaInspector::read(db.connection()))),
              "");
}
