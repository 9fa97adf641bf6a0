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
      m_ok(new QPushButton(tr("&OK"), this))
{
    setObjectName(QStringLiteral("FrmConfigConexao"));
    m_remote->setObjectName(QStringLiteral("txtServidorRemoto"));
    m_local->setObjectName(QStringLiteral("txtServidorLocal"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setAutoDefault(true); // Enter on the button confirms; Enter in the fields only moves on

    auto *fields = new QFormLayout;
    fields->addRow(tr("Servidor remoto:"), m_remote);
    fields->addRow(tr("Servidor local:"), m_local);
    m_title = MontaFormularioTitulado(this, tr("CONFIGURAÇÕES DE CONEXÃO"), fields, m_ok, 420);
    EnterAvanca::instala({m_remote, m_local}, [this] { m_ok->setFocus(); });

    connect(m_ok, &QPushButton::clicked, this, &TFrmConfigConexao::btnOkClick);
}

void TFrmConfigConexao::showEvent(QShowEvent *event)
{
    const ConnectionSettings settings = ConfigIni(m_programFolder).read();
    m_remote->setText(settings.onlineHost);
    m_local->setText(settings.host);
    QDialog::showEvent(event);
    m_remote->setFocus();
}

void TFrmConfigConexao::btnOkClick()
{
    QString error;
    if (!ConfigIni(m_programFolder).writeServers(m_local->text(), m_remote->text(), &error)) {
        T_Mensagem::exibir(0, tr("CONFIGURAÇÕES DE CONEXÃO"),
                           tr("Não foi possível gravar o arquivo CONFIG.ini: %1").arg(error), this);
        return;
    }
    accept();
}
