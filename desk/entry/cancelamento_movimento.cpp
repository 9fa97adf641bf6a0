#include "desk/entry/cancelamento_movimento.h"

#include "common/formas_pgto_model.h"
#include "common/sql.h"
#include "desk/cash/lancamento_caixa.h"

#include <QSqlQuery>
#include <QVariant>

QString CancelamentoMovimento::extrato(int idUsuario, const QString &usuario)
{
    return QStringLiteral("MOVIMENTO CANCELADO\r\nUSUÁRIO: ") + QString::number(idUsuario) + QStringLiteral(" - ")
         + usuario;
}

bool CancelamentoMovimento::cancelar(int idMovimento, int idUsuario, const QString &usuario) const
{
    Sql::Transaction transacao(m_db);
    QSqlQuery query(m_db);
    // The guarded update decides: of two desks cancelling (or one cancelling while another
    // checks the vehicle out) only the one that closes the stay writes the cash entry.
    Sql::prepare(query, QStringLiteral("UPDATE movimentos SET Saida=NOW(), Extrato=? WHERE id=? AND Saida IS NULL"));
    query.addBindValue(extrato(idUsuario, usuario));
    query.addBindValue(idMovimento);
    Sql::exec(query);
    if (query.numRowsAffected() != 1)
        return false;

    Sql::prepare(query, QStringLiteral("SELECT Placa FROM movimentos WHERE id=?"));
    query.addBindValue(idMovimento);
    Sql::exec(query);
    TLancamentoCaixa lancamento;
    lancamento.Descricao = QStringLiteral("CANCEL MOV ") + (query.next() ? query.value(0).toString() : QString());
    lancamento.IdUsuario = idUsuario;
    lancamento.Tipo = TLancamentoCaixa::Variavel;
    lancamento.FormaPgto = FormaPgto::Cancelamento;
    lancamento.IdMovimento = idMovimento;
    lancamento.grava(m_db);
    transacao.commit();
    return true;
}
