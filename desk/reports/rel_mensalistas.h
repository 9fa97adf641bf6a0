#pragma once

#include "desk/reports/janela_relatorio.h"

class QCheckBox;
class QComboBox;

// The subscribers' report window: plan, only defaulters, postings, vehicles, inactive ones and
// the order; the plans are reloaded each time it is shown, the other choices kept.
class TRelMensalistas : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelMensalistas(const QSqlDatabase &db, QWidget *parent = nullptr);

    void Gerar() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void carregaPlanos();

    QComboBox *m_plano;
    QCheckBox *m_somenteInadimplentes;
    QCheckBox *m_mostrarPagamentos;
    QCheckBox *m_mostrarVeiculos;
    QCheckBox *m_mostrarInativos;
    QComboBox *m_ordem;
};
