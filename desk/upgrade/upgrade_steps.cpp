/*
 * Holds the ordered list of schema upgrade steps and the means to run them. Each UpgradeStep pairs
 * the version it upgrades from with a list of actions, each either SQL text or a conversion
 * function. UpgradeSteps::run executes the actions through an UpgradeSession, which throws
 * UpgradeError on any failed statement. TAdaptaDB runs a step only when the stored version equals
 * its number, then stores the next number, so the list is kept contiguous from 100 to 154 and ends
 * at 155. Steps 137 and 141 rewrite plan rules through planScheduleJson and typedPlanRule.
 */
#include "desk/upgrade/upgrade_steps.h"

#include "desk/upgrade/municipios_file.h"
#include "schema/sql_statement.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

UpgradeSession::UpgradeSession(QSqlDatabase db, QString programFolder)
    : m_db(std::move(db)), m_programFolder(std::move(programFolder))
{
}

// Runs one statement with bound values through SqlStatement. The UpgradeError carries the server's
// text, a newline and then the statement, and TAdaptaDB shows that as the error detail.
void UpgradeSession::exec(const QString &sql, const QVariantList &values)
{
    QString error;
    if (!SqlStatement{sql, values}.execute(m_db, &error))
        throw UpgradeError((error + QStringLiteral("\n") + sql).toStdString());
}

// Runs a query whose rows the conversions read once, in order. It fails like exec, and on success
// returns the query positioned before its first row.
QSqlQuery UpgradeSession::select(const QString &sql)
{
    QSqlQuery query(m_db);
    // Forward-only, because each result is read once from start to end and never scrolled back.
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw UpgradeError((query.lastError().text() + QStringLiteral("\n") + sql).toStdString());
    return query;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Conversions that need more than a fixed statement.

// Step 132: SIAFI codes of the municipalities from the file in the program folder. The file
// is read and checked before anything changes, so a missing or malformed file leaves the
// database as the previous step left it and the step fails.
void updateMunicipalityCodes(UpgradeSession &session)
{
    // The file is looked up in the program folder the session was given, which TAdaptaDB defaults
    // to the running program's folder.
    const QDir folder(session.programFolder());
    const QString path = folder.filePath(MunicipiosFile::fileName());
    QFile file(path);
    // A missing file throws the distinct MissingMunicipiosFile, which TAdaptaDB turns into its own
    // dialog title and text. An unreadable or malformed file throws the plain UpgradeError.
    if (!file.exists())
        throw MissingMunicipiosFile(QStringLiteral("%1 não encontrado").arg(path).toStdString());
    if (!file.open(QIODevice::ReadOnly))
        throw UpgradeError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    QString error;
    QList<MunicipioSiafi> rows;
    // The whole file is parsed before the first ALTER, so a misaligned file stops the step with
    // the schema unchanged.
    if (!MunicipiosFile::parse(file.readAll(), &rows, &error))
        throw UpgradeError(error.toStdString());
    // Closed once read; the rest of the step works from rows alone.
    file.close();

    // The siafi column must exist before the row updates below fill it.
    session.exec(QStringLiteral("ALTER TABLE municipios_ibge ADD siafi varchar(10) DEFAULT NULL AFTER codigo"));
    // The fiscal table gets its SIAFI column in the same step. The city code column becomes a
    // nullable VARCHAR(10), so it is as long as the new one.
    session.exec(QStringLiteral("ALTER TABLE fiscal CHANGE CidadeIBGE CidadeIBGE VARCHAR(10) NULL, "
                                "ADD CidadeSIAFI VARCHAR(10) NULL AFTER CidadeIBGE"));
    // These two renames run before the matching by name below, which then compares file lines
    // against the new names.
    session.exec(QStringLiteral("UPDATE municipios_ibge SET municipio=\"Joca Claudino\" WHERE codigo=\"2513653\" LIMIT 1"));
    session.exec(QStringLiteral("UPDATE municipios_ibge SET municipio=\"Tacima\" WHERE codigo=\"2516409\" LIMIT 1"));

    // Rows are matched by state and name. A file line with no such row updates nothing and is not
    // an error, and a name shared by several rows of one state sets all of them.
    const QString sql = QStringLiteral("UPDATE municipios_ibge SET siafi=? WHERE uf=? AND municipio=?");
    // Prepared once and bound again for each line, so the statement is parsed only once however
    // long the file is.
    QSqlQuery update(session.database());
    if (!update.prepare(sql))
        throw UpgradeError((update.lastError().text() + QStringLiteral("\n") + sql).toStdString());
    // std::as_const keeps the range-for from detaching the shared QList.
    for (const MunicipioSiafi &row : std::as_const(rows)) {
        // The positions follow the placeholders of the statement: code, then state, then name.
        update.bindValue(0, row.siafi);
        update.bindValue(1, row.uf);
        update.bindValue(2, row.municipio);
        // The first failing update stops the step and throws with the server's text. Lines before
        // it are already written.
        if (!update.exec())
            throw UpgradeError((update.lastError().text() + QStringLiteral("\n") + sql).toStdString());
    }

    // The file is kept under another name once used; a failed rename changes no data.
    const QString used = folder.filePath(MunicipiosFile::usedFileName());
    // QFile::rename does not overwrite an existing file, so an earlier used file is removed first.
    if (QFile::exists(used))
        QFile::remove(used);
    // A failed rename is only logged: the data is already written, and the step still counts as
    // finished.
    if (!QFile::rename(path, used))
        qWarning("Schema upgrade: could not rename %s to %s", qPrintable(path), qPrintable(used));
}

// Step 137: plan schedules from the old entry/exit times.
void convertPlanSchedules(UpgradeSession &session)
{
    // Every plan is rewritten whatever its times, so each has a Configuracao before the next
    // action of step 137 drops the old time columns.
    QSqlQuery plans = session.select(QStringLiteral("SELECT id, HoraEntrada, HoraSaida FROM planos"));
    while (plans.next()) {
        // Times are read as text. A NULL or unreadable time becomes midnight in planScheduleJson.
        const QString json = UpgradeSteps::planScheduleJson(plans.value(1).toString(), plans.value(2).toString());
        // The id is passed back exactly as it was read, so the WHERE matches the same row.
        session.exec(QStringLiteral("UPDATE planos SET Configuracao=? WHERE id=?"), {json, plans.value(0)});
    }
}

// Step 141: plan rules to the typed form.
void convertPlanRules(UpgradeSession &session)
{
    // Rules are only read here; rows are written back one by one as they are converted.
    QSqlQuery plans = session.select(QStringLiteral("SELECT id, Configuracao FROM planos"));
    while (plans.next()) {
        // A NULL rule has nothing to convert. Writing it back as text would turn it into an empty
        // string.
        if (plans.value(1).isNull())
            continue;
        const QString before = plans.value(1).toString();
        const QString after = UpgradeSteps::typedPlanRule(before);
        // Only plans whose text changes are written back. Texts that are not a JSON object, or are
        // already typed, come back unchanged and cost no statement.
        if (after != before)
            session.exec(QStringLiteral("UPDATE planos SET Configuracao=? WHERE id=?"), {after, plans.value(0)});
    }
}

// Step 143: accented capitals in user names, one statement per letter.
void removeAccentsFromUserNames(UpgradeSession &session)
{
    // Pairs of an accented capital and its plain letter, 23 in all. Each pair becomes one UPDATE
    // over the whole usuarios table, so a name with several different accents is cleaned by
    // successive statements.
    static const char16_t *const replacements[][2] = {
        {u"Á", u"A"}, {u"Ä", u"A"}, {u"À", u"A"}, {u"Ã", u"A"}, {u"Â", u"A"},
        {u"É", u"E"}, {u"Ë", u"E"}, {u"È", u"E"}, {u"Ê", u"E"},
        {u"Í", u"I"}, {u"Ï", u"I"}, {u"Ì", u"I"}, {u"Î", u"I"},
        {u"Ó", u"O"}, {u"Ö", u"O"}, {u"Ò", u"O"}, {u"Õ", u"O"}, {u"Ô", u"O"},
        {u"Ú", u"U"}, {u"Ü", u"U"}, {u"Ù", u"U"}, {u"Û", u"U"},
        {u"Ç", u"C"},
    };
    // REPLACE() compares byte for byte, so an accented capital is replaced and its small
    // letter is left alone whatever the column's collation.
    for (const auto &pair : replacements)
        session.exec(QStringLiteral("UPDATE usuarios SET Usuario=REPLACE(Usuario, ?, ?)"),
                     {QString::fromUtf16(pair[0]), QString::fromUtf16(pair[1])});
}

// ---------------------------------------------------------------------------------------------
// Helpers of the conversions.

// Minutes since midnight of a "hh:mm[:ss]" text; -1 when it is not a time.
int minutesOf(const QString &text)
{
    // Trims the text and splits it on colons. Only the first two parts count, so "08:30:15" gives
    // 510 and the seconds are not checked.
    const QStringList parts = text.trimmed().split(u':');
    // A text with no colon, including an empty one from a NULL column, is not a time.
    if (parts.size() < 2)
        return -1;
    bool okHours = false, okMinutes = false;
    const int hours = parts.at(0).toInt(&okHours);
    const int minutes = parts.at(1).toInt(&okMinutes);
    // Out-of-range parts such as "24:00" or "12:75" give -1 rather than wrapping.
    if (!okHours || !okMinutes || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return -1;
    return hours * 60 + minutes;
}

// A stored time cut to the hour or half hour below it, as "hh:mm".
QString halfHour(int minutes)
{
    // Example: 525 minutes (08:45) gives "08:30" and 509 (08:29) gives "08:00". Hours are padded
    // to two digits, and minutes are always "00" or "30".
    const int hours = minutes / 60;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QChar(u'0')).arg(minutes % 60 >= 30 ? 30 : 0, 2, 10, QChar(u'0'));
}

// One schedule window in the stored plan form: E holds the start and S the end, both as "hh:mm"
// texts.
QJsonObject window(const QString &start, const QString &end)
{
    return QJsonObject{{QStringLiteral("E"), start}, {QStringLiteral("S"), end}};
}

// ---------------------------------------------------------------------------------------------
// The steps. Declarations are those of the current schema unless the step gives its own.

const std::vector<UpgradeStep> kSteps = {
    {100, {R"(CREATE TABLE IF NOT EXISTS `bloqueio-datahora` (`Computador` varchar(30) NOT NULL DEFAULT "", `DataHora` datetime DEFAULT NULL, PRIMARY KEY (`Computador`)) ENGINE=InnoDB DEFAULT CHARSET=latin1)"}},
    {101, {R"(ALTER TABLE configuracoes ADD SincronizarHorarioServidor enum("Y","N") NOT NULL DEFAULT "N")"}},
    {102, {R"(ALTER TABLE movimentos ADD Tempo TIME DEFAULT "0:00" AFTER Saida)"}},
    {103, {R"(ALTER TABLE configuracoes ADD ImprimirCupomDuasVias enum("Y","N") NOT NULL DEFAULT "N")"}},
    {104, {R"(ALTER TABLE movimentos CHANGE Tempo Tempo VARCHAR(10) DEFAULT "00:00:00")"}},
    {105, {R"(ALTER TABLE configuracoes CHANGE RazaoSocial RazaoSocial VARCHAR(100) DEFAULT NULL AFTER ImprimirLPT1)"}},
    {106, {R"(ALTER TABLE usuarios
              ADD PermissaoRelatorioMovimentacao enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoTiposServicos,
              ADD PermissaoRelatorioConvenios enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoRelatorioMovimentacao,
              ADD PermissaoRelatorioCaixa enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoRelatorioConvenios,
              ADD PermissaoRelatorioMensalistas enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoRelatorioCaixa,
              ADD PermissaoGerarRPS enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoRelatorioMensalistas,
              ADD PermissaoTransmissaoArquivo enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoGerarRPS)"}},
    {107, {R"(ALTER TABLE usuarios
              ADD PermissaoGraficoTipoVeiculo enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoTransmissaoArquivo,
              ADD PermissaoGraficoHorario enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoGraficoTipoVeiculo)"}},
    {108, {R"(ALTER TABLE configuracoes ADD LimparSpooler enum("Y","N") NOT NULL DEFAULT "N")"}},
    {109, {R"(ALTER TABLE configuracoes ADD TokenOndeParar VARCHAR(50) NULL)"}},
    {110, {R"(ALTER TABLE configuracoes ADD CodigoCCMOB varchar(50) DEFAULT NULL)"}},
    {111, {R"(DROP TABLE IF EXISTS portaria)",
           R"(CREATE TABLE portaria (Entrada DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP, Saida DATETIME NULL, Nome VARCHAR(100) NULL, Documento VARCHAR(60) NULL, Destino VARCHAR(60) NULL) ENGINE=InnoDB DEFAULT CHARSET=latin1)"}},
    {112, {R"(ALTER TABLE portaria ADD id INT(11) NOT NULL AUTO_INCREMENT FIRST, ADD PRIMARY KEY (id))"}},
    {113, {R"(ALTER TABLE configuracoes ADD PortariaDestinos TEXT NULL)"}},
    {114, {R"(ALTER TABLE portaria ADD UsuarioEntrada VARCHAR(60) NULL, ADD UsuarioSaida VARCHAR(60) NULL)"}},
    {115, {R"(CREATE TABLE visitantes (id INT(11) NOT NULL AUTO_INCREMENT, Nome VARCHAR(100) NOT NULL, Documento VARCHAR(60) NULL, PRIMARY KEY (id)) ENGINE=InnoDB DEFAULT CHARSET=latin1)"}},
    {116, {R"(ALTER TABLE portaria ADD Ocorrencia VARCHAR(60) NULL AFTER Saida)"}},
    {117, {R"(ALTER TABLE portaria CHANGE Nome Nome VARCHAR(200) NULL AFTER Ocorrencia)"}},
    {118, {R"(ALTER TABLE configuracoes
              ADD MensalistaDescontoDias int(11) DEFAULT 0 AFTER PortariaDestinos,
              ADD MensalistaAcrescimoDias int(11) DEFAULT 0 AFTER MensalistaDescontoDias,
              ADD MensalistaDescontoPercentual double(19,2) DEFAULT 0.00 AFTER MensalistaAcrescimoDias,
              ADD MensalistaAcrescimoPercentual double(19,2) DEFAULT 0.00 AFTER MensalistaDescontoPercentual)",
           R"(ALTER TABLE mensalistas_pagamentos
              ADD ValorAcrescimo double(19,2) DEFAULT 0.00 AFTER ValorPago,
              ADD ValorDesconto double(19,2) DEFAULT 0.00 AFTER ValorAcrescimo)"}},
    {119, {}},
    {120, {R"(ALTER TABLE convenios ADD DescontoValor double(19,2) DEFAULT 0.00 AFTER DescontoPercentual)",
           R"(ALTER TABLE convenios ADD PrePago enum("Y","N") DEFAULT "N" AFTER CobrarCliente)"}},
    {121, {R"(ALTER TABLE usuarios ADD PermissaoAcessoCaixa enum("Y","N") NOT NULL DEFAULT "Y" AFTER PermissaoGraficoHorario)"}},
    {122, {R"(ALTER TABLE movimentos CHANGE RPSCidade RPSCidade VARCHAR(100) NULL)",
           R"(ALTER TABLE movimentos ADD RPSCidadeIBGE VARCHAR(30) NULL AFTER RPSCidade)"}},
    {123, {R"(CREATE TABLE fiscal (
                Origem VARCHAR(40) NULL, Referencia INT(11) NULL, NumeroRPS VARCHAR(15) NULL,
                DataEmissao DATETIME NULL, EnvioLoteRPS DATETIME NULL, TipoPessoa VARCHAR(1) NULL,
                CpfCnpj VARCHAR(20) NULL, NomeRazao VARCHAR(50) NULL, Cep VARCHAR(10) NULL,
                Endereco VARCHAR(50) NULL, Numero VARCHAR(10) NULL, Complemento VARCHAR(10) NULL,
                Bairro VARCHAR(30) NULL, Cidade VARCHAR(100) NULL, CidadeIBGE VARCHAR(30) NULL,
                UF VARCHAR(2) NULL, ValorPago DOUBLE(19,2) NULL DEFAULT "0.00", Extrato TEXT NULL
              ) ENGINE=InnoDB DEFAULT CHARSET=latin1)",
           // A city held as an IBGE code gets its name from municipios_ibge.
           R"(INSERT INTO fiscal (Origem, Referencia, NumeroRPS, DataEmissao, EnvioLoteRPS, TipoPessoa, CpfCnpj,
                NomeRazao, Cep, Endereco, Numero, Complemento, Bairro, Cidade, CidadeIBGE, UF, ValorPago, Extrato)
              SELECT "movimentos", m.id, m.NumeroRPS, m.Saida, m.EnvioLoteRPS, m.RPSTipoPessoa, m.RPSCpfCnpj,
                m.RPSNomeRazao, m.RPSCep, m.RPSEndereco, m.RPSNumero, m.RPSComplemento, m.RPSBairro,
                IF(LEFT(m.RPSCidade, 1) BETWEEN "0" AND "9",
                   (SELECT UPPER(i.municipio) FROM municipios_ibge i WHERE i.codigo = m.RPSCidade LIMIT 1),
                   m.RPSCidade),
                IF(LEFT(m.RPSCidade, 1) BETWEEN "0" AND "9", m.RPSCidade, m.RPSCidadeIBGE),
                m.RPSUF, m.ValorPago,
                CONCAT("ENTRADA: ", IFNULL(DATE_FORMAT(m.Entrada, "%d/%m/%Y - %k:%i"), ""), CHAR(10),
                       "SAIDA: ", IFNULL(DATE_FORMAT(m.Saida, "%d/%m/%Y - %k:%i"), ""), CHAR(10), CHAR(10),
                       IFNULL(m.Extrato, ""))
              FROM movimentos m
              WHERE m.NumeroRPS IS NOT NULL AND m.NumeroRPS <> ""
              ORDER BY m.id)",
           R"(ALTER TABLE movimentos DROP NumeroRPS, DROP EnvioLoteRPS, DROP RPSTipoPessoa, DROP RPSCpfCnpj,
              DROP RPSNomeRazao, DROP RPSCep, DROP RPSEndereco, DROP RPSNumero, DROP RPSComplemento,
              DROP RPSBairro, DROP RPSCidade, DROP RPSCidadeIBGE, DROP RPSUF)"}},
    {124, {R"(ALTER TABLE configuracoes CHANGE HabilitarRPS HabilitarFiscal enum("Y","N") DEFAULT "N" AFTER IndiceRPS)",
           R"(ALTER TABLE configuracoes DROP TokenOndeParar)"}},
    {125, {R"(ALTER TABLE fiscal ADD NumeroNFS varchar(20) DEFAULT "" AFTER NumeroRPS)",
           R"(ALTER TABLE configuracoes ADD NFSRPS enum("NFS","RPS") DEFAULT "RPS" AFTER HabilitarFiscal)"}},
    {126, {R"(ALTER TABLE configuracoes
              ADD EnderecoLogradouro VARCHAR(100) NULL AFTER CpfCnpj,
              ADD EnderecoNumero VARCHAR(6) NULL AFTER EnderecoLogradouro,
              ADD EnderecoComplemento VARCHAR(100) NULL AFTER EnderecoNumero,
              ADD EnderecoBairro VARCHAR(100) NULL AFTER EnderecoComplemento,
              ADD EnderecoCidade VARCHAR(60) NULL AFTER EnderecoBairro,
              ADD EnderecoCidadeIBGE VARCHAR(6) NULL AFTER EnderecoCidade,
              ADD EnderecoUF VARCHAR(2) NULL AFTER EnderecoCidadeIBGE,
              ADD EnderecoCEP VARCHAR(12) NULL AFTER EnderecoUF)"}},
    {127, {R"(ALTER TABLE fiscal ADD ChaveAcesso varchar(100) DEFAULT NULL AFTER NumeroNFS,
              ADD NumeroLote int(11) DEFAULT NULL AFTER ChaveAcesso)"}},
    {128, {R"(ALTER TABLE caixa CHANGE Descricao Descricao VARCHAR(250) NOT NULL AFTER id)"}},
    {129, {R"(ALTER TABLE configuracoes ADD NumeroOS int(4) DEFAULT NULL AFTER IndiceVeiculos)",
           R"(ALTER TABLE configuracoes CHANGE IndiceVeiculos NumeroCupom int(4) DEFAULT NULL)",
           R"(ALTER TABLE caixa ADD FormaPgto INT(2) NOT NULL DEFAULT 1 AFTER Tipo)",
           R"(ALTER TABLE movimentos CHANGE IndiceVeiculo NumeroCupom int(11) NOT NULL DEFAULT 0 AFTER id)",
           R"(ALTER TABLE configuracoes ADD DescricaoOpcional enum("Y","N") NOT NULL DEFAULT "Y" AFTER PermanenciaOrdem)",
           R"(UPDATE configuracoes SET DescricaoOpcional="N")",
           R"(ALTER TABLE tipos_servicos ADD PorTamanho enum("Y","N") NOT NULL DEFAULT "N" AFTER Valor)",
           R"(CREATE TABLE ordens_servicos (
                id int(11) NOT NULL AUTO_INCREMENT, NumeroOS int(11) NOT NULL DEFAULT 0,
                NomeCliente varchar(50) DEFAULT NULL, Telefone varchar(15) DEFAULT NULL,
                DataEntrega date DEFAULT NULL, HoraEntrega time DEFAULT NULL,
                AnexarMovimento enum("Y","N") NOT NULL DEFAULT "N", Placa varchar(8) DEFAULT NULL,
                IdMensalistaDebito int(11) DEFAULT 0, ValorPago double(19,2) NOT NULL DEFAULT 0.00,
                PRIMARY KEY (id)
              ) COLLATE="latin1_swedish_ci" ENGINE=InnoDB)",
           R"(CREATE TABLE ordens_servicos_itens (
                id int(11) NOT NULL AUTO_INCREMENT, IdOS int(11) NOT NULL, IdTipoServico int(11) DEFAULT NULL,
                Descricao varchar(60) DEFAULT NULL, Tamanho double(19,2) NOT NULL DEFAULT 0.00,
                DataHora datetime NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
                Finalizacao datetime DEFAULT NULL, Entregue datetime DEFAULT NULL,
                Responsavel varchar(30) DEFAULT NULL, ValorUnitario double(19,2) NOT NULL DEFAULT 0.00,
                ValorTotal double(19,2) NOT NULL DEFAULT 0.00, Observacoes text,
                PRIMARY KEY (id, IdOS)
              ) COLLATE="latin1_swedish_ci" ENGINE=InnoDB)",
           R"(ALTER TABLE movimentos DROP TipoServico, DROP ValorServico, DROP PrevisaoServico, DROP FinalServico,
              DROP UsuarioServico, DROP ObservacaoServico)",
           R"(UPDATE anotacoes SET Placa=REPLACE(Placa, "-", ""))",
           R"(UPDATE mensalistas_veiculos SET Placa=REPLACE(Placa, "-", ""))",
           R"(UPDATE movimentos SET Placa=REPLACE(Placa, "-", ""))",
           R"(UPDATE ordens_servicos SET Placa=REPLACE(Placa, "-", ""))",
           R"(UPDATE vouchers SET Placa=REPLACE(Placa, "-", ""))"}},
    {130, {R"(CREATE TABLE recibos (
                id int(11) NOT NULL AUTO_INCREMENT, DataEmissao datetime DEFAULT NULL,
                Descricao VARCHAR(250) NULL, TipoPessoa VARCHAR(1) NULL, CpfCnpj VARCHAR(20) NULL,
                NomeRazao VARCHAR(50) NULL, Cep VARCHAR(10) NULL, Endereco VARCHAR(50) NULL,
                Numero VARCHAR(10) NULL, Complemento VARCHAR(10) NULL, Bairro VARCHAR(30) NULL,
                Cidade VARCHAR(100) NULL, UF VARCHAR(2) NULL, ValorPago double(19,2) DEFAULT 0.00,
                FormaPgto INT(1) NULL, VoucherCodigo VARCHAR(6) NULL, NumeroOS VARCHAR(4) NULL,
                NumeroCupom VARCHAR(4) NULL, VeiculoPlaca VARCHAR(8) NULL, VeiculoDescricao VARCHAR(50) NULL,
                VeiculoTipo VARCHAR(50) NULL, VeiculoEntrada datetime DEFAULT NULL,
                VeiculoSaida datetime DEFAULT NULL, VeiculoTempo VARCHAR(8) NULL, Extrato TEXT NULL,
                PRIMARY KEY (id)
              ) ENGINE=InnoDB DEFAULT CHARSET=latin1)",
           R"(ALTER TABLE movimentos CHANGE Tempo Tempo VARCHAR(10) DEFAULT "00:00")"}},
    {131, {R"(UPDATE caixa SET Tipo=2 WHERE Descricao LIKE "PGTO MENSAL %")",
           R"(UPDATE caixa SET Tipo=5 WHERE Descricao LIKE "PGTO SERV %")"}},
    {132, {updateMunicipalityCodes}},
    {133, {R"(ALTER TABLE ordens_servicos ADD DataHora datetime DEFAULT CURRENT_TIMESTAMP AFTER Telefone)"}},
    {134, {R"(CREATE TABLE etiquetas (id int(11) NOT NULL AUTO_INCREMENT, Descricao VARCHAR(20) NOT NULL,
              Cor INT(11) DEFAULT 0, PRIMARY KEY (id)) COLLATE="latin1_swedish_ci" ENGINE=InnoDB)",
           R"(ALTER TABLE movimentos ADD Etiquetas varchar(50) DEFAULT NULL AFTER Descricao)",
           R"(ALTER TABLE tipos_veiculos ADD Cor int(11) NOT NULL DEFAULT 0 AFTER Descricao)",
           R"(UPDATE tipos_veiculos SET Cor = CASE MOD(id, 10)
                WHEN 1 THEN 2272170 WHEN 2 THEN 5421664 WHEN 3 THEN 8475774
                WHEN 4 THEN 6311999 WHEN 5 THEN 6191508 WHEN 6 THEN 5592470
                WHEN 7 THEN 7309795 WHEN 8 THEN 12615935 WHEN 9 THEN 11000740 ELSE Cor END)",
           R"(ALTER TABLE configuracoes ADD MensalistaCorPatio int(11) NOT NULL DEFAULT 0 AFTER MensalistaAvisarEntrada)",
           R"(UPDATE configuracoes SET MensalistaCorPatio=2960829)"}},
    {135, {R"(ALTER TABLE tipos_veiculos ADD Tipo enum("CLASSICA") NOT NULL DEFAULT "CLASSICA" AFTER Cor)",
           R"(ALTER TABLE tipos_veiculos ADD Aplicacao enum("N","C") NOT NULL DEFAULT "N" AFTER Tipo)",
           R"(ALTER TABLE convenios ADD IdTabela int(11) DEFAULT 0 AFTER DescontoValor)",
           R"(ALTER TABLE tipos_veiculos ADD Tolerancia int(11) NOT NULL DEFAULT 0 AFTER Cor)",
           R"(UPDATE tipos_veiculos SET Tolerancia=IFNULL((SELECT c.Tolerancia FROM configuracoes c LIMIT 1), 0))",
           R"(ALTER TABLE configuracoes DROP Tolerancia)",
           R"(ALTER TABLE tipos_veiculos ADD PernoiteLimitar enum("Y","N") DEFAULT "N" AFTER Lotacao)",
           R"(UPDATE tipos_veiculos SET PernoiteLimitar=(SELECT c.PernoiteLimitar FROM configuracoes c LIMIT 1))",
           R"(ALTER TABLE configuracoes DROP PernoiteLimitar)",
           R"(ALTER TABLE tipos_veiculos ADD PernoiteEntrada varchar(5) DEFAULT NULL AFTER PernoiteLimitar)",
           R"(UPDATE tipos_veiculos SET PernoiteEntrada=(SELECT c.PernoiteEntrada FROM configuracoes c LIMIT 1))",
           R"(ALTER TABLE configuracoes DROP PernoiteEntrada)",
           R"(ALTER TABLE tipos_veiculos ADD PernoiteSaida varchar(5) DEFAULT NULL AFTER PernoiteEntrada)",
           R"(UPDATE tipos_veiculos SET PernoiteSaida=(SELECT c.PernoiteSaida FROM configuracoes c LIMIT 1))",
           R"(ALTER TABLE configuracoes DROP PernoiteSaida)",
           R"(ALTER TABLE tipos_veiculos ADD HorasPernoite int(11) NOT NULL DEFAULT 0 AFTER PernoiteSaida)",
           R"(UPDATE tipos_veiculos SET HorasPernoite=IFNULL((SELECT c.HorasPernoite FROM configuracoes c LIMIT 1), 0))",
           R"(ALTER TABLE configuracoes DROP HorasPernoite)",
           R"(ALTER TABLE tipos_veiculos ADD HorasDiaria int(11) NOT NULL DEFAULT 0 AFTER HorasPernoite)",
           R"(UPDATE tipos_veiculos SET HorasDiaria=IFNULL((SELECT c.HorasDiaria FROM configuracoes c LIMIT 1), 0))",
           R"(ALTER TABLE configuracoes DROP HorasDiaria)",
           R"(ALTER TABLE convenios ADD Cobranca enum("CLIENTE","CONVENIADO") NOT NULL DEFAULT "CLIENTE" AFTER CobrarCliente)",
           R"(UPDATE convenios SET Cobranca="CONVENIADO" WHERE CobrarCliente="N")",
           R"(ALTER TABLE convenios DROP CobrarCliente)",
           R"(ALTER TABLE movimentos ADD Tabela int(11) NOT NULL DEFAULT 0 AFTER TipoVeiculo)",
           R"(UPDATE movimentos SET Tabela=TipoVeiculo)",
           // Person types: companies ("J"uridica, "C"NPJ) become "E", everything else "P".
           // In the nullable tables an unknown (NULL) type stays unknown.
           R"(UPDATE configuracoes SET TipoPessoa=IF(LEFT(TipoPessoa, 1) IN ("J", "C"), "E", "P"))",
           R"(ALTER TABLE configuracoes MODIFY TipoPessoa enum("E","P") NOT NULL DEFAULT "P")",
           R"(UPDATE fiscal SET TipoPessoa=IF(LEFT(TipoPessoa, 1) IN ("J", "C"), "E", "P") WHERE TipoPessoa IS NOT NULL)",
           R"(ALTER TABLE fiscal MODIFY TipoPessoa enum("E","P") NULL DEFAULT NULL)",
           R"(UPDATE mensalistas SET TipoPessoa=IF(LEFT(TipoPessoa, 1) IN ("J", "C"), "E", "P"))",
           R"(ALTER TABLE mensalistas MODIFY TipoPessoa enum("E","P") NOT NULL DEFAULT "P")",
           R"(UPDATE recibos SET TipoPessoa=IF(LEFT(TipoPessoa, 1) IN ("J", "C"), "E", "P") WHERE TipoPessoa IS NOT NULL)",
           R"(ALTER TABLE recibos MODIFY TipoPessoa enum("E","P") NULL DEFAULT NULL)",
           R"(ALTER TABLE configuracoes
              ADD FISC32_CertificadoDigitalArquivo varchar(250) DEFAULT NULL AFTER MensalistaAcrescimoPercentual,
              ADD FISC32_CertificadoDigitalSenha varchar(250) DEFAULT NULL AFTER FISC32_CertificadoDigitalArquivo)"}},
    {136, {R"(ALTER TABLE fiscal ADD ValorISS double(19,2) DEFAULT 0.00 AFTER ValorPago,
              ADD ValorLiquido double(19,2) DEFAULT 0.00 AFTER ValorISS)",
           R"(ALTER TABLE fiscal CHANGE ValorPago ValorBruto double(19,2) DEFAULT 0.00 AFTER UF)",
           R"(ALTER TABLE fiscal ADD ISSRetido enum("Y","N") DEFAULT "N" AFTER ValorBruto)",
#define TV_UPDATE_COLUMN(table) \
    "ALTER TABLE " table " ADD _update timestamp NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP FIRST"
           TV_UPDATE_COLUMN("anotacoes"), TV_UPDATE_COLUMN("caixa"), TV_UPDATE_COLUMN("configuracoes"),
           TV_UPDATE_COLUMN("convenios"), TV_UPDATE_COLUMN("etiquetas"), TV_UPDATE_COLUMN("fiscal"),
           TV_UPDATE_COLUMN("mensalistas"), TV_UPDATE_COLUMN("mensalistas_pagamentos"),
           TV_UPDATE_COLUMN("mensalistas_veiculos"), TV_UPDATE_COLUMN("movimentos"),
           TV_UPDATE_COLUMN("ordens_servicos"), TV_UPDATE_COLUMN("ordens_servicos_itens"),
           TV_UPDATE_COLUMN("planos"), TV_UPDATE_COLUMN("recibos"), TV_UPDATE_COLUMN("tipos_veiculos"),
           TV_UPDATE_COLUMN("tipos_servicos"), TV_UPDATE_COLUMN("usuarios"), TV_UPDATE_COLUMN("vouchers"),
#undef TV_UPDATE_COLUMN
#define TV_ACTIVE_COLUMNS(table) \
    "ALTER TABLE " table " ADD _active enum(\"Y\",\"N\") NOT NULL DEFAULT \"Y\" AFTER _update, " \
    "ADD _webId INT(11) DEFAULT NULL AFTER _active"
           TV_ACTIVE_COLUMNS("anotacoes"), TV_ACTIVE_COLUMNS("convenios"), TV_ACTIVE_COLUMNS("etiquetas"),
           TV_ACTIVE_COLUMNS("mensalistas"), TV_ACTIVE_COLUMNS("mensalistas_pagamentos"),
           TV_ACTIVE_COLUMNS("mensalistas_veiculos"), TV_ACTIVE_COLUMNS("planos"),
           TV_ACTIVE_COLUMNS("tipos_veiculos"), TV_ACTIVE_COLUMNS("tipos_servicos"),
           TV_ACTIVE_COLUMNS("usuarios"), TV_ACTIVE_COLUMNS("vouchers")}},
#undef TV_ACTIVE_COLUMNS
    {137, {// Subscriber vehicles: one row per plate, the plate becomes the key.
           R"(DELETE older FROM mensalistas_veiculos older
              JOIN mensalistas_veiculos newer ON newer.Placa = older.Placa AND newer.id > older.id)",
           R"(DELETE FROM mensalistas_veiculos WHERE Placa IS NULL)",
           R"(ALTER TABLE mensalistas_veiculos CHANGE Placa Placa VARCHAR(8) NOT NULL AFTER IdTipoVeiculo,
              DROP PRIMARY KEY, ADD PRIMARY KEY (id, Placa))",
           // Dropping `id` also takes it out of the key. MariaDB refuses to drop a column that is
           // part of a key, so the key is rebuilt on the plate in the same statement.
           R"(ALTER TABLE mensalistas_veiculos DROP PRIMARY KEY, DROP id, ADD PRIMARY KEY (Placa))",
           // Plan schedules.
           R"(ALTER TABLE planos ADD Configuracao TEXT NULL AFTER Descricao)",
           convertPlanSchedules,
           R"(ALTER TABLE planos DROP HoraEntrada, DROP HoraSaida)",
           // Shifts.
           R"(ALTER TABLE movimentos ADD UltimoUsoMensalista datetime DEFAULT NULL AFTER Saida)",
           R"(ALTER TABLE tipos_veiculos
              ADD TurnoManhaEntrada varchar(5) DEFAULT "00:00" AFTER HorasDiaria,
              ADD TurnoManhaSaida varchar(5) DEFAULT "00:00" AFTER TurnoManhaEntrada,
              ADD TurnoManhaValor double(19,2) DEFAULT 0.00 AFTER TurnoManhaSaida,
              ADD TurnoTardeEntrada varchar(5) DEFAULT "00:00" AFTER TurnoManhaValor,
              ADD TurnoTardeSaida varchar(5) DEFAULT "00:00" AFTER TurnoTardeEntrada,
              ADD TurnoTardeValor double(19,2) DEFAULT 0.00 AFTER TurnoTardeSaida)",
           R"(UPDATE tipos_veiculos SET TurnoManhaEntrada="00:00", TurnoManhaSaida="00:00",
              TurnoTardeEntrada="00:00", TurnoTardeSaida="00:00")",
           // Settings.
           R"(ALTER TABLE configuracoes DROP HabilitarCobrancaMensalistas)",
           R"(ALTER TABLE configuracoes ADD MensalistaDescontoExcedente int(3) NOT NULL DEFAULT 0 AFTER MensalistaNaoImprimirTicket)",
           R"(UPDATE configuracoes SET AliquotaISS=AliquotaISS*10 WHERE CodigoMunicipio="3550308")"}},
    {138, {R"(ALTER TABLE mensalistas_pagamentos MODIFY Historico text NOT NULL AFTER IdMensalista)",
           R"(ALTER TABLE configuracoes ADD MensalistaExcedenteFatura enum("Y","N") NOT NULL DEFAULT "N")"}},
    {139, {R"(ALTER TABLE movimentos ADD MinutosUsoMensalista INT(11) NOT NULL DEFAULT 0 AFTER UltimoUsoMensalista)"}},
    {140, {R"(ALTER TABLE convenios ADD Tipo enum("MINUTOS","TABELA","DESCONTO_PERCENTUAL","DESCONTO_VALOR") NOT NULL DEFAULT "MINUTOS" AFTER IdTabela)",
           R"(UPDATE convenios SET Tipo="DESCONTO_VALOR" WHERE DescontoValor > 0)",
           R"(UPDATE convenios SET Tipo="DESCONTO_PERCENTUAL" WHERE DescontoPercentual > 0)",
           R"(UPDATE convenios SET Tipo="TABELA" WHERE IdTabela > 0)",
           R"(UPDATE recibos SET Bairro=LEFT(Bairro, 30), Cidade=LEFT(Cidade, 100))",
           R"(ALTER TABLE recibos
              CHANGE Cep EnderecoCEP varchar(10) DEFAULT NULL,
              CHANGE Endereco EnderecoLogradouro varchar(200) DEFAULT NULL AFTER EnderecoCEP,
              ADD EnderecoNumero varchar(10) DEFAULT NULL AFTER EnderecoLogradouro,
              ADD EnderecoComplemento varchar(30) DEFAULT NULL AFTER EnderecoNumero,
              CHANGE Bairro EnderecoBairro varchar(30) DEFAULT NULL AFTER EnderecoComplemento,
              CHANGE Cidade EnderecoCidade varchar(100) DEFAULT NULL AFTER EnderecoBairro,
              CHANGE Uf EnderecoUF varchar(2) DEFAULT NULL AFTER EnderecoCidade)",
           R"(UPDATE mensalistas SET Bairro=LEFT(Bairro, 30), Cidade=LEFT(Cidade, 100))",
           R"(ALTER TABLE mensalistas
              CHANGE Cep EnderecoCEP varchar(10) DEFAULT NULL AFTER TipoPessoa,
              CHANGE Endereco EnderecoLogradouro varchar(200) DEFAULT NULL AFTER EnderecoCEP,
              ADD EnderecoNumero varchar(10) DEFAULT NULL AFTER EnderecoLogradouro,
              ADD EnderecoComplemento varchar(30) DEFAULT NULL AFTER EnderecoNumero,
              CHANGE Bairro EnderecoBairro varchar(30) DEFAULT NULL AFTER EnderecoComplemento,
              CHANGE Cidade EnderecoCidade varchar(100) DEFAULT NULL AFTER EnderecoBairro,
              CHANGE Uf EnderecoUF varchar(2) DEFAULT NULL AFTER EnderecoCidade)",
           R"(ALTER TABLE fiscal
              CHANGE CpfCnpj CpfCnpj varchar(18) DEFAULT NULL,
              CHANGE NomeRazao NomeRazao varchar(100) DEFAULT NULL,
              CHANGE Cep EnderecoCEP varchar(10) DEFAULT NULL,
              CHANGE Endereco EnderecoLogradouro varchar(200) DEFAULT NULL,
              CHANGE Numero EnderecoNumero varchar(10) DEFAULT NULL,
              CHANGE Complemento EnderecoComplemento varchar(30) DEFAULT NULL,
              CHANGE Bairro EnderecoBairro varchar(30) DEFAULT NULL,
              CHANGE Cidade EnderecoCidade varchar(100) DEFAULT NULL,
              CHANGE CidadeIBGE EnderecoCidadeIBGE varchar(10) DEFAULT NULL,
              CHANGE CidadeSIAFI EnderecoCidadeSIAFI varchar(10) DEFAULT NULL,
              CHANGE UF EnderecoUF varchar(2) DEFAULT NULL)",
           R"(UPDATE configuracoes SET EnderecoComplemento=LEFT(EnderecoComplemento, 30),
              EnderecoBairro=LEFT(EnderecoBairro, 30))",
           R"(ALTER TABLE configuracoes
              MODIFY EnderecoLogradouro varchar(200) DEFAULT NULL,
              MODIFY EnderecoNumero varchar(10) DEFAULT NULL,
              MODIFY EnderecoComplemento varchar(30) DEFAULT NULL,
              MODIFY EnderecoBairro varchar(30) DEFAULT NULL,
              MODIFY EnderecoCidade varchar(100) DEFAULT NULL,
              MODIFY EnderecoUF varchar(2) DEFAULT NULL,
              MODIFY EnderecoCEP varchar(12) DEFAULT NULL,
              DROP EnderecoCidadeIBGE, DROP LimparSpooler, DROP PortariaDestinos)",
           R"(ALTER TABLE usuarios MODIFY Nome varchar(200) DEFAULT NULL AFTER Usuario,
              MODIFY Senha varchar(250) NOT NULL AFTER Nome)",
           R"(UPDATE usuarios SET Senha=PASSWORD(UPPER(Senha)))",
           R"(ALTER TABLE mensalistas_veiculos CHANGE _webId _webId varchar(8) DEFAULT NULL AFTER _active)",
           R"(ALTER TABLE configuracoes ADD InternetAtiva enum("Y","N") NOT NULL DEFAULT "N" AFTER ImprimirLPT1)",
           R"(ALTER TABLE caixa ADD _webId int(11) DEFAULT NULL AFTER _update)",
           R"(ALTER TABLE movimentos ADD _webId int(11) DEFAULT NULL AFTER _update)"}},
    {141, {convertPlanRules}},
    {142, {R"(ALTER TABLE configuracoes ADD _webId INT(11) NOT NULL DEFAULT "1" FIRST)",
           R"(ALTER TABLE fiscal ADD Id int(11) NOT NULL AUTO_INCREMENT PRIMARY KEY AFTER _update)",
           R"(ALTER TABLE fiscal ADD _webId int(11) DEFAULT NULL AFTER _update)",
           R"(ALTER TABLE ordens_servicos ADD _webId int(11) DEFAULT NULL AFTER _update)",
           R"(ALTER TABLE ordens_servicos_itens ADD _webId int(11) DEFAULT NULL AFTER _update)",
           R"(ALTER TABLE recibos ADD _webId int(11) DEFAULT NULL AFTER _update)",
           R"(DROP TABLE portaria)",
           R"(DROP TABLE visitantes)",
           R"(UPDATE usuarios SET Usuario=TRIM(REPLACE(Usuario, " ", "")))"}},
    {143, {R"(ALTER TABLE ordens_servicos
              ADD ItensNaoEntregues INT(11) NULL DEFAULT 0 AFTER ValorPago,
              ADD ValorServicos DOUBLE(19,2) NULL DEFAULT 0.00 AFTER ItensNaoEntregues)",
           R"(UPDATE ordens_servicos o SET
              ValorServicos=(SELECT IFNULL(SUM(i.ValorTotal), 0) FROM ordens_servicos_itens i WHERE i.IdOS = o.id),
              ItensNaoEntregues=(SELECT COUNT(*) FROM ordens_servicos_itens i WHERE i.IdOS = o.id AND i.Entregue IS NULL))",
           removeAccentsFromUserNames}},
    {144, {R"(ALTER TABLE configuracoes ADD FISC32_CodigoItemListaServico VARCHAR(5) NULL AFTER FISC32_CertificadoDigitalSenha)",
           R"(UPDATE configuracoes SET FISC32_CodigoItemListaServico="1101")"}},
    {145, {R"(ALTER TABLE mensalistas_veiculos DROP PRIMARY KEY, ADD PRIMARY KEY (Placa, _active))"}},
    {146, {R"(ALTER TABLE mensalistas_veiculos DROP PRIMARY KEY, ADD PRIMARY KEY (Placa))"}},
    {147, {R"(ALTER TABLE usuarios CHANGE PermissaoApagarVeiculos PermissaoCancelarMovimentos enum("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoConvenios)",
           R"(ALTER TABLE caixa ADD IdMovimento int(11) NOT NULL DEFAULT 0 AFTER FormaPgto)",
           R"(ALTER TABLE configuracoes
              MODIFY MensalistaExcedenteFatura enum("Y","N") NOT NULL DEFAULT "N" AFTER MensalistaAcrescimoPercentual,
              ADD MensalistaAposPagamento enum("Y","N") NOT NULL DEFAULT "N" AFTER MensalistaExcedenteFatura)",
           R"(UPDATE recibos SET FormaPgto=3 WHERE FormaPgto=5)",
           R"(UPDATE recibos SET FormaPgto=4 WHERE FormaPgto=6)",
           R"(UPDATE caixa SET FormaPgto=3 WHERE FormaPgto=5)",
           R"(UPDATE caixa SET FormaPgto=4 WHERE FormaPgto=6)"}},
    {148, {}},
    {149, {R"(ALTER TABLE usuarios
              ADD PermissaoEditarOS ENUM("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoGraficoHorario,
              ADD PermissaoExcluirOS ENUM("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoEditarOS,
              ADD PermissaoGraficoPermanencia ENUM("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoExcluirOS,
              ADD PermissaoRelatorioPagamentos ENUM("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoGraficoPermanencia,
              ADD PermissaoCadastrarMensalista ENUM("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoRelatorioPagamentos,
              ADD PermissaoGraficoFaturamento ENUM("Y","N") NOT NULL DEFAULT "N" AFTER PermissaoCadastrarMensalista,
              MODIFY PermissaoAcessoCaixa enum("Y","N") NOT NULL DEFAULT "Y" AFTER PermissaoGraficoFaturamento,
              DROP PermissaoGerarRPS, DROP PermissaoTransmissaoArquivo)"}},
    {150, {R"(ALTER TABLE tipos_veiculos ADD PrimeiraHoraImperativo ENUM("Y","N") NOT NULL DEFAULT "N" AFTER PrimeiraHoraMinutos)"}},
    {151, {R"(UPDATE mensalistas SET CpfCnpj=REPLACE(REPLACE(CpfCnpj, "-", ""), ".", ""),
              EnderecoCEP=REPLACE(REPLACE(EnderecoCEP, "-", ""), ".", ""))",
           R"(UPDATE recibos SET CpfCnpj=REPLACE(REPLACE(CpfCnpj, "-", ""), ".", ""),
              EnderecoCEP=REPLACE(REPLACE(EnderecoCEP, "-", ""), ".", ""))"}},
    {152, {R"(CREATE TABLE controle_emails_mensalistas_vencidos (IdMensalista INT(11) NOT NULL, Mes INT(11) NOT NULL,
              Ano INT(11) NOT NULL, dataHora DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP) ENGINE=InnoDB)",
           R"(CREATE TABLE controle_emails_mensalistas_aviso_vencimento (IdMensalista INT(11) NOT NULL, Mes INT(11) NOT NULL,
              Ano INT(11) NOT NULL, dataHora DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP) ENGINE=InnoDB)",
           R"(ALTER TABLE configuracoes
              ADD MensalistaEmailVencimento enum("Y","N") DEFAULT "N" AFTER MensalistaDescontoExcedente,
              ADD MensalistaEmailVencimentoHistorico enum("Y","N") DEFAULT "N" AFTER MensalistaEmailVencimento,
              ADD MensalistaEmailVencido enum("Y","N") DEFAULT "N" AFTER MensalistaEmailVencimentoHistorico)"}},
    {153, {R"(ALTER TABLE caixa ADD Convenio int(11) NOT NULL DEFAULT 0 AFTER FormaPgto)"}},
    {154, {R"(ALTER TABLE fiscal ADD InscricaoMunicipal VARCHAR(18) NULL AFTER CpfCnpj)"}},
};

} // namespace

// Sorted by version, with no gaps from 100 to 154. TAdaptaDB relies on this order, because it
// walks the list once and runs each step only when the version before it has been reached.
const std::vector<UpgradeStep> &UpgradeSteps::all()
{
    return kSteps;
}

// Linear search by version. It returns nullptr when no step has that number, for example 99 or
// 155, since 155 is the current version and has no step.
const UpgradeStep *UpgradeSteps::find(int version)
{
    const auto it = std::find_if(kSteps.begin(), kSteps.end(),
                                 [version](const UpgradeStep &step) { return step.version == version; });
    return it == kSteps.end() ? nullptr : &*it;
}

// Actions run in their listed order, and the first failure throws out of the loop, leaving the
// step's earlier actions applied. TAdaptaDB stores the new version only after this returns, so a
// failed step is not recorded as done.
void UpgradeSteps::run(const UpgradeStep &step, UpgradeSession &session)
{
    for (const UpgradeAction &action : step.actions) {
        // A non-null sql pointer selects the SQL text, read as UTF-8. Otherwise the action's
        // conversion function is called with the same session.
        if (action.sql)
            session.exec(QString::fromUtf8(action.sql));
        else
            action.conversion(session);
    }
}

// Builds a rule with the same windows for each of the seven days, keyed "0" to "6" like the
// weekdays that typedPlanRule later reads. Example: 08:10 to 18:45 gives {"E":"08:00","S":"18:30"}
// on each day. 22:00 to 06:00 wraps past midnight and gives two windows, 00:00-06:00 and
// 22:00-23:59.
QString UpgradeSteps::planScheduleJson(const QString &horaEntrada, const QString &horaSaida)
{
    // A time that cannot be read counts as "00:00", the start or end of the day.
    const int entry = std::max(minutesOf(horaEntrada), 0);
    // max() turns the -1 of an unreadable time into 0, midnight.
    const int exit = std::max(minutesOf(horaSaida), 0);
    const QString start = entry == 0 ? QStringLiteral("00:00") : halfHour(entry);
    const QString end = exit == 0 ? QStringLiteral("00:00") : halfHour(exit);

    QJsonArray windows;
    // The wrap test uses the minutes before they are cut to the half hour. exit can be 0 here only
    // when entry is also 0, so two midnight or unreadable times give the whole day, 00:00-23:59.
    if (exit >= entry) {
        windows.append(window(start, exit == 0 ? QStringLiteral("23:59") : end));
    } else {
        windows.append(window(QStringLiteral("00:00"), end));
        windows.append(window(start, QStringLiteral("23:59")));
    }
    QJsonObject days;
    // The same windows array goes under every day key, so every day of the week follows one
    // schedule.
    for (int day = 0; day <= 6; ++day)
        days.insert(QString::number(day), windows);
    // Compact JSON, with keys in the sorted order that QJsonObject keeps.
    return QString::fromUtf8(QJsonDocument(days).toJson(QJsonDocument::Compact));
}

// Rewrites a plan rule into the form {"TIPO":...,"CONFIGURACAO":[...]}. The first recognised
// member that holds a non-empty array decides the type. A rule whose only array is CONFIGURACAO,
// such as the weekday output of this function, comes back unchanged.
QString UpgradeSteps::typedPlanRule(const QString &configuracao)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(configuracao.toUtf8(), &error);
    // Unparsable text, and JSON that is an array or a scalar, is returned as it is, so step 141
    // leaves those rows alone.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return configuracao;
    const QJsonObject rule = document.object();
    static const QStringList weekdays{"0", "1", "2", "3", "4", "5", "6"};

    // Members are visited in name order: the weekdays, then "C", then "S". The old editors
    // wrote one kind per plan, so that order decides exactly as the text order would.

    for (auto it = rule.begin(); it != rule.end(); ++it) {
        // Members whose value is not a non-empty array are passed over, so an empty "0":[] does
        // not make a weekday rule.
        if (!it.value().isArray() || it.value().toArray().isEmpty())
            continue;
        const QString name = it.key();
        // The "S" and "C" cases edit the stored text instead of rebuilding it, so other members
        // and the array contents stay exactly as stored. The replacement finds only "S":[ written
        // with no space between key, colon and bracket.
        if (name == u"S") {
            QString text = configuracao;
            return text.replace(QStringLiteral("\"S\":["), QStringLiteral("\"TIPO\":\"DIAS_ALTERNADOS\",\"CONFIGURACAO\":["));
        }
        if (name == u"C") {
            QString text = configuracao;
            text.replace(QStringLiteral("\"C\":["), QStringLiteral("\"TIPO\":\"CREDITOS_MENSAIS\",\"CONFIGURACAO\":["));
            // In a credits rule, the "C:MINUTOS" member name also becomes "MINUTOS".
            return text.replace(QStringLiteral("\"C:MINUTOS\""), QStringLiteral("\"MINUTOS\""));
        }
        // The first weekday key found turns the whole rule into one list. It gathers the windows
        // of all seven days in day order and tags each with its day in D. Example:
        // {"1":[{"E":"08:00","S":"12:00"}]} becomes
        // {"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"08:00","S":"12:00"}]}.
        if (weekdays.contains(name)) {
            QJsonArray windows;
            for (const QString &day : weekdays) {
                // A day that is missing or not an array gives an empty array and adds nothing.
                const QJsonArray dayWindows = rule.value(day).toArray();
                for (const QJsonValue &w : dayWindows) {
                    // A window that is not an object becomes an empty object. Its E and S are then
                    // undefined values, which the compact JSON writes as null.
                    const QJsonObject source = w.toObject();
                    windows.append(QJsonObject{{QStringLiteral("D"), day},
                                               {QStringLiteral("E"), source.value(QStringLiteral("E"))},
                                               {QStringLiteral("S"), source.value(QStringLiteral("S"))}});
                }
            }
            // Building the outer object as text puts TIPO before CONFIGURACAO, the same order the
            // S and C replacements produce. A QJsonObject would write CONFIGURACAO first, because
            // it sorts its keys.
            return QStringLiteral("{\"TIPO\":\"DIAS_DA_SEMANA\",\"CONFIGURACAO\":") +
                   QString::fromUtf8(QJsonDocument(windows).toJson(QJsonDocument::Compact)) + QStringLiteral("}");
        }
    }
    // Reached when no member with a recognised name holds a non-empty array.
    return configuracao;
}
