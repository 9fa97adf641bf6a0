#pragma once

#include "common/falha_cadastro.h"
#include "desk/registers/tipo_veiculo.h"

#include <QList>
#include <QSqlDatabase>

#include <optional>

// The statements of the vehicle type register. A type applied through agreements
// (`Aplicacao` "C") owns one agreement of kind "TABELA" that follows its name; saving a type
// and its agreement is one transaction holding the type's row, so two desks saving the same
// type leave one agreement and an interrupted save leaves neither half. Values are bound;
// database errors are thrown as DatabaseException.
class TiposVeiculosOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(TiposVeiculosOperacoes)

public:
    explicit TiposVeiculosOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // The active types, in the order the server returns them.
    QList<TTipoVeiculo> listar() const;
    // The descriptions of the active types an entry can take whose table cannot price a stay
    // of 3 or 8 hours: every exit of such a type past its first prices would fail.
    QStringList tabelasIncompletas() const;

    // Checks, normalises the clock fields and writes the type (inserted when its id is 0; the
    // new id is then set), then keeps its "TABELA" agreement in step. Gives the failure
    // instead when a value is refused or the type no longer exists.
    std::optional<TFalhaCadastro> gravar(TTipoVeiculo &tipo) const;

    // Why the type cannot be deleted now (a vehicle of the type in the yard, a subscriber's
    // vehicle of the type), or nothing.
    std::optional<TFalhaCadastro> impedimentoExclusao(int id) const;
    // Deactivates the type after checking impedimentoExclusao() again; its "TABELA" agreement
    // is left as it is.
    std::optional<TFalhaCadastro> excluir(int id) const;

private:
    void sincronizaConvenio(const TTipoVeiculo &tipo) const;

    QSqlDatabase m_db;
};
