#include "desk/reports/dados_graficos.h"

#include "common/sql.h"
#include "desk/reports/documento_relatorio.h"

#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace {

// A band of counted stays: "<band> - <n> veículos - ".
FatiaGrafico faixa(const QString &rotulo, qint64 contagem)
{
    return {rotulo + QStringLiteral(" - ") + QString::number(contagem) + u' ' + DadosGraficos::tr("veículos")
                + QStringLiteral(" - "),
            contagem};
}

constexpr int SegundosPorHora = 3600;
constexpr int FaixasPermanencia = 13;

} // namespace

qint64 DadosGraficos::inteiro(const Money &valor)
{
    const qint64 metade = Money::Scale / 2;
    const qint64 v = valor.tenThousandths();
    return v >= 0 ? (v + metade) / Money::Scale : -((-v + metade) / Money::Scale);
}

QList<FatiaGrafico> DadosGraficos::tiposVeiculo(const QSqlDatabase &db)
{
    // Counted per type id first, on the index of exit and type alone, then added up per
    // description (two types may share one).
    QSqlQuery query = Sql::read(db, QStringLiteral(
        "SELECT SUM(estadias.Contagem) AS Contagem, tipos_veiculos.Descricao FROM "
        "(SELECT TipoVeiculo, COUNT(id) AS Contagem FROM movimentos WHERE Saida IS NOT NULL GROUP BY TipoVeiculo) AS estadias "
        "INNER JOIN tipos_veiculos ON estadias.TipoVeiculo = tipos_veiculos.id "
        "GROUP BY tipos_veiculos.Descricao ORDER BY tipos_veiculos.Descricao"));
    QList<FatiaGrafico> fatias;
    while (query.next()) {
        const qint64 contagem = query.value(0).toLongLong();
        if (contagem > 0)
            fatias.append({query.value(1).toString() + QStringLiteral(" - "), contagem});
    }
    return fatias;
}

QList<FatiaGrafico> DadosGraficos::horarios(const QSqlDatabase &db)
{
    // The finished stays counted by hour of entry; three hours make a band.
    QSqlQuery query = Sql::read(db, QStringLiteral(
        "SELECT HOUR(Entrada), COUNT(id) FROM movimentos WHERE Saida IS NOT NULL AND Entrada IS NOT NULL "
        "GROUP BY HOUR(Entrada)"));
    std::array<qint64, 8> contagens{};
    while (query.next()) {
        const int hora = query.value(0).toInt();
        if (hora >= 0 && hora < 24)
            contagens[hora / 3] += query.value(1).toLongLong();
    }
    QList<FatiaGrafico> fatias;
    for (int banda = 7; banda >= 0; --banda) {
        if (contagens[banda] <= 0)
            continue;
        const auto hora = [](int h) { return QStringLiteral("%1:00").arg(h % 24, 2, 10, QLatin1Char('0')); };
        fatias.append(faixa(hora(banda * 3) + u' ' + tr("às") + u' ' + hora(banda * 3 + 3), contagens[banda]));
    }
    return fatias;
}

QList<FatiaGrafico> DadosGraficos::permanencias(const QSqlDatabase &db)
{
    // One pass counting the stays by half hour of length, rounded up: half hour k holds the
    // lengths above k−1 and up to k half hours, so each band below includes its upper limit.
    // The length is worked out once per stay; the half hours are banded here.
    constexpr int MeiaHora = SegundosPorHora / 2;
    QSqlQuery query = Sql::read(db, QStringLiteral(
        "SELECT (TIMESTAMPDIFF(SECOND, Entrada, Saida) + ?) DIV ? AS MeiasHoras, COUNT(*) FROM movimentos "
        "WHERE Saida IS NOT NULL AND Entrada IS NOT NULL GROUP BY MeiasHoras"),
        {MeiaHora - 1, MeiaHora});
    std::array<qint64, FaixasPermanencia> contagens{};
    while (query.next()) {
        // Lengths of zero or less fall in half hour 0 or below, over twelve hours beyond 24.
        const qint64 meiasHoras = query.value(0).toLongLong();
        if (meiasHoras < 1 || meiasHoras > 2 * (FaixasPermanencia - 1))
            continue;
        // Half hours 1 and 2 are bands of their own; then two half hours make an hour's band.
        const qint64 banda = meiasHoras <= 2 ? meiasHoras - 1 : (meiasHoras + 1) / 2;
        contagens[banda] += query.value(1).toLongLong();
    }
    // The limits of each band in minutes.
    const auto limite = [](int minutos) {
        return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
    };
    QList<FatiaGrafico> fatias;
    for (int banda = 0; banda < FaixasPermanencia; ++banda) {
        if (contagens[banda] <= 0)
            continue;
        const int de = banda < 2 ? banda * 30 : (banda - 1) * 60;
        const int ate = banda < 2 ? (banda + 1) * 30 : banda * 60;
        fatias.append(faixa(limite(de) + u' ' + tr("à") + u' ' + limite(ate), contagens[banda]));
    }
    return fatias;
}

QList<FatiaGrafico> DadosGraficos::faturamento(const QSqlDatabase &db)
{
    // Cash entry types: 1 loose stays, 2 subscribers, 5 services.
    const std::array<std::pair<int, QString>, 3> tipos{{{1, tr("Avulsos")}, {2, tr("Mensalistas")}, {5, tr("Serviços")}}};
    QSqlQuery query = Sql::read(db, QStringLiteral(
        "SELECT Tipo, SUM(CAST(Valor AS DECIMAL(19,2))) FROM caixa "
        "WHERE Tipo IN (?, ?, ?) AND DataHora >= NOW() - INTERVAL 3 MONTH GROUP BY Tipo"),
        {tipos[0].first, tipos[1].first, tipos[2].first});
    std::array<Money, 3> somas{};
    while (query.next()) {
        const int tipo = query.value(0).toInt();
        for (size_t i = 0; i < tipos.size(); ++i) {
            if (tipos[i].first == tipo)
                somas[i] = Money::fromSqlValue(query.value(1));
        }
    }
    QList<FatiaGrafico> fatias;
    for (size_t i = 0; i < tipos.size(); ++i) {
        const qint64 valor = inteiro(somas[i]);
        if (valor > 0)
            fatias.append({tipos[i].second + QStringLiteral(" - ") + tr("R$") + u' ' + DocumentoRelatorio::dinheiro(somas[i])
                               + QStringLiteral("  - "),
                           valor});
    }
    return fatias;
}
