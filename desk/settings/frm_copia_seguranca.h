#pragma once

#include "common/connection_settings.h"
#include "common/web_service_settings.h"
#include "desk/settings/volumes_gravaveis.h"

#include "common/widgets/dialogo_ocupavel.h"

class CopiaSeguranca;
class QCheckBox;
class QComboBox;
class QPushButton;

// "CÓPIA DE SEGURANÇA": an administrator backs the database up to the root of a mounted
// volume he picks (TORVANE<yyyymmdd>.BKP; a second copy on the same day replaces the first,
// but only once it is complete), or with "Backup na nuvem " sends it to the web service
// through the waiting window T_CopiaRemota. The copy runs on a thread of its own while the
// window stays responsive and refuses to close.
class TFrmCopiaSeguranca : public DialogoOcupavel
{
    Q_OBJECT

public:
    TFrmCopiaSeguranca(const ConnectionSettings &conexao, QWidget *parent = nullptr);

    // The volumes offered (the mounted writable ones by default).
    void setVolumes(const QList<VolumeGravavel> &volumes);
    // The dump tool (mariadb-dump by default).
    void setProgramaDump(const QString &caminho) { m_programaDump = caminho; }
    // The web service of the cloud copy (CONFIG.ini's [WEB] of the program folder by default).
    void setServicoWeb(const WebServiceSettings &servico) { m_servicoWeb = servico; }
    // Where the dump and the cloud copy's archive are made (the system's temporary folder by default).
    void setPastaTemporaria(const QString &pasta) { m_pastaTemporaria = pasta; }

    // "ERRO NA CÓPIA" with the reason: a dump or an archive that could not be made.
    static void informaFalhaNaCopia(const QString &erro, QWidget *parent);

    QComboBox *cboDispositivo() const { return m_cboDispositivo; }
    QCheckBox *chkNuvem() const { return m_chkNuvem; }
    QPushButton *btnCopiar() const { return m_btnCopiar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnCopiarClick();
    void copiaLocal();
    void copiaRemota();
    // "SEM ACESSO" when this computer has no dump tool (only the database server's has it).
    bool ferramentaDisponivel(CopiaSeguranca &copia);
    void habilita(bool sim);

    ConnectionSettings m_conexao;
    QList<VolumeGravavel> m_volumes;
    QString m_programaDump;
    WebServiceSettings m_servicoWeb;
    QString m_pastaTemporaria;
    QComboBox *m_cboDispositivo;
    QCheckBox *m_chkNuvem;
    QPushButton *m_btnCopiar;
};
