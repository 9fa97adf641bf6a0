/*
 * Builds the establishment header in two forms from the same fields: a list of text rows for line
 * mode, and text drawn on a page for page mode. Both keep the same order: the wrapped, centred
 * name, an optional tax line, a rule, the free lines and a closing rule. The same two flags decide
 * the tax line and the final rule in both forms, so a change to one form usually needs the
 * matching change in the other.
 */
#include "desk/printing/cabecalho_impressao.h"

#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"
#include "desk/printing/quebra_texto.h"
#include "desk/printing/texto_impressao.h"

using namespace TextoImpressao;

QString CabecalhoImpressao::linhaFiscal() const
{
    // With pessoaFisica set and cpfCnpj "123", the line starts "CPF 123". An empty number still
    // leaves the label and a trailing blank.
    QString linha = (pessoaFisica ? tr("CPF") : tr("CNPJ")) + u' ' + cpfCnpj;
    if (!cpfCnpj.isEmpty() && !inscricaoMunicipal.isEmpty())
        linha += QStringLiteral("    ");
    if (!inscricaoMunicipal.isEmpty())
        linha += tr("IM") + u' ' + inscricaoMunicipal;
    return linha;
}

QStringList CabecalhoImpressao::linhasTexto(bool fiscalSempre, bool reguaSomenteComLinhas) const
{
    QStringList resultado;
    // A wrapped line keeps the carriage return of the wrap: it is part of the centred text.
    for (const QString &linha : DivideLinhas(QuebraTexto(razaoSocial, Colunas)))
        resultado << Centraliza(RemoveAcentos(linha), Colunas);
    if (fiscalSempre || IdiomaBrasileiro())
        resultado << Centraliza(linhaFiscal(), Colunas);
    resultado << Regua();
    for (const QString &linha : linhas)
        resultado << Centraliza(RemoveAcentos(linha), Colunas);
    if (!linhas.isEmpty() || !reguaSomenteComLinhas)
        resultado << Regua();
    return resultado;
}

double CabecalhoImpressao::desenha(PaginaImpressao &pagina, bool fiscalSempre, bool reguaSomenteComLinhas) const
{
    double y = 0;
    // Page mode wraps and centres the name at 30 columns instead of Colunas, with name rows 38
    // units apart. Each later row takes 30 units, and the returned y is where the caller continues
    // drawing.
    for (const QString &linha : DivideLinhas(QuebraTexto(razaoSocial, 30))) {
        pagina.texto(0, y, 18, true, Centraliza(RemoveAcentos(linha), 30));
        y += 38;
    }
    if (fiscalSempre || IdiomaBrasileiro()) {
        pagina.texto(0, y, 13, true, Centraliza(linhaFiscal(), Colunas));
        y += 30;
    }
    ReguaPagina(pagina, y);
    y += 30;
    for (const QString &linha : linhas) {
        pagina.texto(0, y, 13, true, Centraliza(RemoveAcentos(TravessoesPagina(linha)), Colunas));
        y += 30;
    }
    if (!linhas.isEmpty() || !reguaSomenteComLinhas) {
        ReguaPagina(pagina, y);
        y += 30;
    }
    return y;
}
