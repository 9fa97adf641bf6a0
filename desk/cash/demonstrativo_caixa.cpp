/*
 * Lays out one cash closing's statement in two forms: LinhasTexto gives fixed-width text lines
 * centred in Colunas, and Pagina gives text drawn on a page at vertical positions. Both take their
 * sections from the same helpers, which read the TFechamentoCaixa copied by SetFechamento. The two
 * forms therefore show the same totals, blind count, yard, supplies and withdrawals, cancellations
 * and audit lines in the same order. SetFechamento must be called first, because it passes on the
 * settings row that the header and the extra lines come from.
 */
#include "desk/cash/demonstrativo_caixa.h"

#include "common/formas_pgto_model.h"
#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"
#include "desk/cash/lancamento_caixa.h"
#include "desk/printing/texto_impressao.h"

#include <algorithm>

using namespace TextoImpressao;

namespace {

QString diaHora(const QDateTime &momento)
{
    // Day/month and hour:minute without the year, to fit the narrow ticket columns.
    return momento.toString(QStringLiteral("dd/MM HH:mm"));
}

} // namespace

void TDemonstrativoCaixa::SetFechamento(const TFechamentoCaixa &fechamento)
{
    m_f = fechamento;
    // The settings row read under the closing's lock is handed on before any line is built.
    DefinirConfiguracoes(fechamento.Configuracoes);
}

QStringList TDemonstrativoCaixa::LinhasShift() const
{
    const auto momento = [](const QDateTime &m) { return Data(m) + QStringLiteral(" - ") + Hora(m); };
    // Three lines: the shift's start, the closing moment as its end, and the ticket range from
    // PrimeiroCupom to UltimoCupom.
    return {Rotulo(tr("Entrada turno"), 16) + QStringLiteral(":  ") + momento(m_f.InicioTurno),
            Rotulo(tr("Saida turno"), 16) + QStringLiteral(":  ") + momento(m_f.Momento),
            Rotulo(tr("Cupons emitidos"), 16) + QStringLiteral(":  ") + NumeroCupom(m_f.PrimeiroCupom) + u' ' + tr("ate")
                + u' ' + NumeroCupom(m_f.UltimoCupom)};
}

QString TDemonstrativoCaixa::LinhaTotal(const QString &nome, const QString &valor) const
{
    // Accents are stripped and the name is padded to 19 characters, so every total's colon falls
    // in the same column.
    return PreencheEsquerda(RemoveAcentos(nome), u' ', 19) + QStringLiteral(":  ") + valor;
}

QList<TDemonstrativoCaixa::Total> TDemonstrativoCaixa::TotaisPositivos() const
{
    QList<Total> totais;
    const TResumoCaixa &r = m_f.Resumo;
    // Cash is left out because both layouts print it first on its own line. The other forms follow
    // in this fixed order.
    for (const int forma : {FormaPgto::Voucher, FormaPgto::Pix, FormaPgto::Cheque, FormaPgto::Credito, FormaPgto::Debito,
                            FormaPgto::Aplicativo, FormaPgto::FaturaMensalista}) {
        if (r.Total(forma) > Money())
            totais << Total{TFormasPgtoModel::nome(forma), r.Total(forma).toString()};
    }
    if (r.Sangrias() > Money())
        totais << Total{tr("Sangrias"), r.Sangrias().toString()};
    if (r.Suprimentos() > Money())
        totais << Total{tr("Suprimentos"), r.Suprimentos().toString()};
    if (r.Convenios() > Money())
        totais << Total{tr("Convenios"), r.Convenios().toString()};
    return totais;
}

QStringList TDemonstrativoCaixa::LinhasPatio() const
{
    QStringList linhas;
    for (const TVeiculoPatio &v : m_f.Patio)
        linhas << diaHora(v.Entrada) + QStringLiteral("  ") + NumeroCupom(v.NumeroCupom) + QStringLiteral("  ") + v.Placa
                + QStringLiteral("  ") + v.Descricao.left(11);
    return linhas;
}

QStringList TDemonstrativoCaixa::LinhasSuprimentosSangrias() const
{
    QStringList linhas;
    for (const TLancamentoAberto &l : m_f.Resumo.SuprimentosSangrias()) {
        const QString sinal = l.Tipo == TLancamentoCaixa::Sangria ? QStringLiteral("-") : QStringLiteral("+");
        // An amount wider than its 7 columns is printed whole; the description gives way.
        const QString valor = sinal + l.Valor.toString();
        // A 7-character amount leaves 22 columns for the description. A 10-character amount takes
        // 3 more, leaving 19, so the line keeps its width.
        const int largura = std::max<int>(0, 22 - std::max<int>(0, valor.size() - 7));
        linhas << Centraliza(Hora(l.DataHora) + QStringLiteral("  ")
                                 + PreencheDireita(RemoveAcentos(l.Descricao), u' ', largura) + QStringLiteral("  ")
                                 + PreencheEsquerda(valor, u' ', std::max<int>(7, valor.size())),
                             Colunas);
    }
    return linhas;
}

QStringList TDemonstrativoCaixa::LinhasCancelados() const
{
    QStringList linhas;
    for (const TMovimentoCancelado &m : m_f.Cancelados)
        linhas << Centraliza(NumeroCupom(m.NumeroCupom) + u' ' + Centraliza(m.Placa, 9) + u' ' + diaHora(m.Entrada) + u' '
                                 + diaHora(m.Saida),
                             Colunas);
    return linhas;
}

QStringList TDemonstrativoCaixa::LinhasConferencia() const
{
    if (!m_f.Contagem)
        return {};
    // Each trio prints expected, counted, and counted minus expected. For example, 100.00 expected
    // and 95.00 counted print -5.00, the same sign as the closing's audit amount.
    const auto trio = [this](const QString &esperado, const QString &contado, const QString &diferenca,
                             const Money &valorEsperado, const Money &valorContado) {
        return QStringList{LinhaTotal(esperado, valorEsperado.toString()), LinhaTotal(contado, valorContado.toString()),
                           LinhaTotal(diferenca, (valorContado - valorEsperado).toString())};
    };
    QStringList linhas = trio(tr("Dinheiro esperado"), tr("Dinheiro contado"), tr("Diferenca dinheiro"),
                              m_f.EsperadoDinheiro(), m_f.Contagem->Dinheiro);
    // The card trio appears only when a card count was given.
    if (m_f.Contagem->Cartoes)
        linhas += trio(tr("Cartoes esperado"), tr("Cartoes contado"), tr("Diferenca cartoes"), m_f.EsperadoCartoes(),
                       *m_f.Contagem->Cartoes);
    return linhas;
}

QStringList TDemonstrativoCaixa::LinhasAuditoria() const
{
    if (m_f.CabecaAuditoria.isEmpty())
        return {};
    // The head is split after 32 characters, and everything past that goes on the second line.
    return {Centraliza(tr("AUDITORIA: %1 linhas").arg(m_f.LinhasAuditoria), Colunas),
            Centraliza(m_f.CabecaAuditoria.left(32), Colunas), Centraliza(m_f.CabecaAuditoria.mid(32), Colunas)};
}

QStringList TDemonstrativoCaixa::LinhasTexto() const
{
    QStringList l = m_cabecalho.linhasTexto(false, true);
    l << Centraliza(tr("DEMONSTRATIVO DE CAIXA"), Colunas) << Regua();
    l << LinhasShift();
    l << Regua();
    l << LinhaTotal(TFormasPgtoModel::nome(FormaPgto::Dinheiro), m_f.Resumo.Dinheiro().toString());
    for (const Total &t : TotaisPositivos())
        l << LinhaTotal(t.nome, t.valor);
    // The text always prints the cancellation count, even when it is zero; the page prints it only
    // above zero.
    l << LinhaTotal(tr("Cancelamentos"), QString::number(m_f.Resumo.Cancelamentos()));
    if (m_f.Contagem) {
        l << Regua() << Centraliza(tr("CONFERENCIA CEGA"), Colunas) << Regua();
        l << LinhasConferencia();
    }
    if (!m_f.Patio.isEmpty()) {
        l << Regua() << Centraliza(tr("VEICULOS NO PATIO"), Colunas) << Regua();
        l << LinhasPatio();
        l << Regua();
    }
    if (!m_f.Resumo.SuprimentosSangrias().isEmpty()) {
        l << QString() << Centraliza(tr("SUPRIMENTOS E SANGRIAS"), Colunas) << Regua();
        l << LinhasSuprimentosSangrias();
    }
    if (!m_f.Resumo.Cancelados().isEmpty()) {
        l << QString() << Centraliza(tr("CANCELAMENTOS"), Colunas) << Regua();
        l << LinhasCancelados();
        l << Regua();
    }
    l << QString() << QString() << QString();
    l << Centraliza(QString(31, u'-'), Colunas);
    l << Centraliza(m_f.NomeUsuario.left(31), Colunas);
    l << QString();
    l << Centraliza(PreencheDireita(tr("RG/CPF") + u':', u' ', 31), Colunas);
    if (!m_f.CabecaAuditoria.isEmpty())
        l << QString() << LinhasAuditoria();
    // A negative setting feeds no lines at all.
    if (m_linhasExtras >= 0)
        l << LinhasFinais(m_linhasExtras);
    return l;
}

PaginaImpressao TDemonstrativoCaixa::Pagina() const
{
    PaginaImpressao p;
    const double topo = m_cabecalho.desenha(p, false, true);
    p.texto(0, topo, 18, true, Centraliza(tr("DEMONSTRATIVO DE CAIXA"), 30));
    const QStringList turno = LinhasShift();
    for (int i = 0; i < turno.size(); ++i)
        p.texto(0, topo + 50 + 30 * i, 13, true, turno.at(i));
    ReguaPagina(p, topo + 140);
    p.texto(0, topo + 170, 13, true, LinhaTotal(TFormasPgtoModel::nome(FormaPgto::Dinheiro), m_f.Resumo.Dinheiro().toString()));

    double y = topo + 200;
    const auto linha = [&p, &y](const QString &texto) {
        p.texto(0, y, 13, true, texto);
        y += 30;
    };
    const auto regua = [&p, &y] {
        ReguaPagina(p, y);
        y += 30;
    };
    for (const Total &t : TotaisPositivos())
        linha(LinhaTotal(t.nome, t.valor));
    if (m_f.Resumo.Cancelamentos() > 0)
        linha(LinhaTotal(tr("Cancelamentos"), QString::number(m_f.Resumo.Cancelamentos())));
    if (m_f.Contagem) {
        regua();
        linha(Centraliza(tr("CONFERENCIA CEGA"), Colunas));
        regua();
        for (const QString &l : LinhasConferencia())
            linha(l);
    }
    if (!m_f.Patio.isEmpty()) {
        regua();
        linha(Centraliza(tr("VEICULOS NO PATIO"), Colunas));
        regua();
        for (const QString &l : LinhasPatio())
            linha(RemoveAcentos(l));
        regua();
    }
    if (!m_f.Resumo.SuprimentosSangrias().isEmpty()) {
        linha(Centraliza(tr("SUPRIMENTOS E SANGRIAS"), Colunas));
        regua();
        for (const QString &l : LinhasSuprimentosSangrias())
            linha(l);
    }
    if (!m_f.Resumo.Cancelados().isEmpty()) {
        linha(Centraliza(tr("CANCELAMENTOS"), Colunas));
        regua();
        for (const QString &l : LinhasCancelados())
            linha(l);
        regua();
    }
    y += 90; // three empty lines
    const QString margem(7, u' ');
    // Signature block: the dash line at y, the name 30 below it and RG/CPF 90 below it. y then
    // moves down 150, so the audit lines start 60 below RG/CPF.
    p.texto(0, y, 13, true, margem + QString(31, QChar(0x2014)) + QStringLiteral("  "));
    p.texto(0, y + 30, 13, true, margem + m_f.NomeUsuario.left(31));
    p.texto(0, y + 90, 13, true, margem + tr("RG/CPF") + u':');
    y += 150;
    for (const QString &l : LinhasAuditoria())
        linha(l);
    return p;
}
