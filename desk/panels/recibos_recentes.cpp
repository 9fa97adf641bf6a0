/*
 * Reads the recibos rows of the last 24 hours into TReciboRecente values and formats them as
 * fixed-column text for a monospaced list, together with a heading that matches the columns.
 */
#include "desk/panels/recibos_recentes.h"

#include "common/formas_pgto_model.h"
#include "common/sql.h"
#include "common/text_functions.h"

#include <QSqlQuery>
#include <QVariant>

QList<TReciboRecente> RecibosRecentes::listar() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // HighPrecision keeps ValorPago in exact decimal form for Money::fromSqlValue instead of
    // rounding it through a double.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // The server's clock decides what "the last 24 hours" is, so every desk lists the same.
    Sql::exec(query, QStringLiteral("SELECT id, DataEmissao, Descricao, FormaPgto, ValorPago FROM recibos "
                                    "WHERE DataEmissao > DATE_SUB(NOW(), INTERVAL 24 HOUR) ORDER BY DataEmissao DESC"));
    QList<TReciboRecente> recibos;
    while (query.next()) {
        TReciboRecente r;
        r.id = query.value(0).toInt();
        r.DataEmissao = query.value(1).toDateTime();
        r.Descricao = query.value(2).toString();
        r.FormaPgto = query.value(3).toInt();
        r.ValorPago = Money::fromSqlValue(query.value(4));
        recibos << r;
    }
    return recibos;
}

QString RecibosRecentes::cabecalho()
{
    // Column widths 1 + 7 + 3 + 37 + 2 + 13 + 2 + 16 make 81, the heading width that
    // TPaginaRecibos scales its font by.
    return QLatin1Char(' ') + PreencheDireita(tr("Horário"), u' ', 7) + QStringLiteral("   ")
         + PreencheDireita(tr("Descrição"), u' ', 37) + QStringLiteral("  ") + Centraliza(tr("Forma PGTO"), 13)
         + QStringLiteral("  ") + tr("Valor").rightJustified(16, u' ');
}

QString RecibosRecentes::textoLinha(const TReciboRecente &recibo)
{
    // A value wider than its column is shown whole: cutting it would show another amount.
    return recibo.DataEmissao.toString(QStringLiteral("HH:mm")) + QStringLiteral("  ")
         + PreencheDireita(recibo.Descricao, u' ', 20) + QStringLiteral("  ")
         + Centraliza(TFormasPgtoModel::nome(recibo.FormaPgto), 13) + QStringLiteral("  ")
         + recibo.ValorPago.toString().rightJustified(8, u' ');
}
