/*
 * Runs the agreement register's statements on convenios. listar, writes and deactivation are
 * restricted to rows with IdTabela 0, while ler returns any active row. gravar normalises and
 * validates a copy. In a transaction retried by Sql::repete, it writes through one column list
 * shared by insert and update and records the change with AlteracaoCadastro. After the commit it
 * hands the stored values back to the caller.
 */
#include "desk/registers/convenios_operacoes.h"

#include "common/audit/alteracao_cadastro.h"
#include "common/sql.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

QList<TConvenio> ConveniosOperacoes::listar() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT * FROM convenios WHERE _active=\"Y\" AND IdTabela=0"));
    QList<TConvenio> convenios;
    while (query.next())
        convenios << TConvenio::doRegistro(query.record());
    return convenios;
}

std::optional<TConvenio> ConveniosOperacoes::ler(int id) const
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT * FROM convenios WHERE id=? AND _active=\"Y\" LIMIT 1"));
    query.addBindValue(id);
    Sql::exec(query);
    if (!query.next())
        return std::nullopt;
    return TConvenio::doRegistro(query.record());
}

std::optional<TFalhaCadastro> ConveniosOperacoes::gravar(TConvenio &convenio) const
{
    TConvenio gravado = convenio;
    // Reapplying the kind clears what other kinds left behind, even when the screen sent those
    // values.
    gravado.aplicaTipo(gravado.Tipo);
    // aplicaTipo has already turned prepaid off for every kind except "MINUTOS", so this only
    // affects time agreements.
    if (gravado.PrePago)
        gravado.Cobranca = QStringLiteral("CLIENTE");
    // Forcing IdTabela to 0 keeps every row written here apart from the vehicle types' own
    // agreements.
    gravado.IdTabela = 0;
    if (auto falha = gravado.valida())
        return falha;
    // Each attempt starts from the validated copy, so an id set by an earlier attempt's insert is
    // not carried into a retry.
    return Sql::repete(m_db, [&, conferido = gravado]() -> std::optional<TFalhaCadastro> {
        TConvenio gravado = conferido;
        Sql::Transaction transacao(m_db);
        // The change record is opened before the write with the id as it was, 0 for a new
        // agreement, and completed with the stored id after it.
        AlteracaoCadastro alteracao(m_db, QStringLiteral("convenios"), gravado.id);
        QSqlQuery query(m_db);
        const QString colunas = QStringLiteral("Descricao=?, Minutos=?, Valor=?, Cobranca=?, PrePago=?, "
                                               "DescontoPercentual=?, DescontoValor=?, IdTabela=?, Tipo=?");
        // Both statements share the column list, so the nine values bind in the same order. An
        // update binds the id last, and "AND IdTabela=0" keeps a table agreement's row from being
        // changed here.
        Sql::prepare(query, gravado.id > 0
                                ? QStringLiteral("UPDATE convenios SET %1 WHERE id=? AND IdTabela=0").arg(colunas)
                                : QStringLiteral("INSERT INTO convenios SET _active=\"Y\", %1").arg(colunas));
        query.addBindValue(gravado.Descricao);
        query.addBindValue(gravado.Minutos);
        query.addBindValue(gravado.Valor.toSqlValue());
        query.addBindValue(gravado.Cobranca);
        query.addBindValue(gravado.PrePago ? QStringLiteral("Y") : QStringLiteral("N"));
        query.addBindValue(gravado.DescontoPercentual);
        query.addBindValue(gravado.DescontoValor.toSqlValue());
        query.addBindValue(gravado.IdTabela);
        query.addBindValue(gravado.Tipo);
        if (gravado.id > 0)
            query.addBindValue(gravado.id);
        Sql::exec(query);
        if (gravado.id <= 0)
            gravado.id = query.lastInsertId().toInt();
        alteracao.registra(gravado.id, gravado.Descricao);
        transacao.commit();
        // Reached only after the commit, so a failed attempt never changes the caller's agreement.
        convenio = gravado;
        return std::nullopt;
    });
}

void ConveniosOperacoes::excluir(int id) const
{
    // A vehicle type's own agreement goes with its type, never alone.
    AlteracaoCadastro::desativa(m_db, QStringLiteral("convenios"), id, QStringLiteral(" AND IdTabela=0"));
}
