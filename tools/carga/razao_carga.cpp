/*
 * Records, under one mutex, what the simulated desks report: entries, exits, cancellations,
 * voucher sales, fees, manual cash movements, cash closings, retries and failures. Each public
 * method takes m_trava, so desk threads may call them in any order, and retrato() copies the whole
 * Retrato out for the verdict. Exits confirmed at commit (saida) and exits only read back after a
 * doubtful commit (saidaLida) share saidasPorMovimento. m_saidasLidas marks the read ones, so that
 * a later confirmed exit or cancellation of the same stay replaces them through esqueceSaidaLida
 * instead of counting as a repeat.
 */
#include "tools/carga/razao_carga.h"

// The stay id is ignored: an entry only adds to the count and to the entry latencies.
void RazaoCarga::entrada(int, double milissegundos)
{
    std::lock_guard lock(m_trava);
    ++m_dados.entradas;
    m_dados.latenciaEntrada.push_back(milissegundos);
}

void RazaoCarga::saida(int idMovimento, const Saida &saida, double milissegundos)
{
    std::lock_guard lock(m_trava);
    // A read exit of this stay is undone first, so the confirmed one takes its place. For example,
    // if stay 7 was read as closed and a desk now confirms it, saidas and pagamentos drop by one
    // and rise by one again, and no repeat is counted.
    if (m_saidasLidas.remove(idMovimento))
        esqueceSaidaLida(idMovimento);
    // A stay already held as closed or cancelled is a repeat: its payment is not booked a second
    // time.
    if (m_dados.saidasPorMovimento.contains(idMovimento) || m_dados.cancelados.contains(idMovimento)) {
        ++m_dados.saidasRepetidas;
        return;
    }
    ++m_dados.saidas;
    ++m_dados.pagamentos;
    m_dados.saidasPorMovimento.insert(idMovimento, saida);
    // Only a real voucher (id above 0) gets a debit; the per-voucher debits feed the balance check
    // of the verdict.
    if (saida.idVoucher > 0)
        m_dados.debitosPorVoucher[saida.idVoucher] += saida.voucher;
    m_dados.latenciaSaida.push_back(milissegundos);
}

void RazaoCarga::esqueceSaidaLida(int idMovimento)
{
    // Callers pass only ids they just removed from m_saidasLidas, and each of those was inserted
    // here with its exit, so take() finds the entry. The voucher debit and both counters are
    // undone exactly as saidaLida added them.
    const Saida lida = m_dados.saidasPorMovimento.take(idMovimento);
    if (lida.idVoucher > 0)
        m_dados.debitosPorVoucher[lida.idVoucher] -= lida.voucher;
    --m_dados.saidas;
    --m_dados.pagamentos;
}

void RazaoCarga::saidaLida(int idMovimento, const Saida &saida)
{
    std::lock_guard lock(m_trava);
    // A read exit of a stay already known is ignored without counting a repeat, because a read can
    // find another desk's own closing.
    if (m_dados.saidasPorMovimento.contains(idMovimento) || m_dados.cancelados.contains(idMovimento))
        return;
    ++m_dados.saidas;
    ++m_dados.pagamentos;
    m_dados.saidasPorMovimento.insert(idMovimento, saida);
    m_saidasLidas.insert(idMovimento);
    if (saida.idVoucher > 0)
        m_dados.debitosPorVoucher[saida.idVoucher] += saida.voucher;
}

void RazaoCarga::cancelamento(int idMovimento)
{
    std::lock_guard lock(m_trava);
    // A cancellation the desk saw commit outweighs an exit another desk only read.
    if (m_saidasLidas.remove(idMovimento))
        esqueceSaidaLida(idMovimento);
    if (m_dados.saidasPorMovimento.contains(idMovimento) || m_dados.cancelados.contains(idMovimento)) {
        ++m_dados.saidasRepetidas;
        return;
    }
    ++m_dados.cancelamentos;
    m_dados.cancelados.insert(idMovimento);
}

void RazaoCarga::vendaVoucher(int idVoucher, Money valor)
{
    std::lock_guard lock(m_trava);
    ++m_dados.pagamentos;
    ++m_dados.vendasVoucher;
    m_dados.vendasPorVoucher[idVoucher] += valor;
}

void RazaoCarga::mensalidade(Money valor)
{
    std::lock_guard lock(m_trava);
    ++m_dados.pagamentos;
    ++m_dados.mensalidades;
    m_dados.valorMensalidades += valor;
}

void RazaoCarga::caixaManual(int tipo, Money valor)
{
    std::lock_guard lock(m_trava);
    // Type 3 goes to supplies; every other type goes to withdrawals.
    ++m_dados.pagamentos;
    (tipo == 3 ? m_dados.suprimentos : m_dados.sangrias) += valor;
}

void RazaoCarga::fechamento(const QList<int> &idsFechados)
{
    std::lock_guard lock(m_trava);
    ++m_dados.fechamentos;
    // m_fechados keeps every id closed in earlier calls. An id closed again, even one that appears
    // twice in the same list, counts as one entry closed twice.
    for (int id : idsFechados) {
        if (m_fechados.contains(id))
            ++m_dados.lancamentosFechadosDuasVezes;
        m_fechados.insert(id);
    }
}

void RazaoCarga::tabelaSemPreco()
{
    std::lock_guard lock(m_trava);
    ++m_dados.tabelasSemPreco;
}

void RazaoCarga::novaTentativa()
{
    std::lock_guard lock(m_trava);
    ++m_dados.tentativas;
}

void RazaoCarga::falhaInesperada()
{
    std::lock_guard lock(m_trava);
    ++m_dados.falhasInesperadas;
}

RazaoCarga::Retrato RazaoCarga::retrato() const
{
    std::lock_guard lock(m_trava);
    // Returns a copy taken under the lock, so the verdict works on one consistent state while no
    // desk writes.
    return m_dados;
}
