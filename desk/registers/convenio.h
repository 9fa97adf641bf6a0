#pragma once

#include "common/money.h"
#include "common/falha_cadastro.h"
#include "desk/tariff/tarifacao_dados.h"

#include <QSqlRecord>
#include <QCoreApplication>
#include <QString>

#include <optional>

// A partner agreement: one row of `convenios`. A new value holds what a row the register
// includes starts with (no kind chosen yet: `Tipo` keeps the column's default).
struct TConvenio
{
    Q_DECLARE_TR_FUNCTIONS(TConvenio)

public:
    int id = 0;
    QString Descricao;
    int Minutos = 0;
    Money Valor;
    QString Cobranca = QStringLiteral("CLIENTE"); // "CLIENTE" or "CONVENIADO"
    bool PrePago = false;
    int DescontoPercentual = 0; // whole per cent
    Money DescontoValor;
    int IdTabela = 0;
    QString Tipo = QStringLiteral("MINUTOS"); // "MINUTOS", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "TABELA"

    bool operator==(const TConvenio &) const = default;

    static TConvenio doRegistro(const QSqlRecord &registro);

    // Choosing a kind clears what the other kinds use: a discount is paid by the driver, not
    // prepaid, and has no price or minutes; a time agreement has no discount.
    void aplicaTipo(const QString &tipo);

    // The first failure of the values: a kind the register does not edit, a percentage outside
    // 0-100, negative minutes, amounts out of range. A discount above 100 % would make the
    // amount due negative and the desk pay change out of the drawer.
    std::optional<TFalhaCadastro> valida() const;

    // The agreement fields of the tariff record of a stay that carries this agreement; the
    // other fields stay as in `base`.
    TTarifacaoDados dadosTarifacao(TTarifacaoDados base = {}) const;
};
