/*
 * Turns the exits of stays that have left into a calendar. One grouped query counts exits per day,
 * and consulta folds those rows into one MesMovimento per month in date order. cor then places a
 * day's count on a colour scale measured against its month's busiest day, which maximo gives.
 */
#include "desk/reports/relatorio_movimento_por_dia.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

// The array always holds 31 entries, so there is always an element to dereference. Days past the
// month's end stay zero.
int MesMovimento::maximo() const { return *std::max_element(saidas.begin(), saidas.end()); }

QList<MesMovimento> RelatorioMovimentoPorDia::consulta(const QSqlDatabase &db, const FiltroMovimentoPorDia &filtro)
{
    QString sql = QStringLiteral(
        "SELECT YEAR(Saida), MONTH(Saida), DAYOFMONTH(Saida), COUNT(*) FROM movimentos WHERE (Saida IS NOT NULL)");
    QVariantList valores;
    if (filtro.de && filtro.ate) {
        sql += QStringLiteral(" AND (Saida >= ? AND Saida < ?)");
        valores << QVariant(filtro.de->startOfDay()) << QVariant(filtro.ate->addDays(1).startOfDay());
    }
    if (!filtro.incluirMensalistas)
        sql += QStringLiteral(" AND (MinutosUsoMensalista = 0)");
    sql += QStringLiteral(" GROUP BY YEAR(Saida), MONTH(Saida), DAYOFMONTH(Saida) ORDER BY 1, 2, 3");

    QSqlQuery query = Sql::read(db, sql, valores);

    QList<MesMovimento> meses;
    while (query.next()) {
        const int ano = query.value(0).toInt();
        const int mes = query.value(1).toInt();
        const int dia = query.value(2).toInt();
        if (ano <= 0 || mes < 1 || mes > 12 || dia < 1 || dia > 31)
            continue; // a zero date has no place in a calendar
        // The rows arrive ordered by year, month and day, so a month needs a new entry only when
        // it differs from the last one appended.
        if (meses.isEmpty() || meses.constLast().ano != ano || meses.constLast().mes != mes)
            meses.append(MesMovimento{ano, mes, {}});
        meses.last().saidas[dia - 1] = query.value(3).toInt();
    }
    return meses;
}

const char *RelatorioMovimentoPorDia::cor(int saidas, int maximo)
{
    // Each threshold rounds to the nearest whole exit. With maximo 7, 20% gives (140+50)/100 = 1,
    // 40% gives 3, 60% gives 4, and 80% and 90% both give 6, so 6 or 7 exits are red.
    const auto limiar = [maximo](int porCento) { return (maximo * porCento + 50) / 100; };
    const char *cor = "#ffffff";
    if (saidas > 0)
        cor = "#C4FFF7";
    if (saidas >= limiar(20))
        cor = "#00FFDB";
    if (saidas >= limiar(40))
        cor = "#46FF00";
    if (saidas >= limiar(60))
        cor = "#FFFC00";
    if (saidas >= limiar(80))
        cor = "#FFAF00";
    if (saidas >= limiar(90))
        cor = "#FF0000";
    return cor;
}
