#include "tools/carga/guiche_simulado.h"

#include "common/database_connection.h"
#include "common/error_classification.h"
#include "common/tv_exception.h"

#include <QThread>

namespace {
// How long a desk keeps trying to reach a server that went away before it gives up.
constexpr int EsperaServidorMs = 120000;
} // namespace

GuicheSimulado::GuicheSimulado(const Contexto &contexto, int indice)
    : m_contexto(contexto), m_indice(indice), m_sorteio(contexto.semente * 7919u + quint32(indice) * 104729u + 1u)
{
    m_idUsuario = contexto.cadastros->operadores.value(indice);
    m_nomeUsuario = contexto.cadastros->nomesOperadores.value(indice);
}

GuicheSimulado::~GuicheSimulado() = default;

QString GuicheSimulado::executa()
{
    m_conexao = DatabaseConnection::create(m_contexto.conexao, false, QStringLiteral("carga_guiche_%1").arg(m_indice));
    reconecta();
    for (int n = 0; n < m_contexto.ciclos && m_falha.isEmpty(); ++n)
        ciclo();
    m_conexao->close();
    return m_falha;
}

void GuicheSimulado::reconecta()
{
    for (int esperado = 0;; esperado += 200) {
        try {
            m_conexao->open();
            return;
        } catch (const DatabaseException &e) {
            if (esperado >= EsperaServidorMs)
                throw;
            QThread::msleep(200);
        }
    }
}

bool GuicheSimulado::passo(const std::function<void()> &corpo)
{
    try {
        corpo();
        return true;
    } catch (const DatabaseException &e) {
        if (!ErrorClassification::isLostConnectionCode(e.nativeCode()) &&
            !ErrorClassification::isCannotConnectCode(e.nativeCode())) {
            m_contexto.razao->falhaInesperada();
            if (m_falha.isEmpty())
                m_falha = e.message();
            return false;
        }
        m_contexto.razao->novaTentativa();
        reconecta();
        return false;
    }
}

void GuicheSimulado::ciclo()
{
    // The steps are the desk's operations; they are attached as those operations land.
}
