/*
 * Hands reports a connection: the desk's own when no reports' server is set, otherwise a separate
 * one opened on first use. An unreachable reports' server is replaced by the desk's settings on
 * that same connection.
 */
#include "desk/reports/conexao_relatorios.h"

#include "common/error_classification.h"
#include "common/tv_exception.h"

ConexaoRelatorios::ConexaoRelatorios(DatabaseConnection *desk, std::optional<ConnectionSettings> servidorProprio,
                                     const QString &nomeConexao)
    : m_desk(desk), m_servidorProprio(std::move(servidorProprio)), m_propria(nomeConexao)
{
}

QSqlDatabase ConexaoRelatorios::database()
{
    if (!m_servidorProprio) {
        // Opens the desk's connection if it is closed; any error from it reaches the caller.
        if (!m_desk->isOpen())
            m_desk->open();
        return m_desk->database();
    }
    if (m_propria.isOpen())
        return m_propria.database();
    m_propria.setSettings(*m_servidorProprio);
    try {
        m_propria.open();
    } catch (const DatabaseException &erro) {
        if (!ErrorClassification::isUnreachableHostCode(erro.nativeCode()))
            throw;
        // Any node of the desks' list serves; with one host, the desk's own.
        m_propria.setSettings(m_desk->settings());
        // A failure on the desk's hosts is not caught here and goes to the caller.
        m_propria.open();
        // With avisa unset the fallback happens without a note.
        if (avisa)
            avisa(tr("O servidor dos relatórios (%1) não respondeu; os relatórios são lidos do servidor %2. %3")
                      .arg(m_servidorProprio->host, m_propria.hostEmUso(), erro.message()));
    }
    return m_propria.database();
}

QString ConexaoRelatorios::hostEmUso() const
{
    // After a fallback m_propria holds the desk's settings, so this names the desk host it
    // reached.
    return m_servidorProprio ? m_propria.hostEmUso() : m_desk->hostEmUso();
}
