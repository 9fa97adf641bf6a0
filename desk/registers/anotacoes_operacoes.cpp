/*
 * Reads and writes the plate notes register. listar turns the Y/N columns into booleans. gravar
 * normalises the typed note and rejects short plates before any statement. In a transaction
 * retried by Sql::repete, it takes the register's lock, checks the plate and inserts or updates.
 * The caller's note is replaced only after the commit. excluir deactivates a row rather than
 * deleting it.
 */
#include "desk/registers/anotacoes_operacoes.h"

#include "common/caracteres_armazenaveis.h"
#include "common/sql.h"
#include "common/valores_digitados.h"
#include "common/trava_linha.h"

#include <QSqlQuery>
#include <QVariant>

QList<TAnotacao> AnotacoesOperacoes::listar() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral(
        "SELECT id, Placa, Mensagem, ImpedirEntrada, ImprimirNoCupom FROM anotacoes WHERE _active=\"Y\""));
    QList<TAnotacao> anotacoes;
    while (query.next())
        anotacoes << TAnotacao{query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                               query.value(3).toString() == QLatin1String("Y"),
                               query.value(4).toString() == QLatin1String("Y")};
    return anotacoes;
}

std::optional<TFalhaCadastro> AnotacoesOperacoes::gravar(TAnotacao &anotacao) const
{
    // Works on a copy so that a rejected or failing write leaves the caller's note untouched.
    TAnotacao a = anotacao;
    a.Placa = ValoresDigitados::placaGravada(a.Placa);
    // The message is upper-cased into storable characters and then cut to 50 characters.
    a.Mensagem = MaiusculasArmazenaveis(a.Mensagem).left(50);
    const QString campoPlaca = QStringLiteral("Placa");
    // A plate of three characters or fewer after normalising, an empty one included, is refused
    // without touching the server.
    if (a.Placa.size() <= 3)
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Digite corretamente a PLACA do veículo."), campoPlaca};

    // Each attempt restarts from this checked copy, so a retry never sees an id or flags set by an
    // earlier attempt.
    const TAnotacao digitada = a;
    return Sql::repete(m_db, [&]() -> std::optional<TFalhaCadastro> {
        TAnotacao a = digitada;
        Sql::Transaction transacao(m_db);
        // The plate check and the write under the register's guard: two desks cannot both find a
        // plate free.
        TravaLinha::toma(m_db, QString::fromLatin1(NomeTrava));
        QSqlQuery query(m_db);
        // "id <> ?" lets an existing note keep its own plate. For a new note with id 0, any active
        // note with the plate counts. Returning the failure below skips the commit.
        Sql::prepare(query, QStringLiteral("SELECT id FROM anotacoes WHERE _active=\"Y\" AND Placa = ? AND id <> ? LIMIT 1"));
        query.addBindValue(a.Placa);
        query.addBindValue(a.id);
        Sql::exec(query);
        if (query.next())
            return TFalhaCadastro{tr("PLACA EXISTENTE"),
                                  tr("JÁ EXISTE uma ANOTAÇÃO para a placa digitada, EDITE o registro existente."),
                                  campoPlaca};

        const auto yn = [](bool v) { return QString::fromLatin1(v ? "Y" : "N"); };
        // An id of 0 or below means insert. A user without the right can create a note only with
        // both flags off.
        if (a.id <= 0) {
            if (!m_restringe)
                a.ImpedirEntrada = a.ImprimirNoCupom = false;
            Sql::prepare(query, QStringLiteral(
                "INSERT INTO anotacoes (Placa, Mensagem, ImpedirEntrada, ImprimirNoCupom) VALUES (?, ?, ?, ?)"));
            for (const QVariant &v : {QVariant(a.Placa), QVariant(a.Mensagem), QVariant(yn(a.ImpedirEntrada)),
                                      QVariant(yn(a.ImprimirNoCupom))})
                query.addBindValue(v);
            Sql::exec(query);
            // The new id comes from lastInsertId and is what the caller receives.
            a.id = query.lastInsertId().toInt();
        } else if (m_restringe) {
            Sql::prepare(query, QStringLiteral(
                "UPDATE anotacoes SET Placa=?, Mensagem=?, ImpedirEntrada=?, ImprimirNoCupom=? WHERE id=?"));
            for (const QVariant &v : {QVariant(a.Placa), QVariant(a.Mensagem), QVariant(yn(a.ImpedirEntrada)),
                                      QVariant(yn(a.ImprimirNoCupom)), QVariant(a.id)})
                query.addBindValue(v);
            Sql::exec(query);
        } else {
            // Without the right only the plate and text change. The flags are then read back so
            // the caller's note shows what is stored, not what was typed.
            Sql::prepare(query, QStringLiteral("UPDATE anotacoes SET Placa=?, Mensagem=? WHERE id=?"));
            for (const QVariant &v : {QVariant(a.Placa), QVariant(a.Mensagem), QVariant(a.id)})
                query.addBindValue(v);
            Sql::exec(query);
            Sql::prepare(query, QStringLiteral("SELECT ImpedirEntrada, ImprimirNoCupom FROM anotacoes WHERE id=?"));
            query.addBindValue(a.id);
            Sql::exec(query);
            if (query.next()) {
                a.ImpedirEntrada = query.value(0).toString() == QLatin1String("Y");
                a.ImprimirNoCupom = query.value(1).toString() == QLatin1String("Y");
            }
        }
        transacao.commit();
        // The caller's note changes only after the commit has succeeded.
        anotacao = a;
        return std::nullopt;
    });
}

bool AnotacoesOperacoes::excluir(int id) const
{
    // No statement runs for a user without the right.
    if (!m_restringe)
        return false;
    QSqlQuery query(m_db);
    // The row stays with _active "N", so listar and the duplicate check stop seeing it and its
    // plate becomes free for a new note.
    Sql::prepare(query, QStringLiteral("UPDATE anotacoes SET _active=\"N\" WHERE id=?"));
    query.addBindValue(id);
    Sql::exec(query);
    return true;
}
