/*
 * Renders the general situation overview as an HTML body and as a spreadsheet table. corpo prints
 * up to two blocks, chosen by the filters. The first compares the current year's monthly revenue
 * with the two years before it and adds an hourly average stay. The second shows the subscribers'
 * lateness figures and six client lists. Rounding goes through divideArredondando, and percentages
 * go through percentual, which works in integers scaled to a fixed number of decimals.
 * resultado.meses is read with index 0 as the current year and 1 and 2 as the years before it.
 */
#include "desk/reports/documento_situacao_geral.h"

#include "common/date_functions.h"
#include "desk/reports/documento_relatorio.h"

namespace {

// The opening tag of a black heading cell; callers append the text and close it with </td>.
const QString kCabecalhoPreto = QStringLiteral(
    "          <td style=\"background-color:#000000;color:#ffffff;font-weight:bold;text-align:center\">");

// a ÷ b rounded half away from zero (b > 0).
qint64 divideArredondando(qint64 a, qint64 b)
{
    // C++ division truncates toward zero and the remainder takes a's sign, so the test uses the
    // absolute remainder. For 7÷2, q is 3 and r is 1, and 2·1 ≥ 2 gives 4. For −7÷2 the result is
    // −4, and 5÷3 stays 1.
    const qint64 q = a / b;
    const qint64 r = a % b;
    if (2 * (r < 0 ? -r : r) >= b)
        return a < 0 ? q - 1 : q + 1;
    return q;
}

QString linhaVazia(int colunas)
{
    return QStringLiteral("        <tr><td colspan=\"") + QString::number(colunas) + QStringLiteral("\">&nbsp;</td></tr>");
}

// Two digits of the year with a leading zero, so a year ending in 05 prints "05".
QString anoCurto(int ano) { return QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0')); }

QStringList cabecalhoMeses(int ano)
{
    QStringList linhas{QStringLiteral("        <tr>")};
    for (int mes = 1; mes <= 12; ++mes)
        linhas << kCabecalhoPreto + NomeMes(mes) + QLatin1Char('/') + anoCurto(ano) + QStringLiteral("</td>");
    linhas << QStringLiteral("        </tr>");
    return linhas;
}

QString valorDoMes(const SituacaoGeral::Mes &mes)
{
    // Revenue on top, with the vehicle count in parentheses on the line below.
    return DocumentoRelatorio::dinheiro(mes.faturamento) + QStringLiteral("<br>(") + QString::number(mes.veiculos) + QLatin1Char(')');
}

QString celulaCentrada(const QString &conteudo)
{
    return QStringLiteral("          <td align=\"center\">") + conteudo + QStringLiteral("</td>");
}

} // namespace

QString DocumentoSituacaoGeral::titulo() { return tr("Situação geral do estacionamento (Overview)"); }

QString DocumentoSituacaoGeral::percentual(qint64 numerador, qint64 denominador, int casas)
{
    // A zero denominator gives a word instead of a number.
    if (denominador == 0)
        return tr("Sem dados");
    // A negative denominator is flipped together with the numerator. That gives divideArredondando
    // the b > 0 it needs and moves any sign into the numerator.
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    qint64 escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    // Scaling before dividing keeps the decimals as integers. One of 3 with one decimal is
    // 1·100·10 = 1000, which ÷3 rounds to 333 and prints as "33,3".
    const qint64 valor = divideArredondando(numerador * 100 * escala, denominador);
    const qint64 absoluto = valor < 0 ? -valor : valor;
    QString texto = QString::number(absoluto / escala);
    QString decimais = QStringLiteral("%1").arg(absoluto % escala, casas, 10, QLatin1Char('0'));
    // Trailing zeros are dropped, and the comma with them when none remain. One of 2 with two
    // decimals is 5000, split into "50" and "00", and printed as "50".
    while (decimais.endsWith(QLatin1Char('0')))
        decimais.chop(1);
    if (!decimais.isEmpty())
        texto += QLatin1Char(',') + decimais;
    // The sign goes in front of the magnitude, so a value between 0 and −1 still shows it: −0,5
    // prints as "-0,5".
    return valor < 0 ? QLatin1Char('-') + texto : texto;
}

QString DocumentoSituacaoGeral::comparacao(const Money &atual, const Money &anterior)
{
    // Both months need positive revenue; zero or negative revenue on either side gives "Sem dados"
    // instead of a percentage.
    if (atual <= Money() || anterior <= Money())
        return tr("Sem dados");
    // Ten-thousandths keep the amounts whole. percentual gets the non-negative difference and the
    // sign is written here, so 150 against 100 gives "+50%", 75 against 100 gives "-25%" and equal
    // months give "+0%".
    const qint64 base = anterior.tenThousandths();
    if (atual >= anterior)
        return QLatin1Char('+') + percentual(atual.tenThousandths() - base, base, 2) + QLatin1Char('%');
    return QLatin1Char('-') + percentual(base - atual.tenThousandths(), base, 2) + QLatin1Char('%');
}

QString DocumentoSituacaoGeral::tempoMedio(const SituacaoGeral::Hora &hora)
{
    // An hour with no stays gives an empty cell, which also keeps divideArredondando away from a
    // zero divisor.
    if (hora.estadias == 0)
        return QString();
    // The mean is rounded to whole minutes, then split into hours and minutes: 125 minutes over 2
    // stays is 62,5, which rounds to 63 and prints as "01:03".
    const qint64 minutos = divideArredondando(hora.minutosTotal, hora.estadias);
    return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QString DocumentoSituacaoGeral::meses(int lancamentos)
{
    // The singular is used only for exactly 1, so 0 reads "0 meses".
    return lancamentos == 1 ? tr("1 mês") : QString::number(lancamentos) + QLatin1Char(' ') + tr("meses");
}

QStringList DocumentoSituacaoGeral::corpo(const SituacaoGeral::Filtros &filtros, const SituacaoGeral::Resultado &resultado)
{
    QStringList linhas{QStringLiteral("    <h1>") + DocumentoRelatorio::escapa(titulo()) + QStringLiteral("</h1>")};
    // The current year's months serve its own row, the average and every comparison below.
    const auto &atual = resultado.meses[0];

    if (filtros.movimentacao) {
        linhas << QStringLiteral("    <h2>") + tr("Movimentação") + QStringLiteral(" (") + tr("Faturamento") + QStringLiteral(")</h2>")
               << QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\">");
        linhas << cabecalhoMeses(resultado.ano) << QStringLiteral("        <tr>");
        // A current month with no revenue and no vehicles reads "Sem dados", while earlier years
        // print their values even when they are zero.
        for (const SituacaoGeral::Mes &mes : atual)
            linhas << celulaCentrada(mes.faturamento == Money() && mes.veiculos == 0 ? tr("Sem dados") + QStringLiteral("<br>")
                                                                                       : valorDoMes(mes));
        linhas << QStringLiteral("        </tr>") << linhaVazia(12);
        const SituacaoGeral::Mes total = SituacaoGeral::totalDoAno(atual);
        // The average divides the year's total by 12, however many months had data. Vehicles round
        // to a whole count, so 30 gives 3.
        linhas << QStringLiteral("        <tr><td colspan=\"12\" align=\"center\">") + tr("Média do período") + QStringLiteral(": ")
                      + DocumentoRelatorio::dinheiro(total.faturamento.multipliedBy(1, 12).roundedToChargedCents())
                      + QStringLiteral(" (") + QString::number(divideArredondando(total.veiculos, 12)) + QLatin1Char(' ')
                      + tr("veículos") + QStringLiteral(")</td></tr>")
               << linhaVazia(12);
        // One block per earlier year: its months first, then how each current month compares with
        // the same month of that year.
        for (int anterior = 1; anterior <= 2; ++anterior) {
            linhas << cabecalhoMeses(resultado.ano - anterior) << QStringLiteral("        <tr>");
            for (const SituacaoGeral::Mes &mes : resultado.meses[anterior])
                linhas << celulaCentrada(valorDoMes(mes));
            linhas << QStringLiteral("        </tr>") << QStringLiteral("        <tr>");
            for (int mes = 0; mes < 12; ++mes)
                linhas << celulaCentrada(comparacao(atual[mes].faturamento, resultado.meses[anterior][mes].faturamento));
            linhas << QStringLiteral("        </tr>") << linhaVazia(12);
        }
        linhas << QStringLiteral("    </table>");

        linhas << QStringLiteral("    <h2>") + tr("Movimentação") + QStringLiteral(" (") + tr("Tempo médio") + QStringLiteral(")</h2>")
               << QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\">") << QStringLiteral("        <tr>");
        // Twenty-four heading cells, one per hour, each covering minute 00 to minute 59 of that
        // hour.
        for (int hora = 0; hora < 24; ++hora) {
            const QString hh = QStringLiteral("%1").arg(hora, 2, 10, QLatin1Char('0'));
            linhas << kCabecalhoPreto + hh + tr(":00 às ") + hh + QStringLiteral(":59</td>");
        }
        linhas << QStringLiteral("        </tr>") << QStringLiteral("        <tr>");
        // Each hour shows its average stay above its stay count; an hour without stays shows only
        // "(0)".
        for (const SituacaoGeral::Hora &hora : resultado.horas)
            linhas << celulaCentrada(tempoMedio(hora) + QStringLiteral("<br>(") + QString::number(hora.estadias) + QLatin1Char(')'));
        linhas << QStringLiteral("        </tr>") << QStringLiteral("    </table>");
    }

    if (filtros.mensalistas) {
        // Checking the count first avoids a zero divisor in the average of days late.
        const QString dias = resultado.lancamentosAtrasados == 0
                                 ? tr("Sem dados")
                                 : QString::number(divideArredondando(resultado.diasAtrasoTotal, resultado.lancamentosAtrasados));
        // The count is checked here although percentual handles zero itself, so that "Sem dados"
        // does not get a "%" appended.
        const QString inadimplencia = resultado.lancamentos == 0
                                          ? tr("Sem dados")
                                          : percentual(resultado.lancamentosAtrasados, resultado.lancamentos, 1) + QLatin1Char('%');
        linhas << QStringLiteral("    <h2>") + tr("Mensalistas") + QStringLiteral("</h2>")
               << QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\">") << QStringLiteral("        <tr>");
        for (const QString &rotulo : {tr("Inadimplência geral"), tr("Dias de atraso (média)"), tr("Perdas últimos 3 meses"),
                                      tr("Perdas últimos 6 meses")})
            linhas << kCabecalhoPreto + rotulo + QStringLiteral("</td>");
        // The loss counts print as plain numbers, with no percent sign.
        linhas << QStringLiteral("        </tr>") << QStringLiteral("        <tr>") << celulaCentrada(inadimplencia)
               << celulaCentrada(dias) << celulaCentrada(QString::number(resultado.perdas3Meses))
               << celulaCentrada(QString::number(resultado.perdas6Meses)) << QStringLiteral("        </tr>")
               << QStringLiteral("    </table>");

        using Frase = std::function<QString(const SituacaoGeral::Cliente &)>;
        // Builds one table cell: a heading, then one centred paragraph per client with the escaped
        // name and the phrase in parentheses. The heading is a translated label inserted as is.
        const auto lista = [](const QString &nome, const QList<SituacaoGeral::Cliente> &clientes, const Frase &frase) {
            QStringList celula{QStringLiteral("        <td valign=\"top\">"),
                               QStringLiteral("          <h4 style=\"text-align:center;\">") + nome + QStringLiteral("</h4>")};
            for (const SituacaoGeral::Cliente &c : clientes)
                celula << QStringLiteral("          <p style=\"text-align:center;\">") + DocumentoRelatorio::escapa(c.nome)
                              + QStringLiteral(" (") + frase(c) + QStringLiteral(")</p>");
            celula << QStringLiteral("        </td>");
            return celula;
        };
        // Shared word pieces with their surrounding spaces, so the phrases read like "... em 3
        // meses".
        const QString em = QLatin1Char(' ') + tr("em") + QLatin1Char(' ');
        const QString vezes = QLatin1Char(' ') + tr("vezes");
        linhas << QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"0\">") << QStringLiteral("      <tr>");
        // The first row of three lists starts here. A vezesAtraso of 0 or less reads "nunca
        // atrasou", and exactly 1 gets its own wording.
        linhas << lista(tr("Clientes que menos atrasam"), resultado.menosAtrasam, [&](const SituacaoGeral::Cliente &c) {
            const QString atraso = c.vezesAtraso <= 0   ? tr("nunca atrasou")
                                   : c.vezesAtraso == 1 ? tr("atrasou uma vez")
                                                        : tr("atrasou") + QLatin1Char(' ') + QString::number(c.vezesAtraso) + vezes;
            return atraso + em + meses(c.lancamentos);
        });
        linhas << lista(tr("Usam pouco o estacionamento"), resultado.usamPouco, [&](const SituacaoGeral::Cliente &c) {
            return QString::number(c.estadiasLivres) + vezes + em + meses(c.lancamentos);
        });
        linhas << lista(tr("Clientes mais antigos"), resultado.maisAntigos, [&](const SituacaoGeral::Cliente &c) {
            return c.lancamentos == 0 ? tr("chegou agora") : meses(c.lancamentos);
        });
        // An empty spacer row separates the two rows of three lists.
        linhas << QStringLiteral("      </tr>") << QStringLiteral("      <tr><td colspan=\"3\">&nbsp;</td></tr>")
               << QStringLiteral("      <tr>");
        linhas << lista(tr("Usam muito o estacionamento"), resultado.usamMuito, [&](const SituacaoGeral::Cliente &c) {
            // The period's free stays are made into a Money and passed through multipliedBy with
            // the client's number of monthly entries, then printed in money format followed by "ao
            // dia".
            return QString::number(c.estadiasLivresNoPeriodo) + vezes + em + meses(c.lancamentos) + QStringLiteral(" - ")
                   + DocumentoRelatorio::dinheiro(Money::fromUnits(c.estadiasLivresNoPeriodo).multipliedBy(1, c.lancamentos))
                   + QLatin1Char(' ') + tr("ao dia");
        });
        linhas << lista(tr("Clientes que mais atrasam"), resultado.maisAtrasam, [&](const SituacaoGeral::Cliente &c) {
            const QString atraso = c.diasAtraso <= 0   ? tr("nunca atrasou")
                                   : c.diasAtraso == 1 ? tr("atrasou um dia")
                                                       : tr("atrasou") + QLatin1Char(' ') + QString::number(c.diasAtraso)
                                                             + QLatin1Char(' ') + tr("dias");
            return atraso + em + meses(c.lancamentos);
        });
        linhas << lista(tr("Clientes que menos pagam"), resultado.menosPagam, [&](const SituacaoGeral::Cliente &c) {
            // "R$" is written here before the amount because dinheiro prints the number alone.
            return tr("pagou") + QStringLiteral(" R$ ") + DocumentoRelatorio::dinheiro(c.totalPago) + em + meses(c.lancamentos);
        });
        linhas << QStringLiteral("      </tr>") << QStringLiteral("    </table>");
    }
    return linhas;
}

TabelaRelatorio DocumentoSituacaoGeral::tabela(const SituacaoGeral::Resultado &resultado)
{
    TabelaRelatorio tabela;
    tabela.titulo = titulo();
    tabela.colunas = {tr("Ano"), tr("Mês"), tr("Faturamento"), tr("Veículos")};
    // The oldest year comes first: anterior 2 is ano − 2, counting down to the current year, for
    // 36 rows in all.
    for (int anterior = 2; anterior >= 0; --anterior)
        for (int mes = 0; mes < 12; ++mes) {
            const SituacaoGeral::Mes &m = resultado.meses[anterior][mes];
            tabela.linhas.append({CelulaRelatorio::deInteiro(resultado.ano - anterior), CelulaRelatorio::deTexto(NomeMes(mes + 1)),
                                  CelulaRelatorio::deDinheiro(m.faturamento), CelulaRelatorio::deInteiro(m.veiculos)});
        }
    // The summary totals only the current year, not all three years listed.
    const SituacaoGeral::Mes total = SituacaoGeral::totalDoAno(resultado.meses[0]);
    tabela.resumo = {{tr("Faturamento"), CelulaRelatorio::deDinheiro(total.faturamento)},
                     {tr("Veículos"), CelulaRelatorio::deInteiro(total.veiculos)}};
    return tabela;
}
