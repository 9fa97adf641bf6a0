/*
 * Builds the subscribers report. It lists the selected subscribers with phone and plan, then
 * reads, for those listed, their postings, the days since their last exit and optionally their
 * vehicles, and finally works out each one's debt. Every query reuses one Selecao, so the
 * follow-up reads cover the same subscribers, and rows are matched back to their line through an
 * id-to-index map. Debt is reckoned by TMensalistasAdapter::CalcularDebito at the server's current
 * day, and the defaulters-only filter is applied after that.
 */
#include "desk/reports/relatorio_mensalistas.h"

#include "common/sql.h"
#include "desk/subscribers/mensalistas_adapter.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The subscribers the filters select, as a condition on `mensalistas` with its bound values;
// every query of the report reads the same ones.
struct Selecao
{
    QString condicao;
    QVariantList valores;

    // Only active subscribers are selected. A plan id above zero adds a bound condition, while 0
    // keeps every plan.
    explicit Selecao(const RelatorioMensalistas::Filtros &filtros)
        : condicao(QStringLiteral("mensalistas._active=\"Y\""))
    {
        if (filtros.idPlano > 0) {
            condicao += QStringLiteral(" AND mensalistas.IdPlano=?");
            valores << filtros.idPlano;
        }
        // Current up to and including the day of "Inativo após".
        if (!filtros.mostrarInativos)
            condicao += QStringLiteral(" AND (mensalistas.Validade IS NULL OR mensalistas.Validade >= CURDATE())");
    }

    // Makes an IN subquery on the column over the same condition, so its placeholders bind the
    // same values in the same order as in the main read.
    QString dosMensalistas(const QString &coluna) const
    {
        return coluna + QStringLiteral(" IN (SELECT mensalistas.id FROM mensalistas WHERE ") + condicao + QLatin1Char(')');
    }

    QSqlQuery consulta(const QSqlDatabase &db, const QString &sql) const { return Sql::read(db, sql, valores); }
};

QString ordenacao(RelatorioMensalistas::Ordem ordem)
{
    switch (ordem) {
    case RelatorioMensalistas::Ordem::Nome:
        return QStringLiteral(" ORDER BY mensalistas.NomeCliente, mensalistas.id");
    case RelatorioMensalistas::Ordem::Plano:
        return QStringLiteral(" ORDER BY planos.Descricao, mensalistas.NomeCliente, mensalistas.id");
    case RelatorioMensalistas::Ordem::Codigo:
        break;
    }
    // Codigo, and any value the switch does not handle, orders by id.
    return QStringLiteral(" ORDER BY mensalistas.id");
}

} // namespace

RelatorioMensalistas::Resultado RelatorioMensalistas::gera(const QSqlDatabase &db, const Filtros &filtros)
{
    const Selecao selecao(filtros);
    Resultado resultado;
    QList<Linha> linhas;
    // Maps a subscriber id to its index in linhas.
    QHash<int, qsizetype> posicao;
    // The listed subscriber of an id read with a posting, an exit or a vehicle.
    const auto linhaDe = [&linhas, &posicao](const QVariant &id) -> Linha * {
        const auto i = posicao.constFind(id.toInt());
        // Pointers into linhas stay valid because nothing is appended to it after the first read.
        // Ids that are not listed give null.
        return i == posicao.cend() ? nullptr : &linhas[*i];
    };
    QSqlQuery query = selecao.consulta(db, QStringLiteral(
        "SELECT mensalistas.id, mensalistas.NomeCliente, mensalistas.Telefone, mensalistas.Celular, planos.id, "
        "planos.Descricao, planos.ValorMensal, CURDATE() FROM mensalistas "
        "LEFT JOIN planos ON planos.id = mensalistas.IdPlano WHERE ") + selecao.condicao + ordenacao(filtros.ordem));
    while (query.next()) {
        Linha linha;
        linha.modelo.Id = query.value(0).toInt();
        linha.modelo.NomeCliente = query.value(1).toString();
        const QString celular = query.value(3).toString().trimmed();
        // The mobile number wins, and the phone is used only when the mobile is blank after
        // trimming.
        linha.telefone = celular.isEmpty() ? query.value(2).toString() : celular;
        linha.temPlano = !query.value(4).isNull();
        linha.modelo.DescricaoPlano = query.value(5).toString();
        linha.modelo.ValorMensal = Money::fromSqlValue(query.value(6));
        // Every row carries the server's current date, so debts are reckoned at the server's day
        // rather than the desktop's.
        resultado.hoje = query.value(7).toDate();
        posicao.insert(linha.modelo.Id, linhas.size());
        linhas.append(linha);
    }
    // Counts every subscriber found, before the defaulters-only filter drops any.
    resultado.encontrados = int(linhas.size());
    // With nobody listed, the follow-up queries are skipped.
    if (linhas.isEmpty())
        return resultado;

    // Every listed subscriber's postings in one read, in the order the debt is reckoned.
    query = selecao.consulta(db, QStringLiteral(
        "SELECT IdMensalista, DataVencimento, ValorTotal, ValorPago, ValorDesconto, ValorAcrescimo, DataPagamento, "
        "Historico FROM mensalistas_pagamentos WHERE _active=\"Y\" AND ") + selecao.dosMensalistas(QStringLiteral("IdMensalista"))
        + QStringLiteral(" ORDER BY IdMensalista, DataVencimento, id"));
    QHash<int, QList<TMensalistasAdapter::LancamentoDebito>> lancamentos;
    while (query.next()) {
        const int id = query.value(0).toInt();
        const Money total = Money::fromSqlValue(query.value(2));
        const Money pago = Money::fromSqlValue(query.value(3));
        const Money desconto = Money::fromSqlValue(query.value(4));
        // A discount counts as settled: a total of 100.00, with 80.00 paid and a 20.00 discount,
        // gives a posting with 100.00 settled.
        lancamentos[id].append({query.value(1).toDate(), total, pago + desconto});
        // Shown payments carry the total plus surcharge minus discount: 100.00 + 5.00 − 20.00
        // gives 85.00 in the fourth field, beside 80.00 paid.
        if (Linha *linha = linhaDe(query.value(0)); linha && filtros.mostrarPagamentos)
            linha->pagamentos.append({query.value(7).toString(), query.value(1).toDate(),
                                                         query.value(6).toDate(),
                                                         total + Money::fromSqlValue(query.value(5)) - desconto, pago});
    }

    // Days without use: from the last exit of any of the subscriber's plates.
    query = selecao.consulta(db, QStringLiteral(
        "SELECT mensalistas_veiculos.IdMensalista, DATEDIFF(CURDATE(), MAX(movimentos.Saida)) "
        "FROM mensalistas_veiculos INNER JOIN movimentos ON movimentos.Placa = mensalistas_veiculos.Placa "
        "WHERE mensalistas_veiculos._active=\"Y\" AND movimentos.Saida IS NOT NULL AND ")
        + selecao.dosMensalistas(QStringLiteral("mensalistas_veiculos.IdMensalista"))
        + QStringLiteral(" GROUP BY mensalistas_veiculos.IdMensalista"));
    // Subscribers with no exit for any of their plates get no row here and keep their default
    // diasSemUso.
    while (query.next())
        if (Linha *linha = linhaDe(query.value(0)))
            linha->diasSemUso = query.value(1).toInt();

    // Vehicles are read only when asked for.
    if (filtros.mostrarVeiculos) {
        query = selecao.consulta(db, QStringLiteral(
            "SELECT mensalistas_veiculos.IdMensalista, mensalistas_veiculos.Placa, tipos_veiculos.Descricao, "
            "mensalistas_veiculos.Descricao FROM mensalistas_veiculos "
            "LEFT JOIN tipos_veiculos ON tipos_veiculos.id = mensalistas_veiculos.IdTipoVeiculo "
            "WHERE mensalistas_veiculos._active=\"Y\" AND ")
            + selecao.dosMensalistas(QStringLiteral("mensalistas_veiculos.IdMensalista"))
            + QStringLiteral(" ORDER BY mensalistas_veiculos.IdMensalista, mensalistas_veiculos.Placa"));
        while (query.next())
            if (Linha *linha = linhaDe(query.value(0)))
                linha->veiculos.append({query.value(1).toString(), query.value(2).toString(), query.value(3).toString()});
    }

    for (Linha &linha : linhas) {
        // Each line's postings are fed to the debt calculation, and a subscriber with none gets an
        // empty list.
        TMensalistasAdapter::CalcularDebito(linha.modelo, resultado.hoje, lancamentos.value(linha.modelo.Id));
        // Nothing owed, or paid ahead: not a defaulter.
        if (filtros.somenteInadimplentes && linha.modelo.ValorDevido <= Money())
            continue;
        // The total sums only the lines that are kept.
        resultado.total += linha.modelo.ValorDevido;
        resultado.linhas.append(std::move(linha));
    }
    return resultado;
}
