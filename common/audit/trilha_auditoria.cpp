/*
 * Appends events to the sealed audit chain inside the caller's transaction. registra locks the
 * head row and reads the last id, the last seal and the server's clock, then gives each event the
 * next id, cuts its fields to what the columns keep with comoGuardado, and seals it with selo over
 * the previous seal. All the lines go in one insert, and the head moves to the last one. selo must
 * hash exactly what a later reading of the row yields, which is why fields are trimmed before
 * sealing and empty texts are stored as NULL.
 */
#include "common/audit/trilha_auditoria.h"

#include "common/caracteres_armazenaveis.h"
#include "common/sql.h"
#include "common/system_functions.h"
#include "common/tv_exception.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QStringList>

const QString TrilhaAuditoria::Semente = QString(64, QLatin1Char('0'));

namespace {

// Each field as its length and its text, so that no two different lines give one string.
void acrescenta(QByteArray &texto, const QString &campo)
{
    // For example "ab" adds "2:ab;" and an empty field adds "0:;", so a field's end can never be
    // read as part of the next.
    const QByteArray bytes = campo.toUtf8();
    texto += QByteArray::number(bytes.size());
    texto += ':';
    texto += bytes;
    texto += ';';
}

QString numero(const std::optional<int> &valor)
{
    // An absent reference seals as empty, unlike 0, which seals as "1:0;".
    return valor ? QString::number(*valor) : QString();
}

} // namespace

EventoAuditoria TrilhaAuditoria::comoGuardado(const EventoAuditoria &evento)
{
    // The columns are latin1 like every table's: a character they cannot keep is left out
    // before sealing, as the server would turn it into "?".
    const auto cabe = [](const QString &texto, qsizetype tamanho) { return SomenteArmazenaveis(texto).left(tamanho); };
    EventoAuditoria guardado = evento;
    guardado.usuario = cabe(evento.usuario, 50);
    guardado.tipo = cabe(evento.tipo, 30);
    guardado.tabela = cabe(evento.tabela, 30);
    guardado.descricao = cabe(evento.descricao, 250);
    guardado.antes = cabe(evento.antes, 65535);
    guardado.depois = cabe(evento.depois, 65535);
    if (evento.valor)
        guardado.valor = evento.valor->roundedToChargedCents();
    return guardado;
}

QString TrilhaAuditoria::selo(const QString &anterior, const LinhaAuditoria &linha)
{
    const EventoAuditoria &e = linha.evento;
    // The previous seal is hex text, which latin1 holds byte for byte.
    QByteArray texto = anterior.toLatin1();
    texto += '\n';
    acrescenta(texto, QString::number(linha.id));
    acrescenta(texto, linha.dataHora);
    // User 0 seals as empty, matching the NULL written for it below.
    acrescenta(texto, e.idUsuario > 0 ? QString::number(e.idUsuario) : QString());
    acrescenta(texto, e.usuario);
    acrescenta(texto, linha.computador);
    acrescenta(texto, e.tipo);
    acrescenta(texto, e.tabela);
    acrescenta(texto, numero(e.referencia));
    acrescenta(texto, e.descricao);
    acrescenta(texto, e.valor ? e.valor->toSqlText() : QString());
    acrescenta(texto, e.antes);
    acrescenta(texto, e.depois);
    return QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Sha256).toHex());
}

LinhaAuditoria TrilhaAuditoria::registra(const QSqlDatabase &db, const EventoAuditoria &evento)
{
    return registra(db, QList<EventoAuditoria>{evento}).first();
}

QList<LinhaAuditoria> TrilhaAuditoria::registra(const QSqlDatabase &db, const QList<EventoAuditoria> &eventos)
{
    QList<LinhaAuditoria> linhas;
    // An empty list returns without taking the lock or writing anything.
    if (eventos.isEmpty())
        return linhas;
    // The head, locked until the caller's transaction ends, and the server's clock as text (a
    // local date-time could shift a reading the desk's zone skips).
    const QString leCabeca = QStringLiteral(
        "SELECT UltimoId, Hash, DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i:%s') FROM auditoria_cadeia WHERE id=1 FOR UPDATE");
    QSqlQuery cabeca = Sql::read(db, leCabeca);
    if (!cabeca.next()) {
        // A database whose upgrade has not run since the trail came: its first line makes the head.
        QSqlQuery cria(db);
        // INSERT IGNORE lets two desks reach this at once without failing; the head is then read
        // again under the lock.
        Sql::exec(cria, QStringLiteral("INSERT IGNORE INTO auditoria_cadeia (id, UltimoId, Hash) VALUES (1, 0, '%1')").arg(Semente));
        cabeca = Sql::read(db, leCabeca);
        if (!cabeca.next())
            throw DatabaseException(QStringLiteral("auditoria_cadeia has no head row"), 0);
    }
    qint64 ultimo = cabeca.value(0).toLongLong();
    QString anterior = cabeca.value(1).toString();
    const QString agora = cabeca.value(2).toString();
    const QString computador = SomenteArmazenaveis(NomeComputador()).left(40);
    for (const EventoAuditoria &evento : eventos) {
        LinhaAuditoria linha;
        linha.id = ++ultimo;
        // Every line of one call carries the same server time, read together with the head.
        linha.dataHora = agora;
        linha.computador = computador;
        linha.evento = comoGuardado(evento);
        // Each seal chains on the one just made, so the order of the list is the order of the
        // chain.
        linha.hash = selo(anterior, linha);
        anterior = linha.hash;
        linhas.append(linha);
    }

    // The lines of one action go in one statement: each costs a round trip less.
    const auto texto = [](const QString &valor) {
        // Empty texts are stored as NULL; read back, they become empty again, so the seal computed
        // from the empty text still matches.
        return valor.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(valor);
    };
    QStringList marcas;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        marcas << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery grava(db);
    Sql::prepare(grava, QStringLiteral("INSERT INTO auditoria (id, DataHora, IdUsuario, Usuario, Computador, Tipo, Tabela, "
                                       "Referencia, Descricao, Valor, Antes, Depois, Hash) VALUES ")
                            + marcas.join(QStringLiteral(", ")));
    for (const LinhaAuditoria &linha : linhas) {
        const EventoAuditoria &e = linha.evento;
        grava.addBindValue(linha.id);
        grava.addBindValue(linha.dataHora);
        grava.addBindValue(e.idUsuario > 0 ? QVariant(e.idUsuario) : QVariant(QMetaType(QMetaType::Int)));
        grava.addBindValue(texto(e.usuario));
        grava.addBindValue(texto(linha.computador));
        grava.addBindValue(e.tipo);
        grava.addBindValue(texto(e.tabela));
        grava.addBindValue(e.referencia ? QVariant(*e.referencia) : QVariant(QMetaType(QMetaType::Int)));
        grava.addBindValue(texto(e.descricao));
        grava.addBindValue(e.valor ? e.valor->toSqlValue() : QVariant(QMetaType(QMetaType::QString)));
        grava.addBindValue(texto(e.antes));
        grava.addBindValue(texto(e.depois));
        grava.addBindValue(linha.hash);
    }
    Sql::exec(grava);

    // The head takes the last line's id and seal, and its lock holds until the caller commits.
    Sql::prepare(grava, QStringLiteral("UPDATE auditoria_cadeia SET UltimoId=?, Hash=? WHERE id=1"));
    grava.addBindValue(linhas.last().id);
    grava.addBindValue(linhas.last().hash);
    Sql::exec(grava);
    return linhas;
}

LinhaAuditoria TrilhaAuditoria::registraSozinho(const QSqlDatabase &db, const EventoAuditoria &evento)
{
    // Sql::repete runs the whole transaction again on a conflict, lines and seals included, so a
    // retry reseals from the head as it then stands.
    return Sql::repete(db, [&]() -> LinhaAuditoria {
        Sql::Transaction transacao(db);
        const LinhaAuditoria linha = registra(db, evento);
        transacao.commit();
        return linha;
    });
}
