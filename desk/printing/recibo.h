#pragma once

#include "common/money.h"
#include "desk/printing/trabalho_impressao.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The receipt of one payment (a row of `recibos`), in line mode or page mode; never two copies.
class TRecibo : public TrabalhoImpressao
{
    Q_DECLARE_TR_FUNCTIONS(TRecibo)

public:
    void SetNumeroCupom(int valor) { m_numeroCupom = valor; }
    void SetPlaca(const QString &valor) { m_placa = valor; }
    void SetTipoVeiculo(const QString &valor) { m_tipoVeiculo = valor; }
    void SetDescricao(const QString &valor) { m_descricao = valor; }
    // A date-time is printed only when present (neither null nor the zero date-time).
    void SetEmissao(const QDateTime &valor) { m_emissao = valor; }
    void SetEntrada(const QDateTime &valor) { m_entrada = valor; }
    void SetSaida(const QDateTime &valor) { m_saida = valor; }
    // The stay's length as stored ("01:00"); every ":00" is dropped ("01").
    void SetTempo(const QString &valor);
    void SetClienteCpfCnpj(const QString &valor) { m_clienteCpfCnpj = valor; }
    void SetClienteNome(const QString &valor) { m_clienteNome = valor; }
    void SetExtrato(const QStringList &valor) { m_extrato = valor; }
    void SetValorPago(Money valor) { m_valorPago = valor; }
    void SetFormaPagamento(const QString &valor) { m_formaPagamento = valor; }

    // The name printed for a payment method code: codes 1 to 7 by name, none for the others
    // (subscriber's invoice, cancellation, unknown codes).
    static QString NomeFormaPagamento(int codigo);

    QStringList LinhasTexto() const override;
    PaginaImpressao Pagina() const override;
    QString Titulo() const override { return QStringLiteral("TORVANE - Recibo"); }

private:
    QString LinhaMomento(const QString &rotulo, int largura, const QDateTime &momento) const;

    int m_numeroCupom = 0;
    QString m_placa;
    QString m_tipoVeiculo;
    QString m_descricao;
    QDateTime m_emissao;
    QDateTime m_entrada;
    QDateTime m_saida;
    QString m_tempo;
    QString m_clienteCpfCnpj;
    QString m_clienteNome;
    QStringList m_extrato;
    Money m_valorPago;
    QString m_formaPagamento;
};
