/*
 * Builds the lost-ticket declaration in both print modes from the values the setters stored. Corpo
 * supplies the wording to both modes. LinhasTexto stacks the header, title, body, entry line,
 * rule, signature line and blank trailing lines as 40-column text. Pagina draws the header and
 * places the same wording at fixed offsets below it. LinhaEntrada gives both modes the same entry
 * date and time.
 */
#include "desk/printing/termo_extravio.h"

#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"
#include "desk/printing/texto_impressao.h"

using namespace TextoImpressao;

QStringList TTermoExtravio::Corpo(bool modoPagina) const
{
    QStringList corpo;
    // The first two lines keep their lead words on the left and centre only the filled-in value,
    // in 34 and 16 columns. Page mode draws them as the list's first two entries.
    corpo << tr("Eu,") + u' ' + Centraliza(m_nome + u',', 34);
    corpo << tr("portador do documento:") + u' ' + Centraliza(m_documento + u',', 16);
    const QStringList centradas{
        tr("declaro para os devidos fins, ser o"),
        tr("responsavel legal pelo veiculo: "),
        m_descricao + u',' + u' ' + tr("placa:") + u' ' + m_placa + u',',
        tr("e após, assumidamente, haver extraviado"),
        tr("o cupom de retirada do veiculo, emitido"),
        tr("por este estabelecimento venho requerer"),
        tr("a retirada do veiculo em atencao desta"),
        tr("empresa com o Art. 148 do Codigo Penal"),
        tr("Brasileiro, e em minha plena ciencia"),
        modoPagina ? tr("dos Artigos 155 e 157 do mesmo codigo.") : tr("dos artigos 155 e 157 do mesmo codigo."),
    };
    for (const QString &linha : centradas)
        corpo << Centraliza(linha, Colunas);
    return corpo;
}

QString TTermoExtravio::LinhaEntrada() const
{
    return tr("Entrada:") + u' ' + Data(m_entrada) + QStringLiteral(" - ") + tr("Hora:") + u' ' + Hora(m_entrada);
}

QStringList TTermoExtravio::LinhasTexto() const
{
    QStringList l = m_cabecalho.linhasTexto(false, true);
    l << Centraliza(tr("TERMO DE EXTRAVIO"), Colunas) << QString();
    l << Corpo(false);
    l << QString() << LinhaEntrada() << Regua();
    l << QString() << QString();
    // Seven blanks, 31 hyphens and two blanks make the 40 columns. The name below is cut to 31
    // characters so it stays under the line.
    l << QStringLiteral("       -------------------------------  ");
    l << QStringLiteral("       ") + m_nome.left(31) + QStringLiteral("  ");
    l << LinhasFinais(m_linhasExtras);
    return l;
}

PaginaImpressao TTermoExtravio::Pagina() const
{
    PaginaImpressao p;
    // f is the y value the header drawing returns, and every later y offset on the page is added
    // to it.
    const double f = m_cabecalho.desenha(p, false, true);
    p.texto(0, f, 18, true, Centraliza(tr("TERMO DE EXTRAVIO"), 30));
    const QStringList corpo = Corpo(true);
    p.texto(0, f + 50, 13, true, corpo.at(0));
    p.texto(0, f + 80, 13, true, corpo.at(1));
    // Entries from index 2 are drawn 30 points apart from f + 110. The ten centred lines are
    // indexes 2 to 11, so the last lands at f + 110 + 30 * 9 = f + 380, above the entry line at f
    // + 440.
    for (qsizetype i = 2; i < corpo.size(); ++i)
        p.texto(0, f + 110 + 30 * (i - 2), 13, true, corpo.at(i));
    p.texto(0, f + 440, 13, true, LinhaEntrada());
    p.texto(0, f + 530, 13, true, QStringLiteral("       ") + QString(31, QChar(0x2014)) + QStringLiteral("  "));
    p.texto(0, f + 560, 13, true, QStringLiteral("       ") + m_nome.left(31) + QStringLiteral("  "));
    return p;
}
