#pragma once

#include "common/falha_cadastro.h"
#include "desk/registers/tipo_servico.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>

#include <optional>

// The statements of the service type register, which works on the whole table. Values are
// bound; database errors are thrown as DatabaseException.
class TiposServicosOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(TiposServicosOperacoes)

public:
    explicit TiposServicosOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // Every type, in id order.
    QList<TTipoServico> listar() const;
    // Writes the type (inserted when its id is 0; the new id is then set): the description in
    // upper case, cut to its column; the price refused when negative or not in whole cents.
    std::optional<TFalhaCadastro> gravar(TTipoServico &tipo) const;
    // Deletes the type for good. The orders that hold items of it keep their own copies.
    void excluir(int id) const;

private:
    QSqlDatabase m_db;
};
