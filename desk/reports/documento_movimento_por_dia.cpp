/*
 * Renders the per-day report. The document draws one 31-column calendar block per month: a heading
 * row with the month and year, a row of day numbers with weekday abbreviations, and a row of exit
 * counts whose background RelatorioMovimentoPorDia::cor picks from the day's count and the month's
 * maximum. The table lists one row per real day of each month, with its date and exits, in the
 * order of meses.
 */
#include "desk/reports/documento_movimento_por_dia.h"

#include "common/date_functions.h"
#include "common/text_functions.h"

QString DocumentoMovimentoPorDia::titulo(const FiltroMovimentoPorDia &filtro)
{
    QString titulo = tr("RELATÓRIO DE MOVIMENTAÇÃO POR DIA");
    if (filtro.de && filtro.ate)
        titulo += QLatin1Char(' ') + DocumentoRelatorio::periodo(*filtro.de, *filtro.ate);
    if (filtro.incluirMensalistas)
        titulo += QStringLiteral(" (") + tr("COM MENSALISTAS") + QLatin1Char(')');
    return titulo;
}

QStringList DocumentoMovimentoPorDia::corpo(const QString &titulo, const EmpresaRelatorio &empresa,
                                            const QList<MesMovimento> &meses)
{
    QStringList linhas = DocumentoRelatorio::cabecalho(titulo, empresa);
    for (const MesMovimento &mes : meses) {
        // Both values are computed once per month. saidas is indexed by day minus one, so it must
        // hold at least diasNoMes entries.
        const int dias = mes.diasNoMes();
        const int maximo = mes.maximo();
        linhas << QStringLiteral("    <table cellspacing=\"0\" cellpadding=\"2\">")
               << QStringLiteral("      <tr><td colspan=\"31\" align=\"center\" style=\"background-color:#000000;"
                                 "color:#ffffff;font-weight:bold\">")
                      + NomeMes(mes.mes) + QLatin1Char(' ') + tr("de") + QLatin1Char(' ') + QString::number(mes.ano)
                      + QStringLiteral("</td></tr>");
        QString numeros = QStringLiteral("      <tr>");
        // Only the month's real days get a number cell; the count row below pads to 31.
        for (int dia = 1; dia <= dias; ++dia) {
            // The weekday name has its accents removed and is cut to its first three letters in
            // upper case.
            const QString semana = RemoveAcentos(NomeDiaSemana(QDate(mes.ano, mes.mes, dia))).left(3).toUpper();
            // Days are zero-padded to two digits, so 5 shows as "05".
            numeros += QStringLiteral("<td align=\"center\">%1<br>%2</td>").arg(dia, 2, 10, QLatin1Char('0')).arg(semana);
        }
        linhas << numeros + QStringLiteral("</tr>");
        QString contagens = QStringLiteral("      <tr>");
        for (int dia = 1; dia <= 31; ++dia) {
            // The days a short month lacks keep their place, empty.
            if (dia > dias) {
                contagens += QStringLiteral("<td></td>");
                continue;
            }
            const int saidas = mes.saidas[dia - 1];
            // The day's count against the month's busiest day chooses the cell's background
            // colour.
            contagens += QStringLiteral("<td align=\"center\" style=\"background-color:%1;font-weight:bold;"
                                        "font-size:12px;color:#000000;text-align:center\">%2</td>")
                             .arg(QLatin1String(RelatorioMovimentoPorDia::cor(saidas, maximo)))
                             .arg(saidas);
        }
        linhas << contagens + QStringLiteral("</tr>") << QStringLiteral("    </table>") << QStringLiteral("    <br>");
    }
    return linhas;
}

TabelaRelatorio DocumentoMovimentoPorDia::tabela(const QString &titulo, const QList<MesMovimento> &meses)
{
    TabelaRelatorio tabela;
    tabela.titulo = titulo;
    tabela.colunas << tr("Data") << tr("Saídas");
    for (const MesMovimento &mes : meses) {
        // Only days that exist in the month get a row, with no padding to 31, and the date comes
        // from the month's year, month and day.
        for (int dia = 1; dia <= mes.diasNoMes(); ++dia)
            tabela.linhas.append({CelulaRelatorio::deData(QDate(mes.ano, mes.mes, dia)),
                                  CelulaRelatorio::deInteiro(mes.saidas[dia - 1])});
    }
    return tabela;
}
