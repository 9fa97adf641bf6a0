/*
 * A dialog that loads the connection settings from CONFIG.ini each time it is shown and writes
 * them back on OK. btnOkClick validates the port field and every port named inside the local host
 * list before writing anything. It then writes the servers and the port in two separate calls and
 * accepts only when both succeed.
 */
#include "desk/users/frm_config_conexao.h"

#include "common/config_ini.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/formulario_titulado.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFrmConfigConexao::TFrmConfigConexao(const QString &programFolder, QWidget *parent)
    : QDialog(parent), m_programFolder(programFolder), m_remote(new QLineEdit(this)), m_local(new QLineEdit(this)),
      m_port(new QLineEdit(this)), m_ok(new QPushButton(tr("&OK"), this))
{
    setObjectName(QStringLiteral("FrmConfigConexao"));
    m_remote->setObjectName(QStringLiteral("txtServidorRemoto"));
    m_local->setObjectName(QStringLiteral("txtServidorLocal"));
    m_port->setObjectName(QStringLiteral("txtPorta"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setAutoDefault(true); // Enter on the button confirms; Enter in the fields only moves on

    auto *fields = new QFormLayout;
    fields->addRow(tr("Servidor remoto:"), m_remote);
    fields->addRow(tr("Servidor local:"), m_local);
    fields->addRow(tr("Porta:"), m_port);
    m_title = MontaFormularioTitulado(this, tr("CONFIGURAÇÕES DE CONEXÃO"), fields, m_ok, 420);
    EnterAvanca::instala({m_remote, m_local, m_port}, [this] { m_ok->setFocus(); });

    connect(m_ok, &QPushButton::clicked, this, &TFrmConfigConexao::btnOkClick);
}

void TFrmConfigConexao::showEvent(QShowEvent *event)
{
    // Read before the base show, so that each time the dialog reopens the fields hold the file's
    // current values rather than what was typed last time.
    const ConnectionSettings settings = ConfigIni(m_programFolder).read();
    m_remote->setText(settings.onlineHost);
    m_local->setText(settings.host);
    m_port->setText(settings.port);
    QDialog::showEvent(event);
    m_remote->setFocus();
}

void TFrmConfigConexao::btnOkClick()
{
    const auto recusa = [this](const QString &texto) {
        T_Mensagem::exibir(0, tr("CONFIGURAÇÕES DE CONEXÃO"), texto, this);
    };
    bool portValid = false;
    // portFromText parses the field and sets portValid; the parsed number is what writePort
    // receives below.
    const int port = ConnectionSettings::portFromText(m_port->text(), &portValid);
    if (!portValid) {
        recusa(tr("A porta deve ser um número inteiro de 1 a 65535."));
        m_port->setFocus();
        m_port->selectAll();
        return;
    }
    // An entry of a host list may name its own port ("10.0.0.6:3307"): held to the same rule.
    ConnectionSettings hosts;
    hosts.host = m_local->text();
    hosts.port = m_port->text();
    // porHost() splits the local field into one ConnectionSettings per listed host; the validity
    // flag from each entry's portNumber() must be set, otherwise focus goes back to the local
    // field.
    for (const ConnectionSettings &umHost : hosts.porHost()) {
        bool entradaValida = false;
        umHost.portNumber(&entradaValida);
        if (!entradaValida) {
            recusa(tr("A porta deve ser um número inteiro de 1 a 65535."));
            m_local->setFocus();
            return;
        }
    }
    QString error;
    ConfigIni config(m_programFolder);
    if (!config.writeServers(m_local->text(), m_remote->text(), &error)) {
        recusa(tr("Não foi possível gravar o arquivo CONFIG.ini: %1").arg(error));
        return;
    }
    // Reached only after the servers were written; on failure the message shown is writePort's own
    // error text.
    if (!config.writePort(port, &error)) {
        recusa(error);
        return;
    }
    accept();
}
