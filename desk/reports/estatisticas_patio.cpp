/*
 * Reads the vehicles still in the yard, counted per vehicle type, and picks a text colour for each
 * type from the last digit of its id. carrega feeds the statistics window's lines, and corDoTipo
 * colours each of them.
 */
#include "desk/reports/estatisticas_patio.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

#include <array>

QList<EstatisticasPatio::Linha> EstatisticasPatio::carrega(const QSqlDatabase &db)
{
    QSqlQuery query = Sql::read(db, QStringLiteral(
        "SELECT COUNT(movimentos.id) AS Contagem, tipos_veiculos.id, tipos_veiculos.Descricao "
        "FROM movimentos INNER JOIN tipos_veiculos ON tipos_veiculos.id = movimentos.TipoVeiculo "
        "WHERE movimentos.Saida IS NULL "
        "GROUP BY tipos_veiculos.Descricao, tipos_veiculos.id "
        "ORDER BY COUNT(movimentos.id) DESC, tipos_veiculos.id"));
    QList<Linha> linhas;
    while (query.next())
        linhas.append({query.value(1).toInt(), query.value(2).toString(), query.value(0).toInt()});
    return linhas;
}

std::optional<int> EstatisticasPatio::corDoTipo(int idTipo)
{
    static constexpr std::array<int, 7> cores{2272170, 5421664, 8475774, 6311999, 6191508, 5592470, 7309795};
    // The sign is dropped first, so -23 and 23 both give 3 and cores[2]. Ids ending in 0, 8 or 9
    // get no colour.
    const int digito = (idTipo < 0 ? -idTipo : idTipo) % 10;
    if (digito >= 1 && digito <= 7)
        return cores[digito - 1];
    return std::nullopt;
}
