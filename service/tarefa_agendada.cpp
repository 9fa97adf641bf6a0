/*
 * Runs a job on a period checked by a QTimer. Each tick calls verifica, which compares the whole
 * minutes since the last-run mark with the period, runs the job through ExecutaEmFundo and turns
 * an exception into falhou. Before inicia the timer is off and nothing runs.
 */
#include "service/tarefa_agendada.h"

#include "common/executa_em_fundo.h"
#include "common/exception_handler.h"

#include <exception>

TarefaAgendada::TarefaAgendada(const QString &etiqueta, int periodoMinutos, Registro registro,
                               const Trabalho &trabalho, QObject *parent)
    : QObject(parent), m_etiqueta(etiqueta), m_periodoMinutos(periodoMinutos), m_registro(registro),
      m_trabalho(trabalho), m_relogio([] { return QDateTime::currentDateTime(); })
{
    connect(&m_timer, &QTimer::timeout, this, &TarefaAgendada::verifica);
}

void TarefaAgendada::inicia(int intervaloMs)
{
    // With the mark an hour back, a 59-minute period is due at the first tick, since 60 > 59.
    m_ultima = m_relogio().addSecs(-3600);
    m_timer.start(intervaloMs);
}

bool TarefaAgendada::devida() const
{
    // Minutes truncate and must exceed the period: 59 min 59 s counts as 59.
    return m_ultima.secsTo(m_relogio()) / 60 > m_periodoMinutos;
}

bool TarefaAgendada::verifica()
{
    if (!devida())
        return false;
    // A direct call while the timer is off leaves the timer off afterwards.
    const bool ticando = m_timer.isActive();
    m_timer.stop();
    // NoInicio measures from start to start; NoFim measures from the end, so a long run delays the
    // next one.
    if (m_registro == Registro::NoInicio)
        m_ultima = m_relogio();

    std::exception_ptr falha;
    ExecutaEmFundo([&] {
        try {
            m_trabalho();
        } catch (...) {
            falha = std::current_exception();
        }
    });
    // falha is read only once ExecutaEmFundo has returned.
    if (falha) {
        const ExceptionHandler::Failure descrita = ExceptionHandler::describe(falha);
        emit falhou(m_etiqueta, descrita.className, descrita.message);
    }

    if (m_registro == Registro::NoFim)
        m_ultima = m_relogio();
    if (ticando)
        m_timer.start();
    return true;
}
