/*
 * Maps an agreement between a convenios row, the register's rules and the tariff record.
 * doRegistro reads a row by column name. aplicaTipo clears the fields the chosen kind does not
 * use, and valida returns the first bad value. dadosTarifacao copies the agreement into a tariff
 * record, amounts as ten-thousandths.
 */
#include "desk/registers/convenio.h"

#include "common/validacao_cadastro.h"

#include <QCoreApplication>
#include <QVariant>

TConvenio TConvenio::doRegistro(const QSqlRecord &r)
{
    TConvenio c;
    c.id = r.value(QStringLiteral("id")).toInt();
    c.Descricao = r.value(QStringLiteral("Descricao")).toString();
    c.Minutos = r.value(QStringLiteral("Minutos")).toInt();
    c.Valor = Money::fromSqlValue(r.value(QStringLiteral("Valor")));
    c.Cobranca = r.value(QStringLiteral("Cobranca")).toString();
    // Only the exact text "Y" counts as prepaid.
    c.PrePago = r.value(QStringLiteral("PrePago")).toString() == QLatin1String("Y");
    c.DescontoPercentual = r.value(QStringLiteral("DescontoPercentual")).toInt();
    c.DescontoValor = Money::fromSqlValue(r.value(QStringLiteral("DescontoValor")));
    c.IdTabela = r.value(QStringLiteral("IdTabela")).toInt();
    c.Tipo = r.value(QStringLiteral("Tipo")).toString();
    return c;
}

void TConvenio::aplicaTipo(const QString &tipo)
{
    Tipo = tipo;
    // A time agreement keeps price, minutes, payer and prepaid flag and loses both discounts. Any
    // other kind, "TABELA" or unknown text included, takes the discount path below.
    if (tipo == QLatin1String("MINUTOS")) {
        DescontoPercentual = 0;
        DescontoValor = Money();
        return;
    }
    Cobranca = QStringLiteral("CLIENTE");
    PrePago = false;
    Valor = Money();
    Minutos = 0;
    // "DESCONTO_PERCENTUAL" keeps its percentage and zeroes the amount. "DESCONTO_VALOR", and any
    // other kind, keeps the amount and zeroes the percentage.
    if (tipo == QLatin1String("DESCONTO_PERCENTUAL"))
        DescontoValor = Money();
    else
        DescontoPercentual = 0;
}

std::optional<TFalhaCadastro> TConvenio::valida() const
{
    using namespace ValidacaoCadastro;
    // "TABELA" fails here, so only the three kinds the register edits can be written.
    if (Tipo != QLatin1String("MINUTOS") && Tipo != QLatin1String("DESCONTO_PERCENTUAL")
        && Tipo != QLatin1String("DESCONTO_VALOR"))
        return TFalhaCadastro{tr("DADOS INCORRETOS"), tr("Escolha o tipo do convênio."), QStringLiteral("Tipo")};
    if (Cobranca != QLatin1String("CLIENTE") && Cobranca != QLatin1String("CONVENIADO"))
        return TFalhaCadastro{tr("DADOS INCORRETOS"), tr("Escolha quem paga o convênio."), QStringLiteral("Cobranca")};
    // The order of these checks decides which failure the user sees first when several values are
    // wrong.
    if (auto falha = numero(DescontoPercentual, 100, tr("Desconto percentual"), QStringLiteral("DescontoPercentual")))
        return falha;
    // The upper bound is the largest 32-bit int.
    if (auto falha = numero(Minutos, 2147483647, tr("minutos"), QStringLiteral("Minutos")))
        return falha;
    if (auto falha = valor(Valor, tr("Valor de:"), QStringLiteral("Valor")))
        return falha;
    return valor(DescontoValor, tr("Desconto em valor"), QStringLiteral("DescontoValor"));
}

TTarifacaoDados TConvenio::dadosTarifacao(TTarifacaoDados d) const
{
    d.ConvenioDescricao = Descricao.toStdString();
    d.ConvenioMinutos = Minutos;
    // Anything but "CONVENIADO" means the driver pays, which matches the default "CLIENTE".
    d.ConvenioClientePaga = Cobranca != QLatin1String("CONVENIADO");
    d.ConvenioPrePago = PrePago;
    d.ConvenioValor = Valor.tenThousandths();
    d.ConvenioIdTabela = IdTabela;
    // The whole percentage goes through Money so it reaches the tariff record on the same
    // ten-thousandths scale as the amounts.
    d.ConvenioDescontoPercentual = Money::fromUnits(DescontoPercentual).tenThousandths();
    d.ConvenioDescontoValor = DescontoValor.tenThousandths();
    return d;
}
