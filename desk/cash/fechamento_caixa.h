#pragma once

#include "desk/cash/resumo_caixa.h"

#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QString>

// A stay still in the yard when a cash was closed.
struct TVeiculoPatio
{
    QDateTime Entrada;
    int NumeroCupom = 0;
    QString Placa;
    QString Descricao;
};

// A stay whose cancellation entry was in the closed cash.
struct TMovimentoCancelado
{
    int NumeroCupom = 0;
    QDateTime Entrada;
    QDateTime Saida;
    QString Placa;
};

// What a closing read and marked, as committed: the statement is printed from it, so it shows
// exactly the entries that were closed, and it can be printed again after a printer error.
struct TFechamentoCaixa
{
    enum Situacao {
        Encerrado,   // the entries were closed and the settings row updated
        JaEncerrado, // the cash listed on screen had been closed meanwhile (by another desk)
    };
    Situacao situacao = Encerrado;

    QDateTime Momento;       // the server's time of the closing
    QDateTime InicioTurno;   // the previous closing (UltimoFechamentoCaixa before this one), see TCaixaOperacoes::InicioTurno
    int PrimeiroCupom = 0;   // UltimoFechamentoIndice before this closing
    int UltimoCupom = 0;     // NumeroCupom at the closing
    QString NomeUsuario;
    QList<TLancamentoAberto> Lancamentos; // in listing order
    TResumoCaixa Resumo;
    QList<TVeiculoPatio> Patio;
    QList<TMovimentoCancelado> Cancelados;
    QSqlRecord Configuracoes; // the settings the statement needs, as locked (header, print mode)
};
