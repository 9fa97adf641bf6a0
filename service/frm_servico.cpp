#include "service/frm_servico.h"

#include "common/database_connection.h"
#include "common/exception_handler.h"
#include "service/tarefa_avisos_mensalistas.h"

#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

TFrmServico::TFrmServico(const QString &pastaPrograma, const ConnectionSettings &conexao,
                         const WebServiceSettings &servicoWeb, ExceptionHandler *tratador, QObject *parent)
    : QObject(parent), m_pastaPrograma(pastaPrograma), m_conexao(conexao), m_servicoWeb(servicoWeb), m_tratador(tratador),
      m_registro(pastaPrograma)
{
    connect(&m_registro, &RegistroServico::linhasRegistradas, &m_frmLog, &TFrmLog::acrescenta);
    connect(this, &TFrmServico::falhaRelatada, this, [this](const QString &titulo, const QString &texto) {
        if (m_icone)
            m_icone->showMessage(titulo, texto, QSystemTrayIcon::Critical);
    });
    criaIcone();
}

TFrmServico::~TFrmServico() = default;

void TFrmServico::criaIcone()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // The tasks run all the same; the owner finds out why there is no icon in the log.
        m_registro.registra(tr("INFO: A área de notificação não está disponível; o programa continua sem o ícone."));
        return;
    }
    m_menu = std::make_unique<QMenu>();
    m_menu->addAction(tr("&Ver log"), this, &TFrmServico::verLog);
    m_icone = new QSystemTrayIcon(QApplication::style()->standardIcon(QStyle::SP_DriveNetIcon), this);
    m_icone->setToolTip(QApplication::applicationDisplayName());
    m_icone->setContextMenu(m_menu.get());
    m_icone->show();
}

void TFrmServico::verLog()
{
    m_frmLog.show();
    m_frmLog.raise();
    m_frmLog.activateWindow();
}

void TFrmServico::inicia()
{
    if (m_conexao.tcpHost().isEmpty())
        return;
    if (m_conexao.servidorNesteComputador()) {
        m_tarefaBackup = new TarefaAgendada(TarefaBackup::Etiqueta, 59, TarefaAgendada::Registro::NoInicio,
                                            [this] { executaBackup(); }, this);
        relataFalhasDe(m_tarefaBackup, tr("CÓPIA DE SEGURANÇA"));
        if (!m_servicoWeb.complete())
            m_registro.registra(tr("INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); as "
                                   "cópias ficam só na pasta backups.")
                                + QLatin1Char(' ') + TarefaBackup::Etiqueta);
        m_tarefaBackup->inicia();
    } else {
        m_registro.registra(tr("INFO: A cópia de segurança é feita pelo computador do servidor do banco de dados.")
                            + QLatin1Char(' ') + TarefaBackup::Etiqueta);
    }
    // Every computer runs the notices; their lease lets only one send at a time.
    m_tarefaAvisos = new TarefaAgendada(TarefaAvisosMensalistas::Etiqueta, 92, TarefaAgendada::Registro::NoFim,
                                        [this] { executaAvisos(); }, this);
    relataFalhasDe(m_tarefaAvisos, tr("AVISOS AOS MENSALISTAS"));
    m_tarefaAvisos->inicia();
}

// A run that throws reaches the error log, the log window and the tray, and the task is tried
// again at its next time.
void TFrmServico::relataFalhasDe(TarefaAgendada *tarefa, const QString &titulo)
{
    connect(tarefa, &TarefaAgendada::falhou, this,
            [this, titulo](const QString &etiqueta, const QString &classe, const QString &mensagem) {
                if (m_tratador)
                    m_tratador->handle({classe, mensagem});
                m_registro.registra(QStringLiteral("ERROR: ") + mensagem + QLatin1Char(' ') + etiqueta);
                relataFalha(titulo, mensagem);
            });
}

// Runs on the task's own thread.
void TFrmServico::executaBackup()
{
    TarefaBackup backup(m_conexao, m_pastaPrograma, m_registro);
    if (m_servicoWeb.complete())
        backup.setEnvio(TarefaBackup::envioPara(m_servicoWeb));
    QString erro;
    if (!backup.executa(QDate::currentDate(), &erro))
        relataFalha(tr("CÓPIA DE SEGURANÇA"), erro);
}

// Runs on the task's own thread, on a connection of its own for the run.
void TFrmServico::executaAvisos()
{
    QString erro;
    bool enviados = true;
    {
        DatabaseConnection conexao(QStringLiteral("tvs32_avisos_mensalistas"));
        conexao.setSettings(m_conexao);
        conexao.open();
        TarefaAvisosMensalistas avisos(conexao.database(), m_servicoWeb, m_registro);
        enviados = avisos.executa(&erro);
    }
    if (!enviados)
        relataFalha(tr("AVISOS AOS MENSALISTAS"), erro);
}

void TFrmServico::relataFalha(const QString &titulo, const QString &texto)
{
    // Signals cross to the tray's thread by themselves.
    emit falhaRelatada(titulo, texto);
}
