/*
 * Checks and records one payment in a single database transaction: a stay's exit, a prepaid
 * agreement taken at entry, a service order, a subscriber's fee or a voucher sale. Conferir
 * validates the typed amount and the payment form without touching the database. Fechar then runs
 * the work inside Sql::repete: it locks and re-reads each row the page's figures rested on,
 * refusing with VoltaAoInicio when one changed, and only then writes the stay, the voucher
 * balance, the invoice posting, the cash entries, the order, the sale, the receipt and the audit
 * trail, and commits. The private helpers it calls work on m_db inside that transaction.
 */
#include "desk/checkout/fechamento_pagamento.h"

#include "common/audit/trilha_auditoria.h"
#include "common/sql.h"
#include "common/valores_digitados.h"
#include "desk/checkout/auditoria_pagamento.h"
#include "desk/checkout/data_hora_tarifa.h"
#include "desk/cash/lancamento_caixa.h"
#include "common/trava_linha.h"
#include "desk/registers/vouchers_operacoes.h"
#include "desk/subscribers/mensalistas_adapter.h"
#include "desk/subscribers/vagas_mensalista.h"
#include "desk/tariff/regra_plano.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace {

// Keeps only the digit characters, in order: "12.345-678" gives "12345678".
QString digitos(const QString &texto)
{
    QString resultado;
    for (const QChar c : texto) {
        if (c.isDigit())
            resultado += c;
    }
    return resultado;
}

// An empty text binds a typed null string, so the column gets NULL instead of an empty value;
// other texts are cut to the column's width.
QVariant textoOuNulo(const QString &texto, int largura)
{
    return texto.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto.left(largura));
}

QVariant momentoOuNulo(const QDateTime &momento)
{
    return momento.isValid() ? QVariant(momento) : QVariant(QMetaType(QMetaType::QDateTime));
}

} // namespace

// The first matching kind names the entry: fee, voucher sale, service order (by plate, or by
// customer when there is none), prepaid agreement without an exit, then parking. Subscriber 42's
// fee, for example, reads "PGTO MENSAL 42 " followed by the first ten characters of the name and
// the due date.
QString TFechamentoPagamento::Descricao(const TPagamento &p)
{
    if (p.tem(TPagamento::Mensalidade))
        return tr("PGTO MENSAL") + QLatin1Char(' ') + QString::number(p.Mensal.IdMensalista) + QLatin1Char(' ')
             + p.Mensal.NomeCliente.left(10) + QLatin1Char(' ') + p.Mensal.Vencimento.toString(QStringLiteral("dd/MM/yyyy"));
    if (p.tem(TPagamento::VendaVoucher))
        return tr("VENDA VOUCHER") + QLatin1Char(' ') + p.Venda.Codigo.trimmed();
    const QString placa = p.placa();
    if (p.tem(TPagamento::OrdemServico)) {
        if (!placa.isEmpty())
            return tr("PGTO SERV VEIC") + QLatin1Char(' ') + placa;
        return tr("PGTO SERV") + QLatin1Char(' ') + QString::fromStdString(p.Resultado.NomeClienteOS);
    }
    if (p.tem(TPagamento::ConvenioPrePago) && !p.tem(TPagamento::Saida))
        return tr("CONV PRE-PAGO #") + QString::number(p.IdConvenio) + QStringLiteral(" (") + placa + QLatin1Char(')');
    return tr("PGTO ESTAC") + QLatin1Char(' ') + placa;
}

// The order test comes first, so an order paid with an exit is booked as a service. semVenda makes
// a voucher sale fall through to Variavel.
int TFechamentoPagamento::TipoLancamento(const TPagamento &p, bool semVenda)
{
    if (p.tem(TPagamento::OrdemServico))
        return TLancamentoCaixa::Servico;
    if (p.tem(TPagamento::Mensalidade))
        return TLancamentoCaixa::Mensalista;
    if (p.tem(TPagamento::VendaVoucher) && !semVenda)
        return TLancamentoCaixa::VendaVoucher;
    return TLancamentoCaixa::Variavel;
}

// Returns a Resultado whose non-empty Titulo means refusal; Fechar tests exactly that. On success
// it carries ValorDevido and, when the price is computed, Troco. The checks run in order: amount
// range, form 8 on fees and sales, parsing of the typed value, the typed price, then form 8
// without a subscriber.
TFechamentoPagamento::Resultado TFechamentoPagamento::Conferir(const TPagamento &p, const Entrada &e)
{
    Resultado res;
    const auto recusa = [&res](const QString &titulo, const QString &texto) {
        res.Titulo = titulo;
        res.Texto = texto;
        return res;
    };
    const Money devido = p.valorDevido();
    res.ValorDevido = devido;
    const bool vendaOuMensalidade = p.tem(TPagamento::Mensalidade) || p.tem(TPagamento::VendaVoucher);
    // A sale that would lower a balance, or a fee whose discount passes its value.
    if (devido < Money() || devido > ValoresDigitados::ValorMaximo)
        return recusa(tr("DADOS INCORRETOS"), tr("O valor a pagar é inválido."));
    // Form 8 is the form Fechar posts to the subscriber's invoice; fees and voucher sales are
    // refused on it.
    if (vendaOuMensalidade && e.FormaPgto == 8)
        return recusa(tr("DÉBITO NA FATURA"), tr("Esta operação não pode ser lançada na fatura do mensalista."));
    // No value means the typed text did not parse as money.
    const std::optional<Money> informado = ValoresDigitados::valor(e.ValorInformado);
    if (!informado)
        return recusa(tr("ERRO"), tr("Valor inválido: informe o valor em reais, com até duas casas decimais."));
    if (p.PrecoManual) {
        // What the operator types is the price charged for the parking, never money handed
        // back as change; an attached order's balance comes on top.
        if (informado->isZero() && !e.ZeroAutorizado) {
            res.PedeAutorizacao = true;
            return recusa(tr("VALOR A COBRAR"), tr("O preço desta permanência não pôde ser calculado: digite o valor a "
                                                   "cobrar. Só um administrador pode liberar a saída por 0,00."));
        }
        // The typed price adds to what is due: an order balance of 15,00 plus a typed 20,00 gives
        // 35,00. The sum is checked against the maximum again.
        res.ValorDevido = devido + *informado;
        if (res.ValorDevido > ValoresDigitados::ValorMaximo)
            return recusa(tr("DADOS INCORRETOS"), tr("O valor a pagar é inválido."));
    } else if (devido > *informado)
        return recusa(tr("ERRO"), tr("O valor informado é menor que o total à pagar."));
    if (e.FormaPgto == 8 && p.Mensalista.Id == 0)
        return recusa(tr("DÉBITO NA FATURA"), tr("O cliente da operação não corresponde a um mensalista."));
    // Change exists only for a computed price: typing 50,00 for 32,50 due gives 17,50.
    if (!p.PrecoManual)
        res.Troco = *informado - devido;
    return res;
}

// Empty unless the price is typed by hand and the typed text parses; the reason shown depends on
// RelogioAtrasado.
QString TFechamentoPagamento::LinhaPrecoDigitado(const TPagamento &p, const Entrada &e)
{
    const std::optional<Money> digitado = ValoresDigitados::valor(e.ValorInformado);
    if (!p.PrecoManual || !digitado)
        return QString();
    const QString motivo = p.RelogioAtrasado ? tr("relógio do servidor atrasado") : tr("erro na tarifação");
    // Two short lines, so that the receipt's forty columns hold them.
    return tr("Valor digitado pelo operador") + QStringLiteral("\r\n")
         + tr("(%1): R$ %2").arg(motivo, digitado->toString()) + QStringLiteral("\r\n");
}

TFechamentoPagamento::Resultado TFechamentoPagamento::Fechar(const TPagamento &p, const Entrada &entrada) const
{
    // A price typed by hand stays on record with the stay and its receipt.
    Entrada e = entrada;
    // The typed-price lines go into the working copy's Detalhe, which later becomes the stay's
    // Extrato and the receipt's text.
    e.Detalhe += LinhaPrecoDigitado(p, e);
    // A refusal from the checks returns before any transaction is opened.
    const Resultado conferido = Conferir(p, e);
    if (!conferido.Titulo.isEmpty())
        return conferido;
    // For a typed price this already includes the typed value, so every write below uses the
    // checked amount.
    const Money devido = conferido.ValorDevido;
    // Run again from the start when the server refuses it for a conflict: every row it decides
    // on is read anew.
    return Sql::repete(m_db, [&]() -> Resultado {
        // Each attempt starts again from the checked result, so a retry keeps no field set by a
        // refused or failed attempt.
        Resultado res = conferido;
        const auto recusa = [&res](const QString &titulo, const QString &texto, bool voltaAoInicio) {
            res.Titulo = titulo;
            res.Texto = texto;
            res.VoltaAoInicio = voltaAoInicio;
            return res;
        };

        const bool venda = p.tem(TPagamento::VendaVoucher);
        // The voucher share is debited only when a voucher pays for this operation, never when one
        // is being sold.
        const Money voucher = p.IdVoucher > 0 && !venda ? p.parteVoucher() : Money();
        // No return before the commit at the end commits this transaction.
        Sql::Transaction transacao(m_db);
        // Voucher writers wait for each other under the register's guard, taken before the rows:
        // two desks cannot sell one code, nor spend one balance twice.
        if (voucher > Money() || venda)
            TravaLinha::toma(m_db, QString::fromLatin1(VouchersOperacoes::NomeTrava));
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        // High precision keeps decimal money columns from being read as doubles.
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);

        // The stay stays default for a fee, a sale or an order paid without an exit; gravaRecibo
        // reads it only for exits.
        Estadia estadia;
        if (p.tem(TPagamento::Saida) || p.tem(TPagamento::ConvenioPrePago)) {
            // The stay as the receipt names it, and the server's clock that closes it.
            Sql::prepare(q, QStringLiteral("SELECT NumeroCupom, Placa, Descricao, Entrada, NOW() FROM movimentos "
                                           "WHERE id=? AND Saida IS NULL FOR UPDATE"));
            q.addBindValue(p.IdMovimento);
            Sql::exec(q);
            // No row means the stay already has an exit or is gone.
            if (!q.next())
                return recusa(tr("ERRO"), tr("Já foi efetuada a saída deste veículo."), true);
            estadia = {q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDateTime(),
                       q.value(4).toDateTime()};
            // A server clock behind the entry never stores an exit before it.
            estadia.Saida = std::max(estadia.Saida, estadia.Entrada);
        }
        etapa(QStringLiteral("movimento"));

        if (voucher > Money()) {
            Sql::prepare(q, QStringLiteral("SELECT SaldoAtual, Placa FROM vouchers WHERE id=? FOR UPDATE"));
            q.addBindValue(p.IdVoucher);
            Sql::exec(q);
            // With no row, isValid is false and the voucher counts as missing. A voucher bound to
            // a plate must match the payment's plate; one with an empty plate serves any plate.
            const QString placaVoucher = q.next() ? q.value(1).toString() : QString();
            if (!q.isValid() || (!placaVoucher.isEmpty() && placaVoucher != p.placa()))
                return recusa(tr("VOUCHER"), tr("O voucher desta operação não foi encontrado."), true);
            if (Money::fromSqlValue(q.value(0)) < voucher)
                return recusa(tr("VOUCHER"), tr("Saldo insuficiente."), true);
        }
        // In the subscriber checks below, MinutosMensalista above zero always makes the first test
        // run travaMensalistaAtivo, so usoDoPlanoMudou only reads after the subscriber lock is
        // held.
        etapa(QStringLiteral("voucher"));

        // A subscriber whose cover priced the stay, or whose fee takes the amount, must still be one.
        if (p.Mensalista.Id > 0 && (e.FormaPgto == 8 || p.Resultado.MinutosMensalista > 0)
            && !travaMensalistaAtivo(p.Mensalista.Id))
            return recusa(tr("MENSALISTA"), tr("O mensalista desta operação não está mais ativo. Refaça a operação."), true);
        // The cover was priced on the plan's use as it was then; another vehicle of the subscriber
        // may have spent it since. Under the subscriber's lock every covered exit closes on the use
        // its price was computed with, or is priced again.
        if (p.Resultado.MinutosMensalista > 0 && usoDoPlanoMudou(p))
            return recusa(tr("MENSALISTA"),
                          tr("O plano deste mensalista foi usado por outro veículo depois que esta saída foi calculada. "
                             "Refaça a saída do veículo para calcular o valor novamente."),
                          true);
        etapa(QStringLiteral("mensalista"));

        // Locking the order row makes a second desk paying the same order wait here; its ValorPago
        // must still equal what the page read.
        if (p.tem(TPagamento::OrdemServico)) {
            Sql::prepare(q, QStringLiteral("SELECT ValorPago FROM ordens_servicos WHERE id=? FOR UPDATE"));
            q.addBindValue(p.IdOS);
            Sql::exec(q);
            // Paid on another desk since it was read: this payment would charge it twice.
            if (!q.next() || Money::fromSqlValue(q.value(0)) != p.ValorPagoOS)
                return recusa(tr("ORDEM DE SERVIÇO"), tr("A ordem de serviço foi alterada ou paga em outro terminal."), true);
        }
        etapa(QStringLiteral("ordem"));

        // A voucher sale is checked under the vouchers' lock taken above, before anything is
        // written.
        if (venda) {
            const std::optional<Resultado> recusada = confereVenda(p.Venda, res);
            if (recusada)
                return *recusada;
        }
        // The fee posting is written here, ahead of the cash entry; its refusal still returns
        // before the commit.
        if (p.tem(TPagamento::Mensalidade)) {
            const std::optional<Resultado> recusada = gravaMensalidade(p.Mensal, devido, res);
            if (recusada)
                return *recusada;
        }
        etapa(QStringLiteral("mensalidade"));

        // This entry is the template for both the voucher share and the money part, which are
        // written as two separate cash entries.
        const QString descricao = Descricao(p);
        const int convenio = p.IdConvenio;
        TLancamentoCaixa lancamento;
        lancamento.Descricao = descricao;
        lancamento.IdUsuario = e.IdUsuario;
        lancamento.Convenio = convenio;
        lancamento.IdMovimento = p.IdMovimento;

        // A prepaid agreement at entry stores the agreement and sets ValorPago to the amount due;
        // the Saida IS NULL guard must hit exactly one row.
        if (p.tem(TPagamento::ConvenioPrePago) && !p.tem(TPagamento::Saida)) {
            Sql::prepare(q, QStringLiteral("UPDATE movimentos SET Convenio=?, ConvenioPagoCliente=?, ValorConvenio=?, ValorPago=? "
                                           "WHERE id=? AND Saida IS NULL"));
            q.addBindValue(convenio);
            q.addBindValue(QLatin1String(p.Dados.ConvenioClientePaga ? "Y" : "N"));
            q.addBindValue(Money::fromTenThousandths(p.Dados.ConvenioValor).toSqlValue());
            q.addBindValue(devido.toSqlValue());
            q.addBindValue(p.IdMovimento);
            Sql::exec(q);
            if (q.numRowsAffected() != 1)
                return recusa(tr("ERRO"), tr("Já foi efetuada a saída deste veículo."), true);
        }

        // The voucher share is booked as its own cash entry with form 2, apart from the money
        // part.
        if (voucher > Money()) {
            Sql::prepare(q, QStringLiteral("UPDATE vouchers SET SaldoAtual=SaldoAtual-? WHERE id=? LIMIT 1"));
            q.addBindValue(voucher.toSqlValue());
            q.addBindValue(p.IdVoucher);
            Sql::exec(q);
            TLancamentoCaixa parte = lancamento;
            parte.Valor = voucher;
            parte.FormaPgto = 2;
            parte.Tipo = TipoLancamento(p, true);
            parte.grava(m_db);
        }
        etapa(QStringLiteral("voucher debitado"));

        if (p.tem(TPagamento::Saida)) {
            const TTarifacaoResultado &r = p.Resultado;
            const bool coberto = r.MinutosMensalista > 0;
            // The last-use column is added only for a covered stay, so the binds below must follow
            // the same condition, or every later value would land in the wrong placeholder.
            Sql::prepare(q, QStringLiteral("UPDATE movimentos SET Saida=?, ")
                                + (coberto ? QStringLiteral("UltimoUsoMensalista=?, ") : QString())
                                + QStringLiteral("MinutosUsoMensalista=?, Tempo=?, Convenio=?, ConvenioPagoCliente=?, "
                                                 "ValorConvenio=?, ValorPago=IFNULL(ValorPago, 0)+?, Voucher=?, ValorVoucher=?, Extrato=? "
                                                 "WHERE id=? AND Saida IS NULL"));
            q.addBindValue(estadia.Saida);
            if (coberto)
                q.addBindValue(DataHoraTarifa::daTarifa(r.UltimoMinutoMensalista));
            q.addBindValue(r.MinutosMensalista);
            // The stay's time column keeps at most 10 characters.
            q.addBindValue(QString::fromStdString(r.Permanencia).left(10));
            q.addBindValue(convenio);
            q.addBindValue(QLatin1String(p.Dados.ConvenioClientePaga ? "Y" : "N"));
            q.addBindValue(Money::fromTenThousandths(r.ValorConvenio).toSqlValue());
            // Added to what the stay was paid at its entry (a prepaid agreement), which the cash book
            // and that receipt already hold: the stay keeps all it was paid.
            q.addBindValue((devido + voucher).toSqlValue());
            // The voucher code (at most 6 characters) is stored only when something was debited;
            // otherwise it binds a typed null.
            q.addBindValue(voucher > Money() ? QVariant(QString::fromStdString(r.VoucherCodigo).left(6))
                                             : QVariant(QMetaType(QMetaType::QString)));
            q.addBindValue(voucher.toSqlValue());
            q.addBindValue(e.Detalhe);
            q.addBindValue(p.IdMovimento);
            Sql::exec(q);
            // Guards against a second desk that closed the stay after the lock was released on an
            // earlier attempt.
            if (q.numRowsAffected() != 1)
                return recusa(tr("ERRO"), tr("Já foi efetuada a saída deste veículo."), true);
            // The subscriber's next vehicle takes the spot from now on.
            if (p.IdProximoMultivagas > 0)
                TVagasMensalista(m_db).OcupaVaga(p.IdProximoMultivagas);
        }
        etapa(QStringLiteral("saida"));

        // The invoice is charged only for form 8 with money due, using the entry's description
        // plus the stay's entry day and month. This refusal keeps VoltaAoInicio false, so the
        // operator can pick another form on the same page.
        if (e.FormaPgto == 8 && devido > Money()) {
            const QString texto = descricao + QLatin1Char(' ')
                                + DataHoraTarifa::daTarifa(p.Resultado.Entrada).toString(QStringLiteral("dd/MM"));
            TMensalistaLancamentoMensalidadeResult lancado;
            if (!TMensalistasAdapter(m_db).LancarNaFaturaNaTransacao(p.Mensalista.Id, texto, devido, lancado))
                return recusa(tr("DÉBITO NA FATURA"),
                              tr("O mensalista não tem mensalidade lançada para receber este valor. Escolha outra forma de pagamento."),
                              false);
        }
        etapa(QStringLiteral("fatura"));

        // No money entry is written for 0,00 due; an exit paid entirely by voucher records only
        // its voucher entry.
        if (devido > Money()) {
            lancamento.Valor = devido;
            lancamento.FormaPgto = e.FormaPgto;
            lancamento.Tipo = TipoLancamento(p);
            lancamento.grava(m_db);
        }
        etapa(QStringLiteral("caixa"));

        // The order gains its services share, not the whole amount. With FinalizarServicos, only
        // the missing finish and delivery times are stamped and DataHora is set to itself; the
        // undelivered count is then recounted from the items.
        if (p.tem(TPagamento::OrdemServico)) {
            Sql::prepare(q, QStringLiteral("UPDATE ordens_servicos SET ValorPago=ValorPago+? WHERE id=?"));
            q.addBindValue(p.parteServicos().toSqlValue());
            q.addBindValue(p.IdOS);
            Sql::exec(q);
            if (e.FinalizarServicos) {
                Sql::prepare(q, QStringLiteral(
                    "UPDATE ordens_servicos_itens SET Finalizacao=COALESCE(Finalizacao, NOW()), Entregue=COALESCE(Entregue, NOW()), "
                    "DataHora=DataHora WHERE IdOS=? AND (Finalizacao IS NULL OR Entregue IS NULL)"));
                q.addBindValue(p.IdOS);
                Sql::exec(q);
                Sql::prepare(q, QStringLiteral("UPDATE ordens_servicos SET ItensNaoEntregues=(SELECT COUNT(*) FROM "
                                               "ordens_servicos_itens WHERE IdOS=? AND Entregue IS NULL) WHERE id=?"));
                q.addBindValue(p.IdOS);
                q.addBindValue(p.IdOS);
                Sql::exec(q);
            }
        }
        etapa(QStringLiteral("ordem paga"));

        // A recharge returns the known voucher id, a new voucher the inserted one.
        if (venda)
            res.IdVoucherVendido = gravaVenda(p.Venda, devido);
        etapa(QStringLiteral("venda"));

        // The receipt comes after every other write, so it holds the final amount and the stay's
        // closing time.
        res.IdRecibo = gravaRecibo(p, e, devido, estadia);
        etapa(QStringLiteral("recibo"));

        // Last, so that the trail's head stays locked only up to the commit. A line that cannot be
        // written throws, and the whole payment rolls back with it.
        AuditoriaPagamento::Fechamento auditado{e.IdUsuario, e.Usuario, devido, voucher, std::nullopt};
        if (p.PrecoManual)
            auditado.PrecoDigitado = ValoresDigitados::valor(e.ValorInformado);
        TrilhaAuditoria::registra(m_db, AuditoriaPagamento::Eventos(p, auditado));
        etapa(QStringLiteral("auditoria"));
        // Gravado becomes true only after the commit succeeds.
        transacao.commit();
        res.Gravado = true;
        return res;
    });
}

// The voucher sold must still be what the page showed: a recharge the same code and plate, a
// new voucher a code and a plate no other voucher has. Runs under the vouchers' lock.
std::optional<TFechamentoPagamento::Resultado> TFechamentoPagamento::confereVenda(const TVendaVoucher &v,
                                                                                  Resultado res) const
{
    // res arrives by value with its title and VoltaAoInicio preset, so each refusal below only
    // sets its text.
    res.Titulo = tr("DADOS INCORRETOS");
    res.VoltaAoInicio = true;
    const QString codigo = v.Codigo.trimmed();
    // The code must have exactly 6 characters after trimming.
    if (codigo.size() != 6) {
        res.Texto = tr("O CÓDIGO do voucher deve conter 6 CARACTERES.");
        return res;
    }
    const QString placa = PlacaVenda(v.Placa);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // A recharge locks the voucher's row and must find the same code and plate the page showed.
    if (v.IdVoucher > 0) {
        Sql::prepare(q, QStringLiteral("SELECT Codigo, Placa FROM vouchers WHERE id=? FOR UPDATE"));
        q.addBindValue(v.IdVoucher);
        Sql::exec(q);
        // A register's voucher may carry a plate shorter than a sale would bind: compared whole.
        if (!q.next() || q.value(0).toString() != codigo
            || q.value(1).toString() != ValoresDigitados::placa(v.Placa)) {
            res.Texto = tr("O sistema encontrou uma INCONSISTÊNCIA no código ou na placa do voucher.");
            return res;
        }
        return std::nullopt;
    }
    const auto existe = [&q](const QString &sql, const QString &valor) {
        Sql::prepare(q, sql);
        q.addBindValue(valor);
        Sql::exec(q);
        return q.next();
    };
    // A new voucher needs an unused code, and an unused plate only when it has one; PlacaVenda
    // returns empty for no plate.
    if (existe(QStringLiteral("SELECT id FROM vouchers WHERE Codigo=? LIMIT 1"), codigo)) {
        res.Texto = tr("O CÓDIGO informado já está em uso.");
        return res;
    }
    if (!placa.isEmpty() && existe(QStringLiteral("SELECT id FROM vouchers WHERE Placa=? LIMIT 1"), placa)) {
        res.Texto = tr("A PLACA informada já está associada a outro voucher.");
        return res;
    }
    return std::nullopt;
}

// Takes the subscriber's guard first, then locks the subscriber's row. It returns true only when
// _active is "Y"; a missing row gives false.
bool TFechamentoPagamento::travaMensalistaAtivo(int idMensalista) const
{
    // The subscriber's guard row: covered exits of the subscriber's vehicles on other desks (and
    // nodes) close one after the other on the plan's use.
    TravaLinha::toma(m_db, TMensalistasAdapter::GuardaMensalista(idMensalista));
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    Sql::prepare(q, QStringLiteral("SELECT _active FROM mensalistas WHERE id=? FOR UPDATE"));
    q.addBindValue(idMensalista);
    Sql::exec(q);
    return q.next() && q.value(0).toString() == QLatin1String("Y");
}

// A subscriber that can no longer be loaded counts as changed. Monthly credits compare the minutes
// used this month; alternate days compare the last use in the engine's encoding, where an invalid
// date-time becomes 0.
bool TFechamentoPagamento::usoDoPlanoMudou(const TPagamento &p) const
{
    // Read after the subscriber's row was locked: the first plain read of the transaction, so
    // it sees what the desk that held the lock before committed.
    TMensalistaModel agora;
    if (!TMensalistasAdapter(m_db).CarregarPorId(p.Mensalista.Id, agora))
        return true;
    switch (TRegraPlano::Ler(p.Dados.RegraPlano).Tipo()) {
    case TRegraPlano::TTipo::CreditosMensais:
        return agora.MinutosUsados != p.Dados.MinutosUsoMes;
    case TRegraPlano::TTipo::DiasAlternados:
        return DataHoraTarifa::paraTarifa(agora.UltimoUso) != p.Dados.UltimoUsoMensalista;
    case TRegraPlano::TTipo::DiasDaSemana:
    case TRegraPlano::TTipo::Nenhum:
        break;
    }
    // Weekday windows do not depend on the use.
    return false;
}

// A normalized plate longer than 6 characters is kept, up to TamanhoPlaca; one of 6 or fewer gives
// an empty plate.
QString TFechamentoPagamento::PlacaVenda(const QString &placa)
{
    // Too short to be a plate: the voucher is sold without one.
    const QString normalizada = ValoresDigitados::placa(placa);
    return normalizada.size() > 6 ? normalizada.left(ValoresDigitados::TamanhoPlaca) : QString();
}

// A recharge adds the amount to the balance. A new voucher starts with balance and total both
// equal to the amount, an empty-string plate when it has none and a description of at most 40
// characters.
int TFechamentoPagamento::gravaVenda(const TVendaVoucher &v, Money valor) const
{
    QSqlQuery q(m_db);
    if (v.IdVoucher > 0) {
        Sql::prepare(q, QStringLiteral("UPDATE vouchers SET SaldoAtual=SaldoAtual+? WHERE id=? LIMIT 1"));
        q.addBindValue(valor.toSqlValue());
        q.addBindValue(v.IdVoucher);
    } else {
        Sql::prepare(q, QStringLiteral(
            "INSERT INTO vouchers (Codigo, Placa, Descricao, SaldoAtual, ValorTotal) VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(v.Codigo.trimmed());
        const QString placa = PlacaVenda(v.Placa);
        q.addBindValue(placa.isEmpty() ? QStringLiteral("") : placa);
        q.addBindValue(v.Descricao.trimmed().left(40));
        q.addBindValue(valor.toSqlValue());
        q.addBindValue(valor.toSqlValue());
    }
    Sql::exec(q);
    return v.IdVoucher > 0 ? v.IdVoucher : q.lastInsertId().toInt();
}

// The fee is paid once: under the subscriber's lock the open posting is paid only while still
// unpaid and of the value the page showed, and a new posting is created only while no other
// desk posted since the page read the subscriber's postings.
std::optional<TFechamentoPagamento::Resultado> TFechamentoPagamento::gravaMensalidade(const TPagamentoMensalidade &m,
                                                                                      Money devido, Resultado res) const
{
    // res arrives by value with VoltaAoInicio preset; every refusal here sends the operator back
    // to the start.
    res.VoltaAoInicio = true;
    if (!travaMensalistaAtivo(m.IdMensalista)) {
        res.Titulo = tr("MENSALISTA");
        res.Texto = tr("O mensalista desta operação não está mais ativo. Refaça a operação.");
        return res;
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    const auto alterada = [&res] {
        res.Titulo = tr("MENSALIDADE");
        res.Texto = tr("A mensalidade deste cliente foi paga ou alterada em outro terminal. Refaça a operação.");
        return res;
    };
    // Paying an open posting succeeds only while it is active, unpaid and, rounded to cents, of
    // the value the page showed; zero rows affected means another desk paid or changed it.
    if (m.IdLancamento > 0) {
        Sql::prepare(q, QStringLiteral("UPDATE mensalistas_pagamentos SET DataPagamento=CURDATE(), ValorPago=?, "
                                       "ValorAcrescimo=?, ValorDesconto=? WHERE id=? AND IdMensalista=? AND _active=\"Y\" "
                                       "AND DataPagamento IS NULL AND ROUND(ValorTotal, 2)=ROUND(?, 2)"));
        q.addBindValue(devido.toSqlValue());
        q.addBindValue(m.Acrescimo.toSqlValue());
        q.addBindValue(m.Desconto.toSqlValue());
        q.addBindValue(m.IdLancamento);
        q.addBindValue(m.IdMensalista);
        q.addBindValue(m.Valor.toSqlValue());
        Sql::exec(q);
        if (q.numRowsAffected() != 1)
            return alterada();
        return std::nullopt;
    }
    // A new posting is created only if the latest due date still matches what the page read;
    // finding none where the page saw one, one where it saw none, or a different date all count as
    // another desk's posting.
    Sql::prepare(q, QStringLiteral("SELECT MAX(DataVencimento) FROM mensalistas_pagamentos WHERE _active=\"Y\" "
                                   "AND IdMensalista=?"));
    q.addBindValue(m.IdMensalista);
    Sql::exec(q);
    const QDate ultimo = q.next() ? q.value(0).toDate() : QDate();
    if (ultimo.isValid() != m.VencimentoAnterior.isValid() || (ultimo.isValid() && ultimo != m.VencimentoAnterior))
        return alterada();
    // Total and amount paid are both the amount due, and the posting is dated today as paid.
    Sql::prepare(q, QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, "
                                   "ValorTotal, DataPagamento, ValorPago, ValorAcrescimo, ValorDesconto) "
                                   "VALUES (?, ?, ?, ?, CURDATE(), ?, ?, ?)"));
    q.addBindValue(m.IdMensalista);
    q.addBindValue(m.Historico);
    q.addBindValue(m.Vencimento);
    q.addBindValue(devido.toSqlValue());
    q.addBindValue(devido.toSqlValue());
    q.addBindValue(m.Acrescimo.toSqlValue());
    q.addBindValue(m.Desconto.toSqlValue());
    Sql::exec(q);
    return std::nullopt;
}

// junta keeps colunas and valores in step, and the INSERT gets one placeholder per column after
// DataEmissao's NOW(). It returns the new receipt's id.
int TFechamentoPagamento::gravaRecibo(const TPagamento &p, const Entrada &e, Money devido, const Estadia &estadia) const
{
    QStringList colunas{QStringLiteral("Descricao"), QStringLiteral("ValorPago"), QStringLiteral("FormaPgto"),
                        QStringLiteral("Extrato")};
    QVariantList valores{Descricao(p).left(250), devido.toSqlValue(), e.FormaPgto, e.Detalhe};
    const auto junta = [&](const char *coluna, const QVariant &valor) {
        colunas << QLatin1String(coluna);
        valores << valor;
    };
    QSqlQuery q(m_db);
    q.setForwardOnly(true);

    // The customer data of the subscriber the condition finds; false when none.
    const auto juntaCliente = [&](const QString &condicao, const QVariant &valor) {
        Sql::prepare(q, QStringLiteral(
            "SELECT mensalistas.TipoPessoa, mensalistas.CpfCnpj, mensalistas.NomeCliente, mensalistas.EnderecoCEP, "
            "mensalistas.EnderecoLogradouro, mensalistas.EnderecoNumero, mensalistas.EnderecoComplemento, "
            "mensalistas.EnderecoBairro, mensalistas.EnderecoCidade, mensalistas.EnderecoUF FROM mensalistas ")
                            + condicao + QStringLiteral(" LIMIT 1"));
        q.addBindValue(valor);
        Sql::exec(q);
        if (!q.next())
            return false;
        junta("TipoPessoa", textoOuNulo(q.value(0).toString(), 1));
        junta("CpfCnpj", textoOuNulo(digitos(q.value(1).toString()), 20));
        junta("NomeRazao", textoOuNulo(q.value(2).toString(), 50));
        junta("EnderecoCEP", textoOuNulo(digitos(q.value(3).toString()), 10));
        junta("EnderecoLogradouro", textoOuNulo(q.value(4).toString(), 50));
        junta("EnderecoNumero", textoOuNulo(q.value(5).toString(), 10));
        junta("EnderecoComplemento", textoOuNulo(q.value(6).toString(), 10));
        junta("EnderecoBairro", textoOuNulo(q.value(7).toString(), 30));
        junta("EnderecoCidade", textoOuNulo(q.value(8).toString(), 100));
        junta("EnderecoUF", textoOuNulo(q.value(9).toString(), 2));
        return true;
    };

    QString placa = p.placa();
    bool comCliente = false;
    if (p.tem(TPagamento::Saida)) {
        placa = estadia.Placa;
        // The coupon is zero-padded and cut to its last four digits: 7 gives "0007" and 12345
        // gives "2345".
        junta("NumeroCupom", QString::number(estadia.NumeroCupom).rightJustified(4, QLatin1Char('0')).right(4));
        junta("VeiculoPlaca", placa.left(8));
        junta("VeiculoTipo", QString::fromStdString(p.Resultado.DescricaoTipoVeiculo).left(50));
        junta("VeiculoDescricao", textoOuNulo(estadia.Descricao, 50));
        junta("VeiculoEntrada", momentoOuNulo(estadia.Entrada));
        junta("VeiculoSaida", momentoOuNulo(estadia.Saida));
        junta("VeiculoTempo", QString::fromStdString(p.Resultado.Permanencia).left(8));

        // The customer of a subscriber's vehicle is named on the receipt.
        comCliente = juntaCliente(QStringLiteral("INNER JOIN mensalistas_veiculos ON mensalistas.id=mensalistas_veiculos.IdMensalista "
                                                 "WHERE mensalistas_veiculos.Placa=? AND mensalistas_veiculos._active=\"Y\" "
                                                 "AND mensalistas._active=\"Y\""),
                                  placa);
    }
    // A fee's receipt names the customer found by id.
    if (p.tem(TPagamento::Mensalidade))
        comCliente = juntaCliente(QStringLiteral("WHERE mensalistas.id=?"), p.Mensal.IdMensalista);
    if (p.tem(TPagamento::OrdemServico)) {
        junta("NumeroOS", QString::fromStdString(p.Resultado.NumeroOS).left(4));
        // The order's customer is written only when no subscriber was found, so NomeRazao never
        // appears twice in the column list.
        if (!comCliente)
            junta("NomeRazao", textoOuNulo(QString::fromStdString(p.Resultado.NomeClienteOS), 50));
        // An order without an exit takes its plate and entry time from the payment, since no stay
        // was read.
        if (!p.tem(TPagamento::Saida)) {
            if (!placa.isEmpty())
                junta("VeiculoPlaca", placa.left(8));
            if (p.Resultado.Entrada != 0)
                junta("VeiculoEntrada", DataHoraTarifa::daTarifa(p.Resultado.Entrada));
        }
    }

    // One "?" per column, matching the values bound below in order.
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    Sql::prepare(q, QStringLiteral("INSERT INTO recibos (DataEmissao, ") + colunas.join(QStringLiteral(", "))
                        + QStringLiteral(") VALUES (NOW(), ") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (const QVariant &valor : valores)
        q.addBindValue(valor);
    Sql::exec(q);
    return q.lastInsertId().toInt();
}
