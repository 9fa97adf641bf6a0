/*
 * Loads the part of the settings row the desk uses into DeskSettings with one SELECT. Columns are
 * read by name, so their order in the statement does not matter, and flag columns become bools.
 */
#include "desk/settings/desk_settings.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {
// Only the exact text "Y" is true; "N", NULL or any other text gives false.
bool flag(const QSqlQuery &query, const char *column) { return query.value(column).toString() == "Y"; }
} // namespace

bool DeskSettings::load(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Only one row is read, even if the table held more.
    Sql::exec(query, QStringLiteral(
                         "SELECT CabecalhoCupom, SempreImprimirSaida, MensagemInadimplente, LinhasExtrasCupom, "
                         "ImprimirLPT1, RazaoSocial, ImprimirCodigoBarrasTicket, MensalistaNaoImprimirTicket, "
                         "PermanenciaOrdem, InscricaoMunicipal, HabilitarFiscal, ImprimirValoresTicket, TipoPessoa, "
                         "CpfCnpj, SincronizarHorarioServidor, ImprimirCupomDuasVias, MensalistaCorPatio, "
                         "DescricaoOpcional FROM configuracoes LIMIT 1"));
    // An empty table returns before any member is touched, so the values from the previous load
    // stay.
    if (!query.next())
        return false;
    cabecalhoCupom = query.value("CabecalhoCupom").toString();
    sempreImprimirSaida = flag(query, "SempreImprimirSaida");
    mensagemInadimplente = query.value("MensagemInadimplente").toString();
    // A NULL or non-numeric value reads as 0, here and for MensalistaCorPatio.
    linhasExtrasCupom = query.value("LinhasExtrasCupom").toInt();
    imprimirLPT1 = flag(query, "ImprimirLPT1");
    razaoSocial = query.value("RazaoSocial").toString();
    imprimirCodigoBarrasTicket = flag(query, "ImprimirCodigoBarrasTicket");
    mensalistaNaoImprimirTicket = flag(query, "MensalistaNaoImprimirTicket");
    permanenciaOrdem = flag(query, "PermanenciaOrdem");
    inscricaoMunicipal = query.value("InscricaoMunicipal").toString();
    habilitarFiscal = flag(query, "HabilitarFiscal");
    imprimirValoresTicket = flag(query, "ImprimirValoresTicket");
    tipoPessoa = query.value("TipoPessoa").toString();
    cpfCnpj = query.value("CpfCnpj").toString();
    sincronizarHorarioServidor = flag(query, "SincronizarHorarioServidor");
    imprimirCupomDuasVias = flag(query, "ImprimirCupomDuasVias");
    mensalistaCorPatio = query.value("MensalistaCorPatio").toInt();
    descricaoOpcional = flag(query, "DescricaoOpcional");
    return true;
}
