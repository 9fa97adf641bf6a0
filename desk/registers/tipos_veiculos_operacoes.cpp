/*
 * Runs the vehicle type register against `tipos_veiculos` and keeps each type's row in `convenios`
 * in step with it. gravar() checks and normalises a copy and builds one `column=?` list from
 * colunas() for both the insert and the update. Inside a transaction it writes the row, then calls
 * sincronizaConvenio() and records the change. excluir() asks impedimentoExclusao() first and only
 * deactivates the row, which is why listar() filters on `_active`.
 */
#include "desk/registers/tipos_veiculos_operacoes.h"

#include "common/audit/alteracao_cadastro.h"
#include "common/sql.h"
#include "desk/registers/previsao_preco.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// True when the statement, given the id as its only bound value, returns at least one row; the
// row's content is not read.
bool encontra(const QSqlDatabase &db, const QString &sql, int id)
{
    QSqlQuery query(db);
    Sql::prepare(query, sql);
    query.addBindValue(id);
    Sql::exec(query);
    return query.next();
}

} // namespace

QList<TTipoVeiculo> TiposVeiculosOperacoes::listar() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT * FROM `tipos_veiculos` WHERE _active=\"Y\""));
    QList<TTipoVeiculo> tipos;
    while (query.next())
        tipos << TTipoVeiculo::doRegistro(query.record());
    return tipos;
}

QStringList TiposVeiculosOperacoes::tabelasIncompletas() const
{
    QStringList incompletas;
    for (const TTipoVeiculo &tipo : listar()) {
        if (tipo.Aplicacao != QLatin1String("N"))
            continue;
        // The table is priced with a default tariff record, so only the type's own columns count.
        // A type is listed once, at its first failing line of 180 or 480 minutes, and types
        // applied through agreements ("C") are skipped.
        for (const TPrevisaoPreco::Linha &linha : TPrevisaoPreco::calcular(tipo.dadosTarifacao(TTarifacaoDados()))) {
            if ((linha.minutos == 180 || linha.minutos == 480) && !linha.erro.isEmpty()) {
                incompletas << tipo.Descricao;
                break;
            }
        }
    }
    return incompletas;
}

std::optional<TFalhaCadastro> TiposVeiculosOperacoes::gravar(TTipoVeiculo &tipo) const
{
    if (auto falha = tipo.valida())
        return falha;
    // The checks run on the caller's values and the write on a normalised copy, so a refused value
    // leaves `tipo` unchanged.
    TTipoVeiculo gravado = tipo;
    gravado.normaliza();
    const auto colunas = gravado.colunas();
    QStringList atribuicoes;
    for (const auto &coluna : colunas)
        atribuicoes << QStringLiteral("`%1`=?").arg(coluna.first);

    // Each run of the closure starts again from the checked copy, and `tipo` is assigned only
    // after the commit, so a run that throws or returns a failure leaves the caller's value as it
    // was.
    return Sql::repete(m_db, [&, conferido = gravado]() -> std::optional<TFalhaCadastro> {
        TTipoVeiculo gravado = conferido;
        Sql::Transaction transacao(m_db);
        QSqlQuery query(m_db);
        // Built before the write with the id the type came with (0 for a new one); registra() gets
        // the final id once the row and its agreement are written.
        AlteracaoCadastro alteracao(m_db, QStringLiteral("tipos_veiculos"), gravado.id);
        if (gravado.id > 0) {
            // The row stays locked until the agreement is in step: a second desk saving the same
            // type waits here and then finds the agreement this one made.
            if (!encontra(m_db, QStringLiteral("SELECT id FROM tipos_veiculos WHERE id=? AND _active=\"Y\" FOR UPDATE"), gravado.id))
                return TFalhaCadastro{tr("REGISTRO EXCLUÍDO"),
                                      tr("Este tipo de veículo não existe mais. Feche e abra o cadastro de novo."), {}};
            Sql::prepare(query, QStringLiteral("UPDATE tipos_veiculos SET %1 WHERE id=?").arg(atribuicoes.join(',')));
            for (const auto &coluna : colunas)
                query.addBindValue(coluna.second);
            query.addBindValue(gravado.id);
            Sql::exec(query);
        } else {
            Sql::prepare(query, QStringLiteral("INSERT INTO tipos_veiculos SET %1").arg(atribuicoes.join(',')));
            for (const auto &coluna : colunas)
                query.addBindValue(coluna.second);
            Sql::exec(query);
            gravado.id = query.lastInsertId().toInt();
        }
        sincronizaConvenio(gravado);
        alteracao.registra(gravado.id, gravado.Descricao);
        transacao.commit();
        tipo = gravado;
        return std::nullopt;
    });
}

void TiposVeiculosOperacoes::sincronizaConvenio(const TTipoVeiculo &tipo) const
{
    QSqlQuery query(m_db);
    // Every save first deactivates the agreement, so a type that is no longer "C" keeps its
    // agreement row, inactive, while a "C" type gets it back active below.
    Sql::prepare(query, QStringLiteral("UPDATE convenios SET _active=\"N\" WHERE IdTabela=? LIMIT 1"));
    query.addBindValue(tipo.id);
    Sql::exec(query);
    if (tipo.Aplicacao != QLatin1String("C"))
        return;
    const bool existe =
        encontra(m_db, QStringLiteral("SELECT id FROM convenios WHERE IdTabela=? LIMIT 1 FOR UPDATE"), tipo.id);
    Sql::prepare(query, existe ? QStringLiteral("UPDATE convenios SET _active=\"Y\", Tipo=\"TABELA\", Descricao=? "
                                                "WHERE IdTabela=?")
                               : QStringLiteral("INSERT INTO convenios SET _active=\"Y\", Tipo=\"TABELA\", "
                                                "Descricao=?, IdTabela=?"));
    query.addBindValue(tipo.Descricao);
    query.addBindValue(tipo.id);
    Sql::exec(query);
}

std::optional<TFalhaCadastro> TiposVeiculosOperacoes::impedimentoExclusao(int id) const
{
    // A stay with no exit time is a vehicle still in the yard; one such stay of the type is enough
    // to refuse.
    if (encontra(m_db, QStringLiteral("SELECT 1 FROM movimentos WHERE TipoVeiculo=? AND ISNULL(Saida) LIMIT 1"), id))
        return TFalhaCadastro{tr("EXCLUSÃO"),
                              tr("Não pode excluir o tipo de veículo porque tem veículos no pátio com esse tipo."), {}};
    if (encontra(m_db,
                 QStringLiteral("SELECT 1 FROM mensalistas_veiculos WHERE IdTipoVeiculo=? AND _active=\"Y\" LIMIT 1"),
                 id))
        return TFalhaCadastro{tr("EXCLUSÃO"),
                              tr("Não pode excluir o tipo de veículo porque tem mensalistas com veículos deste tipo."),
                              {}};
    return std::nullopt;
}

std::optional<TFalhaCadastro> TiposVeiculosOperacoes::excluir(int id) const
{
    if (auto falha = impedimentoExclusao(id))
        return falha;
    AlteracaoCadastro::desativa(m_db, QStringLiteral("tipos_veiculos"), id);
    return std::nullopt;
}
