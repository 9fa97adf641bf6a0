/*
 * Reads a subscriber with plan and debt for the desk, and posts and pays monthly fees. carregar
 * runs the subscriber query built by CarregarPorPlaca or CarregarPorId, then carregarDebito reads
 * the last use across the subscriber's active plates, the postings that CalcularDebito turns into
 * debt, and the minutes used since the last settled due date. VencimentoSeguinte and
 * ContarVencimentos project monthly due dates past the last posting. Each write runs in a
 * transaction inside Sql::repete and locks the subscriber's row first, so postings and payments to
 * one subscriber from several desks run one after another.
 */
#include "desk/subscribers/mensalistas_adapter.h"

#include "common/sql.h"
#include "common/trava_linha.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// The subscriber's active plates, read with the subscriber (plates are letters and digits).
const QString kPlacasDoMensalista = QStringLiteral(
    "(SELECT GROUP_CONCAT(mensalistas_veiculos.Placa) FROM mensalistas_veiculos "
    "WHERE mensalistas_veiculos.IdMensalista = mensalistas.Id AND mensalistas_veiculos._active=\"Y\") AS Placas");

// The stays of those plates, as a list of bound values: the server then reads the plate and exit
// index by ranges, plate by plate, whatever its statistics say about the average plate.
QString estadiasDasPlacas(const QStringList &placas)
{
    // One placeholder per plate; callers bind the plates in the same order and only call it with
    // at least one plate.
    QStringList marcas;
    for (qsizetype i = 0; i < placas.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral(" FROM movimentos WHERE movimentos.Placa IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

// Day of month of the earliest active posting, the anchor for later due dates; 0 when there is
// none, which VencimentoSeguinte and ContarVencimentos read as "use the date's own day".
int TMensalistasAdapter::DiaVencimento(int idMensalista)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral("SELECT DataVencimento FROM mensalistas_pagamentos WHERE _active=\"Y\" "
                                       "AND IdMensalista=? ORDER BY DataVencimento, id LIMIT 1"));
    query.addBindValue(idMensalista);
    Sql::exec(query);
    return query.next() ? query.value(0).toDate().day() : 0;
}

// Counts due dates after ultimo up to and including hoje: last due on the 10th and today the 12th
// two months later gives the 10th of each following month, so 2. Nothing is counted when ultimo is
// not before hoje or either date is invalid or before 1900.
int TMensalistasAdapter::ContarVencimentos(const QDate &hoje, const QDate &ultimo, int diaVencimento)
{
    if (!hoje.isValid() || !ultimo.isValid() || ultimo >= hoje || hoje.year() < 1900 || ultimo.year() < 1900)
        return 0;
    // The anchor stays fixed through the loop, so a 31st clamped to 30 in a short month returns to
    // 31 in the next long one.
    const int dia = diaVencimento > 0 ? diaVencimento : ultimo.day();
    int contagem = 0;
    for (QDate vencimento = VencimentoSeguinte(ultimo, dia); vencimento <= hoje;
         vencimento = VencimentoSeguinte(vencimento, dia))
        ++contagem;
    return contagem;
}

QDate TMensalistasAdapter::VencimentoSeguinte(const QDate &data, int diaVencimento)
{
    // Starts from the first of the month, so adding a month never spills past a short month's end.
    const QDate mesSeguinte = QDate(data.year(), data.month(), 1).addMonths(1);
    // Anchor 31 gives 28 or 29 in February and 30 in April.
    const int dia = std::clamp(diaVencimento > 0 ? diaVencimento : data.day(), 1, mesSeguinte.daysInMonth());
    return QDate(mesSeguinte.year(), mesSeguinte.month(), dia);
}

bool TMensalistasAdapter::CarregarPorPlaca(const QString &placa, bool incluirVencidos, TMensalistaModel &modelo)
{
    QString sql = QStringLiteral(
        "SELECT mensalistas.Id, mensalistas.NomeCliente, mensalistas_veiculos.IdTipoVeiculo, "
        "mensalistas_veiculos.Descricao AS DescricaoVeiculo, planos.ValorMensal, planos.Configuracao, "
        "planos.Descricao AS DescricaoPlano, planos.Vagas AS VagasPlano, CURDATE() AS Hoje, ") + kPlacasDoMensalista + QStringLiteral(
        " FROM mensalistas "
        "INNER JOIN mensalistas_veiculos ON mensalistas_veiculos.IdMensalista = mensalistas.Id "
        "INNER JOIN planos ON planos.Id = mensalistas.IdPlano "
        "WHERE mensalistas._active=\"Y\" AND mensalistas_veiculos._active=\"Y\" "
        "AND mensalistas_veiculos.Placa LIKE ?");
    // The subscriber is current up to and including the day of "Inativo após".
    if (!incluirVencidos)
        sql += QStringLiteral(" AND (mensalistas.Validade IS NULL OR CURDATE() <= mensalistas.Validade)");
    // The plate goes through Sql::escapeLike before LIKE; only the first matching row is read.
    // Subscribers past their validity are left out unless incluirVencidos is set.
    return carregar(sql, {Sql::escapeLike(placa)}, true, modelo);
}

bool TMensalistasAdapter::CarregarPorId(int idMensalista, TMensalistaModel &modelo)
{
    const QString sql = QStringLiteral(
        "SELECT mensalistas.Id, mensalistas.NomeCliente, planos.ValorMensal, planos.Configuracao, "
        "planos.Descricao AS DescricaoPlano, planos.Vagas AS VagasPlano, CURDATE() AS Hoje, ") + kPlacasDoMensalista + QStringLiteral(
        " FROM mensalistas INNER JOIN planos ON planos.Id = mensalistas.IdPlano "
        "WHERE mensalistas._active=\"Y\" AND mensalistas.Id = ?");
    // This query joins no vehicle, so comVeiculo is false.
    return carregar(sql, {idMensalista}, false, modelo);
}

bool TMensalistasAdapter::carregar(const QString &sql, const QVariantList &valores, bool comVeiculo,
                                   TMensalistaModel &modelo)
{
    // Reset first, so a miss leaves Id 0, "nobody found".
    modelo = TMensalistaModel();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, sql);
    for (const QVariant &valor : valores)
        query.addBindValue(valor);
    Sql::exec(query);
    if (!query.next())
        return false;
    modelo.Id = query.value(QStringLiteral("Id")).toInt();
    modelo.NomeCliente = query.value(QStringLiteral("NomeCliente")).toString();
    modelo.ValorMensal = Money::fromSqlValue(query.value(QStringLiteral("ValorMensal")));
    modelo.Configuracao = query.value(QStringLiteral("Configuracao")).toString();
    modelo.DescricaoPlano = query.value(QStringLiteral("DescricaoPlano")).toString();
    modelo.Vagas = query.value(QStringLiteral("VagasPlano")).toInt();
    if (comVeiculo) {
        modelo.IdTipoVeiculo = query.value(QStringLiteral("IdTipoVeiculo")).toInt();
        modelo.DescricaoVeiculo = query.value(QStringLiteral("DescricaoVeiculo")).toString();
    }
    // "Hoje" comes from the database's CURDATE, so debt is computed on the server's date, not the
    // desk's clock.
    carregarDebito(modelo, query.value(QStringLiteral("Hoje")).toDate(),
                   query.value(QStringLiteral("Placas")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts));
    return true;
}

void TMensalistasAdapter::carregarDebito(TMensalistaModel &modelo, const QDate &hoje, const QStringList &placas)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);

    if (!placas.isEmpty()) {
        // Last use is the latest over all of the subscriber's active plates.
        Sql::prepare(query, QStringLiteral("SELECT MAX(movimentos.UltimoUsoMensalista)") + estadiasDasPlacas(placas));
        for (const QString &placa : placas)
            query.addBindValue(placa);
        Sql::exec(query);
        if (query.next() && !query.value(0).isNull())
            modelo.UltimoUso = query.value(0).toDateTime();
    }

    // Ordered by due date then id, the order CalcularDebito relies on for the anchor day and the
    // oldest unpaid fee.
    Sql::prepare(query, QStringLiteral("SELECT DataVencimento, ValorTotal, ValorPago, ValorDesconto "
                                       "FROM mensalistas_pagamentos WHERE _active=\"Y\" AND IdMensalista=? "
                                       "ORDER BY DataVencimento, id"));
    query.addBindValue(modelo.Id);
    Sql::exec(query);
    QList<LancamentoDebito> lancamentos;
    // Payment and discount are summed: a posting is settled when together they cover its total.
    while (query.next())
        lancamentos.append({query.value(0).toDate(), Money::fromSqlValue(query.value(1)),
                            Money::fromSqlValue(query.value(2)) + Money::fromSqlValue(query.value(3))});
    const QDate ultimoQuitado = CalcularDebito(modelo, hoje, lancamentos);

    if (placas.isEmpty())
        return;
    // Without a settled posting every stay counts.
    Sql::prepare(query, QStringLiteral("SELECT COALESCE(SUM(movimentos.MinutosUsoMensalista), 0)") + estadiasDasPlacas(placas)
                            + QStringLiteral(" AND movimentos.Saida > ?"));
    for (const QString &placa : placas)
        query.addBindValue(placa);
    // Only stays whose exit is after the last settled due date count as used minutes.
    query.addBindValue(ultimoQuitado.isValid() ? ultimoQuitado : QDate(1899, 12, 30));
    Sql::exec(query);
    if (query.next())
        modelo.MinutosUsados = query.value(0).toInt();
}

QDate TMensalistasAdapter::CalcularDebito(TMensalistaModel &modelo, const QDate &hoje,
                                          const QList<LancamentoDebito> &lancamentos)
{
    QDate ultimoQuitado;
    int dia = 0;
    for (const LancamentoDebito &lancamento : lancamentos) {
        const QDate &vencimento = lancamento.DataVencimento;
        // The first posting's day anchors the projected due dates.
        if (dia == 0)
            dia = vencimento.day();
        ++modelo.QuantidadeLancamentos;
        modelo.UltimoVencimento = vencimento;
        // In date order, ultimoQuitado ends on the latest settled due date.
        if (lancamento.ValorTotal <= lancamento.ValorPagoEDesconto) {
            ultimoQuitado = vencimento;
        } else if (vencimento <= hoje) {
            // Unpaid postings not yet due stay out of the debt.
            modelo.ValorPendente += lancamento.ValorTotal - lancamento.ValorPagoEDesconto;
            // The debt is as late as its oldest unpaid fee: a newer one left unpaid as well
            // must not make the subscriber look less late.
            if (!modelo.VencimentoAtrasado.isValid())
                modelo.VencimentoAtrasado = vencimento;
        }
    }
    if (modelo.QuantidadeLancamentos > 0) {
        // Dues after the last posting that were never posted are charged at the plan's current
        // fee: fee 100, last posting paid and due on the 5th, today the 20th two months later,
        // gives 2 months and ValorNaoLancado 200.
        modelo.MesesNaoLancados = ContarVencimentos(hoje, modelo.UltimoVencimento, dia);
        modelo.ValorNaoLancado = modelo.ValorMensal * modelo.MesesNaoLancados;
    }
    // With no overdue posting, lateness starts at the first unposted due; in that example, the 5th
    // of the month after the last posting.
    if (!modelo.VencimentoAtrasado.isValid() && modelo.MesesNaoLancados > 0)
        modelo.VencimentoAtrasado = VencimentoSeguinte(modelo.UltimoVencimento, dia);
    if (modelo.VencimentoAtrasado.isValid())
        modelo.DiasAtraso = static_cast<int>(modelo.VencimentoAtrasado.daysTo(hoje));
    modelo.ValorDevido = modelo.ValorNaoLancado + modelo.ValorPendente;
    return ultimoQuitado;
}

// The whole posting is run through Sql::repete; the transaction is committed only when the posting
// succeeded.
bool TMensalistasAdapter::LancarNaFatura(int idMensalista, const QString &texto, Money valor,
                                         TMensalistaLancamentoMensalidadeResult &resultado)
{
    return Sql::repete(m_db, [&]() -> bool {
        Sql::Transaction transacao(m_db);
        if (!LancarNaFaturaNaTransacao(idMensalista, texto, valor, resultado))
            return false;
        transacao.commit();
        return true;
    });
}

bool TMensalistasAdapter::LancarNaFaturaNaTransacao(int idMensalista, const QString &texto, Money valor,
                                                    TMensalistaLancamentoMensalidadeResult &resultado)
{
    resultado = TMensalistaLancamentoMensalidadeResult();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);

    // Every posting to this subscriber's fee waits here for the one before it (on a cluster too:
    // a new month's posting writes a row of its own, which would conflict with nothing).
    TravaLinha::toma(m_db, GuardaMensalista(idMensalista));
    Sql::prepare(query, QStringLiteral("SELECT id, _active, NomeCliente FROM mensalistas WHERE id=? FOR UPDATE"));
    query.addBindValue(idMensalista);
    Sql::exec(query);
    if (!query.next())
        return false;
    // An inactive subscriber is still posted to, but its name is left empty in the result.
    const QString nome = query.value(1).toString() == QLatin1String("Y") ? query.value(2).toString() : QString();

    // The newest posting by id decides: a paid one gets a new posting after it, an open one takes
    // the amount.
    Sql::prepare(query, QStringLiteral("SELECT id, DataVencimento, DataPagamento, ValorPago FROM mensalistas_pagamentos "
                                       "WHERE _active=\"Y\" AND IdMensalista=? ORDER BY id DESC LIMIT 1 FOR UPDATE"));
    query.addBindValue(idMensalista);
    Sql::exec(query);
    if (!query.next())
        return false;
    const int idLancamento = query.value(0).toInt();
    const QDate vencimento = query.value(1).toDate();
    // Paid needs a payment date and an amount paid above zero; a posting settled only by discount
    // takes the amount like an open one.
    const bool pago = !query.value(2).isNull() && Money::fromSqlValue(query.value(3)) > Money();

    if (pago) {
        // The new due date follows the last posting's, on the earliest posting's day, clamped as
        // VencimentoSeguinte does.
        const int dia = DiaVencimento(idMensalista);
        const QDate proximo = VencimentoSeguinte(vencimento, dia);
        // The history names the due date one month after the new posting's.
        const QString historico = QCoreApplication::translate("TMensalistasAdapter", "PGTO MENSAL ATE")
                                  + QLatin1Char(' ') + VencimentoSeguinte(proximo, dia).toString(QStringLiteral("dd/MM/yyyy"))
                                  + QStringLiteral("\r\n") + texto;
        // A plan whose own row became inactive charges no fee, only the amount.
        Sql::prepare(query, QStringLiteral(
            "INSERT INTO mensalistas_pagamentos (ValorTotal, Historico, DataVencimento, IdMensalista) VALUES ("
            "COALESCE((SELECT planos.ValorMensal FROM planos INNER JOIN mensalistas ON mensalistas.IdPlano = planos.id "
            "WHERE planos._active=\"Y\" AND mensalistas.id=?), 0) + ?, ?, ?, ?)"));
        // Bound in placeholder order: subscriber for the fee subquery, amount, history, due date,
        // subscriber.
        query.addBindValue(idMensalista);
        query.addBindValue(valor.toSqlValue());
        query.addBindValue(historico);
        query.addBindValue(proximo);
        query.addBindValue(idMensalista);
        Sql::exec(query);
    } else {
        Sql::prepare(query, QStringLiteral("UPDATE mensalistas_pagamentos SET ValorTotal = ValorTotal + ?, "
                                           "Historico = CONCAT(Historico, ?) WHERE _active=\"Y\" AND id=?"));
        query.addBindValue(valor.toSqlValue());
        query.addBindValue(QStringLiteral("\r\n") + texto);
        query.addBindValue(idLancamento);
        Sql::exec(query);
        // Anything but exactly one updated row returns false, and no commit happens.
        if (query.numRowsAffected() != 1)
            return false;
    }
    resultado.IdMensalista = idMensalista;
    resultado.NomeMensalista = nome;
    return true;
}

bool TMensalistasAdapter::PagarLancamento(int idLancamento, Money valorPago, Money acrescimo, Money desconto)
{
    return Sql::repete(m_db, [&]() -> bool {
        Sql::Transaction transacao(m_db);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        // Locks the subscriber of this posting, the same row LancarNaFatura locks, so a payment
        // and a posting to one subscriber wait for each other.
        Sql::prepare(query, QStringLiteral("SELECT id FROM mensalistas WHERE id=(SELECT IdMensalista FROM "
                                           "mensalistas_pagamentos WHERE id=?) FOR UPDATE"));
        query.addBindValue(idLancamento);
        Sql::exec(query);
        // Paid once: a second desk paying the same posting finds it paid and writes nothing.
        Sql::prepare(query, QStringLiteral("UPDATE mensalistas_pagamentos SET DataPagamento=CURDATE(), ValorPago=?, "
                                           "ValorAcrescimo=?, ValorDesconto=? "
                                           "WHERE id=? AND _active=\"Y\" AND DataPagamento IS NULL"));
        query.addBindValue(valorPago.toSqlValue());
        query.addBindValue(acrescimo.toSqlValue());
        query.addBindValue(desconto.toSqlValue());
        query.addBindValue(idLancamento);
        Sql::exec(query);
        // Zero rows means the posting was already paid, inactive or absent; false is returned and
        // nothing is committed.
        if (query.numRowsAffected() != 1)
            return false;
        transacao.commit();
        return true;
    });
}
