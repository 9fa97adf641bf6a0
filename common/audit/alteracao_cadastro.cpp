/*
 * Turns a register row's save into one audit line. The constructor reads the row under a lock
 * before the caller writes, registra reads it again afterwards, and diferenca keeps only the
 * fields whose text or nullness differs, as Campo=valor lines. Both readings and the line share
 * the caller's transaction, so the object must be made before the write and registra called after
 * it. desativa runs that sequence around a deactivation, in a transaction that is repeated on a
 * conflict.
 */
#include "common/audit/alteracao_cadastro.h"

#include "common/audit/autor_auditoria.h"
#include "common/audit/trilha_auditoria.h"
#include "common/sql.h"

#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

namespace {

QString texto(const QVariant &valor)
{
    // Null and an empty string both become empty here, which is why diferenca also compares
    // nullness; a date-time gets one fixed form.
    if (valor.isNull())
        return QString();
    if (valor.metaType().id() == QMetaType::QDateTime)
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return valor.toString();
}

// A password's value never goes into the trail: only that it changed.
bool secreto(const QString &campo) { return campo.compare(QLatin1String("Senha"), Qt::CaseInsensitive) == 0; }

} // namespace

AlteracaoCadastro::AlteracaoCadastro(const QSqlDatabase &db, const QString &tabela, int id)
    : m_db(db), m_tabela(tabela), m_id(id)
{
    // Without a positive id nothing is read and the before-reading stays empty, so a new row's
    // filled fields all go to the after side.
    if (id > 0)
        m_antes = le(id);
}

QSqlRecord AlteracaoCadastro::le(int id) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // High precision keeps decimal columns as text, so two readings of an amount compare exactly.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    Sql::prepare(query, QStringLiteral("SELECT * FROM `%1` WHERE id=? FOR UPDATE").arg(m_tabela));
    query.addBindValue(id);
    Sql::exec(query);
    return query.next() ? query.record() : QSqlRecord();
}

void AlteracaoCadastro::diferenca(const QSqlRecord &antes, const QSqlRecord &depois, QString *textoAntes,
                                  QString *textoDepois)
{
    QStringList linhasAntes, linhasDepois;
    // Field names come from the after-reading, or from the before one when the row is gone.
    const QSqlRecord &campos = depois.isEmpty() ? antes : depois;
    for (int i = 0; i < campos.count(); ++i) {
        const QString nome = campos.fieldName(i);
        const bool temAntes = antes.contains(nome), temDepois = depois.contains(nome);
        const QString a = temAntes ? texto(antes.value(nome)) : QString();
        const QString d = temDepois ? texto(depois.value(nome)) : QString();
        if (temAntes && temDepois && a == d && antes.isNull(nome) == depois.isNull(nome))
            continue;
        // A new or removed row: its empty fields say nothing.
        if ((!temAntes && d.isEmpty()) || (!temDepois && a.isEmpty()))
            continue;
        if (temAntes)
            linhasAntes << nome + QLatin1Char('=') + (secreto(nome) ? QStringLiteral("***") : a);
        if (temDepois)
            linhasDepois << nome + QLatin1Char('=') + (secreto(nome) ? QStringLiteral("***") : d);
    }
    *textoAntes = linhasAntes.join(QLatin1Char('\n'));
    *textoDepois = linhasDepois.join(QLatin1Char('\n'));
}

void AlteracaoCadastro::registra(int id, const QString &descricao)
{
    if (id > 0)
        m_id = id;
    const QSqlRecord depois = le(m_id);
    EventoAuditoria evento = AutorAuditoria::evento(TipoAuditoria::CadastroAlterado);
    diferenca(m_antes, depois, &evento.antes, &evento.depois);
    if (evento.antes.isEmpty() && evento.depois.isEmpty())
        return;
    evento.tabela = m_tabela;
    evento.referencia = m_id;
    evento.descricao = descricao;
    TrilhaAuditoria::registra(m_db, evento);
    // The new reading becomes the base, so a later registra on the same object records only what
    // changed since.
    m_antes = depois;
}

void AlteracaoCadastro::desativa(const QSqlDatabase &db, const QString &tabela, int id, const QString &condicao)
{
    Sql::repete(db, [&] {
        Sql::Transaction transacao(db);
        AlteracaoCadastro alteracao(db, tabela, id);
        QSqlQuery query(db);
        // When the condition excludes the row, nothing is updated, registra finds no difference
        // and no line is written.
        Sql::prepare(query, QStringLiteral("UPDATE `%1` SET _active=\"N\" WHERE id=?%2").arg(tabela, condicao));
        query.addBindValue(id);
        Sql::exec(query);
        alteracao.registra();
        transacao.commit();
    });
}
