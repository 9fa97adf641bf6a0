/*
 * Builds a load-test database from scratch. It drops and recreates the database, then either fills
 * it with generated history or installs the tables and runs the desk upgrade. After that it writes
 * vehicle tariff tables, agreements, vouchers, plans, subscribers and operators, mostly through
 * the desk's registers. The ids, plates and operator names written are kept in m_cadastros for the
 * run. cria runs these steps in order and turns any exception into an error text.
 */
#include "tools/carga/banco_carga.h"

#include "bench/history_filler.h"
#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "desk/registers/convenios_operacoes.h"
#include "desk/registers/tipos_veiculos_operacoes.h"
#include "desk/registers/vouchers_operacoes.h"
#include "desk/subscribers/grade_plano.h"
#include "desk/subscribers/mensalistas_cadastro.h"
#include "desk/subscribers/planos_cadastro.h"
#include "desk/upgrade/adapta_db.h"
#include "schema/database_schema.h"
#include "tools/carga/tabelas_carga.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Separate names keep the server-level connection and the database connection apart.
const QString NomeConexaoServidor = QStringLiteral("carga_servidor");
const QString NomeConexaoBanco = QStringLiteral("carga_banco");

// Empty when there is no failure; otherwise the title and text joined by a colon.
QString falhaTexto(const std::optional<TFalhaCadastro> &falha)
{
    return falha ? falha->titulo + QStringLiteral(": ") + falha->texto : QString();
}

// A register refused a row the tool made up: the tool itself is wrong.
void exigeGravado(const std::optional<TFalhaCadastro> &falha, const char *oque)
{
    // The TVException thrown here reaches cria, which turns it into its error text.
    if (falha)
        throw TVException(QStringLiteral("%1 refused: %2").arg(QLatin1String(oque), falhaTexto(falha)));
}

} // namespace

BancoCarga::BancoCarga(const ConnectionSettings &servidor, const QString &nome, qint64 historico, int guiches,
                       quint32 semente)
    : m_servidor(servidor), m_nome(nome), m_historico(historico), m_guiches(guiches), m_semente(semente)
{
}

// The server settings with the database name set to the one being built.
ConnectionSettings BancoCarga::conexao() const
{
    ConnectionSettings settings = m_servidor;
    settings.databaseName = m_nome;
    return settings;
}

// erro is written on failure without a null check, so callers must pass a valid pointer; progresso
// may be empty, since diz checks it.
bool BancoCarga::cria(QString *erro, const std::function<void(const QString &)> &progresso)
{
    const auto diz = [&](const QString &linha) {
        if (progresso)
            progresso(linha);
    };
    try {
        // Recreating first means a rerun starts from an empty database of the same name.
        if (!recriaBanco(erro))
            return false;
        // A connection to the new database, used by every later step.
        const auto conexao = DatabaseConnection::create(this->conexao(), true, NomeConexaoBanco);
        if (!criaTabelas(conexao->database(), erro, diz))
            return false;
        // Tariff tables come first because the TABELA agreement and the subscriber vehicles use
        // the vehicle type ids filled there.
        preencheTabelas(conexao->database());
        preencheCadastros(conexao->database());
        criaOperadores(conexao->database());
        diz(QStringLiteral("registers and %1 operators").arg(m_guiches));
        conexao->close();
    } catch (const DatabaseException &e) {
        *erro = e.message();
        return false;
    } catch (const TVException &e) {
        *erro = e.message();
        return false;
    } catch (const std::exception &e) {
        *erro = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

bool BancoCarga::recriaBanco(QString *erro)
{
    // The server is reached with no database selected, since the one to drop may not exist yet.
    ConnectionSettings semBanco = m_servidor;
    semBanco.databaseName.clear();
    const auto conexao = DatabaseConnection::create(semBanco, true, NomeConexaoServidor);
    QSqlQuery query(conexao->database());
    // The name was checked to be letters, digits and _ only: identifiers cannot be bound.
    for (const QString &sql : {QStringLiteral("DROP DATABASE IF EXISTS `%1`"),
                               QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4")}) {
        // DROP and then CREATE; a failure at either returns the server's error.
        if (!query.exec(sql.arg(m_nome))) {
            *erro = query.lastError().text();
            return false;
        }
    }
    conexao->close();
    return true;
}

bool BancoCarga::criaTabelas(const QSqlDatabase &db, QString *erro,
                             const std::function<void(const QString &)> &progresso)
{
    // With a history size, HistoryFiller alone fills the database, and the installation and
    // upgrade below are skipped.
    if (m_historico > 0) {
        HistoryFiller::Options opcoes;
        opcoes.closedStays = m_historico;
        opcoes.openStays = 0;
        // Plates are a sixteenth of the stays and subscribers a hundredth, each clamped. 100000
        // stays give 6250 plates and 1000 subscribers, while 5000 give the floor of 1000 plates
        // and 50 subscribers.
        opcoes.distinctPlates = int(std::clamp<qint64>(m_historico / 16, 1000, 60000));
        opcoes.subscribers = int(std::clamp<qint64>(m_historico / 100, 10, 10000));
        opcoes.openCashEntries = 0;
        opcoes.seed = m_semente;
        HistoryFiller(opcoes).fill(db, progresso);
        return true;
    }
    // A new installation's tables and first rows, then the desk's own upgrade, as a lot gets
    // them from the database manager and its first login.
    if (!SqlStatement::executeAll(DatabaseSchema::installationStatements(), db, erro))
        return false;
    TAdaptaDB adapta(db, ConfigIni::defaultProgramFolder());
    adapta.Execute();
    // Any code other than SemErro fails the build and reports the step and detail of the upgrade.
    if (adapta.errorCode() != TAdaptaDB::SemErro) {
        *erro = QStringLiteral("upgrade step %1: %2").arg(adapta.failedStep()).arg(adapta.errorDetail());
        return false;
    }
    progresso(QStringLiteral("tables, first rows and upgrade to version %1").arg(adapta.finalVersion()));
    return true;
}

void BancoCarga::preencheTabelas(const QSqlDatabase &db)
{
    const TiposVeiculosOperacoes registro(db);
    QList<TTipoVeiculo> tipos = registro.listar();
    // Sorting by id makes the index n passed to TabelasCarga::preenche follow id order, and
    // tiposVeiculos keeps that same order.
    std::sort(tipos.begin(), tipos.end(), [](const TTipoVeiculo &a, const TTipoVeiculo &b) { return a.id < b.id; });
    for (int n = 0; n < tipos.size(); ++n) {
        TabelasCarga::preenche(tipos[n], n);
        exigeGravado(registro.gravar(tipos[n]), "vehicle type");
        m_cadastros.tiposVeiculos.append(tipos[n].id);
    }
    // A further type from TabelasCarga, stored apart in tipoSoPrimeiraHora and kept out of
    // tiposVeiculos.
    TTipoVeiculo soPrimeiraHora = TabelasCarga::soPrimeiraHora();
    exigeGravado(registro.gravar(soPrimeiraHora), "vehicle type");
    m_cadastros.tipoSoPrimeiraHora = soPrimeiraHora.id;
    // The desk names the tables that cannot price an ordinary stay: only the one left so on
    // purpose may be among them, or exits the run means to be priced would be typed by hand.
    const QStringList incompletas = registro.tabelasIncompletas();
    // The list must be exactly that one description: any other incomplete table, or this one
    // missing from the list, stops the build.
    if (incompletas != QStringList{soPrimeiraHora.Descricao})
        throw TVException(QStringLiteral("tables that cannot price an ordinary stay: %1").arg(incompletas.join(QStringLiteral(", "))));
}

QList<TConvenio> BancoCarga::modelosConvenio()
{
    // One agreement of every kind, and both ways of paying a time agreement.
    struct Modelo
    {
        const char *descricao;
        const char *tipo;
        int minutos;
        qint64 centavos;
        bool prePago;
        int percentual;
    };
    const Modelo modelos[] = {
        {"CARGA PREPAGO 2H", "MINUTOS", 120, 1500, true, 0},
        {"CARGA TEMPO 1H", "MINUTOS", 60, 500, false, 0},
        // 15 % of prices in odd cents leaves fractions of a cent: 15 % off 10,05 is 8,5425.
        {"CARGA DESCONTO 15", "DESCONTO_PERCENTUAL", 0, 0, false, 15},
        {"CARGA DESCONTO 3", "DESCONTO_VALOR", 0, 300, false, 0},
    };
    QList<TConvenio> convenios;
    for (const Modelo &modelo : modelos) {
        TConvenio convenio;
        convenio.Descricao = QLatin1String(modelo.descricao);
        convenio.aplicaTipo(QLatin1String(modelo.tipo));
        convenio.Minutos = modelo.minutos;
        convenio.PrePago = modelo.prePago;
        convenio.DescontoPercentual = modelo.percentual;
        // Cents go to DescontoValor for a fixed discount and to Valor otherwise, so the percent
        // model gets a Valor of zero.
        if (convenio.Tipo == QLatin1String("DESCONTO_VALOR"))
            convenio.DescontoValor = Money::fromCents(modelo.centavos);
        else
            convenio.Valor = Money::fromCents(modelo.centavos);
        convenios.append(convenio);
    }
    return convenios;
}

void BancoCarga::preencheCadastros(const QSqlDatabase &db)
{
    const ConveniosOperacoes convenios(db);
    // The loop copy goes to gravar and its id is read afterwards.
    for (TConvenio convenio : modelosConvenio()) {
        exigeGravado(convenios.gravar(convenio), "agreement");
        m_cadastros.convenios.append(convenio.id);
        if (convenio.PrePago)
            m_cadastros.conveniosPrePagos.append(convenio.id);
        if (convenio.DescontoPercentual > 0)
            m_cadastros.convenioPercentual = convenio.id;
    }

    // The register does not make agreements that switch the tariff table; lots that have them
    // got them from elsewhere, so the run writes one as such a lot would hold it.
    if (!m_cadastros.tiposVeiculos.isEmpty()) {
        QSqlQuery tabela(db);
        Sql::prepare(tabela, QStringLiteral("INSERT INTO convenios (Descricao, Tipo, IdTabela) VALUES (?, 'TABELA', ?)"));
        tabela.addBindValue(QStringLiteral("CARGA TABELA"));
        tabela.addBindValue(m_cadastros.tiposVeiculos.last());
        Sql::exec(tabela);
        m_cadastros.convenios.append(tabela.lastInsertId().toInt());
    }

    const VouchersOperacoes vouchers(db);
    // Twelve vouchers, CG0001 to CG0012. Every third one holds 8 units and the rest 200, as both
    // total and balance. Even ones are tied to a plate such as VCH0002, so the six odd ones go to
    // vouchersLivres.
    for (int n = 1; n <= 12; ++n) {
        TVoucher voucher;
        voucher.Codigo = QStringLiteral("CG%1").arg(n, 4, 10, QLatin1Char('0'));
        voucher.Descricao = QStringLiteral("CARGA %1").arg(n);
        voucher.SaldoAtual = voucher.ValorTotal = Money::fromUnits(n % 3 == 0 ? 8 : 200);
        if (n % 2 == 0) {
            voucher.Placa = QStringLiteral("VCH%1").arg(n, 4, 10, QLatin1Char('0'));
            m_cadastros.placasVoucher.append(voucher.Placa);
        }
        exigeGravado(vouchers.gravar(voucher), "voucher");
        if (voucher.Placa.isEmpty())
            m_cadastros.vouchersLivres.append(voucher.id);
    }

    // A plan that covers every hour of the week with one spot, and a two-spot plan for the
    // working day, so that multi-spot cover and uncovered hours both happen.
    const TPlanosCadastro planos(db);
    TGradePlano semanaToda;
    for (auto &dia : semanaToda.semana)
        dia.fill(true);
    TGradePlano horarioComercial;
    // Days 1 to 5 of semana, 21 slots each, with the last slot included.
    for (int dia = 1; dia <= 5; ++dia)
        for (int slot = 16; slot <= 36; ++slot) // 08:00 to 18:00
            horarioComercial.semana[std::size_t(dia)][std::size_t(slot)] = true;
    // id 0 makes Gravar write a new plan and set the id that the subscribers below use.
    TPlano integral{0, QStringLiteral("CARGA INTEGRAL"), 1, Money::fromUnits(250),
                    semanaToda.Escrever(TGradePlano::TTipo::DiasDaSemana)};
    TPlano comercial{0, QStringLiteral("CARGA COMERCIAL 2 VAGAS"), 2, Money::fromUnits(180),
                     horarioComercial.Escrever(TGradePlano::TTipo::DiasDaSemana)};
    exigeGravado(planos.Gravar(integral), "plan");
    exigeGravado(planos.Gravar(comercial), "plan");

    const TMensalistasCadastro mensalistas(db);
    int placa = 0;
    for (int n = 1; n <= 10; ++n) {
        TMensalista mensalista;
        mensalista.NomeCliente = QStringLiteral("MENSALISTA CARGA %1").arg(n);
        // Odd subscribers take the full-week plan with one car and even ones the two-spot plan
        // with three cars, giving 20 plates, MSL0001 to MSL0020.
        mensalista.IdPlano = n % 2 ? integral.id : comercial.id;
        exigeGravado(mensalistas.Gravar(mensalista), "subscriber");
        for (int v = 0; v < (n % 2 ? 1 : 3); ++v) {
            TMensalistaVeiculo veiculo;
            veiculo.Placa = QStringLiteral("MSL%1").arg(++placa, 4, 10, QLatin1Char('0'));
            // The second vehicle type if there is one, else the first, else 0.
            veiculo.IdTipoVeiculo = m_cadastros.tiposVeiculos.value(1, m_cadastros.tiposVeiculos.value(0));
            veiculo.Descricao = QStringLiteral("CARRO %1").arg(v + 1);
            exigeGravado(mensalistas.GravarVeiculo(mensalista.id, QString(), veiculo), "subscriber vehicle");
            m_cadastros.placasMensalistas.append(veiculo.Placa);
        }
    }
}

void BancoCarga::criaOperadores(const QSqlDatabase &db)
{
    // The users' register belongs to the settings window; a run needs plain operators allowed
    // to cancel stays and to move money in and out of their own cash.
    for (int n = 0; n < 10; ++n)
        m_cadastros.senhaOperadores += QChar(u'A' + QRandomGenerator::system()->bounded(26));
    // One operator per desk, CARGA1 to CARGAn; the ids and names go to m_cadastros in the same
    // order.
    for (int n = 1; n <= m_guiches; ++n) {
        const QString nome = QStringLiteral("CARGA%1").arg(n);
        QSqlQuery insere(db);
        // The password is hashed by the server's PASSWORD() function, and all five permissions are
        // set to Y.
        Sql::prepare(insere, QStringLiteral("INSERT INTO usuarios (Usuario, Nome, Senha, PermissaoCancelarMovimentos,"
                                            " PermissaoSangriaCaixa, PermissaoSuprimentoCaixa, PermissaoAcessoCaixa,"
                                            " PermissaoVouchersVender) VALUES (?, ?, PASSWORD(?), 'Y', 'Y', 'Y', 'Y', 'Y')"));
        insere.addBindValue(nome);
        insere.addBindValue(nome);
        insere.addBindValue(m_cadastros.senhaOperadores);
        Sql::exec(insere);
        m_cadastros.operadores.append(insere.lastInsertId().toInt());
        m_cadastros.nomesOperadores.append(nome);
    }
}
