#pragma once

#include "desk/checkout/pagamento.h"
#include "desk/registers/tipo_veiculo.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <functional>
#include <optional>

// Prepares the exit of a plate's open stay: the attached service order with its delivery
// moment, the agreement, the subscriber and the cover of a plan with more vehicles than spots,
// the tariff table, the voucher and the server's clock, and prices the stay. Give it the
// connection, call it, read the payment.
class TPreparacaoSaida
{
    Q_DECLARE_TR_FUNCTIONS(TPreparacaoSaida)

public:
    explicit TPreparacaoSaida(const QSqlDatabase &db) : m_db(db) {}

    // Fills `pagamento` (which should arrive cleared) for the plate's open stay, with the agreement
    // and voucher chosen at the desk (0 for none). False when the plate has no open stay: the
    // payment is then left as it came. A pricing failure is kept in ErroTarifacao.
    bool Preparar(const QString &placa, int idConvenioEscolhido, int idVoucherEscolhido, TPagamento &pagamento) const;

    // The text the desk shows for a pricing failure.
    static QString TextoErroTarifacao(const QString &mensagem);

    // Takes the voucher on the current row of a query that selected id, Codigo, Descricao, Placa
    // and SaldoAtual into the payment of `placa`; false, taking nothing, for a voucher bound to
    // another plate.
    static bool UsaVoucher(const QSqlQuery &linha, const QString &placa, TPagamento &pagamento);

private:
    using Tarifa = std::function<void(TTarifacaoResultado &, const TTarifacaoDados &)>;
    // Prices the exit again without its discounts: the vehicle's own table alone
    // (PrecoTabela), and with the agreement alone, for what the agreement took off.
    static void avaliaDescontos(TPagamento &pagamento, const TTarifacaoResultado &semTarifa,
                                const std::optional<TTipoVeiculo> &tabelaPropria, const Tarifa &tarifa);
    // The agreement's prices into the pricing data; false (and no agreement) when there is no
    // such agreement, or it is deactivated and `somenteAtivo`.
    bool carregaConvenio(int idConvenio, bool somenteAtivo, TPagamento &pagamento) const;
    void carregaMensalista(const QString &placa, TPagamento &pagamento) const;
    void carregaVoucher(const QString &placa, int idVoucher, TPagamento &pagamento) const;

    QSqlDatabase m_db;
};
