#pragma once

#include "common/connection_settings.h"
#include "desk/settings/volumes_gravaveis.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

// "CÓPIA DE SEGURANÇA": an administrator backs the database up to the root of a mounted
// volume he picks (TORVANE<yyyymmdd>.BKP; a second copy on the same day replaces the first,
// but only once it is complete). The copy runs on a thread of its own while the window stays
// responsive and refuses to close.
class TFrmCopiaSeguranca : public QDialog
{
    Q_OBJECT

public:
    TFrmCopiaSeguranca(const ConnectionSettings &conexao, QWidget *parent = nullptr);

    // The volumes offered (the mounted writable ones by default).
    void setVolumes(const QList<VolumeGravavel> &volumes);
    // The dump tool (mariadb-dump by default).
    void setProgramaDump(const QString &caminho) { m_programaDump = caminho; }

    QComboBox *cboDispositivo() const { return m_cboDispositivo; }
    QCheckBox *chkNuvem() const { return m_chkNuvem; }
    QPushButton *btnCopiar() const { return m_btnCopiar; }
    bool copiando() const { return m_copiando; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void btnCopiarClick();
    void copiaLocal();
    void habilita(bool sim);

    ConnectionSettings m_conexao;
    QList<VolumeGravavel> m_volumes;
    QString m_programaDump;
    bool m_copiando = false;
    QComboBox *m_cboDispositivo;
    QCheckBox *m_chkNuvem;
    QPushButton *m_btnCopiar;
};
