#include "desk/checkout/preparacao_saida.h"

#include "common/sql.h"
#include "desk/checkout/data_hora_tarifa.h"
#include "desk/checkout/tarifacao_servicos.h"
#include "desk/registers/convenio.h"
#include "desk/registers/tipo_veiculo.h"
#include "desk/subscribers/mensalistas_adapter.h"
#include "desk/subscribers/vagas_mensalista.h"
#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/tarifacao.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace {

bool sim(const QVariant &valor) { return valor.toString() == QLatin1String("Y"); }

} // namespace

QString TPreparacaoSaida::TextoErroTarifacao(const QString &mensagem)
{
    return tr("Erro na tarifação:") + QLatin1Char(' ') + mensagem + QStringLiteral(", ")
         + tr("verifique o cadastro do tipo de veículo selecionado.");
}

bool TPreparacaoSaida::Preparar(const QString &placa, int idConvenioEscolhido, int idVoucherEscolhido,
                                TPagamento &pagamento) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // The newest open stay of the plate; the closing step takes it by this id.
    Sql::prepare(query, QStringLiteral(
        "SELECT id, NumeroCupom, Placa, Descricao, TipoVeiculo, ValorPago, Convenio, Entrada, MultivagasEntrada, "
        "NOW() AS DH FROM movimentos WHERE Saida IS NULL AND Placa=? ORDER BY Entrada DESC, id DESC LIMIT 1"));
    query.addBindValue(placa);
    Sql::exec(query);
    if (!query.next())
        return false;

    TPagamento &p = pagamento;
    p.Modos |= TPagamento::Saida;
    p.Resultado.Placa = placa.toStdString();
    p.IdMovimento = query.value(QStringLiteral("id")).toInt();
    p.NumeroCupom = query.value(QStringLiteral("NumeroCupom")).toInt();
    p.DescricaoVeiculo = query.value(QStringLiteral("Descricao")).toString();
    p.Entrada = query.value(QStringLiteral("Entrada")).toDateTime();
    const int idTipoVeiculo = query.value(QStringLiteral("TipoVeiculo")).toInt();
    const Money valorPago = Money::fromSqlValue(query.value(QStringLiteral("ValorPago")));
    const int convenioMovimento = query.value(QStringLiteral("Convenio")).toInt();
    const QDateTime multivagasEntrada = query.value(QStringLiteral("MultivagasEntrada")).toDateTime();
    // The server's clock ends the stay.
    const QDateTime agora = query.value(QStringLiteral("DH")).toDateTime();

    // An attached service order opened during this stay, with a delivery moment: parking is
    // charged from that moment and the order's balance joins the amount due. An order of an
    // earlier stay left pending says nothing of this one.
    QDateTime inicioCobranca = p.Entrada;
    Sql::prepare(query, QStringLiteral(
        "SELECT id, DataEntrega, HoraEntrega FROM ordens_servicos WHERE Placa=? AND AnexarMovimento=\"Y\" "
        "AND (ItensNaoEntregues > 0 OR ValorServicos > ValorPago) AND DataHora >= ? ORDER BY id DESC LIMIT 1"));
    query.addBindValue(placa);
    query.addBindValue(p.Entrada);
    Sql::exec(query);
    if (query.next() && !query.value(1).isNull() && !query.value(2).isNull()) {
        const int idOS = query.value(0).toInt();
        const QDateTime entrega(query.value(1).toDate(), query.value(2).toTime());
        if (entrega.isValid()) {
            inicioCobranca = entrega;
            p.Resultado.Extrato += (tr("Entrega:") + QLatin1Char(' ') + entrega.toString(QStringLiteral("dd/MM HH:mm"))
                                    + QStringLiteral("\r\n")).toStdString();
            TTarifacaoServicos(m_db).TarifarServicos(idOS, false, p);
            p.Resultado.Placa = placa.toStdString();
        }
    }

    // The agreement the stay carries wins over the one chosen at the desk. An open stay carries
    // one only when its price was paid at the entry: it is honoured whatever its state now, and
    // as prepaid whatever it says now (a prepaid stay keeps what it paid for and never pays the
    // price twice); a deactivated agreement can no longer be chosen. Chosen only now, a prepaid
    // agreement's price is due with this exit: nothing was paid at the entry.
    p.IdConvenio = convenioMovimento > 0 ? convenioMovimento : idConvenioEscolhido;
    if (p.IdConvenio > 0 && carregaConvenio(p.IdConvenio, convenioMovimento == 0, p))
        p.Dados.ConvenioPrePago = convenioMovimento > 0;

    Sql::exec(query, QStringLiteral(
        "SELECT TarifarMensalistaInadimplente, TarifarMensalistaInadimplenteDias, MensalistaDescontoExcedente, "
        "MensalistaAposPagamento, MensalistaExcedenteFatura FROM configuracoes LIMIT 1"));
    bool excedenteFatura = false;
    if (query.next()) {
        p.Dados.TarifarMensalistaInadimplente = sim(query.value(0));
        p.Dados.TarifarMensalistaInadimplenteDias = query.value(1).toInt();
        p.Dados.MensalistaDescontoExcedente = query.value(2).toInt();
        p.Dados.MensalistaAposPagamento = sim(query.value(3));
        excedenteFatura = sim(query.value(4));
    }
    carregaMensalista(placa, p);

    // The table: the agreement's own table, or the vehicle's type; the name is always the
    // vehicle's own type.
    const int idTabela = p.Dados.ConvenioIdTabela > 0 ? p.Dados.ConvenioIdTabela : idTipoVeiculo;
    // The vehicle's own table also prices the exit as it would be without any discount.
    std::optional<TTipoVeiculo> tabelaPropria;
    Sql::prepare(query, QStringLiteral("SELECT * FROM tipos_veiculos WHERE id=?"));
    query.addBindValue(idTabela);
    Sql::exec(query);
    if (query.next()) {
        const TTipoVeiculo tabela = TTipoVeiculo::doRegistro(query.record());
        p.Dados = tabela.dadosTarifacao(p.Dados);
        p.Resultado.DescricaoTipoVeiculo = tabela.Descricao.toStdString();
        if (idTabela == idTipoVeiculo)
            tabelaPropria = tabela;
    }
    if (idTabela != idTipoVeiculo) {
        Sql::prepare(query, QStringLiteral("SELECT * FROM tipos_veiculos WHERE id=?"));
        query.addBindValue(idTipoVeiculo);
        Sql::exec(query);
        p.Resultado.DescricaoTipoVeiculo.clear();
        if (query.next()) {
            tabelaPropria = TTipoVeiculo::doRegistro(query.record());
            p.Resultado.DescricaoTipoVeiculo = tabelaPropria->Descricao.toStdString();
        }
    }

    p.Dados.ValorPago = valorPago.tenThousandths();
    carregaVoucher(placa, idVoucherEscolhido, p);

    const TTarifacaoResultado semTarifa = p.Resultado; // the attached order's part only
    const auto tarifa = [&](TTarifacaoResultado &resultado, const TTarifacaoDados &dados) {
        TTarifacao().Calcular(resultado, dados, DataHoraTarifa::paraTarifa(agora),
                              DataHoraTarifa::paraTarifa(inicioCobranca), DataHoraTarifa::paraTarifa(multivagasEntrada));
    };
    try {
        tarifa(p.Resultado, p.Dados);
    } catch (const TErroTarifacao &erro) {
        p.ErroTarifacao = QString::fromStdString(erro.what());
    }
    // Never closed at what a failed pricing happens to hold: the operator types the price.
    p.RelogioAtrasado = agora < p.Entrada;
    if (!p.ErroTarifacao.isEmpty() || p.RelogioAtrasado) {
        p.PrecoManual = true;
        const qint64 minutos = std::max<qint64>(0, p.Entrada.secsTo(agora) / 60);
        p.Resultado.Permanencia = TTarifacao::FormatarMinutos(minutos);
        p.Resultado.ValorVoucher = 0;
        p.Resultado.ValorConvenio = 0;
        p.Resultado.ValorTotal = p.tem(TPagamento::OrdemServico) ? p.parteServicos().tenThousandths() : 0;
    }
    // The engine keeps four decimals (a percentage agreement, a subscriber's excess discount);
    // the customer pays whole cents. Rounded once, here, the amounts are the ones shown,
    // compared, paid, posted, stored and printed.
    for (Moeda *valor : {&p.Resultado.ValorTotal, &p.Resultado.ValorVoucher, &p.Resultado.ValorConvenio})
        *valor = Money::fromTenThousandths(*valor).roundedToChargedCents().tenThousandths();
    if (!p.PrecoManual)
        avaliaDescontos(p, semTarifa, tabelaPropria, tarifa);

    p.FormaPgtoInicial = excedenteFatura && p.Mensalista.Id > 0 ? 8 : 1;
    return true;
}

void TPreparacaoSaida::avaliaDescontos(TPagamento &p, const TTarifacaoResultado &semTarifa,
                                       const std::optional<TTipoVeiculo> &tabelaPropria, const Tarifa &tarifa)
{
    const auto preco = [&](const TTarifacaoDados &dados) -> std::optional<Money> {
        TTarifacaoResultado resultado = semTarifa;
        try {
            tarifa(resultado, dados);
        } catch (const TErroTarifacao &) {
            return std::nullopt;
        }
        return Money::fromTenThousandths(resultado.ValorTotal).roundedToChargedCents();
    };
    const bool convenio = p.IdConvenio > 0;
    const bool mensalista = !p.Dados.RegraPlano.empty() || p.Resultado.DescontoMensalista > 0;
    const Money cobrado = Money::fromTenThousandths(p.Resultado.ValorTotal + p.Resultado.ValorVoucher);
    // Nothing took anything off: the price charged is the table's (the common exit, priced once).
    if (!convenio && !mensalista && p.Dados.ConvenioIdTabela == 0) {
        p.PrecoTabela = cobrado;
        return;
    }
    if (tabelaPropria) {
        TTarifacaoDados dados = tabelaPropria->dadosTarifacao(TTarifacaoDados{});
        dados.ValorPago = p.Dados.ValorPago;
        p.PrecoTabela = preco(dados);
    }
    if (!convenio)
        return;
    // The agreement alone against the table alone.
    TTarifacaoDados soConvenio = p.Dados;
    soConvenio.VoucherCodigo.clear();
    soConvenio.VoucherSaldo = 0;
    soConvenio.IdMensalista = 0;
    soConvenio.RegraPlano.clear();
    soConvenio.MensalistaDescontoExcedente = 0;
    const std::optional<Money> comConvenio = preco(soConvenio);
    if (p.PrecoTabela && comConvenio)
        p.DescontoConvenio = std::max(Money(), *p.PrecoTabela - *comConvenio);
    else
        p.DescontoConvenio = Money::fromTenThousandths(p.Resultado.ValorConvenio);
}

bool TPreparacaoSaida::carregaConvenio(int idConvenio, bool somenteAtivo, TPagamento &p) const
{
    QSqlQuery query(m_db);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    Sql::prepare(query, QStringLiteral("SELECT * FROM convenios WHERE id=? AND (_active=\"Y\" OR NOT ?)"));
    query.addBindValue(idConvenio);
    query.addBindValue(somenteAtivo);
    Sql::exec(query);
    if (!query.next()) {
        p.IdConvenio = 0;
        return false;
    }
    p.Dados = TConvenio::doRegistro(query.record()).dadosTarifacao(p.Dados);
    return true;
}

// The subscriber settings are read before this.
void TPreparacaoSaida::carregaMensalista(const QString &placa, TPagamento &p) const
{
    TMensalistaModel mensalista;
    if (!TMensalistasAdapter(m_db).CarregarPorPlaca(placa, false, mensalista))
        return;
    p.Mensalista = mensalista;
    p.Dados.IdMensalista = mensalista.Id;
    p.Dados.UltimoVencimento = DataHoraTarifa::paraTarifa(QDateTime(mensalista.UltimoVencimento, QTime(0, 0)));

    const bool cobreAposPagamento = !p.Dados.MensalistaAposPagamento || mensalista.QuantidadeLancamentos > 0;
    const bool cobreAtraso =
        !p.Dados.TarifarMensalistaInadimplente || p.Dados.TarifarMensalistaInadimplenteDias >= mensalista.DiasAtraso;
    if (!cobreAposPagamento || !cobreAtraso)
        return;

    // Beyond the plan's spots the vehicle waits, uncovered, for one of them to leave.
    const TVagasMensalista::Situacao vaga = TVagasMensalista(m_db).Posicao(mensalista.Id, mensalista.Vagas, p.IdMovimento);
    if (!vaga.OcupaVaga)
        return;
    p.IdProximoMultivagas = vaga.Proximo;
    p.Dados.RegraPlano = mensalista.Configuracao.toStdString();
    p.Dados.UltimoUsoMensalista = DataHoraTarifa::paraTarifa(mensalista.UltimoUso);
    p.Dados.MinutosUsoMes = mensalista.MinutosUsados;
}

void TPreparacaoSaida::carregaVoucher(const QString &placa, int idVoucher, TPagamento &p) const
{
    QSqlQuery query(m_db);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // The plate's own voucher first, then the one chosen at the desk.
    Sql::prepare(query, QStringLiteral("SELECT id, Codigo, Descricao, Placa, SaldoAtual FROM vouchers "
                                       "WHERE Placa=? OR id=? ORDER BY Placa=? DESC, id LIMIT 1"));
    query.addBindValue(placa);
    query.addBindValue(idVoucher);
    query.addBindValue(placa);
    Sql::exec(query);
    if (query.next())
        UsaVoucher(query, placa, p);
}

bool TPreparacaoSaida::UsaVoucher(const QSqlQuery &linha, const QString &placa, TPagamento &p)
{
    const QString dono = linha.value(3).toString();
    // A voucher bound to another plate does not pay for this one.
    if (!dono.isEmpty() && dono != placa)
        return false;
    p.IdVoucher = linha.value(0).toInt();
    p.Dados.VoucherCodigo = linha.value(1).toString().toStdString();
    p.VoucherDescricao = linha.value(2).toString();
    p.Dados.VoucherSaldo = Money::fromSqlValue(linha.value(4)).tenThousandths();
    return true;
}
