/*
 * Fills a TRecibo from the database: the settings row supplies the header and print options, and
 * one recibos row supplies the receipt's own values. Carrega reads the settings first and the row
 * second. HabilitarFiscal reflects only the settings read last. RegistraReimpressao writes an
 * audit event for a receipt printed again, with that row's description and amount when the row is
 * found.
 */
#include "desk/printing/recibo_leitura.h"

#include "common/date_functions.h"
#include "common/money.h"
#include "common/audit/autor_auditoria.h"
#include "common/audit/trilha_auditoria.h"
#include "common/sql.h"
#include "common/text_functions.h"
#include "desk/printing/recibo.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QDateTime momento(const QVariant &valor)
{
    // A null column gives the zero date-time rather than an invalid one, so the receipt's date
    // checks see an empty moment.
    return valor.isNull() ? DataHoraZero() : valor.toDateTime();
}

} // namespace

bool TReciboLeitura::Carrega(int id, TRecibo &recibo)
{
    CarregaConfiguracoes(recibo);
    return CarregaRecibo(id, recibo);
}

void TReciboLeitura::CarregaConfiguracoes(TRecibo &recibo)
{
    QSqlQuery configuracoes(m_db);
    Sql::exec(configuracoes, QStringLiteral(
        "SELECT      ImprimirLPT1,     HabilitarFiscal,     LinhasExtrasCupom,     RazaoSocial,     CpfCnpj, "
        "    TipoPessoa,     InscricaoMunicipal,     LinhasExtrasCupom,     CabecalhoCupom FROM      configuracoes LIMIT 1"));
    // Without a settings row, the receipt keeps its defaults and m_habilitarFiscal keeps its
    // previous value.
    if (configuracoes.next()) {
        recibo.DefinirConfiguracoes(configuracoes.record());
        m_habilitarFiscal = configuracoes.value(QStringLiteral("HabilitarFiscal")).toString() == QLatin1String("Y");
    }
}

bool TReciboLeitura::CarregaRecibo(int id, TRecibo &recibo)
{
    QSqlQuery linha(m_db);
    // High precision keeps the money columns out of floating point before Money::fromSqlValue
    // reads them.
    linha.setNumericalPrecisionPolicy(QSql::HighPrecision);
    Sql::prepare(linha, QStringLiteral("SELECT * FROM recibos WHERE id=? LIMIT 1"));
    linha.addBindValue(id);
    Sql::exec(linha);
    if (!linha.next())
        return false;
    const auto texto = [&linha](const char *coluna) { return linha.value(QLatin1String(coluna)).toString(); };
    // The leading "0" turns an empty or blank NumeroCupom into 0, which the receipt omits. " 42 "
    // becomes "042", that is 42.
    recibo.SetNumeroCupom((QStringLiteral("0") + texto("NumeroCupom").trimmed()).toInt());
    recibo.SetExtrato(DivideLinhas(texto("Extrato")));
    recibo.SetEntrada(momento(linha.value(QStringLiteral("VeiculoEntrada"))));
    recibo.SetSaida(momento(linha.value(QStringLiteral("VeiculoSaida"))));
    recibo.SetTempo(texto("VeiculoTempo"));
    recibo.SetTipoVeiculo(texto("VeiculoTipo"));
    recibo.SetPlaca(texto("VeiculoPlaca"));
    recibo.SetDescricao(texto("VeiculoDescricao"));
    recibo.SetValorPago(Money::fromSqlValue(linha.value(QStringLiteral("ValorPago"))));
    recibo.SetClienteCpfCnpj(texto("CpfCnpj"));
    recibo.SetClienteNome(texto("NomeRazao"));
    recibo.SetEmissao(momento(linha.value(QStringLiteral("DataEmissao"))));
    recibo.SetFormaPagamento(TRecibo::NomeFormaPagamento(linha.value(QStringLiteral("FormaPgto")).toInt()));
    return true;
}

void TReciboLeitura::RegistraReimpressao(int id)
{
    EventoAuditoria evento = AutorAuditoria::evento(TipoAuditoria::ReciboReimpresso);
    evento.tabela = QStringLiteral("recibos");
    evento.referencia = id;
    QSqlQuery query(m_db);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    Sql::prepare(query, QStringLiteral("SELECT Descricao, ValorPago FROM recibos WHERE id=?"));
    query.addBindValue(id);
    Sql::exec(query);
    // If the row is gone, the event is still written, without a description or value.
    if (query.next()) {
        evento.descricao = query.value(0).toString();
        evento.valor = Money::fromSqlValue(query.value(1));
    }
    TrilhaAuditoria::registraSozinho(m_db, evento);
}
