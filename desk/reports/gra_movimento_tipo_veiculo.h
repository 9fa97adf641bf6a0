#pragma once

#include "desk/reports/janela_grafico.h"

// The finished stays per vehicle type.
class TGraMovimentoTipoVeiculo : public TJanelaGrafico
{
    Q_OBJECT

public:
    explicit TGraMovimentoTipoVeiculo(const QSqlDatabase &db, QWidget *parent = nullptr);
};
