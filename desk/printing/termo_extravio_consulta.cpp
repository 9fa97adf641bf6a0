/*
 * Reads and records what the lost-ticket declaration needs. PermanenciaNoPatio finds the open stay
 * of a plate, joined to its vehicle type's description. CarregaConfiguracoes hands the settings
 * row to the job. RegistraDeclaracao writes the audit line, using the stay from the first call for
 * its id and entry time.
 */
#include "desk/printing/termo_extravio_consulta.h"

#include "common/audit/autor_auditoria.h"
#include "common/audit/trilha_auditoria.h"
#include "common/sql.h"
#include "desk/printing/termo_extravio.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString TTermoExtravioConsulta::Permanencia::descricaoCompleta() const
{
    return descricao + QStringLiteral(" (") + tipoVeiculo + u')';
}

std::optional<TTermoExtravioConsulta::Permanencia> TTermoExtravioConsulta::PermanenciaNoPatio(const QString &placa)
{
    QSqlQuery query(m_db);
    // A stay is open while SAIDA is null, and the plate is bound rather than spliced into the
    // text. If several open stays match, only the first row returned is used.
    Sql::prepare(query, QStringLiteral(
        "SELECT movimentos.Descricao, movimentos.Entrada, tipos_veiculos.Descricao AS TipoVeiculo, movimentos.id FROM movimentos "
        "INNER JOIN tipos_veiculos ON tipos_veiculos.id=movimentos.TipoVeiculo WHERE ISNULL(SAIDA) AND Placa=:PLACA"));
    query.bindValue(QStringLiteral(":PLACA"), placa);
    Sql::exec(query);
    if (!query.next())
        return std::nullopt;
    return Permanencia{query.value(0).toString(), query.value(1).toDateTime(), query.value(2).toString(),
                       query.value(3).toInt()};
}

void TTermoExtravioConsulta::RegistraDeclaracao(const QString &placa, const Permanencia &permanencia, const QString &nome,
                                                const QString &documento)
{
    // The event points at the movimentos row by the stay's id. Its description joins the plate,
    // the trimmed name and the trimmed document with " - ", for example "ABC1234 - NOME - DOC".
    // The entry time goes in as the before value.
    EventoAuditoria evento = AutorAuditoria::evento(TipoAuditoria::DeclaracaoPerda);
    evento.tabela = QStringLiteral("movimentos");
    evento.referencia = permanencia.id;
    evento.descricao = placa + QStringLiteral(" - ") + nome.trimmed() + QStringLiteral(" - ") + documento.trimmed();
    evento.antes = QStringLiteral("Entrada=") + permanencia.entrada.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    TrilhaAuditoria::registraSozinho(m_db, evento);
}

void TTermoExtravioConsulta::CarregaConfiguracoes(TTermoExtravio &termo)
{
    QSqlQuery query(m_db);
    Sql::exec(query, QStringLiteral("SELECT ImprimirLPT1, CpfCnpj,  TipoPessoa, InscricaoMunicipal, RazaoSocial, "
                                    "CabecalhoCupom, LinhasExtrasCupom FROM configuracoes"));
    // With no settings row, the job keeps whatever mode, extra lines and header it already holds.
    if (query.next())
        termo.DefinirConfiguracoes(query.record());
}
