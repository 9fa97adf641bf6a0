/*
 * Declares the services report's filter window: three check boxes, each paired with its field (a
 * date pair, a plate and a subscriber list), all read by Gerar.
 */
#pragma once

#include "desk/reports/janela_relatorio.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The services report's filter window.
class TRelServicos : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelServicos(const QSqlDatabase &db, QWidget *parent = nullptr);

    void Gerar() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_chkPeriodo;
    QLineEdit *m_edtDe;
    QLineEdit *m_edtAte;
    QCheckBox *m_chkPlaca;
    QLineEdit *m_edtPlaca;
    QCheckBox *m_chkMensalista;
    QComboBox *m_cmbMensalista;
};
