/*
 * Reads and writes service orders and their items through one connection. A read fills a
 * TOrdemServico along with a fingerprint of its items' state. gravar and gravarRapido check the
 * typed data, then both hand over to escreve. escreve validates dates and values, then writes the
 * order, its items and its recomputed totals in one transaction. A new order draws the next free
 * number while the settings row is locked, an edited order is refused when its items' fingerprint
 * no longer matches, and the caller's order changes only after a commit.
 */
#include "desk/services/ordens_servicos_operacoes.h"

#include "common/sql.h"
#include "common/validacao_cadastro.h"
#include "common/valores_digitados.h"
#include "desk/subscribers/mensalistas_adapter.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// MariaDB refuses a text longer than its column where MySQL 5 cut it: cut it here, so that a
// save never stops half-way.
QString corta(const QString &texto, int largura)
{
    // A text within the width passes unchanged; a longer one keeps its first `largura` characters.
    return texto.left(largura);
}

QVariant momento(const QDateTime &valor)
{
    // An invalid date-time binds as SQL NULL, which is what the ItensNaoEntregues count looks for
    // in Entregue; leMomento reads NULL back as invalid, so a read and save keeps an undelivered
    // item NULL.
    return valor.isValid() ? QVariant(valor.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant();
}

QDateTime leMomento(const QVariant &valor)
{
    return valor.isNull() ? QDateTime() : valor.toDateTime();
}

} // namespace

QList<TTipoServico> OrdensServicosOperacoes::tiposAtivos() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral(
        "SELECT id, Descricao, Valor, PorTamanho FROM tipos_servicos WHERE _active=\"Y\" ORDER BY Descricao ASC"));
    QList<TTipoServico> tipos;
    while (query.next())
        tipos << TTipoServico{query.value(0).toInt(), query.value(1).toString(), Money::fromSqlValue(query.value(2)),
                              query.value(3).toString() == QLatin1String("Y")};
    return tipos;
}

QDateTime OrdensServicosOperacoes::agora() const
{
    QSqlQuery query(m_db);
    // The database server's time, so items stamped from different desks share one clock.
    Sql::exec(query, QStringLiteral("SELECT NOW()"));
    query.next();
    return query.value(0).toDateTime();
}

std::optional<TOrdemServico> OrdensServicosOperacoes::carregar(int id) const
{
    QSqlQuery query(m_db);
    // DataEntrega is read twice: as dd/mm text for the form and as a full date, whose year
    // DataEntregaGravada keeps for the next save.
    Sql::prepare(query, QStringLiteral(
        "SELECT id, NumeroOS, NomeCliente, Telefone, DATE_FORMAT(DataEntrega, '%d/%m'), "
        "DATE_FORMAT(HoraEntrega, '%H:%i'), AnexarMovimento, Placa, IdMensalistaDebito, DataEntrega "
        "FROM ordens_servicos WHERE id=?"));
    query.addBindValue(id);
    Sql::exec(query);
    if (!query.next())
        return std::nullopt;
    TOrdemServico o;
    o.id = query.value(0).toInt();
    o.NumeroOS = query.value(1).toInt();
    o.NomeCliente = query.value(2).toString();
    o.Telefone = query.value(3).toString();
    o.DataEntrega = query.value(4).toString();
    o.HoraEntrega = query.value(5).toString();
    o.AnexarMovimento = query.value(6).toString() == QLatin1String("Y");
    o.Placa = query.value(7).toString();
    o.IdMensalistaDebito = query.value(8).toInt();
    o.DataEntregaGravada = query.value(9).toDate();
    o.Itens = itens(o.id);
    // The fingerprint is taken after the items, and escreve compares it with a fresh one taken
    // under the order's row lock.
    o.EstadoItensLido = estadoItens(o.id);
    return o;
}

QList<TServicoItemModel> OrdensServicosOperacoes::itens(int idOS) const
{
    // A LEFT JOIN: the register deletes service types for good, and the orders that hold
    // items of a deleted type must still show and charge them.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral(
        "SELECT i.id, i.IdTipoServico, i.Descricao, t.Descricao, i.ValorUnitario, i.Tamanho, i.ValorTotal, "
        "i.DataHora, i.Finalizacao, i.Entregue, i.Responsavel, i.Observacoes "
        "FROM ordens_servicos_itens i LEFT JOIN tipos_servicos t ON t.id = i.IdTipoServico "
        "WHERE i.IdOS=? ORDER BY i.id"));
    query.addBindValue(idOS);
    Sql::exec(query);
    QList<TServicoItemModel> itens;
    while (query.next()) {
        TServicoItemModel item;
        item.Id = query.value(0).toInt();
        item.IdTipoServico = query.value(1).toInt();
        item.Descricao = query.value(2).toString();
        // The description falls back twice: the item's own text, then its type's current one, then
        // a fixed label; a deleted type gives NULL through the LEFT JOIN, so a blank item of a
        // deleted type ends on SERVIÇO EXCLUÍDO.
        if (item.Descricao.trimmed().isEmpty())
            item.Descricao = query.value(3).toString();
        if (item.Descricao.trimmed().isEmpty())
            item.Descricao = tr("SERVIÇO EXCLUÍDO");
        item.ValorUnitario = Money::fromSqlValue(query.value(4));
        item.Tamanho = Money::fromSqlValue(query.value(5));
        item.ValorTotal = Money::fromSqlValue(query.value(6));
        item.DataHora = leMomento(query.value(7));
        item.Finalizacao = leMomento(query.value(8));
        item.Entregue = leMomento(query.value(9));
        item.Responsavel = query.value(10).toString();
        item.Observacoes = query.value(11).toString();
        itens << item;
    }
    return itens;
}

QString OrdensServicosOperacoes::estadoItens(int idOS) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral(
        "SELECT id, Finalizacao, Entregue, _update FROM ordens_servicos_itens WHERE IdOS=? ORDER BY id"));
    query.addBindValue(idOS);
    Sql::exec(query);
    QStringList estado;
    // One id|Finalizacao|Entregue|_update entry per item in id order, joined with semicolons:
    // adding, removing or touching any item changes the string, and an order without items gives
    // an empty one.
    while (query.next())
        estado << QStringLiteral("%1|%2|%3|%4").arg(query.value(0).toString(), query.value(1).toString(),
                                                    query.value(2).toString(), query.value(3).toString());
    return estado.join(u';');
}

void OrdensServicosOperacoes::excluir(int id) const
{
    // Both or neither: an order without items would still hold its number and its debt.
    Sql::repete(m_db, [&] {
        Sql::Transaction transacao(m_db);
        QSqlQuery query(m_db);
        // Both statements bind the same id as their only placeholder, inside one transaction
        // committed after the second.
        for (const QString &sql : {QStringLiteral("DELETE FROM ordens_servicos WHERE id=?"),
                                   QStringLiteral("DELETE FROM ordens_servicos_itens WHERE IdOS=?")}) {
            Sql::prepare(query, sql);
            query.addBindValue(id);
            Sql::exec(query);
        }
        transacao.commit();
    });
}

std::optional<int> OrdensServicosOperacoes::proximoNumero(int atual, const QSet<int> &emUso)
{
    // A stored number outside 0 to MaiorNumero restarts the count, making 1 the first candidate.
    int numero = atual >= 0 && atual <= MaiorNumero ? atual : 0;
    for (int i = 0; i < MaiorNumero; ++i) {
        // Wraps MaiorNumero to 1 and tries each number once, with `atual` itself last; from atual
        // 9997 with 9998 and 1 in use, the candidates are 9998, 1 and then 2, which is returned.
        numero = numero % MaiorNumero + 1;
        if (!emUso.contains(numero))
            return numero;
    }
    return std::nullopt;
}

std::optional<TFalhaCadastro> OrdensServicosOperacoes::gravar(TOrdemServico &ordem) const
{
    const QString faltaDados = tr("FALTA DADOS");
    if (ordem.NomeCliente.trimmed().isEmpty())
        return TFalhaCadastro{faltaDados, tr("Digite o nome do cliente."), QStringLiteral("NomeCliente")};
    ordem.Placa = ValoresDigitados::placa(ordem.Placa);
    // A typed plate always attaches the order, so the check below fails only when an attachment
    // was asked for and the plate came out empty.
    if (!ordem.Placa.isEmpty())
        ordem.AnexarMovimento = true;
    if (ordem.AnexarMovimento && ordem.Placa.isEmpty())
        return TFalhaCadastro{faltaDados, tr("Digite a placa para anexar o serviço."), QStringLiteral("Placa")};
    bool temItem = false;
    // Lines with an empty description do not count, and escreve skips them too, so an order of
    // blank lines fails here.
    for (const TServicoItemModel &item : std::as_const(ordem.Itens))
        temItem = temItem || !item.Descricao.isEmpty();
    if (!temItem)
        return TFalhaCadastro{tr("FALTA ITENS"), tr("Você precisa especificar os itens do serviço."), QString()};

    // The debited subscriber is looked up again on every save from the plate, and is cleared when
    // there is no plate or no subscriber matches it.
    ordem.IdMensalistaDebito = 0;
    if (!ordem.Placa.isEmpty()) {
        TMensalistasAdapter mensalistas(m_db);
        TMensalistaModel mensalista;
        if (mensalistas.CarregarPorPlaca(ordem.Placa, false, mensalista))
            ordem.IdMensalistaDebito = mensalista.Id;
    }
    return escreve(ordem);
}

std::optional<TFalhaCadastro> OrdensServicosOperacoes::gravarRapido(TOrdemServico &ordem, int idTipoServico,
                                                                   const QString &observacoes) const
{
    const QString faltaDados = tr("FALTA DADOS");
    if (ordem.NomeCliente.trimmed().isEmpty())
        return TFalhaCadastro{faltaDados, tr("Digite o nome do cliente."), QStringLiteral("NomeCliente")};
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT id, Descricao, Valor FROM tipos_servicos WHERE id=?"));
    query.addBindValue(idTipoServico);
    Sql::exec(query);
    // The lookup runs even for a non-positive id; both that case and a missing type give the same
    // failure on the service field.
    if (idTipoServico <= 0 || !query.next())
        return TFalhaCadastro{faltaDados, tr("Você precisa especificar o item do serviço."), QStringLiteral("IdTipoServico")};
    TServicoItemModel item;
    item.IdTipoServico = query.value(0).toInt();
    item.Descricao = query.value(1).toString();
    item.ValorUnitario = Money::fromSqlValue(query.value(2));
    item.ValorTotal = item.ValorUnitario;
    item.Observacoes = observacoes;
    // Always a new order with a single item: any id, attachment, subscriber or items the caller
    // left are replaced, so escreve draws a number.
    ordem.id = 0;
    ordem.Placa = ValoresDigitados::placa(ordem.Placa);
    ordem.AnexarMovimento = false;
    ordem.IdMensalistaDebito = 0;
    ordem.Itens = {item};
    return escreve(ordem);
}

std::optional<TFalhaCadastro> OrdensServicosOperacoes::escreve(TOrdemServico &ordem) const
{
    const QString incorretos = tr("DADOS INCORRETOS");
    // One server time serves both the date check and the stamp of every new item in this save.
    const QDateTime agora = this->agora();
    // Only a failed parse refuses the save; an optional holding an invalid date is treated as no
    // date and left out of the statement.
    const auto data = ValoresDigitados::dataDiaMes(ordem.DataEntrega, agora.date(), ordem.DataEntregaGravada);
    if (!data)
        return TFalhaCadastro{incorretos, tr("Digite corretamente a DATA de entrega (dia/mês)."),
                              QStringLiteral("DataEntrega")};
    const auto hora = ValoresDigitados::hora(ordem.HoraEntrega);
    if (!hora)
        return TFalhaCadastro{incorretos, tr("Digite corretamente a HORA de entrega (horas:minutos)."),
                              QStringLiteral("HoraEntrega")};
    // Every item is checked before anything is written, blank lines included.
    for (const TServicoItemModel &item : std::as_const(ordem.Itens)) {
        if (auto falha = ValidacaoCadastro::valor(item.Tamanho, tr("Tamanho"), QStringLiteral("Tamanho")))
            return falha;
        if (auto falha = ValidacaoCadastro::valor(item.ValorUnitario, tr("Valor"), QStringLiteral("ValorUnitario")))
            return falha;
    }

    return Sql::repete(m_db, [&]() -> std::optional<TFalhaCadastro> {
        // The lambda works on a copy, so a refusal or a thrown error leaves the caller's order as
        // it was.
        TOrdemServico o = ordem;
        Sql::Transaction transacao(m_db);
        // Every save starts by locking the settings row: number draws and order writes of all
        // desks run one after another.
        QSqlQuery query(m_db);
        Sql::exec(query, QStringLiteral("SELECT NumeroOS FROM configuracoes LIMIT 1 FOR UPDATE"));
        // Without a settings row the count starts at 0, so the first number drawn is 1.
        const int atual = query.next() ? query.value(0).toInt() : 0;

        if (o.id <= 0) {
            QSqlQuery emUso(m_db);
            emUso.setForwardOnly(true);
            // Only open orders hold a number, by the same condition the services list uses, so the
            // number of a closed order can be drawn again.
            Sql::exec(emUso, QStringLiteral(
                "SELECT NumeroOS FROM ordens_servicos WHERE ItensNaoEntregues > 0 OR ValorServicos > ValorPago"));
            QSet<int> numeros;
            while (emUso.next())
                numeros.insert(emUso.value(0).toInt());
            const auto numero = proximoNumero(atual, numeros);
            if (!numero)
                return TFalhaCadastro{tr("NUMERAÇÃO ESGOTADA"),
                                      tr("Todos os números de ordem de serviço (1 a 9998) estão em ordens abertas. "
                                         "Entregue ou receba ordens em aberto antes de incluir outra."),
                                      QString()};
            o.NumeroOS = *numero;
            // The drawn number becomes the stored one and the next draw starts after it; from 12
            // with 13 open, 14 is drawn and stored.
            Sql::prepare(query, QStringLiteral("UPDATE configuracoes SET NumeroOS=?"));
            query.addBindValue(o.NumeroOS);
            Sql::exec(query);
        } else {
            // Locks the order's row for the rest of the transaction; no row means another desk
            // deleted it after it was read.
            Sql::prepare(query, QStringLiteral("SELECT id FROM ordens_servicos WHERE id=? FOR UPDATE"));
            query.addBindValue(o.id);
            Sql::exec(query);
            if (!query.next())
                return TFalhaCadastro{tr("ORDEM EXCLUÍDA"), tr("Esta ordem de serviço não existe mais."), QString()};
            // A checkout may have marked items delivered since the order was read: saving the
            // list read then would wipe those marks.
            if (estadoItens(o.id) != o.EstadoItensLido)
                return TFalhaCadastro{tr("ORDEM ALTERADA"),
                                      tr("Esta ordem de serviço foi alterada em outro guichê depois de aberta. Feche e "
                                         "abra a ordem de novo para ver os serviços atuais."),
                                      QString()};
        }

        // Placeholders are positional, so `valores` must follow `campos` in order; a missing date
        // or time leaves its column out, and an update then keeps what the row already holds.
        QString campos = QStringLiteral("  NomeCliente=?,  Telefone=?,");
        QVariantList valores{corta(o.NomeCliente, 50), corta(o.Telefone, 15)};
        if (data->isValid()) {
            campos += QStringLiteral("  DataEntrega=?,");
            valores << data->toString(QStringLiteral("yyyy-MM-dd"));
        }
        if (hora->isValid()) {
            campos += QStringLiteral("  HoraEntrega=?,");
            valores << hora->toString(QStringLiteral("HH:mm:00"));
        }
        campos += QStringLiteral("  AnexarMovimento=?,  Placa=?,  IdMensalistaDebito=?");
        valores << QString::fromLatin1(o.AnexarMovimento ? "Y" : "N") << corta(o.Placa, 8) << o.IdMensalistaDebito;
        if (o.id <= 0) {
            // For an insert NumeroOS is the first placeholder, so it is bound before the rest; for
            // an update the id is the last one, appended after them.
            Sql::prepare(query, QStringLiteral("INSERT INTO ordens_servicos SET NumeroOS=?,") + campos);
            query.addBindValue(o.NumeroOS);
        } else {
            Sql::prepare(query, QStringLiteral("UPDATE ordens_servicos SET ") + campos + QStringLiteral(" WHERE id=?"));
            valores << o.id;
        }
        for (const QVariant &valor : std::as_const(valores))
            query.addBindValue(valor);
        Sql::exec(query);
        // The new order's id is needed by its items, which are written next.
        if (o.id <= 0)
            o.id = query.lastInsertId().toInt();

        // All items are deleted and written again: an item with an id comes back under the same id
        // through REPLACE, a new one gets a fresh id, and one dropped from the list stays deleted.
        Sql::prepare(query, QStringLiteral("DELETE FROM ordens_servicos_itens WHERE IdOS=?"));
        query.addBindValue(o.id);
        Sql::exec(query);
        const QString colunas = QStringLiteral(
            "IdOS=?, IdTipoServico=?, Descricao=?, Tamanho=?, DataHora=?, Finalizacao=?, Entregue=?, "
            "ValorUnitario=?, ValorTotal=?, Responsavel=?, Observacoes=?");
        for (TServicoItemModel &item : o.Itens) {
            if (item.Descricao.isEmpty())
                continue;
            // Only items without a time get this save's server time; older items keep theirs.
            if (!item.DataHora.isValid())
                item.DataHora = agora;
            if (item.Id > 0) {
                Sql::prepare(query, QStringLiteral("REPLACE INTO ordens_servicos_itens SET id=?, ") + colunas);
                query.addBindValue(item.Id);
            } else {
                Sql::prepare(query, QStringLiteral("INSERT INTO ordens_servicos_itens SET ") + colunas);
            }
            // Observacoes is a TEXT column: 65,535 bytes hold 16,383 characters of four bytes.
            for (const QVariant &valor :
                 {QVariant(o.id), QVariant(item.IdTipoServico), QVariant(corta(item.Descricao, 60)),
                  item.Tamanho.toSqlValue(), momento(item.DataHora), momento(item.Finalizacao), momento(item.Entregue),
                  item.ValorUnitario.toSqlValue(), item.ValorTotal.toSqlValue(), QVariant(corta(item.Responsavel, 30)),
                  QVariant(corta(item.Observacoes, 16383))})
                query.addBindValue(valor);
            Sql::exec(query);
            // New item ids go back into the copy, so a later save of the same order replaces those
            // rows instead of adding them again.
            if (item.Id <= 0)
                item.Id = query.lastInsertId().toInt();
        }

        // Totals are recomputed from the rows just written: three items with one delivered give
        // ItensNaoEntregues 2, and ValorServicos is the sum of their ValorTotal.
        for (const QString &sql :
             {QStringLiteral("UPDATE ordens_servicos SET ValorServicos = (SELECT SUM(ValorTotal) FROM ordens_servicos_itens "
                             "WHERE IdOS = ordens_servicos.id) WHERE ordens_servicos.id=?"),
              QStringLiteral("UPDATE ordens_servicos SET ItensNaoEntregues = (SELECT COUNT(id) FROM ordens_servicos_itens "
                             "WHERE IdOS = ordens_servicos.id AND ISNULL(Entregue)) WHERE ordens_servicos.id=?")}) {
            Sql::prepare(query, sql);
            query.addBindValue(o.id);
            Sql::exec(query);
        }
        transacao.commit();
        // As the coupon prints them.
        o.DataEntrega = data->isValid() ? data->toString(QStringLiteral("dd/MM")) : QString();
        o.HoraEntrega = hora->isValid() ? hora->toString(QStringLiteral("HH:mm")) : QString();
        o.DataEntregaGravada = data->isValid() ? *data : o.DataEntregaGravada;
        // Re-read after the commit, so a next save from the same form compares against its own
        // write rather than the state before it.
        o.EstadoItensLido = estadoItens(o.id);
        // Only now does the caller see the new id, number and item ids.
        ordem = o;
        return std::nullopt;
    });
}
