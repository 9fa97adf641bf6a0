/*
 * Reads the stays charged to an agreement, with their vehicle type, and sums what the agreements
 * owe. The conditions are gathered in a CondicoesRelatorio, with each optional filter adding its
 * own, and the query runs once. Each row becomes a Linha, and its ValorConvenio is added to the
 * total.
 */
#include "desk/reports/relatorio_convenios.h"

#include "desk/reports/condicoes_relatorio.h"

RelatorioConvenios::Resultado RelatorioConvenios::consulta(const Filtro &filtro) const
{
    CondicoesRelatorio condicoes;
    condicoes.adiciona(QStringLiteral("movimentos.Convenio > 0"));
    if (filtro.somenteNaoFaturados)
        condicoes.adiciona(QStringLiteral("movimentos.ConvenioPagoCliente = \"N\""));
    // The exit range applies only when both days are given; a single day on its own is ignored.
    if (filtro.de && filtro.ate)
        condicoes.periodo(QStringLiteral("movimentos.Saida"), *filtro.de, *filtro.ate);
    if (!filtro.placa.isEmpty())
        condicoes.placa(QStringLiteral("movimentos.Placa"), filtro.placa);
    if (filtro.convenio > 0)
        condicoes.adiciona(QStringLiteral("movimentos.Convenio = ?"), {filtro.convenio});

    // The inner join drops stays whose vehicle type row is missing. Ordering by exit and then by
    // id keeps stays with equal exits in a stable order.
    QSqlQuery query = condicoes.consulta(m_db, QStringLiteral("SELECT tipos_veiculos.Descricao, movimentos.NumeroCupom, movimentos.Placa, "
                                                    "movimentos.Descricao, movimentos.Entrada, movimentos.Saida, "
                                                    "movimentos.ValorConvenio FROM movimentos "
                                                    "INNER JOIN tipos_veiculos ON tipos_veiculos.id = movimentos.TipoVeiculo WHERE "),
                                     QStringLiteral(" ORDER BY movimentos.Saida ASC, movimentos.id ASC"));

    Resultado resultado;
    while (query.next()) {
        Linha linha;
        linha.tipoVeiculo = query.value(0).toString();
        linha.numeroCupom = query.value(1).toInt();
        linha.placa = query.value(2).toString();
        linha.descricao = query.value(3).toString();
        linha.entrada = query.value(4).toDateTime();
        linha.saida = query.value(5).toDateTime();
        linha.valorConvenio = Money::fromSqlValue(query.value(6));
        resultado.total += linha.valorConvenio;
        resultado.linhas << linha;
    }
    return resultado;
}
