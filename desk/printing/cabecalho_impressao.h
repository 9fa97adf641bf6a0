#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class PaginaImpressao;

// The establishment's block at the top of every desk printout (tickets, receipts, declarations,
// service coupons, cash statements): the name wrapped and centred, the tax line, a rule, the
// free header lines and their closing rule.
class CabecalhoImpressao
{
    Q_DECLARE_TR_FUNCTIONS(CabecalhoImpressao)

public:
    QString razaoSocial;
    bool pessoaFisica = false;
    QString cpfCnpj;
    QString inscricaoMunicipal;
    QStringList linhas; // the free header text, one entry per line

    // The tax line: "CNPJ"/"CPF", the number, and "IM" with the municipal registration.
    QString linhaFiscal() const;

    // Line mode, 40 columns. The tax line is printed in Brazilian Portuguese only, unless
    // `fiscalSempre`; the rule after the free lines also without free lines, unless
    // `reguaSomenteComLinhas`.
    QStringList linhasTexto(bool fiscalSempre = false, bool reguaSomenteComLinhas = false) const;
    // Page mode from y = 0; returns the y below the block.
    double desenha(PaginaImpressao &pagina, bool fiscalSempre = false, bool reguaSomenteComLinhas = false) const;
};
