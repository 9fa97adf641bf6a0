/*
 * Decides which of a subscriber's open stays hold the plan's spots, ranking the stays by
 * movimentos.id, and stamps the moment a stay takes a spot over.
 */
#include "desk/subscribers/vagas_mensalista.h"

#include "common/sql.h"

#include <QList>
#include <QSqlQuery>
#include <QVariant>

TVagasMensalista::Situacao TVagasMensalista::Posicao(int idMensalista, int vagas, int idMovimento) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral(
        "SELECT movimentos.id FROM mensalistas_veiculos "
        "INNER JOIN movimentos ON (movimentos.Placa=mensalistas_veiculos.Placa AND movimentos.Saida IS NULL) "
        "WHERE mensalistas_veiculos._active=\"Y\" AND mensalistas_veiculos.IdMensalista=? ORDER BY movimentos.id ASC"));
    query.addBindValue(idMensalista);
    Sql::exec(query);
    QList<int> estadias;
    while (query.next())
        estadias << query.value(0).toInt();

    Situacao situacao;
    if (estadias.size() <= vagas) {
        situacao.OcupaVaga = true;
        return situacao;
    }
    // Example: vagas 2 and stays [10, 12, 15]. Stay 12 is at position 1, so it holds a spot and 15
    // is next; stay 15, or an id not in the list (-1), holds none.
    const qsizetype posicao = estadias.indexOf(idMovimento);
    situacao.OcupaVaga = posicao >= 0 && posicao < vagas;
    if (situacao.OcupaVaga)
        situacao.Proximo = estadias.at(vagas);
    return situacao;
}

void TVagasMensalista::OcupaVaga(int idMovimento) const
{
    QSqlQuery query(m_db);
    // The Saida IS NULL condition leaves a stay that has already left untouched.
    Sql::prepare(query, QStringLiteral("UPDATE movimentos SET MultivagasEntrada=NOW() WHERE id=? AND Saida IS NULL"));
    query.addBindValue(idMovimento);
    Sql::exec(query);
}
