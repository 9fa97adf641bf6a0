/*
 * Compares the database a load run left behind with the tool's own book (RazaoCarga::Retrato).
 * marca() records the highest id of each table, the fee postings still open and every voucher
 * balance before the desks start. verifica() then reads mostly the rows above those marks. It
 * combines the worst duplicate sample taken during the run with a final one, checks each stay's
 * closing, receipt and cash entries, then the money totals by kind and the voucher balances, and
 * ends with the audit trail in verificaAuditoria. The counts go into a Veredito. json() merges
 * them with the book's counters, latency percentiles and at most 50 details into the run's object.
 */
#include "tools/carga/verificacao_carga.h"

#include "common/audit/evento_auditoria.h"
#include "common/audit/verificacao_auditoria.h"
#include "common/sql.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// Prepares the statement, binds the values positionally in the order given, executes it, and
// returns the query positioned before its first row.
QSqlQuery consulta(const QSqlDatabase &db, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery query(db);
    Sql::prepare(query, sql);
    for (const QVariant &valor : valores)
        query.addBindValue(valor);
    Sql::exec(query);
    return query;
}

qint64 inteiro(const QSqlDatabase &db, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery query = consulta(db, sql, valores);
    // Returns the first column of the first row, or 0 when there is no row.
    return query.next() ? query.value(0).toLongLong() : 0;
}

Money soma(const QSqlDatabase &db, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery query = consulta(db, sql, valores);
    // Returns an empty Money when there is no row.
    return query.next() ? Money::fromSqlValue(query.value(0)) : Money();
}

} // namespace

VerificacaoCarga::Marcas VerificacaoCarga::marca(const QSqlDatabase &db)
{
    Marcas marcas;
    // COALESCE gives 0 for an empty table, so every row in it counts as a row of the run.
    marcas.movimentos = inteiro(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM movimentos"));
    marcas.caixa = inteiro(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM caixa"));
    marcas.recibos = inteiro(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM recibos"));
    marcas.lancamentosMensalidade = inteiro(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM mensalistas_pagamentos"));
    marcas.auditoria = inteiro(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM auditoria"));
    // Postings open before the run have ids below the mark. A desk may still pay one during the
    // run, so verifica looks each of them up by id.
    QSqlQuery abertas = consulta(db, QStringLiteral("SELECT id FROM mensalistas_pagamentos WHERE DataPagamento IS NULL"));
    while (abertas.next())
        marcas.mensalidadesAbertas.append(abertas.value(0).toInt());
    // Starting balances of every voucher. A voucher created later is missing from this map and
    // starts from an empty Money in verifica.
    QSqlQuery vouchers = consulta(db, QStringLiteral("SELECT id, SaldoAtual FROM vouchers"));
    while (vouchers.next())
        marcas.saldosVoucher.insert(vouchers.value(0).toInt(), Money::fromSqlValue(vouchers.value(1)));
    return marcas;
}

VerificacaoCarga::Amostra VerificacaoCarga::amostra(const QSqlDatabase &db)
{
    // Both counts come from one consistent read, so a number handed from a closing stay to a
    // new one between two statements cannot look like a duplicate.
    Sql::Transaction leitura(db);
    Amostra resultado;
    // Counts ticket numbers shared by more than one open stay. For example, two open stays with
    // number 42 and three with number 7 give 2.
    resultado.cuponsDuplicados = int(inteiro(db, QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT NumeroCupom FROM movimentos WHERE Saida IS NULL"
        " GROUP BY NumeroCupom HAVING COUNT(*) > 1) AS d")));
    resultado.placasDuplicadas = int(inteiro(db, QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT Placa FROM movimentos WHERE Saida IS NULL"
        " GROUP BY Placa HAVING COUNT(*) > 1) AS d")));
    // The commit only ends the read transaction; nothing is written.
    leitura.commit();
    return resultado;
}

bool VerificacaoCarga::Veredito::ok() const
{
    // Retries, latencies and the audit action counts do not affect the verdict; only these fault
    // counts and the chain do.
    return cuponsDuplicados == 0 && placasAbertasDuasVezes == 0 && saidasDuplicadas == 0 && saidasParciais == 0 &&
           divergenciasValores == 0 && caixasFechadosDuasVezes == 0 && tabelasSemPreco == 0 && cadeiaAuditoriaOk &&
           auditoriaDivergente == 0;
}

VerificacaoCarga::Veredito VerificacaoCarga::verifica(const QSqlDatabase &db, const Marcas &marcas,
                                                      const RazaoCarga::Retrato &razao, const Amostra &piorAmostra)
{
    Veredito v;
    const Amostra fim = amostra(db);
    // The verdict takes the larger of the worst sample seen while the desks ran and the final
    // sample.
    v.cuponsDuplicados = std::max(piorAmostra.cuponsDuplicados, fim.cuponsDuplicados);
    v.placasAbertasDuasVezes = std::max(piorAmostra.placasDuplicadas, fim.placasDuplicadas);
    // Only the run's own rows are read: the history before it may hold a million stays, and
    // the run's rows are a range of each primary key.

    // A stay paid more than once: more than one payment entry or more than one receipt.
    QSqlQuery duplas = consulta(db, QStringLiteral(
        "SELECT m.id, (SELECT COUNT(*) FROM caixa c WHERE c.id > ? AND c.IdMovimento = m.id AND c.FormaPgto NOT IN (2, 9)),"
        " (SELECT COUNT(*) FROM recibos r WHERE r.id > ? AND r.VeiculoPlaca = m.Placa AND r.VeiculoEntrada = m.Entrada"
        " AND r.NumeroCupom = LPAD(m.NumeroCupom, 4, '0'))"
        " FROM movimentos m WHERE m.id > ? AND m.Saida IS NOT NULL"), {marcas.caixa, marcas.recibos, marcas.movimentos});
    // Keyed by the id of each closed run stay. The first count is cash entries with a form of
    // payment other than 2 and 9. The second is receipts matched by plate, entry time and the
    // ticket number padded to 4 digits. An id missing from these hashes reads as 0 through
    // value().
    QHash<int, int> recibosPorMovimento;
    QHash<int, int> pagamentosPorMovimento;
    while (duplas.next()) {
        const int id = duplas.value(0).toInt();
        pagamentosPorMovimento.insert(id, duplas.value(1).toInt());
        recibosPorMovimento.insert(id, duplas.value(2).toInt());
        // A stay with more than one payment entry or more than one receipt counts once, however
        // many extras it has.
        if (duplas.value(1).toInt() > 1 || duplas.value(2).toInt() > 1) {
            ++v.saidasDuplicadas;
            v.detalhes << QStringLiteral("stay %1 paid %2 times with %3 receipts")
                              .arg(id).arg(duplas.value(1).toInt()).arg(duplas.value(2).toInt());
        }
    }
    // Repeats seen by the book are added: closings that the desks themselves reported for an
    // already closed or cancelled stay.
    v.saidasDuplicadas += razao.saidasRepetidas;

    // Every stay the tool closed must be closed with what it charged, its receipt, its
    // payment entry and its voucher entry; every cancelled one with its cancellation entry.
    QSqlQuery fechados = consulta(db, QStringLiteral(
        "SELECT m.id, m.Saida IS NOT NULL, m.ValorPago, m.ValorVoucher,"
        " (SELECT COUNT(*) FROM caixa c WHERE c.id > ? AND c.IdMovimento = m.id AND c.FormaPgto = 2),"
        " (SELECT COUNT(*) FROM caixa c WHERE c.id > ? AND c.IdMovimento = m.id AND c.FormaPgto = 9)"
        " FROM movimentos m WHERE m.id > ?"), {marcas.caixa, marcas.caixa, marcas.movimentos});
    // Every stay created during the run is visited, whether open or closed.
    while (fechados.next()) {
        const int id = fechados.value(0).toInt();
        const bool fechado = fechados.value(1).toBool();
        const Money pago = Money::fromSqlValue(fechados.value(2));
        const Money voucher = Money::fromSqlValue(fechados.value(3));
        const int entradasVoucher = fechados.value(4).toInt();
        const int entradasCancelamento = fechados.value(5).toInt();
        // A cancelled stay needs only to be closed and to have exactly one form 9 entry; no other
        // check applies to it.
        if (razao.cancelados.contains(id)) {
            if (!fechado || entradasCancelamento != 1) {
                ++v.saidasParciais;
                v.detalhes << QStringLiteral("cancelled stay %1: closed %2, %3 cancellation entries")
                                  .arg(id).arg(fechado).arg(entradasCancelamento);
            }
            continue;
        }
        const auto saida = razao.saidasPorMovimento.constFind(id);
        // A run stay missing from the book is fine while it is open, but counts as a money
        // mismatch once it is closed.
        if (saida == razao.saidasPorMovimento.cend()) {
            if (fechado) {
                ++v.divergenciasValores;
                v.detalhes << QStringLiteral("stay %1 closed without a payment in the book").arg(id);
            }
            continue;
        }
        if (!fechado) {
            ++v.saidasParciais;
            v.detalhes << QStringLiteral("stay %1 paid but still open").arg(id);
            continue;
        }
        // Every closed stay needs exactly one receipt. A payment entry is needed only when devido
        // is above 0, and a form 2 entry only when the voucher share is above 0. For example, an
        // exit paid wholly by a 5.00 voucher needs a receipt and one form 2 entry, and no payment
        // entry.
        const bool semRecibo = recibosPorMovimento.value(id) != 1;
        const bool semPagamento = saida->devido > Money() && pagamentosPorMovimento.value(id) != 1;
        const bool semVoucher = saida->voucher > Money() && entradasVoucher != 1;
        if (semRecibo || semPagamento || semVoucher) {
            ++v.saidasParciais;
            v.detalhes << QStringLiteral("stay %1: receipt %2, payment entry %3, voucher entry %4")
                              .arg(id).arg(!semRecibo).arg(!semPagamento).arg(!semVoucher);
        }
        // ValorPago must equal devido plus the voucher share, and ValorVoucher must equal the
        // share.
        if (pago != saida->pago() || voucher != saida->voucher) {
            ++v.divergenciasValores;
            v.detalhes << QStringLiteral("stay %1 stores %2 (voucher %3), the book says %4 (voucher %5)")
                              .arg(id).arg(pago.toSqlText(), voucher.toSqlText(), saida->pago().toSqlText(),
                                           saida->voucher.toSqlText());
        }
    }

    // Entries and receipts that point at a stay which is not closed.
    const qint64 orfaos = inteiro(db, QStringLiteral(
        "SELECT COUNT(*) FROM caixa c LEFT JOIN movimentos m ON m.id = c.IdMovimento"
        " WHERE c.id > ? AND c.IdMovimento > 0 AND (m.id IS NULL OR m.Saida IS NULL)"), {marcas.caixa});
    // Each run cash entry with IdMovimento above 0 whose stay is missing or still open adds one
    // partial checkout.
    if (orfaos > 0) {
        v.saidasParciais += int(orfaos);
        v.detalhes << QStringLiteral("%1 cash entries of stays that are not closed").arg(orfaos);
    }
    // Counts run receipts with a plate that match no closed stay by plate and entry time. Receipts
    // with an empty plate are left out.
    const qint64 recibosOrfaos = inteiro(db, QStringLiteral(
        "SELECT COUNT(*) FROM recibos r WHERE r.id > ? AND r.VeiculoPlaca <> ''"
        " AND NOT EXISTS (SELECT 1 FROM movimentos m WHERE m.Placa = r.VeiculoPlaca AND m.Entrada = r.VeiculoEntrada"
        " AND m.Saida IS NOT NULL)"), {marcas.recibos});
    if (recibosOrfaos > 0) {
        v.saidasParciais += int(recibosOrfaos);
        v.detalhes << QStringLiteral("%1 receipts of stays that are not closed").arg(recibosOrfaos);
    }

    // The money, to the cent, by kind: the book against the cash entries and receipts.
    Money devido, voucherDebitado, vendas;
    // Totals over every exit in the book, including exits that were only read back.
    for (const RazaoCarga::Saida &s : razao.saidasPorMovimento) {
        devido += s.devido;
        voucherDebitado += s.voucher;
    }
    for (const Money valor : razao.vendasPorVoucher)
        vendas += valor;
    // Each kind whose totals differ adds one mismatch and one detail line.
    const auto confere = [&](const QString &oque, Money livro, Money banco) {
        if (livro != banco) {
            ++v.divergenciasValores;
            v.detalhes << QStringLiteral("%1: the book says %2, the database %3").arg(oque, livro.toSqlText(), banco.toSqlText());
        }
    };
    const QVariantList desdeCaixa{marcas.caixa};
    // The payments of stays are entries tied to a stay (IdMovimento above 0) with a form of
    // payment other than 2 and 9, the same rule the duplicate count uses.
    confere(QStringLiteral("stays' payments"), devido,
            soma(db, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM caixa WHERE id > ? AND IdMovimento > 0"
                                    " AND FormaPgto NOT IN (2, 9)"), desdeCaixa));
    confere(QStringLiteral("voucher shares"), voucherDebitado,
            soma(db, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM caixa WHERE id > ? AND FormaPgto = 2"), desdeCaixa));
    confere(QStringLiteral("voucher sales"), vendas,
            soma(db, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM caixa WHERE id > ? AND Tipo = 6"), desdeCaixa));
    confere(QStringLiteral("supplies"), razao.suprimentos,
            soma(db, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM caixa WHERE id > ? AND Tipo = 3"), desdeCaixa));
    confere(QStringLiteral("withdrawals"), razao.sangrias,
            soma(db, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM caixa WHERE id > ? AND Tipo = 4"), desdeCaixa));
    confere(QStringLiteral("fees"), razao.valorMensalidades,
            soma(db, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM caixa WHERE id > ? AND Tipo = 2"), desdeCaixa));
    // A fee paid twice would leave two cash entries and one paid posting.
    Money pagoNasMensalidades;
    // Postings created during the run and paid are summed here; postings open at the mark and paid
    // since are added by the loop below.
    QSqlQuery pagas = consulta(db, QStringLiteral("SELECT id, ValorPago FROM mensalistas_pagamentos WHERE DataPagamento IS NOT NULL"
                                                  " AND id > ?"), {marcas.lancamentosMensalidade});
    while (pagas.next())
        pagoNasMensalidades += Money::fromSqlValue(pagas.value(1));
    for (const int id : marcas.mensalidadesAbertas) {
        QSqlQuery paga = consulta(db, QStringLiteral("SELECT ValorPago FROM mensalistas_pagamentos WHERE id = ?"
                                                     " AND DataPagamento IS NOT NULL"), {id});
        if (paga.next())
            pagoNasMensalidades += Money::fromSqlValue(paga.value(0));
    }
    confere(QStringLiteral("fee postings paid"), razao.valorMensalidades, pagoNasMensalidades);
    // Receipts must total stays' payments, voucher sales and fees. Voucher shares, supplies and
    // withdrawals are not part of this sum.
    confere(QStringLiteral("receipts"), devido + vendas + razao.valorMensalidades,
            soma(db, QStringLiteral("SELECT COALESCE(SUM(ValorPago), 0) FROM recibos WHERE id > ?"), {marcas.recibos}));

    // Every voucher is checked, including vouchers created during the run.
    QSqlQuery saldos = consulta(db, QStringLiteral("SELECT id, SaldoAtual FROM vouchers"));
    while (saldos.next()) {
        const int id = saldos.value(0).toInt();
        // The expected balance is the start plus the sales minus the debits. For example, 50.00 +
        // 20.00 − 12.35 = 57.65.
        const Money esperado = marcas.saldosVoucher.value(id) + razao.vendasPorVoucher.value(id) -
                               razao.debitosPorVoucher.value(id);
        confere(QStringLiteral("balance of voucher %1").arg(id), esperado, Money::fromSqlValue(saldos.value(1)));
    }

    verificaAuditoria(db, marcas, razao, v);

    // Both of these counts come straight from the book; no database query is involved.
    v.caixasFechadosDuasVezes = razao.lancamentosFechadosDuasVezes;
    v.tabelasSemPreco = razao.tabelasSemPreco;
    if (v.tabelasSemPreco > 0)
        v.detalhes << QStringLiteral("%1 exits on full tables could not be priced").arg(v.tabelasSemPreco);
    return v;
}

void VerificacaoCarga::verificaAuditoria(const QSqlDatabase &db, const Marcas &marcas, const RazaoCarga::Retrato &razao,
                                         Veredito &v)
{
    // The chain check is given only the database, without the marks.
    const VerificacaoAuditoria::Resultado cadeia = VerificacaoAuditoria::verifica(db);
    v.cadeiaAuditoriaOk = cadeia.intacta;
    v.linhasAuditoria = cadeia.linhas;
    if (!cadeia.intacta)
        v.detalhes << QStringLiteral("audit chain: ") + cadeia.texto(std::nullopt);

    // The run's lines by kind and stay.
    QHash<QString, QHash<int, int>> linhas;
    // Counts the audit lines written after the mark about stays, by kind and by referenced stay
    // id.
    QSqlQuery lidas = consulta(db, QStringLiteral("SELECT Tipo, Referencia, COUNT(*) FROM auditoria WHERE id > ? AND Tabela = 'movimentos'"
                                                  " GROUP BY Tipo, Referencia"), {marcas.auditoria});
    while (lidas.next())
        linhas[lidas.value(0).toString()].insert(lidas.value(1).toInt(), lidas.value(2).toInt());

    // What the run did: its cancellations, and the stays it closed with a voucher or an agreement.
    QSet<int> cancelados = razao.cancelados, comVoucher, comConvenio;
    // Starts at the first run id, and is lowered to the smallest stay the book closed, so that
    // older stays closed during the run are read as well.
    qint64 primeiro = marcas.movimentos + 1;
    for (auto s = razao.saidasPorMovimento.cbegin(); s != razao.saidasPorMovimento.cend(); ++s)
        primeiro = std::min<qint64>(primeiro, s.key());
    QSqlQuery estadias = consulta(db, QStringLiteral("SELECT id, ValorVoucher > 0, Convenio > 0 FROM movimentos"
                                                     " WHERE id >= ? AND Saida IS NOT NULL"), {primeiro});
    while (estadias.next()) {
        const int id = estadias.value(0).toInt();
        // Only exits held in the book and not cancelled are counted as voucher or agreement uses.
        if (!razao.saidasPorMovimento.contains(id) || cancelados.contains(id))
            continue;
        if (estadias.value(1).toBool())
            comVoucher.insert(id);
        if (estadias.value(2).toBool())
            comConvenio.insert(id);
    }
    v.usosVoucher = int(comVoucher.size());
    v.usosConvenio = int(comConvenio.size());
    // Each action needs exactly one line of its kind. A stay with lines but no action adds one
    // mismatch, however many lines it has.
    const auto confere = [&](const char *tipo, const QSet<int> &acoes, int *auditados) {
        const QHash<int, int> &porEstadia = linhas.value(QString::fromLatin1(tipo));
        for (const int id : acoes) {
            // A stay without any line reads 0 here, so it counts as a mismatch.
            const int n = porEstadia.value(id);
            *auditados += n == 1;
            if (n != 1) {
                ++v.auditoriaDivergente;
                v.detalhes << QStringLiteral("stay %1: %2 %3 audit lines").arg(id).arg(n).arg(QLatin1String(tipo));
            }
        }
        for (auto l = porEstadia.cbegin(); l != porEstadia.cend(); ++l) {
            if (!acoes.contains(l.key())) {
                ++v.auditoriaDivergente;
                v.detalhes << QStringLiteral("stay %1: %2 line(s) without the action").arg(l.key()).arg(QLatin1String(tipo));
            }
        }
    };
    confere(TipoAuditoria::EstadiaCancelada, cancelados, &v.cancelamentosAuditados);
    confere(TipoAuditoria::VoucherAplicado, comVoucher, &v.usosVoucherAuditados);
    confere(TipoAuditoria::ConvenioAplicado, comConvenio, &v.usosConvenioAuditados);
}

// The vector is taken by value, so sorting does not touch the book's latencies.
double VerificacaoCarga::percentil(std::vector<double> valores, double p)
{
    // An empty list gives 0.
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    // Nearest rank. With 10 values, p95 gives ceil(9.5) = 10, the largest value, and p50 gives
    // rank 5, the fifth smallest; the clamp keeps p = 0 on the smallest.
    const auto posicao = std::size_t(std::ceil(p / 100.0 * double(valores.size())));
    return valores[std::clamp<std::size_t>(posicao, 1, valores.size()) - 1];
}

QJsonObject VerificacaoCarga::json(const Veredito &v, const RazaoCarga::Retrato &razao, const QJsonObject &execucao)
{
    const auto latencias = [](const std::vector<double> &valores) {
        // Rounds to hundredths of a millisecond.
        const auto arredonda = [](double ms) { return std::round(ms * 100) / 100; };
        return QJsonObject{{QStringLiteral("p50"), arredonda(percentil(valores, 50))},
                           {QStringLiteral("p95"), arredonda(percentil(valores, 95))},
                           {QStringLiteral("p99"), arredonda(percentil(valores, 99))}};
    };
    int pagas = 0, digitadas = 0, arredondadas = 0;
    for (const RazaoCarga::Saida &saida : razao.saidasPorMovimento) {
        // The bools add 1 each: exits paid above zero, priced by hand, and with cents rounded.
        pagas += saida.pago() > Money();
        digitadas += saida.precoDigitado;
        arredondadas += saida.centavosArredondados;
    }
    // Starts from the run's own keys; keys inserted below replace any of the same name.
    QJsonObject resultado = execucao;
    resultado.insert(QStringLiteral("entries"), razao.entradas);
    resultado.insert(QStringLiteral("exits"), razao.saidas);
    resultado.insert(QStringLiteral("exits_paid_above_zero"), pagas);
    resultado.insert(QStringLiteral("exits_priced_by_hand"), digitadas);
    resultado.insert(QStringLiteral("exits_rounded_to_cents"), arredondadas);
    resultado.insert(QStringLiteral("cancellations"), razao.cancelamentos);
    resultado.insert(QStringLiteral("payments"), razao.pagamentos);
    resultado.insert(QStringLiteral("voucher_sales"), razao.vendasVoucher);
    resultado.insert(QStringLiteral("fees_paid"), razao.mensalidades);
    resultado.insert(QStringLiteral("cash_closings"), razao.fechamentos);
    resultado.insert(QStringLiteral("retries"), razao.tentativas);
    resultado.insert(QStringLiteral("unexpected_failures"), razao.falhasInesperadas);
    resultado.insert(QStringLiteral("duplicate_open_ticket_numbers"), v.cuponsDuplicados);
    resultado.insert(QStringLiteral("plates_open_twice"), v.placasAbertasDuasVezes);
    resultado.insert(QStringLiteral("stays_closed_twice"), v.saidasDuplicadas);
    resultado.insert(QStringLiteral("partial_checkouts"), v.saidasParciais);
    resultado.insert(QStringLiteral("money_mismatch"), v.divergenciasValores);
    resultado.insert(QStringLiteral("cash_closed_twice"), v.caixasFechadosDuasVezes);
    resultado.insert(QStringLiteral("exits_unpriced_by_full_tables"), v.tabelasSemPreco);
    resultado.insert(QStringLiteral("audit_chain_ok"), v.cadeiaAuditoriaOk);
    resultado.insert(QStringLiteral("audit_rows"), v.linhasAuditoria);
    resultado.insert(QStringLiteral("audit_cancellations"),
                     QJsonObject{{QStringLiteral("actions"), razao.cancelamentos}, {QStringLiteral("with_one_line"), v.cancelamentosAuditados}});
    resultado.insert(QStringLiteral("audit_voucher_uses"),
                     QJsonObject{{QStringLiteral("actions"), v.usosVoucher}, {QStringLiteral("with_one_line"), v.usosVoucherAuditados}});
    resultado.insert(QStringLiteral("audit_agreement_uses"),
                     QJsonObject{{QStringLiteral("actions"), v.usosConvenio}, {QStringLiteral("with_one_line"), v.usosConvenioAuditados}});
    resultado.insert(QStringLiteral("audit_mismatch"), v.auditoriaDivergente);
    resultado.insert(QStringLiteral("entry_ms"), latencias(razao.latenciaEntrada));
    resultado.insert(QStringLiteral("checkout_ms"), latencias(razao.latenciaSaida));
    // At most the first 50 details are kept.
    if (!v.detalhes.isEmpty())
        resultado.insert(QStringLiteral("details"), QJsonArray::fromStringList(v.detalhes.mid(0, 50)));
    // An unexpected desk failure fails the run even when every database check passes.
    resultado.insert(QStringLiteral("ok"), v.ok() && razao.falhasInesperadas == 0);
    return resultado;
}
