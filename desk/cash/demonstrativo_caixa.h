#pragma once

#include "desk/cash/fechamento_caixa.h"
#include "desk/printing/trabalho_impressao.h"

#include <QStringList>

// The closing statement "DEMONSTRATIVO DE CAIXA" of one closing: the establishment's header,
// the shift, the totals, the blind count, the vehicles still in the yard, the supplies and
// withdrawals, the cancelled stays, the operator's signature and the audit trail's head. Printed after the closing's commit from what
// the closing read, so it can be printed again when the printer fails.
class TDemonstrativoCaixa : public TrabalhoImpressao
{
    Q_DECLARE_TR_FUNCTIONS(TDemonstrativoCaixa)

public:
    // The closing and the settings row it locked (mode, extra lines, header).
    void SetFechamento(const TFechamentoCaixa &fechamento);

    QStringList LinhasTexto() const override;
    PaginaImpressao Pagina() const override;
    QString Titulo() const override { return QStringLiteral("TORVANE - Caixa"); }

private:
    struct Total
    {
        QString nome;
        QString valor;
    };
    // The totals after the cash line, in the statement's order, each only when above zero.
    QList<Total> TotaisPositivos() const;
    QStringList LinhasShift() const;
    QString LinhaTotal(const QString &nome, const QString &valor) const;
    QStringList LinhasPatio() const;
    QStringList LinhasSuprimentosSangrias() const;
    QStringList LinhasCancelados() const;
    // Expected, counted and difference of the cash and of the card slips counted; none without
    // a blind count.
    QStringList LinhasConferencia() const;
    // The audit trail's row count and head seal (two lines of 32 characters), centred.
    QStringList LinhasAuditoria() const;

    TFechamentoCaixa m_f;
};
