/*
 * Lists the active subscriber payments made in one month, optionally only those of one plan. They
 * come in payment date order, with id breaking ties, and carry each subscriber's name and plan.
 * The amounts due and the amounts paid are added up as the rows are read.
 */
#include "desk/reports/relatorio_pagamentos_mensalistas.h"

#include "desk/reports/condicoes_relatorio.h"

RelatorioPagamentosMensalistas::Resultado RelatorioPagamentosMensalistas::consulta(const Filtro &filtro) const
{
    // The month as a range of days, so the index on the payment date serves and nothing rests on
    // how a date prints.
    const QDate primeiroDia(filtro.mes.year(), filtro.mes.month(), 1);
    CondicoesRelatorio condicoes;
    condicoes.adiciona(QStringLiteral("mensalistas_pagamentos._active = \"Y\""));
    // Half-open, from day 1 of the month to day 1 of the next, and addMonths carries December into
    // January. Any day of filtro.mes picks the same month, and the bounds go in as bound values
    // rather than text.
    condicoes.adiciona(QStringLiteral("mensalistas_pagamentos.DataPagamento >= ? AND mensalistas_pagamentos.DataPagamento < ?"),
                       {primeiroDia, primeiroDia.addMonths(1)});
    // A plan of 0 or below leaves every plan in.
    if (filtro.plano > 0)
        condicoes.adiciona(QStringLiteral("mensalistas.IdPlano = ?"), {filtro.plano});

    // A subscriber without a plan still paid: the plan is joined when there is one.
    QSqlQuery query = condicoes.consulta(m_db, QStringLiteral("SELECT mensalistas.NomeCliente, planos.Descricao, "
                                            "mensalistas_pagamentos.DataVencimento, mensalistas_pagamentos.DataPagamento, "
                                            "mensalistas_pagamentos.ValorTotal, mensalistas_pagamentos.ValorAcrescimo, "
                                            "mensalistas_pagamentos.ValorDesconto, mensalistas_pagamentos.ValorPago "
                                            "FROM mensalistas_pagamentos "
                                            "INNER JOIN mensalistas ON mensalistas.id = mensalistas_pagamentos.IdMensalista "
                                            "LEFT JOIN planos ON planos.id = mensalistas.IdPlano WHERE "),
                      QStringLiteral(" ORDER BY mensalistas_pagamentos.DataPagamento ASC, mensalistas_pagamentos.id ASC"));

    Resultado resultado;
    while (query.next()) {
        Linha linha;
        linha.nomeMensalista = query.value(0).toString();
        // Empty for a subscriber with no plan, whose plan columns the LEFT JOIN leaves NULL.
        linha.plano = query.value(1).toString();
        linha.vencimento = query.value(2).toDate();
        linha.pagamento = query.value(3).toDate();
        // Total plus surcharge minus discount: 150,00 + 10,00 − 5,00 gives 155,00. The report's
        // valorTotal adds these derived amounts, not the stored totals.
        linha.valorTotal = Money::fromSqlValue(query.value(4)) + Money::fromSqlValue(query.value(5))
                           - Money::fromSqlValue(query.value(6));
        linha.valorPago = Money::fromSqlValue(query.value(7));
        resultado.valorTotal += linha.valorTotal;
        resultado.valorPago += linha.valorPago;
        resultado.linhas << linha;
    }
    return resultado;
}
