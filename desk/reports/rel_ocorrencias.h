#pragma once

#include "desk/reports/janela_relatorio.h"

class QLineEdit;

// The exceptions report's filter window: the period, two whole days (today when shown).
// Enter moves from the first day to the last and then generates.
class TRelOcorrencias : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelOcorrencias(const QSqlDatabase &db, QWidget *parent = nullptr);

    void Gerar() override;

    QLineEdit *txtDe() const { return m_txtDe; }
    QLineEdit *txtAte() const { return m_txtAte; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_txtDe;
    QLineEdit *m_txtAte;
};
