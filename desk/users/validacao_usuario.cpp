/*
 * Checks a user record before it is saved and keeps at least one active administrator when a user
 * is deleted. Each broken rule becomes a FalhaValidacao with a translated title and message.
 * validar runs the field rules in a fixed order and returns at the first failure; its duplicate
 * checks query usuarios for another active row holding the same value. ultimoAdministrador serves
 * two callers. verificarExclusao uses it as an unlocked preview, and excluir repeats it with row
 * locks inside a transaction before it marks the row inactive and records the change for the
 * audit.
 */
#include "desk/users/validacao_usuario.h"

#include "common/audit/alteracao_cadastro.h"
#include "common/sql.h"
#include "common/trava_linha.h"
#include "common/valores_digitados.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Every title and message in this file is translated under the single context "ValidacaoUsuario",
// whichever method produced it.
QString tr(const char *text) { return QCoreApplication::translate("ValidacaoUsuario", text); }

// Builds a warning-style failure, because the fourth member, erro, keeps its default of false.
// focarSenha is set only for the password rule, so the window opens and focuses that field.
FalhaValidacao validacao(const char *mensagem, bool focarSenha = false)
{
    return {tr("VALIDAÇÃO"), tr(mensagem), focarSenha};
}

// Same shape as validacao but with a different title; it is used for the two duplicate-value
// rules.
FalhaValidacao dadosIncorretos(const char *mensagem) { return {tr("DADOS INCORRETOS"), tr(mensagem), false}; }

// Another active user (not `id`) has `valor` in `coluna`.
bool existeOutroAtivo(const QSqlDatabase &db, const char *coluna, const QString &valor, int id)
{
    // Only next() is called once on the result, so a forward-only query is enough.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The column name is spliced in with arg() because placeholders bind values only; the callers
    // pass only the literals "Usuario" and "Nome". LIMIT 1 is enough because only existence
    // matters. Excluding `id` lets an edited record keep its own value, while a new record (id 0)
    // is compared against every active row.
    Sql::prepare(query, QStringLiteral("SELECT id FROM usuarios WHERE _active=\"Y\" AND %1=:VALOR AND id<>:ID LIMIT 1")
                            .arg(QLatin1String(coluna)));
    query.bindValue(QStringLiteral(":VALOR"), valor);
    query.bindValue(QStringLiteral(":ID"), id);
    Sql::exec(query);
    // True as soon as one matching row came back.
    return query.next();
}

} // namespace

std::optional<FalhaValidacao> ValidacaoUsuario::ultimoAdministrador(const QSqlDatabase &db, int id, bool bloquear)
{
    // The same suffix is appended to both SELECTs, so with `bloquear` set every row they read
    // stays locked until the caller's transaction ends. When not locking, the statements run as
    // plain reads.
    const QString bloqueio = bloquear ? QStringLiteral(" FOR UPDATE") : QString();
    // Two desks (or nodes) removing two different administrators each lock only their own row:
    // the register's guard row makes the second see the first's change.
    if (bloquear)
        TravaLinha::toma(db, QStringLiteral("usuarios"));
    // The target's own row decides whether the rule applies at all. It is read without filtering
    // on _active, so only the administrator flag is checked here.
    QSqlQuery usuario(db);
    Sql::prepare(usuario, QStringLiteral("SELECT PermissaoAdministrador FROM usuarios WHERE id=:ID LIMIT 1") + bloqueio);
    usuario.bindValue(QStringLiteral(":ID"), id);
    Sql::exec(usuario);
    // A missing user, or one whose flag is anything but "Y", cannot be the last administrator, so
    // there is nothing to refuse.
    if (!usuario.next() || usuario.value(0).toString() != QLatin1String("Y"))
        return std::nullopt;
    QSqlQuery contagem(db);
    // Counts active administrators, including the target when it is active. With 2 the target can
    // go and one remains; with 1 (or 0, for an inactive target) the deletion is refused.
    Sql::exec(contagem, QStringLiteral("SELECT COUNT(*) AS NADMIN FROM usuarios WHERE _active=\"Y\" "
                                       "AND PermissaoAdministrador=\"Y\"")
                            + bloqueio);
    // COUNT(*) without GROUP BY always returns exactly one row, so the result of next() is not
    // checked.
    contagem.next();
    if (contagem.value(QStringLiteral("NADMIN")).toInt() >= 2)
        return std::nullopt;
    // The fourth member, erro = true, makes the window show this failure in the error style
    // instead of as a warning.
    return FalhaValidacao{tr("ERRO DE INTEGRIDADE"),
                          tr("Você precisa manter pelo menos 1 usuário com privilégios de ADMINISTRADOR."), false, true};
}

// The checks run in the order listed in the header, and only the first failure is reported, so the
// user fixes one field at a time.
std::optional<FalhaValidacao> ValidacaoUsuario::validar(const RegistroUsuario &registro, const QSqlDatabase &db)
{
    const QString usuario = registro.Usuario;
    // nomeUsuario yields the kind of failure; each of the three kinds maps to its own message.
    if (const auto falha = ValoresDigitados::nomeUsuario(usuario)) {
        switch (*falha) {
        case ValoresDigitados::FalhaNomeUsuario::Vazio:
            return validacao("Você precisa especificar um nome de USUÁRIO.");
        case ValoresDigitados::FalhaNomeUsuario::ComecaComDigito:
            return validacao("Primeiro caracter do nome do USUÁRIO não pode ser um número.");
        case ValoresDigitados::FalhaNomeUsuario::ComEspaco:
            return validacao("O usuário não pode conter ESPAÇOS.");
        }
    }
    // Trimming makes a name of only blanks count as missing; the untrimmed Nome is what the
    // duplicate check below compares.
    if (registro.Nome.trimmed().isEmpty())
        return validacao("Você precisa especificar um NOME COMPLETO para o usuário.");
    // The name and full name are compared as typed, against active rows other than this record's
    // own id.
    if (existeOutroAtivo(db, "Usuario", usuario, registro.id))
        return dadosIncorretos("Você não pode cadastrar dois usuários com mesmo nome de USUÁRIO.");
    if (existeOutroAtivo(db, "Nome", registro.Nome, registro.id))
        return dadosIncorretos("Você não pode cadastrar dois usuários com mesmo NOME COMPLETO.");
    // A blank password would be stored as the hash of an empty text, which is empty itself and
    // matches an empty password at the login.
    if ((registro.novo() || registro.senhaAberta) && registro.senha.trimmed().isEmpty())
        return validacao("Digite corretamente uma senha.", true);
    // Every rule passed; the caller may save the record.
    return std::nullopt;
}

std::optional<FalhaValidacao> ValidacaoUsuario::verificarExclusao(const QSqlDatabase &db, int id)
{
    // An unlocked look at the current rows, used before asking the user. The answer can change
    // before the deletion, which is why excluir checks again with locks.
    return ultimoAdministrador(db, id, false);
}

QString ValidacaoUsuario::tituloExclusao() { return tr("EXCLUSÃO"); }

std::optional<FalhaValidacao> ValidacaoUsuario::excluir(const QSqlDatabase &db, int id)
{
    // The whole check-and-update is handed to Sql::repete as one unit, and a fresh Transaction is
    // opened at the start of each run, so the reads and locks of a run belong to that run only.
    return Sql::repete(db, [&]() -> std::optional<FalhaValidacao> {
        Sql::Transaction transacao(db);
        // This runs with locks inside the transaction, so the count cannot change before the
        // UPDATE; on failure the lambda returns before commit() is reached.
        if (auto falha = ultimoAdministrador(db, id, true))
            return falha;
        // The audit change is set up before the UPDATE and registered after it, so both its
        // construction and registra() run inside the same transaction as the change.
        AlteracaoCadastro alteracao(db, QStringLiteral("usuarios"), id);
        QSqlQuery query(db);
        // This is a soft deletion: the row stays, and the checks above that filter on _active="Y"
        // stop seeing it. LIMIT 1 because id is the key.
        Sql::prepare(query, QStringLiteral("UPDATE usuarios SET _active=\"N\" WHERE id=:ID LIMIT 1"));
        query.bindValue(QStringLiteral(":ID"), id);
        Sql::exec(query);
        alteracao.registra();
        // The commit comes after registra(), so the deactivation and its audit record are
        // committed together.
        transacao.commit();
        return std::nullopt;
    });
}
