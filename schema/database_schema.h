#pragma once

#include "schema/sql_statement.h"
#include "schema/table_definition.h"

#include <QList>
#include <QString>
#include <QStringList>

// The one definition of the database `torvane`: every table with its columns, keys, secondary
// indexes and first rows, in two forms. The secondary indexes (ix_<table>_<columns>) are the
// same in both and change no column or row; the schema version does not count them.
//
//  - CurrentVersion (155): the schema the desk's upgrade leaves behind and the programs work on.
//  - InstalledVersion (143): the form TVMAN creates. It is the current form without what the
//    upgrade steps 143 to 154 change; those differences are listed in one place
//    (database_schema.cpp, installedForm()) so that each can be checked against its step:
//      ordens_servicos  without ItensNaoEntregues, ValorServicos                  (step 143)
//      configuracoes    without FISC32_CodigoItemListaServico                     (step 144)
//                       MensalistaExcedenteFatura last, after the FISC32_ columns,
//                       and without MensalistaAposPagamento                       (step 147)
//                       without the three MensalistaEmail... switches             (step 152)
//      usuarios         PermissaoApagarVeiculos in place of PermissaoCancelarMovimentos
//                                                                                 (step 147)
//                       PermissaoGerarRPS, PermissaoTransmissaoArquivo after
//                       PermissaoRelatorioMensalistas, and none of PermissaoEditarOS ...
//                       PermissaoGraficoFaturamento                               (step 149)
//      caixa            without IdMovimento (step 147) and Convenio (step 153)
//      tipos_veiculos   without PrimeiraHoraImperativo                            (step 150)
//      fiscal           without InscricaoMunicipal                                (step 154)
//      no controle_emails_mensalistas_* tables                                    (step 152)
//    The suite's own tables (ownTableStatements()) are in both forms.
//    Steps 145/146 and the data steps leave the form unchanged.
//
// Typical uses:
//   DatabaseSchema::installationStatements()  -> what TVMAN runs, in order, to create the tables
//   SchemaInspector::read(db)                 -> the live tables of a connection's database
//   SchemaInspector::differences(DatabaseSchema::tables(DatabaseSchema::CurrentVersion), live)
//                                              -> empty when an upgraded database is exactly current
class DatabaseSchema
{
public:
    static constexpr int InstalledVersion = 143;
    static constexpr int CurrentVersion = 155;

    // The tables of the given form (InstalledVersion or CurrentVersion) in alphabetical order
    // of their names, the order in which they are created. Any other version: empty list.
    static QList<TableDefinition> tables(int version);
    // One table of a form, or an empty definition (no name) when the form has no such table.
    static TableDefinition table(int version, const QString &name);

    // The creation script of a new database, in order: for each table of the installed form,
    // CREATE TABLE IF NOT EXISTS followed at once by its first rows (FirstRows). Texts of the
    // first rows pass through the translation layer when this is called, so it gives them in
    // the language the program runs in.
    static QList<SqlStatement> installationStatements();

    // CREATE TABLE IF NOT EXISTS for the tables the suite adds of its own (the audit trail, the
    // named settings of preferencias, tarefas_servico with the background tasks' leases, travas
    // with the registers' guard rows): in both forms, and ensured by each login's upgrade like
    // the indexes, without changing the version.
    static QList<SqlStatement> ownTableStatements();

    // CREATE INDEX IF NOT EXISTS for every secondary index of the current form, table by table:
    // what each login's upgrade runs after its steps so that a database of any age has them.
    static QList<SqlStatement> indexStatements();
};
