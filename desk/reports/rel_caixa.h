#pragma once

#include "desk/reports/janela_relatorio.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The cash report's filter window: open or closed boxes, the closings' days (closed boxes
// only), the analytic detail and one user. Enter runs through the filters in that order,
// skipping the days while they do not apply.
class TRelCaixa : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelCaixa(const QSqlDatabase &db, QWidget *parent = nullptr);

    void Gerar() override;

    QRadioButton *radAbertos() const { return m_radAbertos; }
    QRadioButton *radEncerrados() const { return m_radEncerrados; }
    QCheckBox *chkIntervalo() const { return m_chkIntervalo; }
    QLineEdit *txtDe() const { return m_txtDe; }
    QLineEdit *txtAte() const { return m_txtAte; }
    QCheckBox *chkAnalitico() const { return m_chkAnalitico; }
    QCheckBox *chkUsuario() const { return m_chkUsuario; }
    QComboBox *cmbUsuario() const { return m_cmbUsuario; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The days apply to closed boxes only.
    void habilitaDatas(bool encerrados);
    void carregaUsuarios();

    QRadioButton *m_radAbertos;
    QRadioButton *m_radEncerrados;
    QCheckBox *m_chkIntervalo;
    QLineEdit *m_txtDe;
    QLabel *m_lblAte;
    QLineEdit *m_txtAte;
    QCheckBox *m_chkAnalitico;
    QCheckBox *m_chkUsuario;
    QComboBox *m_cmbUsuario;
    QList<int> m_idsUsuarios; // beside the combo's names
};
