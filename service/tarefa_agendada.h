#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// One of the background program's periodic tasks. Its timer ticks every ten seconds; a tick
// runs the work when more whole minutes than the period have passed since the last run. The
// timer stays off while the work runs (on a thread of its own, so the tray icon and the log
// window stay alive), so the task never runs twice at once. A work that throws is reported and
// tried again at its next time: the schedule never stops until the program ends.
class TarefaAgendada : public QObject
{
    Q_OBJECT

public:
    // When the last run is recorded: at the start of the work or at its end.
    enum class Registro
    {
        NoInicio,
        NoFim
    };
    using Relogio = std::function<QDateTime()>;
    using Trabalho = std::function<void()>;

    TarefaAgendada(const QString &etiqueta, int periodoMinutos, Registro registro, const Trabalho &trabalho,
                   QObject *parent = nullptr);

    void setRelogio(const Relogio &relogio) { m_relogio = relogio; }

    // Starts ticking; the last run counts as an hour ago.
    void inicia(int intervaloMs = 10000);
    bool ativa() const { return m_timer.isActive(); }
    QString etiqueta() const { return m_etiqueta; }
    QDateTime ultimaExecucao() const { return m_ultima; }

    bool devida() const;
    // One tick: runs the work when it is due. Returns whether it ran.
    bool verifica();

signals:
    // The work threw: the exception's class name and text.
    void falhou(const QString &etiqueta, const QString &classe, const QString &mensagem);

private:
    QString m_etiqueta;
    int m_periodoMinutos;
    Registro m_registro;
    Trabalho m_trabalho;
    Relogio m_relogio;
    QDateTime m_ultima;
    QTimer m_timer;
};
