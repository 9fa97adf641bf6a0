#pragma once

#include "common/money.h"
#include "desk/printing/trabalho_impressao.h"
#include "desk/tariff/tarifacao_dados.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The entry ticket. The desk sets every value after storing the stay and runs Execute; the
// ticket prints in line mode (40 columns) or page mode (a drawn page with the plate's Code 39
// barcode), once or twice.
class TCupom : public TrabalhoImpressao
{
    Q_DECLARE_TR_FUNCTIONS(TCupom)

public:
    void SetDuasVias(bool valor) { m_duasVias = valor; }
    void SetMensagem(const QString &valor) { m_mensagem = valor; }
    void SetNumeroCupom(int valor) { m_numeroCupom = valor; }
    void SetPlaca(const QString &valor) { m_placa = valor; }
    void SetDescricao(const QString &valor) { m_descricao = valor; }
    void SetTipoVeiculo(const QString &valor) { m_tipoVeiculo = valor; }
    void SetEntrada(const QDateTime &valor) { m_entrada = valor; }
    void SetCodigoBarras(const QString &valor) { m_codigoBarras = valor; }
    void SetPrePagoMinutos(int valor) { m_prePagoMinutos = valor; }
    void SetPrePagoValor(Money valor) { m_prePagoValor = valor; }
    // Appends a centred line after the ticket's data (the overdue notice of a subscriber).
    void AdicionarLinha(const QString &texto);
    // The vehicle type's prices; all zero (nothing printed) unless the desk sets them.
    void DefinirTarifa(const TTarifacaoDados &tarifa) { m_tarifa = tarifa; }

    QStringList LinhasTexto() const override;
    PaginaImpressao Pagina() const override;
    QString Titulo() const override { return QStringLiteral("TORVANE - Cupom"); }

protected:
    int Vias() const override { return m_duasVias ? 2 : 1; }

private:
    bool m_duasVias = false;
    QString m_mensagem;
    int m_numeroCupom = 0;
    QString m_placa;
    QString m_descricao;
    QString m_tipoVeiculo;
    QDateTime m_entrada;
    QString m_codigoBarras;
    int m_prePagoMinutos = 0;
    Money m_prePagoValor;
    std::optional<QStringList> m_linhasAdicionais;
    TTarifacaoDados m_tarifa;
};
