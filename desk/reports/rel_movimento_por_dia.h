#pragma once

#include "desk/reports/janela_relatorio.h"

class QCheckBox;
class QLineEdit;

// The per-day report's filter window: a range of exit days and whether subscribers' stays count.
class TRelMovimentoPorDia : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelMovimentoPorDia(const QSqlDatabase &db, QWidget *parent = nullptr);

    QCheckBox *chkIntervalo() const { return m_chkIntervalo; }
    QLineEdit *txtDe() const { return m_txtDe; }
    QLineEdit *txtAte() const { return m_txtAte; }
    QCheckBox *chkMensalistas() const { return m_chkMensalistas; }

    void Gerar() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_chkIntervalo;
    QLineEdit *m_txtDe;
    QLineEdit *m_txtAte;
    QCheckBox *m_chkMensalistas;
};
