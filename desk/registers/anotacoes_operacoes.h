#pragma once

#include "desk/registers/anotacao.h"
#include "common/falha_cadastro.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>

#include <optional>

// The statements of the plate note register. At most one active note per plate: the check and
// the write run under one server lock ("anotacoes"). Users without the notes right may
// write plates and texts but neither block an entry, nor print a note, nor delete: the
// operations keep those flags as stored for them. Values are bound; database errors are thrown
// as DatabaseException.
class AnotacoesOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(AnotacoesOperacoes)

public:
    static constexpr const char *NomeTrava = "anotacoes";

    // `restringe`: the user may set the flags and delete.
    AnotacoesOperacoes(const QSqlDatabase &db, bool restringe) : m_db(db), m_restringe(restringe) {}

    // The active notes, in the order the server returns them.
    QList<TAnotacao> listar() const;
    // Checks and writes the note (inserted when its id is 0; the new id is then set).
    std::optional<TFalhaCadastro> gravar(TAnotacao &anotacao) const;
    // Deactivates the note; false, with nothing done, for a user without the right.
    bool excluir(int id) const;

private:
    QSqlDatabase m_db;
    bool m_restringe;
};
