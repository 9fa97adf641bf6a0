#pragma once

#include "desk/registers/convenio.h"
#include "common/falha_cadastro.h"

#include <QList>
#include <QSqlDatabase>

#include <optional>

// The statements of the agreement register: the agreements users define by hand. The "TABELA"
// agreements that the vehicle type register keeps are neither listed nor written here. Values
// are bound; database errors are thrown as DatabaseException.
class ConveniosOperacoes
{
public:
    explicit ConveniosOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // The active agreements without a table, in the order the server returns them.
    QList<TConvenio> listar() const;
    // The active agreement with that id (of any kind), or nothing.
    std::optional<TConvenio> ler(int id) const;

    // Checks and writes the agreement (inserted when its id is 0; the new id is then set). A
    // prepaid agreement is always paid by the driver.
    std::optional<TFalhaCadastro> gravar(TConvenio &convenio) const;
    // Deactivates the agreement; stays that used it keep its id.
    void excluir(int id) const;

private:
    QSqlDatabase m_db;
};
