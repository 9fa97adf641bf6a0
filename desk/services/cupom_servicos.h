#pragma once

#include "desk/printing/trabalho_impressao.h"
#include "desk/services/ordem_servico.h"

#include <QDateTime>
#include <QString>
#include <QSqlDatabase>
#include <QStringList>

// The coupon of a service order: the establishment's header (the tax line in every language),
// the services, and the plate, issue, customer and delivery lines. The order's number is not
// printed.
class TCupomServicos : public TrabalhoImpressao
{
    Q_DECLARE_TR_FUNCTIONS(TCupomServicos)

public:
    // The descriptions of the order's items, in order; empty ones are skipped.
    void SetItens(const QStringList &valor) { m_itens = valor; }
    void SetPlaca(const QString &valor) { m_placa = valor; }
    void SetEmissao(const QDateTime &valor) { m_emissao = valor; }
    void SetNome(const QString &valor) { m_nome = valor; }
    void SetTelefone(const QString &valor) { m_telefone = valor; }
    // Day/month and hours:minutes as typed; the delivery line is printed only with a date.
    void SetEntrega(const QString &data, const QString &hora);

    // The order's fields and items, issued at `emissao`.
    void Preencher(const TOrdemServico &ordem, const QDateTime &emissao);
    // Mode, extra lines and header from the settings row. False when the row is missing.
    bool CarregarConfiguracoes(const QSqlDatabase &db);

    QStringList LinhasTexto() const override;
    PaginaImpressao Pagina() const override;
    QString Titulo() const override { return QStringLiteral("TORVANE - Cupom de servicos"); }

private:
    QStringList LinhasRodape() const;

    QStringList m_itens;
    QString m_placa;
    QDateTime m_emissao;
    QString m_nome;
    QString m_telefone;
    QString m_entrega;
};
