#include "desk/printing/termo_extravio_consulta.h"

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
    Sql::prepare(query, QStringLiteral(
        "SELECT movimentos.Descricao, movimentos.Entrada, tipos_veiculos.Descricao AS TipoVeiculo  FROM movimentos "
        "INNER JOIN tipos_veiculos ON tipos_veiculos.id=movimentos.TipoVeiculo WHERE ISNULL(SAIDA) AND Placa=:PLACA"));
    query.bindValue(QStringLiteral(":PLACA"), placa);
    Sql::exec(query);
    if (!query.next())
        return std::nullopt;
    return Permanencia{query.value(0).toString(), query.value(1).toDateTime(), query.value(2).toString()};
}

void TTermoExtravioConsulta::CarregaConfiguracoes(TTermoExtravio &termo)
{
    QSqlQuery query(m_db);
    Sql::exec(query, QStringLiteral("SELECT ImprimirLPT1, CpfCnpj,  TipoPessoa, InscricaoMunicipal, RazaoSocial, "
                                    "CabecalhoCupom, LinhasExtrasCupom FROM configuracoes"));
    if (query.next())
        termo.DefinirConfiguracoes(query.record());
}
