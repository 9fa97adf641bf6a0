/*
 * Declares the subscriber payments filter window: the reference month field, the plan check box
 * and the plan list that Gerar reads.
 */
#pragma once

#include "desk/reports/janela_relatorio.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The filter window of the month's subscriber payments.
class TRelPagamentosMensalistas : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelPagamentosMensalistas(const QSqlDatabase &db, QWidget *parent = nullptr);

    void Gerar() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_edtMes;
    QCheckBox *m_chkPlano;
    QComboBox *m_cmbPlano;
};
