/*
 * Builds the INSERT statements that seed a new database, chosen by table name in
 * FirstRows::forTable. Most statements carry SQL with ? placeholders and a value list bound in
 * order. The audit-chain head is the exception: its seed is formatted into the text and its value
 * list is empty. User-facing texts go through the translation layer while the statements are
 * built, so the rows follow the language loaded at that moment. Tables other than the four named
 * get no rows.
 */
#include "schema/first_rows.h"

#include "common/audit/trilha_auditoria.h"
#include "schema/database_schema.h"

#include <QCoreApplication>

namespace {

// Looks texts up under the context FirstRows; with no translation loaded, Qt returns the source
// text unchanged.
QString tr(const char *text)
{
    return QCoreApplication::translate("FirstRows", text);
}

// Names only columns the installed form has (for example no MensalistaAposPagamento), and stores
// VersaoBanco as InstalledVersion so the upgrade steps start from that form.
QList<SqlStatement> settingsRow()
{
    // Columns not named keep their declared defaults (the address columns stay NULL).
    const QList<std::pair<const char *, QVariant>> values{
        {"VersaoBanco", DatabaseSchema::InstalledVersion},
        {"CabecalhoCupom", FirstRows::ticketHeader()},
        {"NumeroCupom", 0},
        {"NumeroOS", 0},
        {"UltimoFechamentoCaixa", QString::fromLatin1(FirstRows::NoCashClosingYet)},
        {"SempreImprimirSaida", QStringLiteral("N")},
        {"MensagemInadimplente", tr("EXISTE UM DEBITO NA SUA CONTA")},
        {"UltimoFechamentoIndice", 0},
        {"LinhasExtrasCupom", 0},
        {"ImprimirLPT1", QStringLiteral("N")},
        {"RazaoSocial", tr("DIGITE SUA RAZAO SOCIAL")},
        {"ImprimirCodigoBarrasTicket", QStringLiteral("Y")},
        {"MensalistaAvisarEntrada", QStringLiteral("Y")},
        {"MensalistaNaoImprimirTicket", QStringLiteral("N")},
        {"PermanenciaOrdem", QStringLiteral("Y")},
        {"DescricaoOpcional", QStringLiteral("Y")},
        {"InscricaoMunicipal", QString("")},
        {"OptanteSimples", QStringLiteral("N")},
        {"IncentivadorCultural", QStringLiteral("N")},
        {"AliquotaISS", QStringLiteral("0.00")},
        {"CodigoMunicipalTributacao", QString("")},
        {"CodigoMunicipio", QString("")},
        {"IndiceLote", 0},
        {"IndiceRPS", 0},
        {"HabilitarFiscal", QStringLiteral("N")},
        {"NFSRPS", QStringLiteral("RPS")},
        {"ImprimirValoresTicket", QStringLiteral("Y")},
        {"TipoPessoa", QStringLiteral("E")},
        {"CpfCnpj", QStringLiteral("00.000.000/0000-00")},
        {"TarifarMensalistaInadimplente", QStringLiteral("N")},
        {"TarifarMensalistaInadimplenteDias", 10},
        {"DadosTomadorOpcionais", QStringLiteral("N")},
        {"SincronizarHorarioServidor", QStringLiteral("N")},
        {"ImprimirCupomDuasVias", QStringLiteral("N")},
        {"CodigoCCMOB", QString("")},
        {"MensalistaDescontoDias", 0},
        {"MensalistaAcrescimoDias", 0},
        {"MensalistaDescontoPercentual", QStringLiteral("0.00")},
        {"MensalistaAcrescimoPercentual", QStringLiteral("0.00")},
        {"MensalistaExcedenteFatura", QStringLiteral("N")},
    };
    QStringList columns;
    QStringList marks;
    QVariantList bound;
    // Column names and placeholders come from the same pairs, so they cannot fall out of step: the
    // 40 pairs give 40 columns, 40 "?" and 40 bound values. Integers bind as numbers and decimal
    // amounts as text.
    for (const auto &[column, value] : values) {
        columns << QString::fromLatin1(column);
        marks << QStringLiteral("?");
        bound << value;
    }
    // A single statement inserting the single settings row.
    return {SqlStatement{"INSERT INTO configuracoes (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                         bound}};
}

// Each statement binds a translated description, hourly and daily prices as decimal strings, and
// 24 hours per daily rate, all through the same SQL text.
QList<SqlStatement> vehicleTypeRows()
{
    // Inserted in this order, so that they get the ids 1 to 4.
    const char *const sql = "INSERT INTO tipos_veiculos (Descricao, ValorHora, ValorDiaria, HorasDiaria) VALUES (?, ?, ?, ?)";
    return {
        {sql, {tr("BICICLETA"), QStringLiteral("1.00"), QStringLiteral("5.00"), 24}},
        {sql, {tr("CARRO"), QStringLiteral("5.00"), QStringLiteral("20.00"), 24}},
        {sql, {tr("MOTO"), QStringLiteral("2.50"), QStringLiteral("10.00"), 24}},
        {sql, {tr("CAMIONETE"), QStringLiteral("7.00"), QStringLiteral("35.00"), 24}},
    };
}

QList<SqlStatement> userRows()
{
    // The administrator keeps PermissaoAcessoCaixa at its default "Y"; the attendant gets it
    // set explicitly.
    const QString administrator = tr("ADMINISTRADOR");
    const QString attendant = tr("ATENDENTE");
    // The passwords are hashed by the server's PASSWORD() when inserted, and the same translated
    // text is used as both login and display name.
    return {
        {"INSERT INTO usuarios (Usuario, Nome, Senha, PermissaoAdministrador) VALUES (?, ?, PASSWORD(?), 'Y')",
         {administrator, administrator, QString::fromLatin1(FirstRows::AdministratorPassword)}},
        {"INSERT INTO usuarios (Usuario, Nome, Senha, PermissaoAcessoCaixa) VALUES (?, ?, PASSWORD(?), 'Y')",
         {attendant, attendant, QString::fromLatin1(FirstRows::AttendantPassword)}},
    };
}

} // namespace

// Matches names case-sensitively. The audit-chain head uses INSERT IGNORE with the fixed id 1, so
// running it where that row already exists leaves the row as it is instead of failing.
QList<SqlStatement> FirstRows::forTable(const QString &table)
{
    if (table == "configuracoes")
        return settingsRow();
    if (table == "tipos_veiculos")
        return vehicleTypeRows();
    if (table == "usuarios")
        return userRows();
    // The audit trail's head: its lock is a row that exists, so the first lines of two desks
    // wait for each other instead of both creating it.
    if (table == "auditoria_cadeia")
        return {{QStringLiteral("INSERT IGNORE INTO auditoria_cadeia (id, UltimoId, Hash) VALUES (1, 0, '%1')")
                     .arg(TrilhaAuditoria::Semente),
                 {}}};
    // Any other name, including another spelling or case of the four above, has no first rows.
    return {};
}

QString FirstRows::ticketHeader()
{
    // The header has three lines joined by newlines; the middle rule is QString(40, '-'). The
    // header is not translated.
    return QStringLiteral("WWW.TORVANE.COM.BR\n") + QString(40, '-') + QStringLiteral("\nCONTATO: (00) 0000-0000");
}
