#pragma once

#include "desk/reports/janela_grafico.h"

// The finished stays in bands of three hours of their entry.
class TGraMovimentoHora : public TJanelaGrafico
{
    Q_OBJECT

public:
    explicit TGraMovimentoHora(const QSqlDatabase &db, QWidget *parent = nullptr);
};
