#pragma once

#include "desk/printing/trabalho_impressao.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The lost-ticket declaration the driver signs before taking the vehicle out. Only printed,
// never stored.
class TTermoExtravio : public TrabalhoImpressao
{
    Q_DECLARE_TR_FUNCTIONS(TTermoExtravio)

public:
    void SetNome(const QString &valor) { m_nome = valor; }
    void SetDocumento(const QString &valor) { m_documento = valor; }
    void SetPlaca(const QString &valor) { m_placa = valor; }
    void SetDescricao(const QString &valor) { m_descricao = valor; }
    void SetEntrada(const QDateTime &valor) { m_entrada = valor; }

    QStringList LinhasTexto() const override;
    PaginaImpressao Pagina() const override;
    QString Titulo() const override { return QStringLiteral("TORVANE - Termo"); }

private:
    // The body of the declaration; the last sentence is capitalised differently in page mode.
    QStringList Corpo(bool modoPagina) const;
    QString LinhaEntrada() const;

    QString m_nome;
    QString m_documento;
    QString m_placa;
    QString m_descricao;
    QDateTime m_entrada;
};
