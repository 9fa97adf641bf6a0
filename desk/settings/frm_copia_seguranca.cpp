/*
 * Builds the backup dialog and runs either a local dump to a chosen volume or a cloud copy through
 * the web service. The constructor lays out the volume list, the cloud box and the copy button,
 * and takes the dump program and web service from their defaults. A click goes through
 * btnCopiarClick to copiaLocal or copiaRemota. Both first check for the dump tool with
 * ferramentaDisponivel, then mark the dialog busy and disable its controls around the work,
 * restoring both afterwards. habilita keeps the volume list disabled while the cloud box is
 * ticked.
 */
#include "desk/settings/frm_copia_seguranca.h"

#include "common/backup/copia_seguranca.h"
#include "common/config_ini.h"
#include "common/executa_em_fundo.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/formulario_titulado.h"
#include "common/widgets/mensagem.h"
#include "desk/settings/copia_remota.h"
#include "desk/settings/t_copia_remota.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

TFrmCopiaSeguranca::TFrmCopiaSeguranca(const ConnectionSettings &conexao, QWidget *parent)
    : DialogoOcupavel(parent, Qt::Dialog | Qt::FramelessWindowHint), m_conexao(conexao),
      m_programaDump(DumpBanco(conexao).programa()),
      m_servicoWeb(ConfigIni(ConfigIni::defaultProgramFolder()).readWebService()), m_cboDispositivo(new QComboBox(this)),
      m_chkNuvem(new QCheckBox(tr("Backup na nuvem "), this)), m_btnCopiar(new QPushButton(tr("&Copiar"), this))
{
    setObjectName(QStringLiteral("FrmCopiaSeguranca"));
    setModal(true);
    m_cboDispositivo->setObjectName(QStringLiteral("cboDispositivo"));
    m_chkNuvem->setObjectName(QStringLiteral("chkNuvem"));
    m_btnCopiar->setObjectName(QStringLiteral("btnCopiar"));

    auto *campos = new QFormLayout;
    campos->addRow(new QLabel(tr("Selecione o dispositivo"), this));
    campos->addRow(m_cboDispositivo);
    campos->addRow(m_chkNuvem);
    MontaFormularioTitulado(this, tr("CÓPIA DE SEGURANÇA"), campos, m_btnCopiar, 360);
    // Enter on the volume list moves focus to the copy button instead of closing the dialog.
    EnterAvanca::instala({m_cboDispositivo}, [this] { m_btnCopiar->setFocus(); });

    // The cloud copy goes to the web service; the volume is then of no use.
    connect(m_chkNuvem, &QCheckBox::toggled, m_cboDispositivo, &QWidget::setDisabled);
    connect(m_btnCopiar, &QPushButton::clicked, this, &TFrmCopiaSeguranca::btnCopiarClick);
    setVolumes(VolumesGravaveis::lista());
}

// The combo's items follow m_volumes one for one, so copiaLocal can map the current index back to
// a volume. A volume whose name equals its root shows only the root; any other shows "name
// (root)".
void TFrmCopiaSeguranca::setVolumes(const QList<VolumeGravavel> &volumes)
{
    m_volumes = volumes;
    m_cboDispositivo->clear();
    for (const VolumeGravavel &volume : volumes)
        m_cboDispositivo->addItem(volume.nome == volume.raiz ? volume.raiz
                                                               : QStringLiteral("%1 (%2)").arg(volume.nome, volume.raiz));
}

void TFrmCopiaSeguranca::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_cboDispositivo->setFocus();
}

void TFrmCopiaSeguranca::habilita(bool sim)
{
    // Re-enabling still leaves the volume list off while the cloud box is ticked, matching the
    // toggled connection made in the constructor.
    m_cboDispositivo->setEnabled(sim && !m_chkNuvem->isChecked());
    m_chkNuvem->setEnabled(sim);
    m_btnCopiar->setEnabled(sim);
    m_btnCopiar->setText(sim ? tr("&Copiar") : tr("Copiando.."));
}

void TFrmCopiaSeguranca::btnCopiarClick()
{
    // A click that arrives while a copy is already running is ignored.
    if (ocupado())
        return;
    if (m_chkNuvem->isChecked())
        copiaRemota();
    else
        copiaLocal();
}

bool TFrmCopiaSeguranca::ferramentaDisponivel(CopiaSeguranca &copia)
{
    // The dialog's dump program and temporary folder are applied before the availability check, so
    // a path given to setProgramaDump is the one tested.
    copia.dump().setPrograma(m_programaDump);
    if (!m_pastaTemporaria.isEmpty())
        copia.setPastaTemporaria(m_pastaTemporaria);
    if (copia.dump().programaDisponivel())
        return true;
    T_Mensagem::exibir(0, tr("SEM ACESSO"), tr("Esta operação deverá ser executada no SERVIDOR."), this);
    return false;
}

void TFrmCopiaSeguranca::copiaRemota()
{
    CopiaRemota copia(m_conexao, m_servicoWeb);
    if (!m_pastaTemporaria.isEmpty())
        copia.setPastaTemporaria(m_pastaTemporaria);
    // Without the service's address or the installation's key there is nowhere to send to.
    if (const QString falta = copia.servico().faltaConfiguracao(); !falta.isEmpty()) {
        T_Mensagem::exibir(0, tr("CÓPIA DE SEGURANÇA"), falta, this);
        return;
    }
    // Said as for the local copy: ending without a word would leave the operator believing
    // the copy was sent.
    if (!ferramentaDisponivel(copia.copia()))
        return;

    setOcupado(true);
    habilita(false);
    // exec runs its own event loop until the waiting window closes, and only then is the busy
    // state cleared.
    T_CopiaRemota espera(&copia, this);
    espera.exec();
    setOcupado(false);
    habilita(true);
    m_btnCopiar->setFocus();
}

void TFrmCopiaSeguranca::informaFalhaNaCopia(const QString &erro, QWidget *parent)
{
    T_Mensagem::exibir(0, tr("ERRO NA CÓPIA"),
                       tr("Ocorreu uma falha ao gerar sua CÓPIA de SEGURANÇA.") + QStringLiteral("\n\n") + erro, parent);
}

void TFrmCopiaSeguranca::copiaLocal()
{
    CopiaSeguranca copia(m_conexao);
    if (!ferramentaDisponivel(copia))
        return;
    const int indice = m_cboDispositivo->currentIndex();
    // An empty volume list leaves the index at -1, which lands here.
    if (indice < 0 || indice >= m_volumes.size()) {
        T_Mensagem::exibir(0, tr("ERRO NA CÓPIA"), tr("Nenhum dispositivo gravável foi encontrado."), this);
        return;
    }
    const VolumeGravavel volume = m_volumes.at(indice);
    // The file is TORVANE, then today's date as yyyyMMdd, then .BKP, at the volume's root, so
    // copies made on different days get different names.
    const QString destino = QDir(volume.raiz).filePath(
        QStringLiteral("TORVANE") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".BKP"));

    setOcupado(true);
    habilita(false);
    bool ok = false;
    QString erro;
    // ok and erro are captured by reference and read as soon as this call returns.
    ExecutaEmFundo([&] { ok = copia.gera(destino, &erro); });
    setOcupado(false);
    habilita(true);

    if (ok)
        T_Mensagem::exibir(2, tr("CÓPIA COMPLETA"),
                           tr("Sua CÓPIA de SEGURANÇA foi gerada com sucesso no DISCO") + QStringLiteral(" \"")
                               + volume.nome + QStringLiteral("\"."),
                           this);
    else
        informaFalhaNaCopia(erro, this);
    m_btnCopiar->setFocus();
}
