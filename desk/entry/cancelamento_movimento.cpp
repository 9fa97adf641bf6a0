#include "desk/entry/cancelamento_movimento.h"

#include "common/audit/trilha_auditoria.h"
#include "common/formas_pgto_model.h"
#include "common/sql.h"
#include "desk/cash/lancamento_caixa.h"
#include "desk/subscribers/mensalistas_adapter.h"
#include "desk/subscribers/vagas_mensalista.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

QString CancelamentoMovimento::extrato(int idUsuario, const QString &usuario)
{
    return QStringLiteral("MOVIMENTO CANCELADO\r\nUSUÁRIO: ") + QString::number(idUsuario) + QStringLiteral(" - ")
         + usuario;
}

bool CancelamentoMovimento::cancelar(int idMovimento, int idUsuario, const QString &usuario) const
{
    return Sql::repete(m_db, [&]() -> bool {
        Sql::Transaction transacao(m_db);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        Sql::prepare(query, QStringLiteral("SELECT Placa, NumeroCupom, DATE_FORMAT(Entrada, '%Y-%m-%d %H:%i:%s'), TipoVeiculo, "
                                           "Convenio, ValorPago FROM movimentos WHERE id=? AND Saida IS NULL FOR UPDATE"));
        query.addBindValue(idMovimento);
        Sql::exec(query);
        if (!query.next())
            return false;
        const QString placa = query.value(0).toString();
        // The audit trail's line: what the stay was when it was cancelled, and what it had been paid
        // (a prepaid agreement), which a cancellation after a payment leaves behind.
        EventoAuditoria evento;
        evento.tipo = QString::fromLatin1(TipoAuditoria::EstadiaCancelada);
        evento.idUsuario = idUsuario;
        evento.usuario = usuario;
        evento.tabela = QStringLiteral("movimentos");
        evento.referencia = idMovimento;
        evento.valor = Money::fromSqlValue(query.value(5));
        evento.descricao = tr("Placa %1, cupom %2").arg(placa, query.value(1).toString());
        evento.antes = QStringList{QStringLiteral("Placa=") + placa, QStringLiteral("NumeroCupom=") + query.value(1).toString(),
                                   QStringLiteral("Entrada=") + query.value(2).toString(),
                                   QStringLiteral("TipoVeiculo=") + query.value(3).toString(),
                                   QStringLiteral("Convenio=") + query.value(4).toString(),
                                   QStringLiteral("ValorPago=") + evento.valor->toSqlText()}
                           .join(QLatin1Char('\n'));

        // A cancelled stay leaves the yard as an exit does: the spot it held of a subscriber's plan
        // goes, from now on, to the subscriber's vehicle waiting for one.
        int proximo = 0;
        TMensalistaModel mensalista;
        if (TMensalistasAdapter(m_db).CarregarPorPlaca(placa, false, mensalista))
            proximo = TVagasMensalista(m_db).Posicao(mensalista.Id, mensalista.Vagas, idMovimento).Proximo;

        // The guarded update decides: of two desks cancelling (or one cancelling while another
        // checks the vehicle out) only the one that closes the stay writes the cash entry.
        Sql::prepare(query, QStringLiteral("UPDATE movimentos SET Saida=NOW(), Extrato=? WHERE id=? AND Saida IS NULL"));
        query.addBindValue(extrato(idUsuario, usuario));
        query.addBindValue(idMovimento);
        Sql::exec(query);
        if (query.numRowsAffected() != 1)
            return false;
        if (proximo > 0)
            TVagasMensalista(m_db).OcupaVaga(proximo);

        TLancamentoCaixa lancamento;
        lancamento.Descricao = QStringLiteral("CANCEL MOV ") + placa;
        lancamento.IdUsuario = idUsuario;
        lancamento.Tipo = TLancamentoCaixa::Variavel;
        lancamento.FormaPgto = FormaPgto::Cancelamento;
        lancamento.IdMovimento = idMovimento;
        lancamento.grava(m_db);
        TrilhaAuditoria::registra(m_db, evento);
        transacao.commit();
        return true;
    });
}
