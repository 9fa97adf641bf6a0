/*
 * Computes the lot overview from grouped SQL reads that fill a single Resultado. gera takes the
 * year from the database server, falling back to the local date when no row comes back, and then
 * runs the movement part and the subscriber part, each only when its flag is set. The movement
 * part places month sums in a three-year grid indexed by years back, and stay counts and minutes
 * in 24 hour slots. The subscriber part reads overall counts, then one Cliente per current
 * subscriber. It merges their free stays in by id and sorts copies of that list into six top-ten
 * rankings through primeiros.
 */
#include "desk/reports/situacao_geral.h"

#include "common/sql.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <functional>

namespace {

// A stay's length from its "hh:mm[:ss]" text in whole minutes; the seconds are dropped.
const QString kMinutosDoTempo = QStringLiteral(
    "(CAST(SUBSTRING_INDEX(COALESCE(NULLIF(Tempo, ''), '00:00'), ':', 1) AS UNSIGNED) * 60 + "
    "CAST(SUBSTRING_INDEX(SUBSTRING_INDEX(COALESCE(NULLIF(Tempo, ''), '00:00'), ':', 2), ':', -1) AS UNSIGNED))");

// Subscribers without an "Inativo após" date: the ones the rankings are about.
const QString kAtuais = QStringLiteral("mensalistas._active=\"Y\" AND mensalistas.Validade IS NULL");

using Ordem = std::function<bool(const SituacaoGeral::Cliente &, const SituacaoGeral::Cliente &)>;

// The first ten after sorting by `antes`; ties go by name, then code, so the lists are stable.
QList<SituacaoGeral::Cliente> primeiros(QList<SituacaoGeral::Cliente> clientes, const Ordem &antes)
{
    // The list arrives by value, so sorting and truncating it never touch the caller's list, and
    // each ranking starts from the same unsorted copy.
    std::sort(clientes.begin(), clientes.end(), [&antes](const SituacaoGeral::Cliente &a, const SituacaoGeral::Cliente &b) {
        // antes is asked both ways to detect a tie. Only when neither client comes first do name
        // and then id decide, so two clients with 5 late days each are listed alphabetically.
        if (antes(a, b))
            return true;
        if (antes(b, a))
            return false;
        return a.nome != b.nome ? a.nome < b.nome : a.id < b.id;
    });
    // A list of ten or fewer is returned whole; an empty one stays empty.
    if (clientes.size() > SituacaoGeral::TamanhoLista)
        clientes.resize(SituacaoGeral::TamanhoLista);
    return clientes;
}

} // namespace

SituacaoGeral::Resultado SituacaoGeral::gera(const QSqlDatabase &db, const Filtros &filtros)
{
    Resultado resultado;
    QSqlQuery query = Sql::read(db, QStringLiteral("SELECT YEAR(CURDATE())"));
    // The server's year keeps the date ranges below in line with the CURDATE used by the
    // subscriber queries.
    resultado.ano = query.next() ? query.value(0).toInt() : QDate::currentDate().year();
    // A part that is switched off leaves its fields at their zero defaults.
    if (filtros.movimentacao)
        movimentacao(db, resultado);
    if (filtros.mensalistas)
        mensalistas(db, resultado);
    return resultado;
}

SituacaoGeral::Mes SituacaoGeral::totalDoAno(const std::array<Mes, 12> &meses)
{
    Mes total;
    for (const Mes &mes : meses) {
        total.faturamento += mes.faturamento;
        total.veiculos += mes.veiculos;
    }
    return total;
}

void SituacaoGeral::movimentacao(const QSqlDatabase &db, Resultado &resultado)
{
    // The range runs from January 1 two years back up to, but not including, January 1 of next
    // year. For 2024 that is 2022-01-01 to 2025-01-01.
    const QDate inicio(resultado.ano - 2, 1, 1);
    const QDate fim(resultado.ano + 1, 1, 1);
    // Three years of months in one read; the amounts summed as decimals, a missing one as 0.
    QSqlQuery query = Sql::read(db, QStringLiteral(
        "SELECT YEAR(Saida), MONTH(Saida), SUM(CAST(COALESCE(ValorPago, 0) AS DECIMAL(19,2))), COUNT(id) "
        "FROM movimentos WHERE Saida >= ? AND Saida < ? GROUP BY YEAR(Saida), MONTH(Saida)"),
        {inicio, fim});
    while (query.next()) {
        // Turns each row's year into a years-back index. With ano 2024, a 2023 row goes to
        // meses[1] and a 2022 row to meses[2].
        const int ano = resultado.ano - query.value(0).toInt();
        const int mes = query.value(1).toInt() - 1;
        // Keeps both indexes inside the arrays, whatever the rows hold.
        if (ano < 0 || ano > 2 || mes < 0 || mes > 11)
            continue;
        // Months without exits keep the zero Mes they were initialised with.
        resultado.meses[ano][mes] = {Money::fromSqlValue(query.value(2)), query.value(3).toInt()};
    }

    // The stays of this year that have left, by hour of entry.
    query = Sql::read(db, QStringLiteral("SELECT HOUR(Entrada), COUNT(id), SUM(") + kMinutosDoTempo + QStringLiteral(
        ") FROM movimentos WHERE Entrada >= ? AND Entrada < ? AND Saida IS NOT NULL GROUP BY HOUR(Entrada)"),
        {QDate(resultado.ano, 1, 1), fim});
    while (query.next()) {
        const int hora = query.value(0).toInt();
        // An hour without finished stays keeps estadias and minutosTotal at 0.
        if (hora >= 0 && hora < 24)
            resultado.horas[hora] = {query.value(1).toInt(), query.value(2).toLongLong()};
    }
}

void SituacaoGeral::mensalistas(const QSqlDatabase &db, Resultado &resultado)
{
    // Counts every active posting of an active subscriber, the ones paid after their due date, and
    // the late days of those. SUM over a comparison counts the true rows, so a posting with no
    // payment date is not counted as late. COALESCE turns the NULL of an empty set into 0.
    QSqlQuery query = Sql::read(db, QStringLiteral(
        "SELECT COUNT(*), COALESCE(SUM(DataPagamento > DataVencimento), 0), "
        "COALESCE(SUM(CASE WHEN DataPagamento > DataVencimento THEN DATEDIFF(DataPagamento, DataVencimento) END), 0) "
        "FROM mensalistas_pagamentos INNER JOIN mensalistas ON mensalistas.id = mensalistas_pagamentos.IdMensalista "
        "WHERE mensalistas_pagamentos._active=\"Y\" AND mensalistas._active=\"Y\""));
    // Without a row the three counts stay 0.
    if (query.next()) {
        resultado.lancamentos = query.value(0).toInt();
        resultado.lancamentosAtrasados = query.value(1).toInt();
        resultado.diasAtrasoTotal = query.value(2).toLongLong();
    }
    // Losses are active subscribers whose Validade fell within the last 180 days up to today. The
    // 90-day count is taken from the same rows, so perdas3Meses never exceeds perdas6Meses.
    query = Sql::read(db, QStringLiteral(
        "SELECT COALESCE(SUM(Validade >= CURDATE() - INTERVAL 90 DAY), 0), COUNT(*) FROM mensalistas "
        "WHERE _active=\"Y\" AND Validade >= CURDATE() - INTERVAL 180 DAY AND Validade <= CURDATE()"));
    if (query.next()) {
        resultado.perdas3Meses = query.value(0).toInt();
        resultado.perdas6Meses = query.value(1).toInt();
    }

    // Every current subscriber with their postings summed: one row each, postings or not.
    QList<Cliente> clientes;
    QHash<int, qsizetype> posicao;
    // The LEFT JOINs keep subscribers without a plan (valorMensal 0) and without postings (every
    // count 0). Putting the _active test in the ON clause limits the join to active postings
    // without dropping the subscriber. GREATEST stops early payments from lowering the sum: one
    // posting 3 days late and one 2 days early give 3.
    query = Sql::read(db, QStringLiteral(
        "SELECT mensalistas.id, mensalistas.NomeCliente, COALESCE(planos.ValorMensal, 0), COUNT(pg.id), "
        "COALESCE(SUM(GREATEST(DATEDIFF(pg.DataPagamento, pg.DataVencimento), 0)), 0), "
        "COALESCE(SUM(pg.DataPagamento > pg.DataVencimento), 0), "
        "COALESCE(SUM(CAST(COALESCE(pg.ValorPago, 0) AS DECIMAL(19,2))), 0) "
        "FROM mensalistas LEFT JOIN planos ON planos.id = mensalistas.IdPlano "
        "LEFT JOIN mensalistas_pagamentos pg ON pg.IdMensalista = mensalistas.id AND pg._active=\"Y\" "
        "WHERE ") + kAtuais + QStringLiteral(" GROUP BY mensalistas.id, mensalistas.NomeCliente, planos.ValorMensal"));
    while (query.next()) {
        Cliente cliente;
        cliente.id = query.value(0).toInt();
        cliente.nome = query.value(1).toString();
        cliente.valorMensal = Money::fromSqlValue(query.value(2));
        cliente.lancamentos = query.value(3).toInt();
        cliente.diasAtraso = query.value(4).toInt();
        cliente.vezesAtraso = query.value(5).toInt();
        cliente.totalPago = Money::fromSqlValue(query.value(6));
        // The index is recorded before the append, so it points at the row just added.
        posicao.insert(cliente.id, clientes.size());
        clientes.append(cliente);
    }

    // Their free stays, and of those the ones entered when their second posting was due within
    // 45 days (from then on they had more than one posting due by 45 days after the entry).
    query = Sql::read(db, QStringLiteral(
        "SELECT mensalistas_veiculos.IdMensalista, COUNT(movimentos.id), "
        "COALESCE(SUM(segundo.DataVencimento IS NOT NULL AND movimentos.Entrada >= segundo.DataVencimento - INTERVAL 45 DAY), 0) "
        "FROM mensalistas_veiculos "
        "INNER JOIN mensalistas ON mensalistas.id = mensalistas_veiculos.IdMensalista "
        "INNER JOIN movimentos ON movimentos.Placa = mensalistas_veiculos.Placa AND COALESCE(movimentos.ValorPago, 0) <= 0 "
        "LEFT JOIN (SELECT IdMensalista, DataVencimento FROM (SELECT IdMensalista, DataVencimento, "
        "ROW_NUMBER() OVER (PARTITION BY IdMensalista ORDER BY DataVencimento, id) AS Ordem "
        "FROM mensalistas_pagamentos WHERE _active=\"Y\") AS lancamentos WHERE Ordem = 2) AS segundo "
        "ON segundo.IdMensalista = mensalistas_veiculos.IdMensalista "
        "WHERE mensalistas_veiculos._active=\"Y\" AND ") + kAtuais + QStringLiteral(" GROUP BY mensalistas_veiculos.IdMensalista"));
    while (query.next()) {
        // Only subscribers already in clientes are updated. A subscriber without free stays keeps
        // both counts at 0.
        const auto i = posicao.find(query.value(0).toInt());
        if (i == posicao.end())
            continue;
        clientes[*i].estadiasLivres = query.value(1).toInt();
        clientes[*i].estadiasLivresNoPeriodo = query.value(2).toInt();
    }

    // With history: at least three postings.
    QList<Cliente> comHistorico;
    // Every ranking except maisAntigos uses only subscribers with three or more postings.
    for (const Cliente &c : clientes)
        if (c.lancamentos >= 3)
            comHistorico.append(c);

    // menosAtrasam and maisAtrasam sort the same field in opposite directions, but ties go by
    // ascending name in both.
    resultado.menosAtrasam = primeiros(comHistorico, [](const Cliente &a, const Cliente &b) { return a.diasAtraso < b.diasAtraso; });
    resultado.maisAtrasam = primeiros(comHistorico, [](const Cliente &a, const Cliente &b) { return a.diasAtraso > b.diasAtraso; });
    // Fewest free stays come first; among equal counts, the higher monthly fee comes first.
    resultado.usamPouco = primeiros(comHistorico, [](const Cliente &a, const Cliente &b) {
        return a.estadiasLivres != b.estadiasLivres ? a.estadiasLivres < b.estadiasLivres : a.valorMensal > b.valorMensal;
    });
    // Stays per posting, compared without dividing.
    resultado.usamMuito = primeiros(comHistorico, [](const Cliente &a, const Cliente &b) {
        // Compares a's free stays per posting with b's by cross-multiplying in 64 bits. Example: 4
        // stays over 3 postings against 5 over 4 gives 4*4=16 > 5*3=15, so a ranks first. Every
        // denominator here is at least 3.
        return qint64(a.estadiasLivresNoPeriodo) * b.lancamentos > qint64(b.estadiasLivresNoPeriodo) * a.lancamentos;
    });
    // Drawn from the full list, so subscribers with fewer than three postings can appear in this
    // ranking.
    resultado.maisAntigos = primeiros(clientes, [](const Cliente &a, const Cliente &b) { return a.lancamentos > b.lancamentos; });
    // Lowest total paid comes first.
    resultado.menosPagam = primeiros(comHistorico, [](const Cliente &a, const Cliente &b) { return a.totalPago < b.totalPago; });
}
