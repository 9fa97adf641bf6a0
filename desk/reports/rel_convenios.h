/*
 * Declares the agreements report window: a constructor, the Gerar and showEvent overrides, and one
 * pointer for each filter control the constructor lays out.
 */
#pragma once

#include "desk/reports/janela_relatorio.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The agreements report's filter window.
class TRelConvenios : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelConvenios(const QSqlDatabase &db, QWidget *parent = nullptr);

    void Gerar() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_chkNaoFaturados;
    QCheckBox *m_chkPeriodo;
    QLineEdit *m_edtDe;
    QLineEdit *m_edtAte;
    QCheckBox *m_chkPlaca;
    QLineEdit *m_edtPlaca;
    QCheckBox *m_chkConvenio;
    QComboBox *m_cmbConvenio;
};
