/*
 * Builds the HTML blocks of the entry's assistant panel: a subscriber's situation, a plate's note
 * and the vehicle types whose tables cannot price a stay. Each public method assembles a body and
 * hands it to bloco. bloco puts a coloured bold header above the body and a "tv:close" link below
 * it, and linha formats one labelled row. Text taken from data is HTML-escaped before it goes in.
 */
#include "desk/entry/alerta_entrada.h"

#include "desk/subscribers/mensalistas_adapter.h"

namespace {

// Only the header is escaped here; cor and corpo are inserted as they come, so callers must escape
// any data they put in corpo.
QString bloco(const QString &cor, const QString &cabecalho, const QString &corpo)
{
    return QStringLiteral("<div style=\"background:%1;color:white;font-weight:bold;text-align:center;padding:6px\">%2</div>"
                          "%3<p align=\"center\"><a href=\"tv:close\">%4</a></p>")
        .arg(cor, cabecalho.toHtmlEscaped(), corpo, AlertaEntrada::tr("ESCONDER ALERTA"));
}

// Both label and value are escaped, so a name containing "<" or "&" shows literally.
QString linha(const QString &rotulo, const QString &valor)
{
    return QStringLiteral("<b>%1:</b> %2<br>").arg(rotulo.toHtmlEscaped(), valor.toHtmlEscaped());
}

} // namespace

// Each type name is escaped on its own and joined with <br>, giving one per line in a bold
// paragraph. An empty list still yields the header with an empty paragraph.
QString AlertaEntrada::tabelasIncompletas(const QStringList &tipos)
{
    QString corpo = QStringLiteral("<p>") + tr("Estes tipos de veículo não conseguem calcular o preço de uma permanência "
                                                "de 3 ou 8 horas; corrija as suas tabelas em Tipos de veículos:")
                                                 .toHtmlEscaped()
                  + QStringLiteral("</p><p><b>");
    QStringList nomes;
    for (const QString &tipo : tipos)
        nomes << tipo.toHtmlEscaped();
    corpo += nomes.join(QStringLiteral("<br>")) + QStringLiteral("</b></p>");
    return bloco(QStringLiteral("#C62828"), tr("TABELA DE PREÇOS INCOMPLETA"), corpo);
}

// SemMensalista falls out of the switch to an empty header, as it does for the colour below.
QString AlertaEntrada::cabecalho(TPreparacaoEntrada::AlertaMensalista situacao)
{
    switch (situacao) {
    case TPreparacaoEntrada::Inadimplente:
        return tr("MENSALISTA INADIMPLENTE");
    case TPreparacaoEntrada::EntradaMensalista:
        return tr("ENTRADA DE MENSALISTA");
    case TPreparacaoEntrada::SemVaga:
        return tr("MENSALISTA SEM VAGA DISPONÍVEL");
    case TPreparacaoEntrada::ForaDoHorario:
        return tr("MENSALISTA FORA DO HORÁRIO");
    case TPreparacaoEntrada::SemMensalista:
        break;
    }
    return QString();
}

// SemVaga and ForaDoHorario share one colour, told apart only by their header.
QString AlertaEntrada::cor(TPreparacaoEntrada::AlertaMensalista situacao)
{
    switch (situacao) {
    case TPreparacaoEntrada::Inadimplente:
        return QStringLiteral("#E00014");
    case TPreparacaoEntrada::EntradaMensalista:
        return QStringLiteral("#638A47");
    case TPreparacaoEntrada::SemVaga:
    case TPreparacaoEntrada::ForaDoHorario:
        return QStringLiteral("#F2C504");
    case TPreparacaoEntrada::SemMensalista:
        break;
    }
    return QString();
}

QString AlertaEntrada::mensalista(const TPreparacaoEntrada &p)
{
    // An Id of 0 means no subscriber was loaded for the plate, so no block is built.
    if (p.Mensalista.Id == 0)
        return QString();
    const TMensalistaModel &m = p.Mensalista;
    QString corpo = QStringLiteral("<p>");
    corpo += linha(tr("Nome"), m.NomeCliente);
    corpo += linha(tr("Plano"), m.DescricaoPlano);
    // The spots row appears only when the yard count has reached the plan's spots: 2 vehicles on 2
    // spots show "2/2", while 1 on 2 shows nothing.
    if (p.VeiculosNoPatio >= m.Vagas)
        corpo += linha(tr("Vagas"), QString::number(p.VeiculosNoPatio) + QLatin1Char('/') + QString::number(m.Vagas));
    if (m.UltimoUso.isValid())
        corpo += linha(tr("Último uso"), m.UltimoUso.toString(QStringLiteral("dd/MM HH:mm")));
    // The overdue rows appear only while ValorDevido is positive; the due-date row further needs a
    // valid overdue date.
    if (m.ValorDevido > Money()) {
        if (m.VencimentoAtrasado.isValid()) {
            const QDate hoje = m.VencimentoAtrasado.addDays(m.DiasAtraso);
            // "Today" is rebuilt as the overdue date plus DiasAtraso. The +1 counts the overdue
            // due date itself, so a count of 0 reads "(1 mês)" and 1 reads "(2 meses)".
            const int meses = TMensalistasAdapter::ContarVencimentos(hoje, m.VencimentoAtrasado) + 1;
            corpo += linha(tr("Vencimento"), m.VencimentoAtrasado.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" (")
                                                 + QString::number(meses) + QLatin1Char(' ')
                                                 + (meses == 1 ? tr("mês") : tr("meses")) + QLatin1Char(')'));
        }
        corpo += linha(tr("Saldo"), tr("R$") + QLatin1Char(' ') + m.ValorPendente.toString());
        corpo += linha(tr("Total devedor"), tr("R$") + QLatin1Char(' ') + m.ValorDevido.toString());
    }
    corpo += QStringLiteral("</p>");
    // Header and colour follow p.Situacao alone, whichever rows were written above.
    return bloco(cor(p.Situacao), cabecalho(p.Situacao), corpo);
}

QString AlertaEntrada::anotacao(const TPreparacaoEntrada &p)
{
    if (!p.TemAnotacao)
        return QString();
    // A note that blocks entry gets the same red as a defaulting subscriber; any other note gets
    // the green of a subscriber's entry.
    return bloco(p.ImpedirEntrada ? QStringLiteral("#E00014") : QStringLiteral("#638A47"),
                 p.ImpedirEntrada ? tr("IMPEDIDO DE ENTRAR") : tr("ANOTAÇÃO"),
                 QStringLiteral("<p align=\"center\">%1</p>").arg(p.Anotacao.toHtmlEscaped()));
}
