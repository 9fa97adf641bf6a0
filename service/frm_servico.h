#pragma once

#include "common/connection_settings.h"
#include "common/web_service_settings.h"
#include "service/frm_log.h"
#include "service/registro_servico.h"
#include "service/tarefa_agendada.h"
#include "service/tarefa_backup.h"

#include <QObject>
#include <QString>

#include <memory>

class ExceptionHandler;
class QMenu;
class QSystemTrayIcon;

// The background program's hidden main object: the tray icon with its "&Ver log" menu, the log
// and the scheduled tasks. With no database host in CONFIG.ini it stays idle with its icon.
class TFrmServico : public QObject
{
    Q_OBJECT

public:
    TFrmServico(const QString &pastaPrograma, const ConnectionSettings &conexao, const WebServiceSettings &servicoWeb,
                ExceptionHandler *tratador, QObject *parent = nullptr);
    ~TFrmServico() override;

    RegistroServico &registro() { return m_registro; }
    TFrmLog &frmLog() { return m_frmLog; }
    TarefaAgendada *tarefaBackup() const { return m_tarefaBackup; }
    TarefaAgendada *tarefaAvisos() const { return m_tarefaAvisos; }

    // Shows the log window (the tray menu's "&Ver log").
    void verLog();
    // Starts the tasks' timers (nothing without a host).
    void inicia();

signals:
    // A task's run failed; the tray shows it as a message too.
    void falhaRelatada(const QString &titulo, const QString &texto);

private:
    void criaIcone();
    void executaBackup();
    void executaAvisos();
    void relataFalhasDe(TarefaAgendada *tarefa, const QString &titulo);
    void relataFalha(const QString &titulo, const QString &texto);

    QString m_pastaPrograma;
    ConnectionSettings m_conexao;
    WebServiceSettings m_servicoWeb;
    ExceptionHandler *m_tratador;
    RegistroServico m_registro;
    TFrmLog m_frmLog;
    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_icone = nullptr;
    TarefaAgendada *m_tarefaBackup = nullptr;
    TarefaAgendada *m_tarefaAvisos = nullptr;
};
