#pragma once

#include "desk/entry/lista_patio_item.h"
#include "desk/printing/trabalho_impressao.h"

#include <QDateTime>
#include <QList>

// The yard check: the open stays by ticket number on the ticket printer, for counting the
// vehicles in the yard against the tickets out.
class TConferencia : public TrabalhoImpressao
{
    Q_DECLARE_TR_FUNCTIONS(TConferencia)

public:
    void SetEstadias(const QList<TListaPatioItem> &valor) { m_estadias = valor; }
    void SetEmissao(const QDateTime &valor) { m_emissao = valor; }

    QStringList LinhasTexto() const override;
    PaginaImpressao Pagina() const override;
    QString Titulo() const override { return QStringLiteral("TORVANE - Conferencia"); }

private:
    // The lines below the establishment's header.
    QStringList Corpo() const;

    QList<TListaPatioItem> m_estadias;
    QDateTime m_emissao;
};
