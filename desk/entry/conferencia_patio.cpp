/*
 * Lays out the yard check report: one line per open stay with coupon number, entry time, plate and
 * description. Corpo feeds both outputs; LinhasTexto frames it with the header's text lines and
 * the final lines, while Pagina draws the header and then each body line.
 */
#include "desk/entry/conferencia_patio.h"

#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"
#include "desk/printing/texto_impressao.h"

using namespace TextoImpressao;

QStringList TConferencia::Corpo() const
{
    QStringList l;
    l << Centraliza(tr("DEMONSTRATIVO DE CONFERENCIA"), Colunas);
    l << Regua();
    // The description is stripped of accents and cut to 18 characters to fit the line.
    for (const TListaPatioItem &e : m_estadias)
        l << NumeroCupom(e.NumeroCupom.toInt()) + QStringLiteral("  ") + Hora(e.Entrada) + QStringLiteral("  ") + e.Placa
                 + QStringLiteral("  ") + RemoveAcentos(e.Descricao).left(18);
    l << Regua();
    l << Centraliza(tr("EMISSAO") + QStringLiteral(": ") + Data(m_emissao) + u' ' + tr("AS") + u' ' + Hora(m_emissao),
                    Colunas);
    return l;
}

QStringList TConferencia::LinhasTexto() const
{
    return m_cabecalho.linhasTexto() + Corpo() + LinhasFinais(m_linhasExtras);
}

PaginaImpressao TConferencia::Pagina() const
{
    PaginaImpressao p;
    double y = m_cabecalho.desenha(p);
    // Drawing starts where the header left off, each line at size 13 and 30 units below the last.
    for (const QString &linha : Corpo()) {
        p.texto(0, y, 13, true, TravessoesPagina(linha));
        y += 30;
    }
    return p;
}
