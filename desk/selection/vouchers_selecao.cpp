/*
 * Checks a typed voucher code's length, looks the code up by exact match, and maps each refusal to
 * a message title and text.
 */
#include "desk/selection/vouchers_selecao.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

VouchersSelecao::Resultado VouchersSelecao::buscar(const QString &codigo, TVoucher &voucher) const
{
    const QString limpo = codigo.trimmed();
    // Example: " ABC12 " trims to 5 characters and is refused as FaltaDados without a query, while
    // "ABC123" goes on to the lookup.
    if (limpo.size() < TamanhoMinimo)
        return Resultado::FaltaDados;
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT id, Codigo, Descricao, Placa, SaldoAtual, ValorTotal FROM vouchers "
                                       "WHERE Codigo = ? LIMIT 1"));
    query.addBindValue(limpo);
    Sql::exec(query);
    if (!query.next())
        return Resultado::NaoEncontrado;
    // VouchersOperacoes::linha turns the selected columns of the row into a TVoucher.
    voucher = VouchersOperacoes::linha(query);
    return Resultado::Encontrado;
}

QString VouchersSelecao::titulo(Resultado resultado)
{
    switch (resultado) {
    case Resultado::FaltaDados: return tr("FALTA DADOS");
    case Resultado::NaoEncontrado: return tr("NÃO ENCONTRADO");
    case Resultado::Encontrado: break;
    }
    // Encontrado has no message, so its title and text are empty.
    return QString();
}

QString VouchersSelecao::texto(Resultado resultado)
{
    switch (resultado) {
    case Resultado::FaltaDados: return tr("Você deve digitar o CÓDIGO do voucher corretamente.");
    case Resultado::NaoEncontrado: return tr("O VOUCHER que você digitou não foi encontrado.");
    case Resultado::Encontrado: break;
    }
    return QString();
}
