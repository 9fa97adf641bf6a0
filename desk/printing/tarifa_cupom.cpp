/*
 * Loads a vehicle type's description and ticket prices from tipos_veiculos by id. Each price
 * column is converted to ten-thousandths and stored in TTarifacaoDados for the ticket.
 */
#include "desk/printing/tarifa_cupom.h"

#include "common/money.h"
#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

bool TTarifaCupom::Carrega(int idTipoVeiculo)
{
    QSqlQuery query(m_db);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    Sql::prepare(query, QStringLiteral(
        "SELECT Descricao, PrimeiraHoraMinutos, PrimeiraHoraValor, Valor15Min, Valor15MinAdicional, Valor30Min, "
        "Tolerancia, Valor30MinAdicional, ValorHora, ValorHoraAdicional FROM tipos_veiculos WHERE id=?"));
    query.addBindValue(idTipoVeiculo);
    Sql::exec(query);
    // Both results are reset before checking for a row. A missing type therefore leaves an empty
    // description and zero prices, not those of an earlier load.
    m_descricao.clear();
    m_tarifa = TTarifacaoDados();
    if (!query.next())
        return false;
    const auto moeda = [&query](const char *coluna) {
        // A price of 2.50 is stored as 25000.
        return Money::fromSqlValue(query.value(QLatin1String(coluna))).tenThousandths();
    };
    m_descricao = query.value(QStringLiteral("Descricao")).toString();
    m_tarifa.PrimeiraHoraMinutos = query.value(QStringLiteral("PrimeiraHoraMinutos")).toInt();
    m_tarifa.PrimeiraHoraValor = moeda("PrimeiraHoraValor");
    m_tarifa.Valor15min = moeda("Valor15Min");
    m_tarifa.Valor15minAdicional = moeda("Valor15MinAdicional");
    m_tarifa.Valor30min = moeda("Valor30Min");
    m_tarifa.Valor30minAdicional = moeda("Valor30MinAdicional");
    m_tarifa.ValorHora = moeda("ValorHora");
    m_tarifa.ValorHoraAdicional = moeda("ValorHoraAdicional");
    m_tarifa.Tolerancia = query.value(QStringLiteral("Tolerancia")).toInt();
    return true;
}
