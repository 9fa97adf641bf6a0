/*
 * Drives the server manager window. A QTimer polls ServiceControl::state, shows the state in
 * lblStatus and, through habilitaBotoes, enables the buttons that fit it; each button handler
 * disables them and calls ServiceControl. m_ampulheta pairs every override cursor with one
 * restore. In Instalar and Desinstalar modes the first show schedules acaoAutomatica, messages go
 * to standard error, and termina emits finished with the exit code. A sink set with setMessageSink
 * takes precedence over dialogs and standard error, and a backup restore runs BackupCommands on a
 * background thread.
 */
#include "dbmanager/frm_manager.h"

#include "common/config_ini.h"
#include "common/executa_em_fundo.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "dbmanager/backup_commands.h"
#include "dbmanager/database_installer.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Status colours: grey while searching, red for not installed, stopped or error, green when
// running.
const QColor Cinza(0x80, 0x80, 0x80);
const QColor Vermelho(0xFF, 0x00, 0x00);
const QColor Verde(0x00, 0x80, 0x00);

// The texts ServiceControl gives for a successful install, a successful removal and a missing
// service; install and remove output is compared with them after trimming.
QString installedText() { return QString::fromLatin1(ServiceControl::InstalledText); }
QString removedText() { return QString::fromLatin1(ServiceControl::RemovedText); }
QString missingText() { return QString::fromLatin1(ServiceControl::MissingText); }

} // namespace

QString TFrmManager::tituloAplicacao()
{
    return QStringLiteral("TORVANE - Gerenciador do BD");
}

TFrmManager::TFrmManager(const ServiceControl::Location &location, Modo modo, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint), m_service(location),
      m_modo(modo)
{
    setObjectName(QStringLiteral("FrmManager"));
    m_lblSituacao = new QLabel(this);
    m_lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    QFont bold = m_lblStatus->font();
    bold.setBold(true);
    m_lblStatus->setFont(bold);

    auto makeButton = [this](const char *name) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        // Every button starts disabled; the first timer tick enables those that fit the state
        // read.
        button->setEnabled(false);
        return button;
    };
    m_btnIniciar = makeButton("btnIniciar");
    m_btnParar = makeButton("btnParar");
    m_btnReinstalar = makeButton("btnReinstalar");
    m_btnInstalar = makeButton("btnInstalar");
    m_btnRemover = makeButton("btnRemover");
    m_btnRestaurar = makeButton("btnRestaurar");
    connect(m_btnIniciar, &QPushButton::clicked, this, &TFrmManager::btnIniciarClick);
    connect(m_btnParar, &QPushButton::clicked, this, &TFrmManager::btnPararClick);
    connect(m_btnReinstalar, &QPushButton::clicked, this, &TFrmManager::btnReinstalarClick);
    connect(m_btnInstalar, &QPushButton::clicked, this, &TFrmManager::btnInstalarClick);
    connect(m_btnRemover, &QPushButton::clicked, this, &TFrmManager::btnRemoverClick);
    connect(m_btnRestaurar, &QPushButton::clicked, this, &TFrmManager::btnRestaurarClick);

    auto *status = new QGridLayout;
    status->addWidget(m_lblSituacao, 0, 0);
    status->addWidget(m_lblStatus, 0, 1);
    status->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(status);
    for (QPushButton *button : {m_btnIniciar, m_btnParar, m_btnReinstalar, m_btnInstalar, m_btnRemover, m_btnRestaurar})
        layout->addWidget(button);

    m_tmrStatus = new QTimer(this);
    m_tmrStatus->setObjectName(QStringLiteral("tmrStatus"));
    connect(m_tmrStatus, &QTimer::timeout, this, &TFrmManager::tmrStatusTimer);

    retranslate();
    setStatus(tr("BUSCANDO / SEARCHING"), Cinza);
    // The width is at least 360 pixels and the height what the layout needs; the window is fixed
    // at that size.
    setFixedSize(qMax(360, sizeHint().width()), sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Start-up: the first tick at once, then every second.
    m_tmrStatus->start(1);
}

// Releases an override cursor still pushed, as after an Unreachable tick, so the window leaves no
// waiting cursor behind.
TFrmManager::~TFrmManager()
{
    ampulheta(false);
}

void TFrmManager::retranslate()
{
    setWindowTitle(QStringLiteral("TORVANE - DB Manager"));
    m_lblSituacao->setText(tr("Situação/Status:"));
    m_btnIniciar->setText(tr("&Iniciar BD / Start DB"));
    m_btnParar->setText(tr("&Parar BD / Stop DB"));
    m_btnReinstalar->setText(tr("&Reinstalar serviço / Reinstall service"));
    m_btnInstalar->setText(tr("I&nstalar serviço / Install service"));
    m_btnRemover->setText(tr("R&emover serviço / Remove service"));
    m_btnRestaurar->setText(tr("Res&taurar cópia / Restore backup"));
}

void TFrmManager::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TFrmManager::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_mostrada makes the automatic action run on the first show only; the zero-delay single shot
    // lets the show finish before the action starts.
    if (!m_mostrada) {
        m_mostrada = true;
        if (m_modo != Modo::Normal)
            QTimer::singleShot(0, this, &TFrmManager::acaoAutomatica);
    }
}

void TFrmManager::acaoAutomatica()
{
    if (m_modo == Modo::Instalar) {
        btnInstalarClick();
    } else if (m_modo == Modo::Desinstalar) {
        // Stopping comes first; a stop error is reported, but the removal still runs and its
        // result alone sets the exit code.
        btnPararClick();
        btnRemoverClick();
    }
}

void TFrmManager::habilitaBotoes(bool iniciar, bool parar, bool reinstalar, bool instalar, bool remover)
{
    // Where the package's unit runs the server, the package installs and removes it.
    if (m_service.runsThroughSystemUnit())
        reinstalar = instalar = remover = false;
    // The tick stores m_ultimoEstado before calling this, so Restaurar follows the state just
    // read; the click handlers pass parar false and so always disable it.
    m_btnIniciar->setEnabled(iniciar);
    m_btnParar->setEnabled(parar);
    m_btnReinstalar->setEnabled(reinstalar);
    m_btnInstalar->setEnabled(instalar);
    m_btnRemover->setEnabled(remover);
    // A backup is restored into the running server only.
    m_btnRestaurar->setEnabled(parar && m_ultimoEstado == ServiceControl::Running);
}

void TFrmManager::ampulheta(bool ativa)
{
    // QApplication stacks override cursors; the flag lets this window push at most one, so every
    // restore matches one set and repeated calls with the same value do nothing.
    if (ativa == m_ampulheta)
        return;
    m_ampulheta = ativa;
    if (ativa)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFrmManager::setStatus(const QString &texto, const QColor &cor)
{
    m_lblStatus->setText(texto);
    QPalette palette = m_lblStatus->palette();
    palette.setColor(QPalette::WindowText, cor);
    m_lblStatus->setPalette(palette);
}

void TFrmManager::mensagem(int tipo, const QString &texto)
{
    // The sink wins over both other outputs, the unattended modes otherwise write to standard
    // error, and only Normal mode opens a dialog.
    if (m_sink) {
        m_sink(tipo, texto);
    } else if (m_modo != Modo::Normal) {
        // Unattended: nobody could close a dialog.
        std::fprintf(stderr, "tvman: %s\n", texto.toLocal8Bit().constData());
    } else {
        T_Mensagem::exibir(tipo, tituloAplicacao(), texto, this);
    }
}

void TFrmManager::termina(int exitCode)
{
    // The cursor is released before finished is emitted, so the receiver of the signal finds none
    // left pushed.
    ampulheta(false);
    emit finished(exitCode);
}

void TFrmManager::tmrStatusTimer()
{
    ampulheta(true);
    // The constructor starts the timer at 1 ms for an immediate first tick; every tick resets the
    // interval to 1000 ms, so later start(1) calls likewise give one immediate tick and then one
    // per second.
    m_tmrStatus->setInterval(1000);
    const int estado = m_service.state();
    m_ultimoEstado = estado;
    switch (estado) {
    case ServiceControl::Unreachable:
        m_tmrStatus->stop();
        mensagem(0, tr("Computador não localizado (computer not found)"));
        return; // the hourglass stays: the manager cannot work here
    case ServiceControl::NotInstalled:
        setStatus(tr("NÃO INSTALADO / NOT INSTALLED"), Vermelho);
        habilitaBotoes(false, false, false, true, false);
        break;
    case ServiceControl::Running:
        setStatus(tr("RODANDO / RUNNING"), Verde);
        habilitaBotoes(false, true, false, false, false);
        break;
    case ServiceControl::QueryFailed:
        setStatus(tr("COM ERRO / WITH ERROR"), Vermelho);
        // With a failed query every button is offered and polling stops, so the state shown stays
        // as it is.
        habilitaBotoes(true, true, true, true, true);
        m_tmrStatus->stop();
        break;
    // Any other state counts as stopped: start, reinstall and remove are offered.
    default:
        setStatus(tr("PARADO / STOPPED"), Vermelho);
        habilitaBotoes(true, false, true, false, true);
        break;
    }
    ampulheta(false);
}

void TFrmManager::btnIniciarClick()
{
    ampulheta(true);
    // Buttons and cursor are restored by a later status tick rather than here.
    habilitaBotoes(false, false, false, false, false);
    QString error;
    if (!m_service.startAsInstalled(&error))
        mensagem(0, error);
}

void TFrmManager::btnPararClick()
{
    ampulheta(true);
    habilitaBotoes(false, false, false, false, false);
    QString error;
    if (!m_service.stopAsInstalled(&error))
        mensagem(0, error);
}

void TFrmManager::btnInstalarClick()
{
    const bool automatico = m_modo == Modo::Instalar;
    // Polling stops so that a tick cannot re-enable buttons or release the cursor while the
    // installation runs.
    m_tmrStatus->stop();
    // The current colour is passed back, so only the text changes.
    setStatus(tr("INSTALANDO..."), m_lblStatus->palette().color(QPalette::WindowText));
    ampulheta(true);
    habilitaBotoes(false, false, false, false, false);

    const QString saida = m_service.install().trimmed();
    // Empty output is accepted as well as the installed text; any other text is shown as the
    // installation error.
    if (!saida.isEmpty() && saida != installedText()) {
        mensagem(0, saida);
        m_tmrStatus->start(1000);
        if (automatico)
            termina(1);
        return;
    }
    QString error;
    if (!m_service.start(&error)) {
        mensagem(0, tr("Erro ao instalar o serviço (Error on install service).")
                        + (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
        if (automatico)
            termina(1);
        return;
    }
    ampulheta(false);
    // Only output equal to the installed text goes on to the port and, in Instalar mode, to the
    // database; empty output ends here with the server started.
    if (saida != installedText())
        return;

    if (automatico) {
        DatabaseInstaller installer(m_service.location());
        if (installer.criacaoInterrompida()) {
            // Nothing is done to a database of unknown completeness: the server is taken down
            // again and the decision left to the administrator.
            m_service.stop(nullptr);
            m_service.remove();
            mensagem(0, tr("A criação do banco de dados foi interrompida numa instalação anterior. Os dados em %1 "
                           "foram mantidos; remova essa pasta e instale de novo.")
                            .arg(m_service.server().dataDirectory()));
            termina(1);
            return;
        }
        // The port goes to CONFIG.ini before the database is touched; a failure here, as with
        // preparaSenha below, undoes the installation.
        if (!gravaPorta(&error)) {
            desfazInstalacao(error);
            return;
        }
        // A server that refuses root with the empty password already had its accounts replaced, so
        // its data are kept and reported as information; only a new server gets a password and the
        // database.
        if (!installer.servidorNovo()) {
            mensagem(2, tr("O banco de dados existente em %1 foi mantido.").arg(m_service.server().dataDirectory()));
        } else {
            if (!installer.preparaSenha(&error)) {
                desfazInstalacao(error);
                return;
            }
            ampulheta(true);
            const bool created = installer.criaBanco(&error);
            ampulheta(false);
            // A failed creation does not undo the installation; the marker criaBanco wrote stays
            // for criacaoInterrompida to find.
            if (!created) {
                mensagem(0, error);
                termina(1);
                return;
            }
        }
        termina(0);
        return;
    }
    // Normal mode resumes polling before writing the port; a failed write is shown, but the
    // service stays installed.
    m_tmrStatus->start(1000);
    if (!gravaPorta(&error)) {
        mensagem(0, error);
        return;
    }
    mensagem(2, tr("Serviço instalado com sucesso (Service successfully installed)."));
}

bool TFrmManager::gravaPorta(QString *error)
{
    return ConfigIni(m_service.location().programFolder).writePort(m_service.port(), error);
}

void TFrmManager::desfazInstalacao(const QString &motivo)
{
    // Without its port and password in CONFIG.ini the new server could not be reached by
    // anybody: the installation is taken back (the data stay) and may simply be run again.
    m_service.stop(nullptr);
    m_service.remove();
    mensagem(0, motivo + QStringLiteral("\n") + tr("A instalação foi desfeita."));
    termina(1);
}

void TFrmManager::btnRemoverClick()
{
    ampulheta(true);
    habilitaBotoes(false, false, false, false, false);
    const QString saida = m_service.remove().trimmed();
    // Empty output, the removed text and the missing-service text all count as success; in
    // Desinstalar mode this decides the exit code.
    const bool aceita = saida.isEmpty() || saida == removedText() || saida == missingText();
    if (m_modo == Modo::Desinstalar) {
        if (!aceita)
            mensagem(0, saida);
        termina(aceita ? 0 : 1);
        return;
    }
    if (!aceita)
        mensagem(0, saida);
    ampulheta(false);
    // The success message appears only for the exact removed text, not for a service that was
    // already missing.
    if (saida == removedText())
        mensagem(2, tr("Serviço removido com sucesso (Service successfully removed)."));
}

void TFrmManager::btnReinstalarClick()
{
    ampulheta(true);
    habilitaBotoes(false, false, false, false, false);
    QString error;
    // Each step runs even if the one before failed, and every unexpected output is shown as its
    // own error.
    if (!m_service.stop(&error))
        mensagem(0, error);
    const QString remocao = m_service.remove().trimmed();
    if (!remocao.isEmpty() && remocao != removedText() && remocao != missingText())
        mensagem(0, remocao);
    const QString instalacao = m_service.install().trimmed();
    if (!instalacao.isEmpty() && instalacao != installedText())
        mensagem(0, instalacao);
    ampulheta(false);
    // The port is written only when the installation reported the installed text; a failed write
    // ends here without the success message.
    if (instalacao == installedText() && !gravaPorta(&error)) {
        mensagem(0, error);
        return;
    }
    // Success is reported only when both the removal and the installation gave their exact texts.
    if (remocao == removedText() && instalacao == installedText())
        mensagem(2, tr("Serviço re-instalado com sucesso (Service successfully reinstalled)."));
}

void TFrmManager::btnRestaurarClick()
{
    const QString pasta = m_service.location().programFolder;
    // An injected chooser replaces the dialog, which opens in the backups folder of the program
    // folder; an empty answer cancels.
    const QString arquivo = m_escolheArquivo
                                ? m_escolheArquivo()
                                : QFileDialog::getOpenFileName(this, tr("Restaurar cópia / Restore backup"),
                                                               QDir(pasta).filePath(QStringLiteral("backups")),
                                                               tr("Cópias de segurança (*.BKP *.bkp)"));
    if (arquivo.isEmpty())
        return;
    BackupCommands comandos(pasta);
    const QString pergunta = comandos.perguntaRestauracao(arquivo);
    // The question shown is the one BackupCommands would ask, so restore is called below with
    // confirmado true and its empty question callback is never invoked.
    const bool confirmado = m_pergunta ? m_pergunta(pergunta)
                                       : T_Pergunta::exibir(tituloAplicacao(), pergunta, this) == T_Pergunta::Sim;
    if (!confirmado)
        return;

    // The restore runs on a thread of its own; the window keeps painting meanwhile.
    m_tmrStatus->stop();
    habilitaBotoes(false, false, false, false, false);
    setStatus(tr("RESTAURANDO..."), m_lblStatus->palette().color(QPalette::WindowText));
    ampulheta(true);
    ServerCommands::Outcome resultado;
    // The lambda writes resultado by reference, and resultado is read only after ExecutaEmFundo
    // returns; user input is excluded meanwhile, so no button can start a second action.
    ExecutaEmFundo([&] { resultado = comandos.restore(arquivo, true, {}, {}); }, QEventLoop::ExcludeUserInputEvents);
    ampulheta(false);
    // The 1 ms start gives an immediate tick that shows the state after the restore and re-enables
    // the buttons.
    m_tmrStatus->start(1);
    mensagem(resultado.isError ? 0 : 2, resultado.text);
}
