#pragma once

#include "desk/reports/janela_grafico.h"

// The finished stays in bands of their length.
class TGraMovimentoPermanencia : public TJanelaGrafico
{
    Q_OBJECT

public:
    explicit TGraMovimentoPermanencia(const QSqlDatabase &db, QWidget *parent = nullptr);
};
