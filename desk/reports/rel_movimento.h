/*
 * Declares the movement report window. Besides Gerar and showEvent it exposes every filter control
 * through a const getter, so other code can read or drive the controls directly.
 */
#pragma once

#include "desk/reports/janela_relatorio.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The movement report's filter window: the reference column, a range of days, a plate, a
// subscriber's plates, and the choices of what is listed and shown.
class TRelMovimento : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelMovimento(const QSqlDatabase &db, QWidget *parent = nullptr);

    // The getters return the widgets themselves, so a change made through them is what Gerar later
    // reads.
    QComboBox *cmbReferencia() const { return m_cmbReferencia; }
    QCheckBox *chkIntervalo() const { return m_chkIntervalo; }
    QLineEdit *txtDe() const { return m_txtDe; }
    QLineEdit *txtAte() const { return m_txtAte; }
    QLineEdit *txtPlaca() const { return m_txtPlaca; }
    QCheckBox *chkMensalista() const { return m_chkMensalista; }
    QComboBox *cmbMensalista() const { return m_cmbMensalista; }
    QCheckBox *chkConvenios() const { return m_chkConvenios; }
    QCheckBox *chkPatio() const { return m_chkPatio; }
    QCheckBox *chkAnotacoes() const { return m_chkAnotacoes; }
    QCheckBox *chkEtiquetas() const { return m_chkEtiquetas; }

    void Gerar() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_cmbReferencia;
    QCheckBox *m_chkIntervalo;
    QLineEdit *m_txtDe;
    QLineEdit *m_txtAte;
    QLineEdit *m_txtPlaca;
    QCheckBox *m_chkMensalista;
    QComboBox *m_cmbMensalista;
    QCheckBox *m_chkConvenios;
    QCheckBox *m_chkPatio;
    QCheckBox *m_chkAnotacoes;
    QCheckBox *m_chkEtiquetas;
};
