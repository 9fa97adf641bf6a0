#pragma once

#include <QString>

// A note kept for a plate (a row of `anotacoes`).
struct TAnotacao
{
    int id = 0;
    QString Placa;
    QString Mensagem;
    bool ImpedirEntrada = false;  // "Não permitir entrada"
    bool ImprimirNoCupom = false; // "Imprimir mensagem no cupom"
};
