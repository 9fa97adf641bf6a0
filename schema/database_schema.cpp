/*
 * Describes the database tables of two schema versions as data and turns them into SQL statements.
 * currentForm lists every table column by column through the compact col/tableOf helpers, then
 * attaches the secondary indexes. installedForm derives the older installed form from a copy of
 * the current one by undoing later upgrade steps, newest first. DatabaseSchema::tables builds each
 * form once on first use and returns that cached list; table picks one table by name; and the
 * three statement builders produce creation statements for a new installation, for the suite's own
 * tables, and for the indexes. Any other version number yields an empty list.
 */
#include "schema/database_schema.h"

#include "schema/first_rows.h"

#include <algorithm>

namespace {

// A column from the compact notation of the tables below. `dflt` is "" (no default),
// "NULL", "AUTO_INCREMENT", "CURRENT_TIMESTAMP", "CURRENT_TIMESTAMP ON UPDATE" or a literal
// as the server shows it ("'Y'", "0.00").
ColumnDefinition col(const char *name, const char *type, bool nullable, const char *dflt)
{
    // The dflt text picks both the default kind and the two flags, so one string per column
    // replaces four fields at the call sites.
    ColumnDefinition column;
    // The names and types here are plain ASCII literals, so fromLatin1 converts them unchanged.
    column.name = QString::fromLatin1(name);
    column.type = QString::fromLatin1(type);
    column.nullable = nullable;
    const QString value = QString::fromLatin1(dflt);
    // An empty text means no default at all. With nullable false, as at every call site here, the
    // inserting statement must supply a value.
    if (value.isEmpty()) {
        column.defaultKind = ColumnDefinition::Default::None;
    } else if (value == "NULL") {
        column.defaultKind = ColumnDefinition::Default::Null;
    } else if (value == "AUTO_INCREMENT") {
        column.defaultKind = ColumnDefinition::Default::None;
        column.autoIncrement = true;
    } else if (value.startsWith("CURRENT_TIMESTAMP")) {
        column.defaultKind = ColumnDefinition::Default::CurrentTimestamp;
        column.onUpdateCurrentTimestamp = value.endsWith("ON UPDATE");
    } else {
        // Any other text is kept verbatim as the literal, quotes included, e.g. "'00:00'" or
        // "0.00".
        column.defaultKind = ColumnDefinition::Default::Value;
        column.defaultValue = value;
    }
    return column;
}

// Only the name, the columns and the key are set here. The indexes are filled later by
// addSecondaryIndexes, and currentForm clears the collation of two tables; everything else keeps
// TableDefinition's defaults.
TableDefinition tableOf(const char *name, QList<ColumnDefinition> columns, QStringList primaryKey)
{
    TableDefinition table;
    table.name = QString::fromLatin1(name);
    table.columns = std::move(columns);
    table.primaryKey = std::move(primaryKey);
    return table;
}

// Yes and No name the nullable argument of col(), so a column line reads as name, type, nullable,
// default.
constexpr bool Yes = true;
constexpr bool No = false;

// The bookkeeping columns that most tables begin with.
ColumnDefinition lastChange() { return col("_update", "timestamp", Yes, "CURRENT_TIMESTAMP ON UPDATE"); }
// NOT NULL with 'Y', so a row inserted without the column is active. Deletions set it to 'N'
// instead of removing the row.
ColumnDefinition active() { return col("_active", "enum('Y','N')", No, "'Y'"); }
// The same nullable int(11) appears in most tables. mensalistas_veiculos and configuracoes declare
// their own _webId instead, with a different type or default.
ColumnDefinition webId() { return col("_webId", "int(11)", Yes, "NULL"); }
// Used as the first listed key column of the tables that call it. Callers name the same column in
// tableOf's primaryKey list.
ColumnDefinition key(const char *name) { return col(name, "int(11)", No, "AUTO_INCREMENT"); }

// The lookups of the desk and the reports by plate, open stay, ticket number, user's open cash
// entries, date and owner, which would otherwise read whole tables once a lot has years of
// history. A plate's stays carry their entry and its subscriber's last use in the index, so
// that the estimated stay and the subscriber's last use never read the rows of a frequent
// plate. The reports' periods are ranges on a date: the stays by entry (the movement report and
// the overview's hours), the agreement stays by exit, the cash boxes by closing moment (with the
// user, as the boxes are grouped), the fees by payment date and the service orders by opening;
// the movement report finds each stay's fiscal row by its reference. Every indexed column exists
// in both forms, so both carry the same indexes; the upgrade creates them on databases made
// before they existed.
void addSecondaryIndexes(QList<TableDefinition> &tables)
{
    // Each entry is a table name and the ordered columns of one index. Column order matters,
    // because an index serves lookups on its leading columns. This is why caixa has both orders:
    // one leads with the closing moment for period reports, the other with the user for that
    // user's entries. Two entries for the same columns in the same order would produce two indexes
    // with the same name.
    const std::pair<const char *, QStringList> indexes[] = {
        {"anotacoes", {"Placa"}},
        {"auditoria", {"DataHora"}},
        {"caixa", {"DataHora"}},
        {"caixa", {"Fechamento", "IdUsuario"}},
        {"caixa", {"IdUsuario", "Fechamento"}},
        {"fiscal", {"Referencia", "Origem"}},
        {"mensalistas_pagamentos", {"DataPagamento"}},
        {"mensalistas_pagamentos", {"IdMensalista", "DataVencimento"}},
        {"mensalistas_veiculos", {"IdMensalista"}},
        {"movimentos", {"Convenio", "Saida"}},
        {"movimentos", {"Entrada"}},
        {"movimentos", {"Placa", "Saida", "Entrada"}},
        {"movimentos", {"Placa", "UltimoUsoMensalista"}},
        {"movimentos", {"Saida", "NumeroCupom"}},
        {"movimentos", {"Saida", "TipoVeiculo"}},
        {"ordens_servicos", {"DataHora"}},
        {"ordens_servicos", {"NumeroOS"}},
        {"ordens_servicos", {"Placa"}},
        {"ordens_servicos_itens", {"IdOS"}},
        {"recibos", {"DataEmissao"}},
        {"vouchers", {"Codigo"}},
        {"vouchers", {"Placa"}},
    };
    // Each entry is looked up in the list built so far, so currentForm must call this after every
    // table has been listed.
    for (const auto &[tableName, columns] : indexes) {
        // A linear search by exact table name, which is enough for the twenty-odd tables here.
        const auto table = std::find_if(tables.begin(), tables.end(),
                                        [&](const TableDefinition &t) { return t.name == QLatin1String(tableName); });
        // An entry naming a table that is not in the list is caught only by this debug-build
        // assertion.
        Q_ASSERT(table != tables.end());
        // The name is derived from the table and columns: {"caixa", {"Fechamento", "IdUsuario"}}
        // becomes "ix_caixa_Fechamento_IdUsuario", so the same entry always produces the same
        // name.
        table->indexes.append({"ix_" + table->name + '_' + columns.join('_'), columns});
    }
    // Sorting by name gives every table's index list a fixed order independent of the order of
    // entries above. For example, movimentos lists ix_movimentos_Convenio_Saida before
    // ix_movimentos_Entrada, and ix_movimentos_Placa_Saida_Entrada before
    // ix_movimentos_Placa_UltimoUsoMensalista. indexStatements emits them in this order.
    for (TableDefinition &table : tables)
        std::sort(table.indexes.begin(), table.indexes.end(),
                  [](const IndexDefinition &a, const IndexDefinition &b) { return a.name < b.name; });
}

// The current schema (version 155), table by table in alphabetical order.
QList<TableDefinition> currentForm()
{
    // installedForm edits these column lists by position (insertAfter, moveToEnd), so the order in
    // which columns are listed is part of the definition and not only presentation. Tables with an
    // empty key list (configuracoes, the e-mail control tables, municipios_ibge) get no primary
    // key.
    QList<TableDefinition> tables{
        tableOf("anotacoes", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("Placa", "varchar(8)", Yes, "NULL"),
            col("Mensagem", "varchar(50)", Yes, "NULL"),
            col("ImpedirEntrada", "enum('Y','N')", No, "'N'"),
            col("ImprimirNoCupom", "enum('Y','N')", No, "'N'"),
        }, {"id"}),
        // The suite's own: the audit trail, a chain of lines each sealed with the hash of the one
        // before, and the chain's head (one row, the lock every writer takes, so the chain never
        // forks).
        tableOf("auditoria", {
            col("id", "int(11)", No, ""),
            col("DataHora", "datetime", No, ""),
            col("IdUsuario", "int(11)", Yes, "NULL"),
            col("Usuario", "varchar(50)", Yes, "NULL"),
            col("Computador", "varchar(40)", Yes, "NULL"),
            col("Tipo", "varchar(30)", No, ""),
            col("Tabela", "varchar(30)", Yes, "NULL"),
            col("Referencia", "int(11)", Yes, "NULL"),
            col("Descricao", "varchar(250)", Yes, "NULL"),
            col("Valor", "decimal(19,2)", Yes, "NULL"),
            col("Antes", "text", Yes, "NULL"),
            col("Depois", "text", Yes, "NULL"),
            col("Hash", "char(64)", No, ""),
        }, {"id"}),
        tableOf("auditoria_cadeia", {
            col("id", "int(11)", No, ""),
            col("UltimoId", "int(11)", No, "0"),
            col("Hash", "char(64)", No, ""),
        }, {"id"}),
        tableOf("bloqueio-datahora", {
            col("Computador", "varchar(30)", No, "''"),
            col("DataHora", "datetime", Yes, "NULL"),
        }, {"Computador"}),
        tableOf("caixa", {
            lastChange(),
            webId(),
            key("id"),
            col("Descricao", "varchar(250)", No, ""),
            col("Valor", "double(19,2)", No, "0.00"),
            col("Fechamento", "datetime", Yes, "NULL"),
            col("IdUsuario", "int(11)", No, ""),
            col("DataHora", "datetime", No, ""),
            col("Tipo", "int(1)", No, ""),
            col("FormaPgto", "int(2)", No, "1"),
            col("Convenio", "int(11)", No, "0"),
            col("IdMovimento", "int(11)", No, "0"),
        }, {"id"}),
        tableOf("configuracoes", {
            col("_webId", "int(11)", No, "1"),
            lastChange(),
            col("VersaoBanco", "int(11)", Yes, "NULL"),
            col("CabecalhoCupom", "text", Yes, "NULL"),
            col("NumeroCupom", "int(4)", Yes, "NULL"),
            col("NumeroOS", "int(4)", Yes, "NULL"),
            col("UltimoFechamentoCaixa", "datetime", Yes, "NULL"),
            col("SempreImprimirSaida", "enum('Y','N')", Yes, "'N'"),
            col("MensagemInadimplente", "varchar(40)", Yes, "NULL"),
            col("UltimoFechamentoIndice", "int(4)", Yes, "NULL"),
            col("LinhasExtrasCupom", "int(2)", Yes, "NULL"),
            col("ImprimirLPT1", "enum('Y','N')", Yes, "'N'"),
            col("InternetAtiva", "enum('Y','N')", No, "'N'"),
            col("RazaoSocial", "varchar(100)", Yes, "NULL"),
            col("ImprimirCodigoBarrasTicket", "enum('Y','N')", Yes, "'N'"),
            col("MensalistaAvisarEntrada", "enum('Y','N')", Yes, "'N'"),
            col("MensalistaCorPatio", "int(11)", No, "0"),
            col("MensalistaNaoImprimirTicket", "enum('Y','N')", Yes, "'N'"),
            col("MensalistaDescontoExcedente", "int(3)", No, "0"),
            col("MensalistaEmailVencimento", "enum('Y','N')", Yes, "'N'"),
            col("MensalistaEmailVencimentoHistorico", "enum('Y','N')", Yes, "'N'"),
            col("MensalistaEmailVencido", "enum('Y','N')", Yes, "'N'"),
            col("PermanenciaOrdem", "enum('Y','N')", Yes, "'N'"),
            col("DescricaoOpcional", "enum('Y','N')", No, "'Y'"),
            col("InscricaoMunicipal", "varchar(20)", Yes, "NULL"),
            col("OptanteSimples", "enum('Y','N')", Yes, "'N'"),
            col("IncentivadorCultural", "enum('Y','N')", Yes, "'N'"),
            col("AliquotaISS", "double(19,2)", Yes, "0.00"),
            col("CodigoMunicipalTributacao", "varchar(30)", Yes, "NULL"),
            col("CodigoMunicipio", "varchar(10)", Yes, "NULL"),
            col("IndiceLote", "int(11)", Yes, "0"),
            col("IndiceRPS", "int(11)", Yes, "0"),
            col("HabilitarFiscal", "enum('Y','N')", Yes, "'N'"),
            col("NFSRPS", "enum('NFS','RPS')", Yes, "'RPS'"),
            col("ImprimirValoresTicket", "enum('Y','N')", Yes, "'N'"),
            col("TipoPessoa", "enum('E','P')", No, "'P'"),
            col("CpfCnpj", "varchar(20)", Yes, "NULL"),
            col("EnderecoLogradouro", "varchar(200)", Yes, "NULL"),
            col("EnderecoNumero", "varchar(10)", Yes, "NULL"),
            col("EnderecoComplemento", "varchar(30)", Yes, "NULL"),
            col("EnderecoBairro", "varchar(30)", Yes, "NULL"),
            col("EnderecoCidade", "varchar(100)", Yes, "NULL"),
            col("EnderecoUF", "varchar(2)", Yes, "NULL"),
            col("EnderecoCEP", "varchar(12)", Yes, "NULL"),
            col("TarifarMensalistaInadimplente", "enum('Y','N')", Yes, "'N'"),
            col("TarifarMensalistaInadimplenteDias", "int(11)", Yes, "0"),
            col("DadosTomadorOpcionais", "enum('Y','N')", Yes, "'N'"),
            col("SincronizarHorarioServidor", "enum('Y','N')", No, "'N'"),
            col("ImprimirCupomDuasVias", "enum('Y','N')", No, "'N'"),
            col("CodigoCCMOB", "varchar(50)", Yes, "NULL"),
            col("MensalistaDescontoDias", "int(11)", Yes, "0"),
            col("MensalistaAcrescimoDias", "int(11)", Yes, "0"),
            col("MensalistaDescontoPercentual", "double(19,2)", Yes, "0.00"),
            col("MensalistaAcrescimoPercentual", "double(19,2)", Yes, "0.00"),
            col("MensalistaExcedenteFatura", "enum('Y','N')", No, "'N'"),
            col("MensalistaAposPagamento", "enum('Y','N')", No, "'N'"),
            col("FISC32_CertificadoDigitalArquivo", "varchar(250)", Yes, "NULL"),
            col("FISC32_CertificadoDigitalSenha", "varchar(250)", Yes, "NULL"),
            col("FISC32_CodigoItemListaServico", "varchar(5)", Yes, "NULL"),
        }, {}),
        tableOf("controle_emails_mensalistas_aviso_vencimento", {
            col("IdMensalista", "int(11)", No, ""),
            col("Mes", "int(11)", No, ""),
            col("Ano", "int(11)", No, ""),
            col("dataHora", "datetime", No, "CURRENT_TIMESTAMP"),
        }, {}),
        tableOf("controle_emails_mensalistas_vencidos", {
            col("IdMensalista", "int(11)", No, ""),
            col("Mes", "int(11)", No, ""),
            col("Ano", "int(11)", No, ""),
            col("dataHora", "datetime", No, "CURRENT_TIMESTAMP"),
        }, {}),
        tableOf("convenios", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("Descricao", "varchar(60)", Yes, "NULL"),
            col("Minutos", "int(11)", Yes, "0"),
            col("Valor", "double(19,2)", Yes, "0.00"),
            col("Cobranca", "enum('CLIENTE','CONVENIADO')", No, "'CLIENTE'"),
            col("PrePago", "enum('Y','N')", Yes, "'N'"),
            col("DescontoPercentual", "int(3)", Yes, "0"),
            col("DescontoValor", "double(19,2)", Yes, "0.00"),
            col("IdTabela", "int(11)", Yes, "0"),
            col("Tipo", "enum('MINUTOS','TABELA','DESCONTO_PERCENTUAL','DESCONTO_VALOR')", No, "'MINUTOS'"),
        }, {"id"}),
        tableOf("etiquetas", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("Descricao", "varchar(20)", No, ""),
            col("Cor", "int(11)", Yes, "0"),
        }, {"id"}),
        tableOf("fiscal", {
            lastChange(),
            webId(),
            key("Id"),
            col("Origem", "varchar(40)", Yes, "NULL"),
            col("Referencia", "int(11)", Yes, "NULL"),
            col("NumeroRPS", "varchar(15)", Yes, "NULL"),
            col("NumeroNFS", "varchar(20)", Yes, "''"),
            col("ChaveAcesso", "varchar(100)", Yes, "NULL"),
            col("NumeroLote", "int(11)", Yes, "NULL"),
            col("DataEmissao", "datetime", Yes, "NULL"),
            col("EnvioLoteRPS", "datetime", Yes, "NULL"),
            col("TipoPessoa", "enum('E','P')", Yes, "NULL"),
            col("CpfCnpj", "varchar(18)", Yes, "NULL"),
            col("InscricaoMunicipal", "varchar(18)", Yes, "NULL"),
            col("NomeRazao", "varchar(100)", Yes, "NULL"),
            col("EnderecoCEP", "varchar(10)", Yes, "NULL"),
            col("EnderecoLogradouro", "varchar(200)", Yes, "NULL"),
            col("EnderecoNumero", "varchar(10)", Yes, "NULL"),
            col("EnderecoComplemento", "varchar(30)", Yes, "NULL"),
            col("EnderecoBairro", "varchar(30)", Yes, "NULL"),
            col("EnderecoCidade", "varchar(100)", Yes, "NULL"),
            col("EnderecoCidadeIBGE", "varchar(10)", Yes, "NULL"),
            col("EnderecoCidadeSIAFI", "varchar(10)", Yes, "NULL"),
            col("EnderecoUF", "varchar(2)", Yes, "NULL"),
            col("ValorBruto", "double(19,2)", Yes, "0.00"),
            col("ISSRetido", "enum('Y','N')", Yes, "'N'"),
            col("ValorISS", "double(19,2)", Yes, "0.00"),
            col("ValorLiquido", "double(19,2)", Yes, "0.00"),
            col("Extrato", "text", Yes, "NULL"),
        }, {"Id"}),
        tableOf("mensalistas", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("NomeCliente", "varchar(100)", Yes, "NULL"),
            col("TipoPessoa", "enum('E','P')", No, "'P'"),
            col("EnderecoCEP", "varchar(10)", Yes, "NULL"),
            col("EnderecoLogradouro", "varchar(200)", Yes, "NULL"),
            col("EnderecoNumero", "varchar(10)", Yes, "NULL"),
            col("EnderecoComplemento", "varchar(30)", Yes, "NULL"),
            col("EnderecoBairro", "varchar(30)", Yes, "NULL"),
            col("EnderecoCidade", "varchar(100)", Yes, "NULL"),
            col("EnderecoUF", "varchar(2)", Yes, "NULL"),
            col("Telefone", "varchar(15)", Yes, "NULL"),
            col("Celular", "varchar(15)", Yes, "NULL"),
            col("Email", "varchar(200)", Yes, "NULL"),
            col("CpfCnpj", "varchar(18)", Yes, "NULL"),
            col("IdPlano", "int(11)", No, "0"),
            col("Validade", "date", Yes, "NULL"),
            col("Observacoes", "text", Yes, "NULL"),
        }, {"id"}),
        tableOf("mensalistas_pagamentos", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("IdMensalista", "int(11)", No, "0"),
            col("Historico", "text", No, ""),
            col("DataVencimento", "date", No, ""),
            col("DataPagamento", "date", Yes, "NULL"),
            col("ValorTotal", "double(19,2)", No, "0.00"),
            col("ValorPago", "double(19,2)", Yes, "0.00"),
            col("ValorAcrescimo", "double(19,2)", Yes, "0.00"),
            col("ValorDesconto", "double(19,2)", Yes, "0.00"),
        }, {"id"}),
        tableOf("mensalistas_veiculos", {
            lastChange(),
            active(),
            col("_webId", "varchar(8)", Yes, "NULL"),
            col("IdMensalista", "int(11)", Yes, "0"),
            col("IdTipoVeiculo", "int(11)", Yes, "0"),
            col("Placa", "varchar(8)", No, ""),
            col("Descricao", "varchar(50)", Yes, "NULL"),
        }, {"Placa"}),
        tableOf("movimentos", {
            lastChange(),
            webId(),
            key("id"),
            col("NumeroCupom", "int(11)", No, "0"),
            col("TipoVeiculo", "int(11)", No, "0"),
            col("Tabela", "int(11)", No, "0"),
            col("Placa", "varchar(8)", No, ""),
            col("Descricao", "varchar(50)", Yes, "NULL"),
            col("Etiquetas", "varchar(50)", Yes, "NULL"),
            col("Entrada", "datetime", Yes, "NULL"),
            col("Saida", "datetime", Yes, "NULL"),
            col("UltimoUsoMensalista", "datetime", Yes, "NULL"),
            col("MinutosUsoMensalista", "int(11)", No, "0"),
            col("Tempo", "varchar(10)", Yes, "'00:00'"),
            col("ValorPago", "double(19,2)", Yes, "0.00"),
            col("Extrato", "text", Yes, "NULL"),
            col("Convenio", "int(11)", Yes, "0"),
            col("ConvenioPagoCliente", "enum('Y','N')", Yes, "'N'"),
            col("ValorConvenio", "double(19,2)", Yes, "0.00"),
            col("MultivagasEntrada", "datetime", Yes, "NULL"),
            col("Voucher", "varchar(6)", Yes, "NULL"),
            col("ValorVoucher", "double(19,2)", Yes, "0.00"),
        }, {"id"}),
        tableOf("municipios_ibge", {
            col("codigo", "varchar(10)", Yes, "NULL"),
            col("siafi", "varchar(10)", Yes, "NULL"),
            col("municipio", "varchar(50)", Yes, "NULL"),
            col("uf", "varchar(2)", Yes, "NULL"),
        }, {}),
        tableOf("ordens_servicos", {
            lastChange(),
            webId(),
            key("id"),
            col("NumeroOS", "int(11)", No, "0"),
            col("NomeCliente", "varchar(50)", Yes, "NULL"),
            col("Telefone", "varchar(15)", Yes, "NULL"),
            col("DataHora", "datetime", Yes, "CURRENT_TIMESTAMP"),
            col("DataEntrega", "date", Yes, "NULL"),
            col("HoraEntrega", "time", Yes, "NULL"),
            col("AnexarMovimento", "enum('Y','N')", No, "'N'"),
            col("Placa", "varchar(8)", Yes, "NULL"),
            col("IdMensalistaDebito", "int(11)", Yes, "0"),
            col("ValorPago", "double(19,2)", No, "0.00"),
            col("ItensNaoEntregues", "int(11)", Yes, "0"),
            col("ValorServicos", "double(19,2)", Yes, "0.00"),
        }, {"id"}),
        tableOf("ordens_servicos_itens", {
            lastChange(),
            webId(),
            key("id"),
            col("IdOS", "int(11)", No, ""),
            col("IdTipoServico", "int(11)", Yes, "NULL"),
            col("Descricao", "varchar(60)", Yes, "NULL"),
            col("Tamanho", "double(19,2)", No, "0.00"),
            col("DataHora", "datetime", No, "CURRENT_TIMESTAMP ON UPDATE"),
            col("Finalizacao", "datetime", Yes, "NULL"),
            col("Entregue", "datetime", Yes, "NULL"),
            col("Responsavel", "varchar(30)", Yes, "NULL"),
            col("ValorUnitario", "double(19,2)", No, "0.00"),
            col("ValorTotal", "double(19,2)", No, "0.00"),
            col("Observacoes", "text", Yes, "NULL"),
        }, {"id", "IdOS"}),
        tableOf("planos", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("Descricao", "varchar(60)", No, ""),
            col("Configuracao", "text", Yes, "NULL"),
            col("ValorMensal", "double(19,2)", No, "0.00"),
            col("Vagas", "int(2)", No, "0"),
        }, {"id"}),
        // The suite's own: settings of the desk kept by name, for switches the settings row has no
        // column for (a new column would change the row older desks and the fiscal module read).
        tableOf("preferencias", {
            col("Chave", "varchar(60)", No, ""),
            col("Valor", "varchar(250)", Yes, "NULL"),
        }, {"Chave"}),
        tableOf("recibos", {
            lastChange(),
            webId(),
            key("id"),
            col("DataEmissao", "datetime", Yes, "NULL"),
            col("Descricao", "varchar(250)", Yes, "NULL"),
            col("TipoPessoa", "enum('E','P')", Yes, "NULL"),
            col("CpfCnpj", "varchar(20)", Yes, "NULL"),
            col("NomeRazao", "varchar(50)", Yes, "NULL"),
            col("EnderecoCEP", "varchar(10)", Yes, "NULL"),
            col("EnderecoLogradouro", "varchar(200)", Yes, "NULL"),
            col("EnderecoNumero", "varchar(10)", Yes, "NULL"),
            col("EnderecoComplemento", "varchar(30)", Yes, "NULL"),
            col("EnderecoBairro", "varchar(30)", Yes, "NULL"),
            col("EnderecoCidade", "varchar(100)", Yes, "NULL"),
            col("EnderecoUF", "varchar(2)", Yes, "NULL"),
            col("Numero", "varchar(10)", Yes, "NULL"),
            col("Complemento", "varchar(10)", Yes, "NULL"),
            col("ValorPago", "double(19,2)", Yes, "0.00"),
            col("FormaPgto", "int(1)", Yes, "NULL"),
            col("VoucherCodigo", "varchar(6)", Yes, "NULL"),
            col("NumeroOS", "varchar(4)", Yes, "NULL"),
            col("NumeroCupom", "varchar(4)", Yes, "NULL"),
            col("VeiculoPlaca", "varchar(8)", Yes, "NULL"),
            col("VeiculoDescricao", "varchar(50)", Yes, "NULL"),
            col("VeiculoTipo", "varchar(50)", Yes, "NULL"),
            col("VeiculoEntrada", "datetime", Yes, "NULL"),
            col("VeiculoSaida", "datetime", Yes, "NULL"),
            col("VeiculoTempo", "varchar(8)", Yes, "NULL"),
            col("Extrato", "text", Yes, "NULL"),
        }, {"id"}),
        // The suite's own: one lease row per background task that must run on one computer
        // at a time. A row (not a named lock) so that the guard also holds on a cluster.
        tableOf("tarefas_servico", {
            col("Tarefa", "varchar(40)", No, ""),
            col("Dono", "varchar(100)", Yes, "NULL"),
            col("Validade", "datetime", Yes, "NULL"),
        }, {"Tarefa"}),
        // The suite's own: one guard row per register whose uniqueness checks must not
        // interleave between desks. A writer bumps its row inside its transaction: the row
        // lock makes the others wait, and on a cluster the write makes two nodes' writers
        // conflict at commit, where a row merely read would not.
        tableOf("travas", {
            col("Nome", "varchar(40)", No, ""),
            col("Uso", "bigint(20)", No, "0"),
        }, {"Nome"}),
        tableOf("tipos_servicos", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("Descricao", "varchar(60)", Yes, "NULL"),
            col("Valor", "double(19,2)", Yes, "0.00"),
            col("PorTamanho", "enum('Y','N')", No, "'N'"),
        }, {"id"}),
        tableOf("tipos_veiculos", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("Descricao", "varchar(50)", Yes, "NULL"),
            col("Cor", "int(11)", No, "0"),
            col("Tolerancia", "int(11)", No, "0"),
            col("Tipo", "enum('CLASSICA')", No, "'CLASSICA'"),
            col("Aplicacao", "enum('N','C')", No, "'N'"),
            col("Valor15min", "double(19,2)", Yes, "0.00"),
            col("Valor30min", "double(19,2)", Yes, "0.00"),
            col("ValorHora", "double(19,2)", Yes, "0.00"),
            col("ValorDiaria", "double(19,2)", Yes, "0.00"),
            col("ValorPernoite", "double(19,2)", Yes, "0.00"),
            col("CortesiaMinutos", "int(11)", Yes, "0"),
            col("PrimeiraHoraMinutos", "int(11)", Yes, "0"),
            col("PrimeiraHoraImperativo", "enum('Y','N')", No, "'N'"),
            col("Valor15minAdicional", "double(19,2)", Yes, "0.00"),
            col("Valor30minAdicional", "double(19,2)", Yes, "0.00"),
            col("PrimeiraHoraValor", "double(19,2)", Yes, "0.00"),
            col("ValorHoraAdicional", "double(19,2)", Yes, "0.00"),
            col("Lotacao", "int(11)", Yes, "0"),
            col("PernoiteLimitar", "enum('Y','N')", Yes, "'N'"),
            col("PernoiteEntrada", "varchar(5)", Yes, "NULL"),
            col("PernoiteSaida", "varchar(5)", Yes, "NULL"),
            col("HorasPernoite", "int(11)", No, "0"),
            col("HorasDiaria", "int(11)", No, "0"),
            col("TurnoManhaEntrada", "varchar(5)", Yes, "'00:00'"),
            col("TurnoManhaSaida", "varchar(5)", Yes, "'00:00'"),
            col("TurnoManhaValor", "double(19,2)", Yes, "0.00"),
            col("TurnoTardeEntrada", "varchar(5)", Yes, "'00:00'"),
            col("TurnoTardeSaida", "varchar(5)", Yes, "'00:00'"),
            col("TurnoTardeValor", "double(19,2)", Yes, "0.00"),
        }, {"id"}),
        tableOf("usuarios", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("Usuario", "varchar(30)", No, ""),
            col("Nome", "varchar(200)", Yes, "NULL"),
            col("Senha", "varchar(250)", No, ""),
            col("PermissaoTiposVeiculos", "enum('Y','N')", No, "'N'"),
            col("PermissaoMensalistas", "enum('Y','N')", No, "'N'"),
            col("PermissaoConvenios", "enum('Y','N')", No, "'N'"),
            col("PermissaoCancelarMovimentos", "enum('Y','N')", No, "'N'"),
            col("PermissaoSangriaCaixa", "enum('Y','N')", No, "'N'"),
            col("PermissaoSuprimentoCaixa", "enum('Y','N')", No, "'N'"),
            col("PermissaoAnotacoes", "enum('Y','N')", No, "'N'"),
            col("PermissaoPlanos", "enum('Y','N')", No, "'N'"),
            col("PermissaoAdministrador", "enum('Y','N')", No, "'N'"),
            col("PermissaoVouchersEditar", "enum('Y','N')", No, "'N'"),
            col("PermissaoVouchersVender", "enum('Y','N')", No, "'N'"),
            col("PermissaoTiposServicos", "enum('Y','N')", No, "'N'"),
            col("PermissaoRelatorioMovimentacao", "enum('Y','N')", No, "'N'"),
            col("PermissaoRelatorioConvenios", "enum('Y','N')", No, "'N'"),
            col("PermissaoRelatorioCaixa", "enum('Y','N')", No, "'N'"),
            col("PermissaoRelatorioMensalistas", "enum('Y','N')", No, "'N'"),
            col("PermissaoGraficoTipoVeiculo", "enum('Y','N')", No, "'N'"),
            col("PermissaoGraficoHorario", "enum('Y','N')", No, "'N'"),
            col("PermissaoEditarOS", "enum('Y','N')", No, "'N'"),
            col("PermissaoExcluirOS", "enum('Y','N')", No, "'N'"),
            col("PermissaoGraficoPermanencia", "enum('Y','N')", No, "'N'"),
            col("PermissaoRelatorioPagamentos", "enum('Y','N')", No, "'N'"),
            col("PermissaoCadastrarMensalista", "enum('Y','N')", No, "'N'"),
            col("PermissaoGraficoFaturamento", "enum('Y','N')", No, "'N'"),
            col("PermissaoAcessoCaixa", "enum('Y','N')", No, "'Y'"),
        }, {"id"}),
        tableOf("vouchers", {
            lastChange(),
            active(),
            webId(),
            key("id"),
            col("Codigo", "varchar(6)", Yes, "NULL"),
            col("Placa", "varchar(8)", Yes, "NULL"),
            col("Descricao", "varchar(40)", Yes, "NULL"),
            col("SaldoAtual", "double(19,2)", Yes, "0.00"),
            col("ValorTotal", "double(19,2)", Yes, "0.00"),
        }, {"id"}),
    };
    // The two e-mail control tables are made by the upgrade with the server's default
    // character set.
    for (TableDefinition &table : tables) {
        // startsWith matches exactly the two controle_emails_ tables and no other name in the
        // list.
        if (table.name.startsWith("controle_emails_"))
            table.collation.clear();
    }
    // The indexes are attached here, to the current form. installedForm starts from this result,
    // so the installed form carries the same indexes, as the note above addSecondaryIndexes
    // requires.
    addSecondaryIndexes(tables);
    return tables;
}

// Each name is looked up again after the previous removal, because removeAt shifts every later
// column up by one. A name that is not present is caught only by the debug assertion.
void removeColumns(TableDefinition &table, const QStringList &names)
{
    for (const QString &name : names) {
        const int index = table.columnIndex(name);
        Q_ASSERT(index >= 0);
        table.columns.removeAt(index);
    }
}

// The new columns keep their given order right after `after`. If `after` is at position 5, two
// columns land at 6 and 7, and the column that was at 6 moves to 8.
void insertAfter(TableDefinition &table, const QString &after, const QList<ColumnDefinition> &columns)
{
    const int index = table.columnIndex(after);
    Q_ASSERT(index >= 0);
    for (int i = 0; i < columns.size(); ++i)
        table.columns.insert(index + 1 + i, columns[i]);
}

// takeAt removes the column and append puts it last, so every column that followed it moves up by
// one.
void moveToEnd(TableDefinition &table, const QString &name)
{
    const int index = table.columnIndex(name);
    Q_ASSERT(index >= 0);
    table.columns.append(table.columns.takeAt(index));
}

// Returns a reference into the list. It stays usable only while the list itself is not reshaped,
// which is why installedForm takes its references after the erase of step 152.
TableDefinition &find(QList<TableDefinition> &tables, const QString &name)
{
    const auto it = std::find_if(tables.begin(), tables.end(), [&](const TableDefinition &t) { return t.name == name; });
    Q_ASSERT(it != tables.end());
    return *it;
}

// The form TVMAN creates: the current form with the changes of upgrade steps 143 to 154
// taken back, newest first.
QList<TableDefinition> installedForm()
{
    // Steps are undone newest first, so each step sees the columns as they stood just after it was
    // applied, and position-based edits land where the older upgrade put them.
    QList<TableDefinition> tables = currentForm();

    // 154: fiscal gains InscricaoMunicipal.
    removeColumns(find(tables, "fiscal"), {"InscricaoMunicipal"});
    // 153: caixa gains Convenio.
    removeColumns(find(tables, "caixa"), {"Convenio"});
    // 152: the e-mail control tables and the three e-mail switches of configuracoes.
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const TableDefinition &t) { return t.name.startsWith("controle_emails_"); }),
                 tables.end());
    // All three switches were added by the same step, so all three leave together.
    removeColumns(find(tables, "configuracoes"),
                  {"MensalistaEmailVencimento", "MensalistaEmailVencimentoHistorico", "MensalistaEmailVencido"});
    // 150: tipos_veiculos gains PrimeiraHoraImperativo.
    removeColumns(find(tables, "tipos_veiculos"), {"PrimeiraHoraImperativo"});
    // 149: six permissions added after PermissaoGraficoHorario (PermissaoAcessoCaixa moved
    // behind them), PermissaoGerarRPS and PermissaoTransmissaoArquivo dropped. Before it
    // PermissaoAcessoCaixa followed PermissaoGraficoHorario, and the two dropped permissions
    // followed PermissaoRelatorioMensalistas.
    TableDefinition &usuarios = find(tables, "usuarios");
    // Removing these six leaves PermissaoAcessoCaixa directly after PermissaoGraficoHorario. That
    // is its older place, so no move is needed.
    removeColumns(usuarios, {"PermissaoEditarOS", "PermissaoExcluirOS", "PermissaoGraficoPermanencia",
                             "PermissaoRelatorioPagamentos", "PermissaoCadastrarMensalista",
                             "PermissaoGraficoFaturamento"});
    // Traced: after PermissaoRelatorioMensalistas, which is followed by
    // PermissaoGraficoTipoVeiculo, the order becomes PermissaoRelatorioMensalistas,
    // PermissaoGerarRPS, PermissaoTransmissaoArquivo, PermissaoGraficoTipoVeiculo.
    insertAfter(usuarios, "PermissaoRelatorioMensalistas",
                {col("PermissaoGerarRPS", "enum('Y','N')", No, "'N'"),
                 col("PermissaoTransmissaoArquivo", "enum('Y','N')", No, "'N'")});
    // 147: PermissaoApagarVeiculos became PermissaoCancelarMovimentos in the same place;
    // caixa gains IdMovimento; MensalistaExcedenteFatura moves from the end of configuracoes
    // (where it was added) after MensalistaAcrescimoPercentual, followed by the new
    // MensalistaAposPagamento.
    usuarios.columns[usuarios.columnIndex("PermissaoCancelarMovimentos")].name = "PermissaoApagarVeiculos";
    // The same caixa table as in step 153, looked up again because the earlier reference was not
    // kept.
    removeColumns(find(tables, "caixa"), {"IdMovimento"});
    // The reference is also used by step 144 below, so configuracoes is found only once for both
    // steps.
    TableDefinition &configuracoes = find(tables, "configuracoes");
    // The new switch is removed first, so MensalistaExcedenteFatura is left right after
    // MensalistaAcrescimoPercentual before it is moved.
    removeColumns(configuracoes, {"MensalistaAposPagamento"});
    // After this move, configuracoes ends with FISC32_CodigoItemListaServico,
    // MensalistaExcedenteFatura. Step 144 then removes the former, so in the installed form
    // MensalistaExcedenteFatura follows FISC32_CertificadoDigitalSenha. Doing 144 first would give
    // the same result only because the moved column goes to the very end.
    moveToEnd(configuracoes, "MensalistaExcedenteFatura");
    // 144: configuracoes gains FISC32_CodigoItemListaServico.
    removeColumns(configuracoes, {"FISC32_CodigoItemListaServico"});
    // 143: ordens_servicos gains ItensNaoEntregues and ValorServicos.
    removeColumns(find(tables, "ordens_servicos"), {"ItensNaoEntregues", "ValorServicos"});
    // The result still holds the secondary indexes copied from the current form, since none of the
    // removed columns is indexed.
    return tables;
}

} // namespace

QList<TableDefinition> DatabaseSchema::tables(int version)
{
    // Each form is built on the first call for its version. The static local is initialised once,
    // even with concurrent first calls, and later calls return that list.
    if (version == CurrentVersion) {
        static const QList<TableDefinition> current = currentForm();
        return current;
    }
    if (version == InstalledVersion) {
        static const QList<TableDefinition> installed = installedForm();
        return installed;
    }
    // Any other version has no description; callers get an empty list and must treat it as
    // unknown.
    return {};
}

// Fetches the whole form and searches it linearly. An unknown name, or an unknown version, gives a
// default-constructed TableDefinition instead of failing.
TableDefinition DatabaseSchema::table(int version, const QString &name)
{
    const QList<TableDefinition> all = tables(version);
    const auto it = std::find_if(all.begin(), all.end(), [&](const TableDefinition &t) { return t.name == name; });
    return it == all.end() ? TableDefinition{} : *it;
}

QList<SqlStatement> DatabaseSchema::installationStatements()
{
    QList<SqlStatement> statements;
    // Tables follow the order of the installed form, and each CREATE statement is followed at once
    // by that table's first rows, so every insert runs after its table exists.
    for (const TableDefinition &table : tables(InstalledVersion)) {
        // The statement takes no bound values, so its second member is left empty.
        statements.append(SqlStatement{table.createStatement(), {}});
        statements.append(FirstRows::forTable(table.name));
    }
    return statements;
}

// The five tables come from the current form, so a database is given the current definitions of
// these tables, each followed by its first rows.
QList<SqlStatement> DatabaseSchema::ownTableStatements()
{
    QList<SqlStatement> statements;
    // A name missing from the current form would yield a default TableDefinition, so the list must
    // match the names in currentForm.
    for (const char *name : {"auditoria", "auditoria_cadeia", "preferencias", "tarefas_servico", "travas"}) {
        statements.append(SqlStatement{table(CurrentVersion, QLatin1String(name)).createStatement(), {}});
        // Their first rows take no values: the login's upgrade runs them as they are.
        statements.append(FirstRows::forTable(QLatin1String(name)));
    }
    return statements;
}

// Emits every current table's index statements in table order, and within a table in the name
// order set by addSecondaryIndexes.
QList<SqlStatement> DatabaseSchema::indexStatements()
{
    QList<SqlStatement> statements;
    for (const TableDefinition &table : tables(CurrentVersion)) {
        // Each table produces its own index statements, none of which takes bound values.
        for (const QString &sql : table.indexStatements())
            statements.append(SqlStatement{sql, {}});
    }
    return statements;
}
