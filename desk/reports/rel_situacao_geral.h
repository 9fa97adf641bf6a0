#pragma once

#include "desk/reports/janela_relatorio.h"

class QCheckBox;

// The overview window: which sections to build. "Serviços" has no section of its own yet.
class TRelSituacaoGeral : public TJanelaRelatorio
{
    Q_OBJECT

public:
    explicit TRelSituacaoGeral(const QSqlDatabase &db, QWidget *parent = nullptr);

    void Gerar() override;

private:
    QCheckBox *m_movimentacao;
    QCheckBox *m_mensalistas;
    QCheckBox *m_servicos;
};
