/*
 * Reads and writes the `tipos_servicos` table through the connection given at construction, each
 * method running its own statements with no transaction around them. gravar() checks the price
 * before anything is written, and hands the stored description and, for a new row, the new id back
 * in its argument.
 */
#include "desk/registers/tipos_servicos_operacoes.h"

#include "common/caracteres_armazenaveis.h"
#include "common/sql.h"
#include "common/validacao_cadastro.h"

#include <QSqlQuery>
#include <QVariant>

QList<TTipoServico> TiposServicosOperacoes::listar() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT id, Descricao, Valor, PorTamanho FROM tipos_servicos ORDER BY id"));
    QList<TTipoServico> tipos;
    while (query.next())
        tipos << TTipoServico{query.value(0).toInt(), query.value(1).toString(), Money::fromSqlValue(query.value(2)),
                              query.value(3).toString() == QLatin1String("Y")};
    return tipos;
}

std::optional<TFalhaCadastro> TiposServicosOperacoes::gravar(TTipoServico &tipo) const
{
    if (auto falha = ValidacaoCadastro::valor(tipo.Valor, tr("Valor"), QStringLiteral("Valor")))
        return falha;
    const QString descricao = MaiusculasArmazenaveis(tipo.Descricao).left(60);
    QSqlQuery query(m_db);
    // The two statements share the first three bound values; an update takes the id as a fourth
    // one after them.
    if (tipo.id <= 0)
        Sql::prepare(query, QStringLiteral("INSERT INTO tipos_servicos (Descricao, Valor, PorTamanho) VALUES (?, ?, ?)"));
    else
        Sql::prepare(query, QStringLiteral("UPDATE tipos_servicos SET Descricao=?, Valor=?, PorTamanho=? WHERE id=?"));
    query.addBindValue(descricao);
    query.addBindValue(tipo.Valor.toSqlValue());
    query.addBindValue(QString::fromLatin1(tipo.PorTamanho ? "Y" : "N"));
    if (tipo.id > 0)
        query.addBindValue(tipo.id);
    Sql::exec(query);
    if (tipo.id <= 0)
        tipo.id = query.lastInsertId().toInt();
    // Written back so that the caller's copy matches the row rather than the text as typed.
    tipo.Descricao = descricao;
    return std::nullopt;
}

void TiposServicosOperacoes::excluir(int id) const
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("DELETE FROM tipos_servicos WHERE id=?"));
    query.addBindValue(id);
    Sql::exec(query);
}
