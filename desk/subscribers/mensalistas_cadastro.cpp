/*
 * Reads and writes the subscriber register through the connection given at construction:
 * subscribers in `mensalistas`, their vehicles in `mensalistas_veiculos` and their fee postings in
 * `mensalistas_pagamentos`. Subscribers and postings are selected with fixed column lists and
 * decoded by position with a reader kept beside each list, and every subscriber listing goes
 * through one private helper that appends a condition and an order. Writes that touch several rows
 * run inside a Sql::Transaction, inside the body given to Sql::repete. A posting changed from the
 * register is locked and compared with what was read before anything is written, so an edit never
 * overwrites one made at a desk meanwhile. Refusals come back as a TFalhaCadastro, most of them
 * naming the field.
 */
#include "desk/subscribers/mensalistas_cadastro.h"

#include "common/caracteres_armazenaveis.h"
#include "common/sql.h"
#include "common/trava_linha.h"
#include "common/validacao_cadastro.h"
#include "common/valores_digitados.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QVariant>

#include <tuple>

namespace {

QString tr(const char *texto)
{
    // The context is the class name, so these messages share one translation context with the
    // class even though this is a free function in an anonymous namespace.
    return QCoreApplication::translate("TMensalistasCadastro", texto);
}

// The order here is the order lerMensalista reads by index, with `_active` last at index 17:
// adding or moving a column means changing both.
const QString kColunas = QStringLiteral(
    "id, TipoPessoa, CpfCnpj, NomeCliente, EnderecoCEP, EnderecoLogradouro, EnderecoNumero, EnderecoComplemento, "
    "EnderecoBairro, EnderecoCidade, EnderecoUF, Telefone, Celular, Email, IdPlano, Validade, Observacoes, _active");

// Decodes one row selected with kColunas. Any `_active` text other than "Y" reads as inactive, and
// a NULL Validade gives a null QDate, the model's "no end".
TMensalista lerMensalista(const QSqlQuery &q)
{
    TMensalista m;
    m.id = q.value(0).toInt();
    m.TipoPessoa = q.value(1).toString();
    m.CpfCnpj = q.value(2).toString();
    m.NomeCliente = q.value(3).toString();
    m.EnderecoCEP = q.value(4).toString();
    m.EnderecoLogradouro = q.value(5).toString();
    m.EnderecoNumero = q.value(6).toString();
    m.EnderecoComplemento = q.value(7).toString();
    m.EnderecoBairro = q.value(8).toString();
    m.EnderecoCidade = q.value(9).toString();
    m.EnderecoUF = q.value(10).toString();
    m.Telefone = q.value(11).toString();
    m.Celular = q.value(12).toString();
    m.Email = q.value(13).toString();
    m.IdPlano = q.value(14).toInt();
    m.Validade = q.value(15).toDate();
    m.Observacoes = q.value(16).toString();
    m.ativo = q.value(17).toString() == QLatin1String("Y");
    return m;
}

QVariant dataOuNulo(const QDate &data)
{
    // An invalid date is bound as a NULL of type QDate, so an empty Validade or DataPagamento is
    // stored as NULL.
    return data.isValid() ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate));
}

// lerLancamento reads these by index, and travaLancamentoComoLido compares the whole decoded row,
// so every column listed here takes part in the "changed since read" check.
const QString kColunasLancamento = QStringLiteral(
    "id, Historico, DataVencimento, ValorTotal, DataPagamento, ValorPago, ValorAcrescimo, ValorDesconto");

TMensalistaLancamento lerLancamento(const QSqlQuery &q)
{
    // Fills the fields in TMensalistaLancamento's declaration order. Because that struct's
    // operator== is defaulted, the result can be compared field by field with the posting the
    // register read.
    return {q.value(0).toInt(),           q.value(1).toString(),           q.value(2).toDate(),
            Money::fromSqlValue(q.value(3)), q.value(4).toDate(),           Money::fromSqlValue(q.value(5)),
            Money::fromSqlValue(q.value(6)), Money::fromSqlValue(q.value(7))};
}

} // namespace

QList<TMensalista> TMensalistasCadastro::listar(const QString &condicao, const QVariantList &valores, TOrdem ordem) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // condicao is pasted straight after the table name, so it must be empty or begin with a space,
    // and its ? marks are bound in order from valores. id is the last sort key, so subscribers
    // tied on name or plan always come out in the same order.
    Sql::prepare(query, QStringLiteral("SELECT ") + kColunas + QStringLiteral(" FROM mensalistas") + condicao
                            + (ordem == TOrdem::Nome ? QStringLiteral(" ORDER BY NomeCliente, id")
                                                     : QStringLiteral(" ORDER BY IdPlano, NomeCliente, id")));
    for (const QVariant &valor : valores)
        query.addBindValue(valor);
    Sql::exec(query);
    QList<TMensalista> lista;
    while (query.next())
        lista.append(lerMensalista(query));
    return lista;
}

QList<TMensalista> TMensalistasCadastro::ListarAtivos() const
{
    return listar(QStringLiteral(" WHERE _active=\"Y\""), {}, TOrdem::Nome);
}

QList<TMensalista> TMensalistasCadastro::Listar(TOrdem ordem) const
{
    return listar(QString(), {}, ordem);
}

QList<TMensalista> TMensalistasCadastro::Buscar(const QString &texto, TOrdem ordem) const
{
    const QString busca = texto.trimmed();
    QString condicao = QStringLiteral(" WHERE NomeCliente LIKE ? OR CpfCnpj LIKE ?");
    // The name is searched as a substring but the tax number only whole, since it gets no % around
    // it: "123" finds CpfCnpj "123" but not "12345". Empty text makes the name pattern "%%", which
    // lists every subscriber with a non-NULL name.
    QVariantList valores{QLatin1Char('%') + Sql::escapeLike(busca) + QLatin1Char('%'), Sql::escapeLike(busca)};
    // Only a number can be an id; comparing other text with the id would match its leading digits.
    bool numero = !busca.isEmpty();
    for (const QChar c : busca)
        numero = numero && c >= u'0' && c <= u'9';
    // At most nine digits keeps toInt within int, whose maximum has ten digits; "1234567890" is
    // searched by name and tax number only.
    if (numero && busca.size() <= 9) {
        condicao += QStringLiteral(" OR id = ?");
        valores << busca.toInt();
    }
    return listar(condicao, valores, ordem);
}

std::optional<TMensalista> TMensalistasCadastro::Carregar(int id) const
{
    // No `_active` filter, so an inactive subscriber loads too; the id is unique, so the list has
    // at most one entry.
    const QList<TMensalista> lista = listar(QStringLiteral(" WHERE id = ?"), {id}, TOrdem::Nome);
    if (lista.isEmpty())
        return std::nullopt;
    return lista.first();
}

std::optional<TFalhaCadastro> TMensalistasCadastro::Gravar(TMensalista &m) const
{
    // The plan is the only field checked; everything else is stored as given.
    if (m.IdPlano <= 0)
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Você deve selecionar o PLANO do mensalista."), QStringLiteral("IdPlano")};
    QSqlQuery query(m_db);
    const QString colunas = QStringLiteral(
        "TipoPessoa=?, CpfCnpj=?, NomeCliente=?, EnderecoCEP=?, EnderecoLogradouro=?, EnderecoNumero=?, "
        "EnderecoComplemento=?, EnderecoBairro=?, EnderecoCidade=?, EnderecoUF=?, Telefone=?, Celular=?, Email=?, "
        "IdPlano=?, Validade=?, Observacoes=?");
    // Both statements share the column list, so they share the bind order; only UPDATE gets the id
    // bound last.
    Sql::prepare(query, m.id > 0 ? QStringLiteral("UPDATE mensalistas SET ") + colunas + QStringLiteral(" WHERE id=?")
                                 : QStringLiteral("INSERT INTO mensalistas SET ") + colunas);
    // Anything but "E", an empty type included, is stored as "P". This list must stay in the order
    // of the `colunas` text.
    for (const QString &valor : {m.TipoPessoa == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("P"),
                                 m.CpfCnpj, m.NomeCliente, m.EnderecoCEP, m.EnderecoLogradouro, m.EnderecoNumero,
                                 m.EnderecoComplemento, m.EnderecoBairro, m.EnderecoCidade, m.EnderecoUF, m.Telefone,
                                 m.Celular, m.Email})
        query.addBindValue(valor);
    query.addBindValue(m.IdPlano);
    query.addBindValue(dataOuNulo(m.Validade));
    // Only Observacoes passes through MaiusculasArmazenaveis; the other texts are bound as they
    // are.
    query.addBindValue(MaiusculasArmazenaveis(m.Observacoes));
    if (m.id > 0)
        query.addBindValue(m.id);
    Sql::exec(query);
    if (m.id <= 0)
        m.id = query.lastInsertId().toInt();
    return std::nullopt;
}

void TMensalistasCadastro::Excluir(int id) const
{
    // Vehicles and postings are deleted before the subscriber, and the three deletes are committed
    // together.
    Sql::repete(m_db, [&] {
        Sql::Transaction transacao(m_db);
        QSqlQuery query(m_db);
        for (const char *sql : {"DELETE FROM mensalistas_veiculos WHERE IdMensalista=?",
                                "DELETE FROM mensalistas_pagamentos WHERE IdMensalista=?", "DELETE FROM mensalistas WHERE id=?"}) {
            Sql::prepare(query, QLatin1String(sql));
            query.addBindValue(id);
            Sql::exec(query);
        }
        transacao.commit();
    });
}

QList<QPair<int, QString>> TMensalistasCadastro::ListarTiposVeiculos() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT id, Descricao FROM tipos_veiculos WHERE _active=\"Y\" ORDER BY Descricao, id"));
    QList<QPair<int, QString>> tipos;
    while (query.next())
        tipos.append({query.value(0).toInt(), query.value(1).toString()});
    return tipos;
}

QList<TMensalistaVeiculo> TMensalistasCadastro::ListarVeiculos(int idMensalista) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral("SELECT Placa, IdTipoVeiculo, Descricao FROM mensalistas_veiculos "
                                       "WHERE IdMensalista=? AND _active=\"Y\" ORDER BY Placa"));
    query.addBindValue(idMensalista);
    Sql::exec(query);
    QList<TMensalistaVeiculo> lista;
    while (query.next())
        lista.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString()});
    return lista;
}

std::optional<TFalhaCadastro> TMensalistasCadastro::GravarVeiculo(int idMensalista, const QString &placaAnterior,
                                                           TMensalistaVeiculo &v) const
{
    // The plate is normalised before the checks, so the 4 to 8 character limit counts the stored
    // form.
    v.Placa = ValoresDigitados::placaMaiusculaAntes(v.Placa);
    v.Descricao = v.Descricao.trimmed();
    if (v.Placa.size() < 4 || v.Placa.size() > 8)
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Você deve digitar a PLACA do veículo."), QStringLiteral("Placa")};
    if (v.IdTipoVeiculo <= 0)
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Você deve escolher qual o TIPO DE VEÍCULO."), QStringLiteral("IdTipoVeiculo")};
    if (v.Descricao.isEmpty())
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Você deve digitar uma DESCRIÇÃO para o veículo."), QStringLiteral("Descricao")};

    return Sql::repete(m_db, [&]() -> std::optional<TFalhaCadastro> {
        Sql::Transaction transacao(m_db);
        QSqlQuery query(m_db);
        // Only an edit that keeps its plate updates the row in place; a new vehicle, or one whose
        // plate changed, takes the guarded path below. placaAnterior is normalised as v.Placa was,
        // so a lower-case old plate still counts as the same.
        const bool mesmaPlaca = !placaAnterior.isEmpty() && ValoresDigitados::placaMaiusculaAntes(placaAnterior) == v.Placa;
        if (!mesmaPlaca) {
            // A plate no subscriber has yet is a row no lock can hold: the register's guard row
            // keeps two desks from giving it to two subscribers.
            TravaLinha::toma(m_db, QStringLiteral("mensalistas_veiculos"));
            // The LEFT JOIN keeps a plate whose subscriber row is gone, with column 3 NULL; FOR
            // UPDATE locks the plate's row for the rest of the transaction.
            Sql::prepare(query, QStringLiteral("SELECT mensalistas_veiculos._active, mensalistas_veiculos.IdMensalista, "
                                               "mensalistas.NomeCliente, mensalistas.id FROM mensalistas_veiculos LEFT JOIN mensalistas "
                                               "ON mensalistas.id = mensalistas_veiculos.IdMensalista "
                                               "WHERE mensalistas_veiculos.Placa=? FOR UPDATE"));
            query.addBindValue(v.Placa);
            Sql::exec(query);
            if (query.next()) {
                const bool ativa = query.value(0).toString() == QLatin1String("Y");
                // The plate is one row: it stays with the owner it is active for, even one no longer
                // active (whose name tells the operator where it is), and otherwise moves here.
                if (ativa && !query.value(3).isNull() && query.value(1).toInt() != idMensalista)
                    return TFalhaCadastro{tr("PLACA JÁ CADASTRADA"),
                                   tr("Esta placa já se encontra cadastrada para:") + QLatin1Char(' ')
                                       + query.value(2).toString() + QLatin1Char('.'),
                                   QStringLiteral("Placa")};
                // The old row is deleted and a new one inserted, so the plate comes back active
                // under this subscriber with v's type and description. Example: a plate
                // deactivated under subscriber 7 is removed there and inserted under the current
                // one.
                Sql::prepare(query, QStringLiteral("DELETE FROM mensalistas_veiculos WHERE Placa=?"));
                query.addBindValue(v.Placa);
                Sql::exec(query);
            }
            // With a changed plate, this subscriber's row for the old plate goes, so the vehicle
            // is renamed rather than kept twice.
            if (!placaAnterior.isEmpty()) {
                Sql::prepare(query, QStringLiteral("DELETE FROM mensalistas_veiculos WHERE Placa=? AND IdMensalista=?"));
                query.addBindValue(placaAnterior);
                query.addBindValue(idMensalista);
                Sql::exec(query);
            }
            Sql::prepare(query, QStringLiteral("INSERT INTO mensalistas_veiculos (_active, IdMensalista, IdTipoVeiculo, Placa, "
                                               "Descricao) VALUES (\"Y\", ?, ?, ?, ?)"));
            query.addBindValue(idMensalista);
            query.addBindValue(v.IdTipoVeiculo);
            query.addBindValue(v.Placa);
            query.addBindValue(v.Descricao);
        } else {
            // Setting `_active` here also brings back a vehicle of this subscriber that had been
            // removed.
            Sql::prepare(query, QStringLiteral("UPDATE mensalistas_veiculos SET _active=\"Y\", IdTipoVeiculo=?, Descricao=? "
                                               "WHERE Placa=? AND IdMensalista=?"));
            query.addBindValue(v.IdTipoVeiculo);
            query.addBindValue(v.Descricao);
            query.addBindValue(v.Placa);
            query.addBindValue(idMensalista);
        }
        // Runs whichever statement the branch above prepared.
        Sql::exec(query);
        transacao.commit();
        return std::nullopt;
    });
}

void TMensalistasCadastro::ExcluirVeiculo(const QString &placa) const
{
    QSqlQuery query(m_db);
    // Only deactivates: the row keeps its IdMensalista, so GravarVeiculo later finds the plate
    // inactive and may move it to another subscriber.
    Sql::prepare(query, QStringLiteral("UPDATE mensalistas_veiculos SET _active=\"N\" WHERE Placa=?"));
    query.addBindValue(placa);
    Sql::exec(query);
}

QList<TMensalistaLancamento> TMensalistasCadastro::ListarLancamentos(int idMensalista) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // id DESC breaks ties, so of two postings due the same day the later-inserted one comes first.
    Sql::prepare(query, QStringLiteral("SELECT ") + kColunasLancamento
                            + QStringLiteral(" FROM mensalistas_pagamentos WHERE IdMensalista=? AND _active=\"Y\" "
                                             "ORDER BY DataVencimento DESC, id DESC"));
    query.addBindValue(idMensalista);
    Sql::exec(query);
    QList<TMensalistaLancamento> lista;
    while (query.next())
        lista.append(lerLancamento(query));
    return lista;
}

// Must run inside the caller's transaction: FOR UPDATE holds the row until that commits. It
// answers nullopt only when the row exists, is active and equals `lido` in every listed column; a
// deactivated or deleted posting gives no row and the same refusal.
std::optional<TFalhaCadastro> TMensalistasCadastro::travaLancamentoComoLido(const TMensalistaLancamento &lido) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::prepare(query, QStringLiteral("SELECT ") + kColunasLancamento
                            + QStringLiteral(" FROM mensalistas_pagamentos WHERE id=? AND _active=\"Y\" FOR UPDATE"));
    query.addBindValue(lido.id);
    Sql::exec(query);
    if (query.next() && lerLancamento(query) == lido)
        return std::nullopt;
    return TFalhaCadastro{tr("LANÇAMENTO ALTERADO"),
                          tr("Este lançamento foi alterado em outro guichê depois de ser lido. Os lançamentos foram "
                             "carregados de novo: confira o lançamento e repita a alteração se ainda for preciso."),
                          QString()};
}

std::optional<TFalhaCadastro> TMensalistasCadastro::GravarLancamento(int idMensalista, const TMensalistaLancamento &lido,
                                                                     TMensalistaLancamento &l) const
{
    if (!l.DataVencimento.isValid())
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Você deve digitar a data de VENCIMENTO."), QStringLiteral("DataVencimento")};
    // Every amount of a posting is money owed, paid or given: never below zero.
    for (const auto &[valor, legenda, coluna] :
         {std::tuple{l.ValorTotal, tr("Valor total"), "ValorTotal"}, {l.ValorPago, tr("Valor pago"), "ValorPago"},
          {l.ValorAcrescimo, tr("Acréscimo"), "ValorAcrescimo"}, {l.ValorDesconto, tr("Desconto"), "ValorDesconto"}})
        if (auto falha = ValidacaoCadastro::valor(valor, legenda, QLatin1String(coluna)))
            return falha;

    // A new posting writes every column; a stored one writes only columns differing from `lido`.
    // Example: changing just ValorPago gives "UPDATE ... SET ValorPago=? WHERE id=?".
    const bool novo = l.id <= 0;
    QStringList colunas;
    QVariantList valores;
    const auto coluna = [&](bool editada, const char *nome, const QVariant &valor) {
        if (novo || editada) {
            colunas << QLatin1String(nome) + QStringLiteral("=?");
            valores << valor;
        }
    };
    // The history is a text column that is never NULL.
    coluna(l.Historico != lido.Historico, "Historico", l.Historico.isNull() ? QStringLiteral("") : MaiusculasArmazenaveis(l.Historico));
    coluna(l.DataVencimento != lido.DataVencimento, "DataVencimento", l.DataVencimento);
    coluna(l.ValorTotal != lido.ValorTotal, "ValorTotal", l.ValorTotal.toSqlValue());
    coluna(l.DataPagamento != lido.DataPagamento, "DataPagamento", dataOuNulo(l.DataPagamento));
    coluna(l.ValorPago != lido.ValorPago, "ValorPago", l.ValorPago.toSqlValue());
    coluna(l.ValorAcrescimo != lido.ValorAcrescimo, "ValorAcrescimo", l.ValorAcrescimo.toSqlValue());
    coluna(l.ValorDesconto != lido.ValorDesconto, "ValorDesconto", l.ValorDesconto.toSqlValue());

    // The values are captured as a copy and each run of the body rebuilds its own list from it, so
    // the IdMensalista or id appended below never piles up across runs.
    return Sql::repete(m_db, [&, colunasLidas = valores]() -> std::optional<TFalhaCadastro> {
        QVariantList valores = colunasLidas;
        Sql::Transaction transacao(m_db);
        QSqlQuery query(m_db);
        if (novo) {
            Sql::prepare(query, QStringLiteral("INSERT INTO mensalistas_pagamentos SET ") + colunas.join(QStringLiteral(", "))
                                    + QStringLiteral(", IdMensalista=?"));
            valores << idMensalista;
        } else {
            // The lock and comparison come before the empty check, so even a save with nothing
            // edited reports a posting changed at another desk.
            if (auto alterado = travaLancamentoComoLido(lido))
                return alterado;
            // Nothing edited: nothing is written and the transaction is not committed.
            if (colunas.isEmpty())
                return std::nullopt;
            Sql::prepare(query, QStringLiteral("UPDATE mensalistas_pagamentos SET ") + colunas.join(QStringLiteral(", "))
                                    + QStringLiteral(" WHERE id=?"));
            valores << l.id;
        }
        for (const QVariant &valor : std::as_const(valores))
            query.addBindValue(valor);
        Sql::exec(query);
        if (novo)
            l.id = query.lastInsertId().toInt();
        transacao.commit();
        return std::nullopt;
    });
}

std::optional<TFalhaCadastro> TMensalistasCadastro::ExcluirLancamento(const TMensalistaLancamento &lido) const
{
    return Sql::repete(m_db, [&]() -> std::optional<TFalhaCadastro> {
        Sql::Transaction transacao(m_db);
        // Same lock and comparison as GravarLancamento; the posting is then only deactivated, so
        // its row stays in the table.
        if (auto alterado = travaLancamentoComoLido(lido))
            return alterado;
        QSqlQuery query(m_db);
        Sql::prepare(query, QStringLiteral("UPDATE mensalistas_pagamentos SET _active=\"N\" WHERE id=?"));
        query.addBindValue(lido.id);
        Sql::exec(query);
        transacao.commit();
        return std::nullopt;
    });
}

bool TMensalistasCadastro::Vencido(const QDate &validade, const QDate &hoje)
{
    // A null validity never expires. With validade 10/05, hoje 10/05 is not past it and 11/05 is.
    return validade.isValid() && hoje > validade;
}

QDate TMensalistasCadastro::Hoje() const
{
    QSqlQuery query(m_db);
    // The date comes from the database server, so desks whose own clocks differ agree on "today".
    Sql::exec(query, QStringLiteral("SELECT CURDATE()"));
    query.next();
    return query.value(0).toDate();
}

QStringList TMensalistasCadastro::ListaUFs(const QString &pastaPrograma, const QString &idioma)
{
    // The folder comes from the known language codes only, never from the text that named it.
    static const QStringList idiomas{QStringLiteral("pt_BR"), QStringLiteral("en_US"), QStringLiteral("pt_AO")};
    // Any language outside the list falls back to the first, pt_BR.
    const QString codigo = idiomas.contains(idioma) ? idioma : idiomas.first();
    QFile arquivo(QDir(pastaPrograma).filePath(QStringLiteral("locale/") + codigo + QStringLiteral("/states.psf")));
    if (arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QStringList linhas;
        QTextStream leitor(&arquivo);
        while (!leitor.atEnd()) {
            // Surrounding spaces and blank lines are dropped, so a trailing newline adds no empty
            // code.
            const QString linha = leitor.readLine().trimmed();
            if (!linha.isEmpty())
                linhas << linha;
        }
        // A missing, unreadable or blank-only file all end in the built-in Brazilian list below.
        if (!linhas.isEmpty())
            return linhas;
    }
    return {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
            QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
            QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"),
            QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
            QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
            QStringLiteral("SE"), QStringLiteral("TO")};
}
