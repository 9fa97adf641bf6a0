#include "tools/carga/guiche_simulado.h"

#include "common/database_connection.h"
#include "common/error_classification.h"
#include "common/formas_pgto_model.h"
#include "common/tv_exception.h"

#include "common/sql.h"
#include "desk/entry/cancelamento_movimento.h"
#include "desk/entry/entrada_veiculo.h"
#include "desk/checkout/fechamento_pagamento.h"
#include "desk/panels/pagamento_mensal_operacoes.h"
#include "desk/entry/patio_operacoes.h"
#include "desk/checkout/preparacao_saida.h"
#include "desk/panels/venda_voucher_operacoes.h"
#include "desk/cash/caixa_operacoes.h"
#include "desk/registers/vouchers_operacoes.h"
#include "tools/carga/compasso_falhas.h"
#include "tools/carga/tabelas_carga.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>

namespace {
// How long a desk keeps trying to reach a server that went away before it gives up.
constexpr int EsperaServidorMs = 120000;
constexpr int ErroDeadlock = 1213;    // ER_LOCK_DEADLOCK
constexpr int ErroEsperaTrava = 1205; // ER_LOCK_WAIT_TIMEOUT
// A cluster's node outside the cluster's majority, for good or while the cluster takes a
// killed node out, refuses every statement with the first and a commit with the second; the
// commit was not sent to the others. The desk goes to another node and settles the step by
// reading, as after a lost connection.
constexpr int ErroNoForaDoCluster = 1047; // ER_UNKNOWN_COM_ERROR
constexpr int ErroCommitNaoReplicado = 1180; // ER_ERROR_DURING_COMMIT
// A read that settles a step is tried this often, this far apart: long enough for a cluster
// to take a killed node out, during which every node refuses for a few seconds.
constexpr int TentativasLeitura = 100;
constexpr int EsperaLeituraMs = 200;
} // namespace

GuicheSimulado::GuicheSimulado(const Contexto &contexto, int indice)
    : m_contexto(contexto), m_indice(indice), m_sorteio(contexto.semente * 7919u + quint32(indice) * 104729u + 1u)
{
    m_idUsuario = contexto.cadastros->operadores.value(indice);
    m_cluster = contexto.conexao.hostList().size() > 1;
    m_nomeUsuario = contexto.cadastros->nomesOperadores.value(indice);
}

GuicheSimulado::~GuicheSimulado() = default;

QString GuicheSimulado::executa()
{
    m_conexao = DatabaseConnection::create(m_contexto.conexao, false, QStringLiteral("carga_guiche_%1").arg(m_indice));
    reconecta();
    lePaciente([&] { m_usuario.carrega(m_conexao->database(), m_idUsuario); });
    for (int n = 0; n < m_contexto.ciclos && m_falha.isEmpty(); ++n) {
        m_contexto.compasso->antesDoCiclo();
        if (m_leituraCausal)
            passo([&] { leituraCausal(false); });
        ciclo();
        m_contexto.compasso->cicloFeito();
    }
    m_conexao->close();
    return m_falha;
}

void GuicheSimulado::reconecta()
{
    // The connection's own failover: the first time from the desk's own node, after a loss
    // from the node after the one in use.
    for (int esperado = 0;; esperado += 200) {
        try {
            m_conexao->reconnect();
            // Whatever the step that was cut left on the cluster is read before anything else.
            if (m_cluster)
                leituraCausal(true);
            return;
        } catch (const DatabaseException &) {
            if (esperado >= EsperaServidorMs)
                throw;
            QThread::msleep(200);
        }
    }
}

bool GuicheSimulado::lePaciente(const std::function<void()> &corpo)
{
    for (int tentativa = 0; tentativa < TentativasLeitura && m_falha.isEmpty(); ++tentativa) {
        if (passo(corpo))
            return true;
        QThread::msleep(EsperaLeituraMs);
    }
    return false;
}

void GuicheSimulado::leituraCausal(bool ligada)
{
    QSqlQuery espera(m_conexao->database());
    Sql::exec(espera, ligada ? QStringLiteral("SET SESSION wsrep_sync_wait = 1")
                             : QStringLiteral("SET SESSION wsrep_sync_wait = 0"));
    m_leituraCausal = ligada;
}

bool GuicheSimulado::passo(const std::function<void()> &corpo)
{
    try {
        corpo();
        return true;
    } catch (const DatabaseException &e) {
        // A deadlock's victim or a lock wait that ran out wrote nothing: the operator sees the
        // error and does it again.
        if (e.nativeCode() == ErroDeadlock || e.nativeCode() == ErroEsperaTrava) {
            m_contexto.razao->novaTentativa();
            return false;
        }
        if ((e.nativeCode() == ErroNoForaDoCluster || e.nativeCode() == ErroCommitNaoReplicado) && m_cluster) {
            m_contexto.razao->novaTentativa();
            reconecta();
            return false;
        }
        if (!ErrorClassification::isLostConnectionCode(e.nativeCode()) &&
            !ErrorClassification::isCannotConnectCode(e.nativeCode())) {
            m_contexto.razao->falhaInesperada();
            if (m_falha.isEmpty())
                m_falha = QStringLiteral("%1 (error %2)").arg(e.message()).arg(e.nativeCode());
            return false;
        }
        m_contexto.razao->novaTentativa();
        reconecta();
        return false;
    }
}

void GuicheSimulado::ciclo()
{
    const int sorte = sorteia(0, 99);
    if (sorte < 43)
        entra();
    else if (sorte < 83) {
        QString placa;
        if (sorteiaMovimentoPatio(&placa) > 0)
            sai(placa);
    } else if (sorte < 87)
        cancela();
    else if (sorte < 90)
        vendeVoucher();
    else if (sorte < 92)
        pagaMensalidade();
    else if (sorte < 98)
        movimentaCaixa();
    else
        fechaCaixa();
}

QString GuicheSimulado::sorteiaPlaca()
{
    const BancoCarga::Cadastros &c = *m_contexto.cadastros;
    const int sorte = sorteia(0, 99);
    if (sorte < 12 && !c.placasMensalistas.isEmpty())
        return c.placasMensalistas.at(sorteia(0, int(c.placasMensalistas.size()) - 1));
    if (sorte < 20 && !c.placasVoucher.isEmpty())
        return c.placasVoucher.at(sorteia(0, int(c.placasVoucher.size()) - 1));
    if (sorte < 30) {
        // A plate already inside: the desk must send it to the exit.
        QString placa;
        if (sorteiaMovimentoPatio(&placa) > 0)
            return placa;
    }
    // Plates shared by all desks, so that two desks now and then enter the same one at once.
    return QStringLiteral("CGA%1").arg(sorteia(0, 40 * c.operadores.size()), 4, 10, QLatin1Char('0'));
}

int GuicheSimulado::sorteiaTipo()
{
    // One new vehicle in six is of the type whose longer stays the operator prices.
    const BancoCarga::Cadastros &c = *m_contexto.cadastros;
    if (c.tipoSoPrimeiraHora > 0 && sorteia(0, 5) == 0)
        return c.tipoSoPrimeiraHora;
    return c.tiposVeiculos.at(sorteia(0, int(c.tiposVeiculos.size()) - 1));
}

int GuicheSimulado::sorteiaConvenio()
{
    // A third of the exits carry an agreement, most of them the percentage discount, so that
    // amounts with fractions of a cent come up in every run.
    const BancoCarga::Cadastros &c = *m_contexto.cadastros;
    const int sorte = sorteia(0, 99);
    if (sorte < 20 && c.convenioPercentual > 0)
        return c.convenioPercentual;
    if (sorte < 35 && !c.convenios.isEmpty())
        return c.convenios.at(sorteia(0, int(c.convenios.size()) - 1));
    return 0;
}

int GuicheSimulado::sorteiaMovimentoPatio(QString *placa)
{
    QList<TListaPatioItem> patio;
    if (!passo([&] { patio = PatioOperacoes(m_conexao->database()).listar(true); }) || patio.isEmpty())
        return 0;
    const TListaPatioItem &item = patio.at(sorteia(0, int(patio.size()) - 1));
    *placa = item.Placa;
    return item.id;
}

void GuicheSimulado::entra()
{
    const QString placa = sorteiaPlaca();
    const EntradaVeiculo entrada(m_conexao->database());
    QElapsedTimer relogio;
    relogio.start();
    TPreparacaoEntrada preparacao;
    if (!passo([&] { preparacao = entrada.preparar(placa); }))
        return;
    if (preparacao.IdMovimentoAberto > 0) {
        sai(placa);
        return;
    }
    if (preparacao.ImpedirEntrada)
        return;
    TDadosEntrada dados;
    dados.Placa = placa;
    dados.IdTipoVeiculo = preparacao.IdTipoPadrao > 0 ? preparacao.IdTipoPadrao : sorteiaTipo();
    dados.Descricao = preparacao.DescricaoPadrao.isEmpty() ? QStringLiteral("VEICULO %1").arg(sorteia(1, 30))
                                                           : preparacao.DescricaoPadrao;
    TResultadoEntrada resultado;
    if (!passo([&] { resultado = entrada.gravar(dados); })) {
        // Whether the entry committed before the connection went is read from the yard: an
        // operator would see the plate in the list, or type it again.
        int aberto = 0;
        if (lePaciente([&] { aberto = entrada.movimentoAberto(placa); }) && aberto > 0)
            m_contexto.razao->entrada(aberto, double(relogio.nsecsElapsed()) / 1e6);
        return;
    }
    if (resultado.situacao == TResultadoEntrada::EmAberto) {
        sai(placa);
        return;
    }
    if (resultado.situacao != TResultadoEntrada::Gravada)
        return;
    m_contexto.razao->entrada(resultado.IdMovimento, double(relogio.nsecsElapsed()) / 1e6);
    recuaEntrada(resultado.IdMovimento);
}

void GuicheSimulado::recuaEntrada(int idMovimento)
{
    const int minutos = sorteia(0, 100) < 80 ? sorteia(0, 600) : sorteia(600, RecuoMaximoMinutos);
    passo([&] {
        QSqlQuery recua(m_conexao->database());
        Sql::prepare(recua, QStringLiteral("UPDATE movimentos SET Entrada = Entrada - INTERVAL ? MINUTE"
                                           " WHERE id = ? AND Saida IS NULL"));
        recua.addBindValue(minutos);
        recua.addBindValue(idMovimento);
        Sql::exec(recua);
    });
}

GuicheSimulado::Situacao GuicheSimulado::leMovimento(int idMovimento)
{
    Situacao situacao;
    lePaciente([&] {
        QSqlQuery le(m_conexao->database());
        Sql::prepare(le, QStringLiteral("SELECT Saida IS NOT NULL, ValorPago, ValorVoucher,"
                                        " (SELECT COUNT(*) FROM caixa WHERE IdMovimento = movimentos.id AND IdUsuario = ?),"
                                        " EXISTS (SELECT 1 FROM caixa WHERE IdMovimento = movimentos.id AND FormaPgto = ?)"
                                        " FROM movimentos WHERE id = ?"));
        le.addBindValue(m_idUsuario);
        le.addBindValue(int(FormaPgto::Cancelamento));
        le.addBindValue(idMovimento);
        Sql::exec(le);
        if (le.next()) {
            situacao.fechado = le.value(0).toBool();
            situacao.valorPago = Money::fromSqlValue(le.value(1));
            situacao.valorVoucher = Money::fromSqlValue(le.value(2));
            situacao.pagamentosDoUsuario = le.value(3).toInt();
            situacao.cancelado = le.value(4).toBool();
        }
    });
    return situacao;
}

Money GuicheSimulado::comDesconto(Money preco, Money percentual, bool *fracao)
{
    // Ten-thousandths of a real times ten-thousandths of a per cent: the exact amount in
    // 10^-10 of a real, of which 10^8 make a cent.
    const __int128 exato = __int128(preco.tenThousandths()) * (100 * Money::Scale - percentual.tenThousandths());
    constexpr __int128 PorCentavo = __int128(Money::Scale) * Money::Scale;
    *fracao = exato % PorCentavo != 0;
    return Money::fromCents(qint64((exato + PorCentavo / 2) / PorCentavo));
}

void GuicheSimulado::sai(const QString &placa)
{
    const BancoCarga::Cadastros &c = *m_contexto.cadastros;
    const int idConvenio = sorteiaConvenio();
    const int idVoucher = sorteia(0, 99) < 10 && !c.vouchersLivres.isEmpty()
                              ? c.vouchersLivres.at(sorteia(0, int(c.vouchersLivres.size()) - 1)) : 0;
    QElapsedTimer relogio;
    relogio.start();
    TPagamento pagamento;
    bool aberto = false;
    if (!passo([&] { aberto = TPreparacaoSaida(m_conexao->database()).Preparar(placa, idConvenio, idVoucher, pagamento); })
        || !aberto)
        return;

    static const int formas[] = {1, 1, 1, 3, 4, 5, 6};
    TFechamentoPagamento::Entrada entrada;
    entrada.FormaPgto = pagamento.Mensalista.Id > 0 && sorteia(0, 1) ? 8 : formas[sorteia(0, 6)];
    entrada.IdUsuario = m_idUsuario;
    entrada.Usuario = m_nomeUsuario;
    entrada.Detalhe = QStringLiteral("CARGA");
    const Money devido = pagamento.valorDevido();
    entrada.ValorInformado = (entrada.FormaPgto == 1 ? devido + Money::fromUnits(sorteia(0, 3) * 5) : devido).toString();

    // What the book says the stay must be charged: the desk's price, worked out again by the
    // tool where the desk has to round, or the price the operator typed.
    RazaoCarga::Saida livro{devido, pagamento.IdVoucher > 0 ? pagamento.parteVoucher() : Money(), pagamento.IdVoucher,
                            entrada.FormaPgto};
    if (pagamento.PrecoManual) {
        // A stay the tables cannot price is charged what the operator types, as at the desk.
        const Money digitado = Money::fromUnits(sorteia(1, 4) * 5);
        entrada.ValorInformado = digitado.toString();
        livro.devido = devido + digitado;
        livro.precoDigitado = true;
        const bool soPrimeiraHora = pagamento.Dados.ConvenioIdTabela == 0
            && QString::fromStdString(pagamento.Resultado.DescricaoTipoVeiculo) == TabelasCarga::soPrimeiraHora().Descricao;
        if (!pagamento.RelogioAtrasado && !soPrimeiraHora)
            m_contexto.razao->tabelaSemPreco();
    } else if (pagamento.Resultado.DescontoPercentual > 0) {
        bool fracao = false;
        const Money total = comDesconto(Money::fromTenThousandths(pagamento.Resultado.ValorTarifa),
                                        Money::fromTenThousandths(pagamento.Resultado.DescontoPercentual), &fracao);
        livro.devido = total - livro.voucher;
        livro.centavosArredondados = fracao;
    }

    const TFechamentoPagamento fechamento(m_conexao->database());
    TFechamentoPagamento::Resultado resultado;
    if (!passo([&] { resultado = fechamento.Fechar(pagamento, entrada); })) {
        // The commit is in doubt: the stay tells. Closed with this operator's entries, or
        // closed with nothing to pay and not by another desk's cancellation, is this desk's
        // own closing.
        const Situacao situacao = leMovimento(pagamento.IdMovimento);
        if (situacao.fechado && !situacao.cancelado
            && (situacao.pagamentosDoUsuario > 0 || situacao.valorPago == Money())) {
            RazaoCarga::Saida lida = livro;
            lida.devido = situacao.valorPago - situacao.valorVoucher;
            lida.voucher = situacao.valorVoucher;
            m_contexto.razao->saidaLida(pagamento.IdMovimento, lida);
        }
        return;
    }
    if (!resultado.Gravado)
        return; // refused: the stay left by another desk, a voucher short of balance, ...
    m_contexto.razao->saida(pagamento.IdMovimento, livro, double(relogio.nsecsElapsed()) / 1e6);
}

void GuicheSimulado::vendeVoucher()
{
    // Half of the sales add credit to a voucher the desk finds in the register, as an
    // operator types a customer's code; the others make a new voucher, some bound to a plate.
    TPagamento pagamento;
    pagamento.Modos = TPagamento::VendaVoucher;
    TVendaVoucher &venda = pagamento.Venda;
    venda.Valor = Money::fromUnits(sorteia(1, 20) * 5);
    venda.Descricao = QStringLiteral("CARGA %1").arg(m_indice);
    const VouchersOperacoes vouchers(m_conexao->database());
    if (sorteia(0, 1) == 0) {
        QList<TVoucher> cadastrados;
        if (!passo([&] { cadastrados = vouchers.listar(); }) || cadastrados.isEmpty())
            return;
        const TVoucher &escolhido = cadastrados.at(sorteia(0, int(cadastrados.size()) - 1));
        venda.IdVoucher = escolhido.id;
        venda.Codigo = escolhido.Codigo;
        venda.Placa = escolhido.Placa;
    } else {
        if (!passo([&] { venda.Codigo = vouchers.proporCodigo(); }))
            return;
        if (sorteia(0, 2) == 0)
            venda.Placa = QStringLiteral("VCH%1").arg(sorteia(0, 9999), 4, 10, QLatin1Char('0'));
    }
    TFechamentoPagamento::Entrada entrada;
    entrada.FormaPgto = sorteia(0, 1) ? 1 : 3;
    entrada.IdUsuario = m_idUsuario;
    entrada.ValorInformado = venda.Valor.toString();

    TFechamentoPagamento::Resultado resultado;
    const Fechamento fechamento = fechaPagamento(pagamento, entrada, resultado);
    if (fechamento == Recusado)
        return;
    if (fechamento == LidoDepois) {
        int id = venda.IdVoucher;
        if (id == 0) {
            lePaciente([&] {
                const std::optional<TVoucher> vendido = VendaVoucherOperacoes(m_conexao->database()).buscarPorCodigo(venda.Codigo);
                id = vendido ? vendido->id : 0;
            });
        }
        if (id > 0)
            m_contexto.razao->vendaVoucher(id, venda.Valor);
        else
            m_contexto.razao->falhaInesperada();
        return;
    }
    if (resultado.Gravado)
        m_contexto.razao->vendaVoucher(resultado.IdVoucherVendido, venda.Valor);
}

GuicheSimulado::Fechamento GuicheSimulado::fechaPagamento(const TPagamento &pagamento,
                                                           const TFechamentoPagamento::Entrada &entrada,
                                                           TFechamentoPagamento::Resultado &resultado)
{
    // This operator's entries of the payment's kind so far: only this desk writes them, so a
    // closing whose commit is in doubt added one exactly when it committed.
    const int tipo = TFechamentoPagamento::TipoLancamento(pagamento);
    const auto lancamentosDoUsuario = [&] {
        qint64 n = -1;
        lePaciente([&] {
            QSqlQuery le(m_conexao->database());
            Sql::prepare(le, QStringLiteral("SELECT COUNT(*) FROM caixa WHERE IdUsuario = ? AND Tipo = ?"));
            le.addBindValue(m_idUsuario);
            le.addBindValue(tipo);
            Sql::exec(le);
            n = le.next() ? le.value(0).toLongLong() : -1;
        });
        return n;
    };
    const qint64 antes = lancamentosDoUsuario();
    if (antes < 0)
        return Recusado;
    if (passo([&] { resultado = TFechamentoPagamento(m_conexao->database()).Fechar(pagamento, entrada); }))
        return resultado.Gravado ? Gravado : Recusado;
    const qint64 depois = lancamentosDoUsuario();
    if (depois < 0)
        m_contexto.razao->falhaInesperada(); // the outcome could not be read back
    return depois == antes + 1 ? LidoDepois : Recusado;
}

void GuicheSimulado::pagaMensalidade()
{
    // The operator types a subscriber's plate on the fee page and pays what it shows, now and
    // then with a fine.
    const QStringList &placas = m_contexto.cadastros->placasMensalistas;
    if (placas.isEmpty())
        return;
    const QString placa = placas.at(sorteia(0, int(placas.size()) - 1));
    const PagamentoMensalOperacoes operacoes(m_conexao->database());
    QList<TMensalistaEncontrado> encontrados;
    if (!passo([&] { encontrados = operacoes.Buscar(placa); }) || encontrados.isEmpty())
        return;
    TPagamentoMensalidade mensal;
    std::optional<PagamentoMensalOperacoes::Recusa> recusa;
    if (!passo([&] { recusa = operacoes.Escolher(encontrados.first().Id, mensal); }) || recusa)
        return;
    TPagamento pagamento;
    const QString multa = sorteia(0, 3) == 0 ? Money::fromUnits(sorteia(1, 10)).toString() : QString();
    if (!passo([&] { recusa = operacoes.Pagar(mensal, mensal.Historico, multa, pagamento); }) || recusa)
        return;
    TFechamentoPagamento::Entrada entrada;
    entrada.FormaPgto = sorteia(0, 1) ? 1 : 4;
    entrada.IdUsuario = m_idUsuario;
    entrada.ValorInformado = pagamento.valorDevido().toString();
    TFechamentoPagamento::Resultado resultado;
    if (fechaPagamento(pagamento, entrada, resultado) != Recusado)
        m_contexto.razao->mensalidade(pagamento.valorDevido());
}

void GuicheSimulado::cancela()
{
    QString placa;
    const int idMovimento = sorteiaMovimentoPatio(&placa);
    if (idMovimento <= 0)
        return;
    bool cancelado = false;
    if (!passo([&] { cancelado = CancelamentoMovimento(m_conexao->database()).cancelar(idMovimento, m_idUsuario, m_nomeUsuario); })) {
        const Situacao situacao = leMovimento(idMovimento);
        cancelado = situacao.cancelado && situacao.pagamentosDoUsuario > 0;
        if (!cancelado)
            return;
    }
    if (cancelado)
        m_contexto.razao->cancelamento(idMovimento);
}

void GuicheSimulado::movimentaCaixa()
{
    const bool sangria = sorteia(0, 2) == 0;
    const Money valor = Money::fromCents(sorteia(100, 50000));
    // A description of its own lets a write in doubt be found again.
    const QString descricao = QStringLiteral("CARGA %1 %2").arg(m_indice).arg(++m_sequencia);
    std::optional<TFalhaCadastro> falha;
    if (!passo([&] { falha = TCaixaOperacoes(m_conexao->database()).GravaLancamento(m_usuario, descricao, valor.toString(), sangria); })) {
        qint64 achados = 0;
        lePaciente([&] {
            QSqlQuery le(m_conexao->database());
            Sql::prepare(le, QStringLiteral("SELECT COUNT(*) FROM caixa WHERE IdUsuario = ? AND Descricao = ?"));
            le.addBindValue(m_idUsuario);
            le.addBindValue(descricao);
            Sql::exec(le);
            achados = le.next() ? le.value(0).toLongLong() : 0;
        });
        if (achados == 1)
            m_contexto.razao->caixaManual(sangria ? 4 : 3, valor);
        return;
    }
    if (!falha)
        m_contexto.razao->caixaManual(sangria ? 4 : 3, valor);
}

void GuicheSimulado::fechaCaixa()
{
    QList<TLancamentoAberto> abertos;
    if (!passo([&] { abertos = TCaixaOperacoes(m_conexao->database()).ListarCaixa(m_idUsuario); }))
        return;
    QList<int> listados;
    for (const TLancamentoAberto &lancamento : abertos)
        listados.append(lancamento.id);
    TFechamentoCaixa fechamento;
    if (!passo([&] { fechamento = TCaixaOperacoes(m_conexao->database()).Encerra(m_usuario, listados); })) {
        // Only this desk closes this operator's cash: the listed entries tell whether it did.
        qint64 abertosAinda = 0;
        lePaciente([&] {
            QSqlQuery le(m_conexao->database());
            Sql::prepare(le, QStringLiteral("SELECT COUNT(*) FROM caixa WHERE IdUsuario = ? AND Fechamento IS NULL"));
            le.addBindValue(m_idUsuario);
            Sql::exec(le);
            abertosAinda = le.next() ? le.value(0).toLongLong() : 0;
        });
        if (abertosAinda == 0 && !listados.isEmpty())
            m_contexto.razao->fechamento(listados);
        return;
    }
    if (fechamento.situacao != TFechamentoCaixa::Encerrado)
        return;
    QList<int> fechados;
    for (const TLancamentoAberto &lancamento : fechamento.Lancamentos)
        fechados.append(lancamento.id);
    m_contexto.razao->fechamento(fechados);
}
