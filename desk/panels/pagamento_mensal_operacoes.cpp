#include "desk/panels/pagamento_mensal_operacoes.h"

#include "common/sql.h"
#include "common/valores_digitados.h"
#include "desk/subscribers/mensalistas_adapter.h"

#include <QSqlQuery>
#include <QVariant>

QList<TMensalistaEncontrado> PagamentoMensalOperacoes::Buscar(const QString &texto) const
{
    // A subscriber is current up to and including the day of "Inativo após", as at the entry and
    // exit. Every vehicle whose plate starts with the text counts, not only the first one found.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral(
        "SELECT mensalistas.id, mensalistas.NomeCliente, planos.descricao, planos.ValorMensal, mensalistas.Validade "
        "FROM mensalistas INNER JOIN planos ON planos.id=mensalistas.IdPlano "
        "WHERE (mensalistas._active=\"Y\") AND (planos._active=\"Y\") "
        "AND ((mensalistas.Validade IS NULL) OR (mensalistas.Validade >= CURDATE())) "
        "AND ((mensalistas.NomeCliente LIKE ?) "
        "OR (mensalistas.id IN (SELECT IdMensalista FROM mensalistas_veiculos WHERE Placa LIKE ?))) "
        "ORDER BY mensalistas.NomeCliente ASC LIMIT %1").arg(MaximoEncontrados));
    const QString padrao = Sql::escapeLike(texto.trimmed());
    query.addBindValue(QLatin1Char('%') + padrao + QLatin1Char('%'));
    query.addBindValue(padrao + QLatin1Char('%'));
    Sql::exec(query);
    QList<TMensalistaEncontrado> encontrados;
    while (query.next())
        encontrados.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    return encontrados;
}

std::optional<PagamentoMensalOperacoes::Recusa> PagamentoMensalOperacoes::Escolher(int idMensalista,
                                                                                   TPagamentoMensalidade &mensal) const
{
    const Recusa semEscolha{tr("SELECIONAR MENSALISTA"), tr("Selecione o cliente digitando seu nome ou placa do veículo.")};
    if (idMensalista <= 0)
        return semEscolha;

    // A subscriber whose plan row is missing reads as one without a plan.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral(
        "SELECT mensalistas.id AS CLIENTEID, IFNULL(planos.id, 0) AS PLANOID, planos._active AS PLANO_ACTIVE, "
        "(mensalistas.Validade IS NOT NULL AND mensalistas.Validade < CURDATE()) AS VENCIDO, "
        "mensalistas.NomeCliente, CURDATE() AS Hoje "
        "FROM mensalistas LEFT JOIN planos ON planos.id=mensalistas.IdPlano "
        "WHERE mensalistas.id=? LIMIT 1"));
    query.addBindValue(idMensalista);
    Sql::exec(query);
    if (!query.next())
        return semEscolha;
    const int idPlano = query.value(QStringLiteral("PLANOID")).toInt();
    if (idPlano == 0)
        return Recusa{tr("SEM ASSOCIAÇÃO"), tr("Você deve associar um plano de mensalidades para o cliente.")};
    if (query.value(QStringLiteral("PLANO_ACTIVE")).toString() != QLatin1String("Y"))
        return Recusa{tr("PLANO EXCLUÍDO"),
                      tr("O plano de mensalidade do cliente foi excluído, altere o cadastro do mensal.")};
    if (query.value(QStringLiteral("VENCIDO")).toInt() != 0)
        return Recusa{tr("INATIVO"), tr("Você não pode lançar um pagamento para um mensalista inativo.")};

    TPagamentoMensalidade m;
    m.IdMensalista = query.value(QStringLiteral("CLIENTEID")).toInt();
    m.NomeCliente = query.value(QStringLiteral("NomeCliente")).toString();
    const QDate hoje = query.value(QStringLiteral("Hoje")).toDate();

    // An unpaid posting is paid first, the oldest one, at its own amount.
    Sql::prepare(query, QStringLiteral(
        "SELECT id, IdMensalista, Historico, DataVencimento, ValorTotal FROM mensalistas_pagamentos "
        "WHERE _active=\"Y\" AND IdMensalista=? AND ISNULL(DataPagamento) ORDER BY DataVencimento ASC, id ASC LIMIT 1"));
    query.addBindValue(m.IdMensalista);
    Sql::exec(query);
    if (query.next()) {
        m.IdLancamento = query.value(0).toInt();
        m.Historico = query.value(2).toString();
        m.Vencimento = query.value(3).toDate();
        m.Valor = Money::fromSqlValue(query.value(4));
        mensal = m;
        return std::nullopt;
    }

    // A new posting, due in the month after the newest one on the day of the first posting (the
    // month's last day when it is shorter), as the billing counts the months; the first one is
    // due today.
    Sql::prepare(query, QStringLiteral("SELECT DataVencimento FROM mensalistas_pagamentos WHERE _active=\"Y\" "
                                       "AND IdMensalista=? ORDER BY DataVencimento DESC LIMIT 1"));
    query.addBindValue(m.IdMensalista);
    Sql::exec(query);
    const QString ate = QCoreApplication::translate("TMensalistasAdapter", "PGTO MENSAL ATE") + QLatin1Char(' ');
    if (query.next()) {
        const int dia = TMensalistasAdapter(m_db).DiaVencimento(m.IdMensalista);
        m.VencimentoAnterior = query.value(0).toDate();
        m.Vencimento = TMensalistasAdapter::VencimentoSeguinte(m.VencimentoAnterior, dia);
        m.Historico = ate + TMensalistasAdapter::VencimentoSeguinte(m.Vencimento, dia).toString(QStringLiteral("dd/MM/yyyy"));
    } else {
        m.Vencimento = hoje;
        m.Historico = ate + TMensalistasAdapter::VencimentoSeguinte(hoje, hoje.day()).toString(QStringLiteral("dd/MM/yy"));
    }

    Sql::prepare(query, QStringLiteral("SELECT ValorMensal FROM planos WHERE id=? LIMIT 1"));
    query.addBindValue(idPlano);
    Sql::exec(query);
    if (query.next())
        m.Valor = Money::fromSqlValue(query.value(0));
    acrescimoEDesconto(m, hoje);
    mensal = m;
    return std::nullopt;
}

void PagamentoMensalOperacoes::acrescimoEDesconto(TPagamentoMensalidade &mensal, const QDate &hoje) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT MensalistaAcrescimoPercentual, MensalistaAcrescimoDias, "
                                    "MensalistaDescontoPercentual, MensalistaDescontoDias FROM configuracoes LIMIT 1"));
    if (!query.next())
        return;
    const Money percentualAcrescimo = Money::fromSqlValue(query.value(0));
    const int diasAcrescimo = query.value(1).toInt();
    const Money percentualDesconto = Money::fromSqlValue(query.value(2));
    const int diasDesconto = query.value(3).toInt();

    // Whole days late (positive) or early (negative) on today's date; a fee due today is neither.
    const qint64 atraso = mensal.Vencimento.daysTo(hoje);
    if (percentualAcrescimo > Money() && diasAcrescimo > 0 && atraso >= diasAcrescimo)
        mensal.Acrescimo = mensal.Valor.percentage(percentualAcrescimo).rounded(2);
    // Whether there is an early discount at all goes by the whole percentage (0,50% gives
    // none); its amount uses the decimals.
    const bool descontoInteiro = percentualDesconto.tenThousandths() / Money::Scale > 0;
    if (descontoInteiro && diasDesconto > 0 && -atraso >= diasDesconto)
        mensal.Desconto = mensal.Valor.percentage(percentualDesconto).rounded(2);
}

std::optional<Money> PagamentoMensalOperacoes::RecalculaPgtoMensalista(const QString &valor, const QString &multa,
                                                                       const QString &acrescimo, const QString &desconto)
{
    const std::optional<Money> v = ValoresDigitados::valor(valor);
    const std::optional<Money> m = ValoresDigitados::valorOuZero(multa);
    const std::optional<Money> a = ValoresDigitados::valor(acrescimo);
    const std::optional<Money> d = ValoresDigitados::valor(desconto);
    if (!v || !m || !a || !d)
        return std::nullopt;
    return *v + *m + *a - *d;
}

std::optional<PagamentoMensalOperacoes::Recusa> PagamentoMensalOperacoes::Pagar(const TPagamentoMensalidade &mensal,
                                                                                const QString &historico,
                                                                                const QString &multa,
                                                                                TPagamento &pagamento) const
{
    if (mensal.IdMensalista <= 0)
        return Recusa{tr("MENSALISTA"), tr("Você deve selecionar um mensalista digitando seu nome ou placa.")};
    // An open posting is paid as it was stored, its history shown and never typed: one stored
    // without a history is paid all the same.
    if (mensal.IdLancamento == 0 && historico.trimmed().isEmpty())
        return Recusa{tr("PAGAMENTO"), tr("Você deve informar um histórico.")};
    if (mensal.Valor <= Money())
        return Recusa{tr("PAGAMENTO"), tr("VALOR da mensalidade INCONSISTENTE.")};
    const std::optional<Money> valorMulta = ValoresDigitados::valorOuZero(multa);
    if (!valorMulta)
        return Recusa{tr("DADOS INCORRETOS"), tr("Digite o valor da MULTA corretamente."), Recusa::Multa};

    TMensalistaModel mensalista;
    TMensalistasAdapter(m_db).CarregarPorId(mensal.IdMensalista, mensalista);

    pagamento.Modos = TPagamento::Mensalidade;
    pagamento.Mensal = mensal;
    // The history is stored with the line breaks of the other postings.
    pagamento.Mensal.Historico = QString(historico.trimmed()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                     .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    pagamento.Mensal.Multa = *valorMulta;
    pagamento.Mensalista = mensalista;
    pagamento.FormaPgtoInicial = 1;
    return std::nullopt;
}
