/*
 * Checks the audit trail from a server command. verify first checks that an optional head has
 * exactly 64 hex digits. It then opens a connection from the program folder's INI settings and
 * returns the check's text. Success is returned only when the trail is intact and, if a head was
 * given, resultado.linhaDaCabeca is set.
 */
#include "dbmanager/audit_commands.h"

#include "common/audit/verificacao_auditoria.h"
#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/tv_exception.h"

#include <QRegularExpression>


AuditCommands::AuditCommands(const QString &programFolder) : m_programFolder(programFolder) {}

ServerCommands::Outcome AuditCommands::verify(const std::optional<QString> &head)
{
    std::optional<QString> cabeca;
    if (head) {
        static const QRegularExpression hexadecimal(QStringLiteral("^[0-9A-Fa-f]{64}$"));
        // A malformed head is reported as BadUsage before any connection is opened.
        if (!hexadecimal.match(*head).hasMatch())
            return {ServerCommands::BadUsage, tr("A cabeça deve ter 64 dígitos hexadecimais."), true};
        // Lower-casing makes heads written with A-F and a-f the same value.
        cabeca = head->toLower();
    }
    try {
        const auto conexao = DatabaseConnection::create(ConfigIni(m_programFolder).read(), true,
                                                        QStringLiteral("tvman_audit"));
        const VerificacaoAuditoria::Resultado resultado = VerificacaoAuditoria::verifica(conexao->database(), cabeca);
        const bool ok = resultado.intacta && (!cabeca || resultado.linhaDaCabeca);
        return {ok ? ServerCommands::Success : ServerCommands::Failure, resultado.texto(cabeca), !ok};
    } catch (const TVException &erro) {
        return {ServerCommands::Failure, tr("Não foi possível ler a trilha de auditoria: %1").arg(erro.message()), true};
    }
}
