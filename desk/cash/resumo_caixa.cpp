/*
 * Builds the cash summary one entry at a time. adiciona routes each entry into the cash line, a
 * per-method total, the agreement sum, the supply or withdrawal sums, or the cancellation list.
 * LinhaLista formats a single list row, and Texto renders the totals collected so far.
 */
#include "desk/cash/resumo_caixa.h"

#include "common/formas_pgto_model.h"
#include "common/text_functions.h"
#include "desk/cash/lancamento_caixa.h"

void TResumoCaixa::adiciona(const TLancamentoAberto &l)
{
    // Withdrawals and supplies change only the cash line, whatever their FormaPgto, and they
    // return early, so they are never counted as agreements.
    if (l.Tipo == TLancamentoCaixa::Sangria) {
        m_sangrias += l.Valor;
        m_totais[FormaPgto::Dinheiro] -= l.Valor;
        m_suprimentosSangrias << l;
        return;
    }
    if (l.Tipo == TLancamentoCaixa::Suprimento) {
        m_suprimentos += l.Valor;
        m_totais[FormaPgto::Dinheiro] += l.Valor;
        m_suprimentosSangrias << l;
        return;
    }
    // An agreement entry is added both to m_convenios and to its method's total.
    if (l.Convenio > 0)
        m_convenios += l.Valor;
    // Codes outside the summed range leave the totals untouched, which also protects the array
    // index. A cancellation entry only records its stay, so it is counted but never summed.
    if (l.FormaPgto >= FormaPgto::Dinheiro && l.FormaPgto <= FormaPgto::FaturaMensalista)
        m_totais[l.FormaPgto] += l.Valor;
    else if (l.FormaPgto == FormaPgto::Cancelamento)
        m_cancelados << l.IdMovimento;
}

Money TResumoCaixa::Total(int formaPgto) const
{
    return formaPgto >= FormaPgto::Dinheiro && formaPgto <= FormaPgto::FaturaMensalista ? m_totais[formaPgto] : Money();
}

QString TResumoCaixa::LinhaLista(const TLancamentoAberto &l, bool comValor)
{
    QString descricao = l.Descricao;
    if (l.Tipo == TLancamentoCaixa::Sangria)
        descricao = tr("SANGRIA") + QStringLiteral(": ") + descricao;
    else if (l.Tipo == TLancamentoCaixa::Suprimento)
        descricao = tr("SUPRIMENTO") + QStringLiteral(": ") + descricao;
    QString forma = TFormasPgtoModel::nome(l.FormaPgto);
    if (l.Convenio > 0)
        forma += QStringLiteral("(C)");
    // Example row: "14:05", two spaces, the description padded to 27 columns, a space, the method
    // padded to 19, then the amount right-aligned in 13. Without the amount, trimmed drops the
    // trailing padding.
    const QString linha = l.DataHora.toString(QStringLiteral("HH:mm")) + QStringLiteral("  ")
        + PreencheDireita(descricao, u' ', 27) + u' ' + PreencheDireita(forma, u' ', 19);
    if (!comValor)
        return linha.trimmed();
    // Valor is always positive, so a withdrawal gets its minus sign here.
    const QString valor = (l.Tipo == TLancamentoCaixa::Sangria ? QStringLiteral("-") : QString()) + l.Valor.toString();
    return linha + PreencheEsquerda(valor, u' ', 13);
}

QString TResumoCaixa::Texto() const
{
    QString texto;
    const auto linha = [&texto](const QString &nome, const QString &valor) {
        texto += PreencheDireita(nome, u'.', 19) + QStringLiteral(": ") + PreencheEsquerda(valor, u' ', 11)
            + QStringLiteral("\r\n");
    };
    // The cash line is printed even when it is zero or negative; the other methods start at
    // Voucher and appear only when their total is above zero.
    linha(TFormasPgtoModel::nome(FormaPgto::Dinheiro), Dinheiro().toString());
    for (int forma = FormaPgto::Voucher; forma <= FormaPgto::FaturaMensalista; ++forma) {
        if (m_totais[forma] > Money())
            linha(TFormasPgtoModel::nome(forma), m_totais[forma].toString());
    }
    if (m_convenios > Money())
        linha(tr("Convênios"), m_convenios.toString());
    if (m_sangrias > Money())
        linha(tr("Sangrias"), m_sangrias.toString());
    if (m_suprimentos > Money())
        linha(tr("Suprimentos"), m_suprimentos.toString());
    if (Cancelamentos() > 0)
        linha(tr("Cancelamentos"), QString::number(Cancelamentos()));
    return texto;
}
