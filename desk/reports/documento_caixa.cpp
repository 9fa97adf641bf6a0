/*
 * Lays out the cash-box report from a RelatorioCaixa::Resultado, both as HTML lines and as a
 * spreadsheet table. corpo opens a Courier block holding the company heading and then a six-column
 * table. For each box, its sums sit in one bold cell, and in the analytic form a row follows for
 * each entry. After the boxes come the report totals and the signature lines. The fixed type and
 * payment-method lists below set the order of the sum lines, and tabela builds its columns and
 * summary from the same lists, so print and spreadsheet show the same figures.
 */
#include "desk/reports/documento_caixa.h"

#include "common/formas_pgto_model.h"
#include "common/text_functions.h"
#include "common/tipos_lancamento_caixa.h"

#include <algorithm>

namespace {

using Tipo = TipoLancamentoCaixa::Codigo;

// The types whose entries bring money in, in the order the report adds them up.
constexpr int parcelas[] = {Tipo::Variavel, Tipo::Servico, Tipo::Mensalista, Tipo::Suprimento, Tipo::Voucher,
                            Tipo::Conta};
// The payment methods with an amount, as a box lists them and as the totals list them.
constexpr int formasCaixa[] = {FormaPgto::Credito, FormaPgto::Debito, FormaPgto::Voucher, FormaPgto::Pix,
                               FormaPgto::Cheque, FormaPgto::Aplicativo, FormaPgto::FaturaMensalista};
// Voucher comes first here, unlike formasCaixa; the totals block and the spreadsheet's columns and
// summary all follow this order, so changing it also moves spreadsheet columns.
constexpr int formasTotalizador[] = {FormaPgto::Voucher, FormaPgto::Credito, FormaPgto::Debito, FormaPgto::Pix,
                                     FormaPgto::Cheque, FormaPgto::Aplicativo, FormaPgto::FaturaMensalista};

const QString br = QStringLiteral("<br>");
// A rule across all six columns, used between boxes and around the totals heading.
const QString linhaDivisoria = QStringLiteral("      <tr><td colspan=\"6\"><hr style=\"border:0;padding:0\"></td></tr>");

QString mais(const QString &rotulo) { return QStringLiteral("(+) ") + rotulo; }
QString menos(const QString &rotulo) { return QStringLiteral("(-) ") + rotulo; }
QString negrito(const QString &linha) { return QStringLiteral("<b>") + linha + QStringLiteral("</b>") + br; }

QString dinheiro(const Money &valor) { return DocumentoRelatorio::dinheiro(valor); }

} // namespace

QString DocumentoCaixa::linhaPontilhada(const QString &rotulo, int largura, const QString &valor)
{
    return PreencheDireita(rotulo, u'.', largura) + QStringLiteral(": ") + valor;
}

QString DocumentoCaixa::linhaConferencia(const Money &diferenca)
{
    // Longer than the other labels: its dots start where theirs end.
    const QString rotulo = tr("Diferença na conferência");
    // The width is never below the 20 the other sum lines use; a longer label takes its own
    // length.
    return linhaPontilhada(rotulo, std::max<int>(20, int(rotulo.size())), dinheiro(diferenca));
}

// Built as kind, then state, then options: an analytic report of closed boxes with both dates set
// and one user reads "RELATÓRIO ANALÍTICO DE CAIXAS ENCERRADOS <período> (USUÁRIO: <nome>)".
QString DocumentoCaixa::titulo(const RelatorioCaixa::Filtro &filtro, const QString &nomeUsuario)
{
    QString titulo = filtro.analitico ? tr("RELATÓRIO ANALÍTICO DE CAIXAS") : tr("RELATÓRIO DE CAIXAS");
    if (!filtro.encerrados) {
        titulo += QLatin1Char(' ') + tr("ABERTOS");
    } else {
        titulo += QLatin1Char(' ') + tr("ENCERRADOS");
        // The period is added only for closed boxes, and only when both ends are set.
        if (filtro.de && filtro.ate)
            titulo += QLatin1Char(' ') + DocumentoRelatorio::periodo(*filtro.de, *filtro.ate);
    }
    // With no user id above zero the name is left out.
    if (filtro.idUsuario > 0)
        titulo += QStringLiteral(" (") + tr("USUÁRIO") + QStringLiteral(": ") + nomeUsuario + QLatin1Char(')');
    return titulo;
}

QStringList DocumentoCaixa::corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                                  const RelatorioCaixa::Resultado &resultado, bool analitico)
{
    // Opened here and closed by the last line, around the heading, the table and the signature.
    QStringList corpo{QStringLiteral("    <font face=\"Courier New\" size=\"2.5\">")};
    // The report's heading, with the tax line bolder for the narrow paper.
    QStringList cabecalho = DocumentoRelatorio::cabecalho(titulo, empresa);
    // Overwrites the heading's last line, so cabecalho must return at least one line; that line is
    // rebuilt as a centred bold h4 holding DocumentoRelatorio::linhaFiscal.
    cabecalho.last() = QStringLiteral("    <h4 style=\"font-size:1.1em;font-weight:bold;text-align:center;margin:0 0 30px 0;"
                                      "padding:0\">")
                     + DocumentoRelatorio::linhaFiscal(empresa) + QStringLiteral("</h4>");
    corpo += cabecalho;
    // The six empty header cells fix the column count that every colspan="6" row spans.
    corpo << QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%;\">")
          << QStringLiteral("      <thead><tr><th></th><th></th><th></th><th></th><th></th><th></th></tr></thead>")
          << QStringLiteral("      <tbody>");
    for (qsizetype i = 0; i < resultado.caixas.size(); ++i) {
        // The rule goes only between boxes, never above the first; the one after the last box
        // opens the totals.
        if (i > 0)
            corpo << linhaDivisoria;
        const RelatorioCaixa::Caixa &caixa = resultado.caixas.at(i);
        // All of a box's sum lines sit inside one bold cell spanning the six columns.
        corpo << QStringLiteral("      <tr><td colspan=\"6\"><b>");
        corpo += linhasCaixa(caixa);
        corpo << QStringLiteral("      </b></td></tr>");
        // The analytic form adds the box's entries as rows directly under its sums.
        if (analitico)
            corpo += linhasLancamentos(caixa);
    }
    corpo << linhaDivisoria
          << QStringLiteral("      <tr><td colspan=\"6\"><h4 style=\"font-size:1.2em;font-weight:bold;text-align:center\">")
                 + tr("TOTALIZADOR DO RELATÓRIO") + QStringLiteral("</h4></td></tr>")
          << linhaDivisoria << QStringLiteral("      <tr><td colspan=\"6\">");
    corpo += linhasTotalizador(resultado);
    corpo << QStringLiteral("      </td></tr>") << QStringLiteral("      </tbody>") << QStringLiteral("    </table>")
          << assinatura() << QStringLiteral("    </font>");
    return corpo;
}

QStringList DocumentoCaixa::linhasCaixa(const RelatorioCaixa::Caixa &caixa)
{
    const RelatorioCaixa::Somas &s = caixa.somas;
    QStringList linhas;
    // A box whose closing time is invalid gets no Fechamento line.
    if (caixa.fechamento.isValid())
        linhas << linhaPontilhada(tr("Fechamento"), 12, DocumentoRelatorio::dataHora(caixa.fechamento)) + br;
    // The name is escaped for HTML; the extra br leaves a blank line before the sums.
    linhas << linhaPontilhada(tr("Usuário"), 12, DocumentoRelatorio::escapa(caixa.nome)) + br << br;
    for (const int tipo : parcelas)
        linhas << linhaPontilhada(mais(TipoLancamentoCaixa::rotulo(tipo)), 20, dinheiro(s.tipo(tipo))) + br;
    // Subtotal, withdrawals and Total come from Somas; Total ends with three breaks before the
    // payment-method lines.
    linhas << br << linhaPontilhada(mais(tr("Subtotal")), 20, dinheiro(s.subtotal())) + br
           << linhaPontilhada(menos(TipoLancamentoCaixa::rotulo(Tipo::Sangria)), 20, dinheiro(s.sangrias())) + br
           << linhaPontilhada(mais(tr("Total")), 20, dinheiro(s.total())) << br + br + br
           << linhaPontilhada(tr("Convênios"), 20, dinheiro(s.convenios)) + br
           << linhaPontilhada(TFormasPgtoModel::nome(FormaPgto::Dinheiro), 20, dinheiro(s.dinheiro())) + br;
    // Cash is listed first on its own, then the methods in formasCaixa's order.
    for (const int forma : formasCaixa)
        linhas << linhaPontilhada(TFormasPgtoModel::nome(forma), 20, dinheiro(s.forma(forma))) + br;
    // Cancellations are a count, not an amount.
    linhas << linhaPontilhada(TFormasPgtoModel::nome(FormaPgto::Cancelamento), 20, QString::number(s.cancelamentos))
                  + br;
    // Shown only when the box carries a difference.
    if (caixa.diferencaConferencia)
        linhas << linhaConferencia(*caixa.diferencaConferencia) + br;
    return linhas;
}

QString DocumentoCaixa::descricao(const RelatorioCaixa::Lancamento &l)
{
    QString texto;
    // Withdrawals and supplies get their kind written before the description, which is escaped for
    // HTML.
    if (l.tipo == Tipo::Sangria)
        texto += tr("SANGRIA") + QStringLiteral(": ");
    if (l.tipo == Tipo::Suprimento)
        texto += tr("SUPRIMENTO") + QStringLiteral(": ");
    texto += DocumentoRelatorio::escapa(l.descricao);
    // For a cancellation with a valid entry time, that time is added as day/month hour:minute.
    if (l.formaPgto == FormaPgto::Cancelamento && l.entradaCancelado.isValid())
        texto += QStringLiteral(" (") + tr("ENTRADA") + QStringLiteral(": ")
               + l.entradaCancelado.toString(QStringLiteral("dd/MM HH:mm")) + QLatin1Char(')');
    return texto;
}

QStringList DocumentoCaixa::linhasLancamentos(const RelatorioCaixa::Caixa &caixa)
{
    // A blank row, then a header row whose empty first and last cells indent the four entry
    // columns.
    QStringList linhas{QStringLiteral("      <tr><td colspan=\"6\">&nbsp;</td></tr>"),
                       QStringLiteral("      <tr><th></th><th align=\"left\">") + tr("Descrição")
                           + QStringLiteral("</th><th align=\"center\">") + tr("Data / Hora")
                           + QStringLiteral("</th><th align=\"center\">&nbsp;&nbsp;") + tr("Forma de pagamento")
                           + QStringLiteral("&nbsp;&nbsp;</th><th align=\"right\">") + tr("Valor")
                           + QStringLiteral("</th><th></th></tr>")};
    for (const RelatorioCaixa::Lancamento &l : caixa.lancamentos) {
        // "(C)" marks an entry whose convenio is above zero.
        const QString forma = QStringLiteral("&nbsp;") + TFormasPgtoModel::nome(l.formaPgto)
                            + (l.convenio > 0 ? QStringLiteral("&nbsp;(C)") : QString()) + QStringLiteral("&nbsp;");
        // Withdrawals are shown with a minus placed in front of the formatted value.
        const QString valor = (l.tipo == Tipo::Sangria ? QStringLiteral("-") : QString()) + dinheiro(l.valor);
        linhas << QStringLiteral("      <tr><td></td><td align=\"left\">") + descricao(l)
                      + QStringLiteral("</td><td align=\"center\">") + DocumentoRelatorio::dataHora(l.dataHora)
                      + QStringLiteral("</td><td align=\"center\">") + forma + QStringLiteral("</td><td align=\"right\">")
                      + valor + QStringLiteral("</td><td></td></tr>");
    }
    return linhas;
}

QStringList DocumentoCaixa::linhasTotalizador(const RelatorioCaixa::Resultado &resultado)
{
    const RelatorioCaixa::Somas &t = resultado.totais;
    // The number of boxes listed heads the totals.
    QStringList linhas{negrito(linhaPontilhada(tr("Caixas"), 20, QString::number(resultado.caixas.size()))), br};
    for (const int tipo : parcelas)
        linhas << negrito(mais(linhaPontilhada(TipoLancamentoCaixa::rotulo(tipo), 16, dinheiro(t.tipo(tipo)))));
    linhas << br << negrito(linhaPontilhada(tr("Subtotal"), 20, dinheiro(t.subtotal())))
           << negrito(menos(linhaPontilhada(TipoLancamentoCaixa::rotulo(Tipo::Sangria), 16, dinheiro(t.sangrias()))))
           << negrito(linhaPontilhada(tr("Total"), 20, dinheiro(t.total()))) << br + br
           << negrito(linhaPontilhada(tr("Convênios"), 16, dinheiro(t.convenios)))
           << negrito(linhaPontilhada(TFormasPgtoModel::nome(FormaPgto::Dinheiro), 20, dinheiro(t.dinheiro())));
    for (const int forma : formasTotalizador)
        linhas << negrito(linhaPontilhada(TFormasPgtoModel::nome(forma), 20, dinheiro(t.forma(forma))));
    linhas << negrito(linhaPontilhada(TFormasPgtoModel::nome(FormaPgto::Cancelamento), 20,
                                      QString::number(t.cancelamentos)));
    if (resultado.diferencaConferencia)
        linhas << negrito(linhaConferencia(*resultado.diferencaConferencia));
    return linhas;
}

QString DocumentoCaixa::assinatura()
{
    // Four blank lines, a rule of 33 underscores, then lines for the signer and the CPF.
    return QStringLiteral("<b><br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>") + QString(33, QLatin1Char('_'))
         + QStringLiteral("<br>&nbsp;") + tr("Responsável") + QStringLiteral(":") + QStringLiteral("<br>&nbsp;")
         + tr("CPF") + QStringLiteral(":</b>");
}

TabelaRelatorio DocumentoCaixa::tabela(const QString &titulo, const RelatorioCaixa::Resultado &resultado)
{
    // The columns are 2 for the box, 6 types, 5 sums, 7 methods, then cancellations and the
    // difference: 22 in all.
    TabelaRelatorio tabela;
    tabela.titulo = titulo;
    tabela.colunas << tr("Fechamento") << tr("Usuário");
    for (const int tipo : parcelas)
        tabela.colunas << TipoLancamentoCaixa::rotulo(tipo);
    tabela.colunas << tr("Subtotal") << TipoLancamentoCaixa::rotulo(Tipo::Sangria) << tr("Total") << tr("Convênios")
                   << TFormasPgtoModel::nome(FormaPgto::Dinheiro);
    for (const int forma : formasTotalizador)
        tabela.colunas << TFormasPgtoModel::nome(forma);
    tabela.colunas << TFormasPgtoModel::nome(FormaPgto::Cancelamento) << tr("Diferença na conferência");

    // The same figures for one box as for the report: its sums in the columns' order.
    const auto figuras = [](const RelatorioCaixa::Somas &s) {
        // Nineteen cells in the order of columns 2 to 20; rows and summary both use them, so these
        // cells and the column list must change together.
        QList<CelulaRelatorio> celulas;
        for (const int tipo : parcelas)
            celulas << CelulaRelatorio::deDinheiro(s.tipo(tipo));
        celulas << CelulaRelatorio::deDinheiro(s.subtotal()) << CelulaRelatorio::deDinheiro(s.sangrias())
                << CelulaRelatorio::deDinheiro(s.total()) << CelulaRelatorio::deDinheiro(s.convenios)
                << CelulaRelatorio::deDinheiro(s.dinheiro());
        for (const int forma : formasTotalizador)
            celulas << CelulaRelatorio::deDinheiro(s.forma(forma));
        celulas << CelulaRelatorio::deInteiro(s.cancelamentos);
        return celulas;
    };
    // Boxes closed without a blind count leave the difference empty.
    const auto diferenca = [](const std::optional<Money> &valor) {
        return valor ? CelulaRelatorio::deDinheiro(*valor) : CelulaRelatorio{};
    };
    // Each row is 2 + 19 + 1 = 22 cells, one for each column.
    for (const RelatorioCaixa::Caixa &caixa : resultado.caixas)
        tabela.linhas << (QList<CelulaRelatorio>{CelulaRelatorio::deDataHora(caixa.fechamento),
                                                 CelulaRelatorio::deTexto(caixa.nome)}
                          + figuras(caixa.somas) + QList<CelulaRelatorio>{diferenca(caixa.diferencaConferencia)});
    tabela.resumo << qMakePair(tr("Caixas"), CelulaRelatorio::deInteiro(resultado.caixas.size()));
    const QList<CelulaRelatorio> totais = figuras(resultado.totais);
    // Each total is paired with the column it fills: totals[0] with colunas[2], the first type in
    // parcelas, through totals[18] with colunas[20], the cancellations.
    for (qsizetype i = 0; i < totais.size(); ++i)
        tabela.resumo << qMakePair(tabela.colunas.at(i + 2), totais.at(i));
    // The last column is the difference, summarised only when the report has one.
    if (resultado.diferencaConferencia)
        tabela.resumo << qMakePair(tabela.colunas.last(), diferenca(resultado.diferencaConferencia));
    return tabela;
}
