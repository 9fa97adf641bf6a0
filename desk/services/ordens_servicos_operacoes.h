#pragma once

#include "common/falha_cadastro.h"
#include "desk/services/ordem_servico.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QSqlDatabase>

#include <optional>

// The statements of service orders. A save is one transaction that starts by locking the
// settings row, so two desks never give two open orders one number, and that writes the order,
// its items and its totals together. Values are bound; database errors are thrown as
// DatabaseException.
class OrdensServicosOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(OrdensServicosOperacoes)

public:
    static constexpr int MaiorNumero = 9998;

    explicit OrdensServicosOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // The active service types by description.
    QList<TTipoServico> tiposAtivos() const;
    // The server's clock.
    QDateTime agora() const;

    // The order with its items in id order, or nothing when it does not exist. An item whose
    // service type was deleted keeps its own description.
    std::optional<TOrdemServico> carregar(int id) const;
    // The items of an order, as charged.
    QList<TServicoItemModel> itens(int idOS) const;

    // Checks and writes the order (numbered when new; its id and number are then set), its
    // items and totals. Gives the failure instead, with nothing written.
    std::optional<TFalhaCadastro> gravar(TOrdemServico &ordem) const;
    // The quick order: one service of type `idTipoServico`, without attachment to a vehicle.
    std::optional<TFalhaCadastro> gravarRapido(TOrdemServico &ordem, int idTipoServico,
                                               const QString &observacoes) const;

    // Deletes the order and its items together.
    void excluir(int id) const;

    // The number after `atual` (1 after MaiorNumero) that is not in use, or nothing when
    // every number is.
    static std::optional<int> proximoNumero(int atual, const QSet<int> &emUso);

private:
    std::optional<TFalhaCadastro> escreve(TOrdemServico &ordem) const;
    QString estadoItens(int idOS) const;

    QSqlDatabase m_db;
};
