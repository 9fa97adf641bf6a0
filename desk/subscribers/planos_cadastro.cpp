/*
 * Reads and writes the `planos` table for the plans register. Listar maps rows to TPlano in id
 * order. Gravar trims and checks the plan, then inserts or updates it inside a transaction and
 * records the change through AlteracaoCadastro. Excluir refuses while EmUso finds an active
 * subscriber on the plan, and otherwise deactivates the row. Refusals come back as TFalhaCadastro
 * values that name the field for the window to focus.
 */
#include "desk/subscribers/planos_cadastro.h"

#include "common/audit/alteracao_cadastro.h"
#include "common/sql.h"
#include "common/validacao_cadastro.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString tr(const char *texto)
{
    return QCoreApplication::translate("TPlanosCadastro", texto);
}

} // namespace

QList<TPlano> TPlanosCadastro::Listar(bool somenteAtivos) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Only the filter changes with somenteAtivos; both queries sort by id.
    Sql::exec(query, QStringLiteral("SELECT id, Descricao, Vagas, ValorMensal, Configuracao FROM planos")
                         + (somenteAtivos ? QStringLiteral(" WHERE _active=\"Y\"") : QString())
                         + QStringLiteral(" ORDER BY id"));
    QList<TPlano> planos;
    while (query.next())
        planos.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(),
                       Money::fromSqlValue(query.value(3)), query.value(4).toString()});
    return planos;
}

std::optional<TFalhaCadastro> TPlanosCadastro::Gravar(TPlano &plano) const
{
    // The trimmed text is written back into the caller's plan, so a description of spaces alone
    // counts as empty.
    plano.Descricao = plano.Descricao.trimmed();
    if (plano.Descricao.isEmpty() || plano.Descricao.size() > 60)
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Você deve digitar a DESCRIÇÃO do plano."), QStringLiteral("Descricao")};
    if (plano.Vagas < 0 || plano.Vagas > 99)
        return TFalhaCadastro{tr("FALTA DADOS"), tr("O número de VAGAS deve estar entre 0 e 99."), QStringLiteral("Vagas")};
    if (auto falha = ValidacaoCadastro::valor(plano.ValorMensal, tr("Valor"), QStringLiteral("ValorMensal")))
        return falha;
    return Sql::repete(m_db, [&]() -> std::optional<TFalhaCadastro> {
        Sql::Transaction transacao(m_db);
        AlteracaoCadastro alteracao(m_db, QStringLiteral("planos"), plano.id);
        QSqlQuery query(m_db);
        Sql::prepare(query, plano.id > 0
                                ? QStringLiteral("UPDATE planos SET Descricao=?, Vagas=?, ValorMensal=?, Configuracao=? WHERE id=?")
                                : QStringLiteral("INSERT INTO planos (Descricao, Vagas, ValorMensal, Configuracao) VALUES (?, ?, ?, ?)"));
        query.addBindValue(plano.Descricao);
        query.addBindValue(plano.Vagas);
        query.addBindValue(plano.ValorMensal.toSqlValue());
        query.addBindValue(plano.Configuracao);
        // The id is bound last because it fills the WHERE placeholder, which only the UPDATE has.
        if (plano.id > 0)
            query.addBindValue(plano.id);
        Sql::exec(query);
        const int id = plano.id > 0 ? plano.id : query.lastInsertId().toInt();
        alteracao.registra(id, plano.Descricao);
        transacao.commit();
        // The caller's id changes only after the commit, so if the body stops earlier plan.id
        // keeps its old value and a later run of this body still takes the same INSERT or UPDATE
        // branch.
        plano.id = id;
        return std::nullopt;
    });
}

bool TPlanosCadastro::EmUso(int id) const
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT id FROM mensalistas WHERE IdPlano=? AND _active=\"Y\" LIMIT 1"));
    query.addBindValue(id);
    Sql::exec(query);
    return query.next();
}

std::optional<TFalhaCadastro> TPlanosCadastro::Excluir(int id) const
{
    if (EmUso(id))
        return TFalhaCadastro{tr("EXCLUSÃO"), tr("Não pode excluir o plano porque tem mensalistas que utilizam ele."), QString()};
    AlteracaoCadastro::desativa(m_db, QStringLiteral("planos"), id);
    return std::nullopt;
}
