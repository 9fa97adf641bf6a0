#pragma once

#include "desk/reports/janela_grafico.h"

// The revenue of the last three months: loose stays, subscribers and services.
class TGraFaturamento : public TJanelaGrafico
{
    Q_OBJECT

public:
    explicit TGraFaturamento(const QSqlDatabase &db, QWidget *parent = nullptr);
};
